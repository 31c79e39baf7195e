// The baselines: a bare Qt Widgets window of the adder's client size, with the same probe. Started
// with --text, the window also shows one line of text, so that the fonts are loaded as in any
// program that draws text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#include "FirstPaintProbe.h"

int main(int argc, char* argv[])
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication application(argc, argv);
    FirstPaintProbe probe(application);
    QWidget window;
    window.resize(1160, 708);
    if (withText) {
        auto* label = new QLabel(QStringLiteral("Модель полного одноразрядного сумматора"), &window);
        label->setGeometry(8, 8, 400, 20);
    }
    window.show();
    return application.exec();
}
