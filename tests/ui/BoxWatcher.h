#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include "app/ErrorBox.h"

// What an intercepted error box showed.
struct SeenBox {
    QString title;
    QString text;  // what Ctrl+C in the box copied: the message as the user gets it
    QString shown; // the box's text as laid out (the typed text isolated for direction)
    Qt::TextFormat format = Qt::AutoText; // of the label showing a short text; plain for a long one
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
        auto* box = qobject_cast<TErrorBox*>(QApplication::activeModalWidget());
        if (busy_ || !box || !box->isVisible())
            return;
        busy_ = true;
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.shown = box->ShownText();
        // A marker first, so that a copy that copies nothing shows as such.
        QApplication::clipboard()->setText(QStringLiteral("<nothing copied>"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.text = QApplication::clipboard()->text();
        const auto* label = qobject_cast<QLabel*>(box->TextView());
        seen.format = label ? label->textFormat() : Qt::PlainText;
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
        if (QAbstractButton* ok = box->OkButton())
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
        busy_ = false;
    }

    std::function<void()> whileOpen_;
    QTimer timer_;
    bool busy_ = false;
    std::vector<SeenBox> boxes_;
};
