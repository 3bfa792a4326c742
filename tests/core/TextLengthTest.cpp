// How long a text each text field takes: the library tells each native field its bound, and keeps
// to it in what it sets itself, the beginning of a longer text, whether the field is on the
// screen yet or not.

#include "MainWindow.h"

#include <string>

namespace {

class TextLength : public MainWindowTest {};

TEST_F(TextLength, EachNativeFieldIsToldTheBoundOfItsKind)
{
    open();
    EXPECT_EQ(spin().maxLength, 256);
    EXPECT_EQ(edit().maxLength, 4096);
}

// The number field has the focus as the window opens, so its text stays as it was set until it is
// left: a long run of digits cut to the bound is still a large number, but spaces before a digit
// may leave no number at all.
TEST_F(TextLength, ALongerTextThatTheProgramSetsKeepsItsBeginning)
{
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    const struct {
        const char* what;
        bool numberField;
        std::string text;
        std::string kept;
    } cases[] = {
        {"digits", true, std::string(100000, '9'), std::string(256, '9')},
        {"spaces then 5", true, std::string(300, ' ') + "5", std::string(256, ' ')},
        {"letters", false, std::string(10000, 'a'), std::string(4096, 'a')},
        {"a pair of units across the bound", false, std::string(4095, 'a') + emoji, std::string(4095, 'a')},
        {"a pair of units at the bound", false, std::string(4094, 'a') + emoji + "b", std::string(4094, 'a') + emoji},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gui::TCustomEdit& field = c.numberField ? static_cast<gui::TCustomEdit&>(*Form1->SpinEdit1) : *Form1->Edit1;
        field.SetText(c.text);
        // Compared whole, but shown by length: the texts are long.
        EXPECT_EQ(field.Text().size(), c.kept.size());
        EXPECT_TRUE(field.Text() == c.kept);
        EXPECT_TRUE(native(&field).text == c.kept);
    }
}

// Before its native control is made, the field holds the text itself, kept to the same bound.
TEST_F(TextLength, AFieldNotYetOnTheScreenKeepsTheBoundToo)
{
    gui::TEdit field(nullptr);
    field.SetText(std::string(5000, 'a'));
    EXPECT_TRUE(field.Text() == std::string(4096, 'a'));
}

}  // namespace
