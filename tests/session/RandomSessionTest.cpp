// A long random session in the real window: typed and pasted text of any characters and
// lengths, keys, clicks on every control, focus moves, arrows held down. After each event the
// window must still be there and answer, the number field must hold only what the rules let in,
// and a press of the button must show Factorial of what the field read.
//
// Seeded and reproducible: RANDOM_SESSION_SEED and RANDOM_SESSION_EVENTS choose the session
// (a fixed seed unless given); the seed is printed, and a failure shows the events before it.

#include "CountingPlatform.h"
#include "KnownFactorials.h"
#include "NumberFieldModel.h"
#include "Unit1.h"
#include "WindowWidgets.h"
#include "rules/TextLength.h"

#include <QClipboard>
#include <QLabel>
#include <QtTest>

#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>

using namespace window_widgets;

namespace {

// The number field's range.
constexpr std::int64_t least = 1, most = 16;
// The session runs under the user's regional settings of pl_PL, whose decimal separator is a comma.
constexpr const char* userLocale = "pl_PL.UTF-8";
constexpr char32_t decimalSeparator = U',';

// What the number field takes of a typed character: a digit, a sign, the decimal separator, or a
// command to its edit (the C0 controls and DEL) other than Enter.
bool takesTyped(char32_t character)
{
    const bool command = (character < 0x20 || character == 0x7F) && character != U'\r';
    return command || (character >= U'0' && character <= U'9') || character == U'+' || character == U'-' ||
           character == decimalSeparator;
}
constexpr std::uint64_t defaultSeed = 20240611;
constexpr int defaultEvents = 3000;

// An unset variable, or one that does not parse as a decimal number, gives the fallback.
std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const std::uint64_t number = value.toULongLong(&ok);
    return ok ? number : fallback;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// What the user sees: the two fields' texts, where the focus is, and how often it beeped.
struct Snapshot {
    QString number;
    QString result;
    // Null while none of the program's widgets has the focus. It is compared, not dereferenced.
    QWidget* focus = nullptr;
    // A running total for the whole session, so one event's beeps are the difference between two
    // snapshots.
    int beeps = 0;
};

// What an event is expected to do beyond the rules that hold after every event.
struct Expectation {
    bool pressesButton = false;
    // An exact count: a missing beep fails the check as much as an extra one.
    int beeps = 0;
    // The number field's text is stepped this many times (the held arrow: at least once).
    int steps = 0;
    // For an arrow held for a time, where the number of steps depends on the repeat timer and
    // cannot be told beforehand.
    bool stepsAtLeastOnce = false;
    int direction = +1;
    // Left false where the text might change, which makes no claim that it does.
    bool keepsNumberText = false;
    // Set where the event itself could not be driven as meant.
    QString notDriven;
};

}  // namespace

class RandomSession : public QObject {
    Q_OBJECT

public:
    // Only a reference is kept, so the platform must outlive this object.
    explicit RandomSession(const CountingPlatform& platform) : platform_(platform) {}

private slots:
    void initTestCase()
    {
        qputenv("LC_ALL", userLocale);
        QVERIFY(showMainWindow() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    void cleanupTestCase()
    {
        delete Form1;
        Form1 = nullptr;
    }

    void everyEventKeepsTheRules()
    {
        const std::uint64_t seed = numberFromEnvironment("RANDOM_SESSION_SEED", defaultSeed);
        const auto events = static_cast<int>(numberFromEnvironment("RANDOM_SESSION_EVENTS", defaultEvents));
        random_.seed(seed);
        // Printed before the first event, so the seed is known even if the session crashes or
        // hangs.
        qInfo("random session: seed %llu, %d events (RANDOM_SESSION_SEED=%llu to repeat)",
              static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

        int presses = 0;
        for (int i = 0; i < events; ++i) {
            // Taken before the event is chosen, because randomEvent predicts from the focus and
            // check from the text as they were.
            const Snapshot before = snapshot();
            const Expectation expected = randomEvent(before);
            // Lets work that the event left in the queue finish before the window is looked at.
            QCoreApplication::processEvents();
            const QString failure = check(before, snapshot(), expected);
            if (!failure.isEmpty()) {
                QString history;
                for (const QString& line : history_) history += "\n  " + line;
                // The failure and the history go in with one call of arg: both may hold typed text
                // such as "%4", which a further call would take for a place to fill.
                QFAIL(qPrintable(QString("event %1 of seed %2: %3\nlast events:%4")
                                     .arg(i)
                                     .arg(seed)
                                     .arg(failure, history)));
            }
            if (expected.pressesButton) ++presses;
        }
        qInfo("random session: %d events driven, %d presses of the button checked", events, presses);
        // A session too short to reach the button fails here, since it would have checked no
        // result.
        QVERIFY(presses > 0);
    }

private:
    Snapshot snapshot() const
    {
        return {numberField()->text(), resultField()->text(), QApplication::focusWidget(), platform_.beeps()};
    }

    // Called before the event is driven, so the last line of a failure's history is the event that
    // failed. The 26th line pushes out the oldest.
    void log(const QString& event)
    {
        history_.push_back(event);
        if (history_.size() > 25) history_.pop_front();
    }

    // From 0 to bound - 1, so bound must be at least 1. The standard leaves the distribution's
    // method to each library: a seed repeats a session only with the same standard library.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    // A character of any kind, most often one that the number field takes or nearly takes.
    char32_t randomCharacter()
    {
        // The pool is drawn first and the character second, so a small pool's characters come up
        // more often: "+" is half of its pool, a digit a tenth of its own.
        static const std::u32string pools[] = {
            U"0123456789", U"+-", U".,", U"$xX", U" ", U"abcdefABCDEFzZ", U"!?:;()[]/\\*=_'\"#%&@~`^",
            U"ęĘąłżźćńóśß€日本😀",
        };
        // Ten draws in twelve go to the pools.
        switch (below(12)) {
        case 0: return char32_t(below(32));  // a control character, Enter and Tab among them
        // U+0080 to U+207F, which takes in unassigned code points; lineEditRefuses accounts for
        // those.
        case 1: return char32_t(0x80 + below(0x2000));
        default: {
            const std::u32string& pool = pools[below(std::size(pools))];
            return pool[below(static_cast<int>(pool.size()))];
        }
        }
    }

    // What QLineEdit does not insert of a typed character that is no control character: a code
    // point that Unicode has not assigned, or half a surrogate pair; the field beeps for it.
    static bool lineEditRefuses(char32_t character)
    {
        const QChar::Category category = QChar::category(character);
        return category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate;
    }

    // Whether the field's text leaves no room for a typed character, whole, but over a selection.
    static bool isFull(const QLineEdit& field, bool numberField, char32_t character)
    {
        const int bound = numberField ? gui::rules::numberFieldMaxLength : gui::rules::editMaxLength;
        return field.text().size() - field.selectedText().size() + QString::fromUcs4(&character, 1).size() > bound;
    }
    // A command to the field (C0, DEL or C1), which loses no text where the field has no room.
    static bool isControlCharacter(char32_t character)
    {
        return character < 0x20 || (character >= 0x7F && character <= 0x9F);
    }

    // Mostly short, now and then up to longLength characters.
    std::u32string randomText(int maxLength, int longLength)
    {
        std::u32string text;
        // Three texts in a hundred draw from the long range. Both ranges include 0, so an empty
        // text is possible.
        const int length = chance(3) ? below(longLength + 1) : below(maxLength + 1);
        for (int i = 0; i < length; ++i) text += randomCharacter();
        return text;
    }

    // The widget that keys go to, as the window system would send them.
    static QWidget* keyTarget() { return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window(); }

    Expectation randomEvent(const Snapshot& before)
    {
        const bool inNumberField = before.focus == numberField();
        const bool inTextField = inNumberField || before.focus == resultField();
        Expectation expected;
        const int kind = below(100);
        if (kind < 22) {
            const std::u32string text = randomText(8, 40);
            log(QString("type %1").arg(quotedForLog(text)));
            for (char32_t character : text) {
                const bool full = inTextField && isFull(*static_cast<QLineEdit*>(before.focus), inNumberField, character);
                QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_unknown, QString::fromUcs4(&character, 1),
                                    Qt::NoModifier);
                if (inNumberField && !takesTyped(character)) ++expected.beeps;
                else if (inTextField && lineEditRefuses(character)) ++expected.beeps;
                else if (full && !isControlCharacter(character)) ++expected.beeps;
            }
            if (inNumberField && expected.beeps == static_cast<int>(text.size())) expected.keepsNumberText = true;
        } else if (kind < 32) {
            const std::u32string text = randomText(30, 4000);
            log(QString("paste %1").arg(quotedForLog(text)));
            QApplication::clipboard()->setText(QString::fromStdU32String(text));
            pressKey(Qt::Key_V, Qt::ControlModifier, inNumberField);
        } else if (kind < 70) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Up, {}},        {Qt::Key_Down, {}},      {Qt::Key_Return, {}},
                {Qt::Key_Enter, {}},     {Qt::Key_Tab, {}},       {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},    {Qt::Key_Home, {}},
                {Qt::Key_End, {}},       {Qt::Key_Left, {}},      {Qt::Key_Right, {}},
                {Qt::Key_Space, {}},     {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_End, Qt::ShiftModifier},
            };
            const auto [key, modifiers] = keys[below(std::size(keys))];
            log(QString("key %1").arg(QKeySequence(key | modifiers).toString()));
            pressKey(key, modifiers, inNumberField);
            if (inNumberField && (key == Qt::Key_Up || key == Qt::Key_Down)) {
                expected.steps = 1;
                expected.direction = key == Qt::Key_Up ? +1 : -1;
            }
            // The number field refuses the characters that these keys type, with a beep.
            if (inNumberField && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
                expected.beeps = 1;
                expected.keepsNumberText = true;
            }
            if (before.focus == button() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
                expected.pressesButton = true;
        } else if (kind < 96) {
            expected = randomClick();
        } else if (kind < 98) {
            const bool up = chance(50);
            const int repeats = 2 + below(6);
            log(QString("hold the %1 key for %2 repeats").arg(up ? "Up" : "Down").arg(repeats));
            const Qt::Key key = up ? Qt::Key_Up : Qt::Key_Down;
            for (int i = 0; i < repeats; ++i)
                QTest::sendKeyEvent(QTest::Press, keyTarget(), key, QString(), Qt::NoModifier, i > 0);
            QTest::sendKeyEvent(QTest::Release, keyTarget(), key, QString(), Qt::NoModifier);
            if (inNumberField) expected.steps = repeats;
            expected.direction = up ? +1 : -1;
        } else if (kind < 99) {
            QToolButton* held = arrow(chance(50) ? Qt::UpArrow : Qt::DownArrow);
            const int milliseconds = 100 + below(600);
            log(QString("hold the %1 arrow for %2 ms").arg(held->arrowType() == Qt::UpArrow ? "up" : "down").arg(milliseconds));
            QTest::mousePress(held, Qt::LeftButton);
            QTest::qWait(milliseconds);
            QTest::mouseRelease(held, Qt::LeftButton);
            expected.stepsAtLeastOnce = true;
            expected.direction = held->arrowType() == Qt::UpArrow ? +1 : -1;
        } else {
            log("switch to another window and back");
            QWidget other;
            other.setWindowTitle("another window");
            other.show();
            other.activateWindow();
            if (!QTest::qWaitForWindowActive(&other)) expected.notDriven = "the other window did not become active";
            other.hide();
            window()->activateWindow();
            if (!QTest::qWaitForWindowActive(window())) expected.notDriven = "the window did not become active again";
            expected.keepsNumberText = true;
        }
        return expected;
    }

    // Every paste goes through here, because pasted_ must learn the clipboard's characters before
    // check looks at the field.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, bool inNumberField)
    {
        // What a paste brings into the number field is what the rules must allow there after.
        if (inNumberField && key == Qt::Key_V && modifiers == Qt::ControlModifier)
            for (char32_t character : QApplication::clipboard()->text().toUcs4()) pasted_.insert(character);
        QTest::keyClick(keyTarget(), key, modifiers);
    }

    // Of eight equal draws, two click in the number field, two an arrow, and one each the button,
    // the result field, a label and the window's lower left corner.
    Expectation randomClick()
    {
        Expectation expected;
        QWidget* target = nullptr;
        QPoint at;
        switch (below(8)) {
        case 0:
        case 1:
            target = numberField();
            // In a field 100 wide, x runs from 1 to 80. The max keeps the bound that below needs
            // in a field of 20 or less.
            at = QPoint(1 + below(std::max(1, numberField()->width() - 20)), 1 + below(numberField()->height() - 2));
            break;
        case 2:
        case 3:
            target = arrow(below(2) == 0 ? Qt::UpArrow : Qt::DownArrow);
            // Expected wherever the focus is, unlike the Up and Down keys, which step only from
            // within the number field.
            expected.steps = 1;
            expected.direction = target == arrow(Qt::UpArrow) ? +1 : -1;
            break;
        case 4: target = button(); expected.pressesButton = true; break;
        case 5: target = resultField(); break;
        // The window must hold at least two labels: value gives null past the end of the list, and
        // target is used below.
        case 6: target = window()->findChildren<QLabel*>().value(below(2)); break;
        default: target = window(); at = QPoint(2 + below(20), window()->height() - 2 - below(20)); break;
        }
        // A point left unset is (0,0) and becomes the centre. The points drawn above have x of at
        // least 1, so they are not mistaken for it.
        if (at.isNull()) at = target->rect().center();
        log(QString("click %1 at %2,%3").arg(describe(target)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return expected;
    }

    static QString describe(const QWidget* widget)
    {
        if (widget == numberField()) return "the number field";
        if (widget == resultField()) return "the result field";
        if (widget == button()) return "the button";
        if (widget == arrow(Qt::UpArrow)) return "the up arrow";
        if (widget == arrow(Qt::DownArrow)) return "the down arrow";
        if (widget == window()) return "the window";
        // Has to come before the last line, which reads the widget's class.
        if (widget == nullptr) return "nothing";
        return QString("the label ") + widget->metaObject()->className();
    }

    static QString quotedForLog(const std::u32string& text)
    {
        QString shown;
        // A line feed shows as \x0a. Only the first 60 characters are shown, so a paste of
        // thousands does not swamp the history, but the count added below is the whole text's.
        for (char32_t c : text.substr(0, 60))
            shown += c < 32 ? QString("\\x%1").arg(unsigned(c), 2, 16, QChar('0')) : QString::fromUcs4(&c, 1);
        if (text.size() > 60) shown += QString("… (%1 characters)").arg(text.size());
        return "\"" + shown + "\"";
    }

    QString check(const Snapshot& before, const Snapshot& after, const Expectation& expected) const
    {
        if (!expected.notDriven.isEmpty()) return expected.notDriven;
        if (window() == nullptr || !window()->isVisible()) return "the window is gone";
        if (QApplication::activeModalWidget() != nullptr) return "a box is open";

        for (char32_t character : after.number.toUcs4())
            if (!takesTyped(character) && !pasted_.contains(character))
                return QString("the number field holds %1, which was neither typable nor pasted")
                    .arg(quotedForLog(std::u32string(1, character)));

        const std::string number = utf8(before.number);
        const bool left = before.focus == numberField() && after.focus != numberField();
        if (left) {
            const QString clamped = QString::fromStdString(model::afterLeaving(number, least, most).value_or(number));
            if (after.number != clamped)
                return QString("leaving the number field with \"%1\" left \"%2\", not \"%3\"")
                    .arg(before.number, after.number, clamped);
        }
        if (expected.keepsNumberText && after.number != before.number)
            return QString("the number field's text changed from \"%1\" to \"%2\"").arg(before.number, after.number);
        if (expected.steps > 0 || expected.stepsAtLeastOnce) {
            std::string stepped = number;
            bool reached = false;
            const int upTo = expected.stepsAtLeastOnce ? 100 : expected.steps;
            for (int i = 1; i <= upTo && !reached; ++i) {
                stepped = model::stepped(stepped, 1, expected.direction, least, most);
                reached = (expected.stepsAtLeastOnce || i == expected.steps) && after.number == QString::fromStdString(stepped);
            }
            if (!reached) return QString("stepping \"%1\" gave \"%2\"").arg(before.number, after.number);
        }

        if (expected.pressesButton) {
            const QString shown =
                knownFactorial(static_cast<int>(model::clamp(model::readValue(number, least), least, most)));
            if (after.result != shown)
                return QString("pressing the button with \"%1\" showed \"%2\", not %3").arg(before.number, after.result, shown);
        } else if (before.focus != resultField() && after.focus != resultField() && after.result != before.result) {
            return QString("the result changed from \"%1\" to \"%2\" without a press").arg(before.result, after.result);
        }

        if (after.beeps - before.beeps != expected.beeps)
            return QString("%1 beeps, not %2").arg(after.beeps - before.beeps).arg(expected.beeps);
        return {};
    }

    const CountingPlatform& platform_;
    std::mt19937_64 random_;
    // Only grows, and is filled by pastes into the number field alone.
    std::set<char32_t> pasted_;
    std::deque<QString> history_;
};

int main(int argc, char** argv)
{
    return runOnCountingPlatform<RandomSession>(argc, argv);
}

#include "RandomSessionTest.moc"
