// What Qt itself costs: Dezovo's window built in code with plain Qt Widgets, with the same five
// controls, fonts and geometry as the program shows on Linux, and none of the class library. The
// layout is the form description's (Unit1Layout.h, made from ui/Unit1.form at build time), scaled
// as the program scales it there.
//
// Built twice. bench_qt_baseline asks for Liberation Sans by name, the face that the program
// chooses for the form's "MS Sans Serif" and asks Qt for. bench_qt_substituted asks for the form's
// face, "MS Sans Serif", and has Qt draw it in Liberation Sans through its own substitution table
// (QFont::insertSubstitution): the same fonts as a plain Qt program would get them, which makes Qt
// look up the fallback fonts of the face asked for as well.

#include "Unit1Layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

// A line of Liberation Sans at the window's font height measures 26 pixels, where the layout was
// drawn for TextHeight: the program scales by that ratio, rounding halves up.
constexpr int measuredLine = 26;

constexpr int scaled(int value)
{
    return (value * measuredLine + form::Form1_TextHeight / 2) / form::Form1_TextHeight;
}

QRect scaledRect(int left, int top, int width, int height)
{
    return {scaled(left), scaled(top), scaled(width), scaled(height)};
}

}  // namespace

#ifdef BASELINE_SUBSTITUTED
const QString face = QStringLiteral("MS Sans Serif");
#else
const QString face = QStringLiteral("Liberation Sans");
#endif

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
#ifdef BASELINE_SUBSTITUTED
    QFont::insertSubstitution(face, QStringLiteral("Liberation Sans"));
#endif

    QWidget window;
    window.setWindowTitle(form::Form1_Caption);
    window.setGeometry(form::Form1_Left, form::Form1_Top, scaled(form::Form1_Width), scaled(form::Form1_Height));
    QFont windowFont(face);
    windowFont.setPixelSize(-form::Form1_Font_Height);
    window.setFont(windowFont);

    QFont captionFont(face);
    captionFont.setPixelSize(scaled(-form::Label1_Font_Height));
    captionFont.setBold(true);
    QPalette green = window.palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));

    QLabel n(form::Label1_Caption, &window);
    QLabel factorial(form::Label2_Caption, &window);
    for (QLabel* label : {&n, &factorial}) {
        label->setFont(captionFont);
        label->setPalette(green);
        label->adjustSize();
    }
    n.move(scaled(form::Label1_Left), scaled(form::Label1_Top));
    factorial.move(scaled(form::Label2_Left), scaled(form::Label2_Top));

    QSpinBox number(&window);
    number.setRange(form::SpinEdit1_MinValue, form::SpinEdit1_MaxValue);
    number.setValue(form::SpinEdit1_Value);
    number.setGeometry(scaledRect(form::SpinEdit1_Left, form::SpinEdit1_Top, form::SpinEdit1_Width, form::SpinEdit1_Height));

    QPushButton button(QString::fromUtf8(form::Button1_Caption), &window);
    button.setGeometry(scaledRect(form::Button1_Left, form::Button1_Top, form::Button1_Width, form::Button1_Height));

    QLineEdit result(&window);
    result.setGeometry(scaledRect(form::Edit1_Left, form::Edit1_Top, form::Edit1_Width, form::Edit1_Height));

    QObject::connect(&button, &QPushButton::clicked, &result,
                     [&] { result.setText(QString::number(number.value())); });

    window.show();
    return QApplication::exec();
}
