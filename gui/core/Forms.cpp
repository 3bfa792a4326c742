#include "Forms.h"

#include "Application.h"
#include "FormReader.h"
#include "Published.h"
#include "StdCtrls.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>

namespace gui {

GUI_PUBLISHED_CLASS(TForm, TWinControl,
    .properties = {
        published::string("Caption", &TForm::SetCaption),
        published::integer("PixelsPerInch", &TForm::SetPixelsPerInch),
        published::integer("TextHeight", &TForm::SetTextHeight),
        // Which comes first of a form's create event and its constructor's end: no form of the
        // library has that event.
        published::accepted("OldCreateOrder", &published::toBoolean)
    })

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetSystemColor(clBtnFace);
}

TForm::~TForm()
{
    // The controls' native windows go before the form's, which holds them, and in the order they
    // were made: a window system may keep a window's children in that order and look each one up
    // from the front as it goes (Qt does), which from the back would cost the square of their number.
    tabOrder_.clear();
    InMakingOrder([](TControl& control) {
        if (control.HandleAllocated()) control.DestroyHandle();
    });
    DestroyComponents();
    Application->FormDestroyed(this);
}

// In the order they were made, but for a label's focus control, made right after the label: a
// window system that names a control after the window before it (Windows, in z-order) then has
// nothing to move. A focus control comes a second time, where the control's handle tells each
// call whether its work is done.
void TForm::InMakingOrder(const std::function<void(TControl&)>& each) const
{
    for (TControl* control : Controls()) {
        if (control->Parent() == this) each(*control);
        if (auto* label = dynamic_cast<TLabel*>(control); label != nullptr && label->FocusControl() != nullptr &&
                                                          label->FocusControl()->Parent() == this)
            each(*label->FocusControl());
    }
}

std::vector<TControl*> TForm::Controls() const
{
    std::vector<TControl*> controls;
    for (TComponent* component : Components())
        if (auto* control = dynamic_cast<TControl*>(component)) controls.push_back(control);
    return controls;
}

void TForm::ReadDescription(const ClassInfo& formClass)
{
    std::string resourceName = formClass.name;
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const resources::Resource description = resources::find(resourceName);
    if (description.name.empty()) throw EReadError("no form description for " + formClass.name);
    ReadDescription(formClass, description.data, description.fileName);
}

void TForm::ReadDescription(const ClassInfo& formClass, std::string_view text, std::string_view sourceName)
{
    readForm(*this, formClass, text, sourceName);
    className_ = formClass.name;
    RememberDesign();
    for (TControl* control : Controls()) control->RememberDesign();
    // At the density of the monitor that it opens on, which need not be the system's.
    ScaleToScreen(Application->Platform().pixelsPerInchAt(Left(), Top()));
}

// High contrast may have come or gone: every colour shows as the rule has it now.
void TForm::nativeSystemColorsChanged()
{
    SystemColorsChanged();
    for (TControl* control : Controls()) control->SystemColorsChanged();
}

std::unique_ptr<platform::NativeControl> TForm::CreateNative(const platform::InitialState& state)
{
    auto native = Application->Platform().createForm(*this, className_, state);
    nativeForm_ = native.get();
    return native;
}

void TForm::CreateWindowHandle()
{
    CreateHandle();

    InMakingOrder([](TControl& control) {
        if (!control.HandleAllocated()) control.CreateHandle();
    });
    tabOrder_.clear();
    for (TControl* control : Controls())
        if (auto* focusable = dynamic_cast<TWinControl*>(control); focusable != nullptr && control->Parent() == this)
            tabOrder_.push_back(focusable);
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

void TForm::Close()
{
    if (Application->MainForm() == this) Application->Terminate();
}

// Every control's, not only those that take the form's: a window system may pass the form's down
// to a control that showed the same font or colour already.
void TForm::FontChanged()
{
    TWinControl::FontChanged();
    for (TControl* control : Controls()) control->ShowFont();
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
    for (TControl* control : Controls()) control->ShowColor();
}

void TForm::nativeClose()
{
    Close();
}

}  // namespace gui
