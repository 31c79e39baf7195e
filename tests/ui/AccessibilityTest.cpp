// What a screen reader is told about the window, read through QAccessible.
#include <QAccessible>
#include <QTest>

#include "MainFormTest.h"
#include "ui/Layout.h"
#include "ui/TButton.h"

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
    // The canvas's child interface for the item of that name, or nullptr.
    QAccessibleInterface* Child(const QString& name) const
    {
        QAccessibleInterface* canvas = Canvas();
        for (int i = 0; i < canvas->childCount(); ++i)
            if (QAccessibleInterface* child = canvas->child(i); child && child->object() &&
                                                                child->object()->objectName() == name)
                return child;
        return nullptr;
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
        row("field X1 by signal and caption, Cyrillic Х", "Edit1", R::EditableText,
            QString::fromUtf8("X1, Первый разряд числа \xD0\xA5 (\xD0\xA5" "1)"));
        row("field Y1", "Edit2", R::EditableText, "Y1, Первый разряд числа Y (Y1)");
        row("field X2", "Edit3", R::EditableText, QString::fromUtf8("X2, Второй разряд числа \xD0\xA5 (\xD0\xA5" "2)"));
        row("field Y2", "Edit4", R::EditableText, "Y2, Второй разряд числа Y (Y2)");
        row("field P1 leaving the half adder", "Edit5", R::EditableText, "P1, Перенос из первого разряда (P1)");
        row("field P1 entering the full adder", "Edit6", R::EditableText, "P1, Перенос из первого разряда (P1)");
        row("field S1", "Edit7", R::EditableText, "S1, Первый разряд суммы (S1)");
        row("field S2", "Edit8", R::EditableText, "S2, Второй разряд суммы (S2)");
        row("field P2", "Edit9", R::EditableText, "P2, Перенос из второго разряда (P2)");
        row("button compute", "Button1", R::Button, "Вычислить");
        row("button clear", "Button2", R::Button, "Очистить");
        row("button close", "Button3", R::Button, "Закрыть");
        row("carry formula, && shown as &", "Label16", R::StaticText, QString::fromUtf8("\xD0\xA0" "1 = \xD0\xA5" "1 & Y1"));
        row("S1 formula", "Label19", R::StaticText, "S1 = ( X1 \\/ Y1 ) & ( X1 & Y1 )");
        row("P2 formula", "Label24", R::StaticText, "P2 = ( X2 & Y2 ) \\/ ( X2 & P1 ) \\/ ( Y2 & P1 )");
        row("heading", "Label22", R::StaticText, "ПОЛНЫЙ ОДНОРАЗРЯДНЫЙ СУММАТОР");
        row("AND gate", "Panel1", R::StaticText, "И");
        row("OR gate", "Panel11", R::StaticText, "ИЛИ");
        row("NOT gate", "Panel3", R::StaticText, "НЕ");
        row("wire", "Shape10", R::Graphic, "");
        row("junction dot", "Shape56", R::Graphic, "");
    }

    // Each item is a child of the canvas, found there by name, with its role and name.
    void items()
    {
        QFETCH(QString, item);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* face = Child(item);
        QVERIFY2(face, qPrintable(item + " is not in the tree"));
        QCOMPARE(face->role(), role);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->parent()->object(), CanvasOf(form));
        QVERIFY(Canvas()->indexOfChild(face) >= 0);
    }

    // The drawing is read in its painting order, then the gate boxes, the fields and the buttons.
    void readingOrderFollowsTheTables()
    {
        const QStringList expected = NamesOf(DrawingLayout()) + ControlNames();
        QAccessibleInterface* canvas = Canvas();
        QStringList read;
        for (int i = 0; i < canvas->childCount(); ++i) {
            QAccessibleInterface* child = canvas->child(i);
            QVERIFY(child);
            QCOMPARE(canvas->indexOfChild(child), i);
            read << child->object()->objectName();
        }
        QCOMPARE(read.size(), 126);
        QCOMPARE(read, expected);
    }

    // Where a listener's pointer or a magnifier finds an item: its place on the screen.
    void itemsLieWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QRect>("place"); // in the client area
        QTest::newRow("outer frame") << "Shape2" << QRect(80, 120, 1017, 569);
        QTest::newRow("instruction") << "Label13" << QRect(16, 48, 636, 40);
        QTest::newRow("negation bar") << "Shape52" << QRect(955, 416, 15, 3);
        QTest::newRow("gate box") << "Panel13" << QRect(816, 512, 57, 57);
        QTest::newRow("field") << "Edit9" << QRect(960, 624, 41, 32);
    }

    void itemsLieWhereTheyAreDrawn()
    {
        QFETCH(QString, item);
        QFETCH(QRect, place);
        const QRect onScreen = place.translated(form->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(Child(item)->rect(), onScreen);
        // The topmost item at the centre: the item itself, or for a wire's bar the bar alone.
        QAccessibleInterface* hit = Canvas()->childAt(onScreen.center().x(), onScreen.center().y());
        QVERIFY(hit);
        if (item != QLatin1String("Shape2")) // the frame's centre lies on the full adder's block
            QCOMPARE(hit->object()->objectName(), item);
    }

    void windowDescribesHowToUseIt()
    {
        QAccessibleInterface* face = Of(form);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Модель полного одноразрядного сумматора"));
        QCOMPARE(face->text(QAccessible::Description),
                 QStringLiteral("Для выполнения операции вычисления, введите в поля слева от полусумматора и "
                                "сумматора цифры разрядов двоичных чисел и нажмите \"Вычислить\"."));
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
