#include "app/ErrorBox.h"

#include <QMessageBox>

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Before the text is set, so that nothing the user typed is ever taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(ErrorBoxText(message));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}
