#include "ui/access/TBlockGroup.h"

TBlockGroup::TBlockGroup(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TBlockGroup::SetReading(const QString& title, std::vector<QObject*> members)
{
    title_ = title;
    members_ = std::move(members);
}
