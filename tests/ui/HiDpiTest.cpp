// The drawing at a device-pixel ratio above 1 (run with QT_SCALE_FACTOR): drawn as vectors at the
// device resolution, so wires stay solid and sharp-edged and everything keeps its place in
// proportion.
#include <QTest>

#include <cmath>

#include "MainFormTest.h"
#include "ui/layout/Colors.h"
#include "ui/controls/TButton.h"

class HiDpiTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;
    QImage canvas;
    qreal dpr = 1;

    QColor At(QPointF device) const { return canvas.pixelColor(device.toPoint()); }
    QColor AtLogical(QPointF logical) const { return At(logical * dpr); }
    QColor Named(TColorName name) const { return ColorOf(name, form->palette()); }

    // The run of black device pixels down the column at logical x through logical y.
    std::pair<int, int> BlackRun(qreal x, qreal y) const
    {
        const int column = int(std::floor(x * dpr)), row = int(std::floor(y * dpr));
        int top = row, bottom = row;
        while (top > 0 && canvas.pixelColor(column, top - 1) == Qt::black)
            --top;
        while (bottom + 1 < canvas.height() && canvas.pixelColor(column, bottom + 1) == Qt::black)
            ++bottom;
        return {top, bottom};
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm();
        QVERIFY(form);
        dpr = form->devicePixelRatioF();
        qInfo("device-pixel ratio %.2f", dpr);
        QVERIFY(dpr > 1);
        canvas = CanvasOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The field X1 (x 8 to 48) lies over the start of the wire Shape10 (from x 40): along the
    // wire's middle row, the first black device pixel is where the field ends, at the field's
    // scaled place, so the field is drawn at its place in proportion and hides the wire below it.
    void fieldHidesTheWireUpToItsScaledEdge()
    {
        const int row = int(212 * dpr);
        int x = int(30 * dpr); // inside the field, right of where a caret would be
        QVERIFY(canvas.pixelColor(x, row) != Qt::black);
        while (x < canvas.width() && canvas.pixelColor(x, row) != Qt::black)
            ++x;
        QVERIFY2(std::abs(x - 49 * dpr) <= 1.0, qPrintable(QStringLiteral("first black at %1").arg(x)));
    }

    void wireIsSolidAndSharp()
    {
        // Shape3 (9 px high from y 240) where it crosses the frame's background alone.
        const auto [top, bottom] = BlackRun(150, 244);
        const int thickness = bottom - top + 1;
        if (std::abs(dpr - std::round(dpr)) < 1e-9)
            QCOMPARE(thickness, int(9 * dpr));
        else
            QVERIFY2(std::abs(thickness - 9 * dpr) <= 1.0, qPrintable(QString::number(thickness)));
        // No blended pixel at either edge: the next pixel is the background exactly.
        const QColor face = Named(TColorName::BtnFace);
        QCOMPARE(canvas.pixelColor(int(150 * dpr), top - 1), face);
        QCOMPARE(canvas.pixelColor(int(150 * dpr), bottom + 1), face);
    }

    void outlineScalesWithThePixel()
    {
        // The frame Shape2's 1-px outline at its left edge x = 80 is dpr device pixels wide.
        const int row = int(400 * dpr);
        int x = int(80 * dpr);
        while (canvas.pixelColor(x, row) == Qt::black)
            ++x;
        const int width = x - int(80 * dpr);
        QVERIFY2(std::abs(width - dpr) <= 1.0, qPrintable(QString::number(width)));
        QCOMPARE(canvas.pixelColor(x, row), Named(TColorName::BtnFace));
    }

    void gateBoxStillHidesTheWire()
    {
        QCOMPARE(AtLogical({300, 212}), QColor(Qt::black)); // Shape10 entering Panel1
        QCOMPARE(AtLogical({330, 212}), QColor(166, 202, 240));
        QCOMPARE(AtLogical({820, 532}), QColor(192, 220, 192)); // Shape37 inside Panel13
    }

    void controlsKeepTheirPlacesInProportion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Edit1") << "Edit1";
        QTest::newRow("Edit5 on its wire") << "Edit5";
        QTest::newRow("Edit9 on its wire") << "Edit9";
        QTest::newRow("Button1") << "Button1";
        QTest::newRow("Button3") << "Button3";
    }

    void controlsKeepTheirPlacesInProportion()
    {
        QFETCH(QString, name);
        auto* widget = CanvasOf(form)->findChild<QWidget*>(name);
        const QRectF logical = PlaceOnCanvas(widget);
        const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(own.size(), (logical.size() * dpr).toSize());
        // The control's own pixels are where the scaled layout puts them in the whole drawing.
        const QPoint origin = (logical.topLeft() * dpr).toPoint();
        int same = 0, total = 0;
        for (int y = 2; y < own.height() - 2; y += 2)
            for (int x = 2; x < own.width() - 2; x += 2) {
                ++total;
                same += own.pixel(x, y) == canvas.pixel(origin.x() + x, origin.y() + y);
            }
        QVERIFY2(same > total * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(total)));
    }
};

ADDER_TEST_MAIN(HiDpiTest)

#include "HiDpiTest.moc"
