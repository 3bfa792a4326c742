#include "Forms.h"

#include "FormReader.h"
#include "Process.h"
#include "Published.h"
#include "StdCtrls.h"
#include "platform/Resources.h"
#include "rules/ApplicationTitle.h"
#include "rules/DesktopEntry.h"
#include "rules/ErrorText.h"
#include "rules/Placement.h"
#include "rules/Scaling.h"

#include <algorithm>
#include <utility>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace gui {

GUI_PUBLISHED_CLASS(TForm, TWinControl,
    .properties = {
        published::string("Caption", &TForm::SetCaption),
        published::integer("PixelsPerInch", &TForm::SetPixelsPerInch),
        published::integer("TextHeight", &TForm::SetTextHeight),
        published::boolean("OldCreateOrder", &TForm::SetOldCreateOrder)
    })

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetColor(clBtnFace);
}

TForm::~TForm()
{
    // The controls' native windows go before the form's, which holds them.
    tabOrder_.clear();
    DestroyComponents();
    Application->FormDestroyed(this);
}

std::vector<TControl*> TForm::Controls() const
{
    std::vector<TControl*> controls;
    for (TComponent* component : Components())
        if (auto* control = dynamic_cast<TControl*>(component)) controls.push_back(control);
    return controls;
}

void TForm::ReadDescription(const ClassInfo& formClass, platform::Platform& platform)
{
    std::string resourceName = formClass.name;
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const resources::Resource description = resources::find(resourceName);
    if (description.name.empty()) throw EReadError("no form description for " + formClass.name);
    readForm(*this, formClass, description.data, description.fileName);
    className_ = formClass.name;
    RememberDesign();
    std::string texts = Caption();
    for (TControl* control : Controls()) {
        control->RememberDesign();
        texts += control->Text();
    }
    platform.useCharacters(texts);
    ScaleToScreen(platform, platform.screenPixelsPerInch());
}

// Always from the designed values, so that moving between densities leaves no rounding behind.
void TForm::ScaleToScreen(platform::Platform& platform, int screenPixelsPerInch)
{
    screenPixelsPerInch_ = screenPixelsPerInch;
    const int fontHeight = rules::scaledFontHeight(DesignFontHeight(), screenPixelsPerInch, pixelsPerInch_);
    if (Font().Height() != fontHeight) Font().SetHeight(fontHeight);

    const int measured = platform.lineHeight(Font().Attributes());
    clientScale_ = textHeight_ > 0 && measured != textHeight_ ? platform::Ratio{measured, textHeight_} : platform::Ratio{};
    for (TControl* control : Controls()) control->ScaleFromDesign(clientScale_, platform);
}

void TForm::ShowBounds()
{
    PlaceFrame();
}

void TForm::PlaceFrame()
{
    if (nativeForm_ == nullptr || nativeForm_->state() != platform::WindowState::Normal) return;
    const platform::Size designFrame = nativeForm_->frameSize(pixelsPerInch_);
    const platform::Size frame = nativeForm_->frameSize(screenPixelsPerInch_);
    const platform::Size outer = rules::scaledOuterSize({Width(), Height()}, designFrame, frame, clientScale_);
    placedWithFrame_ = frame;
    ApplyFrame(rules::keptOnScreen({Left(), Top(), outer.width, outer.height},
                                   Application->Platform().workAreaAt(Left(), Top())));
}

void TForm::ApplyFrame(const platform::Rect& frame)
{
    placedFrame_ = frame;
    nativeForm_->setBounds(placedFrame_);
}

// The window system's frame is known once the window shows (a window manager adds it then); the
// client area keeps its size inside it.
void TForm::nativeFrameChanged()
{
    if (nativeForm_->frameSize(screenPixelsPerInch_) != placedWithFrame_) PlaceFrame();
}

// The window is laid out again for the new density, and takes the frame that the window system
// suggests for it, which keeps it where the user moved it.
void TForm::nativeDensityChanged(int pixelsPerInch, const platform::Rect& suggestedFrame)
{
    ScaleToScreen(Application->Platform(), pixelsPerInch);
    placedWithFrame_ = nativeForm_->frameSize(pixelsPerInch);
    ApplyFrame(suggestedFrame);
}

std::unique_ptr<platform::NativeControl> TForm::CreateNative(platform::Platform& platform)
{
    auto native = platform.createForm(*this, className_);
    nativeForm_ = native.get();
    return native;
}

void TForm::CreateWindowHandle(platform::Platform& platform)
{
    CreateHandle(platform);

    tabOrder_.clear();
    for (TControl* control : Controls()) {
        if (control->Parent() != this) continue;
        control->CreateHandle(platform);
        if (auto* focusable = dynamic_cast<TWinControl*>(control)) tabOrder_.push_back(focusable);
    }
    for (TControl* control : Controls())
        if (control->HandleAllocated()) control->FormHandlesCreated();
    // Controls without a tab order of their own keep their place in the order they were made.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(), [](const TWinControl* a, const TWinControl* b) {
        const auto key = [](const TWinControl* c) { return c->TabOrder() < 0 ? INT32_MAX : c->TabOrder(); };
        return key(a) < key(b);
    });
}

void TForm::Show(platform::WindowState state)
{
    if (activeControl_ == nullptr && !tabOrder_.empty()) FocusControl(*tabOrder_.front(), platform::FocusReason::Other);
    nativeForm_->show(state);
}

void TForm::FocusControl(TWinControl& control, platform::FocusReason reason)
{
    MoveFocus(control, reason);
    if (control.HandleAllocated()) control.Native()->setFocus();
}

void TForm::FocusArrived(TWinControl& control, platform::FocusReason reason)
{
    const bool givenBack = reason == platform::FocusReason::Restored && activeControl_ != nullptr;
    MoveFocus(control, givenBack ? std::nullopt : std::optional(reason));
}

void TForm::MoveFocus(TWinControl& control, std::optional<platform::FocusReason> entering)
{
    // The same move reported again, as the window system carries out what the form asked.
    if (activeControl_ == &control) return;
    EndAnnouncement();
    TWinControl* left = std::exchange(activeControl_, &control);
    if (left != nullptr) left->DoExit();
    if (entering) control.DoEnter(*entering);
}

void TForm::ControlGone(TWinControl& control)
{
    std::erase(tabOrder_, &control);
    if (activeControl_ == &control) activeControl_ = nullptr;
    if (announcing_ == &control) announcing_ = nullptr;
}

void TForm::Announced(TCustomEdit& edit)
{
    if (announcing_ != &edit) EndAnnouncement();
    announcing_ = &edit;
}

void TForm::TextChanged(const TCustomEdit& edit)
{
    if (announcing_ != &edit) EndAnnouncement();
}

void TForm::EndAnnouncement()
{
    if (TCustomEdit* edit = std::exchange(announcing_, nullptr); edit != nullptr && edit->HandleAllocated())
        edit->Editor().endAnnouncement();
}

// Tab and Shift+Tab move the focus along the tab order, round from its end to its start.
bool TForm::nativeKey(platform::Key key)
{
    if (key != platform::Key::Tab && key != platform::Key::BackTab) return false;
    SelectNext(key == platform::Key::Tab ? +1 : -1);
    return true;
}

void TForm::SelectNext(int direction)
{
    if (tabOrder_.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto current = std::find(tabOrder_.begin(), tabOrder_.end(), activeControl_);
    std::ptrdiff_t next = direction > 0 ? 0 : count - 1;
    if (current != tabOrder_.end()) next = ((current - tabOrder_.begin()) + direction + count) % count;
    FocusControl(*tabOrder_[static_cast<std::size_t>(next)], platform::FocusReason::Other);
}

// The window took the focus itself, as it was activated: the control that had it takes it back,
// or at first the first control in the tab order.
void TForm::nativeFocusIn(platform::FocusReason)
{
    TWinControl* control = activeControl_ != nullptr ? activeControl_ : tabOrder_.empty() ? nullptr : tabOrder_.front();
    if (control != nullptr) FocusControl(*control, platform::FocusReason::Other);
}

void TForm::Close()
{
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::FontChanged()
{
    TWinControl::FontChanged();
    for (TControl* control : Controls())
        if (control->ParentFont()) control->SetParentFont(true);
}

void TForm::nativeClose()
{
    Close();
}

GUI_PUBLISHED_CLASS(TApplication, TComponent)

TApplication::TApplication() : TComponent(nullptr)
{
    // The application object is made before the program's code runs: nothing is open yet.
    openClosedStandardDescriptors();
}

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::BuildForm(const ClassInfo& formClass, const std::function<TForm*(TApplication*)>& make,
                             const std::function<void()>& forget)
{
    TForm* form = make(this);
    try {
        form->ReadDescription(formClass, Platform());
        form->CreateWindowHandle(Platform());
    } catch (const std::exception& error) {
        forget();
        delete form;
        // stdio, not iostream, whose locale machinery would triple the statically linked program.
        std::fprintf(stderr, "%s: %s\n", programName().c_str(), error.what());
        ShowException(error.what());
        Shutdown();
        std::exit(EXIT_FAILURE);
    }
    if (mainForm_ == nullptr) mainForm_ = form;
}

void TApplication::FormDestroyed(TForm* form)
{
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Run()
{
    if (mainForm_ != nullptr) {
        mainForm_->Show(Platform().startupState());
        Platform().run();
    }
    Shutdown();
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

platform::Platform& TApplication::Platform()
{
    if (!platform_) UsePlatform(platform::createPlatform());
    return *platform_;
}

void TApplication::UsePlatform(std::unique_ptr<platform::Platform> platform)
{
    platform_ = std::move(platform);
    if (!resources::find("MAINICON").name.empty()) platform_->setIcon("MAINICON");
    const resources::Resource entry = resources::find("DESKTOPENTRY");
    if (!entry.name.empty())
        platform_->setDesktopEntry(rules::desktopEntryId(entry.fileName),
                                   rules::desktopEntryValue(entry.data, "StartupWMClass"));
}

namespace {
TApplication theApplication;
}  // namespace

TApplication* const Application = &theApplication;

}  // namespace gui

namespace gui::platform {

void reportException(std::exception_ptr exception) noexcept
{
    try {
        Application->HandleException(exception);
    } catch (...) {
        // Showing it failed too, for want of memory: nothing is left to tell the user with.
    }
}

void cannotStart(std::string_view reason)
{
    std::fprintf(stderr, "%s: %.*s\n", programName().c_str(), static_cast<int>(reason.size()), reason.data());
    // At once: the window system's start, which calls this, leaves nothing that could be torn down.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace gui::platform
