#include "app/Fonts.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromLatin1(kWindowFontFamily),
                               {QString::fromLatin1(kWindowFontSubstitute), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

QFont WindowFont(int pixelSize)
{
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
