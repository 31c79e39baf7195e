// Qt's own texts in the window are Russian, like everything else the user sees, whatever the locale
// the program runs under (the test runs under LANG=C and LANG=en_US.UTF-8).
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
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

    // The menu opens from the keyboard in a field, by the Menu key and by Shift+F10 (for keyboards
    // without a Menu key), as the same Russian menu. Shift+F10 goes in through the window as a key;
    // the Menu key arrives as the keyboard's context-menu request, which is what the X11 platform
    // makes of it (the offscreen one makes none).
    void fieldContextMenuOpensFromTheKeyboard_data()
    {
        QTest::addColumn<bool>("menuKey");
        QTest::newRow("Menu key") << true;
        QTest::newRow("Shift+F10") << false;
    }
    void fieldContextMenuOpensFromTheKeyboard()
    {
        QFETCH(bool, menuKey);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->Edit2->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(form->Edit2->hasFocus());
        if (menuKey) {
            const QPoint at = form->Edit2->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, form->Edit2->mapToGlobal(at));
            QApplication::sendEvent(form->Edit2, &request);
        } else {
            QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(Entries(*menu), (QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                                              "Вставить", "Удалить", "Выделить всё"}));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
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
