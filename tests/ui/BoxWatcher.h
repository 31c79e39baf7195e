#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include "platform/ErrorBox.h"

// The error box that is open, or null: the application's modal window of that name.
inline QWidget* ErrorBoxOpen()
{
    QWidget* box = QApplication::activeModalWidget();
    return box && box->objectName() == QLatin1String("ErrorBox") ? box : nullptr;
}

// The OK button of an error box.
inline QPushButton* OkOf(const QWidget* box)
{
    const auto* buttons = box ? box->findChild<QDialogButtonBox*>() : nullptr;
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

// What an intercepted error box showed.
struct SeenBox {
    QString title;
    QString text;  // what Ctrl+C in the box copied: the message as the user gets it
    Qt::TextFormat format = Qt::AutoText; // of its text: plain where a plain-text view shows it
    bool criticalIcon = false;            // its icon is the style's Critical icon, pixel for pixel
    QStringList buttons;                  // the texts of its buttons
};

// While it lives, dismisses every modal error box that opens by clicking its OK button, and keeps
// what each one showed and what copying its text gave. Create it before the action that may open a box: the box runs its own
// event loop, in which the watcher's timer fires.
class BoxWatcher {
public:
    // whileOpen, when given, runs while each box is still open, just before it is dismissed. The
    // watcher looks for a box every pollMs milliseconds (0: whenever the event loop is idle).
    explicit BoxWatcher(std::function<void()> whileOpen = {}, int pollMs = 10) : whileOpen_(std::move(whileOpen))
    {
        timer_.setInterval(pollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    const std::vector<SeenBox>& Boxes() const { return boxes_; }

private:
    void Poll()
    {
        QWidget* box = ErrorBoxOpen();
        if (busy_ || !box || !box->isVisible())
            return;
        busy_ = true;
        SeenBox seen;
        seen.title = box->windowTitle();
        // A marker first, so that a copy that copies nothing shows as such.
        QApplication::clipboard()->setText(QStringLiteral("<nothing copied>"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.text = QApplication::clipboard()->text();
        // The text lies in a plain-text view; no markup is ever read.
        seen.format = box->findChild<QPlainTextEdit*>() ? Qt::PlainText : Qt::AutoText;
        if (const auto* icon = box->findChild<QLabel*>(QStringLiteral("ErrorBoxIcon"))) {
            const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            const QImage critical = box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                                        .pixmap(QSize(size, size), box->devicePixelRatio()).toImage();
            seen.criticalIcon = !critical.isNull() && icon->pixmap().toImage() == critical;
        }
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
            seen.buttons << button->text();
        boxes_.push_back(seen);
        if (whileOpen_)
            whileOpen_();
        if (QAbstractButton* ok = OkOf(box))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            static_cast<QDialog*>(box)->reject();
        busy_ = false;
    }

    std::function<void()> whileOpen_;
    QTimer timer_;
    bool busy_ = false;
    std::vector<SeenBox> boxes_;
};
