#pragma once

#include <QString>

#include <vector>

// How a drawn text is read aloud. shown is the text as drawn ("&&" already shown as "&"); negated
// says, for each character of shown, whether a negation bar lies over it (characters past its end
// are not negated).
//
// The operators are read as the gate boxes name them: "&" as "И", "\/" as "ИЛИ". A negated part is
// read with "НЕ" before it, in brackets where it is more than one term and not one bracketed group
// already: "Х1 & Y1" under a bar is "НЕ ( Х1 И Y1 )". A title spaced out letter by letter
// ("С У М М А Т О Р") is read as its words. Runs of spaces read as one, and the ends are trimmed.
QString SpokenText(const QString& shown, const std::vector<bool>& negated = {});
