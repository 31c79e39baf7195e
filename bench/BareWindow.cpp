// The baseline: a bare Qt Widgets window of the adder's client size, with the same probe.
#include <QApplication>
#include <QWidget>

#include "FirstPaintProbe.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaintProbe probe(application);
    QWidget window;
    window.resize(1160, 708);
    window.show();
    return application.exec();
}
