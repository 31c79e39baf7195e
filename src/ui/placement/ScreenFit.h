#pragma once

#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Keeps a top-level window on the screen it is on, by the rule of PlaceFrame, driven by the window
// system's events alone (no timer, no polling):
//   - when it is first shown, and whenever the window manager's frame around it changes (a window
//     manager frames a window after it is shown), it goes to its designed place and size, moved or
//     shrunk just enough to fit;
//   - once the user has moved, resized, maximised or minimised it, it is left where the user put it;
//   - when its screen changes, or that screen's available area does, a window that no longer fits
//     is moved back onto it from where it is, and shrunk only if it must; one that fits stays.
// A maximised, minimised or full-screen window is never moved.
class TScreenFit : public QObject {
    Q_OBJECT

public:
    // Watches window, a top-level widget, for its whole life; designedFrameTopLeft and
    // designedClient are its place and client size as designed.
    TScreenFit(QWidget* window, QPoint designedFrameTopLeft, QSize designedClient);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TFrom { Design, WhereItIs };
    void Fit(TFrom from, bool always = false);
    void Follow(QScreen* screen);

    QWidget* window_;
    QPoint designedTopLeft_;
    QSize designedClient_;
    bool shown_ = false;
    bool placedByUser_ = false;
    QMargins fittedMargins_; // the frame the last fit allowed for
    QRect requested_;        // the client geometry the last fit asked for
    bool reasked_ = false;   // whether it has been asked for again
    // The places and sizes that fits asked for or started from: a move or resize to one of them is
    // the window system catching up, any other is the user's.
    class TOurs {
    public:
        void Add(const QRect& r)
        {
            if (!positions_.contains(r.topLeft()))
                positions_.push_back(r.topLeft());
            if (!sizes_.contains(r.size()))
                sizes_.push_back(r.size());
        }
        bool contains(QPoint p) const { return positions_.contains(p); }
        bool contains(QSize s) const { return sizes_.contains(s); }

    private:
        QList<QPoint> positions_;
        QList<QSize> sizes_;
    } ours_;
    QMetaObject::Connection available_;
};
