#pragma once

// The program's one window: set n in the number field, press the button, read n! beside it.
// Its layout and settings are in Unit1.dfm.

#include "core/Forms.h"
#include "core/Spin.h"
#include "core/StdCtrls.h"

class TForm1 : public vcl::TForm {
public:
    using vcl::TForm::TForm;
    static const vcl::ClassInfo& StaticClass();
    const vcl::ClassInfo& ClassType() const override { return StaticClass(); }

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TSpinEdit* SpinEdit1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;

    void Button1Click(vcl::TObject* Sender);
};

extern TForm1* Form1;
