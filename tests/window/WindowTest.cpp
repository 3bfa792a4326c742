// The real window, driven event by event as a person uses it: keys and clicks go to the widgets
// through Qt's event system, and what the window then shows is read back from the widgets.

#include "CountingPlatform.h"
#include "KnownFactorials.h"
#include "WindowWidgets.h"
#include "Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWheelEvent>
#include <QMimeData>
#include <QProcess>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace window_widgets;

namespace {

// Wayland lets no program activate a window of its own: the compositor activates a window as it
// maps it, and the one below when the active one goes away.
bool onWayland()
{
    return QGuiApplication::platformName() == "wayland";
}

// Active for the application, with its focus widget back, not only for the window system.
bool becomesActive(QWidget* window)
{
    if (onWayland()) return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    return QTest::qWaitForWindowActive(window);
}

// Draws as the application's style does, and keeps the state that it last drew a tool button in.
class ToolButtonStates : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ToolButton) last = option->state;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // The state that a button of this style is drawn in as it is repainted now.
    std::optional<State> drawnState(QWidget* button)
    {
        last.reset();
        button->repaint();
        return last;
    }

private:
    mutable std::optional<State> last;
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

public:
    explicit WindowTest(const CountingPlatform& platform) : platform_(platform) {}

private:
    void typeIntoNumberField(const QString& text)
    {
        QLineEdit* field = numberField();
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void clickButton() { QTest::mouseClick(button(), Qt::LeftButton); }
    // Answers the next error box and returns its title and text, and what owns it (boxOwner_).
    void answerNextErrorBox(QString& title, QString& text, QMessageBox::Icon& icon)
    {
        boxOwner_ = {};
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            boxOwner_.parent = box->parentWidget();
            boxOwner_.transientParent = box->windowHandle()->transientParent();
            if (QGuiApplication::platformName() == "xcb") boxOwner_.transientFor = transientFor(box->winId());
            box->button(QMessageBox::Ok)->click();
        });
    }
    // The error box belongs to the main window, which the window manager opens it over and keeps
    // it above: its parent, the window it is transient for, and on X11 the window that its
    // WM_TRANSIENT_FOR names, which is what the window manager reads.
    void verifyTheBoxWasOwnedByTheWindow() const
    {
        QCOMPARE(boxOwner_.parent, window());
        QCOMPARE(boxOwner_.transientParent, window()->windowHandle());
        if (QGuiApplication::platformName() == "xcb") QCOMPARE(boxOwner_.transientFor, window()->winId());
    }
    // The window that an X11 window's WM_TRANSIENT_FOR names, or 0.
    static WId transientFor(WId window)
    {
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(window), "WM_TRANSIENT_FOR"});
        if (!xprop.waitForFinished(10000)) return 0;
        // "WM_TRANSIENT_FOR(WINDOW): window id # 0x1200007"
        const QString output = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        return output.section('#', 1).trimmed().toULongLong(nullptr, 16);
    }

private slots:
    void init()
    {
        QVERIFY(showMainWindow() != nullptr);
        QVERIFY(becomesActive(window()));
    }

    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
    }

    void startsWithOneSelectedInTheNumberFieldAndNoResult()
    {
        QCOMPARE(QApplication::focusWidget(), numberField());
        QCOMPARE(numberField()->text(), QString("1"));
        QCOMPARE(numberField()->selectedText(), QString("1"));
        QCOMPARE(resultField()->text(), QString());
        QCOMPARE(button()->text(), QString::fromUtf8("Licz silnię"));
        QStringList labels;
        for (const QLabel* label : window()->findChildren<QLabel*>()) labels << label->text();
        QVERIFY(labels.contains("n") && labels.contains("n!"));

        // Typing replaces the selected 1.
        QTest::keyClicks(numberField(), "5");
        QCOMPARE(numberField()->text(), QString("5"));
    }

    // Qt passes a window's palette down to every child that has not set a colour of its own, and
    // the library sets one only where the child does not show it already.
    void aLabelKeepsItsOwnColoursWhenTheFormsChange()
    {
        QLabel* label = nullptr;
        for (QLabel* candidate : window()->findChildren<QLabel*>())
            if (candidate->text() == "n") label = candidate;
        QVERIFY(label != nullptr);
        const QColor face = label->palette().color(QPalette::Window);
        const QColor text = label->palette().color(QPalette::WindowText);
        Form1->SetColor(0x0000FF);  // red
        Form1->Font().SetColor(0xFF0000);  // blue
        QCOMPARE(window()->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(label->palette().color(QPalette::Window), face);
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
        QCOMPARE(text, QColor(0, 128, 0));
    }

    void theWindowShowsTheProgramsIcon()
    {
        // MAINICON.xpm: 32 x 32, with transparent corners and its darkest green, #1B5E20, inside.
        const QImage icon = window()->windowIcon().pixmap(QSize(32, 32)).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        bool hasDarkGreen = false;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                hasDarkGreen = hasDarkGreen || (icon.pixel(x, y) & 0xFFFFFF) == 0x1B5E20;
        QVERIFY(hasDarkGreen);
    }

    void clickShowsTheFactorial_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("result");
        for (int n : {1, 5, 12, 13, 16})
            QTest::newRow(qPrintable(QString::number(n))) << QString::number(n) << QString::number(n) << knownFactorial(n);
        QTest::newRow("20 clamps to 16") << "20" << "16" << knownFactorial(16);
        QTest::newRow("0 clamps to 1") << "0" << "1" << "1";
        QTest::newRow("-3 clamps to 1") << "-3" << "1" << "1";
        QTest::newRow("empty reads as 1") << "" << "" << "1";
        QTest::newRow("a lone minus reads as 1") << "-" << "-" << "1";
        QTest::newRow("a sign and leading zeros") << "+007" << "+007" << knownFactorial(7);
    }
    void clickShowsTheFactorial()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, result);
        typeIntoNumberField(typed);
        clickButton();
        QCOMPARE(QApplication::focusWidget(), button());
        QCOMPARE(numberField()->text(), fieldAfter);
        QCOMPARE(resultField()->text(), result);
    }

    // 13! and beyond are wider than the field: it shows their leading digits, as the system's edit
    // does, with the caret before them, whatever was shown and selected before.
    void aResultShowsFromItsBeginning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before");
        QTest::newRow("12 into an empty field") << "12" << "";
        QTest::newRow("13 into an empty field") << "13" << "";
        QTest::newRow("16 into an empty field") << "16" << "";
        QTest::newRow("16 over 15!") << "16" << knownFactorial(15);
        QTest::newRow("16 over text with the caret at its end") << "16" << "abcdefghijklmnopqrstuvwxyz";
    }
    void aResultShowsFromItsBeginning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, before);
        resultField()->setText(before);
        resultField()->end(false);
        typeIntoNumberField(typed);
        clickButton();
        QCOMPARE(resultField()->text(), knownFactorial(typed.toInt()));
        QCOMPARE(resultField()->cursorPosition(), 0);
        QVERIFY(!resultField()->hasSelectedText());
        // Drawn, the caret stands at the left edge of the text: the text is not scrolled.
        resultField()->grab();
        const QRect caret = resultField()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caret.left() <= resultField()->contentsRect().left() + 4,
                 qPrintable(QString("the caret is drawn at x = %1").arg(caret.left())));
    }

    // A screen reader follows the focus and would not read out a text that the program puts into
    // another control; the text is told to it through the focused control's description, which is
    // the control's own again once the result is no longer current.
    void aNewResultIsToldThroughTheFocusedControl()
    {
        typeIntoNumberField("16");
        clickButton();
        QCOMPARE(QApplication::focusWidget(), button());
        QCOMPARE(button()->accessibleDescription(), knownFactorial(16));
        typeIntoNumberField("5");
        QCOMPARE(button()->accessibleDescription(), QString());  // the focus moved on
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QTest::keyClick(button(), Qt::Key_Space);
        QCOMPARE(button()->accessibleDescription(), QString("120"));

        // Put into the field that has the focus, a text is read out as it is; nothing is told.
        resultField()->setFocus(Qt::TabFocusReason);
        Form1->Edit1->SetText("24");
        QCOMPARE(resultField()->text(), QString("24"));
        QCOMPARE(resultField()->accessibleDescription(), QString());
        QCOMPARE(button()->accessibleDescription(), QString());
        // Nor is a change of the number field, which is a spin button's change of value; and the
        // result told before it is no longer the button's description.
        button()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button(), Qt::Key_Space);
        QCOMPARE(button()->accessibleDescription(), QString("120"));
        Form1->SpinEdit1->SetValue(7);
        QCOMPARE(numberField()->text(), QString("7"));
        QCOMPARE(button()->accessibleDescription(), QString());
    }

    // A press while the window is not active (an assistive tool's) is told through the window,
    // where no control has the focus; once the window is activated, the focus is the button's
    // again and the screen reader follows it, so the result is taken back.
    void aResultToldWhileTheWindowIsNotActiveIsTakenBackAsItIsActivated()
    {
        typeIntoNumberField("6");
        QWidget other;
        other.setWindowTitle("another window");
        other.show();
        other.activateWindow();
        QVERIFY(becomesActive(&other));
        button()->click();
        QCOMPARE(resultField()->text(), QString("720"));
        QCOMPARE(window()->accessibleDescription(), QString("720"));
        if (onWayland()) other.hide();
        else window()->activateWindow();
        QVERIFY(becomesActive(window()));
        QCOMPARE(QApplication::focusWidget(), button());
        QCOMPARE(window()->accessibleDescription(), QString());
        QCOMPARE(button()->accessibleDescription(), QString());
    }

    void leavingTheFieldClampsButSwitchingWindowsDoesNot()
    {
        typeIntoNumberField("0");
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QCOMPARE(numberField()->text(), QString("1"));
        QCOMPARE(QApplication::focusWidget(), button());

        typeIntoNumberField("20");
        QWidget other;
        other.setWindowTitle("another window");
        other.show();
        other.activateWindow();
        QVERIFY(becomesActive(&other));
        QCOMPARE(numberField()->text(), QString("20"));
        // The field keeps its window's focus, though the application's is elsewhere: a text set
        // from outside meanwhile is put into the range only as the field is left.
        numberField()->setText("99");
        QCOMPARE(numberField()->text(), QString("99"));
        if (onWayland()) other.hide();
        else window()->activateWindow();
        QVERIFY(becomesActive(window()));
        QCOMPARE(QApplication::focusWidget(), numberField());
        QCOMPARE(numberField()->text(), QString("99"));
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QCOMPARE(numberField()->text(), QString("16"));
    }

    void typedCharactersAreFilteredWithABeep_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits and signs") << "C" << "+-12" << "+-12" << 0;
        QTest::newRow("a letter") << "C" << "1a" << "1" << 1;
        QTest::newRow("letters and symbols") << "C" << "x$ /9" << "9" << 4;
        QTest::newRow("a letter outside ASCII") << "C" << QString::fromUtf8("ę3") << "3" << 1;
        // The user's decimal separator, as the user's regional settings have it (`locale
        // decimal_point`), and another one, which is no digit.
        QTest::newRow("the separator, pl_PL") << "pl_PL.UTF-8" << "1,5" << "1,5" << 0;
        QTest::newRow("another separator, pl_PL") << "pl_PL.UTF-8" << "1.5" << "15" << 1;
        QTest::newRow("the separator, en_US") << "en_US.UTF-8" << "1.5" << "1.5" << 0;
        QTest::newRow("another separator, en_US") << "en_US.UTF-8" << "1,5" << "15" << 1;
        QTest::newRow("the separator, C") << "C" << "1.5" << "1.5" << 0;
        // The C library's locale says '.', where Qt's own tables have the Arabic decimal separator.
        QTest::newRow("the separator, ar_EG") << "ar_EG.UTF-8" << "1.5" << "1.5" << 0;
        QTest::newRow("another separator, ar_EG") << "ar_EG.UTF-8" << QString::fromUtf8("1\u066B5") << "15" << 1;
    }
    void typedCharactersAreFilteredWithABeep()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        // The user's regional settings for these key presses alone.
        const QByteArray userLocale = qgetenv("LC_ALL");
        const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
        qputenv("LC_ALL", locale.toUtf8());
        const auto restore = qScopeGuard([&] { hadLocale ? qputenv("LC_ALL", userLocale) : qunsetenv("LC_ALL"); });
        typeIntoNumberField("");
        const int before = platform_.beeps();
        // Each character as a key press of its own, as a keyboard layout may type any of them.
        for (QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, numberField(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        QCOMPARE(numberField()->text(), shown);
        QCOMPARE(platform_.beeps() - before, beeps);
    }

    // What a key types with Control and Alt held, as AltGr reports itself, is judged as any typed
    // character; Control alone (or with Shift) types nothing but a letter's control character.
    void charactersTypedWithModifiersAreFilteredToo_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        const int control = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Ctrl+Alt, a letter") << (control | alt) << QString("z") << QString("3") << 1;
        QTest::newRow("Ctrl+Alt+Shift, a dollar") << (control | alt | shift) << QString("$") << QString("3") << 1;
        QTest::newRow("Ctrl+Alt, a digit") << (control | alt) << QString("4") << QString("34") << 0;
        QTest::newRow("Alt, a letter") << alt << QString("q") << QString("3") << 1;
        QTest::newRow("Ctrl+Shift, a dollar") << (control | shift) << QString("$") << QString("3") << 0;
    }
    void charactersTypedWithModifiersAreFilteredToo()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        typeIntoNumberField("3");
        const int before = platform_.beeps();
        QTest::sendKeyEvent(QTest::Click, numberField(), Qt::Key_unknown, typed, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(numberField()->text(), shown);
        QCOMPARE(platform_.beeps() - before, beeps);
    }

    // A key press's whole text is judged, as QLineEdit inserts all of it; Delete types nothing,
    // whatever text the keyboard reports with it (some report U+007F).
    void aKeysWholeTextIsJudgedAndDeleteTypesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("two digits") << int(Qt::Key_unknown) << QString("45") << QString("4512") << 0;
        QTest::newRow("a digit, then a letter") << int(Qt::Key_unknown) << QString("4a") << QString("12") << 1;
        QTest::newRow("Delete, with U+007F") << int(Qt::Key_Delete) << QString(QChar(0x7F)) << QString("2") << 0;
    }
    void aKeysWholeTextIsJudgedAndDeleteTypesNothing()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        typeIntoNumberField("12");
        numberField()->setCursorPosition(0);
        const int before = platform_.beeps();
        QTest::sendKeyEvent(QTest::Click, numberField(), Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(numberField()->text(), shown);
        QCOMPARE(platform_.beeps() - before, beeps);
    }

    // Text that reaches the number field while the button has the focus, dropped on it or set by
    // another program, is put into the range at once: the next press computes from it clamped.
    void textArrivingWithoutTheFocusIsPutIntoTheRange_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("arrived");
        QTest::addColumn<QString>("fieldAfter");
        for (const bool dropped : {true, false}) {
            const char* how = dropped ? "dropped" : "set";
            QTest::addRow("%s 21", how) << dropped << QString("21") << QString("16");
            QTest::addRow("%s 0", how) << dropped << QString("0") << QString("1");
            QTest::addRow("%s $7FFFFFFF", how) << dropped << QString("$7FFFFFFF") << QString("16");
            QTest::addRow("%s 9z", how) << dropped << QString("9z") << QString("9z");
        }
    }
    void textArrivingWithoutTheFocusIsPutIntoTheRange()
    {
        QFETCH(bool, dropped);
        QFETCH(QString, arrived);
        QFETCH(QString, fieldAfter);
        typeIntoNumberField("");
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button());
        if (dropped) {
            QMimeData text;
            text.setText(arrived);
            // Dragged in from another program, and dropped.
            const QPoint at = numberField()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(numberField(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(numberField(), &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(numberField(), &drop);
        } else {
            numberField()->setText(arrived);
        }
        QCOMPARE(numberField()->text(), fieldAfter);
        QCOMPARE(QApplication::focusWidget(), button());
        QTest::keyClick(button(), Qt::Key_Space);
        QCOMPARE(resultField()->text(), knownFactorial(Form1->SpinEdit1->Value()));
        QVERIFY(Form1->SpinEdit1->Value() >= 1 && Form1->SpinEdit1->Value() <= 16);
    }

    void theResultFieldTakesAnyText()
    {
        resultField()->setFocus(Qt::TabFocusReason);
        const int before = platform_.beeps();
        QTest::keyClicks(resultField(), "abc");
        QCOMPARE(resultField()->text(), QString("abc"));
        QCOMPARE(platform_.beeps(), before);
        clickButton();
        QCOMPARE(resultField()->text(), QString("1"));
    }

    void pastedTextStaysAndIsReadByTheRule_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("result");
        QTest::newRow("a letter") << "a" << "a" << "1";
        QTest::newRow("hexadecimal with $") << "$10" << "$10" << knownFactorial(16);
        QTest::newRow("hexadecimal with 0x") << "0x0A" << "0x0A" << knownFactorial(10);
        QTest::newRow("hexadecimal out of range") << "$FF" << "16" << knownFactorial(16);
        QTest::newRow("a trailing space") << "5 " << "5 " << "1";
        // As long as the number field takes.
        const QString spacesThenFive = QString(255, ' ') + "5";
        QTest::newRow("255 spaces, then 5") << spacesThenFive << spacesThenFive << knownFactorial(5);
    }
    void pastedTextStaysAndIsReadByTheRule()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, result);
        QApplication::clipboard()->setText(pasted);
        typeIntoNumberField("");
        const int before = platform_.beeps();
        QTest::keyClick(numberField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(numberField()->text().size(), pasted.size());
        QCOMPARE(numberField()->text(), pasted);
        QCOMPARE(platform_.beeps(), before);
        clickButton();
        QCOMPARE(numberField()->text(), fieldAfter);
        QCOMPARE(resultField()->text(), result);
    }

    // However a text longer than the field's bound comes, the field keeps its beginning, as much as
    // it takes; full, it refuses a typed character with a beep, and takes one again once a
    // character is deleted. A long run of digits cut to the bound is still a large number.
    void aLongerTextKeepsItsBeginning_data()
    {
        QTest::addColumn<bool>("inNumberField");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("arrived");
        QTest::addColumn<int>("bound");
        QStringList paths = {"pasted", "dropped", "set by another program", "set by the program",
                             "inserted by an assistive tool"};
        if (QApplication::clipboard()->supportsSelection()) paths << "middle-clicked";
        for (const QString& how : paths) {
            QTest::addRow("the number field, %s", qPrintable(how)) << true << how << QString(100000, '9') << 256;
            QTest::addRow("the result field, %s", qPrintable(how)) << false << how << QString(100000, 'a') << 4096;
        }
    }
    void aLongerTextKeepsItsBeginning()
    {
        QFETCH(bool, inNumberField);
        QFETCH(QString, how);
        QFETCH(QString, arrived);
        QFETCH(int, bound);
        QLineEdit* field = inNumberField ? numberField() : resultField();
        field->setFocus(Qt::TabFocusReason);
        field->clear();
        if (how == "pasted") {
            QApplication::clipboard()->setText(arrived);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (how == "middle-clicked") {
            QApplication::clipboard()->setText(arrived, QClipboard::Selection);
            QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, field->rect().center());
        } else if (how == "dropped") {
            QMimeData text;
            text.setText(arrived);
            const QPoint at = field->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
        } else if (how == "set by another program") {
            field->setText(arrived);
        } else if (how == "set by the program") {
            (inNumberField ? static_cast<gui::TCustomEdit&>(*Form1->SpinEdit1) : *Form1->Edit1).SetText(arrived.toStdString());
        } else {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            accessible->editableTextInterface()->insertText(0, arrived);
        }
        QCOMPARE(field->text().size(), bound);
        QVERIFY(field->text() == arrived.left(bound));

        field->setFocus(Qt::TabFocusReason);
        field->end(false);
        const int before = platform_.beeps();
        QTest::keyClick(field, Qt::Key_9);
        QCOMPARE(field->text().size(), bound);
        QCOMPARE(platform_.beeps() - before, 1);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_7);
        QCOMPARE(field->text().size(), bound);
        QCOMPARE(field->text().back(), QChar('7'));
        QCOMPARE(platform_.beeps() - before, 1);
        if (inNumberField) {
            QCOMPARE(Form1->SpinEdit1->Value(), 2147483647);
            clickButton();
            QCOMPARE(numberField()->text(), QString("16"));
            QCOMPARE(resultField()->text(), knownFactorial(16));
        }
    }

    // A character beyond U+FFFF, two UTF-16 units, that would end one unit past the bound goes in
    // whole or not at all: typed, it beeps.
    void aCharacterAcrossTheBoundStaysOut_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pasted") << "pasted";
        QTest::newRow("set by another program") << "set by another program";
        QTest::newRow("typed") << "typed";
    }
    void aCharacterAcrossTheBoundStaysOut()
    {
        QFETCH(QString, how);
        const QString before(4095, 'a');
        const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
        resultField()->setFocus(Qt::TabFocusReason);
        resultField()->setText(before);
        resultField()->end(false);
        const int beeps = platform_.beeps();
        if (how == "pasted") {
            QApplication::clipboard()->setText(emoji);
            QTest::keyClick(resultField(), Qt::Key_V, Qt::ControlModifier);
        } else if (how == "set by another program") {
            resultField()->setText(before + emoji);
        } else {
            QTest::sendKeyEvent(QTest::Click, resultField(), Qt::Key_unknown, emoji, Qt::NoModifier);
        }
        QVERIFY(resultField()->text() == before);
        QCOMPARE(platform_.beeps() - beeps, how == "typed" ? 1 : 0);
        QCOMPARE(Form1->Edit1->Text(), before.toStdString());
    }

    // What the field lets through and the native field then does not take beeps, if it is text.
    void aCharacterTheFieldCannotTakeBeeps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("beeps");
        QTest::newRow("an unassigned code point") << QString(QChar(0x0378)) << 1;
        QTest::newRow("a noncharacter") << QString(QChar(0xFFFF)) << 1;
        // A control character is a command to the field; one that it has not is no text refused.
        QTest::newRow("escape") << QString(QChar(0x1B)) << 0;
    }
    void aCharacterTheFieldCannotTakeBeeps()
    {
        QFETCH(QString, typed);
        QFETCH(int, beeps);
        resultField()->setFocus(Qt::TabFocusReason);
        resultField()->setText("x");
        const int before = platform_.beeps();
        QTest::sendKeyEvent(QTest::Click, resultField(), Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(resultField()->text(), QString("x"));
        QCOMPARE(platform_.beeps() - before, beeps);
    }

    // Without its editor, the number field takes no edit of the user's, by any path; its arrows
    // and the Up and Down keys still step it.
    void withoutItsEditorTheNumberFieldTakesNoEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("cursorAtStart");
        QTest::newRow("a digit typed") << int(Qt::Key_5) << int(Qt::NoModifier) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false;
    }
    void withoutItsEditorTheNumberFieldTakesNoEdit()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, cursorAtStart);
        QApplication::clipboard()->setText("7");
        Form1->SpinEdit1->SetEditorEnabled(false);
        numberField()->setText("12");
        numberField()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(numberField(), Qt::Key_A, Qt::ControlModifier);  // selecting is no edit
        if (cursorAtStart) numberField()->setCursorPosition(0);
        QTest::keyClick(numberField(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(numberField()->text(), QString("12"));
        // Nor does text typed through an input method go in.
        QInputMethodEvent composed;
        composed.setCommitString("3");
        QApplication::sendEvent(numberField(), &composed);
        QCOMPARE(numberField()->text(), QString("12"));

        QTest::keyClick(numberField(), Qt::Key_Up);
        QCOMPARE(numberField()->text(), QString("13"));
        QTest::mouseClick(arrow(Qt::DownArrow), Qt::LeftButton);
        QCOMPARE(numberField()->text(), QString("12"));
        QTest::keyClick(numberField(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(numberField()->text(), QString("12"));

        Form1->SpinEdit1->SetEditorEnabled(true);
        QTest::keyClick(numberField(), Qt::Key_End);
        QTest::keyClick(numberField(), Qt::Key_5);
        QCOMPARE(numberField()->text(), QString("125"));
    }

    void stepsWithKeysAndArrowsWithinTheRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("withMouse");
        QTest::addColumn<QString>("after");
        for (bool withMouse : {false, true}) {
            const char* how = withMouse ? "arrow" : "key";
            QTest::addRow("%s up from 5", how) << "5" << true << withMouse << "6";
            QTest::addRow("%s down from 5", how) << "5" << false << withMouse << "4";
            QTest::addRow("%s up from 16 stays", how) << "16" << true << withMouse << "16";
            QTest::addRow("%s down from 1 stays", how) << "1" << false << withMouse << "1";
            QTest::addRow("%s up from text starts at 1", how) << "abc" << true << withMouse << "2";
            QTest::addRow("%s down from 20", how) << "20" << false << withMouse << "16";
        }
    }
    void stepsWithKeysAndArrowsWithinTheRange()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(bool, withMouse);
        QFETCH(QString, after);
        numberField()->setText(start);
        if (withMouse)
            QTest::mouseClick(arrow(up ? Qt::UpArrow : Qt::DownArrow), Qt::LeftButton);
        else
            QTest::keyClick(numberField(), up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(numberField()->text(), after);
        QCOMPARE(QApplication::focusWidget(), numberField());
        QCOMPARE(resultField()->text(), QString());  // stepping computes nothing
    }

    // A turn of the wheel as Qt delivers it, with the result field holding the focus: over the
    // text, or over an arrow, whose button passes it on to the field.
    void theWheelStepsTheFieldAndBringsTheFocus_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<bool>("overAnArrow");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QString>("after");
        QTest::addRow("a notch up") << "5" << QList<int>{120} << false << false << "6";
        QTest::addRow("a notch down, over an arrow") << "5" << QList<int>{-120} << true << false << "4";
        QTest::addRow("three notches at once") << "5" << QList<int>{360} << false << false << "8";
        QTest::addRow("a high-resolution wheel's parts") << "5" << QList<int>{40, 40, 40} << false << false << "6";
        QTest::addRow("up past the bound stays") << "15" << QList<int>{600} << false << false << "16";
        QTest::addRow("down past the bound stays") << "2" << QList<int>{-600} << true << false << "1";
        QTest::addRow("a wheel inverted for scrolling follows the wheel")
            << "5" << QList<int>{-120} << false << true << "6";
    }
    void theWheelStepsTheFieldAndBringsTheFocus()
    {
        QFETCH(QString, start);
        QFETCH(QList<int>, turns);
        QFETCH(bool, overAnArrow);
        QFETCH(bool, inverted);
        QFETCH(QString, after);
        numberField()->setText(start);
        resultField()->setFocus(Qt::MouseFocusReason);
        QWidget* under = overAnArrow ? static_cast<QWidget*>(arrow(Qt::UpArrow)) : numberField();
        const QPointF at(under->width() / 2.0, under->height() / 2.0);
        for (int turn : turns) {
            QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, inverted);
            QApplication::sendEvent(under, &wheel);
            QVERIFY(wheel.isAccepted());  // no window around the field scrolls by it
        }
        QCOMPARE(numberField()->text(), after);
        QCOMPARE(QApplication::focusWidget(), numberField());
        QCOMPARE(resultField()->text(), QString());  // stepping computes nothing
    }

    void anArrowHeldDownRepeats()
    {
        numberField()->setText("1");
        QToolButton* up = arrow(Qt::UpArrow);
        QTest::mousePress(up, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(numberField()->text().toInt() >= 4, 3000);
        QTest::mouseRelease(up, Qt::LeftButton);
        const QString released = numberField()->text();
        QTest::qWait(300);
        QCOMPARE(numberField()->text(), released);
    }

    // Activating the window repaints the number field with its arrows. The style keys the pixmaps
    // that it draws an arrow's bevel and glyph into by the state it is drawn in; where the palette
    // shows an active window as an inactive one, the arrows are drawn in one state, and activating
    // the window takes them from those pixmaps again instead of drawing them anew.
    void anArrowIsDrawnInOneStateWhetherItsWindowIsActiveOrNot()
    {
        QToolButton* up = arrow(Qt::UpArrow);
        QVERIFY(up->palette().isEqual(QPalette::Active, QPalette::Inactive));
        // The arrow's child, so that it goes with the arrow whatever the outcome.
        auto* states = new ToolButtonStates;
        states->setParent(up);
        up->setStyle(states);
        QWidget other;
        other.setWindowTitle("another window");
        other.show();
        other.activateWindow();
        QVERIFY(becomesActive(&other));
        const std::optional<QStyle::State> inactive = states->drawnState(up);
        QVERIFY(inactive.has_value());
        if (onWayland()) other.hide();
        else window()->activateWindow();
        QVERIFY(becomesActive(window()));
        const std::optional<QStyle::State> active = states->drawnState(up);
        QVERIFY(active.has_value());
        QCOMPARE(*active, *inactive);
    }

    void enterInTheNumberFieldBeepsAndComputesNothing()
    {
        typeIntoNumberField("5");
        const int before = platform_.beeps();
        QTest::keyClick(numberField(), Qt::Key_Return);
        QCOMPARE(platform_.beeps() - before, 1);
        QCOMPARE(resultField()->text(), QString());
        QCOMPARE(numberField()->text(), QString("5"));
    }

    void enterAndSpaceOnTheButtonCompute_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void enterAndSpaceOnTheButtonCompute()
    {
        QFETCH(int, key);
        typeIntoNumberField("6");
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button());
        QTest::keyClick(button(), Qt::Key(key));
        QCOMPARE(resultField()->text(), QString("720"));
    }

    void tabMovesInTabOrderAndSelectsButAMousePressDoesNotSelect()
    {
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button());
        QTest::keyClick(button(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), resultField());
        resultField()->setText("abc");
        QTest::keyClick(resultField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), numberField());
        QCOMPARE(numberField()->selectedText(), QString("1"));
        QTest::keyClick(numberField(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), resultField());
        QCOMPARE(resultField()->selectedText(), QString("abc"));

        numberField()->setText("12");
        QTest::mouseClick(numberField(), Qt::LeftButton, {}, QPoint(4, numberField()->height() / 2));
        QCOMPARE(QApplication::focusWidget(), numberField());
        QCOMPARE(numberField()->selectedText(), QString());
    }

    // The style shows the focus that the keyboard brought: the button looks otherwise with it, by
    // Tab and by Shift+Tab, and as before once the focus has gone on.
    void theButtonShowsTheFocusThatTheKeyboardBrings()
    {
        const QImage without = button()->grab().toImage();
        QTest::keyClick(numberField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button());
        const QImage byTab = button()->grab().toImage();
        QVERIFY2(byTab != without, "the button draws no focus after Tab");
        QTest::keyClick(button(), Qt::Key_Tab);
        QCOMPARE(button()->grab().toImage(), without);
        QTest::keyClick(resultField(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button());
        QCOMPARE(button()->grab().toImage(), byTab);
    }

    void anEscapingExceptionIsShownAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A full stop is added after any last character with a greater code than the full stop.
        QTest::newRow("empty") << "runtime_error" << "" << "";
        QTest::newRow("a full stop") << "runtime_error" << "Brak danych." << "Brak danych.";
        QTest::newRow("an exclamation mark") << "runtime_error" << "Uwaga!" << "Uwaga!";
        QTest::newRow("a closing parenthesis") << "runtime_error" << "Brak (pliku)" << "Brak (pliku)";
        QTest::newRow("a comma") << "runtime_error" << "Brak," << "Brak,";
        QTest::newRow("a hyphen") << "runtime_error" << "Brak -" << "Brak -";
        QTest::newRow("a space") << "runtime_error" << "Brak " << "Brak ";
        QTest::newRow("a letter") << "runtime_error" << "Brak danych" << "Brak danych.";
        QTest::newRow("a letter outside ASCII") << "runtime_error" << QString::fromUtf8("Błąd") << QString::fromUtf8("Błąd.");
        QTest::newRow("a digit") << "runtime_error" << "Kod 7" << "Kod 7.";
        QTest::newRow("a colon") << "runtime_error" << "Przyczyna:" << "Przyczyna:.";
        QTest::newRow("a question mark") << "runtime_error" << "Co?" << "Co?.";
        QTest::newRow("out of memory") << "bad_alloc" << "" << "std::bad_alloc.";
        QTest::newRow("of no standard type") << "int" << "" << "Unknown exception.";
    }
    void anEscapingExceptionIsShownAndTheWindowGoesOn()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const gui::TNotifyEvent handler = Form1->Button1->OnClick();
        const std::string what = message.toStdString();
        Form1->Button1->SetOnClick([thrown, what](gui::TObject*) {
            if (thrown == "runtime_error") throw std::runtime_error(what);
            if (thrown == "bad_alloc") throw std::bad_alloc();
            throw 42;
        });
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerNextErrorBox(title, text, icon);
        clickButton();
        QCOMPARE(text, shown);
        QCOMPARE(title, QString("window_tests"));  // the title comes from the executable's name
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        verifyTheBoxWasOwnedByTheWindow();

        Form1->Button1->SetOnClick(handler);
        typeIntoNumberField("4");
        clickButton();
        QCOMPARE(resultField()->text(), QString("24"));
    }

    // Not only the program's handlers: Qt's own handling of an event, here a paste, can raise too.
    void anExceptionInTheToolkitsHandlingIsShownAndTheWindowGoesOn()
    {
        typeIntoNumberField("7");
        auto* data = new ExhaustingClipboardData;
        QApplication::clipboard()->setMimeData(data);
        // Exhausted once the clipboard holds it: a Wayland clipboard holds it only once the
        // compositor has said so.
        QTRY_COMPARE(QApplication::clipboard()->text(), QString("5"));
        data->exhausted = true;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerNextErrorBox(title, text, icon);
        QTest::keyClick(numberField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text, QString("std::bad_alloc."));
        QCOMPARE(title, QString("window_tests"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        verifyTheBoxWasOwnedByTheWindow();
        QApplication::clipboard()->clear();

        QCOMPARE(numberField()->text(), QString("7"));
        typeIntoNumberField("5");
        clickButton();
        QCOMPARE(resultField()->text(), knownFactorial(5));
    }

private:
    // Clipboard data whose text, once exhausted, cannot be had the next time a paste asks for it:
    // the process has run out of memory, for that once. Its bytes, which a Wayland compositor
    // may read at any time in Qt's own dispatch of the window system's events, stay there.
    class ExhaustingClipboardData : public QMimeData {
    public:
        QStringList formats() const override { return {"text/plain"}; }
        mutable bool exhausted = false;

    protected:
        QVariant retrieveData(const QString&, QMetaType type) const override
        {
            if (type.id() != QMetaType::QString) return QByteArray("5");
            if (std::exchange(exhausted, false)) throw std::bad_alloc();
            return QString("5");
        }
    };

    const CountingPlatform& platform_;
    struct {
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
        WId transientFor = 0;
    } boxOwner_;
};

int main(int argc, char** argv)
{
    return runOnCountingPlatform<WindowTest>(argc, argv);
}

#include "WindowTest.moc"
