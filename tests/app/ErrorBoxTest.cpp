// The error box as a user meets it: it fits the screen whatever the text, shows all of it, lets it
// be selected and copied exactly, keeps the message's words in order whatever direction marks the
// typed text holds, and goes away by OK, Enter, Space or Esc.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTest>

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
    void FailWith(const QString& typed, const std::function<void(QMessageBox*)>& inspect)
    {
        Fields(form).SetInputs({typed, "1", "1", "1"});
        BoxWatcher boxes([&] { inspect(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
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

    void fitsTheScreenWithTheWholeText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short") << "abc" << false;
        QTest::newRow("400 nines, one word") << QString(400, u'9') << false;
        QTest::newRow("100000 characters with spaces") << QStringLiteral("1 ").repeated(50000) << true;
        QTest::newRow("100000 characters, one word") << QString(100000, u'7') << true;
    }

    void fitsTheScreenWithTheWholeText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, scrolls);
        FailWith(typed, [&](QMessageBox* box) {
            QVERIFY(box);
            const QRect available = box->screen()->availableGeometry();
            QVERIFY2(available.contains(box->frameGeometry()),
                     qPrintable(QStringLiteral("box %1x%2 at %3,%4").arg(box->width()).arg(box->height()).arg(box->x()).arg(box->y())));
            qInfo("%lld characters: box %dx%d", qlonglong(typed.size()), box->width(), box->height());
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QVERIFY(ok->isVisible());
            QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            auto* scroll = box->findChild<QScrollArea*>();
            QCOMPARE(scroll != nullptr, scrolls);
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
            if (scroll) {
                // All of it can be scrolled into view.
                QScrollBar* bar = scroll->verticalScrollBar();
                QVERIFY(bar->maximum() > 0);
                QCOMPARE(bar->maximum() + scroll->viewport()->height(), label->height());
            }
        });
    }

    void shortMessageLooksAsBefore()
    {
        FailWith(QStringLiteral("x"), [](QMessageBox* box) {
            QVERIFY(!box->findChild<QScrollArea*>());
            QVERIFY(box->width() < 500 && box->height() < 200);
            QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
        });
    }

    // A selection copies as the message has it: the marks that isolate the typed text are not part
    // of what is copied.
    void selectionCopiesExactly()
    {
        const QString typed = QStringLiteral("\u202Eabc1");
        FailWith(typed, [&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            label->setSelection(0, 8); // "'", a mark, the five typed characters, a mark
            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), u'\'' + typed);
            label->setSelection(0, 0);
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
        const QString shown = ShownErrorText(message).Text;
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
        FailWith(QStringLiteral("?"), [&](QMessageBox* box) {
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
