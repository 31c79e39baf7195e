// The adder's own start-up (the calls of its main block) with a first-paint probe attached.
#include "app/Application.h"
#include "FirstPaintProbe.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    FirstPaintProbe probe(application);
    application.Initialize();
    application.CreateForm(Form1);
    return application.Run();
}
