// The number field's arrows, the system's up-down control, as other programs and assistive tools
// reach it: through its own messages, as UI Automation's proxy for an up-down sets a value, and as
// another program may set its range or position. The field's value is the library's; the up-down
// shows it and reports the arrow pressed.

#include "Unit1.h"

#include "OwnWindow.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

using namespace win32_window;

HWND arrows()
{
    return child(UPDOWN_CLASSW);
}

int arrowsPosition()
{
    return static_cast<int>(SendMessageW(arrows(), UDM_GETPOS32, 0, 0));
}

// What an up-down tells its parent after a change of its position, as the proxy sends it too.
void tellThePosition()
{
    SendMessageW(ourWindow(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, arrowsPosition()),
                 reinterpret_cast<LPARAM>(arrows()));
    takeMessages();
}

// A press of the mouse on the upper arrow or the lower one, and its release.
void click(bool up)
{
    RECT client;
    GetClientRect(arrows(), &client);
    const LPARAM at = MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
    SendMessageW(arrows(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(arrows(), WM_LBUTTONUP, 0, at);
    takeMessages();
}

struct Range {
    int low, high;
    friend bool operator==(const Range&, const Range&) = default;
};

Range arrowsRange()
{
    Range range{};
    SendMessageW(arrows(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&range.low), reinterpret_cast<LPARAM>(&range.high));
    return range;
}

// The field holds the text, and the arrows stand for it, in the library's range.
void expectShown(const wchar_t* field, const std::string& after)
{
    EXPECT_EQ(textOf(numberField()), field) << after;
    EXPECT_EQ(std::to_wstring(arrowsPosition()), field) << after;
    EXPECT_EQ(arrowsRange(), (Range{1, 16})) << after;
}

// The events of a changed name that the system hands assistive tools, from the arrows.
int namesChanged = 0;

void CALLBACK heardName(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (hwnd == arrows() && object == OBJID_CLIENT && child == CHILDID_SELF) ++namesChanged;
}

class Arrows : public testing::Test {
protected:
    void SetUp() override
    {
        gui::Application->CreateForm(Form1);
        gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
        takeMessages();
        ASSERT_NE(arrows(), nullptr);
        ASSERT_NE(numberField(), nullptr);
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        takeMessages();
    }
    static void showInTheField(int value)
    {
        Form1->SpinEdit1->SetValue(value);
        takeMessages();
        ASSERT_EQ(textOf(numberField()), std::to_wstring(value));
    }
};

// A position that the library did not set, then the up-down's report of it: a value from an
// assistive tool, which the library clamps into the field's range, as the up-down itself does.
TEST_F(Arrows, APositionSetFromOutsideIsTheFieldsValueInItsRange)
{
    const struct {
        UINT message;
        int position;
        const wchar_t* field;
    } cases[] = {
        {UDM_SETPOS32, 12, L"12"},
        {UDM_SETPOS, 200, L"16"},
        {UDM_SETPOS32, -3, L"1"},
        {UDM_SETPOS32, 5, L"5"},  // the field's own value: nothing changes
    };
    for (const auto& set : cases) {
        showInTheField(5);
        if (set.message == UDM_SETPOS)
            SendMessageW(arrows(), UDM_SETPOS, 0, MAKELPARAM(set.position, 0));
        else
            SendMessageW(arrows(), UDM_SETPOS32, 0, set.position);
        tellThePosition();
        expectShown(set.field, "position " + std::to_string(set.position));
    }
}

// The up-down counts its delta down where its range runs from high to low; the upper arrow still
// steps up, and the range is the library's again.
TEST_F(Arrows, EachArrowStepsItsOwnWayWhateverTheRangesDirection)
{
    const struct {
        Range set;
        bool up;
        const wchar_t* field;
    } cases[] = {
        {{1, 16}, true, L"6"}, {{1, 16}, false, L"4"}, {{16, 1}, true, L"6"}, {{16, 1}, false, L"4"},
    };
    for (const auto& press : cases) {
        showInTheField(5);
        SendMessageW(arrows(), UDM_SETRANGE32, static_cast<WPARAM>(press.set.low), press.set.high);
        click(press.up);
        expectShown(press.field, (press.up ? "up in " : "down in ") + std::to_string(press.set.low) + ".." +
                                     std::to_string(press.set.high));
    }
}

// The system sends the wheel to the window with the focus, the field's editor, and, where the user
// lets windows without the focus scroll, to the window under the pointer, which may be the arrows:
// either way each notch (120, a high-resolution wheel's parts added up) is one step of the field's,
// and the field has the focus after, as after a press on an arrow.
TEST_F(Arrows, TheWheelStepsTheFieldANotchAStepAndBringsTheFocus)
{
    const struct {
        bool toTheArrows;
        std::vector<short> turns;
        const wchar_t* field;
    } cases[] = {
        {false, {WHEEL_DELTA}, L"6"},
        {false, {-WHEEL_DELTA}, L"4"},
        {true, {WHEEL_DELTA}, L"6"},
        {false, {3 * WHEEL_DELTA}, L"8"},
        {true, {40, 40, 40}, L"6"},
        {false, {30, 30, 30}, L"5"},  // three quarters of a notch: no step yet
        {false, {30}, L"6"},          // and the fourth
        {false, {15 * WHEEL_DELTA}, L"16"},
        {true, {-15 * WHEEL_DELTA}, L"1"},
    };
    showInTheField(5);
    for (const auto& c : cases) {
        const std::wstring before = textOf(numberField());
        SetFocus(resultField());
        for (short turn : c.turns)
            EXPECT_EQ(SendMessageW(c.toTheArrows ? arrows() : numberField(), WM_MOUSEWHEEL, MAKEWPARAM(0, turn), 0), 0);
        takeMessages();
        const std::string after = (c.toTheArrows ? "to the arrows from " : "to the field from ") +
                                  std::string(before.begin(), before.end());
        expectShown(c.field, after);
        EXPECT_EQ(GetFocus(), numberField()) << after;
        showInTheField(5);
    }
}

// The system's objects name a control by its window text: the arrows' is their label's, and a new
// caption of the label is told as a new name.
TEST_F(Arrows, AreNamedAsTheirLabelAgainAsItChanges)
{
    EXPECT_EQ(textOf(arrows()), L"n");
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, heardName,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    namesChanged = 0;
    Form1->Label1->SetCaption("liczba");
    takeMessages();
    EXPECT_EQ(textOf(arrows()), L"liczba");
    EXPECT_GE(namesChanged, 1);
    UnhookWinEvent(hook);
}

}  // namespace
