#include "Application.h"

#include "Published.h"
#include "platform/Resources.h"
#include "rules/ApplicationTitle.h"
#include "rules/DesktopEntry.h"
#include "rules/ErrorText.h"
#include "system/Process.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace gui {

GUI_PUBLISHED_CLASS(TApplication, TComponent)

namespace {

// Whether the application object is there: the C++ run-time may run the destructors of the main
// thread's thread_local objects after the static ones' (it does so on some Windows run-times).
bool applicationLives = false;

// What the process's end does with the library's objects, whatever ends it: exit() from anywhere
// (a test framework that only lists its tests, a form that cannot be built) or the end of main.
// exit() runs the destructors of the calling thread's thread_local objects before those of any
// static object, the window system's own among them however late they were made; so from here the
// forms and the window system are still freed while everything they use is there.
class EndOfProcess {
public:
    ~EndOfProcess()
    {
        if (applicationLives) Application->Exiting();
    }
};

// How long the window system may take to end as the process ends. Its own teardown takes a
// fraction of a second, under valgrind too; one that takes longer waits for something that will
// not come.
constexpr std::chrono::seconds teardownBound{2};

// The window system's loop that is running, counted by its frames on the stack.
class RunningLoop {
public:
    explicit RunningLoop(int& running) : running_(running) { ++running_; }
    ~RunningLoop() { --running_; }
    RunningLoop(const RunningLoop&) = delete;
    RunningLoop& operator=(const RunningLoop&) = delete;

private:
    int& running_;
};

}  // namespace

TApplication::TApplication() : TComponent(nullptr)
{
    // The application object is made before the program's code runs: nothing is open yet, and no
    // thread has started.
    system::openClosedStandardDescriptors();
    system::keepOneHeap();
    system::mergeFreedMemoryAtOnce();
    applicationLives = true;
}

TApplication::~TApplication()
{
    Shutdown();
    applicationLives = false;
}

void TApplication::BuildForm(const ClassInfo& formClass, const std::function<TForm*(TApplication*)>& make,
                             const std::function<void()>& forget)
{
    TForm* form = make(this);
    try {
        form->ReadDescription(formClass);
        form->CreateWindowHandle();
    } catch (const std::exception& error) {
        forget();
        delete form;
        // stdio, not iostream, whose locale machinery would triple the statically linked program.
        std::fprintf(stderr, "%s: %s\n", system::programName().c_str(), error.what());
        ShowException(error.what());
        End(EXIT_FAILURE);
        std::exit(EXIT_FAILURE);
    }
    if (mainForm_ == nullptr) mainForm_ = form;
}

void TApplication::UseCharacters(std::string_view utf8)
{
    if (!fonts_.UseCharacters(utf8)) return;
    for (TComponent* component : Components())
        if (auto* form = dynamic_cast<TForm*>(component)) form->ShowFont();  // and its controls'
}

void TApplication::FormDestroyed(TForm* form)
{
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Run()
{
    if (mainForm_ != nullptr) {
        mainForm_->Show(Platform().startupState());
        const RunningLoop running(runningLoops_);
        Platform().run();
    }
    // The program's work is done, and main returns 0 after this; or it cannot go on, and ends here.
    End(endStatus_);
    if (endStatus_ != EXIT_SUCCESS) std::exit(endStatus_);
}

void TApplication::Terminate()
{
    if (platform_) platform_->quit();
}

void TApplication::Shutdown()
{
    DestroyComponents();
    mainForm_ = nullptr;
    platform_.reset();
}

std::string TApplication::Title() const
{
    return platform_ ? rules::applicationTitle(platform_->executableFileName()) : std::string();
}

void TApplication::Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::HandleException(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown exception");
    }
}

void TApplication::ShowException(std::string_view message)
{
    const std::string text = rules::errorBoxText(std::string(message));
    Platform().releaseMouseCapture();
    // The box belongs to the main form, whichever window is active.
    const platform::NativeForm* owner =
        mainForm_ != nullptr && mainForm_->HandleAllocated() ? &mainForm_->NativeForm() : nullptr;
    const RunningLoop running(runningLoops_);
    Platform().showError(owner, Title(), text);
}

void TApplication::Beep()
{
    Platform().beep();
}

char32_t TApplication::DecimalSeparator()
{
    return Platform().decimalSeparator();
}

void TApplication::Exiting()
{
    // A window system may end the process from inside its loop (Qt calls exit(1) there when the
    // connection to the display breaks, after saying so on stderr). Freeing the forms from there,
    // with the loop on the stack and perhaps no display, would crash; so the process ends at once.
    if (runningLoops_ > 0) system::endAtOnce();
    // Unbounded: the code given to exit() is not told to the library, which could not pass it on.
    Shutdown();
}

void TApplication::End(int status)
{
    // Qt 6.4's Wayland client, as it disconnects, can wait for ever for its event thread, which
    // waits in turn for a read of the connection that the client prepared and never cancelled. The
    // process ends all the same, with the status it was ending with: the teardown is bounded, not
    // left out, so that what the program leaves is still freed, and checked for leaks, wherever
    // the teardown ends in time.
    const system::BoundedEnd bound(status, teardownBound);
    Shutdown();
}

platform::Platform& TApplication::Platform()
{
    if (!platform_) UsePlatform(platform::createPlatform(*this));
    return *platform_;
}

void TApplication::UsePlatform(std::unique_ptr<platform::Platform> platform)
{
    static thread_local const EndOfProcess endOfProcess;
    platform_ = std::move(platform);
    fonts_.ForgetChoices();
    if (!resources::find("MAINICON").name.empty()) platform_->setIcon("MAINICON");
    const resources::Resource entry = resources::find("DESKTOPENTRY");
    if (!entry.name.empty())
        platform_->setDesktopEntry(rules::desktopEntryId(entry.fileName),
                                   rules::desktopEntryValue(entry.data, "StartupWMClass"));
}

void TApplication::reportException(std::exception_ptr exception) noexcept
{
    try {
        HandleException(exception);
    } catch (...) {
        // Showing it failed too, for want of memory: nothing is left to tell the user with.
    }
}

namespace {

void sayWhy(std::string_view reason)
{
    std::fprintf(stderr, "%s: %.*s\n", system::programName().c_str(), static_cast<int>(reason.size()), reason.data());
}

}  // namespace

void TApplication::cannotStart(std::string_view reason)
{
    sayWhy(reason);
    // At once: the window system's start, which calls this, leaves nothing that could be torn down.
    system::endAtOnce();
}

// From inside the loop, with the forms up: they are torn down as the program ends.
void TApplication::cannotGoOn(std::string_view reason)
{
    if (endStatus_ != EXIT_SUCCESS) return;  // said once
    sayWhy(reason);
    endStatus_ = EXIT_FAILURE;
    Terminate();
}

namespace {
TApplication theApplication;
}  // namespace

TApplication* const Application = &theApplication;

}  // namespace gui
