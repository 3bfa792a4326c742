// What Qt itself costs: Dezovo's window built in code with plain Qt Widgets, with the same five
// controls, fonts and geometry as the program shows on Linux (its layout scaled by 26/29), and
// none of the class library.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle("Dezovo");
    window.setGeometry(192, 81, 289, 226);
    QFont windowFont("Liberation Sans");
    windowFont.setPixelSize(23);
    window.setFont(windowFont);

    QFont captionFont("Liberation Sans");
    captionFont.setPixelSize(29);
    captionFont.setBold(true);
    QPalette green = window.palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));

    QLabel n("n", &window);
    QLabel factorial("n!", &window);
    for (QLabel* label : {&n, &factorial}) {
        label->setFont(captionFont);
        label->setPalette(green);
        label->adjustSize();
    }
    n.move(50, 14);
    factorial.move(172, 14);

    QSpinBox number(&window);
    number.setRange(1, 16);
    number.setValue(1);
    number.setGeometry(22, 50, 73, 35);

    QPushButton button(QString::fromUtf8("Licz silnię"), &window);
    button.setGeometry(79, 136, 108, 30);

    QLineEdit result(&window);
    result.setGeometry(122, 50, 144, 33);

    QObject::connect(&button, &QPushButton::clicked, &result,
                     [&] { result.setText(QString::number(number.value())); });

    window.show();
    return QApplication::exec();
}
