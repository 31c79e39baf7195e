// The error box as a user meets it: it fits the screen whatever the text, shows all of it, lets it
// be selected and copied exactly, keeps the message's words in order whatever direction marks the
// typed text holds, and goes away by OK, Enter, Space or Esc.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

#include <algorithm>
#include <functional>

#include "BoxWatcher.h"
#include "MainFormTest.h"
#include "app/ErrorBox.h"
#include "ui/controls/TButton.h"

class ErrorBoxTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    // Presses Compute with X1 holding typed; inspect runs while the one box is open.
    void FailWith(const QString& typed, const std::function<void(TErrorBox*)>& inspect)
    {
        Fields(form).SetInputs({typed, "1", "1", "1"});
        BoxWatcher boxes([&] { inspect(qobject_cast<TErrorBox*>(QApplication::activeModalWidget())); });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, Invalid(typed)); // copied whole, byte for byte
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm(true);
        QVERIFY(form);
    }

    // The shown text less what the box added: the message, exactly.
    static QString Unmarked(const TErrorBox* box)
    {
        const QStringView shown(box->ShownText());
        QString text;
        qsizetype from = 0;
        for (const qsizetype at : box->ShownTextInserted()) {
            text += shown.mid(from, at - from);
            from = at + 1;
        }
        text += shown.mid(from);
        return text;
    }

    void fitsTheScreenWithTheWholeText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("laidOutInView"); // only what is in view is laid out
        const auto row = [](const char* why, const QString& typed, bool scrolls, bool inView) {
            QTest::newRow(why) << typed << scrolls << inView;
        };
        row("short", "abc", false, false);
        row("400 nines, one word", QString(400, u'9'), false, false);
        row("4000 characters with spaces, shown whole", QStringLiteral("1 ").repeated(2000), false, false);
        row("100000 characters with spaces", QStringLiteral("1 ").repeated(50000), true, true);
        row("100000 characters, one word", QString(100000, u'7'), true, true);
        row("64 KB, one word", QString(64 * 1024, u'x'), true, true);
        row("1 MB with spaces", QStringLiteral("ab ").repeated(1024 * 1024 / 3), true, true);
        row("1 MB of combining marks on each letter", QStringLiteral("e\u0301\u0323").repeated(1024 * 1024 / 3), true, true);
        row("1 MB of direction marks", QStringLiteral("\u202Eabc\u200F1").repeated(1024 * 1024 / 6), true, true);
        row("16 MB with spaces", QStringLiteral("0123456789abcde ").repeated(1024 * 1024), true, true);
    }

    void fitsTheScreenWithTheWholeText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, scrolls);
        QFETCH(bool, laidOutInView);
        FailWith(typed, [&](TErrorBox* box) {
            QVERIFY(box);
            const QRect available = box->screen()->availableGeometry();
            QVERIFY2(available.contains(box->frameGeometry()),
                     qPrintable(QStringLiteral("box %1x%2 at %3,%4").arg(box->width()).arg(box->height()).arg(box->x()).arg(box->y())));
            qInfo("%lld characters: box %dx%d", qlonglong(typed.size()), box->width(), box->height());
            QPushButton* ok = box->OkButton();
            QVERIFY(ok->isVisible());
            QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
            QCOMPARE(box->Scrolls(), scrolls);
            QCOMPARE(Unmarked(box), box->Text());
            auto* view = qobject_cast<QPlainTextEdit*>(box->TextView());
            QCOMPARE(view != nullptr, laidOutInView);
            if (view) {
                // Whole, in paragraphs of a piece each, the first laid out within the view's width.
                QCOMPARE(view->document()->characterCount() - 1, box->ShownText().size());
                QVERIFY2(view->document()->blockCount() >= int(box->Text().size() / kErrorBoxPiece),
                         qPrintable(QString::number(view->document()->blockCount())));
                const QTextLayout* first = view->document()->firstBlock().layout();
                QVERIFY(first && first->lineCount() > 0);
                QVERIFY(first->boundingRect().width() <= view->viewport()->width() + 1);
                QVERIFY(view->verticalScrollBar()->maximum() > 0);
                return;
            }
            auto* label = qobject_cast<QLabel*>(box->TextView());
            QVERIFY(label);
            // No line runs past the label's right edge: a word too long for a line breaks anywhere.
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(label->contentsRect().width());
            layout.endLayout();
            QVERIFY(layout.boundingRect().width() <= label->contentsRect().width() + 1);
            QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(), "the text is cut at the right");
            if (auto* scroll = box->findChild<QScrollArea*>()) {
                // All of it can be scrolled into view.
                QScrollBar* bar = scroll->verticalScrollBar();
                QVERIFY(bar->maximum() > 0);
                QCOMPARE(bar->maximum() + scroll->viewport()->height(), label->height());
            }
        });
    }

    void shortMessageLooksAsBefore()
    {
        FailWith(QStringLiteral("x"), [](TErrorBox* box) {
            QVERIFY(!box->Scrolls());
            QVERIFY(box->width() < 500 && box->height() < 200);
            QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
            QCOMPARE(box->minimumSize(), box->maximumSize()); // no maximise where the size is fixed
        });
    }

    // A short box looks as the toolkit's own message box looks with the same text, pixel for pixel:
    // the icon, the text beside it, OK below, and the size.
    void shortBoxLooksAsAMessageBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("one character") << "x";
        QTest::newRow("one line") << "abc";
        QTest::newRow("one long word, wrapped") << QString(400, u'9');
        QTest::newRow("words, wrapped") << QStringLiteral("1 ").repeated(300);
    }
    void shortBoxLooksAsAMessageBox()
    {
        QFETCH(QString, typed);
        const QString message = Invalid(typed);
        const TQuoted quoted{1, typed.size()};
        QMessageBox reference(QMessageBox::Critical, QStringLiteral("adder"), QString(), QMessageBox::Ok);
        reference.setTextFormat(Qt::PlainText);
        reference.setText(ShownErrorText(message, quoted).Text);
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        TErrorBox box(QStringLiteral("adder"), message, quoted, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage actual = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY(actual == expected);
    }

    // A selection copies as the message has it: the marks that isolate the typed text are not part
    // of what is copied.
    void selectionCopiesExactly()
    {
        const QString typed = QStringLiteral("\u202Eabc1");
        FailWith(typed, [&](TErrorBox* box) {
            auto* label = qobject_cast<QLabel*>(box->TextView());
            QVERIFY(label);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            label->setSelection(0, 8); // "'", a mark, the five typed characters, a mark
            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), u'\'' + typed);
            label->setSelection(0, 0);
        });
    }

    // In a long text, a selection across the pieces it is laid out in, and across the marks that
    // isolate the typed text, copies as the message has it too.
    void longSelectionCopiesExactly()
    {
        const QString typed = QStringLiteral("\u202E").repeated(3) + QStringLiteral("1 23 456 7890 ").repeated(2000);
        FailWith(typed, [&](TErrorBox* box) {
            auto* view = qobject_cast<QPlainTextEdit*>(box->TextView());
            QVERIFY(view);
            const QString message = box->Text();
            QTextCursor cursor(view->document());
            // From the message's first character into the fourth piece.
            const qsizetype end = 3 * kErrorBoxPiece + 100;
            cursor.setPosition(0);
            cursor.setPosition(int(end), QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
            const qsizetype added = std::ranges::count_if(box->ShownTextInserted(), [&](qsizetype at) { return at < end; });
            QVERIFY(added >= 4); // the isolates and at least three piece ends
            QApplication::clipboard()->clear();
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), message.left(end - added));
            view->moveCursor(QTextCursor::Start);
        });
    }

    // U+202E in the typed text reverses only the typed text: the message's own words stay in order,
    // left to right, after it.
    void directionMarksCannotReorderTheMessage()
    {
        const QString message = Invalid(QStringLiteral("\u202Eabc1"));
        const auto xOf = [](const QString& text, qsizetype index) {
            QTextLayout layout(text, WindowFontOrDefault());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(10000);
            layout.endLayout();
            return line.cursorToX(int(index));
        };
        const QString shown = ShownErrorText(message, {1, 5}).Text;
        QCOMPARE(QString(shown).remove(QChar(0x2068)).remove(QChar(0x2069)), message);
        const qsizetype is = shown.indexOf(QLatin1String("is not")), value = shown.indexOf(QLatin1String("value"));
        QVERIFY2(xOf(shown, is) < xOf(shown, value), "the words of the message are out of order");
        // Without the isolation the same text would read backwards.
        QVERIFY(xOf(message, message.indexOf(QLatin1String("is not"))) > xOf(message, message.indexOf(QLatin1String("value"))));
    }

    void dismissedByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void dismissedByKeys()
    {
        QFETCH(int, key);
        bool closed = false;
        FailWith(QStringLiteral("?"), [&](TErrorBox* box) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : box, Qt::Key(key));
            closed = !box->isVisible();
        });
        QVERIFY(closed);
    }

private:
    static QFont WindowFontOrDefault() { return QApplication::font("QMessageBox"); }
};

ADDER_TEST_MAIN(ErrorBoxTest)

#include "ErrorBoxTest.moc"
