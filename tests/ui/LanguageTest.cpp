// Qt's own texts in the window are Russian, like everything else the user sees, whatever the locale
// the program runs under (the test runs under LANG=C and LANG=en_US.UTF-8).
#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

#include "MainFormTest.h"

class LanguageTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    // The entries of a menu as shown: without the accelerator marks and the shortcut column.
    static QStringList Entries(const QMenu& menu)
    {
        QStringList entries;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0).remove(u'&');
        return entries;
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm();
        QVERIFY(form);
        qInfo("LANG=%s", qgetenv("LANG").constData());
    }

    void fieldContextMenuIsRussian()
    {
        form->Edit1->setText(QStringLiteral("10"));
        const std::unique_ptr<QMenu> menu(form->Edit1->createStandardContextMenu());
        const QStringList entries = Entries(*menu);
        qInfo("%s", qPrintable(entries.join(QStringLiteral(", "))));
        QCOMPARE(entries, (QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                                       "Удалить", "Выделить всё"}));
    }

    // The conversion message stays English, as the program gives it; only Qt's texts change.
    void errorMessageStaysEnglish()
    {
        QCOMPARE(Invalid(QStringLiteral("x")), QStringLiteral("'x' is not a valid integer value."));
    }
};

ADDER_TEST_MAIN(LanguageTest)

#include "LanguageTest.moc"
