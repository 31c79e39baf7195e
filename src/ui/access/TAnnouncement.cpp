/*
 * Stores the message, then raises a show event and a signal for it.
 */
#include "ui/access/TAnnouncement.h"

#include <QAccessible>

void TAnnouncement::Announce(const QString& text)
{
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text_);
}
