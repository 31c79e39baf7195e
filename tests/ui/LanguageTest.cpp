// Qt's own texts in the window are Russian, like everything else the user sees, whatever the locale
// the program runs under (the test runs under LANG=C and LANG=en_US.UTF-8).
#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

#include "BoxWatcher.h"
#include "MainFormTest.h"
#include "ui/controls/TButton.h"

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

    // The conversion message in the error box stays English, as the program gives it, under the
    // box's own title; only Qt's texts change.
    void errorMessageStaysEnglish()
    {
        form->Edit1->setText(QStringLiteral("x"));
        BoxWatcher boxes;
        form->Button1->click();
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(boxes.Boxes().front().title, QStringLiteral("language_tests"));
    }
};

ADDER_TEST_MAIN(LanguageTest)

#include "LanguageTest.moc"
