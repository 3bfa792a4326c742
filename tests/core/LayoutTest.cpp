// What the class library asks of the window system as it builds the window: the layout fitted
// to the screen's density and font, labels sized to their captions, and the colours.

#include "MainWindow.h"
#include "rules/NumberFieldArrows.h"

#include <cmath>
#include <map>
#include <string>

namespace {

class Layout : public MainWindowTest {
protected:
    struct Shown {
        gui::platform::Rect bounds;
        gui::platform::FontSpec font;
    };
    // Every control's bounds and font as the window system was asked to show them.
    std::map<std::string, Shown> shown() const
    {
        std::map<std::string, Shown> controls;
        for (gui::TComponent* component : Form1->Components())
            if (auto* control = dynamic_cast<gui::TControl*>(component))
                controls[control->Name()] = {native(control).bounds, *native(control).font};
        return controls;
    }
};

int scaled(int value, int numerator, int denominator)
{
    return int(std::lround(double(value) * numerator / denominator));
}

void expectScaled(const gui::platform::Rect& is, const gui::platform::Rect& was, int numerator, int denominator)
{
    EXPECT_EQ(is.left, scaled(was.left, numerator, denominator));
    EXPECT_EQ(is.top, scaled(was.top, numerator, denominator));
    EXPECT_EQ(is.width, scaled(was.width, numerator, denominator));
    EXPECT_EQ(is.height, scaled(was.height, numerator, denominator));
}

// A line of the window's font measuring 26 pixels instead of the layout's 29: every place and
// size, and a label's own font, is scaled by 26/29; a label then takes its caption's extent.
TEST_F(Layout, ALineMeasuringOtherwiseScalesTheControlsTheirOwnFontsAndLabelsFitTheirCaptions)
{
    open();  // lines of 29: as laid out
    const std::map<std::string, Shown> design = shown();
    TearDown();
    open([](fake::FakePlatform& platform) { platform.lineGap = 3; });  // 23 + 3 = 26
    const std::map<std::string, Shown> fitted = shown();
    for (const char* name : {"Label1", "Label2", "SpinEdit1", "Button1", "Edit1"})
        ASSERT_TRUE(design.contains(name) && fitted.contains(name)) << name;

    for (const char* name : {"SpinEdit1", "Button1", "Edit1"}) {
        SCOPED_TRACE(name);
        expectScaled(fitted.at(name).bounds, design.at(name).bounds, 26, 29);
        EXPECT_EQ(fitted.at(name).font.pixelHeight, 23);  // the window's font, measured as it is
    }
    for (gui::TLabel* label : {Form1->Label1, Form1->Label2}) {
        SCOPED_TRACE(label->Name());
        const Shown& was = design.at(label->Name());
        const Shown& is = fitted.at(label->Name());
        EXPECT_EQ(was.font.pixelHeight, 32);
        EXPECT_EQ(is.font.pixelHeight, scaled(32, 26, 29));
        EXPECT_TRUE(is.font.bold);
        EXPECT_EQ(is.bounds.left, scaled(was.bounds.left, 26, 29));
        EXPECT_EQ(is.bounds.top, scaled(was.bounds.top, 26, 29));
        const gui::platform::Size caption = platform_->textExtent(is.font, label->Caption());
        EXPECT_EQ(is.bounds.width, caption.width);
        EXPECT_EQ(is.bounds.height, caption.height);
    }
}

// The window's font height is scaled by the screen's density over the layout's 96.
TEST_F(Layout, TheWindowsFontFollowsTheScreensDensity)
{
    const struct {
        int pixelsPerInch;
        int height;
    } cases[] = {{96, 23}, {192, 46}, {120, 29}, {144, 35}, {72, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        open([&c](fake::FakePlatform& platform) { platform.pixelsPerInch = c.pixelsPerInch; });
        EXPECT_EQ(form().font->pixelHeight, c.height);
        EXPECT_EQ(spin().font->pixelHeight, c.height);  // its controls take it
        TearDown();
    }
}

// Moved to a screen of another density, the window is laid out again from its design: the window's
// font from its designed height, a line of it measured again, every control from the layout and a
// label's own font from its designed height; and back at the first density, all is as it was.
TEST_F(Layout, AChangeOfDensityLaysTheWindowOutAgainFromItsDesign)
{
    open();
    const std::map<std::string, Shown> design = shown();
    EXPECT_EQ(Form1->ClientScale(), (gui::platform::Ratio{1, 1}));

    const gui::platform::Rect suggested{400, 300, 640, 500};
    form().events->nativeDensityChanged(192, form().bounds, suggested);
    EXPECT_EQ(form().font->pixelHeight, 46);
    EXPECT_EQ(Form1->ClientScale(), (gui::platform::Ratio{46 + 6, 29}));
    EXPECT_EQ(form().bounds, suggested) << "the frame that the window system suggests";
    const std::map<std::string, Shown> big = shown();
    for (const char* name : {"SpinEdit1", "Button1", "Edit1"}) {
        SCOPED_TRACE(name);
        expectScaled(big.at(name).bounds, design.at(name).bounds, 52, 29);
        EXPECT_EQ(big.at(name).font.pixelHeight, 46);
    }
    const Shown& label = big.at("Label1");
    EXPECT_EQ(label.font.pixelHeight, scaled(32, 52, 29));
    EXPECT_EQ(label.bounds.width, platform_->textExtent(label.font, "n").width) << "it fits its caption again";

    // Through a density whose scale rounds otherwise, back to the first one.
    form().events->nativeDensityChanged(120, form().bounds, suggested);
    form().events->nativeDensityChanged(96, form().bounds, suggested);
    const std::map<std::string, Shown> back = shown();
    for (const auto& [name, was] : design) {
        SCOPED_TRACE(name);
        const Shown& is = back.at(name);
        EXPECT_EQ(is.bounds.left, was.bounds.left);
        EXPECT_EQ(is.bounds.top, was.bounds.top);
        EXPECT_EQ(is.bounds.width, was.bounds.width);
        EXPECT_EQ(is.bounds.height, was.bounds.height);
        EXPECT_EQ(is.font.pixelHeight, was.font.pixelHeight);
    }
    EXPECT_EQ(Form1->ClientScale(), (gui::platform::Ratio{1, 1}));
}

// Each native window is made as it is to show, the form at its frame and each control with its
// place, text, font and colour, in one request: a window system that makes a window in one call
// (Win32's CreateWindowEx) is asked nothing more of these before the window first shows.
TEST_F(Layout, EachWindowIsMadeShowingItsWholeStateAndNothingOfItIsSetAgain)
{
    const fake::FakePlatform& platform = open();
    EXPECT_EQ(form().bounds, Form1->PlacedFrame());
    EXPECT_EQ(form().text, Form1->Caption());
    EXPECT_EQ(form().stateSetAgain, 0);
    for (gui::TControl* control : Form1->Controls()) {
        SCOPED_TRACE(control->Name());
        EXPECT_EQ(native(control).bounds, (gui::platform::Rect{control->Left(), control->Top(), control->Width(),
                                                               control->Height()}));
        EXPECT_EQ(native(control).text, control->Text());
        ASSERT_TRUE(native(control).font.has_value());
        EXPECT_EQ(native(control).font->face, control->NativeFont().face);
        EXPECT_EQ(native(control).font->pixelHeight, control->NativeFont().pixelHeight);
        EXPECT_EQ(native(control).stateSetAgain, 0);
    }
    const gui::TSpinEdit& field = *Form1->SpinEdit1;
    EXPECT_EQ(spin().arrowsWidth, gui::rules::numberFieldArrowsWidth({field.Width(), field.Height()},
                                                                      platform.arrowWidthAt96));
}

// A label's focus control is made right after the label, whatever their order in the description,
// so that it has its place beside the label from the start; the tab order stays the description's.
TEST_F(Layout, ALabelsFocusControlIsMadeRightAfterTheLabel)
{
    const fake::FakePlatform& platform = open();
    EXPECT_EQ(platform.madeInOrder(),
              (std::vector<std::string>{"Form1", "Label1", "SpinEdit1", "Label2", "Edit1", "Button1"}));
    EXPECT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);
    form().events->nativeKey(gui::platform::Key::Tab);
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
}

TEST_F(Layout, EveryControlButTheButtonIsAskedForItsColour)
{
    open();
    using gui::platform::Color;
    using gui::platform::SystemColor;
    EXPECT_EQ(form().color, Color{SystemColor::ButtonFace});
    EXPECT_EQ(native(Form1->Label1).color, Color{SystemColor::ButtonFace});
    EXPECT_EQ(spin().color, Color{SystemColor::Window});
    EXPECT_EQ(edit().color, Color{SystemColor::Window});
    EXPECT_EQ(button().color, std::nullopt);  // it keeps the system's face
    Form1->Button1->SetColor(gui::clGreen);
    EXPECT_EQ(button().color, std::nullopt);
    Form1->Edit1->SetColor(gui::clGreen);
    EXPECT_EQ(edit().color, (Color{.red = 0, .green = 0x80, .blue = 0}));
    Form1->Edit1->SetColor(0x123456);  // 0x00BBGGRR
    EXPECT_EQ(edit().color, (Color{.red = 0x56, .green = 0x34, .blue = 0x12}));
}

}  // namespace
