// The number field under the user's regional settings: it takes the decimal separator of the
// C library's locale, drops another one with a beep, and the result is plain digits whatever the
// locale.
//   regional_settings_tests LOCALE SEPARATOR OTHER      e.g. pl_PL ',' '.'
// run with LC_ALL set to that locale, which must be installed.

#include "Unit1.h"

#include "CountingPlatform.h"
#include "WindowWidgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <clocale>
#include <langinfo.h>

namespace {
QString expectedLocale;
QString separator;
QString otherSeparator;
}  // namespace

class RegionalSettingsTest : public QObject {
    Q_OBJECT

public:
    explicit RegionalSettingsTest(const CountingPlatform& platform) : platform_(platform) {}

private:
    QLineEdit* numberField() const
    {
        for (QLineEdit* field : QApplication::activeWindow()->findChildren<QLineEdit*>())
            if (!field->findChildren<QToolButton*>().isEmpty()) return field;
        return nullptr;
    }
    void type(const QString& text)
    {
        for (QChar character : text)
            QTest::sendKeyEvent(QTest::Click, numberField(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

private slots:
    void initTestCase()
    {
        // Qt's own locale data gives the separator; the C library's locale, which Qt sets from the
        // environment, is the one a number's text could take its format from. Without the locale
        // installed that would be the C locale and prove nothing.
        QCOMPARE(QLocale::system().name(), expectedLocale);
        QCOMPARE(QString(std::setlocale(LC_NUMERIC, nullptr)), expectedLocale + ".UTF-8");
        // What `locale decimal_point` says, the separator the field must take.
        QCOMPARE(QString::fromUtf8(nl_langinfo(RADIXCHAR)), separator);
        QWidget* window = window_widgets::showMainWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void theFieldTakesTheLocalesSeparatorAndBeepsAtTheOther()
    {
        numberField()->clear();
        const int before = platform_.beeps();
        type("1" + separator + "5");
        QCOMPARE(numberField()->text(), "1" + separator + "5");
        QCOMPARE(platform_.beeps(), before);
        type(otherSeparator);
        QCOMPARE(numberField()->text(), "1" + separator + "5");
        QCOMPARE(platform_.beeps(), before + 1);
        // Not a whole number, so it reads as 1.
        QCOMPARE(Form1->SpinEdit1->Value(), 1);
    }

    void theResultIsPlainDigits()
    {
        // No grouping of thousands, as a locale's number format would put in.
        const struct {
            const char* n;
            const char* shown;
        } cases[] = {{"7", "5040"}, {"12", "479001600"}, {"16", "20922789888000"}};
        for (const auto& c : cases) {
            Form1->SpinEdit1->SetText(c.n);
            Form1->Button1->Click();
            QCOMPARE(Form1->Edit1->Text(), std::string(c.shown));
        }
    }

    void cleanupTestCase()
    {
        delete Form1;
        Form1 = nullptr;
    }

private:
    const CountingPlatform& platform_;
};

int main(int argc, char** argv)
{
    if (argc < 4) {
        qCritical("usage: %s LOCALE SEPARATOR OTHER", argv[0]);
        return 2;
    }
    expectedLocale = argv[1];
    separator = QString::fromUtf8(argv[2]);
    otherSeparator = QString::fromUtf8(argv[3]);
    argv[3] = argv[0];
    return runOnCountingPlatform<RegionalSettingsTest>(argc - 3, argv + 3);
}

#include "RegionalSettingsTest.moc"
