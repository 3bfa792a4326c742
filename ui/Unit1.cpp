#include "Unit1.h"

#include "Factorial.h"
#include "core/Published.h"

#include <string>

TForm1* Form1 = nullptr;

const gui::ClassInfo& TForm1::StaticClass()
{
    namespace published = gui::published;
    static const gui::ClassInfo info{
        .name = "TForm1",
        .parent = &gui::TForm::StaticClass(),
        .fields =
            {
                published::field("Label1", &TForm1::Label1),
                published::field("Label2", &TForm1::Label2),
                published::field("SpinEdit1", &TForm1::SpinEdit1),
                published::field("Button1", &TForm1::Button1),
                published::field("Edit1", &TForm1::Edit1),
            },
        .methods = {published::method("Button1Click", &TForm1::Button1Click)},
    };
    return info;
}

void TForm1::Button1Click(gui::TObject*)
{
    // The text is a local string, so it is released on every path, an exception's too.
    const std::string result = std::to_string(Factorial(SpinEdit1->Value()));
    Edit1->SetText(result);
}
