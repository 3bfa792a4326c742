// The window's colours as high contrast comes and goes: the labels' own green, and any colour of
// the program's own, yield to the system's while it is on, and come back after.

#include "MainWindow.h"

namespace {

namespace platform = gui::platform;

const platform::Color green{.red = 0, .green = 0x80, .blue = 0};
const platform::Color windowText{.system = platform::SystemColor::WindowText};
const platform::Color buttonFace{.system = platform::SystemColor::ButtonFace};

class SystemColors : public MainWindowTest {};

TEST_F(SystemColors, TheProgramsOwnColoursYieldToTheSystemsWhileHighContrastIsOn)
{
    fake::FakePlatform& shown = open([](fake::FakePlatform& fake) { fake.highContrastOn = true; });
    ASSERT_EQ(Form1->Label1->Font().Color(), gui::clGreen);
    // The label's own colour is the face it stands on; it is set to one of the program's own.
    Form1->Label2->SetColor(0x00FFFF);
    const struct {
        bool highContrast;
        platform::Color text, labelFace;
    } states[] = {
        {true, windowText, buttonFace},
        {false, green, {.red = 0xFF, .green = 0xFF, .blue = 0}},
        {true, windowText, buttonFace},
    };
    for (const auto& state : states) {
        shown.highContrastOn = state.highContrast;
        form().events->nativeSystemColorsChanged();
        for (const gui::TLabel* label : {Form1->Label1, Form1->Label2}) {
            ASSERT_TRUE(native(label).font);
            EXPECT_EQ(native(label).font->color, state.text) << label->Name() << ", high contrast " << state.highContrast;
        }
        ASSERT_TRUE(native(Form1->Label2).color);
        EXPECT_EQ(*native(Form1->Label2).color, state.labelFace) << "high contrast " << state.highContrast;
        // The form's own colours are the system's: as they were.
        EXPECT_EQ(native(Form1).color, buttonFace);
        EXPECT_EQ(native(Form1).font->color, windowText);
    }
}

}  // namespace
