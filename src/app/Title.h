#pragma once

#include <QString>

// The application title for a program file: its name without the directory and without everything
// from the first "." on, with every character after the first in lower case and the first as it
// is. "/usr/bin/ADDER.EXE" gives "Adder"; "a.b.c" gives "a".
QString ApplicationTitle(const QString& programFile);
