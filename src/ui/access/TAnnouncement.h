#pragma once

#include <QObject>
#include <QString>

// A message for a listening reader that no control shows, such as what Compute gave: a notification
// that the reader speaks when it appears, wherever the focus is. It has no window and takes no room.
class TAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit TAnnouncement(QObject* parent) : QObject(parent) {}

    // Replaces the message and tells the reader that it has appeared; emits Announced.
    void Announce(const QString& text);
    const QString& Text() const { return text_; }

signals:
    void Announced(const QString& text);

private:
    QString text_;
};
