// The drawing, checked on offscreen grabs at a device-pixel ratio of 1: what lies on top of what,
// fills and outlines, label backgrounds and text, gate boxes and negation bars. The checks walk the
// window's items, so each one covers every item of its kind.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

#include "Colors.h"
#include "Layout.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"
#include "TextFit.h"
#include "MainFormTest.h"
#include "Unit1.h"

namespace {

const QColor kSkyBlue(166, 202, 240);
const QColor kMoneyGreen(192, 220, 192);
const QColor kBlack(0, 0, 0);

bool IsWindowed(const QWidget* w)
{
    return qobject_cast<const TPanel*>(w) || qobject_cast<const TEdit*>(w) || qobject_cast<const TButton*>(w);
}

// The bounding box of the pixels in image that differ from background.
QRect InkBounds(const QImage& image, QColor background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class SchematicTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;
    QImage canvas; // the whole drawing as painted
    QList<QWidget*> items;

    QColor At(QPoint p) const { return canvas.pixelColor(p); }
    QColor Named(TColorName name) const { return ColorOf(name, form->palette()); }

    // Items painted after index, in painting order.
    QList<QWidget*> Later(qsizetype index) const { return items.mid(index + 1); }
    // Whether anything painted after index covers point.
    bool CoveredLater(qsizetype index, QPoint point) const
    {
        const auto later = Later(index);
        return std::any_of(later.begin(), later.end(), [&](QWidget* w) { return w->geometry().contains(point); });
    }
    // A point of region that nothing painted after index covers, scanning row by row.
    std::optional<QPoint> Uncovered(qsizetype index, QRect region) const
    {
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (!CoveredLater(index, {x, y}))
                    return QPoint(x, y);
        return std::nullopt;
    }
    template <class T>
    QList<T*> All() const
    {
        QList<T*> found;
        for (QWidget* w : items)
            if (auto* t = qobject_cast<T*>(w))
                found << t;
        return found;
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm();
        QVERIFY(form);
        for (QObject* child : form->Canvas()->children())
            if (auto* w = qobject_cast<QWidget*>(child))
                items << w;
        canvas = form->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(canvas.size(), form->Canvas()->size());
    }

    void everyItemIsThereOnceWithTheNumberingGaps()
    {
        QStringList expected;
        const auto numbered = [&](const char* kind, int last, QSet<int> gaps) {
            for (int i = 1; i <= last; ++i)
                if (!gaps.contains(i))
                    expected << QString::fromLatin1(kind) + QString::number(i);
        };
        numbered("Shape", 70, {20, 45});
        numbered("Label", 34, {21});
        numbered("Panel", 13, {});
        numbered("Edit", 9, {});
        numbered("Button", 3, {});
        QStringList names;
        for (QWidget* w : items)
            names << w->objectName();
        QCOMPARE(names.size(), 126);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 126);
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QCOMPARE(All<TShape>().size(), 68);
        QCOMPARE(All<TLabel>().size(), 33);
        QCOMPARE(All<TPanel>().size(), 13);
    }

    void itemsFollowTheTableInPaintingOrder()
    {
        const auto layout = FormLayout();
        QCOMPARE(qsizetype(layout.size()), items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(layout[i].Name));
            QCOMPARE(items[i]->geometry(), QRect(layout[i].Left, layout[i].Top, layout[i].Width, layout[i].Height));
        }
        // Gate boxes, fields and buttons lie above every shape and label.
        const auto firstWindowed = std::find_if(items.begin(), items.end(), IsWindowed);
        QVERIFY(std::none_of(firstWindowed, items.end(), [](QWidget* w) { return !IsWindowed(w); }));
        QCOMPARE(firstWindowed - items.begin(), qsizetype(126 - 13 - 9 - 3));
    }

    void spotChecksOfTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("outer frame") << "Shape2" << QRect(80, 120, 1017, 569);
        QTest::newRow("half-adder block") << "Shape1" << QRect(200, 160, 745, 169);
        QTest::newRow("full-adder block") << "Shape22" << QRect(200, 352, 745, 329);
        QTest::newRow("long wire through two gates") << "Shape10" << QRect(40, 208, 945, 9);
        QTest::newRow("junction dot") << "Shape56" << QRect(200, 432, 25, 25);
        QTest::newRow("negation bar of the S2 formula") << "Shape52" << QRect(955, 416, 15, 3);
        QTest::newRow("instruction") << "Label13" << QRect(16, 48, 636, 40);
        QTest::newRow("last gate box") << "Panel13" << QRect(816, 512, 57, 57);
    }

    void spotChecksOfTheTable()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* w = form->Canvas()->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("spaced title: one space between letters, four between words")
            << "Label15" << "Д В У Х Р А З Р Я Д Н Ы Й    С У М М А Т О Р";
        QTest::newRow("leading space kept") << "Label3" << " Для очистки полей нажмите \"Очистить\".";
        QTest::newRow("inner quotes") << "Label2" << "Для выхода из программы нажмите \"Закрыть\".";
        QTest::newRow("leading and trailing spaces")
            << "Label32" << " S = ( X2 \\/ Y2 \\/ P1 ) ";
        QTest::newRow("OR as backslash and slash, Latin letters")
            << "Label19" << "S1 = ( X1 \\/ Y1 ) && ( X1 && Y1 )";
        QTest::newRow("Cyrillic Р and Х in the carry formula")
            << "Label16" << QString::fromUtf8("\xD0\xA0" "1 = " "\xD0\xA5" "1 && Y1");
        QTest::newRow("Cyrillic Х in a field caption")
            << "Label4" << QString::fromUtf8("Первый разряд числа " "\xD0\xA5" " (" "\xD0\xA5" "1)");
        QTest::newRow("Latin Y in a field caption") << "Label5" << "Первый разряд числа Y (Y1)";
        QTest::newRow("instruction with quoted button name")
            << "Label13"
            << "Для выполнения операции вычисления, введите в поля слева от полусумматора и сумматора "
               "цифры разрядов двоичных чисел и нажмите \"Вычислить\".";
        QTest::newRow("gate box OR") << "Panel2" << "ИЛИ";
        QTest::newRow("gate box NOT") << "Panel10" << "НЕ";
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto* w = form->Canvas()->findChild<QWidget*>(name);
        QVERIFY(w);
        if (auto* label = qobject_cast<TLabel*>(w))
            QCOMPARE(label->Caption(), caption);
        else
            QCOMPARE(qobject_cast<TPanel*>(w)->Caption(), caption);
    }

    void shapesFillAndOutline()
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            auto* shape = qobject_cast<TShape*>(items[i]);
            if (!shape)
                continue;
            const QRect g = shape->geometry();
            const QColor fill = Named(shape->Brush());
            if (shape->Shape() == TShape::TShapeType::stCircle) {
                QCOMPARE(At(g.center()), fill);
                continue;
            }
            const auto inside = Uncovered(i, g.adjusted(1, 1, -1, -1));
            QVERIFY2(inside, qPrintable(shape->objectName() + " is wholly covered"));
            QVERIFY2(At(*inside) == fill, qPrintable(shape->objectName()));
            // The outline: every uncovered pixel of the outermost ring is black.
            for (int x = g.left(); x <= g.right(); ++x)
                for (int y : {g.top(), g.bottom()})
                    if (!CoveredLater(i, {x, y}))
                        QVERIFY2(At({x, y}) == kBlack, qPrintable(shape->objectName()));
            for (int y = g.top(); y <= g.bottom(); ++y)
                for (int x : {g.left(), g.right()})
                    if (!CoveredLater(i, {x, y}))
                        QVERIFY2(At({x, y}) == kBlack, qPrintable(shape->objectName()));
        }
    }

    void blocksAndFrameColours()
    {
        QCOMPARE(At({90, 680}), Named(TColorName::BtnFace)); // inside the frame, outside the blocks
        QCOMPARE(At({90, 680}), form->palette().color(QPalette::Button));
        QCOMPARE(At({210, 170}), kSkyBlue);
        QCOMPARE(At({930, 670}), kMoneyGreen);
        QCOMPARE(At({1150, 680}), Named(TColorName::BtnFace)); // background beside the frame
    }

    void labelBackgroundsMergeWithTheirBlock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("block");
        for (int i : {14, 16, 17, 18, 19, 20})
            QTest::newRow(qPrintable(QStringLiteral("Label%1 on the half adder").arg(i)))
                << QStringLiteral("Label%1").arg(i) << kSkyBlue;
        for (int i = 22; i <= 32; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Label%1 on the full adder").arg(i)))
                << QStringLiteral("Label%1").arg(i) << kMoneyGreen;
        QTest::newRow("Label33 outside the block") << "Label33" << form->palette().color(QPalette::Button);
        QTest::newRow("Label34 outside the block") << "Label34" << form->palette().color(QPalette::Button);
        QTest::newRow("Label15 on the frame") << "Label15" << form->palette().color(QPalette::Button);
    }

    void labelBackgroundsMergeWithTheirBlock()
    {
        QFETCH(QString, name);
        QFETCH(QColor, block);
        auto* label = form->Canvas()->findChild<TLabel*>(name);
        QVERIFY(label);
        QCOMPARE(Named(label->Color()), block);
        // Every pixel of the label that is not text is the block's colour: no seam around it.
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int background = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                background += c == block;
                QVERIFY2(c == block || qGray(c.rgb()) < qGray(block.rgb()), qPrintable(name)); // text is darker
            }
        QVERIFY(background > image.width() * image.height() / 2);
        // And the block's colour continues just outside the label where the block lies.
        const QRect g = label->geometry();
        if (block != form->palette().color(QPalette::Button)) {
            const qsizetype index = items.indexOf(label);
            if (const auto p = Uncovered(index, QRect(g.right() + 1, g.top(), 1, g.height())); p && At(*p) != kBlack)
                QCOMPARE(At(*p), block);
        }
    }

    void gateBoxesHideTheWiresThroughThem()
    {
        int overlaps = 0;
        for (TPanel* panel : All<TPanel>()) {
            const QRect box = panel->geometry();
            const QRect interior = box.adjusted(1, 1, -1, -1);
            const QRect caption = panel->CaptionRect().translated(box.topLeft());
            for (TShape* wire : All<TShape>()) {
                if (Named(wire->Brush()) != kBlack || !wire->geometry().intersects(interior))
                    continue;
                ++overlaps;
                const QRect hidden = wire->geometry() & interior;
                for (int y = hidden.top(); y <= hidden.bottom(); ++y)
                    for (int x = hidden.left(); x <= hidden.right(); ++x)
                        if (!caption.contains(x, y))
                            QVERIFY2(At({x, y}) == Named(panel->Color()),
                                     qPrintable(wire->objectName() + " shows through " + panel->objectName()));
            }
        }
        QVERIFY(overlaps >= 4); // at least Shape10 and Shape17 through the half adder's gates, Shape37 through the full adder's
        // Either side of Panel1, Shape10 is visible as a wire entering and leaving it.
        QCOMPARE(At({300, 212}), kBlack);
        QCOMPARE(At({364, 212}), kBlack);
        QCOMPARE(At({330, 212}), kSkyBlue);
        // Shape37 enters Panel13 from the left and is hidden inside it.
        QCOMPARE(At({812, 532}), kBlack);
        QCOMPARE(At({820, 532}), kMoneyGreen);
    }

    void outputFieldsHideTheWiresUnderThem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("wire");
        QTest::newRow("Edit5 on Shape14") << "Edit5" << "Shape14";
        QTest::newRow("Edit9 on Shape36") << "Edit9" << "Shape36";
    }

    void outputFieldsHideTheWiresUnderThem()
    {
        QFETCH(QString, field);
        QFETCH(QString, wire);
        auto* edit = form->Canvas()->findChild<TEdit*>(field);
        auto* shape = form->Canvas()->findChild<TShape*>(wire);
        const QRect under = shape->geometry() & edit->geometry().adjusted(3, 3, -3, -3);
        QVERIFY(!under.isEmpty());
        const QColor base = edit->palette().color(QPalette::Base);
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                QVERIFY2(At({x, y}) == base, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // Above and below the field the wire runs on.
        QCOMPARE(At({under.center().x(), edit->geometry().top() - 2}), kBlack);
        QCOMPARE(At({under.center().x(), edit->geometry().bottom() + 2}), kBlack);
    }

    void negationBarsLieAboveTheirTextWithoutTouching_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("label");
        QTest::newRow("NOT of the half adder's carry") << "Shape26" << "Label18";
        QTest::newRow("last bracket of S1") << "Shape27" << "Label19";
        QTest::newRow("NOT P2") << "Shape50" << "Label25";
        QTest::newRow("P2 inside the S2 branch") << "Shape51" << "Label31";
        QTest::newRow("P of the S2 formula") << "Shape52" << "Label33";
    }

    void negationBarsLieAboveTheirTextWithoutTouching()
    {
        QFETCH(QString, bar);
        QFETCH(QString, label);
        auto* shape = form->Canvas()->findChild<TShape*>(bar);
        auto* text = form->Canvas()->findChild<TLabel*>(label);
        const QRect b = shape->geometry(), l = text->geometry();
        QCOMPARE(b.height(), 3);
        QVERIFY(!b.intersects(l));
        QVERIFY(b.bottom() < l.top() && l.top() - b.bottom() <= 8);
        // The bar is drawn black, over the columns where the label has text.
        QCOMPARE(At(b.center()), kBlack);
        const QColor background = Named(text->Color());
        bool inkUnderBar = false;
        for (int x = b.left(); x <= b.right() && !inkUnderBar; ++x)
            for (int y = l.top(); y <= l.bottom() && !inkUnderBar; ++y)
                inkUnderBar = l.contains(x, y) && At({x, y}) != background;
        QVERIFY2(inkUnderBar, "no text under the bar");
        // Between bar and label only the background shows.
        for (int y = b.bottom() + 1; y < l.top(); ++y)
            for (int x = b.left(); x <= b.right(); ++x)
                QVERIFY(At({x, y}) != kBlack);
    }

    void doubledAmpersandDrawsOne()
    {
        auto* label = form->Canvas()->findChild<TLabel*>(QStringLiteral("Label17"));
        QCOMPARE(label->Caption(), QString::fromUtf8("\xD0\xA5" "1 && Y1"));
        QCOMPARE(label->DisplayText(), QString::fromUtf8("\xD0\xA5" "1 & Y1"));
        const auto render = [&](const QString& text) {
            QImage image(label->size(), QImage::Format_RGB32);
            image.fill(kSkyBlue);
            QPainter painter(&image);
            label->PaintText(painter, text);
            painter.end();
            return image;
        };
        const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn, render(QString::fromUtf8("\xD0\xA5" "1 & Y1")));
        QVERIFY(drawn != render(QString::fromUtf8("\xD0\xA5" "1 && Y1")));
    }

    // Every label's text, laid out and drawn in its font, lies wholly inside its bounds: nothing
    // is clipped, and no label grows over its neighbours.
    void everyLabelTextFitsItsBounds()
    {
        for (TLabel* label : All<TLabel>()) {
            const QString name = label->objectName();
            const QSize bounds = label->size();
            const TTextFit fit = label->Fit();
            // Laid out in the label's own font, the text fits the layout box, which the narrowing
            // brings back within the label's width; the narrowing is slight.
            QVERIFY2(TextFits(label->font(), label->DisplayText(), QSize(fit.LayoutWidth, bounds.height()),
                              label->TextFlags()),
                     qPrintable(name));
            QVERIFY2(fit.LayoutWidth * fit.Scale <= bounds.width() + 1e-9, qPrintable(name));
            QVERIFY2(fit.Scale <= 1 && fit.Scale >= 0.85, qPrintable(name));

            // Drawn on a larger sheet with no clipping, the ink still stays inside the bounds.
            QImage sheet(bounds + QSize(60, 60), QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            label->PaintText(painter, label->DisplayText());
            painter.end();
            const QRect ink = InkBounds(sheet, Qt::white);
            QVERIFY2(!ink.isEmpty(), qPrintable(name));
            QVERIFY2(QRect(QPoint(0, 0), bounds).contains(ink),
                     qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6x%7")
                                    .arg(name).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                    .arg(bounds.width()).arg(bounds.height())));
        }
    }

    // No caption of the window holds a tab, but a label expands one as its fitting measured it.
    void tabsExpandAsMeasured()
    {
        TLabel label(QStringLiteral("X1\tY1"), TColorName::BtnFace, false, nullptr);
        label.setFont(form->Canvas()->findChild<TLabel*>(QStringLiteral("Label17"))->font());
        const QFontMetrics metrics(label.font());
        const QRect measured = metrics.boundingRect(QRect(0, 0, 1000, 100), label.TextFlags(), label.DisplayText());
        label.resize(measured.width() + 1, 16);
        QCOMPARE(label.Fit().Scale, 1.0);
        QImage sheet(200, 30, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        label.PaintText(painter, label.DisplayText());
        painter.end();
        const QRect ink = InkBounds(sheet, Qt::white);
        QVERIFY(ink.right() <= measured.right());
        QVERIFY(ink.right() >= 8 * metrics.horizontalAdvance(QLatin1Char('x'))); // the tab is a wide gap
    }

    void wrappedLabelsBreakWithinTheirWidth()
    {
        for (TLabel* label : All<TLabel>()) {
            if (!label->WordWrap())
                continue;
            const QFontMetrics metrics(label->font());
            const int layoutWidth = label->Fit().LayoutWidth;
            // Spaces at the end of a line take no room once it breaks.
            const bool needsLines = metrics.horizontalAdvance(label->DisplayText().trimmed()) > layoutWidth;
            const QRect laid = metrics.boundingRect(QRect(0, 0, layoutWidth, 1000), label->TextFlags(),
                                                    label->DisplayText());
            QVERIFY2(laid.width() <= layoutWidth, qPrintable(label->objectName()));
            if (needsLines)
                QVERIFY2(laid.height() >= 2 * metrics.height(), qPrintable(label->objectName()));
        }
        // The field captions break into several lines, word by word.
        auto* caption = form->Canvas()->findChild<TLabel*>(QStringLiteral("Label4"));
        const QFontMetrics metrics(caption->font());
        QCOMPARE(caption->Fit().LayoutWidth, 54);
        QVERIFY(metrics.boundingRect(QRect(0, 0, 54, 1000), caption->TextFlags(), caption->DisplayText()).height() >=
                3 * metrics.height());
    }

    void labelsAndGateBoxesUseTheirFontSizes()
    {
        for (TLabel* label : All<TLabel>()) {
            const int px = QFontInfo(label->font()).pixelSize();
            QVERIFY2(px == 13 || px == 17, qPrintable(label->objectName()));
        }
        for (TPanel* panel : All<TPanel>())
            QCOMPARE(QFontInfo(panel->font()).pixelSize(), 21);
        QCOMPARE(QFontInfo(form->Canvas()->findChild<TLabel*>(QStringLiteral("Label13"))->font()).pixelSize(), 17);
        QCOMPARE(QFontInfo(form->Canvas()->findChild<TLabel*>(QStringLiteral("Label24"))->font()).pixelSize(), 13);
    }

    void gateBoxBevelAndCentredCaption()
    {
        int expectedTab = 12;
        for (TPanel* panel : All<TPanel>()) {
            QCOMPARE(panel->TabOrder(), expectedTab++);
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
            const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int w = image.width(), h = image.height();
            const QColor light = Named(TColorName::BtnHighlight), dark = Named(TColorName::BtnShadow);
            QCOMPARE(image.pixelColor(0, 0), light);
            QCOMPARE(image.pixelColor(w / 2, 0), light);
            QCOMPARE(image.pixelColor(0, h / 2), light);
            QCOMPARE(image.pixelColor(w - 1, h / 2), dark);
            QCOMPARE(image.pixelColor(w / 2, h - 1), dark);
            QCOMPARE(image.pixelColor(w - 1, h - 1), dark);
            QCOMPARE(image.pixelColor(2, 2), Named(panel->Color()));
            // The caption's ink is centred horizontally, and vertically within the "W"-high line.
            const QImage inner = image.copy(1, 1, w - 2, h - 2);
            const QRect ink = InkBounds(inner, Named(panel->Color())).translated(1, 1);
            QVERIFY(!ink.isEmpty());
            const double inkCentre = ink.left() + ink.width() / 2.0;
            QVERIFY2(std::abs(inkCentre - w / 2.0) <= 1.5, qPrintable(panel->objectName()));
            const QRect line = panel->CaptionRect();
            QVERIFY(line.contains(ink));
            QVERIFY(std::abs((line.top() + line.height() / 2.0) - h / 2.0) <= 1.0);
        }
    }

    void nothingInTheDrawingReacts()
    {
        form->Edit1->setFocus(Qt::TabFocusReason);
        for (QWidget* w : items) {
            if (qobject_cast<TEdit*>(w) || qobject_cast<TButton*>(w))
                continue;
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(w, Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        const QImage after = form->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Only the focused field may look different (its frame and cursor).
        const QRect field = form->Edit1->geometry().adjusted(-2, -2, 2, 2);
        for (int y = 0; y < after.height(); y += 3)
            for (int x = 0; x < after.width(); x += 3)
                if (!field.contains(x, y) && after.pixel(x, y) != canvas.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
    }
};

ADDER_TEST_MAIN(SchematicTest)

#include "SchematicTest.moc"
