#pragma once

// Gives the drawing its accessible tree. The drawing's interface lists its graphic items (in
// painting order) and then its windowed controls; labels and gate boxes are static text whose name
// is the text they show, shapes are graphics. Fields and buttons keep Qt's own interfaces. Safe to
// call more than once.
void InstallAccessibleRoles();
