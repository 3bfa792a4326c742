// What the application object takes from the window system: its title and its icon.

#include "MainWindow.h"

namespace {

class Application : public MainWindowTest {};

TEST_F(Application, TitleComesFromTheExecutablesFileName)
{
    open([](fake::FakePlatform& platform) { platform.executable = "DEZOVO.bin.EXE"; });
    EXPECT_EQ(gui::Application->Title(), "Dezovo");
    // The error box is captioned with it.
    Form1->Button1->SetOnClick([](gui::TObject*) { throw std::runtime_error("Brak danych"); });
    button().events->nativeClick();
    EXPECT_EQ(platform_->log.back(), "error box Dezovo: Brak danych.");
}

TEST_F(Application, TheIconIsAskedByTheNameOfTheProgramsResource)
{
    open();
    EXPECT_EQ(platform_->iconsAsked, (std::vector<std::string>{"MAINICON"}));
}

}  // namespace
