#include "ui/text/AccelText.h"

QString DecodeAccelText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&&" keeps the second "&"; "&x" keeps the x
        shown += caption[i];
    }
    return shown;
}
