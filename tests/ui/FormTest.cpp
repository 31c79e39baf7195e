// The main window driven as a user drives it: real clicks and keys on an offscreen screen at 96 dpi.
#include <QDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

#include "BoxWatcher.h"
#include "MainFormTest.h"
#include "platform/Fonts.h"
#include "app/Application.h"
#include "ui/layout/Layout.h"
#include "ui/controls/TButton.h"

// Counts the events of one type an object receives, ahead of any filter installed before it.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type_;
        return false;
    }
    int count = 0;

private:
    const QEvent::Type type_;
};

class FormTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    void SetInputs(const QStringList& texts) const { Fields(form).SetInputs(texts); }
    QStringList Inputs() const { return Fields(form).Inputs(); }
    QStringList Outputs() const { return Fields(form).Outputs(); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        form = ShowMainForm(true);
        QVERIFY(form);
    }

    void init()
    {
        form->Button2Click();
        form->resize(kClientWidth, kClientHeight);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void frame()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Модель полного одноразрядного сумматора"));
        QCOMPARE(form->pos(), QPoint(184, 29));
        QCOMPARE(form->size(), QSize(1160, 708));
        QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
        const QFontInfo windowFont(form->font());
        QCOMPARE(windowFont.pixelSize(), 11);
        QVERIFY(form->isWindow());
        QVERIFY(!qobject_cast<QDialog*>(form)); // so no button is pressed by Enter or Esc
        QVERIFY(form->findChildren<QMenuBar*>().isEmpty());
        QVERIFY(!(form->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    }

    // A machine without fonts draws boxes and reports nothing, so the resolved family is checked.
    void fontResolvesToInstalledFace()
    {
        const QFontInfo info(WindowFont(21));
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 21);
        QCOMPARE(QFontInfo(form->Edit1->font()).family(), QStringLiteral("Liberation Sans"));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Edit1 X1") << "Edit1" << QRect(8, 192, 41, 32) << 21 << "";
        QTest::newRow("Edit2 Y1") << "Edit2" << QRect(8, 232, 41, 32) << 21 << "";
        QTest::newRow("Edit3 X2") << "Edit3" << QRect(8, 448, 41, 32) << 21 << "";
        QTest::newRow("Edit4 Y2") << "Edit4" << QRect(8, 496, 41, 32) << 21 << "";
        QTest::newRow("Edit5 P1 leaving") << "Edit5" << QRect(960, 296, 41, 32) << 21 << "";
        QTest::newRow("Edit6 P1 entering") << "Edit6" << QRect(88, 424, 41, 32) << 21 << "";
        QTest::newRow("Edit7 S1") << "Edit7" << QRect(1104, 240, 41, 32) << 21 << "";
        QTest::newRow("Edit8 S2") << "Edit8" << QRect(1104, 424, 41, 32) << 21 << "";
        QTest::newRow("Edit9 P2") << "Edit9" << QRect(960, 624, 41, 32) << 21 << "";
        QTest::newRow("Button1 compute") << "Button1" << QRect(776, 16, 121, 49) << 17 << "Вычислить";
        QTest::newRow("Button2 clear") << "Button2" << QRect(896, 16, 121, 49) << 17 << "Очистить";
        QTest::newRow("Button3 close") << "Button3" << QRect(1016, 16, 121, 49) << 17 << "Закрыть";
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, fontPx);
        QFETCH(QString, caption);
        auto* widget = CanvasOf(form)->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(PlaceOnCanvas(widget), geometry);
        QCOMPARE(widget->mapTo(form, QPoint(0, 0)), geometry.topLeft()); // relative to the client area
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), fontPx);
        QVERIFY(!widget->font().bold() && !widget->font().italic());
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
        }
    }

    void fieldTakesTextLongerThanQtDefaultLimit()
    {
        const QString longText(40000, u'1');
        form->Edit1->setText(longText);
        QCOMPARE(form->Edit1->text().size(), longText.size());
    }

    void tabWalksFieldsThenButtonsAndWraps()
    {
        const QStringList expected{"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                   "Edit8", "Edit9", "Button1", "Button2", "Button3", "Edit1"};
        Click(form->Edit1);
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QStringList walked;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, expected);
    }

    void onlyFieldsAndButtonsTakeFocus()
    {
        QStringList focusable;
        for (QWidget* widget : form->findChildren<QWidget*>())
            if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(form))
                focusable << widget->objectName();
        focusable.sort();
        QCOMPARE(focusable, (QStringList{"Button1", "Button2", "Button3", "Edit1", "Edit2", "Edit3", "Edit4",
                                         "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"}));
    }

    void tabSelectsWholeTextButClickDoesNot()
    {
        form->Edit2->setText(QStringLiteral("101"));
        Click(form->Edit1);
        QTest::keyClick(form->Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Edit2);
        QCOMPARE(form->Edit2->selectedText(), QStringLiteral("101"));

        form->Edit3->setText(QStringLiteral("11"));
        Click(form->Edit3);
        QCOMPARE(QApplication::focusWidget(), form->Edit3);
        QVERIFY(form->Edit3->selectedText().isEmpty());
    }

    // Entered by Tab from a button, a field selects its text just after the reader is told of the
    // focus; what the user did in the meantime, already waiting when the Tab is handled, acts as on
    // a field entered at once: a digit replaces the text, a click places the caret.
    void inputTypedAheadOfTheSelection_data()
    {
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("a digit replaces the text") << false << "1" << "";
        QTest::newRow("a click selects nothing") << true << "101" << "";
    }
    void inputTypedAheadOfTheSelection()
    {
        QFETCH(bool, click);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        form->Edit1->setText(QStringLiteral("101"));
        form->Button3->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), form->Button3);
        QCoreApplication::postEvent(form->Button3, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QCoreApplication::postEvent(form->Button3, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
        const QPointF at(form->Edit1->width() / 2.0, form->Edit1->height() / 2.0);
        const auto post = [&](QEvent* event) { QCoreApplication::postEvent(form->Edit1, event); };
        if (click) {
            post(new QMouseEvent(QEvent::MouseButtonPress, at, form->Edit1->mapToGlobal(at), Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier));
            post(new QMouseEvent(QEvent::MouseButtonRelease, at, form->Edit1->mapToGlobal(at), Qt::LeftButton,
                                 Qt::NoButton, Qt::NoModifier));
        } else {
            post(new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
            post(new QKeyEvent(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), form->Edit1, 30000);
        QCoreApplication::processEvents(); // the selection's own call, queued behind what came first
        QCOMPARE(form->Edit1->text(), text);
        QCOMPARE(form->Edit1->selectedText(), selected);
    }

    void compute_data()
    {
        QTest::addColumn<QStringList>("inputs");  // X1, Y1, X2, Y2
        QTest::addColumn<QStringList>("outputs"); // P1, P1, S1, S2, P2
        QTest::newRow("01 + 01 = 010") << QStringList{"1", "1", "0", "0"} << QStringList{"1", "1", "0", "1", "0"};
        QTest::newRow("11 + 11 = 110") << QStringList{"1", "1", "1", "1"} << QStringList{"1", "1", "0", "1", "1"};
        QTest::newRow("11 + 10 = 101") << QStringList{"1", "0", "1", "1"} << QStringList{"0", "0", "1", "0", "1"};
        QTest::newRow("00 + 00 = 000") << QStringList{"0", "0", "0", "0"} << QStringList{"0", "0", "0", "0", "0"};
        QTest::newRow("11 + 01 = 100, nonzero values are ones") << QStringList{"7", "-1", "$A", " 0"}
                                                               << QStringList{"1", "1", "0", "0", "1"};
    }

    void compute()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, outputs);
        SetInputs(inputs);
        form->Edit7->setText(QStringLiteral("typed over")); // an output field is editable; Compute overwrites it
        BoxWatcher boxes;
        Click(form->Button1);
        QCOMPARE(boxes.Boxes().size(), std::size_t{0});
        QCOMPARE(Outputs(), outputs);
        QCOMPARE(Inputs(), inputs); // inputs keep exactly what was typed
    }

    // Every pair of two-digit numbers, typed digit by digit into the fields of their signals, gives
    // the sum of ordinary binary addition in S1, S2 and P2, and the low digits' carry in both P1s.
    void computeAddsAsBinaryNumbers()
    {
        const Fields fields(form);
        const auto digit = [](int value, int bit) { return QString::number((value >> bit) & 1); };
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                fields.Set(TSignal::X1, digit(x, 0));
                fields.Set(TSignal::X2, digit(x, 1));
                fields.Set(TSignal::Y1, digit(y, 0));
                fields.Set(TSignal::Y2, digit(y, 1));
                form->Button1->click();
                const int sum = x + y;
                const QString what = QStringLiteral("%1 + %2").arg(x).arg(y);
                QVERIFY2(fields.Text(TSignal::S1) == digit(sum, 0), qPrintable(what));
                QVERIFY2(fields.Text(TSignal::S2) == digit(sum, 1), qPrintable(what));
                QVERIFY2(fields.Text(TSignal::P2) == digit(sum, 2), qPrintable(what));
                QVERIFY2(fields.Text(TSignal::P1) == QString::number((x & 1) & (y & 1)), qPrintable(what));
            }
    }

    void spacePressesFocusedButton()
    {
        SetInputs({"1", "1", "0", "0"});
        Click(form->Edit1);
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        QTest::keyClick(form->Button1, Qt::Key_Space);
        QCOMPARE(Outputs(), (QStringList{"1", "1", "0", "1", "0"}));
    }

    // A focused button is pressed by Return and keypad Enter as by Space: one click, one handler run.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fields"); // all nine afterwards
        const QStringList computed{"1", "1", "0", "0", "1", "1", "0", "1", "0"};
        QTest::newRow("Return on Compute") << int(Qt::Key_Return) << "Button1" << computed;
        QTest::newRow("keypad Enter on Compute") << int(Qt::Key_Enter) << "Button1" << computed;
        QTest::newRow("Space on Compute") << int(Qt::Key_Space) << "Button1" << computed;
        QTest::newRow("Return on Clear") << int(Qt::Key_Return) << "Button2" << QStringList(9, QString());
        QTest::newRow("keypad Enter on Clear") << int(Qt::Key_Enter) << "Button2" << QStringList(9, QString());
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(QStringList, fields);
        SetInputs({"1", "1", "0", "0"});
        auto* target = CanvasOf(form)->findChild<TButton*>(button);
        target->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(target, &QPushButton::clicked);
        BoxWatcher boxes;
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QTest::qWait(20);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(boxes.Boxes().empty());
        QCOMPARE(Fields(form).All(), fields);
    }

    // A key held down on a focused button: one press, the keyboard's repeats, one release. The
    // button is clicked once, whatever the key.
    void heldKeyClicksOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return held") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter held") << int(Qt::Key_Enter);
        QTest::newRow("Space held") << int(Qt::Key_Space);
    }

    void heldKeyClicksOnce()
    {
        QFETCH(int, key);
        form->Button2->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(form->Button2, &QPushButton::clicked);
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, modifiers, text, repeat);
            QApplication::sendEvent(form->Button2, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < 5; ++i) { // as X11 repeats a held key: a release and a press, both marked
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(clicks.size(), 1);
    }

    // Esc never presses anything, and neither does Enter while a field has the focus.
    void keysThatPressNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Esc on Compute") << int(Qt::Key_Escape) << "Button1";
        QTest::newRow("Esc on Close") << int(Qt::Key_Escape) << "Button3";
        QTest::newRow("Return in a field") << int(Qt::Key_Return) << "Edit4";
        QTest::newRow("keypad Enter in a field") << int(Qt::Key_Enter) << "Edit4";
        QTest::newRow("Esc in a field") << int(Qt::Key_Escape) << "Edit4";
        QTest::newRow("Return in an output field") << int(Qt::Key_Return) << "Edit9";
    }

    void keysThatPressNothing()
    {
        QFETCH(int, key);
        QFETCH(QString, focused);
        SetInputs({"1", "1", "0", "0"});
        auto* target = CanvasOf(form)->findChild<QWidget*>(focused);
        target->setFocus(Qt::TabFocusReason);
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (TButton* button : {form->Button1, form->Button2, form->Button3})
            clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        BoxWatcher boxes;
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QTest::qWait(20);
        for (const auto& spy : clicks)
            QCOMPARE(spy->size(), 0);
        QVERIFY(boxes.Boxes().empty());
        QVERIFY(form->isVisible());
        QCOMPARE(Outputs(), QStringList(5, QString()));
        QCOMPARE(Inputs(), (QStringList{"1", "1", "0", "0"}));
    }

    void badInputShowsOneErrorBox_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("text");
        QTest::newRow("fresh window: empty X1") << QStringList(4, QString()) << Invalid("");
        QTest::newRow("first failure named") << QStringList{"abc", "1", "?", "1"} << Invalid("abc");
        QTest::newRow("Y2 last") << QStringList{"1", "1", "1", "1.0"} << Invalid("1.0");
        QTest::newRow("trailing space kept") << QStringList{"1 ", "1", "1", "1"} << Invalid("1 ");
        QTest::newRow("markup shown as typed") << QStringList{"<b>x</b>", "1", "1", "1"} << Invalid("<b>x</b>");
        QTest::newRow("Cyrillic text quoted") << QStringList{"1", "один", "1", "1"} << Invalid("один");
    }

    void badInputShowsOneErrorBox()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, text);
        SetInputs(inputs);
        BoxWatcher boxes;
        Click(form->Button1);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        const SeenBox& box = boxes.Boxes().front();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, ApplicationTitle(QCoreApplication::applicationFilePath()));
        QVERIFY(box.title != form->windowTitle());
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY(box.criticalIcon);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(Inputs(), inputs);
        QCOMPARE(Outputs(), QStringList(5, QString()));
    }

    void failureKeepsOldResultsAndWindowUsable()
    {
        SetInputs({"1", "1", "0", "0"});
        Click(form->Button1);
        const QStringList results{"1", "1", "0", "1", "0"};
        QCOMPARE(Outputs(), results);

        form->Edit3->setText(QStringLiteral("x"));
        QString clearedWhileOpen;
        BoxWatcher boxes([&] {
            // The main window takes no input while the box is open: a click on Clear, delivered as
            // the window system delivers it, does nothing.
            const QPoint clear = form->Button2->mapTo(form, form->Button2->rect().center());
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, clear);
            clearedWhileOpen = form->Edit1->text();
        });
        Click(form->Button1);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, Invalid("x"));
        QCOMPARE(clearedWhileOpen, QStringLiteral("1"));
        QCOMPARE(Outputs(), results);
        QCOMPARE(Inputs(), (QStringList{"1", "1", "x", "0"}));

        // Focus is back on the control that had it, and the window works on.
        QTRY_COMPARE(QApplication::focusWidget(), form->Button1);
        form->Edit3->setText(QStringLiteral("1"));
        Click(form->Button1);
        QCOMPARE(Outputs(), (QStringList{"1", "1", "0", "0", "1"}));
    }

    // Without a window manager the focus goes to the screen's root when the box closes, and the
    // window is left with no focused control; the program puts it back on Вычислить itself. Here
    // the focus is taken away while the box is open, as such a desktop does.
    void focusReturnsToComputeWhereverTheDesktopPutIt()
    {
        SetInputs({"1", "1", "1", "1"});
        Click(form->Button1);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        form->Edit1->clear();
        BoxWatcher boxes([&] { form->Button1->clearFocus(); });
        Click(form->Button1);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QTRY_COMPARE(QApplication::focusWidget(), form->Button1);
    }

    void focusReturnsToFieldWithoutSelecting()
    {
        SetInputs({"q", "1", "1", "1"});
        Click(form->Edit2);
        form->Edit2->setCursorPosition(0);
        BoxWatcher boxes;
        form->Button1->click(); // a click that leaves the focus where it was
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QTRY_COMPARE(QApplication::focusWidget(), form->Edit2);
        QVERIFY(form->Edit2->selectedText().isEmpty());
    }

    // A field takes a megabyte and keeps it exact: its text, a selection of it, a copy, and the
    // error box's message.
    void megabyteFieldStaysExact()
    {
        const QString typed = QStringLiteral("0123456789abcde ").repeated(64 * 1024) + QStringLiteral("\u00e9z");
        SetInputs({QString(), "1", "1", "1"});
        form->Edit1->setText(typed);
        QCOMPARE(form->Edit1->text(), typed);
        form->Edit1->setSelection(5, 1000);
        QCOMPARE(form->Edit1->selectedText(), typed.mid(5, 1000));
        form->Edit1->selectAll();
        form->Edit1->copy();
        QCOMPARE(QApplication::clipboard()->text(), typed);
        BoxWatcher boxes;
        Click(form->Button1);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, Invalid(typed));
        QCOMPARE(form->Edit1->text(), typed);
        SetInputs({});
    }

    // The caret's blink timer ticks in a focused field of the active window. Each tick the toolkit's
    // editing engine handles works out the cursor's place in the whole text: a short text's ticks
    // reach it, to blink the caret; a long text's, whose caret is painted steady, never do.
    void idleLongFieldDropsCaretTicks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reachEngine");
        QTest::newRow("short text blinks") << QStringLiteral("101") << true;
        QTest::newRow("megabyte of digits") << QString(1024 * 1024, u'7') << false;
        QTest::newRow("megabyte of short lines") << QStringLiteral("a b\n").repeated(256 * 1024) << false;
        QTest::newRow("long text shortened blinks again") << QStringLiteral("1") << true;
    }
    void idleLongFieldDropsCaretTicks()
    {
        QFETCH(QString, text);
        QFETCH(bool, reachEngine);
        Click(form->Edit1);
        form->Edit1->setText(QString(100000, u'5'));
        form->Edit1->setText(text);
        QTRY_VERIFY_WITH_TIMEOUT(form->Edit1->hasFocus(), 30000);
        // The engine, which owns the blink timer, is the field's first child. Its event filters run
        // last installed first: every tick, then the field's own filter, then the ticks let through.
        QObject* engine = form->Edit1->children().value(0);
        QVERIFY(engine);
        EventCounter through(engine, QEvent::Timer);
        engine->installEventFilter(form->Edit1);
        EventCounter ticks(engine, QEvent::Timer);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count >= 3, 30000); // the deadline holds on a busy machine
        QCOMPARE(through.count > 0, reachEngine);
        SetInputs({});
    }

    // A long text shows where its cursor is: after Home, its first characters, as the toolkit shows
    // a text made of those characters alone.
    void longTextShowsItsStartAfterHome_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("digits") << QStringLiteral("0123456789").repeated(40);
        QTest::newRow("short lines") << QStringLiteral("a b\n").repeated(100);
    }
    void longTextShowsItsStartAfterHome()
    {
        QFETCH(QString, start);
        const auto homeRender = [&](const QString& text) {
            Click(form->Edit1);
            form->Edit1->setText(text);
            QTest::keyClick(form->Edit1, Qt::Key_Home);
            return form->Edit1->grab().toImage();
        };
        const QImage shortRender = homeRender(start);
        const QImage longRender = homeRender(start + QString(100000, u'9'));
        QCOMPARE(longRender, shortRender);
        SetInputs({});
    }

    // A field that gets the focus back when its window is activated again selects its whole text,
    // as Tab does, so that what is typed next replaces it.
    void reactivationSelectsTheField()
    {
        SetInputs({"12", "1", "1", "1"});
        Click(form->Edit1);
        form->Edit1->setCursorPosition(1);
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTRY_COMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(form->Edit1->selectedText(), QStringLiteral("12"));
        other.hide();
    }

    void clearEmptiesAllNine()
    {
        SetInputs({"1", "1", "1", "1"});
        Click(form->Button1);
        QCOMPARE(Outputs(), (QStringList{"1", "1", "0", "1", "1"}));
        Click(form->Button2);
        QCOMPARE(Fields(form).All(), QStringList(9, QString()));

        BoxWatcher boxes; // Compute after Clear reports the empty X1
        Click(form->Button1);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, Invalid(""));
    }

    void scrollBarsOnlyWhenSmallerThanDrawing_data()
    {
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("stored size") << QSize(1160, 708) << false << false;
        QTest::newRow("larger") << QSize(1800, 1100) << false << false;
        QTest::newRow("narrow") << QSize(700, 1000) << true << false;
        QTest::newRow("short") << QSize(1400, 400) << false << true;
        QTest::newRow("small") << QSize(500, 300) << true << true;
    }

    void scrollBarsOnlyWhenSmallerThanDrawing()
    {
        QFETCH(QSize, clientSize);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        form->resize(clientSize);
        QTRY_COMPARE(ClientAreaOf(form)->size(), clientSize);
        QTRY_COMPARE(ClientAreaOf(form)->horizontalScrollBar()->isVisible(), horizontal);
        QTRY_COMPARE(ClientAreaOf(form)->verticalScrollBar()->isVisible(), vertical);
        QCOMPARE(CanvasOf(form)->mapTo(form, QPoint(0, 0)), QPoint(0, 0)); // kept at the top-left
        QCOMPARE(form->Edit1->mapTo(form, QPoint(0, 0)), QPoint(8, 192));
    }

    void noScrollBarsEvenOnFirstFrame()
    {
        TForm1 fresh;
        fresh.show(); // no event processed yet: what the first frame would paint
        QVERIFY(!ClientAreaOf(&fresh)->horizontalScrollBar()->isVisible());
        QVERIFY(!ClientAreaOf(&fresh)->verticalScrollBar()->isVisible());
    }

    void iconIsSet()
    {
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(!form->windowIcon().isNull());
    }

    // Last: closing the main window ends the event loop.
    void closeButtonEndsLoop()
    {
        bool ended = false;
        QTimer::singleShot(0, form, [this] { QTest::mouseClick(form->Button3, Qt::LeftButton); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // fails the test instead of hanging
        const int code = Application->exec();
        ended = code == 0;
        QVERIFY(ended);
        QVERIFY(!form->isVisible());
    }
};

ADDER_TEST_MAIN(FormTest)

#include "FormTest.moc"
