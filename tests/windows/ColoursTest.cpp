// The real window on Windows while the system's colours change, as they do when the user picks
// another colour or a high contrast theme: the window shows the new colours at once.

#include "OnTheScreen.h"
#include "TheWindow.h"

namespace {

using namespace the_window;

// The system's colours changed for the test, and put back after it.
class ChangedColours {
public:
    ChangedColours(int textElement, COLORREF text, int faceElement, COLORREF face)
        : elements_{textElement, faceElement}, before_{GetSysColor(textElement), GetSysColor(faceElement)}
    {
        const COLORREF changed[] = {text, face};
        SetSysColors(2, elements_, changed);
    }
    ~ChangedColours() { SetSysColors(2, elements_, before_); }
    ChangedColours(const ChangedColours&) = delete;
    ChangedColours& operator=(const ChangedColours&) = delete;

private:
    int elements_[2];
    COLORREF before_[2];
};

TEST_F(TheWindow, ShowsAChangeOfTheSystemsColoursAtOnce)
{
    // A result, in the window's text colour: not selected, as the focus is in the number field.
    Form1->Edit1->SetText("120");
    handleMessagesFor(200);
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    ASSERT_FALSE(OnTheScreen(resultField()).has(red));

    const ChangedColours changed(COLOR_WINDOWTEXT, red, COLOR_BTNFACE, blue);
    handleMessagesFor(500);
    EXPECT_TRUE(OnTheScreen(resultField()).has(red)) << "the result's text in the new window text colour";
    // The form's face, just inside its client area.
    POINT corner{2, 2};
    ClientToScreen(form(), &corner);
    RECT frame;
    GetWindowRect(form(), &frame);
    EXPECT_TRUE(OnTheScreen(form()).hasAt(corner.x - frame.left, corner.y - frame.top, blue))
        << "the form's face in the new button face colour";
}

}  // namespace
