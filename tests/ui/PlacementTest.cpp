// Where the window goes on screens of every size: the placement rule alone, with no window.
#include <QTest>

#include "ui/placement/Placement.h"

// Drives PlaceFrame with plain rectangles and compares the frame corner and client size it returns
// with worked-out figures. Each test slot runs once per row of the _data slot that shares its
// name, and the macro here lets QMargins serve as a column type. One table starts from the
// designed position under varying frames, the other from varying positions under one fixed frame.
// Both tests end by requiring that the client area grown by its margins lies within the available
// area, so a row whose expected figures overflow the screen fails too.
Q_DECLARE_METATYPE(QMargins)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeFrame_data()
    {
        // Column names and types must match the QFETCH calls in placeFrame, which look them up by
        // variable name at run time.
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("frameTopLeft");
        QTest::addColumn<QSize>("client");
        // The window as designed: frame at 184,29, a 1160 x 708 client area; the standard frame of
        // 8 px at the sides and bottom and 31 px on top makes it 1176 x 747.
        const QMargins standard(8, 31, 8, 8), openbox(1, 20, 1, 5);
        QTest::newRow("fits: kept exactly") << standard << QRect(0, 0, 1920, 1080) << QPoint(184, 29) << QSize(1160, 708);
        // The area ends exactly at the frame's right and bottom edges, 1360 and 776, so an
        // off-by-one in the comparison would move or shrink the window here.
        QTest::newRow("fits exactly to the last pixel")
            << standard << QRect(0, 0, 184 + 1176, 29 + 747) << QPoint(184, 29) << QSize(1160, 708);
        // The designed bottom edge, 29 + 747 = 776, passes 768 by 8, so the top goes from 29 to 21
        // and the size is kept.
        QTest::newRow("too low: moved up just enough")
            << standard << QRect(0, 0, 1440, 768) << QPoint(184, 768 - 747) << QSize(1160, 708);
        QTest::newRow("too wide: moved left just enough")
            << standard << QRect(0, 0, 1280, 1024) << QPoint(1280 - 1176, 29) << QSize(1160, 708);
        // The frame is 1162 x 733 here. Its width fits once moved left to 118; its height exceeds
        // 720 even at the top, so the client loses 13 and becomes 695 high.
        QTest::newRow("1280 x 720 under openbox: moved, then shorter")
            << openbox << QRect(0, 0, 1280, 720) << QPoint(1280 - 1162, 0) << QSize(1160, 720 - 25);
        QTest::newRow("too large both ways: fills the screen")
            << standard << QRect(0, 0, 1024, 600) << QPoint(0, 0) << QSize(1024 - 16, 600 - 39);
        // The two axes are settled separately: 1176 exceeds the 1080 available, so the width
        // shrinks to 1064, while the top and height stay as designed.
        QTest::newRow("panel on the left: kept right of it")
            << standard << QRect(200, 0, 1080, 1024) << QPoint(200, 29) << QSize(1080 - 16, 708);
        QTest::newRow("panel on top: kept below it")
            << standard << QRect(0, 40, 1920, 1040) << QPoint(184, 40) << QSize(1160, 708);
        QTest::newRow("panel at the bottom: kept above it")
            << standard << QRect(0, 0, 1920, 740) << QPoint(184, 0) << QSize(1160, 740 - 39);
        // The area's right edge is at x = 0, so the frame is pulled left until it ends there, at
        // -1176.
        QTest::newRow("second screen at a negative offset, large")
            << standard << QRect(-1920, 0, 1920, 1080) << QPoint(-1920 + 1920 - 1176, 29) << QSize(1160, 708);
        QTest::newRow("second screen at a negative offset, small")
            << standard << QRect(-1024, -200, 1024, 600) << QPoint(-1024, -200) << QSize(1024 - 16, 600 - 39);
        QTest::newRow("no frame at all (no window manager)")
            << QMargins() << QRect(0, 0, 1280, 720) << QPoint(120, 12) << QSize(1160, 708);
        // Scale 3 on 1920 x 1080: 640 x 360 logical pixels, an openbox frame of whole logical pixels
        // with the one-pixel allowance for rounding.
        QTest::newRow("scale 3: fills the screen, frame included")
            << QMargins(2, 8, 2, 3) << QRect(0, 0, 640, 360) << QPoint(0, 0) << QSize(640 - 4, 360 - 11);
    }

    // A screen that changes under a window that is already placed: the window is placed again from
    // where it is, not from its design.
    void placeAgain_data()
    {
        QTest::addColumn<QPoint>("fromTopLeft");
        QTest::addColumn<QSize>("fromClient");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("frameTopLeft");
        QTest::addColumn<QSize>("client");
        const QPoint designed(184, 29);
        const QSize full(1160, 708);
        QTest::newRow("1920 x 1080 to 1024 x 768: moved left, then narrower")
            << designed << full << QRect(0, 0, 1024, 768) << QPoint(0, 29) << QSize(1024 - 2, 708);
        QTest::newRow("1024 x 768 to 800 x 600: moved up, then smaller both ways")
            << QPoint(0, 29) << QSize(1022, 708) << QRect(0, 0, 800, 600) << QPoint(0, 0) << QSize(800 - 2, 600 - 25);
        // The start is the previous row's result: a window that was shrunk is not grown back when
        // room returns.
        QTest::newRow("800 x 600 back to 1920 x 1080: stays as it is")
            << QPoint(0, 0) << QSize(798, 575) << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << QSize(798, 575);
        QTest::newRow("moved by the user, still fits: stays")
            << QPoint(600, 300) << full << QRect(0, 0, 1920, 1080) << QPoint(600, 300) << full;
        // The left edge is raised from 1700 to the area's 1920, and the 733 px high frame is cut
        // to 720.
        QTest::newRow("onto a second screen at scale 2, right of the first: pulled onto it")
            << QPoint(1700, 29) << full << QRect(1920, 0, 1280, 720) << QPoint(1920, 0) << QSize(1160, 720 - 25);
        QTest::newRow("work area narrowed by a dock under the window: moved right of it")
            << designed << full << QRect(300, 0, 1620, 1080) << QPoint(300, 29) << full;
    }

    void placeAgain()
    {
        QFETCH(QPoint, fromTopLeft);
        QFETCH(QSize, fromClient);
        QFETCH(QRect, available);
        QFETCH(QPoint, frameTopLeft);
        QFETCH(QSize, client);
        const QMargins openbox(1, 20, 1, 5);
        const TFramePlacement place = PlaceFrame(fromTopLeft, fromClient, openbox, available);
        QCOMPARE(place.FrameTopLeft, frameTopLeft);
        QCOMPARE(place.ClientSize, client);
        // grownBy adds the margins on both sides, turning a 1022 x 708 client into a 1024 x 733
        // frame.
        QVERIFY(available.contains(QRect(place.FrameTopLeft, place.ClientSize.grownBy(openbox))));
    }

    void placeFrame()
    {
        QFETCH(QMargins, margins);
        QFETCH(QRect, available);
        QFETCH(QPoint, frameTopLeft);
        QFETCH(QSize, client);
        const TFramePlacement place = PlaceFrame(QPoint(184, 29), QSize(1160, 708), margins, available);
        QCOMPARE(place.FrameTopLeft, frameTopLeft);
        QCOMPARE(place.ClientSize, client);
        // The whole frame, title bar and close box included, lies on the available area.
        const QRect frame(place.FrameTopLeft, place.ClientSize.grownBy(margins));
        QVERIFY(available.contains(frame));
    }
};

// The rule needs no window, so this main creates a QCoreApplication and the test runs without a
// display.
QTEST_GUILESS_MAIN(PlacementTest)
#include "PlacementTest.moc"
