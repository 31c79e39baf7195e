/*
 * Keeps the group out of the tab order and click focus.
 */
#include "ui/access/TBlockGroup.h"

TBlockGroup::TBlockGroup(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }
