// Renders the main window with the program's own code and saves it as a PNG.
// Usage: window_screenshot OUTPUT.png  (run on the offscreen platform for an exact 1:1 picture)
#include <QPixmap>
#include <QTest>

#include <cstdio>

#include "app/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.Initialize();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    app.CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    return Form1->grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
