#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QPainter;
class TColorTable;

// An item of the drawing with no window of its own: the drawing that owns it paints it, in the
// order of its table, below every windowed control. It never takes the focus or reacts to input.
class TGraphicControl : public QObject {
    Q_OBJECT

public:
    // bounds: where the item lies in its drawing.
    TGraphicControl(const QString& name, const QRect& bounds, QObject* parent) : QObject(parent), bounds_(bounds)
    {
        setObjectName(name);
    }

    const QRect& BoundsRect() const { return bounds_; }

    // Paints the item with its top-left at the painter's origin, filling its bounds (a circle: its
    // disc), in the colours of colors. A glyph may reach past the bounds; the drawing clips
    // each item to them, as it would clip a control of its own.
    virtual void Paint(QPainter& painter, const TColorTable& colors) const = 0;

private:
    QRect bounds_;
};
