// The error box as a user meets it: it fits the screen whatever the text, shows all of it and no
// character more, lets it be selected and copied exactly, keeps the message's words in order
// whatever the typed text starts with, and goes away by OK, Enter, Space or Esc. CTest runs it on a
// large screen and on an 800 x 600 one.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "BoxWatcher.h"
#include "MainFormTest.h"
#include "platform/ErrorBox.h"
#include "ui/controls/TButton.h"

class ErrorBoxTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    // Presses Compute with X1 holding typed; inspect runs while the one box is open.
    void FailWith(const QString& typed, const std::function<void(QDialog*)>& inspect)
    {
        Fields(form).SetInputs({typed, "1", "1", "1"});
        BoxWatcher boxes([&] { inspect(qobject_cast<QDialog*>(ErrorBoxOpen())); });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, Invalid(typed)); // Ctrl+C copies it whole, character for character
    }

    // What shows the box's text.
    static QPlainTextEdit* ViewOf(QDialog* box) { return box->findChild<QPlainTextEdit*>(); }

    // What Ctrl+C copies where the focus is.
    static QString CopiedAtFocus(QWidget* fallback)
    {
        QApplication::clipboard()->setText(QStringLiteral("<nothing copied>"));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : fallback, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    // The widest line of a layout.
    static qreal WidestLine(const QTextLayout* layout)
    {
        qreal widest = 0;
        for (int i = 0; i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
        return widest;
    }

    // Where the character at index lies across the line that holds it in a text layout.
    static qreal XOf(const QTextLayout* layout, qsizetype index)
    {
        return layout->lineForTextPosition(int(index)).cursorToX(int(index));
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm(true);
        QVERIFY(form);
    }

    void fitsTheScreenWithTheWholeText_data()
    {
        QTest::addColumn<QString>("typed");
        const auto row = [](const char* why, const QString& typed) { QTest::newRow(why) << typed; };
        row("short", "abc");
        row("400 nines, one word", QString(400, u'9'));
        row("4000 characters with spaces", QStringLiteral("1 ").repeated(2000));
        row("100000 characters with spaces", QStringLiteral("1 ").repeated(50000));
        row("100000 characters, one word", QString(100000, u'7'));
        row("1 MB with spaces", QStringLiteral("ab ").repeated(1024 * 1024 / 3));
        row("1 MB of combining marks on each letter", QStringLiteral("e\u0301\u0323").repeated(1024 * 1024 / 3));
        row("1 MB of direction marks", QStringLiteral("\u202Eabc\u200F1").repeated(1024 * 1024 / 6));
        row("16 MB with spaces", QStringLiteral("0123456789abcde ").repeated(1024 * 1024));
        row("two lines", QStringLiteral("1\n2"));
        row("a Windows line end", QStringLiteral("1\r\n"));
        row("a paragraph separator", QStringLiteral("1\u20292"));
    }

    // The frame and OK lie on the screen, every line of the text within the box's width, and what
    // does not fit scrolls, down to its last character.
    void fitsTheScreenWithTheWholeText()
    {
        QFETCH(QString, typed);
        FailWith(typed, [&](QDialog* box) {
            QVERIFY(box);
            const QString message = Invalid(typed);
            const QRect available = box->screen()->availableGeometry();
            QVERIFY2(available.contains(box->frameGeometry()),
                     qPrintable(QStringLiteral("box %1x%2 at %3,%4").arg(box->width()).arg(box->height()).arg(box->x()).arg(box->y())));
            QPushButton* ok = OkOf(box);
            QVERIFY(ok && ok->isVisible());
            QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
            QPlainTextEdit* view = ViewOf(box);
            QVERIFY2(view, "the box shows no text");
            const QTextLayout* first = view->document()->firstBlock().layout();
            QVERIFY(first && first->lineCount() > 0);
            QVERIFY(WidestLine(first) <= view->viewport()->width() + 1);
            // All of it, and nothing else: select all and copy.
            view->selectAll();
            QCOMPARE(CopiedAtFocus(box), message);
            // Scrolled to its end, the last line is in view.
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            const QTextBlock last = view->document()->lastBlock();
            QVERIFY(last.isVisible());
            QVERIFY(view->cursorRect(QTextCursor(last)).bottom() <= view->viewport()->height());
            view->moveCursor(QTextCursor::Start);
        });
    }

    // A word too long for any line breaks anywhere, inside the box's width; a text taller than the
    // screen scrolls inside the box, with OK in view.
    void longWordWrapsAndTallTextScrolls_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a word of 400 digits") << QString(400, u'9') << false;
        QTest::newRow("taller than the screen") << QStringLiteral("1 ").repeated(20000) << true;
    }
    void longWordWrapsAndTallTextScrolls()
    {
        QFETCH(QString, typed);
        QFETCH(bool, scrolls);
        FailWith(typed, [&](QDialog* box) {
            QPlainTextEdit* view = ViewOf(box);
            QVERIFY2(view, "the box shows no text");
            QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
            const QTextLayout* first = view->document()->firstBlock().layout();
            QVERIFY(first->lineCount() >= (scrolls ? 2 : 3));
            QVERIFY(WidestLine(first) <= view->viewport()->width() + 1);
            QCOMPARE(view->verticalScrollBar()->maximum() > 0, scrolls);
            if (!scrolls) // all of it in view at once
                QVERIFY(view->document()->size().height() <= view->viewport()->height() + 1);
            QVERIFY(OkOf(box)->isVisible());
        });
    }

    // A typed text that starts right to left is laid out as typed, and the English sentence after it
    // still reads left to right.
    void rightToLeftTextKeepsTheSentenceInOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Hebrew") << QStringLiteral("שלום");
        QTest::newRow("Arabic and a digit") << QStringLiteral("سلام1");
    }
    void rightToLeftTextKeepsTheSentenceInOrder()
    {
        QFETCH(QString, typed);
        FailWith(typed, [&](QDialog* box) {
            QPlainTextEdit* view = ViewOf(box);
            QVERIFY2(view, "the box shows no text");
            const QString message = Invalid(typed);
            const QTextLayout* layout = view->document()->firstBlock().layout();
            const qsizetype is = message.indexOf(QLatin1String("is not")), value = message.indexOf(QLatin1String("value"));
            QVERIFY2(XOf(layout, 0) < XOf(layout, is) && XOf(layout, is) < XOf(layout, value),
                     "the words of the message are out of order");
        });
    }

    // A selection copies exactly the characters selected: dragged with the mouse over a short text,
    // and, in a long text, across the pieces it is laid out in, with no break between them.
    void selectionCopiesExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("short, dragged with the mouse") << QStringLiteral("abc1");
        QTest::newRow("long, across pieces") << QStringLiteral("1 23 456 7890 ").repeated(2000);
        QTest::newRow("long, one word across pieces") << QString(9000, u'x');
    }
    void selectionCopiesExactly()
    {
        QFETCH(QString, typed);
        const QString message = Invalid(typed);
        FailWith(typed, [&](QDialog* box) {
            QPlainTextEdit* view = ViewOf(box);
            QVERIFY(view);
            const QString laid = view->document()->toPlainText();
            if (laid == message) {
                // Dragged with the mouse from the left edge to the middle of the text's line.
                QWidget* area = view->viewport();
                const int y = view->fontMetrics().height() / 2;
                QTest::mousePress(area, Qt::LeftButton, {}, QPoint(1, y));
                QTest::mouseMove(area, QPoint(area->width() / 2, y));
                QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() / 2, y));
                const QString copied = CopiedAtFocus(box);
                QCOMPARE(copied, view->textCursor().selectedText());
                QVERIFY2(copied.size() > 3 && message.startsWith(copied), qPrintable(copied));
                view->moveCursor(QTextCursor::Start);
                return;
            }
            QVERIFY2(laid.count(u'\n') >= 4, "the text is laid out in pieces");
            const int end = 4 * 2048 + 100;
            QTextCursor cursor(view->document());
            cursor.setPosition(10);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
            view->setFocus();
            // The message has no line break: every one in the view is the view's own.
            const int breaksBefore = int(laid.left(10).count(u'\n')), breaks = int(laid.left(end).count(u'\n'));
            QCOMPARE(CopiedAtFocus(box), message.mid(10 - breaksBefore, end - 10 - (breaks - breaksBefore)));
            view->moveCursor(QTextCursor::Start);
        });
    }

    // Megabytes of lines give the box no more paragraphs than as many characters on one line would
    // (a paragraph for every line took seconds and gigabytes): each line break is shown as a
    // character, and a copy of the whole text has every one of them back.
    void manyLinesKeepTheBoxSmall_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1 MB of short lines") << QStringLiteral("a b\n").repeated(1024 * 1024 / 4);
        QTest::newRow("1 MB of newlines") << QString(1024 * 1024, u'\n');
        QTest::newRow("1 MB of Windows line ends") << QStringLiteral("1\r\n").repeated(1024 * 1024 / 3);
    }
    void manyLinesKeepTheBoxSmall()
    {
        QFETCH(QString, typed);
        const QString message = Invalid(typed);
        FailWith(typed, [&](QDialog* box) {
            QPlainTextEdit* view = ViewOf(box);
            QVERIFY2(view, "the box shows no text");
            const QTextDocument* document = view->document();
            // Pieces of a thousand characters at the least, and no character but the message's and
            // the pieces' breaks.
            QVERIFY2(document->blockCount() <= message.size() / 1000 + 1, qPrintable(QString::number(document->blockCount())));
            QVERIFY(document->characterCount() <= message.size() + document->blockCount());
            const QString first = document->firstBlock().text();
            const qsizetype lineBreak = message.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
            QVERIFY(first.size() > lineBreak);
            QVERIFY2(first[lineBreak].isPrint() && !first[lineBreak].isSpace(), "a line break shows nothing");
            view->selectAll();
            QCOMPARE(CopiedAtFocus(box), message);
            view->moveCursor(QTextCursor::Start);
        });
    }

    // A long text lies in the view's pieces (paragraphs) so that each piece starts on a whole
    // character cluster, as a finder over the whole message finds them: a letter with its marks, both
    // halves of a surrogate pair, a flag's two letters, CR with its LF. Where words are short, each
    // piece but the last ends after a space or a line break, not inside a word.
    void piecesKeepClustersAndWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("endsAfterSpaces");
        QTest::newRow("letters with two combining marks") << QStringLiteral("e\u0301\u0323").repeated(3000) << false;
        QTest::newRow("surrogate pairs") << QStringLiteral("\U0001D7D8").repeated(5000) << false;
        QTest::newRow("flags") << QStringLiteral("\U0001F1F7\U0001F1FA").repeated(3000) << false;
        QTest::newRow("a flag after a letter") << u'x' + QStringLiteral("\U0001F1F7\U0001F1FA").repeated(3000) << false;
        QTest::newRow("a space with a combining mark") << QStringLiteral("ab \u0301").repeated(3000) << false;
        QTest::newRow("Windows line ends") << QStringLiteral("1\r\n").repeated(3000) << true;
        QTest::newRow("mixed scripts")
            << QStringLiteral("Жук e\u0301 \U0001F1F7\U0001F1FA \u0915\u094D\u0937 \u05E9\u05DC\u05D5\u05DD\n").repeated(300) << true;
        QTest::newRow("short words") << QStringLiteral("1 23 456 7890 ").repeated(2000) << true;
        QTest::newRow("short lines") << QStringLiteral("a b\n").repeated(3000) << true;
    }
    void piecesKeepClustersAndWords()
    {
        QFETCH(QString, typed);
        QFETCH(bool, endsAfterSpaces);
        const QString message = Invalid(typed);
        const std::unique_ptr<QDialog> box(NewErrorBox(QStringLiteral("adder"), message, nullptr));
        const QTextDocument* document = ViewOf(box.get())->document();
        QVERIFY2(document->blockCount() >= 3, "the text is laid out in pieces");
        QCOMPARE(document->characterCount(), message.size() + document->blockCount()); // a character for each
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, message);
        for (QTextBlock block = document->firstBlock().next(); block.isValid(); block = block.next()) {
            clusters.setPosition(block.position() - block.blockNumber());
            QVERIFY2(clusters.isAtBoundary(), qPrintable(QStringLiteral("piece %1 starts inside a cluster").arg(block.blockNumber())));
            const QString before = block.previous().text();
            if (endsAfterSpaces)
                QVERIFY2(before.endsWith(u' ') || !before.back().isLetterOrNumber(),
                         qPrintable(QStringLiteral("piece %1 ends inside a word: %2").arg(block.blockNumber() - 1).arg(before.right(8))));
        }
    }

    // A selection that ends or starts just where one piece ends and the next begins copies exactly
    // the characters selected, as the view itself has them, less its own break.
    void selectionAtAPieceBreakCopiesExactly_data()
    {
        QTest::addColumn<int>("anchor");   // from the second piece's start
        QTest::addColumn<int>("position"); // likewise
        QTest::newRow("ending where a piece ends") << -40 << -1;
        QTest::newRow("ending where the next piece begins") << -40 << 0;
        QTest::newRow("starting where a piece ends") << -1 << 40;
        QTest::newRow("starting where the next piece begins") << 0 << 40;
        QTest::newRow("made backwards to where a piece ends") << 40 << -1;
    }
    void selectionAtAPieceBreakCopiesExactly()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        const QString message = Invalid(QStringLiteral("1 23 456 7890 ").repeated(2000));
        const std::unique_ptr<QDialog> box(NewErrorBox(QStringLiteral("adder"), message, nullptr));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QPlainTextEdit* view = ViewOf(box.get());
        const QTextBlock second = view->document()->firstBlock().next();
        QVERIFY2(second.isValid(), "the text is laid out in pieces");
        QTextCursor cursor(view->document());
        cursor.setPosition(second.position() + anchor);
        cursor.setPosition(second.position() + position, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
        const QString selected = cursor.selectedText().remove(QChar::ParagraphSeparator);
        QVERIFY(selected.size() >= 39 && message.contains(selected));
        view->setFocus();
        QCOMPARE(CopiedAtFocus(box.get()), selected);
    }

    // A short text's box looks as the toolkit's message box with the plain message does: a text on
    // one line gives the same pixels; a wrapped one (whose lines the box breaks at its own measure) the
    // same icon, the text starting in the same place with the same glyphs, and OK in the same place
    // from the box's corner.
    void shortBoxLooksAsAMessageBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("one character") << "x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one line") << "abc" << false;
        QTest::newRow("words, wrapped") << QStringLiteral("1 ").repeated(60) << true;
    }
    void shortBoxLooksAsAMessageBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, wraps);
        const QString message = Invalid(typed);
        QMessageBox reference(QMessageBox::Critical, QStringLiteral("adder"), QString(), QMessageBox::Ok);
        reference.setTextFormat(Qt::PlainText);
        reference.setText(message);
        reference.setTextInteractionFlags(Qt::TextSelectableByMouse);
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        const std::unique_ptr<QDialog> box(NewErrorBox(QStringLiteral("adder"), message, nullptr));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage actual = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(box->minimumSize(), box->maximumSize()); // no maximise where the size is fixed
        if (!wraps) {
            QCOMPARE(actual.size(), expected.size());
            QVERIFY(actual == expected);
            return;
        }
        const auto same = [&](const QRect& area) { return actual.copy(area) == expected.copy(area); };
        const auto* icon = box->findChild<QLabel*>(QStringLiteral("ErrorBoxIcon"));
        QVERIFY(icon);
        QVERIFY2(same(QRect(QPoint(0, 0), icon->geometry().bottomRight())), "the icon differs");
        // The first words of the text's first line.
        QPlainTextEdit* view = ViewOf(box.get());
        const QFontMetrics metrics = view->fontMetrics();
        QVERIFY(view->document()->firstBlock().layout()->lineCount() > 1);
        const QRect words(view->mapTo(box.get(), QPoint(0, 0)), QSize(metrics.horizontalAdvance(message.left(20)), metrics.height()));
        QVERIFY2(same(words), "the text's first line differs");
        QPushButton* ok = OkOf(box.get());
        QAbstractButton* theirs = reference.button(QMessageBox::Ok);
        const auto fromCorner = [](const QWidget* button, const QWidget* window) {
            return QRect(button->mapTo(window, QPoint(0, 0)), button->size()).bottomRight() - window->rect().bottomRight();
        };
        QCOMPARE(fromCorner(ok, box.get()), fromCorner(theirs, &reference));
        QCOMPARE(ok->grab().toImage(), theirs->grab().toImage());
    }

    void dismissedByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        for (const auto& [form, typed] : {std::pair{"short text", QStringLiteral("?")}, {"long text", QString(5000, u'?')}}) {
            QTest::addRow("Return, %s", form) << int(Qt::Key_Return) << typed;
            QTest::addRow("keypad Enter, %s", form) << int(Qt::Key_Enter) << typed;
            QTest::addRow("Space, %s", form) << int(Qt::Key_Space) << typed;
            QTest::addRow("Esc, %s", form) << int(Qt::Key_Escape) << typed;
        }
    }

    void dismissedByKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        bool closed = false;
        FailWith(typed, [&](QDialog* box) {
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused, OkOf(box));
            QTest::keyClick(focused, Qt::Key(key));
            closed = !box->isVisible();
        });
        QVERIFY(closed);
    }
};

ADDER_TEST_MAIN(ErrorBoxTest)

#include "ErrorBoxTest.moc"
