#pragma once

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

// What an intercepted message box showed.
struct SeenBox {
    QString title;
    QString text;  // what Ctrl+C in the box copied: the message as the user gets it
    QString shown; // the box's text as laid out (the typed text isolated for direction)
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// While it lives, dismisses every modal message box that opens by clicking its OK button, and keeps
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
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (busy_ || !box || !box->isVisible())
            return;
        busy_ = true;
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.shown = box->text();
        // A marker first, so that a copy that copies nothing shows as such.
        QApplication::clipboard()->setText(QStringLiteral("<nothing copied>"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.text = QApplication::clipboard()->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        boxes_.push_back(seen);
        if (whileOpen_)
            whileOpen_();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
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
