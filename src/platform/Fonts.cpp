/*
 * Keeps one family name for the whole process: ChooseWindowFace settles it against the installed
 * fonts, and WindowFont builds its fonts from it.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString& ChosenFamily()
{
    static QString family = QString::fromLatin1(kWindowFontFamily);
    return family;
}

} // namespace

void ChooseWindowFace()
{
    // By the installed families' names, as the toolkit's own match compares them.
    const QStringList installed = QFontDatabase::families();
    // Stays in force where the loop finds no candidate installed.
    ChosenFamily() = QString::fromLatin1(kWindowFontFamily);
    // The list holds copies, so the assignment in the loop leaves the candidates unchanged.
    for (const QString& family : {ChosenFamily(), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")})
        if (installed.contains(family, Qt::CaseInsensitive)) {
            ChosenFamily() = family;
            return;
        }
}

QFont WindowFont(int pixelSize)
{
    QFont font(ChosenFamily());
    font.setStyleHint(QFont::SansSerif);
    // Must be above zero: QFont ignores other sizes with a warning.
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
