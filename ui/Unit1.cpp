#include "Unit1.h"

#include "Factorial.h"
#include "core/Published.h"

#include <string>

TForm1* Form1 = nullptr;

GUI_PUBLISHED_CLASS(TForm1, gui::TForm,
    .fields = {
        gui::published::field("Label1", &TForm1::Label1),
        gui::published::field("Label2", &TForm1::Label2),
        gui::published::field("SpinEdit1", &TForm1::SpinEdit1),
        gui::published::field("Button1", &TForm1::Button1),
        gui::published::field("Edit1", &TForm1::Edit1)
    },
    .methods = {gui::published::method("Button1Click", &TForm1::Button1Click)})

void TForm1::Button1Click(gui::TObject*)
{
    // The text is a local string, so it is released on every path, an exception's too.
    const std::string result = std::to_string(Factorial(SpinEdit1->Value()));
    Edit1->SetText(result);
}
