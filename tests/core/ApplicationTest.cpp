// What the application object takes from the window system: its title and its icon.

#include "MainWindow.h"

#include <exception>
#include <functional>
#include <new>
#include <stdexcept>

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

// What a handler throws, of any type, is shown by the application itself: the Win32 loop has no
// catch of its own behind it.
TEST_F(Application, AnExceptionOfAnyTypeFromAHandlerIsShownInTheErrorBox)
{
    open();
    const struct {
        std::function<void()> thrower;
        const char* shown;
    } cases[] = {
        {[] { throw std::runtime_error("Brak danych"); }, "error box Dezovo: Brak danych."},
        {[] { throw 42; }, "error box Dezovo: Unknown exception."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Form1->Button1->SetOnClick([&c](gui::TObject*) { c.thrower(); });
        EXPECT_NO_THROW(button().events->nativeClick());
        EXPECT_EQ(platform_->log.back(), c.shown);
    }
}

// What escapes a backend's own handling of an event comes to the application as it is, of any type.
TEST_F(Application, AnExceptionThatTheWindowSystemReportsIsShownInTheErrorBox)
{
    open();
    const struct {
        std::exception_ptr thrown;
        const char* shown;
    } cases[] = {
        {std::make_exception_ptr(std::bad_alloc()), "error box Dezovo: std::bad_alloc."},
        {std::make_exception_ptr(std::runtime_error("Brak danych")), "error box Dezovo: Brak danych."},
        {std::make_exception_ptr(42), "error box Dezovo: Unknown exception."},
    };
    for (const auto& c : cases) {
        gui::Application->Host().reportException(c.thrown);
        EXPECT_EQ(platform_->log.back(), c.shown);
    }
}

TEST_F(Application, TheIconIsAskedByTheNameOfTheProgramsResource)
{
    open();
    EXPECT_EQ(platform_->iconsAsked, (std::vector<std::string>{"MAINICON"}));
}

// The desktop entry linked into the program names it to the desktop: its id from the entry's file
// name, and the window class from the entry's StartupWMClass. The form's window is of a kind named
// after the form's class.
TEST_F(Application, TheProgramIsNamedToTheDesktopByItsEntryAndItsFormsClass)
{
    open();
    EXPECT_EQ(platform_->desktopEntry, (std::vector<std::string>{"io.github.dezovo.dezovo", "dezovo"}));
    EXPECT_EQ(form().windowClass, "TForm1");
}

}  // namespace
