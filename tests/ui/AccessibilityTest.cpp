// What a screen reader is told about the window, read through QAccessible.
#include <QAccessible>
#include <QTest>

#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"
#include "MainFormTest.h"
#include "Unit1.h"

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
    QWidget* Item(const QString& name) const { return form->Canvas()->findChild<QWidget*>(name); }

private slots:
    void initTestCase()
    {
        form = ShowMainForm();
        QVERIFY(form);
    }

    void fieldsNameTheirSignalAndCaption_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("X1") << "Edit1" << QString::fromUtf8("X1, Первый разряд числа \xD0\xA5 (\xD0\xA5" "1)");
        QTest::newRow("Y1") << "Edit2" << "Y1, Первый разряд числа Y (Y1)";
        QTest::newRow("X2") << "Edit3" << QString::fromUtf8("X2, Второй разряд числа \xD0\xA5 (\xD0\xA5" "2)");
        QTest::newRow("Y2") << "Edit4" << "Y2, Второй разряд числа Y (Y2)";
        QTest::newRow("P1 leaving") << "Edit5" << "P1, Перенос из первого разряда (P1)";
        QTest::newRow("P1 entering") << "Edit6" << "P1, Перенос из первого разряда (P1)";
        QTest::newRow("S1") << "Edit7" << "S1, Первый разряд суммы (S1)";
        QTest::newRow("S2") << "Edit8" << "S2, Второй разряд суммы (S2)";
        QTest::newRow("P2") << "Edit9" << "P2, Перенос из второго разряда (P2)";
    }

    void fieldsNameTheirSignalAndCaption()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QAccessibleInterface* face = Of(Item(field));
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->role(), QAccessible::EditableText);
    }

    void buttonsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("compute") << "Button1" << "Вычислить";
        QTest::newRow("clear") << "Button2" << "Очистить";
        QTest::newRow("close") << "Button3" << "Закрыть";
    }

    void buttonsAreNamedByTheirCaptions()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QAccessibleInterface* face = Of(Item(button));
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->role(), QAccessible::Button);
    }

    void labelsAndGateBoxesReadTheirShownText_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("carry formula, && decoded") << "Label16" << QString::fromUtf8("\xD0\xA0" "1 = \xD0\xA5" "1 & Y1");
        QTest::newRow("S1 formula") << "Label19" << "S1 = ( X1 \\/ Y1 ) & ( X1 & Y1 )";
        QTest::newRow("P2 formula") << "Label24" << "P2 = ( X2 & Y2 ) \\/ ( X2 & P1 ) \\/ ( Y2 & P1 )";
        QTest::newRow("heading") << "Label22" << "ПОЛНЫЙ ОДНОРАЗРЯДНЫЙ СУММАТОР";
        QTest::newRow("AND gate") << "Panel1" << "И";
        QTest::newRow("OR gate") << "Panel11" << "ИЛИ";
        QTest::newRow("NOT gate") << "Panel3" << "НЕ";
    }

    void labelsAndGateBoxesReadTheirShownText()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QAccessibleInterface* face = Of(Item(item));
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->role(), QAccessible::StaticText);
    }

    void everyDrawnTextIsReadable()
    {
        int texts = 0;
        for (auto* label : form->Canvas()->findChildren<TLabel*>()) {
            QCOMPARE(Of(label)->text(QAccessible::Name), label->DisplayText());
            ++texts;
        }
        for (auto* panel : form->Canvas()->findChildren<TPanel*>()) {
            QCOMPARE(Of(panel)->text(QAccessible::Name), panel->DisplayText());
            ++texts;
        }
        QCOMPARE(texts, 33 + 13);
        for (auto* shape : form->Canvas()->findChildren<TShape*>())
            QCOMPARE(Of(shape)->role(), QAccessible::Graphic);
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
        form->Edit1->setText(QStringLiteral("1"));
        form->Edit2->setText(QStringLiteral("1"));
        form->Edit3->setText(QStringLiteral("0"));
        form->Edit4->setText(QStringLiteral("0"));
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
