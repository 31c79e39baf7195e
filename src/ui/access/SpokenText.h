#pragma once

#include <QString>

#include <vector>

// How a drawn text is read aloud. shown is the text as drawn ("&&" already shown as "&"); negated
// says, for each character of shown, whether a negation bar lies over it (characters past its end
// are not negated).
//
// The operators are read as words, in lower case so that a synthesiser says them as words and
// does not spell them: "&" as "и", "\/" as "или". A negated part is read with "не" before it, in
// brackets where it is more than one term and not one bracketed group already: "Х1 & Y1" under a
// bar is "не ( X1 и Y1 )". A signal is written in the Latin letters of its field's name wherever
// the drawing writes it in Cyrillic ("Х1" is read "X1", "Р1" "P1", the number "Х" "X"). A word in
// capitals ("ПОЛУСУММАТОР") is read in lower case, and a title spaced out letter by letter
// ("С У М М А Т О Р") as its words. Runs of spaces read as one, and the ends are trimmed.
QString SpokenText(const QString& shown, const std::vector<bool>& negated = {});
