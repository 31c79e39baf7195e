#pragma once

// Legibility of the drawing as rendered, measured from its pixels: the contrast of each drawn
// label's text against its background, and of each wire, dot, bar and outline against what lies
// beside it, for the figures of 4.5:1 (text) and 3:1 (graphics). Shared by the palette tests and
// the end-to-end check under a desktop theme.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/layout/Layout.h"

namespace legibility {

// Contrast of two colours as the figures define it (relative luminance of sRGB).
inline double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

template <class Row>
QRect Bounds(const Row& row)
{
    return QRect(row.Left, row.Top, row.Width, row.Height);
}

// Whether anything painted above drawing row index (a later row or a windowed control) covers p.
inline bool CoveredAbove(std::size_t index, QPoint p)
{
    const auto rows = kDrawing;
    for (std::size_t i = index + 1; i < rows.size(); ++i)
        if (Bounds(rows[i]).contains(p))
            return true;
    for (const auto& row : kGates)
        if (Bounds(row).contains(p))
            return true;
    for (const auto& row : kFields)
        if (Bounds(row).contains(p))
            return true;
    for (const auto& row : kButtons)
        if (Bounds(row).contains(p))
            return true;
    return false;
}

// Whether at p, beside drawing row index, lies only what that row is drawn on: the frame or a block
// (a filled rectangle, or the row itself where it is one), and no label, line or control.
inline bool OnlyBackgroundAt(std::size_t index, QPoint p)
{
    const auto rows = kDrawing;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (!Bounds(rows[j]).contains(p))
            continue;
        const bool backdrop = rows[j].Kind == TDrawnKind::Rectangle && rows[j].Color != TColorName::Black;
        if (!backdrop || j > index)
            return false;
    }
    return !CoveredAbove(rows.size() - 1, p);
}

// The colour most pixels of region have.
inline QColor Commonest(const QImage& image, const QRect& region)
{
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](int a, int b) { return a < b; }).key());
}

// The strongest contrast in region against the colour most of its pixels have: that of a text drawn
// there against its background.
inline double TextContrast(const QImage& image, const QRect& region)
{
    const QColor background = Commonest(image, region);
    double strongest = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), background));
    return strongest;
}

// The labels whose text falls below 4.5:1 on canvas (the client area, at 1x), each with its
// figure; counts the labels looked at.
inline QStringList FaintLabels(const QImage& canvas, int* labels)
{
    QStringList faint;
    for (const TDrawnRow& row : kDrawing) {
        if (row.Kind != TDrawnKind::Label)
            continue;
        ++*labels;
        const QRect bounds = Bounds(row);
        const double strongest = TextContrast(canvas, bounds);
        if (strongest < 4.5)
            faint << QStringLiteral("%1: %2:1 on %3").arg(QString::fromLatin1(row.Name)).arg(strongest, 0, 'f', 2).arg(Commonest(canvas, bounds).name());
    }
    return faint;
}

// The wires, dots, bars and outlines that fall below 3:1 against what lies beside them on canvas;
// counts the lines looked at.
inline QStringList FaintLines(const QImage& canvas, int* lines)
{
    QStringList faint;
    const auto rows = kDrawing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TDrawnRow& row = rows[i];
        if (row.Kind == TDrawnKind::Label)
            continue;
        const QRect bounds = Bounds(row);
        // A point of the line that nothing covers: inside a black shape, or on the outline of
        // a filled one (its top edge), and the pixels around it just outside the shape.
        const bool filled = row.Color != TColorName::Black;
        std::optional<QPoint> on;
        const QRect where = filled ? QRect(bounds.left() + 1, bounds.top(), bounds.width() - 2, 1)
                                   : (row.Kind == TDrawnKind::Circle ? QRect(bounds.center(), QSize(1, 1))
                                                                     : bounds.adjusted(1, 1, -1, -1));
        for (int y = where.top(); y <= where.bottom() && !on; ++y)
            for (int x = where.left(); x <= where.right() && !on; ++x)
                if (!CoveredAbove(i, {x, y}))
                    on = QPoint(x, y);
        if (!on)
            continue; // wholly under other items
        ++*lines;
        const QColor line = canvas.pixelColor(*on);
        double weakest = 21;
        int beside = 0;
        const QRect outside = bounds.adjusted(-1, -1, 1, 1);
        for (const QPoint p : {QPoint(on->x(), outside.top()), QPoint(on->x(), outside.bottom()),
                               QPoint(outside.left(), on->y()), QPoint(outside.right(), on->y()),
                               filled ? QPoint(on->x(), bounds.top() + 1) : QPoint(-1, -1)}) {
            if (!canvas.rect().contains(p) || !OnlyBackgroundAt(i, p))
                continue;
            ++beside;
            weakest = std::min(weakest, Contrast(line, canvas.pixelColor(p)));
        }
        if (beside && weakest < 3.0)
            faint << QStringLiteral("%1: %2:1").arg(QString::fromLatin1(row.Name)).arg(weakest, 0, 'f', 2);
    }
    return faint;
}

} // namespace legibility
