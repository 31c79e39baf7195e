// The window as the program renders it, pixel for pixel against a reference picture kept in the
// repository (tests/golden/window@<scale>x.png), at the device-pixel ratio the process runs at.
//
// A difference fails, and writes the actual render and a difference picture (changed pixels red
// over a faded copy of the reference) into golden-failures/ in the test's build folder. With
// ADDER_GOLDEN_UPDATE=1 the render replaces the reference instead, and the test says what changed:
// that is what bash scripts/golden does, and nothing else writes a reference.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "MainFormTest.h"

namespace {

struct Difference {
    int Pixels = 0;
    QRect Where;
};

Difference Compare(const QImage& actual, const QImage& expected, QImage* picture)
{
    Difference d;
    if (actual.size() != expected.size()) {
        d.Pixels = actual.width() * actual.height();
        d.Where = actual.rect();
        return d;
    }
    *picture = QImage(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            if (a != e) {
                ++d.Pixels;
                d.Where |= QRect(x, y, 1, 1);
                picture->setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int grey = (qGray(e) + 3 * 255) / 4;
                picture->setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    return d;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class GoldenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A steady caret in the focused field, so that the render does not depend on when it is taken.
        QApplication::setCursorFlashTime(0);
        QVERIFY(ShowMainForm(true));
    }

    void windowMatchesItsReference()
    {
        const qreal dpr = Form1->devicePixelRatioF();
        const QString name = QStringLiteral("window@%1x.png").arg(dpr);
        const QString reference = QStringLiteral(ADDER_GOLDEN_DIR "/") + name;
        // The whole window must be on the render: a window shrunk to fit a small screen would
        // hide part of the drawing.
        QCOMPARE(Form1->size(), QSize(kClientWidth, kClientHeight));
        const QImage actual = Form1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual.size(), QSize(qRound(kClientWidth * dpr), qRound(kClientHeight * dpr)));

        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QImage picture;
        const Difference d = expected.isNull() ? Difference{actual.width() * actual.height(), actual.rect()}
                                               : Compare(actual, expected, &picture);
        if (qEnvironmentVariable("ADDER_GOLDEN_UPDATE") == QLatin1String("1")) {
            if (d.Pixels == 0) {
                qInfo("%s: unchanged", qPrintable(name));
                return;
            }
            QVERIFY(actual.save(reference, "PNG"));
            qInfo("%s renewed: %d pixels changed, within %s", qPrintable(name), d.Pixels, qPrintable(Describe(d.Where)));
            return;
        }
        if (d.Pixels == 0)
            return;
        QDir().mkpath(QStringLiteral("golden-failures"));
        const QString stem = QStringLiteral("golden-failures/") + name.chopped(4);
        actual.save(stem + QStringLiteral(".actual.png"), "PNG");
        if (!picture.isNull())
            picture.save(stem + QStringLiteral(".diff.png"), "PNG");
        QFAIL(qPrintable(QStringLiteral("%1 differs from %2 in %3 pixels, within %4; see %5 in %6")
                             .arg(name, reference)
                             .arg(d.Pixels)
                             .arg(Describe(d.Where), stem + QStringLiteral(".*.png"), QDir::currentPath())));
    }

    // The window repainted a quarter at a time, as the window system exposes it, is the window
    // painted whole: nothing depends on what else is exposed at the time.
    void quartersPaintAsTheWhole()
    {
        const qreal dpr = Form1->devicePixelRatioF();
        QImage whole(Form1->size() * dpr, QImage::Format_RGB32);
        whole.setDevicePixelRatio(dpr);
        Form1->render(&whole);
        QImage quarters(whole.size(), QImage::Format_RGB32);
        quarters.setDevicePixelRatio(dpr);
        quarters.fill(QColor(255, 0, 255));
        const int w = Form1->width() / 2, h = Form1->height() / 2;
        for (const QRect quarter : {QRect(0, 0, w, h), QRect(w, 0, Form1->width() - w, h), QRect(0, h, w, Form1->height() - h),
                                    QRect(w, h, Form1->width() - w, Form1->height() - h)})
            Form1->render(&quarters, quarter.topLeft(), QRegion(quarter));
        QVERIFY(quarters == whole);
    }
};

ADDER_TEST_MAIN(GoldenTest)
#include "GoldenTest.moc"
