// What a screen reader is told about the window, read through QAccessible: the tree a listener
// walks, the names of its items, and how the formulas are read.
#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

#include "BoxWatcher.h"
#include "MainFormTest.h"
#include "platform/ErrorBox.h"
#include "ui/layout/Layout.h"
#include "ui/access/TReader.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TPanel.h"

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    static QAccessibleInterface* Of(QObject* object)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        if (!face)
            qFatal("no accessible interface for %s", qPrintable(object->objectName()));
        return face;
    }
    QAccessibleInterface* Canvas() const { return Of(CanvasOf(form)); }

    // What Orca's title command says of a dialog or an alert: the text of its one label, where that
    // holds every word of its name (else the name alone), the label being a child of the box that is
    // no ancestor of it; empty where the tree does not hold it so.
    static QString TitleSaid(QAccessibleInterface* box)
    {
        const auto labels = box->relations(QAccessible::Label);
        if (labels.isEmpty())
            return box->text(QAccessible::Name);
        if (labels.size() != 1)
            return {};
        QAccessibleInterface* label = labels.front().first;
        const int index = box->indexOfChild(label);
        if (index < 0 || box->child(index) != label || label->parent() != box)
            return {};
        const auto back = label->relations(QAccessible::Labelled);
        if (back.size() != 1 || back.front().first != box)
            return {};
        const QString said = label->text(QAccessible::Name);
        const QRegularExpression notWord(QStringLiteral("[\\W_]+"));
        const QStringList words = said.split(notWord, Qt::SkipEmptyParts);
        for (const QString& word : box->text(QAccessible::Name).split(notWord, Qt::SkipEmptyParts))
            if (!words.contains(word))
                return {};
        return said;
    }

    // What a braille display shows of an announcement, read as Orca reads it: the text of the
    // notification's labels that have no name of their own (a name would be spoken a second time)
    // and that its name does not already hold (Orca drops those); empty where there is none.
    static QString BrailledLine(QAccessibleInterface* notification)
    {
        QStringList shown;
        for (int i = 0; i < notification->childCount(); ++i) {
            QAccessibleInterface* line = notification->child(i);
            if (!line || line->role() != QAccessible::StaticText || !line->text(QAccessible::Name).isEmpty() ||
                line->parent() != notification || notification->indexOfChild(line) != i || !line->textInterface())
                continue;
            const QString text = line->textInterface()->text(0, line->textInterface()->characterCount());
            if (!notification->text(QAccessible::Name).contains(text))
                shown << text;
        }
        return shown.join(u' ');
    }
    static QString NameOf(QAccessibleInterface* face) { return face->object() ? face->object()->objectName() : QString(); }

    // Every interface below root, depth first, as a listener steps through them.
    static void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
    {
        for (int i = 0; i < root->childCount(); ++i)
            if (QAccessibleInterface* child = root->child(i)) {
                visit(child);
                Walk(child, visit);
            }
    }
    // The interface of the item of that name, found by walking the canvas's tree; nullptr when a
    // listener cannot reach it.
    QAccessibleInterface* Reach(const QString& name) const
    {
        QAccessibleInterface* found = nullptr;
        Walk(Canvas(), [&](QAccessibleInterface* face) {
            if (!found && NameOf(face) == name)
                found = face;
        });
        return found;
    }

    // Every label a listener meets and every gate box, with what a reader should hear for it, written
    // out here as the circuit is meant to be read: operators as words, negations with "не", signals in
    // Latin letters, each gate box its gate then the formula of what it computes.
    struct THeard {
        const char* why;
        const char* item;
        const char* heard;
    };
    static const std::vector<THeard>& EveryLabelAndGate()
    {
        static const std::vector<THeard> rows{
            {"introduction", "Label1", "Перед вами модель двухразрядного сумматора, состоящего из полусумматора для "
                                       "младшего разряда и полного одноразрядного сумматора для следующего разряда."},
            {"instruction to compute, without quotes", "Label13",
             "Для выполнения операции вычисления, введите в поля слева от полусумматора и сумматора цифры разрядов "
             "двоичных чисел и нажмите Вычислить."},
            {"instruction to clear, without its leading space and quotes", "Label3", "Для очистки полей нажмите Очистить."},
            {"instruction to close, without quotes", "Label2", "Для выхода из программы нажмите Закрыть."},
            {"spaced-out title as words", "Label15", "двухразрядный сумматор"},
            {"half adder's title in lower case", "Label14", "полусумматор"},
            {"caption of X1, without its bracket", "Label4", "Первый разряд числа X"},
            {"caption of Y1", "Label5", "Первый разряд числа Y"},
            {"caption of P1 leaving the half adder", "Label7", "Перенос из первого разряда"},
            {"caption of S1", "Label6", "Первый разряд суммы"},
            {"carry of the first digit", "Label16", "P1 = X1 и Y1"},
            {"OR of the first digits", "Label20", "X1 или Y1"},
            {"AND into the NOT gate", "Label17", "X1 и Y1"},
            {"NOT of the first carry, under its bar", "Label18", "не ( X1 и Y1 )"},
            {"first sum digit", "Label19", "S1 = ( X1 или Y1 ) и не ( X1 и Y1 )"},
            {"full adder's title in lower case", "Label22", "полный одноразрядный сумматор"},
            {"caption of X2", "Label9", "Второй разряд числа X"},
            {"caption of Y2", "Label10", "Второй разряд числа Y"},
            {"caption of P1 entering the full adder", "Label8", "Перенос из первого разряда"},
            {"caption of P2", "Label12", "Перенос из второго разряда"},
            {"caption of S2", "Label11", "Второй разряд суммы"},
            {"AND of X2 and Y2", "Label28", "X2 и Y2"},
            {"AND of X2 and the carry", "Label29", "X2 и P1"},
            {"AND of Y2 and the carry", "Label30", "Y2 и P1"},
            {"OR of all three", "Label27", "X2 или Y2 или P1"},
            {"AND of all three", "Label26", "X2 и Y2 и P1"},
            {"carry of the second digit", "Label24", "P2 = ( X2 и Y2 ) или ( X2 и P1 ) или ( Y2 и P1 )"},
            {"carry into the NOT gate", "Label23", "P2"},
            {"NOT of the second carry, under its bar", "Label25", "не P2"},
            {"OR of all three and not the carry", "Label31", "( X2 или Y2 или P1 ) и не P2"},
            {"second sum digit, drawn over three labels, read whole", "Label32",
             "S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )"},
            {"gate of the first carry", "Panel1", "элемент и, P1 = X1 и Y1"},
            {"OR gate of the first digits", "Panel2", "элемент или, X1 или Y1"},
            {"NOT gate of the first carry", "Panel3", "элемент не, не ( X1 и Y1 )"},
            {"gate of the first sum digit", "Panel4", "элемент и, S1 = ( X1 или Y1 ) и не ( X1 и Y1 )"},
            {"AND gate of X2 and Y2", "Panel5", "элемент и, X2 и Y2"},
            {"AND gate of X2 and the carry", "Panel6", "элемент и, X2 и P1"},
            {"AND gate of Y2 and the carry", "Panel7", "элемент и, Y2 и P1"},
            {"OR gate of all three", "Panel8", "элемент или, X2 или Y2 или P1"},
            {"AND gate of all three", "Panel9", "элемент и, X2 и Y2 и P1"},
            {"NOT gate of the second carry", "Panel10", "элемент не, не P2"},
            {"gate of the second carry", "Panel11", "элемент или, P2 = ( X2 и Y2 ) или ( X2 и P1 ) или ( Y2 и P1 )"},
            {"AND gate of all three and not the carry", "Panel12", "элемент и, ( X2 или Y2 или P1 ) и не P2"},
            {"gate of the second sum digit", "Panel13",
             "элемент или, S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )"},
        };
        return rows;
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm();
        QVERIFY(form);
    }

    void items_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* why, const char* item, QAccessible::Role role, const QString& name) {
            QTest::newRow(why) << QString::fromLatin1(item) << role << name;
        };
        using R = QAccessible::Role;
        row("field X1: the caption's Cyrillic Х read as the Latin X, the signal said once", "Edit1", R::EditableText,
            "X1, Первый разряд числа X");
        row("field Y1", "Edit2", R::EditableText, "Y1, Первый разряд числа Y");
        row("field X2", "Edit3", R::EditableText, "X2, Второй разряд числа X");
        row("field Y2", "Edit4", R::EditableText, "Y2, Второй разряд числа Y");
        row("field P1 leaving the half adder", "Edit5", R::EditableText,
            "P1, Перенос из первого разряда, на выходе полусумматора");
        row("field P1 entering the full adder", "Edit6", R::EditableText,
            "P1, Перенос из первого разряда, на входе полного одноразрядного сумматора");
        row("field S1", "Edit7", R::EditableText, "S1, Первый разряд суммы");
        row("field S2", "Edit8", R::EditableText, "S2, Второй разряд суммы");
        row("field P2", "Edit9", R::EditableText, "P2, Перенос из второго разряда");
        row("button compute", "Button1", R::Button, "Вычислить");
        row("button clear", "Button2", R::Button, "Очистить");
        row("button close", "Button3", R::Button, "Закрыть");
        row("carry formula: AND as a word, Cyrillic Р1 and Х1 as Latin", "Label16", R::StaticText, "P1 = X1 и Y1");
        row("S1 formula, its last bracket negated", "Label19", R::StaticText, "S1 = ( X1 или Y1 ) и не ( X1 и Y1 )");
        row("NOT of the carry, under its bar", "Label18", R::StaticText, "не ( X1 и Y1 )");
        row("the S2 formula, drawn over three labels, read whole with S2 and P2 named", "Label32", R::StaticText,
            "S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )");
        row("NOT P2", "Label25", R::StaticText, "не P2");
        row("P2 negated inside a formula", "Label31", R::StaticText, "( X2 или Y2 или P1 ) и не P2");
        row("P2 formula", "Label24", R::StaticText, "P2 = ( X2 и Y2 ) или ( X2 и P1 ) или ( Y2 и P1 )");
        row("spaced title read as words, in lower case", "Label15", R::StaticText, "двухразрядный сумматор");
        row("AND gate of the carry", "Panel1", R::Chart, "элемент и, P1 = X1 и Y1");
        row("OR gate", "Panel2", R::Chart, "элемент или, X1 или Y1");
        row("NOT gate", "Panel3", R::Chart, "элемент не, не ( X1 и Y1 )");
        row("last gate says the whole S2 formula", "Panel13", R::Chart,
            "элемент или, S2 = ( X2 или Y2 или P1 ) и не P2 или ( X2 и Y2 и P1 )");
        row("half adder, a section (a panel would have its formulas read on entry)", "Shape1Block", R::Section,
            "полусумматор");
        row("full adder", "Shape22Block", R::Section, "полный одноразрядный сумматор");
    }

    // Each item is reached from the canvas with its role and name.
    void items()
    {
        QFETCH(QString, item);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* face = Reach(item);
        QVERIFY2(face, qPrintable(item + " is not in the tree"));
        QCOMPARE(face->role(), role);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    // Every node's children name it as their parent and know their own index, as a screen reader's
    // bridge expects of a tree.
    void treeIsConsistent()
    {
        int nodes = 0;
        const std::function<void(QAccessibleInterface*)> check = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QVERIFY(child);
                ++nodes;
                QCOMPARE(child->parent(), node);
                QCOMPARE(node->indexOfChild(child), i);
                check(child);
            }
        };
        check(Canvas());
        QVERIFY(nodes > 40);
    }

    // Wires, dots, bars and block backgrounds are never met; everything that is met has a name.
    void noUnnamedGraphicIsReachable()
    {
        QStringList met;
        Walk(Canvas(), [&](QAccessibleInterface* face) {
            met << NameOf(face);
            QVERIFY2(face->role() != QAccessible::Graphic, qPrintable(NameOf(face)));
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(NameOf(face)));
        });
        for (const TDrawnRow& row : kDrawing)
            if (row.Kind != TDrawnKind::Label)
                QVERIFY2(!met.contains(QString::fromLatin1(row.Name)), row.Name);
    }

    // What a listener hears reads operators as words, never as signs.
    void noNameSpellsAnOperator()
    {
        Walk(Canvas(), [&](QAccessibleInterface* face) {
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.contains(QLatin1String("\\/")) && !name.contains(u'&'), qPrintable(name));
        });
    }

    // The five formulas drawn under a negation bar, typed here, are read with "не", and no other
    // label is; a label's text, as a reader that reviews the window's text gets it, is what its
    // name says. The pieces that the drawing writes after the first of a formula are not met.
    void negatedLabelsAreReadWithNot()
    {
        const QStringList barred{"Label18", "Label19", "Label25", "Label31", "Label32"};
        QStringList met;
        Walk(Canvas(), [&](QAccessibleInterface* face) {
            if (!qobject_cast<TLabel*>(face->object()))
                return;
            const QString name = NameOf(face);
            met << name;
            const QString spoken = face->text(QAccessible::Name);
            QVERIFY2(spoken.split(u' ').contains(QStringLiteral("не")) == barred.contains(name),
                     qPrintable(name + QStringLiteral(": ") + spoken));
            QAccessibleTextInterface* text = face->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), spoken);
        });
        for (const QString& label : barred)
            QVERIFY2(met.contains(label), qPrintable(label));
        QVERIFY(!met.contains(QStringLiteral("Label33")));
        QVERIFY(!met.contains(QStringLiteral("Label34")));
    }

    // Each label and gate box, reached from the canvas, is heard as written out above, a label as a
    // label and a gate box as a chart, an object of its own kind; a reader reviewing the window's
    // text gets the whole name of either.
    void everyLabelAndGateIsHeardAsMeant_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("heard");
        for (const THeard& row : EveryLabelAndGate())
            QTest::newRow(row.why) << QString::fromLatin1(row.item) << QString::fromUtf8(row.heard);
    }
    void everyLabelAndGateIsHeardAsMeant()
    {
        QFETCH(QString, item);
        QFETCH(QString, heard);
        QAccessibleInterface* face = Reach(item);
        QVERIFY2(face, qPrintable(item + " is not in the tree"));
        QCOMPARE(face->role(), qobject_cast<TPanel*>(face->object()) ? QAccessible::Chart : QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), heard);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), heard);
    }

    // The list above is every label and gate box a listener meets, and only those.
    void noLabelOrGateGoesUnheard()
    {
        QStringList met, listed;
        Walk(Canvas(), [&](QAccessibleInterface* face) {
            if (qobject_cast<TLabel*>(face->object()) || qobject_cast<TPanel*>(face->object()))
                met << NameOf(face);
        });
        for (const THeard& row : EveryLabelAndGate())
            listed << QString::fromLatin1(row.item);
        met.sort();
        listed.sort();
        QCOMPARE(met, listed);
    }

    // A gate box is named by its gate and what it computes, and a reader reviewing the window's text
    // reads the same: no two gate boxes read alike.
    void gatesAreNamedByTheirGate()
    {
        QSet<QString> reviewed;
        for (const TGateRow& row : kGates) {
            QAccessibleInterface* gate = Reach(QString::fromLatin1(row.Name));
            QAccessibleTextInterface* text = gate->textInterface();
            QVERIFY(text);
            reviewed << text->text(0, text->characterCount());
            const QString name = gate->text(QAccessible::Name);
            QVERIFY2(name.startsWith(QStringLiteral("элемент ") + QString::fromUtf8(row.Caption).toLower() + QStringLiteral(", ")),
                     qPrintable(name));
            QVERIFY2(name.size() > 8, qPrintable(name));
        }
        QCOMPARE(reviewed.size(), qsizetype(kGates.size()));
    }

    void fieldNamesAreDistinct()
    {
        QSet<QString> names;
        for (const TFieldRow& row : kFields)
            names << Reach(QString::fromLatin1(row.Name))->text(QAccessible::Name);
        QCOMPARE(names.size(), 9);
    }

    // What a listener meets, typed here as the window is meant to be read: the texts above the
    // circuit from the top, then each block with its title and its members from the left, each
    // field's caption just before it, each gate's formula just after its gate (in the signal's
    // flow), then the buttons.
    void readingOrder()
    {
        const auto names = [](QAccessibleInterface* face) {
            QStringList met;
            for (int i = 0; i < face->childCount(); ++i)
                met << NameOf(face->child(i));
            return met;
        };
        QCOMPARE(names(Canvas()), (QStringList{"Label1", "Label13", "Label3", "Label2", "Label15", "Shape1Block",
                                               "Shape22Block", "Button1", "Button2", "Button3"}));
        // Each block's title first, each field's caption just before the field.
        QCOMPARE(names(Reach(QStringLiteral("Shape1Block"))),
                 (QStringList{"Label14", "Label4", "Edit1", "Label5", "Edit2", "Panel1", "Label16", "Panel2", "Label20",
                              "Label17", "Panel3", "Label18", "Panel4", "Label19", "Label7", "Edit5", "Label6", "Edit7"}));
        QCOMPARE(names(Reach(QStringLiteral("Shape22Block"))),
                 (QStringList{"Label22", "Label9", "Edit3", "Label10", "Edit4", "Label8", "Edit6", "Panel5", "Label28",
                              "Panel6", "Label29", "Panel7", "Label30", "Panel8", "Label27", "Panel9", "Label26", "Panel11",
                              "Label24", "Label23", "Panel10", "Label25", "Panel12", "Label31", "Panel13", "Label32",
                              "Label12", "Edit9", "Label11", "Edit8"}));
    }

    // Each caption is the label of its field, each block's title the label of its section: what a
    // reader's relations tell (label-for).
    void captionsAndTitlesLabelWhatTheyName_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("named");
        for (const TFieldRow& row : kFields)
            QTest::newRow(row.Name) << QString::fromLatin1(kDrawing[row.Caption.Index].Name) << QString::fromLatin1(row.Name);
        QTest::newRow("half adder") << "Label14" << "Shape1Block";
        QTest::newRow("full adder") << "Label22" << "Shape22Block";
    }
    void captionsAndTitlesLabelWhatTheyName()
    {
        QFETCH(QString, label);
        QFETCH(QString, named);
        QAccessibleInterface* face = Reach(label);
        QVERIFY2(face, qPrintable(label + " is not in the tree"));
        const auto related = face->relations(QAccessible::Labelled);
        QCOMPARE(related.size(), 1);
        QCOMPARE(NameOf(related.front().first), named);
        QCOMPARE(related.front().second, QAccessible::Labelled);
        QVERIFY(face->rect().isValid());
    }

    // Where a listener's pointer or a magnifier finds an item: its place on the screen.
    void itemsLieWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QRect>("place"); // in the client area
        QTest::newRow("instruction") << "Label13" << QRect(16, 48, 636, 40);
        QTest::newRow("formula") << "Label19" << QRect(768, 232, 163, 16);
        QTest::newRow("gate box") << "Panel13" << QRect(816, 512, 57, 57);
        QTest::newRow("field") << "Edit9" << QRect(960, 624, 41, 32);
        QTest::newRow("button") << "Button2" << QRect(896, 16, 121, 49);
    }

    void itemsLieWhereTheyAreDrawn()
    {
        QFETCH(QString, item);
        QFETCH(QRect, place);
        const QRect onScreen = place.translated(form->mapToGlobal(QPoint(0, 0)));
        QAccessibleInterface* face = Reach(item);
        QCOMPARE(face->rect(), onScreen);
        // The item is what lies at its centre, found from the canvas down.
        QAccessibleInterface* hit = Canvas()->childAt(onScreen.center().x(), onScreen.center().y());
        while (hit && hit != face && hit->childAt(onScreen.center().x(), onScreen.center().y()))
            hit = hit->childAt(onScreen.center().x(), onScreen.center().y());
        QCOMPARE(hit, face);
    }

    // The error box is announced as an alert, and its whole text reaches the reader, a NUL in the
    // typed text included.
    void errorBoxIsAnAlertWithItsWholeText()
    {
        const QString typed = QString::fromUtf8("1\0" "2", 3);
        Fields(form).SetInputs({typed, "1", "1", "1"});
        QAccessible::Role role = QAccessible::NoRole;
        QStringList texts;
        BoxWatcher boxes([&] {
            QAccessibleInterface* box = Of(QApplication::activeModalWidget());
            role = box->role();
            Walk(box, [&](QAccessibleInterface* face) {
                if (face->role() == QAccessible::StaticText)
                    texts << face->text(QAccessible::Name);
            });
        });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(role, QAccessible::AlertMessage);
        QVERIFY2(texts.contains(QString::fromUtf8("'1\xE2\x90\x80" "2' is not a valid integer value.")),
                 qPrintable(texts.join(u'|')));
        QCOMPARE(boxes.Boxes().front().text, Invalid(typed)); // what the box shows keeps the NUL
        Fields(form).SetInputs({});
    }

    // While the error box is open, its description tells a listener which field held the text, and
    // that an empty text is empty; the box's text stays the English message. Its name is what a
    // reader says of it, and what a braille display shows: the message, then which field; a text
    // too long for a message box leaves the name to which field.
    void errorBoxSaysWhichField_data()
    {
        QTest::addColumn<QStringList>("inputs"); // X1, Y1, X2, Y2
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("named");
        QTest::newRow("fresh window: X1 empty") << QStringList(4, QString()) << "Поле X1, пустой текст"
                                                << "'' is not a valid integer value. Поле X1, пустой текст";
        QTest::newRow("Y2 empty, the last") << QStringList{"1", "0", "1", ""} << "Поле Y2, пустой текст"
                                            << "'' is not a valid integer value. Поле Y2, пустой текст";
        QTest::newRow("a word in Y1") << QStringList{"1", "x", "1", "1"} << "Поле Y1"
                                      << "'x' is not a valid integer value. Поле Y1";
        QTest::newRow("the same text twice: the first named") << QStringList{"1", "0", "abc", "abc"} << "Поле X2"
                                                              << "'abc' is not a valid integer value. Поле X2";
        // What does not show is said, where it lies: a typed space, a paste's tab or line break, a
        // character copied from a web page.
        QTest::newRow("a space after the number") << QStringList{"1 ", "1", "1", "1"} << "Поле X1, пробел после числа"
                                                  << "'1 ' is not a valid integer value. Поле X1, пробел после числа";
        QTest::newRow("a tab before the number")
            << QStringList{"1", "\t1", "1", "1"} << "Поле Y1, табуляция перед числом"
            << "'\t1' is not a valid integer value. Поле Y1, табуляция перед числом";
        QTest::newRow("a no-break space after it") << QStringList{"1", "1", QString::fromUtf16(u"1\u00A0"), "1"}
                                                   << "Поле X2, неразрывный пробел после числа"
                                                   << QString::fromUtf16(u"'1\u00A0' is not a valid integer value. "
                                                                         u"Поле X2, неразрывный пробел после числа");
        QTest::newRow("a zero-width space after it")
            << QStringList{QString::fromUtf16(u"0\u200B"), "1", "1", "1"} << "Поле X1, невидимый символ после числа"
            << QString::fromUtf16(u"'0\u200B' is not a valid integer value. Поле X1, невидимый символ после числа");
        QTest::newRow("a direction mark before it")
            << QStringList{"1", "1", "1", QString::fromUtf16(u"\u200F1")} << "Поле Y2, невидимый символ перед числом"
            << QString::fromUtf16(u"'\u200F1' is not a valid integer value. Поле Y2, невидимый символ перед числом");
        QTest::newRow("a tag character after it, beyond 16 bits")
            << QStringList{QString::fromUtf16(u"1\U000E0020"), "1", "1", "1"} << "Поле X1, невидимый символ после числа"
            << QString::fromUtf16(u"'1\U000E0020' is not a valid integer value. Поле X1, невидимый символ после числа");
        QTest::newRow("a picture character shows") << QStringList{QString::fromUtf16(u"1\U0001F600"), "1", "1", "1"}
                                                   << "Поле X1"
                                                   << QString::fromUtf16(u"'1\U0001F600' is not a valid integer value. Поле X1");
        QTest::newRow("a pasted line break inside") << QStringList{"1\n0", "1", "1", "1"}
                                                    << "Поле X1, перевод строки внутри числа"
                                                    << "'1\n0' is not a valid integer value. Поле X1, перевод строки внутри числа";
        QTest::newRow("CR LF after it: one line break") << QStringList{"1\r\n", "1", "1", "1"}
                                                        << "Поле X1, перевод строки после числа"
                                                        << "'1\r\n' is not a valid integer value. Поле X1, перевод строки после числа";
        QTest::newRow("spaces alone") << QStringList{"1", "1", "1", "  "} << "Поле Y2, только пробелы"
                                      << "'  ' is not a valid integer value. Поле Y2, только пробелы";
        QTest::newRow("each part in its place")
            << QStringList{" 1  2 \t", "1", "1", "1"}
            << "Поле X1, пробел перед числом, пробелы внутри числа, пробел после числа, табуляция после числа"
            << "' 1  2 \t' is not a valid integer value. "
               "Поле X1, пробел перед числом, пробелы внутри числа, пробел после числа, табуляция после числа";
        QTest::newRow("5000 letters: the long box") << QStringList{"1", "1", "1", QString(5000, u'z')} << "Поле Y2"
                                                    << "Поле Y2";
    }
    void errorBoxSaysWhichField()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, described);
        QFETCH(QString, named);
        Fields(form).SetInputs(inputs);
        QString description, name, titled;
        BoxWatcher boxes([&] {
            QAccessibleInterface* box = Of(QApplication::activeModalWidget());
            description = box->text(QAccessible::Description);
            name = box->text(QAccessible::Name);
            titled = TitleSaid(box);
        });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(description, described);
        QCOMPARE(name, named);
        // A reader's title command says the box's title and then what its name says.
        QCOMPARE(titled, boxes.Boxes().front().title + u' ' + named);
        Fields(form).SetInputs({});
    }

    // A successful Compute tells a listening reader its results, each output signal once in the
    // order of the fields, without moving the focus; a failed one tells nothing (its error box
    // speaks). That a real reader speaks it is the Orca end-to-end test's to show. The expected texts are written out from ordinary binary addition of X2X1 and Y2Y1.
    void computeAnnouncesItsResults_data()
    {
        QTest::addColumn<QStringList>("inputs"); // X1, Y1, X2, Y2
        QTest::addColumn<QString>("heard");      // empty: no announcement
        QTest::newRow("01 + 11 = 100") << QStringList{"1", "1", "0", "1"} << "P1 = 1, S1 = 0, S2 = 0, P2 = 1";
        QTest::newRow("00 + 00 = 000") << QStringList{"0", "0", "0", "0"} << "P1 = 0, S1 = 0, S2 = 0, P2 = 0";
        QTest::newRow("10 + 01 = 011") << QStringList{"0", "1", "1", "0"} << "P1 = 0, S1 = 1, S2 = 1, P2 = 0";
        QTest::newRow("a bad text announces nothing") << QStringList{"1", "x", "1", "1"} << "";
    }
    void computeAnnouncesItsResults()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, heard);
        auto* announcement = form->findChild<TAnnouncement*>();
        QVERIFY(announcement);
        QStringList notices;
        const QMetaObject::Connection heardBy =
            connect(announcement, &TAnnouncement::Announced, this, [&](const QString& text) { notices << text; });
        Fields(form).SetInputs(inputs);
        form->Button1->setFocus(Qt::TabFocusReason);
        BoxWatcher boxes;
        QTest::keyClick(form->Button1, Qt::Key_Space);
        disconnect(heardBy);
        QCOMPARE(notices, heard.isEmpty() ? QStringList{} : QStringList{heard});
        QCOMPARE(boxes.Boxes().size(), std::size_t(heard.isEmpty() ? 1 : 0));
        if (!heard.isEmpty()) {
            QVERIFY(form->Button1->hasFocus());
            // What a reader asks of it when told: a notification with the results.
            QAccessibleInterface* face = Of(announcement);
            QCOMPARE(face->role(), QAccessible::Notification);
            QCOMPARE(face->text(QAccessible::Name), heard);
            // And what a braille display shows: the same sentence.
            QCOMPARE(BrailledLine(face), heard + u'.');
        }
        Fields(form).SetInputs({});
    }

    // Clear tells a listening reader that it emptied the fields, without moving the focus.
    void clearAnnouncesItself()
    {
        auto* announcement = form->findChild<TAnnouncement*>();
        QVERIFY(announcement);
        QStringList notices;
        const QMetaObject::Connection heardBy =
            connect(announcement, &TAnnouncement::Announced, this, [&](const QString& text) { notices << text; });
        Fields(form).SetInputs({"1", "0", "1", "0"});
        form->Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Button2, Qt::Key_Space);
        disconnect(heardBy);
        QCOMPARE(notices, QStringList{QStringLiteral("Поля очищены")});
        QCOMPARE(Fields(form).Inputs(), QStringList(4, QString()));
        QVERIFY(form->Button2->hasFocus());
        QCOMPARE(Of(announcement)->text(QAccessible::Name), QStringLiteral("Поля очищены"));
        QCOMPARE(BrailledLine(Of(announcement)), QStringLiteral("Поля очищены."));
    }

    // The window is a frame named by its caption, which a reader's title command says, and has no
    // description: a reader would read one out again each time the window is activated, as when the
    // error box closes. The instruction is met as the second text above the circuit, without the
    // quotes a reader would read out.
    void windowIsNamedAndItsInstructionIsALabel()
    {
        QAccessibleInterface* face = Of(form);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Модель полного одноразрядного сумматора"));
        QCOMPARE(face->text(QAccessible::Description), QString());
        QAccessibleInterface* instruction = Canvas()->child(1);
        QCOMPARE(NameOf(instruction), QStringLiteral("Label13"));
        QCOMPARE(instruction->text(QAccessible::Name),
                 QStringLiteral("Для выполнения операции вычисления, введите в поля слева от полусумматора и "
                                "сумматора цифры разрядов двоичных чисел и нажмите Вычислить."));
    }

    // Nothing a listener meets has a sign that a reader reads out as a word: no quotes, no colon, and
    // no signal in brackets after its name.
    void namesHaveNoSignsReadAloud()
    {
        Walk(Canvas(), [&](QAccessibleInterface* face) {
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.contains(u'"') && !name.contains(u':'), qPrintable(name));
            QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("\\([XYSP]\\d\\)"))), qPrintable(name));
        });
    }

    // A field's text, read by its attribute runs as Orca reads it, is the whole text.
    void fieldTextIsOneRun()
    {
        form->Edit3->setText(QStringLiteral("101"));
        QAccessibleTextInterface* text = Of(form->Edit3)->textInterface();
        QVERIFY(text);
        for (int offset : {0, 2}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(text->text(start, end), QStringLiteral("101"));
        }
        form->Edit3->clear();
    }

    void resultFieldReadsItsValueAfterCompute()
    {
        Fields(form).SetInputs({"1", "1", "0", "0"});
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(Of(form->Edit8)->text(QAccessible::Value), QStringLiteral("1"));
        QCOMPARE(Of(form->Edit7)->text(QAccessible::Value), QStringLiteral("0"));
        QAccessibleTextInterface* text = Of(form->Edit5)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1"));
    }
};

ADDER_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
