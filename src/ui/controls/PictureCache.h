#pragma once

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

// Pictures of something whose look never changes at run time, one per device-pixel ratio and size:
// drawn once, then blitted on every repaint.
class TPictureCache {
public:
    // The picture at ratio and size (in logical pixels), made on first use: filled with fill, then
    // drawn by paint(QPainter&) on a painter scaled to ratio.
    template <class Paint>
    const QPixmap& At(qreal ratio, QSize size, const QColor& fill, Paint paint)
    {
        const auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const QPixmap& p) {
            return p.devicePixelRatio() == ratio && p.deviceIndependentSize().toSize() == size;
        });
        if (found != pictures_.end())
            return *found;
        QPixmap picture(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(fill); // opaque, so that text is drawn as it would be on the screen
        QPainter painter(&picture);
        paint(painter);
        painter.end();
        pictures_.push_back(picture);
        return pictures_.back();
    }

    // Drops every picture after a change of font, palette or style, which changes the look.
    void Update(const QEvent* event)
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
            event->type() == QEvent::StyleChange)
            pictures_.clear();
    }

private:
    std::vector<QPixmap> pictures_;
};
