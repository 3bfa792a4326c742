// The face that each of the window's fonts is drawn in, as the texts it shows change: a text with
// a character that the face shown cannot draw moves every control to a face that draws them all.

#include "MainWindow.h"

#include <string>
#include <vector>

namespace {

class FaceChoice : public MainWindowTest {};

TEST_F(FaceChoice, EveryControlTakesAFaceThatDrawsEachTextTheWindowShowsReadOrSetLater)
{
    const struct {
        std::vector<std::string> missingFromTheFirst;  // of "MS Sans Serif"
        std::string setLater;
        std::string expected;
    } cases[] = {
        {{}, "16", "MS Sans Serif"},
        {{"€"}, "16", "MS Sans Serif"},
        {{"€"}, "16 €", "Liberation Sans"},
        // The button's caption, read with the form, has it.
        {{"ę"}, "16", "Liberation Sans"},
    };
    for (const auto& example : cases) {
        open([&](fake::FakePlatform& fake) {
            fake.facesThatDraw = {"MS Sans Serif", "Liberation Sans"};
            fake.charactersMissing["MS Sans Serif"] = example.missingFromTheFirst;
        });
        Form1->Edit1->SetText(example.setLater);
        for (const gui::TControl* control : std::vector<const gui::TControl*>{
                 Form1, Form1->Label1, Form1->Label2, Form1->SpinEdit1, Form1->Button1, Form1->Edit1}) {
            ASSERT_TRUE(native(control).font) << control->Name();
            EXPECT_EQ(native(control).font->face, example.expected) << control->Name() << " after " << example.setLater;
        }
        EXPECT_TRUE(native(Form1->Label1).font->bold);
        EXPECT_EQ(native(Form1->Edit1).text, example.setLater);
        TearDown();
    }
}

}  // namespace
