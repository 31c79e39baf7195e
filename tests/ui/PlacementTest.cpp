// Where the window goes on screens of every size: the placement rule alone, with no window.
#include <QTest>

#include "ui/placement/Placement.h"

Q_DECLARE_METATYPE(QMargins)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeFrame_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("frameTopLeft");
        QTest::addColumn<QSize>("client");
        // The window as designed: frame at 184,29, a 1160 x 708 client area; the standard frame of
        // 8 px at the sides and bottom and 31 px on top makes it 1176 x 747.
        const QMargins standard(8, 31, 8, 8), openbox(1, 20, 1, 5);
        QTest::newRow("fits: kept exactly") << standard << QRect(0, 0, 1920, 1080) << QPoint(184, 29) << QSize(1160, 708);
        QTest::newRow("fits exactly to the last pixel")
            << standard << QRect(0, 0, 184 + 1176, 29 + 747) << QPoint(184, 29) << QSize(1160, 708);
        QTest::newRow("too low: moved up just enough")
            << standard << QRect(0, 0, 1440, 768) << QPoint(184, 768 - 747) << QSize(1160, 708);
        QTest::newRow("too wide: moved left just enough")
            << standard << QRect(0, 0, 1280, 1024) << QPoint(1280 - 1176, 29) << QSize(1160, 708);
        QTest::newRow("1280 x 720 under openbox: moved, then shorter")
            << openbox << QRect(0, 0, 1280, 720) << QPoint(1280 - 1162, 0) << QSize(1160, 720 - 25);
        QTest::newRow("too large both ways: fills the screen")
            << standard << QRect(0, 0, 1024, 600) << QPoint(0, 0) << QSize(1024 - 16, 600 - 39);
        QTest::newRow("panel on the left: kept right of it")
            << standard << QRect(200, 0, 1080, 1024) << QPoint(200, 29) << QSize(1080 - 16, 708);
        QTest::newRow("panel on top: kept below it")
            << standard << QRect(0, 40, 1920, 1040) << QPoint(184, 40) << QSize(1160, 708);
        QTest::newRow("panel at the bottom: kept above it")
            << standard << QRect(0, 0, 1920, 740) << QPoint(184, 0) << QSize(1160, 740 - 39);
        QTest::newRow("second screen at a negative offset, large")
            << standard << QRect(-1920, 0, 1920, 1080) << QPoint(-1920 + 1920 - 1176, 29) << QSize(1160, 708);
        QTest::newRow("second screen at a negative offset, small")
            << standard << QRect(-1024, -200, 1024, 600) << QPoint(-1024, -200) << QSize(1024 - 16, 600 - 39);
        QTest::newRow("no frame at all (no window manager)")
            << QMargins() << QRect(0, 0, 1280, 720) << QPoint(120, 12) << QSize(1160, 708);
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

QTEST_GUILESS_MAIN(PlacementTest)
#include "PlacementTest.moc"
