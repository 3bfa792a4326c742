#pragma once

// The application object: it makes the forms, runs the window system's loop, reports what escapes
// an event handler, and is the window system's host, what the backend calls back.

#include "FontChoice.h"
#include "Forms.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace gui {

class TApplication : public TComponent, private platform::Host {
public:
    TApplication();
    ~TApplication() override;

    static const ClassInfo& StaticClass();

    // The program installs no start-up hook, so there is nothing to run before the forms are made.
    void Initialize() {}

    // Makes a form of class T owned by the application: reference points at it from before its
    // description is read, and back at nothing if that fails. The first form made becomes the
    // main form. A form that cannot be built is reported, and the program ends with exit code 1.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = nullptr;
        BuildForm(T::StaticClass(), [&reference](TApplication* owner) { return reference = new T(owner); },
                  [&reference] { reference = nullptr; });
    }

    // Shows the main form and dispatches events until it closes, then frees the forms.
    void Run();
    void Terminate();
    // Frees the owned components, then the connection to the window system.
    void Shutdown();
    // Shutdown() where the process is about to end with status (the end of main, exit(status)):
    // it ends with it even where the window system never returns from its teardown.
    void End(int status);
    // The process is ending, by exit() or the end of main, with the window system perhaps still up.
    void Exiting();

    TForm* MainForm() const { return mainForm_; }
    // Called by a form as it is freed, so that the application holds no dangling main form.
    void FormDestroyed(TForm* form);
    // Made from the executable's file name.
    std::string Title() const;

    // Runs an event handler; an exception escaping it is shown in the error box, and the program
    // goes on.
    void Guard(const std::function<void()>& handler);
    // Shows an exception that escaped, whatever its type, in the error box.
    void HandleException(const std::exception_ptr& exception);
    void ShowException(std::string_view message);

    void Beep();
    char32_t DecimalSeparator();

    // The window system, made on first use unless one was given first (tests give their own,
    // some of them around the real one), and what the window system calls back.
    platform::Platform& Platform();
    void UsePlatform(std::unique_ptr<platform::Platform> platform);
    platform::Host& Host() { return *this; }

    // A text that a window is to show, before it is measured or drawn, and a font as the window
    // system is to draw the texts: in the face chosen for it among those that draw them all. A
    // text with a character new to the program has every form show its fonts again.
    void UseCharacters(std::string_view utf8);
    platform::FontSpec NativeFont(const platform::FontSpec& font) { return fonts_.Native(font, Platform()); }

private:
    void reportException(std::exception_ptr exception) noexcept override;
    [[noreturn]] void cannotStart(std::string_view reason) override;
    void cannotGoOn(std::string_view reason) override;

    void BuildForm(const ClassInfo& formClass, const std::function<TForm*(TApplication*)>& make,
                   const std::function<void()>& forget);

    std::unique_ptr<platform::Platform> platform_;
    FontChoice fonts_;
    TForm* mainForm_ = nullptr;
    int runningLoops_ = 0;
    // What the process ends with once the loop ends: EXIT_FAILURE where the window cannot go on.
    int endStatus_ = EXIT_SUCCESS;
};

// The one application object, made before the program's code runs.
extern TApplication* const Application;

}  // namespace gui
