/*
 * Describes the drawing to assistive technology through Qt's accessibility interfaces.
 * InstallAccessibleRoles registers a factory, which Qt calls when it needs an interface for an
 * object, and the factory chooses by class name. DrawingInterface joins the graphic items and the
 * child widgets under one range of indexes. GraphicItemInterface answers for a single item and
 * takes its visibility and screen position from the drawing that is its parent.
 */
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

#include <algorithm>

#include "ui/TDrawing.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"
#include "ui/TShape.h"

namespace {

// The drawing: its graphic items first, then the windowed controls that lie above them.
class DrawingInterface : public QAccessibleWidget {
public:
    explicit DrawingInterface(TDrawing* drawing) : QAccessibleWidget(drawing, QAccessible::Client) {}

    int childCount() const override { return ItemCount() + QAccessibleWidget::childCount(); }

    // Indexes below ItemCount() are graphic items and the rest shift down for the base class: with
    // 100 items, index 103 is control 3. indexOfChild must stay the exact inverse.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < ItemCount())
            return QAccessible::queryAccessibleInterface(Drawing()->Items()[std::size_t(index)]);
        return QAccessibleWidget::child(index - ItemCount());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const auto& items = Drawing()->Items();
        const auto found = std::find(items.begin(), items.end(), child->object());
        if (found != items.end())
            return int(found - items.begin());
        const int control = QAccessibleWidget::indexOfChild(child);
        // The base's -1 must pass through unshifted, or a stranger would get ItemCount() - 1, the
        // index of the last item.
        return control < 0 ? -1 : ItemCount() + control;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The controls lie above the drawing; the last made lies on top.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* control = QAccessibleWidget::child(i); control && control->rect().contains(x, y))
                return control;
        // Items keep their bounds in the drawing's coordinates, whereas x and y are on the screen.
        const QPoint local = Drawing()->mapFromGlobal(QPoint(x, y));
        const auto& items = Drawing()->Items();
        // Painting order walked backwards meets the topmost item first: a point in Label14 also
        // lies in Shape1 and Shape2, but they were painted earlier, so the label wins.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if ((*item)->BoundsRect().contains(local))
                return QAccessible::queryAccessibleInterface(*item);
        return nullptr;
    }

private:
    TDrawing* Drawing() const { return static_cast<TDrawing*>(widget()); }
    int ItemCount() const { return int(Drawing()->Items().size()); }
};

// A shape or label of the drawing, which has no window of its own.
class GraphicItemInterface : public QAccessibleObject {
public:
    explicit GraphicItemInterface(TGraphicControl* item) : QAccessibleObject(item) {}

    QAccessible::Role role() const override
    {
        return qobject_cast<const TLabel*>(object()) ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (const auto* label = qobject_cast<const TLabel*>(object()); label && kind == QAccessible::Name)
            return label->DisplayText();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An item is seen only while its drawing is, so the drawing's visibility stands for it.
        if (const QWidget* drawing = Drawing(); !drawing || !drawing->isVisible())
            state.invisible = true;
        return state;
    }

    QRect rect() const override
    {
        const QWidget* drawing = Drawing();
        if (!drawing)
            return {};
        const QRect& bounds = Item()->BoundsRect();
        return QRect(drawing->mapToGlobal(bounds.topLeft()), bounds.size());
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    const TGraphicControl* Item() const { return static_cast<const TGraphicControl*>(object()); }
    const QWidget* Drawing() const { return qobject_cast<const QWidget*>(object()->parent()); }
};

// Qt asks with the object's own class name and then with those of its base classes, so a match
// means the object is of that class or derived from it, which the static_casts rely on. Null lets
// Qt go on to the next name: a TButton is answered as a QPushButton. The new interface passes to
// Qt, which keeps and deletes it.
QAccessibleInterface* DrawingItemInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TDrawing::staticMetaObject.className()))
        return new DrawingInterface(static_cast<TDrawing*>(object));
    if (className == QLatin1String(TLabel::staticMetaObject.className()) ||
        className == QLatin1String(TShape::staticMetaObject.className()))
        return new GraphicItemInterface(static_cast<TGraphicControl*>(object));
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TPanel*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    // The initialiser of a local static runs once, even if first calls come from several threads.
    static const bool installed = [] {
        QAccessible::installFactory(DrawingItemInterface);
        return true;
    }();
    (void)installed;
}
