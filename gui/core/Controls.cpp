#include "Controls.h"

#include "Application.h"
#include "Published.h"
#include "rules/ShownColor.h"

namespace gui {

GUI_PUBLISHED_CLASS(TControl, TComponent,
    .properties = {
        published::integer("Left", &TControl::SetLeft),
        published::integer("Top", &TControl::SetTop),
        published::integer("Width", &TControl::SetWidth),
        published::integer("Height", &TControl::SetHeight),
        published::color("Color", &TControl::SetColor),
        published::object("Font", static_cast<TFont& (TControl::*)()>(&TControl::Font)),
        published::boolean("ParentFont", &TControl::SetParentFont),
        published::event("OnClick", &TControl::SetOnClick)
    })

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    font_.OnChange = [this] {
        parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() = default;

void TControl::SetLeft(int left)
{
    SetBounds({left, bounds_.top, bounds_.width, bounds_.height});
}

void TControl::SetTop(int top)
{
    SetBounds({bounds_.left, top, bounds_.width, bounds_.height});
}

void TControl::SetWidth(int width)
{
    SetBounds({bounds_.left, bounds_.top, width, bounds_.height});
}

void TControl::SetHeight(int height)
{
    SetBounds({bounds_.left, bounds_.top, bounds_.width, height});
}

void TControl::SetBounds(const platform::Rect& bounds)
{
    bounds_ = bounds;
    if (native_) ShowBounds();
}

void TControl::ShowBounds()
{
    native_->setBounds(bounds_);
}

std::string TControl::Text() const
{
    return native_ ? native_->text() : text_;
}

void TControl::SetText(std::string text)
{
    text.resize(KeptLength(text));
    Application->UseCharacters(text);
    text_ = std::move(text);
    if (!native_) return;
    const unsigned long set = ++textsSet_;
    native_->setText(text_);
    // A text set again meanwhile (a number field putting this one into its range) showed itself.
    if (textsSet_ == set) TextSet();
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    ColorChanged();
}

void TControl::ShowColor()
{
    if (native_ && ShowsColor()) native_->setColor(NativeColor());
}

void TControl::SetSystemColor(TColor color)
{
    systemColor_ = color;
    SetColor(color);
}

platform::Color TControl::NativeColor() const
{
    return toNativeColor(rules::shownColor(color_, systemColor_, Application->Platform().highContrast()));
}

void TControl::SystemColorsChanged()
{
    if (!native_) return;
    FontChanged();
    ShowColor();
}

void TControl::SetParentFont(bool parentFont)
{
    parentFont_ = parentFont;
    FontChanged();
}

const TFont& TControl::ShownFont() const
{
    return parentFont_ && parent_ != nullptr ? parent_->ShownFont() : font_;
}

platform::FontSpec TControl::NativeFont() const
{
    platform::FontSpec font = Application->NativeFont(ShownFont().Attributes());
    font.color = toNativeColor(rules::shownColor(ShownFont().Color(), clWindowText, Application->Platform().highContrast()));
    return font;
}

void TControl::FontChanged()
{
    if (native_) native_->setFont(NativeFont());
}

void TControl::Click()
{
    if (onClick_) onClick_(this);
}

void TControl::RememberDesign()
{
    designBounds_ = bounds_;
    designFontHeight_ = font_.Height();
}

void TControl::ScaleFromDesign(platform::Ratio ratio)
{
    SetBounds({ratio.apply(designBounds_.left), ratio.apply(designBounds_.top), ratio.apply(designBounds_.width),
               ratio.apply(designBounds_.height)});
    if (!parentFont_) {
        font_.SetHeight(ratio.apply(designFontHeight_));  // its OnChange clears ParentFont, as it is
    }
    if (HandleAllocated()) AdjustSize();
}

// A control that sizes itself to its content measures it first, so that its native control is made
// at its size.
void TControl::CreateHandle()
{
    AdjustSize();
    const platform::InitialState state{InitialBounds(), text_, NativeFont(),
                                       ShowsColor() ? std::optional(NativeColor()) : std::nullopt};
    native_ = CreateNative(state);
    HandleCreated();
    handleComplete_ = true;
}

void TControl::DestroyHandle()
{
    handleComplete_ = false;
    native_.reset();
}

platform::NativeForm& TControl::ParentNative() const
{
    return dynamic_cast<TForm&>(*parent_).NativeForm();
}

GUI_PUBLISHED_CLASS(TWinControl, TControl,
    .properties = {published::integer("TabOrder", &TWinControl::SetTabOrder)})

TWinControl::~TWinControl()
{
    if (TForm* form = ParentForm()) form->ControlGone(*this);
}

TForm* TWinControl::ParentForm() const
{
    return dynamic_cast<TForm*>(Parent());
}

void TWinControl::nativeFocusIn(platform::FocusReason reason)
{
    if (TForm* form = ParentForm()) form->FocusArrived(*this, reason);
}

}  // namespace gui
