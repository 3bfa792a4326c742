// Dezovo: shows n! for the n set in its window.

#include "Unit1.h"

int main()
{
    gui::Application->Initialize();
    gui::Application->CreateForm(Form1);
    gui::Application->Run();
    return 0;
}
