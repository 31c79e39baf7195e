#pragma once

// Gives the drawing its accessible tree. The drawing lists what a reader meets, in reading order:
// the texts above the circuit, each block as a section named by its title (holding its labels,
// gate boxes and fields), then the buttons. Labels are static text read as their formulas are
// meant (operators as words, negations included); gate boxes are charts named by their gate and what
// it computes. Wires, dots, bars and block backgrounds are decoration and are not in the tree. Fields
// and buttons keep Qt's own interfaces; a window that is no dialog is a frame. Safe to call more than
// once.
void InstallAccessibleRoles();
