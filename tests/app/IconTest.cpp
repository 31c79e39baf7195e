// The icon at every hicolor size, as the build wrote it: each square, of at most 16 colours, and
// pixel for pixel the one MAINICON design scaled by a whole number (or halved), with nothing
// blurred and nothing drawn anew.
#include <QImage>
#include <QSet>
#include <QTest>

#include "IconScale.h"

namespace {
#include "MAINICON.xpm"
} // namespace

class IconTest : public QObject {
    Q_OBJECT

private:
    const QImage design = QImage(MAINICON).convertToFormat(QImage::Format_ARGB32);

    static QImage Load(int size)
    {
        return QImage(QStringLiteral(ADDER_ICON_DIR "/%1x%1/apps/local.adder.Adder.png").arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void sizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : kIconSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }

    void sizes()
    {
        QFETCH(int, size);
        const QImage icon = Load(size);
        QVERIFY2(!icon.isNull(), "missing");
        QCOMPARE(icon.size(), QSize(size, size));
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours << icon.pixel(x, y);
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));

        // Where the design lies: the opaque square, centred.
        QRect drawn;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(icon.pixel(x, y)) != 0)
                    drawn |= QRect(x, y, 1, 1);
        QCOMPARE(drawn.width(), drawn.height());
        QVERIFY(std::abs((size - drawn.width()) - 2 * drawn.left()) <= 1);
        QVERIFY(std::abs((size - drawn.height()) - 2 * drawn.top()) <= 1);
        QVERIFY2(drawn.width() % 32 == 0 || drawn.width() == 16, qPrintable(QString::number(drawn.width())));
        // Filling as much of the size as a whole scale allows.
        QVERIFY(drawn.width() * 2 > size || (size < 32 && drawn.width() == 16));
        // Every pixel is the design's pixel at the scale: each design pixel a whole block, or, at
        // half size, every second design pixel.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint source = drawn.width() >= 32 ? QPoint(x * 32 / drawn.width(), y * 32 / drawn.height())
                                                          : QPoint(2 * x, 2 * y);
                QVERIFY2(icon.pixel(drawn.left() + x, drawn.top() + y) == design.pixel(source),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    void thirtyTwoIsTheDesignItself()
    {
        QCOMPARE(Load(32), design);
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "IconTest.moc"
