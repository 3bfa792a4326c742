#pragma once

// The program's one window: set n in the number field, press the button, read n! beside it.
// Its layout and settings are in Unit1.form.

#include "core/Application.h"
#include "core/Forms.h"
#include "core/Spin.h"
#include "core/StdCtrls.h"

class TForm1 : public gui::TForm {
public:
    using gui::TForm::TForm;
    static const gui::ClassInfo& StaticClass();

    gui::TLabel* Label1 = nullptr;
    gui::TLabel* Label2 = nullptr;
    gui::TSpinEdit* SpinEdit1 = nullptr;
    gui::TButton* Button1 = nullptr;
    gui::TEdit* Edit1 = nullptr;

    void Button1Click(gui::TObject* Sender);
};

extern TForm1* Form1;
