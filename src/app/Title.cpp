#include "app/Title.h"

QString ApplicationTitle(const QString& programFile)
{
    QString name = programFile.mid(programFile.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character may take two UTF-16 units; it keeps its case either way.
    const qsizetype first = name.size() > 1 && name[0].isHighSurrogate() && name[1].isLowSurrogate() ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}
