/*
 * Reports an escaped exception through the application object, or on stderr while there is none.
 */
#include "app/Guard.h"

#include <cstdio>

#include "app/Application.h"

void HandleEscapedException(std::exception_ptr error) noexcept
{
    // Reporting can itself throw, and leaving a noexcept function that way would end the program.
    try {
        if (Application) {
            Application->HandleException(error);
            return;
        }
        std::fprintf(stderr, "%s\n", TApplication::MessageOf(error).toLocal8Bit().constData());
    } catch (...) {
        std::fputs("an exception escaped the error display\n", stderr);
    }
}
