// The shell's pure rules: the application title and the error box text.
#include <QTest>

#include "platform/ErrorBox.h"
#include "app/Application.h"

// Checks three text functions, ApplicationTitle, ErrorBoxText and ReaderText, from tables. Qt Test
// runs each slot ending in _data first to build the rows, then calls the slot of the same name
// without the suffix once per row. QFETCH finds columns by name, so the names and types must agree
// between the two slots.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void title_data()
    {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("capitals keep only the first") << "ADDER.EXE" << "Adder";
        QTest::newRow("directory dropped") << "/usr/local/bin/adder" << "adder";
        QTest::newRow("only the part before the first dot") << "a.b.c" << "a";
        QTest::newRow("first letter kept lower") << "adder.exe" << "adder";
        QTest::newRow("mixed case") << "/opt/MyAdder.bin" << "Myadder";
        QTest::newRow("Cyrillic capitals") << "/home/u/СУММАТОР.EXE" << "Сумматор";
        QTest::newRow("no extension") << "Summator" << "Summator";
        // The directory has to go before the cut at the first dot; the other way round, this path
        // would be cut to "/opt/tools" and give a title of "tools".
        QTest::newRow("dot in the directory only") << "/opt/tools.d/ADDER" << "Adder";
        QTest::newRow("leading dot leaves nothing") << "/tmp/.adder" << "";
        QTest::newRow("digits and signs unchanged") << "X2-ADDER_1.exe" << "X2-adder_1";
        // This character takes two UTF-16 units in a QString, and both must survive as the first
        // letter. The literal is split because B and C are hex digits and would otherwise extend
        // the \x80 escape.
        QTest::newRow("first character outside the BMP")
            << QString::fromUtf8("/tmp/\xF0\x9D\x90\x80" "BC.EXE") << QString::fromUtf8("\xF0\x9D\x90\x80" "bc");
    }

    void title()
    {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(programFile), title);
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion message gains a period")
            << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
        // The rows from here fit a comparison of the last character with the period, 0x2E: comma
        // (0x2C), hyphen (0x2D) and apostrophe (0x27) gain nothing, while slash (0x2F), digits and
        // letters do.
        QTest::newRow("ends in a period") << "Done." << "Done.";
        QTest::newRow("ends in a character before the period") << "Error -" << "Error -";
        QTest::newRow("ends in a comma") << "a," << "a,";
        QTest::newRow("ends in a slash, after the period") << "a/" << "a/.";
        QTest::newRow("ends in a digit") << "code 7" << "code 7.";
        QTest::newRow("ends in an apostrophe") << "'x'" << "'x'";
        QTest::newRow("ends in a Cyrillic letter") << "ошибка" << "ошибка.";
        QTest::newRow("empty stays empty") << "" << "";
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void readerText_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain text as it is") << "'abc' is not a valid integer value." << "'abc' is not a valid integer value.";
        // The explicit length of 5 carries the text past its NUL, where a plain literal would end.
        // The split before the 2 keeps \0 from being read as the octal escape \02.
        QTest::newRow("NUL as the symbol for null") << QString::fromUtf8("'1\0" "2'", 5) << QString::fromUtf8("'1\xE2\x90\x80" "2'");
        QTest::newRow("every NUL") << QString(3, QChar(0)) << QString(3, QChar(0x2400));
        QTest::newRow("other controls kept") << "a\tb\u0007" << "a\tb\u0007";
    }

    void readerText()
    {
        QFETCH(QString, shown);
        QFETCH(QString, read);
        QCOMPARE(ReaderText(shown), read);
    }
};

QTEST_GUILESS_MAIN(ShellTest)
#include "ShellTest.moc"
