#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"

namespace {

QAccessibleInterface* DrawingItemInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(TLabel::staticMetaObject.className()) ||
        className == QLatin1String(TPanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String(TShape::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(DrawingItemInterface);
        return true;
    }();
    (void)installed;
}
