// For a window whose designed size is its outer size, frame included, while Qt sizes the
// client area: once a window manager has framed the window, the client area gives up what
// the frame takes. The frame is known only some time after showing, with the move or resize
// that it brings; without a window manager there is none and nothing changes. A window
// whose designed size or place would put part of it off the screen (a small screen, or a
// large scale factor) is moved in and, where it must, made smaller, so that the whole of it
// is on the screen; the scroll bars of its content reach the rest. Where it must be made
// lower than designed, it is made wider by a vertical scroll bar where the screen has room,
// so that the bar does not cover a strip of the content and bring the horizontal bar too;
// the same holds the other way round.
//
// The fit is for a window in its normal state at its designed size. A window that the
// window manager has maximised, minimised or made full-screen as it showed it is fitted when
// it comes back to its normal state at that size. A window whose size the window manager
// has changed keeps what it got, and so does one whose geometry the command line asked for.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

class OuterSizeFit : public QObject {
public:
    // Watches the window, and lives as long as it does. The window's place (its frame's
    // corner) and size now are its designed ones; its content's scroll bars are
    // scrollBarExtent wide, none for 0.
    explicit OuterSizeFit(QWidget* window, bool geometryRequested = false, int scrollBarExtent = 0);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPoint designedPlace_;
    QSize designedSize_;
    bool geometryRequested_;
    int scrollBarExtent_;
    bool watchingHandle_ = false;
    // Whether the window has been maximised, minimised or full-screen before its fit.
    bool restored_ = false;
    bool decided_ = false;
};

// The outer rectangle moved into the area by the least distance, after it has been made no
// larger than the area; cut in one direction, it is made larger in the other by the whole
// scroll bar that the cut brings, where the area has room for it.
QRect FittedInto(const QRect& outer, const QRect& area, int scrollBarExtent = 0);
