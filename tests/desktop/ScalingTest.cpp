// The window on a screen of any density: Qt scales device-independent pixels to the screen, so
// the library's own font rule (TForm::ScaleToScreen) must see 96 pixels per inch and leave the
// font alone; every caption then lies whole inside its control, at scale 1 and at scale 2.
//   scaling_tests SCALE [SCREENSHOT.png]
// SCALE is the device pixel ratio the environment sets up (QT_SCALE_FACTOR or Xft.dpi); the
// screenshot, where asked for, is what the X server shows of the window, frame and all.

#include "Unit1.h"
#include "WindowWidgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

qreal expectedScale = 1;
QString screenshotPath;

// The device pixels that differ between two pictures of the same size.
QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QImage picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size in device pixels of the text's ink, drawn alone in the font at the screen's density.
QSize inkSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 2 * metrics.height(), 3 * metrics.height());
    QImage blank(logical * expectedScale, QImage::Format_RGB32);
    blank.setDevicePixelRatio(expectedScale);
    blank.fill(Qt::white);
    QImage inked = blank;
    QPainter painter(&inked);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.height(), metrics.height() + metrics.ascent()), text);
    painter.end();
    return differingPixels(blank, inked).size();
}

// What the X server shows of a rectangle of the screen given in Qt's pixels, as ImageMagick's import
// takes it, in device pixels; kept in the screenshot file where one was asked for.
QImage screenPixels(const QRect& area)
{
    const QRect device(area.topLeft() * expectedScale, area.size() * expectedScale);
    const QTemporaryDir folder;
    const QString path = screenshotPath.isEmpty() ? folder.filePath("screen.png") : screenshotPath;
    QProcess import;
    import.start("import", {"-window", "root", "-crop",
                            QString("%1x%2+%3+%4").arg(device.width()).arg(device.height()).arg(device.x()).arg(device.y()),
                            "+repage", path});
    if (!import.waitForFinished(20000) || import.exitCode() != 0) return {};
    QImage image(path);
    if (image.size() != device.size()) return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private:
    static QWidget* window() { return window_widgets::window(); }

private slots:
    void initTestCase()
    {
        QVERIFY(window_widgets::showMainWindow() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    void theScreenIsSeenAt96PixelsPerInchAndQtScalesTheRest()
    {
        QCOMPARE(window()->windowHandle()->devicePixelRatio(), expectedScale);
        QCOMPARE(gui::Application->Platform().pixelsPerInchAt(Form1->Left(), Form1->Top()), 96);
        // Scaled once, by Qt: the form's font is the layout's, in device-independent pixels.
        QCOMPARE(Form1->Font().Height(), -23);
        QCOMPARE(window()->findChild<QPushButton*>()->font().pixelSize(), 23);
        QCOMPARE(window()->findChild<QLabel*>()->font().pixelSize(), -Form1->Label1->Font().Height());
        for (QWidget* control : window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(window()->rect().contains(control->geometry()), qPrintable(control->metaObject()->className()));
    }

    // Each caption is drawn with and without its text; the pixels that differ are the text's ink,
    // which must be as large as the text drawn alone, and must not reach the control's edge.
    void everyCaptionLiesWholeInsideItsControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("label n") << "Label1" << "n";
        QTest::newRow("label n!") << "Label2" << "n!";
        QTest::newRow("button") << "Button1" << QString::fromUtf8("Licz silnię");
        QTest::newRow("the number field at 16") << "SpinEdit1" << "16";
        // Set while the button has the focus, a number would be put into the range at once; text
        // that is no number stays, as wide as the field's widest typed number and wider.
        QTest::newRow("the number field at its widest") << "SpinEdit1" << "--88";
        // 13! and more are wider than the result field of the layout, which scrolls them at any scale.
        QTest::newRow("the result field at 12!") << "Edit1" << "479001600";
    }
    void everyCaptionLiesWholeInsideItsControl()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        gui::TControl* libraryControl = nullptr;
        for (gui::TComponent* component : Form1->Components())
            if (component->Name() == control.toStdString()) libraryControl = dynamic_cast<gui::TControl*>(component);
        QVERIFY(libraryControl != nullptr);
        // The native widget is the one at the control's place in the window.
        QWidget* widget = window()->childAt(libraryControl->Left() + 1, libraryControl->Top() + 1);
        if (widget != nullptr && qobject_cast<QToolButton*>(widget) != nullptr) widget = widget->parentWidget();
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), QRect(libraryControl->Left(), libraryControl->Top(), libraryControl->Width(),
                                           libraryControl->Height()));

        // Away from the fields, so that no text cursor blinks in the pictures.
        window()->findChild<QPushButton*>()->setFocus();
        const std::function<void(const QString&)> setText = [widget](const QString& value) {
            if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(value);
            else if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(value);
            else qobject_cast<QLineEdit*>(widget)->setText(value);
        };
        const QString shown = QString::fromStdString(libraryControl->Text());
        setText(text);
        const QImage withText = picture(widget);
        setText("");
        const QImage without = picture(widget);
        setText(shown);

        QCOMPARE(withText.size(), widget->size() * expectedScale);
        const QRect ink = differingPixels(without, withText);
        QVERIFY2(!ink.isEmpty(), "no text drawn");
        const QSize whole = inkSize(widget->font(), text);
        // A pixel's leeway for where antialiasing falls.
        QVERIFY2(ink.width() >= whole.width() - 1 && ink.height() >= whole.height() - 1,
                 qPrintable(QString("ink %1 x %2, the whole text %3 x %4")
                                .arg(ink.width()).arg(ink.height()).arg(whole.width()).arg(whole.height())));
        QVERIFY2(withText.rect().adjusted(1, 1, -1, -1).contains(ink),
                 qPrintable(QString("ink at %1,%2 %3 x %4 in %5 x %6").arg(ink.x()).arg(ink.y())
                                .arg(ink.width()).arg(ink.height()).arg(withText.width()).arg(withText.height())));
    }

    // What the X server shows, not what a widget draws into a picture of its own: below one device
    // pixel to a pixel Qt's pictures of the widgets are whole while the window shows them cut, or
    // not at all. Each control is drawn where it was laid out: the fields' and the button's
    // frames reach the edges of their rectangles, and each label's ink is as large as its text.
    void everyControlIsDrawnOnTheScreen()
    {
        Form1->SpinEdit1->SetText("12");
        Form1->Button1->Click();
        window()->findChild<QPushButton*>()->setFocus();
        QTest::qWait(200);  // for the window system to show what the widgets drew
        const QImage shown = screenPixels(window()->frameGeometry());
        QVERIFY2(!shown.isNull(), "no screenshot of the whole window");
        // The client area, in device pixels; the window's background is its corner's colour.
        const QPoint client = (window()->geometry().topLeft() - window()->frameGeometry().topLeft()) * expectedScale;
        const QRgb background = shown.pixel(client + QPoint(1, 1));
        for (gui::TComponent* component : Form1->Components()) {
            auto* control = dynamic_cast<gui::TControl*>(component);
            if (control == nullptr) continue;
            const QRect laidOut(QPoint(control->Left(), control->Top()) * expectedScale + client,
                                QSize(control->Width(), control->Height()) * expectedScale);
            QRect drawn;
            for (int y = laidOut.top(); y <= laidOut.bottom(); ++y)
                for (int x = laidOut.left(); x <= laidOut.right(); ++x)
                    if (shown.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
            const QString where = QString("%1: drawn %2,%3 %4 x %5 of %6,%7 %8 x %9")
                                      .arg(QString::fromStdString(control->Name()))
                                      .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
                                      .arg(laidOut.x()).arg(laidOut.y()).arg(laidOut.width()).arg(laidOut.height());
            if (dynamic_cast<gui::TLabel*>(control) != nullptr) {
                const QWidget* label = window()->childAt(control->Left() + 1, control->Top() + 1);
                QVERIFY(label != nullptr);
                const QSize whole = inkSize(label->font(), QString::fromStdString(control->Text()));
                // A pixel's leeway for where antialiasing falls.
                QVERIFY2(drawn.width() >= whole.width() - 1 && drawn.height() >= whole.height() - 1, qPrintable(where));
            } else {
                // The frames' corners are rounded; their sides reach the edges.
                QVERIFY2(drawn == laidOut, qPrintable(where));
            }
        }
    }
    void cleanupTestCase()
    {
        delete Form1;
        Form1 = nullptr;
    }
};

int main(int argc, char** argv)
{
    if (argc < 2) {
        qCritical("usage: %s SCALE [SCREENSHOT.png] [Qt Test options]", argv[0]);
        return 2;
    }
    expectedScale = QString(argv[1]).toDouble();
    int consumed = 2;
    if (argc > 2 && QString(argv[2]).endsWith(".png")) {
        screenshotPath = QString::fromLocal8Bit(argv[2]);
        consumed = 3;
    }
    argv[consumed - 1] = argv[0];
    gui::Application->Platform();  // makes the QApplication that the tests run in
    ScalingTest test;
    const int failures = QTest::qExec(&test, argc - consumed + 1, argv + consumed - 1);
    gui::Application->Shutdown();
    return failures;
}

#include "ScalingTest.moc"
