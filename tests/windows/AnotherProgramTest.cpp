// The program as other programs reach it: dezovo.exe runs in a process of its own, and this one
// sends its window the messages that automation tools, input methods and the taskbar send, then
// reads back what the window shows and where its keyboard focus is, as another program can.
//
//   another_program_tests PROGRAM [BELLS] [GoogleTest's options]
//
// PROGRAM is dezovo.exe. BELLS, where given, is a file to which a counter of the display's bells
// adds the line "bell" for each bell rung (tests/e2e/bellcount.c); the tests then count the beeps
// of refused characters too. Run beside one long-lived program of Wine's, as the program is started
// again and again.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::wstring programPath;
std::string bellsPath;

// Whether a condition comes to hold within a few seconds.
template <class Condition>
bool comesTrue(Condition holds, DWORD milliseconds = 5000)
{
    const std::uint64_t until = GetTickCount64() + milliseconds;
    while (!holds()) {
        if (GetTickCount64() >= until) return false;
        Sleep(20);
    }
    return true;
}

std::wstring textOf(HWND window)
{
    wchar_t text[256] = L"";
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

// The bells that the display has rung so far.
int bellsRung()
{
    std::ifstream file(bellsPath);
    int bells = 0;
    for (std::string line; std::getline(file, line);)
        if (line == "bell") ++bells;
    return bells;
}

// The bells that an action rings: the first is waited for, then a second has time to come.
template <class Action>
int bellsRungBy(Action action)
{
    const int before = bellsRung();
    action();
    comesTrue([&] { return bellsRung() > before; }, 1000);
    Sleep(300);
    return bellsRung() - before;
}

// Where the display's bells are counted.
void expectBells(int rung, int expected)
{
    if (bellsPath.empty()) return;
    EXPECT_EQ(rung, expected) << "bells rung";
}

// dezovo.exe, started by a command line in its own folder, as long as this lives; its window and
// controls found as the system shows them.
class Dezovo {
public:
    explicit Dezovo(std::wstring commandLine)
    {
        // The window is found by its title: another of that title would be taken for it.
        if (FindWindowW(nullptr, L"Dezovo") != nullptr) {
            ADD_FAILURE() << "a window Dezovo is open already";
            return;
        }
        const std::wstring folder = programPath.substr(0, programPath.find_last_of(L"\\/"));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                            &startup, &started))
            return;
        // The process started may be one that starts the program and ends: the program is found by its window.
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
        comesTrue([&] { return (form = FindWindowW(nullptr, L"Dezovo")) != nullptr && IsWindowVisible(form); }, 30000);
        if (form == nullptr) return;
        DWORD processId = 0;
        thread = GetWindowThreadProcessId(form, &processId);
        process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, processId);
        WaitForInputIdle(process, 10000);
        numberField = GetWindow(FindWindowExW(form, nullptr, UPDOWN_CLASSW, nullptr), GW_HWNDPREV);
        button = FindWindowExW(form, nullptr, L"Button", nullptr);
        resultField = GetWindow(FindWindowExW(form, nullptr, L"Static", L"n!"), GW_HWNDNEXT);
    }
    ~Dezovo()
    {
        if (process == nullptr) return;
        PostMessageW(form, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process, 10000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
        CloseHandle(process);
    }
    Dezovo(const Dezovo&) = delete;
    Dezovo& operator=(const Dezovo&) = delete;

    bool started() const { return process != nullptr && numberField != nullptr && button != nullptr; }
    // The program's exit code if it ends within that time; STILL_ACTIVE if it still runs.
    DWORD exitCodeWithin(DWORD milliseconds) const
    {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
        return code;
    }

    // Where the program's keyboard focus is, as another program reads it.
    HWND focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(thread, &info);
        return info.hwndFocus;
    }
    bool focusComesTo(HWND window) const
    {
        return comesTrue([&] { return focus() == window; });
    }
    // Tab, as the keyboard brings it to the focused control.
    void tab() const
    {
        PostMessageW(focus(), WM_KEYDOWN, VK_TAB, 0);
        PostMessageW(focus(), WM_KEYUP, VK_TAB, 0);
    }
    // The button's press, and the result it shows once computed.
    std::wstring press() const
    {
        SetWindowTextW(resultField, L"");
        SendMessageW(button, BM_CLICK, 0, 0);
        comesTrue([&] { return !textOf(resultField).empty(); });
        return textOf(resultField);
    }

    HWND form = nullptr;
    HWND numberField = nullptr;
    HWND button = nullptr;
    HWND resultField = nullptr;

private:
    DWORD thread = 0;
    HANDLE process = nullptr;
};

std::wstring inQuotes(const std::wstring& path)
{
    return L"\"" + path + L"\"";
}

// ---- Text that another program puts into the number field -------------------------------------

void setText(HWND field, const wchar_t* text)
{
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void replaceWholeText(HWND field, const wchar_t* text)
{
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

struct TextFromOutside {
    const wchar_t* text;
    const wchar_t* field;  // as the field holds it then
    const wchar_t* result;
};
constexpr TextFromOutside textsFromOutside[] = {
    {L"21", L"16", L"20922789888000"},
    {L"0", L"1", L"1"},
    {L"-3", L"1", L"1"},
    // No whole number: left as it is, and read as 1.
    {L"abc", L"abc", L"1"},
};

// How a program puts text into a field.
struct TextMessage {
    const char* name;
    void (*put)(HWND, const wchar_t*);
    friend void PrintTo(const TextMessage& message, std::ostream* out) { *out << message.name; }
};

class TextFromAnotherProgram : public testing::TestWithParam<TextMessage> {};

TEST_P(TextFromAnotherProgram, WhileTheButtonHasTheFocusIsKeptWithinOneTo16)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    ASSERT_TRUE(dezovo.focusComesTo(dezovo.numberField));
    dezovo.tab();
    ASSERT_TRUE(dezovo.focusComesTo(dezovo.button));
    for (const TextFromOutside& put : textsFromOutside) {
        SCOPED_TRACE(testing::Message() << "text put: " << testing::PrintToString(std::wstring(put.text)));
        GetParam().put(dezovo.numberField, put.text);
        EXPECT_EQ(textOf(dezovo.numberField), put.field);
        EXPECT_EQ(dezovo.press(), put.result);
        EXPECT_EQ(dezovo.focus(), dezovo.button);
    }
}

INSTANTIATE_TEST_SUITE_P(ByMessage, TextFromAnotherProgram,
                         testing::Values(TextMessage{"WM_SETTEXT", &setText},
                                         TextMessage{"EM_REPLACESEL", &replaceWholeText}),
                         [](const auto& message) { return message.param.name; });

// ---- Text longer than a field takes ------------------------------------------------------------

std::wstring wholeTextOf(HWND window)
{
    std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

// The whole text selected, and the clipboard's text pasted over it.
void pasteOverWholeText(HWND field, const wchar_t* text)
{
    const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text, bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_PASTE, 0, 0);
}

class LongerTextFromAnotherProgram : public testing::TestWithParam<TextMessage> {};

// The field keeps the beginning, as much as it takes; full, it refuses a typed character with a
// bell and takes one again once a character is deleted. 256 digits of a long run in the number
// field, which has the focus, are still a large number.
TEST_P(LongerTextFromAnotherProgram, KeepsItsBeginningAndTheFullFieldStillTakesKeys)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    GetParam().put(dezovo.resultField, std::wstring(100000, L'a').c_str());
    // Compared whole, but shown by length: the texts are long.
    EXPECT_EQ(wholeTextOf(dezovo.resultField).size(), 4096u);
    EXPECT_TRUE(wholeTextOf(dezovo.resultField) == std::wstring(4096, L'a'));
    SendMessageW(dezovo.resultField, EM_SETSEL, 4096, 4096);
    const int bells = bellsRungBy([&] { SendMessageW(dezovo.resultField, WM_CHAR, L'b', 1); });
    expectBells(bells, 1);
    EXPECT_TRUE(wholeTextOf(dezovo.resultField) == std::wstring(4096, L'a'));
    SendMessageW(dezovo.resultField, WM_CHAR, VK_BACK, 1);
    SendMessageW(dezovo.resultField, WM_CHAR, L'c', 1);
    EXPECT_TRUE(wholeTextOf(dezovo.resultField) == std::wstring(4095, L'a') + L"c");

    ASSERT_TRUE(dezovo.focusComesTo(dezovo.numberField));
    GetParam().put(dezovo.numberField, std::wstring(100000, L'9').c_str());
    EXPECT_EQ(wholeTextOf(dezovo.numberField).size(), 256u);
    EXPECT_TRUE(wholeTextOf(dezovo.numberField) == std::wstring(256, L'9'));
    EXPECT_EQ(dezovo.press(), L"20922789888000");
    EXPECT_EQ(textOf(dezovo.numberField), L"16");
}

INSTANTIATE_TEST_SUITE_P(ByMessage, LongerTextFromAnotherProgram,
                         testing::Values(TextMessage{"WM_SETTEXT", &setText},
                                         TextMessage{"EM_REPLACESEL", &replaceWholeText},
                                         TextMessage{"WM_PASTE", &pasteOverWholeText}),
                         [](const auto& message) { return message.param.name; });

// A character beyond U+FFFF, two UTF-16 units, that would end one unit past the bound goes in
// whole or not at all: typed, it rings a bell.
TEST(LongerTextFromAnotherProgram, KeepsNoHalfOfACharacterAcrossTheBound)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    const std::wstring before(4095, L'a');
    const struct {
        const char* how;
        void (*put)(HWND);
        int bells;
    } cases[] = {
        {"pasted", [](HWND field) { pasteOverWholeText(field, (std::wstring(4095, L'a') + L"\U0001F600").c_str()); }, 0},
        {"replaced", [](HWND field) { replaceWholeText(field, (std::wstring(4095, L'a') + L"\U0001F600").c_str()); }, 0},
        {"typed", [](HWND field) {
             SendMessageW(field, WM_CHAR, 0xD83D, 1);
             SendMessageW(field, WM_CHAR, 0xDE00, 1);
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        setText(dezovo.resultField, before.c_str());
        SendMessageW(dezovo.resultField, EM_SETSEL, 4095, 4095);
        expectBells(bellsRungBy([&] { c.put(dezovo.resultField); }), c.bells);
        EXPECT_EQ(wholeTextOf(dezovo.resultField).size(), 4095u);
        EXPECT_TRUE(wholeTextOf(dezovo.resultField) == before);
    }
}

// ---- Characters that another program or an input method types -------------------------------

// A character as WM_UNICHAR carries it, whole.
void sendUnicodeCharacter(HWND field, char32_t character)
{
    SendMessageW(field, WM_UNICHAR, character, 1);
}

// A character as an input method commits it to a Unicode window: UTF-16, a pair of units beyond
// the first plane.
void sendImeCharacter(HWND field, char32_t character)
{
    if (character < 0x10000) {
        SendMessageW(field, WM_IME_CHAR, character, 1);
        return;
    }
    const char32_t offset = character - 0x10000;
    SendMessageW(field, WM_IME_CHAR, 0xD800 + (offset >> 10), 1);
    SendMessageW(field, WM_IME_CHAR, 0xDC00 + (offset & 0x3FF), 1);
}

struct TypedCharacter {
    char32_t character;
    bool taken;
};
constexpr TypedCharacter typedCharacters[] = {
    {U'7', true},
    {U'-', true},
    {U'z', false},
    {U'\u0663', false},      // ARABIC-INDIC DIGIT THREE: a digit, but not one of 0 to 9
    {U'\U0001D7D7', false},  // MATHEMATICAL BOLD DIGIT NINE, beyond the first plane
};

// How a program or an input method types a character.
struct CharacterMessage {
    const char* name;
    void (*send)(HWND, char32_t);
    friend void PrintTo(const CharacterMessage& message, std::ostream* out) { *out << message.name; }
};

class CharacterFromAnotherProgram : public testing::TestWithParam<CharacterMessage> {};

TEST_P(CharacterFromAnotherProgram, IsTakenByTheNumberFieldOnlyWhereTypingItWouldBe)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    ASSERT_TRUE(dezovo.focusComesTo(dezovo.numberField));
    for (const TypedCharacter& typed : typedCharacters) {
        SCOPED_TRACE(testing::Message() << "character U+" << std::hex << std::uppercase
                                        << static_cast<std::uint32_t>(typed.character));
        setText(dezovo.numberField, L"9");
        SendMessageW(dezovo.numberField, EM_SETSEL, 1, 1);
        const int bells = bellsRungBy([&] { GetParam().send(dezovo.numberField, typed.character); });
        EXPECT_EQ(textOf(dezovo.numberField), typed.taken ? L"9" + std::wstring(1, wchar_t(typed.character)) : L"9");
        expectBells(bells, typed.taken ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ByMessage, CharacterFromAnotherProgram,
                         testing::Values(CharacterMessage{"WM_UNICHAR", &sendUnicodeCharacter},
                                         CharacterMessage{"WM_IME_CHAR", &sendImeCharacter}),
                         [](const auto& message) { return message.param.name; });

// ---- The end of the session, as Windows and the Restart Manager announce it ------------------------

// What Windows sends each top-level window as the session ends or, with ENDSESSION_CLOSEAPP, as the
// Restart Manager closes the programs whose files an installer replaces.
LRESULT sendSessionEnd(HWND form, UINT message, WPARAM wParam, LPARAM reason)
{
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(form, message, wParam, reason, SMTO_ABORTIFHUNG, 5000, &answer), 0)
        << "the window did not answer within 5 s";
    return static_cast<LRESULT>(answer);
}

struct SessionEnd {
    const char* name;
    LPARAM reason;
    friend void PrintTo(const SessionEnd& end, std::ostream* out) { *out << end.name; }
};

class EndingSession : public testing::TestWithParam<SessionEnd> {};

TEST_P(EndingSession, IsAgreedToAndEndsTheProgramWithExitCode0Within5Seconds)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    EXPECT_EQ(sendSessionEnd(dezovo.form, WM_QUERYENDSESSION, 0, GetParam().reason), TRUE);
    sendSessionEnd(dezovo.form, WM_ENDSESSION, TRUE, GetParam().reason);
    EXPECT_EQ(dezovo.exitCodeWithin(5000), 0u) << "(" << STILL_ACTIVE << ": still running)";
}

INSTANTIATE_TEST_SUITE_P(ByReason, EndingSession,
                         testing::Values(SessionEnd{"RestartManager", ENDSESSION_CLOSEAPP},
                                         SessionEnd{"LogOff", static_cast<LPARAM>(ENDSESSION_LOGOFF)},
                                         SessionEnd{"ShutDown", 0}),
                         [](const auto& end) { return std::string(end.param.name); });

// Another program refused, so the session goes on, and so does this one.
TEST(CancelledSessionEnd, LeavesTheProgramRunningAndWorking)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    sendSessionEnd(dezovo.form, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP);
    sendSessionEnd(dezovo.form, WM_ENDSESSION, FALSE, ENDSESSION_CLOSEAPP);
    EXPECT_EQ(dezovo.exitCodeWithin(1000), STILL_ACTIVE);
    setText(dezovo.numberField, L"5");
    EXPECT_EQ(dezovo.press(), L"120");
}

// A program asks whether a window takes WM_UNICHAR by sending it no character; a window that does
// answers TRUE, and nothing is typed.
TEST(UnicodeCharacterMessage, IsAnsweredAsTakenWhenAskedAbout)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    for (HWND field : {dezovo.numberField, dezovo.resultField}) {
        setText(field, L"9");
        const int bells = bellsRungBy([&] { EXPECT_EQ(SendMessageW(field, WM_UNICHAR, UNICODE_NOCHAR, 0), TRUE); });
        EXPECT_EQ(textOf(field), L"9");
        expectBells(bells, 0);
    }
}

// The result field takes any character, one beyond the first plane too, by either message.
TEST(ResultField, TakesAnyCharacterByEitherMessage)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    for (void (*send)(HWND, char32_t) : {&sendUnicodeCharacter, &sendImeCharacter}) {
        setText(dezovo.resultField, L"");
        send(dezovo.resultField, U'z');
        send(dezovo.resultField, U'\U0001F600');
        EXPECT_EQ(textOf(dezovo.resultField), L"z\U0001F600");
    }
}

// ---- The focus that the window takes as it is restored ----------------------------------------

// Where the selection starts and ends; both are the caret's place where nothing is selected.
std::pair<int, int> selectionOf(HWND field)
{
    const auto selection = static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0));
    return {LOWORD(selection), HIWORD(selection)};
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = L"(none)";
    if (window != nullptr) GetClassNameW(window, name, 64);
    return name;
}

// How the window comes to be minimised: by the command of its minimise button, or started so, as
// "start /min" starts it.
struct Minimising {
    const char* name;
    bool started;
};

// How a key reaches the program: as its character, sent to the window that has the focus; or as
// the key, to whichever window has it, as the keyboard sends it.
struct Typing {
    const char* name;
    void (*type)(const Dezovo&, wchar_t);
};

void sendToFocus(const Dezovo& dezovo, wchar_t character)
{
    PostMessageW(dezovo.focus(), WM_CHAR, character, 1);
}

void pressKey(const Dezovo&, wchar_t character)
{
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = LOBYTE(VkKeyScanW(character));
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

struct Restoring {
    Minimising minimising;
    Typing typing;
    friend void PrintTo(const Restoring& restoring, std::ostream* out)
    {
        *out << restoring.minimising.name << ", " << restoring.typing.name;
    }
};

class RestoredWindow : public testing::TestWithParam<Restoring> {};

// The field keeps its text, its caret and its selection, as the focus comes back to it.
TEST_P(RestoredWindow, GivesTheFocusToTheNumberFieldAsItWasAndTheNextKeyGoesThere)
{
    const Minimising& minimising = GetParam().minimising;
    const Dezovo dezovo(minimising.started ? L"cmd /c start /min dezovo.exe" : inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    if (!minimising.started) {
        ASSERT_TRUE(dezovo.focusComesTo(dezovo.numberField));
        SendMessageW(dezovo.form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    }
    ASSERT_TRUE(comesTrue([&] { return IsIconic(dezovo.form) != 0; }));
    // Minimised, the window gives up the foreground to another, as on a desktop with others open.
    ASSERT_TRUE(comesTrue([&] { return GetForegroundWindow() != dezovo.form; }));
    setText(dezovo.numberField, L"12");
    SendMessageW(dezovo.numberField, EM_SETSEL, 2, 2);

    SendMessageW(dezovo.form, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(comesTrue([&] { return !IsIconic(dezovo.form); }));
    // What the system does after a restore, the window manager's part too, has time to come.
    Sleep(500);
    EXPECT_EQ(dezovo.focus(), dezovo.numberField)
        << "the focus is on a window of class " << testing::PrintToString(classOf(dezovo.focus()));
    EXPECT_EQ(selectionOf(dezovo.numberField), std::pair(2, 2));
    GetParam().typing.type(dezovo, L'7');
    EXPECT_TRUE(comesTrue([&] { return textOf(dezovo.numberField) == L"127"; }))
        << "the number field holds " << testing::PrintToString(textOf(dezovo.numberField));
}

// Each way of minimising with each way of typing.
std::vector<Restoring> everyRestoring()
{
    std::vector<Restoring> all;
    for (const Minimising minimising : {Minimising{"SC_MINIMIZE", false}, Minimising{"StartMin", true}})
        for (const Typing typing : {Typing{"WM_CHAR", &sendToFocus}, Typing{"SendInput", &pressKey}})
            all.push_back({minimising, typing});
    return all;
}

INSTANTIATE_TEST_SUITE_P(ByMinimisingAndTyping, RestoredWindow, testing::ValuesIn(everyRestoring()),
                         [](const auto& restoring) {
                             return std::string(restoring.param.minimising.name) + "_" + restoring.param.typing.name;
                         });

// ---- A change of density that another program claims --------------------------------------------

// Any program may send the window WM_DPICHANGED. One that claims a density that no screen has
// (8000 pixels per inch would take icons of 2666 pixels, more than Wine's X11 driver carries)
// leaves the program running and its window as it was.
TEST(DensityFromAnotherProgram, ThatNoScreenHasLeavesTheWindowAsItWas)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    RECT before;
    GetWindowRect(dezovo.form, &before);
    for (const int pixelsPerInch : {8000, 0, -96}) {
        const auto claimed = static_cast<WORD>(pixelsPerInch);
        RECT suggested{before.left, before.top, before.left + 5000, before.top + 5000};
        SendMessageW(dezovo.form, WM_DPICHANGED, MAKEWPARAM(claimed, claimed), reinterpret_cast<LPARAM>(&suggested));
        RECT after;
        ASSERT_TRUE(GetWindowRect(dezovo.form, &after)) << pixelsPerInch << ": the window is gone";
        EXPECT_TRUE(EqualRect(&after, &before)) << pixelsPerInch;
    }
    EXPECT_EQ(dezovo.press(), L"1");
}

// The window of another program may be sent the message of a change of density with the address
// of a rectangle in its own memory, which Windows does not carry across: the program lays itself
// out for the density where it is, and stays usable, on the screen.
TEST(DensityFromAnotherProgram, WithARectangleOfItsOwnLeavesTheWindowOnTheScreen)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    RECT suggested{-32768, -32768, -1, -32741};
    SendMessageW(dezovo.form, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dezovo.form, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{}, client{}, button{};
    ASSERT_TRUE(GetWindowRect(dezovo.form, &frame));
    GetClientRect(dezovo.form, &client);
    GetWindowRect(dezovo.button, &button);
    MapWindowPoints(nullptr, dezovo.form, reinterpret_cast<POINT*>(&button), 2);
    EXPECT_TRUE(frame.left >= monitor.rcWork.left && frame.top >= monitor.rcWork.top &&
                frame.right <= monitor.rcWork.right && frame.bottom <= monitor.rcWork.bottom)
        << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
    EXPECT_GE(client.bottom, button.bottom) << "the button inside the window";
    EXPECT_EQ(dezovo.press(), L"1");
}

// ---- Windows of another program's, named in a message to the form ------------------------------

// A window of this program's own, which stands for the program's button where the form would take
// whatever window a message names for its own: it carries what the button's window carries for
// any program to read.
class ForgedButton {
public:
    explicit ForgedButton(HWND realButton)
    {
        window = CreateWindowExW(0, L"BUTTON", L"Licz silnię", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(realButton, GWLP_USERDATA));
    }
    ~ForgedButton() { DestroyWindow(window); }
    ForgedButton(const ForgedButton&) = delete;
    ForgedButton& operator=(const ForgedButton&) = delete;

    HWND window = nullptr;
};

// The form acts on a message that names a control only for a control of its own that the library
// made: a notification, a scroll, a colour asked for in the name of another program's window, at
// the top level or made a child of the form, computes nothing, and the program goes on.
TEST(WindowOfAnotherProgram, NamedInAMessageToTheFormIsNotTakenForItsControl)
{
    const Dezovo dezovo(inQuotes(programPath));
    ASSERT_TRUE(dezovo.started());
    setText(dezovo.numberField, L"6");
    for (const bool madeAChild : {false, true}) {
        SCOPED_TRACE(madeAChild ? "made a child of the form" : "at the top level");
        const ForgedButton forged(dezovo.button);
        ASSERT_NE(forged.window, nullptr);
        if (madeAChild) {
            SetWindowLongPtrW(forged.window, GWL_STYLE, WS_CHILD);
            SetParent(forged.window, dezovo.form);
        }
        const auto named = reinterpret_cast<LPARAM>(forged.window);
        SetWindowTextW(dezovo.resultField, L"");
        SendMessageW(dezovo.form, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), named);
        SendMessageW(dezovo.form, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), named);
        SendMessageW(dezovo.form, WM_CTLCOLOREDIT, 0, named);
        NMHDR header{forged.window, 0, static_cast<UINT>(BN_CLICKED)};
        SendMessageW(dezovo.form, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
        Sleep(300);
        EXPECT_EQ(textOf(dezovo.resultField), L"");
        EXPECT_EQ(dezovo.exitCodeWithin(0), STILL_ACTIVE);
        if (madeAChild) SetParent(forged.window, nullptr);
    }
    EXPECT_EQ(dezovo.press(), L"720");
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fputs("usage: another_program_tests PROGRAM [BELLS] [GoogleTest's options]\n", stderr);
        return 2;
    }
    const auto wide = [](const char* text) {
        std::wstring result(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0)), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), static_cast<int>(result.size()));
        result.pop_back();
        return result;
    };
    programPath = wide(argv[1]);
    if (argc > 2) bellsPath = argv[2];
    return RUN_ALL_TESTS();
}
