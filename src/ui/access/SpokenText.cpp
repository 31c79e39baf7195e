#include "ui/access/SpokenText.h"

#include <QStringList>

#include <algorithm>
#include <string_view>

namespace {

struct Term {
    QString Text;
    bool Negated;
};

// The Cyrillic letters that the drawing uses for signals, and the Latin ones of the fields' names.
constexpr char16_t kCyrillicSignals[] = u"ХРУС";
constexpr char16_t kLatinSignals[] = u"XPYS";

// A word as it is read: an operator as its word, a signal in Latin letters, capitals in lower case.
QString Word(const QString& term)
{
    if (term == QLatin1String("&"))
        return QStringLiteral("и");
    if (term == QLatin1String("\\/"))
        return QStringLiteral("или");
    QString word = term;
    // A signal's letter stands alone or before its digits, perhaps inside brackets: "(Х1)".
    for (qsizetype i = 0; i < word.size(); ++i) {
        const auto letter = std::u16string_view(kCyrillicSignals).find(word[i].unicode());
        if (letter == std::u16string_view::npos || (i > 0 && word[i - 1].isLetterOrNumber()))
            continue;
        qsizetype end = i + 1;
        while (end < word.size() && word[end].isDigit())
            ++end;
        if (end == word.size() || !word[end].isLetterOrNumber())
            word[i] = QChar(kLatinSignals[letter]);
    }
    // Capitals, as in a title or a gate's name, but not a signal's name, which has its digits.
    const bool capitals = word.size() >= 2 && std::all_of(word.begin(), word.end(), [](QChar c) {
        return c.isLetter() && c.isUpper();
    });
    return capitals ? word.toLower() : word;
}

// "Д В У Х    С У М М" (one space between letters, several between words) gives "ДВУХ СУММ": at
// least four letters in all, and at least two in each word.
bool SpacedOut(const QString& shown, QString& words)
{
    const QStringList parts = shown.trimmed().split(QStringLiteral("  "), Qt::SkipEmptyParts);
    QStringList joined;
    qsizetype count = 0;
    for (const QString& part : parts) {
        const QStringList letters = part.trimmed().split(u' ');
        if (letters.size() < 2)
            return false;
        count += letters.size();
        for (const QString& letter : letters)
            if (letter.size() != 1 || !letter[0].isLetter())
                return false;
        joined << letters.join(QString());
    }
    words = joined.join(u' ');
    return count >= 4;
}

// Whether terms are one bracketed group: the first term opens a bracket that only the last closes.
bool OneGroup(const QStringList& terms)
{
    if (terms.size() < 2 || terms.front() != QLatin1String("("))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        depth += terms[i] == QLatin1String("(") ? 1 : terms[i] == QLatin1String(")") ? -1 : 0;
        if (depth == 0)
            return i == terms.size() - 1;
    }
    return false;
}

} // namespace

QString SpokenText(const QString& shown, const std::vector<bool>& negated)
{
    if (QString words; SpacedOut(shown, words))
        return words.toLower();

    // The terms, each negated when a bar lies over its middle character.
    std::vector<Term> terms;
    for (qsizetype i = 0; i < shown.size();) {
        if (shown[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < shown.size() && shown[end] != u' ')
            ++end;
        const std::size_t middle = std::size_t(i + (end - i) / 2);
        terms.push_back({shown.mid(i, end - i), middle < negated.size() && negated[middle]});
        i = end;
    }

    // A bar over the inside of a bracket, or over a bracket and part of what it holds, negates the
    // whole bracketed group.
    const auto bracket = [&terms](std::size_t i) {
        return terms[i].Text == QLatin1String("(") ? 1 : terms[i].Text == QLatin1String(")") ? -1 : 0;
    };
    for (std::size_t i = 0; i < terms.size();) {
        if (!terms[i].Negated) {
            ++i;
            continue;
        }
        std::size_t first = i, end = i;
        while (end < terms.size() && terms[end].Negated)
            ++end;
        for (bool grew = true; grew;) {
            grew = false;
            int depth = 0, lowest = 0;
            for (std::size_t k = first; k < end; ++k)
                lowest = std::min(lowest, depth += bracket(k));
            if (lowest < 0 && first > 0 && bracket(first - 1) == 1) { // a ")" whose "(" lies just before
                terms[--first].Negated = grew = true;
            } else if (depth - lowest > 0 && end < terms.size() && bracket(end) == -1) { // an open "("
                terms[end++].Negated = grew = true;
            } else if (depth == 0 && lowest == 0 && first > 0 && end < terms.size() && bracket(first - 1) == 1 &&
                       bracket(end) == -1) { // the whole inside of a bracket
                terms[--first].Negated = terms[end++].Negated = grew = true;
            }
        }
        i = end;
    }

    QStringList spoken;
    for (std::size_t i = 0; i < terms.size();) {
        if (!terms[i].Negated) {
            spoken << Word(terms[i++].Text);
            continue;
        }
        QStringList part;
        std::size_t end = i;
        for (; end < terms.size() && terms[end].Negated; ++end)
            part << Word(terms[end].Text);
        const bool grouped = part.size() == 1 || OneGroup(part);
        spoken << QStringLiteral("не");
        if (!grouped)
            spoken << QStringLiteral("(");
        spoken << part;
        if (!grouped)
            spoken << QStringLiteral(")");
        i = end;
    }
    return spoken.join(u' ');
}
