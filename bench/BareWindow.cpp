// The baseline for start-up: a bare Qt Widgets window of the adder's client size that shows one
// label, one field and one button, with the same first-paint probe. It loads what any small Qt
// program loads (the platform, the style, fonts), so the ratio shows what the adder adds.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "FirstPaintProbe.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaintProbe probe(application);
    QWidget window;
    window.resize(1160, 708);
    auto* label = new QLabel(QStringLiteral("Модель полного одноразрядного сумматора"), &window);
    label->setGeometry(8, 8, 400, 20);
    auto* field = new QLineEdit(&window);
    field->setGeometry(8, 40, 41, 32);
    auto* button = new QPushButton(QStringLiteral("Вычислить"), &window);
    button->setGeometry(60, 40, 121, 49);
    window.show();
    return application.exec();
}
