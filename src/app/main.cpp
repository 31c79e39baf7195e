/*
 * Builds the application, creates Form1 and returns the run's exit code.
 */
#include "app/Application.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(Form1);
    return application.Run();
}
