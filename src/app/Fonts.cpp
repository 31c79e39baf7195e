#include "app/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The faces that stand in for kWindowFontFamily, best first; the last is the system's sans serif.
QStringList Substitutes()
{
    return {QString::fromLatin1(kWindowFontSubstitute), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Sans Serif")};
}

// The family WindowFont asks for.
QString& AskedFamily()
{
    static QString family = QString::fromLatin1(kWindowFontFamily);
    return family;
}

} // namespace

void InstallFontSubstitutes()
{
    const QStringList substitutes = Substitutes();
    QFont::insertSubstitutions(QString::fromLatin1(kWindowFontFamily), substitutes);
    // The face itself where it is installed, else the first installed substitute, as the toolkit
    // tries them: by the installed families' names, as its match does. Where none is installed by
    // its name (the system's sans serif is an alias), the window keeps asking for kWindowFontFamily.
    const QStringList installed = QFontDatabase::families();
    AskedFamily() = QString::fromLatin1(kWindowFontFamily);
    for (const QString& family : QStringList{AskedFamily()} + substitutes)
        if (installed.contains(family, Qt::CaseInsensitive)) {
            AskedFamily() = family;
            break;
        }
}

QFont WindowFont(int pixelSize)
{
    QFont font(AskedFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
