// The window's face is the best installed stand-in for "MS Sans Serif", asked for by its own name.
// CTest runs it on the system's fonts and again with Liberation Sans hidden from fontconfig;
// ADDER_EXPECTED_FACE names the face each run must end on.
#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include "platform/Fonts.h"

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ChooseWindowFace(); }

    void windowFontIsTheBestStandIn_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (const int px : {11, 13, 17, 21})
            QTest::addRow("%d px", px) << px;
    }

    void windowFontIsTheBestStandIn()
    {
        QFETCH(int, pixelSize);
        const QString face = qEnvironmentVariable("ADDER_EXPECTED_FACE");

        const QFont font = WindowFont(pixelSize);
        QCOMPARE(font.family(), face); // asked for by that name, so found at the first try
        QCOMPARE(QFontInfo(font).family(), face);
        QCOMPARE(QFontInfo(font).pixelSize(), pixelSize);
    }
};

QTEST_MAIN(FontsTest)

#include "FontsTest.moc"
