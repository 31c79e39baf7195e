// The face the window asks for by name is the one the toolkit itself chooses for "MS Sans Serif"
// through the substitution table, whichever of the substitutes is installed. CTest runs it on the
// system's fonts and again with Liberation Sans hidden from fontconfig; ADDER_EXPECTED_FACE names the
// face each run must end on, so that a run whose fonts are not what it assumes fails.
#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include "app/Fonts.h"

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void windowFontIsTheToolkitsChoice_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (const int px : {11, 13, 17, 21})
            QTest::addRow("%d px", px) << px;
    }

    void windowFontIsTheToolkitsChoice()
    {
        QFETCH(int, pixelSize);
        QFont asOriginallyAsked(QString::fromLatin1(kWindowFontFamily)); // resolved through the substitutes
        asOriginallyAsked.setStyleHint(QFont::SansSerif);
        asOriginallyAsked.setPixelSize(pixelSize);
        const QString face = QFontInfo(asOriginallyAsked).family();
        QCOMPARE(face, qEnvironmentVariable("ADDER_EXPECTED_FACE"));

        const QFont font = WindowFont(pixelSize);
        QCOMPARE(font.family(), face); // asked for by that name, so found at the first try
        QCOMPARE(QFontInfo(font).family(), face);
        QCOMPARE(QFontInfo(font).pixelSize(), pixelSize);
    }
};

QTEST_MAIN(FontsTest)

#include "FontsTest.moc"
