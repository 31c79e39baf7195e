/*
 * Gives a drawn item its name, its parent and its bounds.
 */
#include "ui/controls/TGraphicControl.h"

TGraphicControl::TGraphicControl(const QString& name, const QRect& bounds, QObject* parent)
    : QObject(parent), bounds_(bounds)
{
    setObjectName(name);
}
