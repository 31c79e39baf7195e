#include "ui/layout/Colors.h"

#include <algorithm>
#include <atomic>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kSkyBlue(166, 202, 240);
const QColor kMoneyGreen(192, 220, 192);
// The classic system colours: light face and its bevel, black text.
const QColor kClassicFace(240, 240, 240);
const QColor kClassicHighlight(255, 255, 255);
const QColor kClassicShadow(160, 160, 160);
const QColor kClassicText(0, 0, 0);
// Contrast that lines need against what lies under them.
constexpr double kLineContrast = 3.0;

QColor System(const QPalette& palette, QPalette::ColorRole role)
{
    // A derived palette colour may be held as HSV or with 16-bit channels; every colour here is
    // plain 8-bit RGB, as it is painted.
    return QColor::fromRgba(palette.color(QPalette::Active, role).rgba());
}

// The system colours the drawing takes from a palette, with the classic ones standing in where a
// system colour would lose its contrast.
struct TDrawingColors {
    QColor Face, Highlight, Shadow, Text;
};

// Whether the drawing stands on its classic light face: the system's is too dark for black lines.
bool DrawingUsesClassicFace(const QPalette& palette)
{
    return ContrastRatio(kBlack, System(palette, QPalette::Button)) < kLineContrast;
}

QPalette ClassicPalette()
{
    QPalette classic(kClassicFace);
    for (const auto role : {QPalette::Window, QPalette::Button})
        classic.setColor(role, kClassicFace);
    classic.setColor(QPalette::Light, kClassicHighlight);
    classic.setColor(QPalette::Dark, kClassicShadow);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        classic.setColor(role, kClassicText);
    classic.setColor(QPalette::Base, kClassicHighlight);
    return classic;
}

std::atomic<long long> resolutions{0};

TDrawingColors Resolve(const QPalette& palette)
{
    ++resolutions;
    TDrawingColors c{System(palette, QPalette::Button), System(palette, QPalette::Light),
                     System(palette, QPalette::Dark), System(palette, QPalette::WindowText)};
    if (DrawingUsesClassicFace(palette))
        c = {kClassicFace, kClassicHighlight, kClassicShadow, c.Text};
    if (std::min({ContrastRatio(c.Text, c.Face), ContrastRatio(c.Text, kSkyBlue), ContrastRatio(c.Text, kMoneyGreen)}) < kTextContrast)
        c.Text = kClassicText;
    return c;
}

} // namespace

QPalette ControlsPalette(const QPalette& palette)
{
    return DrawingUsesClassicFace(palette) ? ClassicPalette() : LegibleText(palette);
}

TColorTable::TColorTable(const QPalette& palette)
{
    const TDrawingColors system = Resolve(palette);
    colors_ = {system.Face, system.Highlight, system.Shadow, system.Text, kBlack, kSkyBlue, kMoneyGreen};
}

long long TColorTable::Resolutions() { return resolutions; }

QColor ColorOf(TColorName name, const QPalette& palette)
{
    switch (name) {
    case TColorName::BtnFace:
        return Resolve(palette).Face;
    case TColorName::BtnHighlight:
        return Resolve(palette).Highlight;
    case TColorName::BtnShadow:
        return Resolve(palette).Shadow;
    case TColorName::WindowText:
        return Resolve(palette).Text;
    case TColorName::Black:
        return kBlack;
    case TColorName::SkyBlue:
        return kSkyBlue;
    case TColorName::MoneyGreen:
        return kMoneyGreen;
    }
    return kBlack;
}
