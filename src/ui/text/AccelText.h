#pragma once

#include <QString>

// The text a caption shows: "&&" stands for one "&", and a lone "&" (which would mark a keyboard
// accelerator) is dropped. A final lone "&" is kept.
QString DecodeAccelText(const QString& caption);
