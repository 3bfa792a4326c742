// Which field's announcement of a new text stays for assistive tools to read, and when it ends.

#include "Forms.h"

#include "StdCtrls.h"

#include <utility>

namespace gui {

void TForm::Announced(TCustomEdit& edit)
{
    if (announcing_ != &edit) EndAnnouncement();
    announcing_ = &edit;
}

void TForm::TextChanged(const TCustomEdit& edit)
{
    if (announcing_ != &edit) EndAnnouncement();
}

void TForm::EndAnnouncement()
{
    if (TCustomEdit* edit = std::exchange(announcing_, nullptr); edit != nullptr && edit->HandleAllocated())
        edit->Editor().endAnnouncement();
}

}  // namespace gui
