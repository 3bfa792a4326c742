// Dezovo: shows n! for the n set in its window.

#include "Unit1.h"

int main()
{
    vcl::Application->Initialize();
    vcl::Application->CreateForm(Form1);
    vcl::Application->Run();
    return 0;
}
