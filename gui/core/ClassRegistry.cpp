#include "ClassRegistry.h"

#include "Spin.h"
#include "StdCtrls.h"
#include "rules/SameText.h"

namespace gui {

const ClassInfo* findComponentClass(std::string_view className)
{
    static const ClassInfo* const classes[] = {
        &TLabel::StaticClass(),
        &TButton::StaticClass(),
        &TEdit::StaticClass(),
        &TSpinEdit::StaticClass(),
    };
    for (const ClassInfo* info : classes)
        if (rules::sameText(info->name, className)) return info;
    return nullptr;
}

}  // namespace gui
