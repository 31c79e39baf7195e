#include "app/ErrorBox.h"

#include <QLabel>
#include <QMessageBox>

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString ReaderText(const QString& shown)
{
    QString text = shown;
    text.replace(QChar(0), QChar(0x2400));
    return text;
}

void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Before the text is set, so that nothing the user typed is ever taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(ErrorBoxText(message));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(ReaderText(box.text()));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}
