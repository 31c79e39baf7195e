#pragma once

// Gives the drawing's items their accessible roles: labels and gate boxes are static text (their
// accessible name is the text they show), shapes are graphics. Fields and buttons keep Qt's own
// interfaces. Safe to call more than once.
void InstallAccessibleRoles();
