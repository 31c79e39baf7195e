// The drawing, checked on offscreen renders at a device-pixel ratio of 1: what lies on top of what,
// fills and outlines, label backgrounds and text, gate boxes and negation bars. The checks walk the
// layout tables, so each one covers every item of its kind; anchors typed here catch a table that
// has drifted. Renders start from a sentinel colour that nothing draws, so an item that leaves
// pixels unpainted fails.
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <optional>

#include "MainFormTest.h"
#include "platform/Fonts.h"
#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TGraphicControl.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TPanel.h"
#include "ui/controls/TShape.h"

namespace {

const QColor kSkyBlue(166, 202, 240);
const QColor kMoneyGreen(192, 220, 192);
const QColor kBlack(0, 0, 0);
const QColor kSentinel(255, 0, 255); // drawn by nothing in the window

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

int Count(const QImage& image, QColor colour, const QRect& where)
{
    int n = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

QRect Bounds(const TDrawnRow& row) { return QRect(row.Left, row.Top, row.Width, row.Height); }

const TDrawnRow* DrawnRow(const QString& name)
{
    for (const TDrawnRow& row : kDrawing)
        if (name == QLatin1String(row.Name))
            return &row;
    return nullptr;
}

// An item painted alone, its top-left at offset on a sentinel sheet of the given size.
QImage PaintedAlone(const TGraphicControl& item, const QPalette& palette, QSize sheet, QPoint offset = {})
{
    QImage image(sheet, QImage::Format_RGB32);
    image.fill(kSentinel);
    QPainter painter(&image);
    painter.translate(offset);
    item.Paint(painter, TColorTable(palette));
    painter.end();
    return image;
}

// A heading with a capital Й, whose breve Liberation Sans sets above the line.
bool RisesAboveTheLine(const TLabel& label)
{
    return label.DisplayText().contains(QChar(0x0419)) && DrawnRow(label.objectName())->FontPx == 17;
}

bool IsShape(const TDrawnRow& row) { return row.Kind != TDrawnKind::Label; }

} // namespace

class SchematicTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;
    TDrawing* drawing = nullptr;
    QImage canvas; // the whole client area as painted, windowed controls included

    QColor At(QPoint p) const { return canvas.pixelColor(p); }
    QColor Named(TColorName name) const { return ColorOf(name, form->palette()); }
    template <class T>
    T* Find(const char* name) const { return drawing->findChild<T*>(QString::fromLatin1(name)); }

    // Whether anything painted after drawing row index (a later row, or any windowed control)
    // covers point.
    bool CoveredLater(std::size_t index, QPoint point) const
    {
        const auto rows = kDrawing;
        for (std::size_t i = index + 1; i < rows.size(); ++i)
            if (Bounds(rows[i]).contains(point))
                return true;
        for (const QWidget* control : Controls())
            if (PlaceOnCanvas(control).contains(point))
                return true;
        return false;
    }
    // The windowed controls (gate boxes, fields, buttons), left out the groupings that hold some.
    QList<QWidget*> Controls() const
    {
        QList<QWidget*> controls;
        for (QWidget* widget : drawing->findChildren<QWidget*>())
            if (qobject_cast<TPanel*>(widget) || qobject_cast<TEdit*>(widget) || qobject_cast<TButton*>(widget))
                controls << widget;
        return controls;
    }
    std::optional<QPoint> Uncovered(std::size_t index, QRect region) const
    {
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (!CoveredLater(index, {x, y}))
                    return QPoint(x, y);
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm();
        QVERIFY(form);
        drawing = CanvasOf(form);
        QVERIFY(drawing);
        QImage sheet(drawing->size(), QImage::Format_RGB32);
        sheet.fill(kSentinel);
        drawing->render(&sheet, {}, {}, QWidget::DrawChildren); // no window background below it
        canvas = sheet;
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
        for (const TGraphicControl* item : drawing->Items())
            names << item->objectName();
        for (const QWidget* control : Controls())
            names << control->objectName();
        QCOMPARE(names.size(), 126);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 126);
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QCOMPARE(drawing->findChildren<TShape*>().size(), 68);
        QCOMPARE(drawing->findChildren<TLabel*>().size(), 33);
        QCOMPARE(drawing->findChildren<TPanel*>().size(), 13);
    }

    // The items are made from the tables in their order: the drawn ones are painted by the canvas,
    // below every control, which is a window of its own in gate, field, button order.
    void itemsFollowTheTablesInPaintingOrder()
    {
        const auto rows = kDrawing;
        const auto& items = drawing->Items();
        QCOMPARE(items.size(), rows.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(rows[i].Name));
            QCOMPARE(items[i]->BoundsRect(), Bounds(rows[i]));
            QCOMPARE(items[i]->parent(), drawing);
        }
        QStringList controls;
        for (const QWidget* control : Controls())
            controls << control->objectName();
        controls.sort();
        QStringList expected = ControlNames();
        expected.sort();
        QCOMPARE(controls, expected);
        // Each control lies where its row puts it, above the drawing.
        for (const TGateRow& row : kGates)
            QCOMPARE(PlaceOnCanvas(Find<QWidget>(row.Name)), QRect(row.Left, row.Top, row.Width, row.Height));
        for (const TFieldRow& row : kFields)
            QCOMPARE(PlaceOnCanvas(Find<QWidget>(row.Name)), QRect(row.Left, row.Top, row.Width, row.Height));
        for (const TButtonRow& row : kButtons)
            QCOMPARE(PlaceOnCanvas(Find<QWidget>(row.Name)), QRect(row.Left, row.Top, row.Width, row.Height));
    }

    void anchorsOfTheTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("outer frame, first painted") << "Shape2" << QRect(80, 120, 1017, 569);
        QTest::newRow("half-adder block") << "Shape1" << QRect(200, 160, 745, 169);
        QTest::newRow("full-adder block") << "Shape22" << QRect(200, 352, 745, 329);
        QTest::newRow("long wire through two gates") << "Shape10" << QRect(40, 208, 945, 9);
        QTest::newRow("junction dot") << "Shape56" << QRect(200, 432, 25, 25);
        QTest::newRow("negation bar of the S2 formula") << "Shape52" << QRect(955, 416, 15, 3);
        QTest::newRow("instruction, last drawn") << "Label13" << QRect(16, 48, 636, 40);
        QTest::newRow("first gate box") << "Panel1" << QRect(304, 200, 57, 57);
        QTest::newRow("last gate box") << "Panel13" << QRect(816, 512, 57, 57);
        QTest::newRow("field on a wire") << "Edit5" << QRect(960, 296, 41, 32);
        QTest::newRow("last button") << "Button3" << QRect(1016, 16, 121, 49);
    }

    void anchorsOfTheTables()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        if (auto* item = drawing->findChild<TGraphicControl*>(name))
            QCOMPARE(item->BoundsRect(), geometry);
        else if (auto* control = drawing->findChild<QWidget*>(name))
            QCOMPARE(PlaceOnCanvas(control), geometry);
        else
            QFAIL("no such item");
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("spaced title: one space between letters, four between words")
            << "Label15" << "Д В У Х Р А З Р Я Д Н Ы Й    С У М М А Т О Р";
        QTest::newRow("leading space kept") << "Label3" << " Для очистки полей нажмите \"Очистить\".";
        QTest::newRow("inner quotes") << "Label2" << "Для выхода из программы нажмите \"Закрыть\".";
        QTest::newRow("leading and trailing spaces") << "Label32" << " S = ( X2 \\/ Y2 \\/ P1 ) ";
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
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const TDrawnRow* row = DrawnRow(name);
        QVERIFY(row);
        QCOMPARE(QString::fromUtf8(row->Text), caption);
        // What the label shows: the caption with "&&" as "&".
        QCOMPARE(drawing->findChild<TLabel*>(name)->DisplayText(), QString(caption).replace("&&", "&"));
    }

    // Each gate box as designed, typed here rather than read from the layout: its fill, and a
    // caption whose ink is as wide as that caption set in the box's font.
    void gateBoxesAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("fill");
        const struct {
            const char* name;
            const char* caption;
            QColor fill;
        } gates[] = {
            {"Panel1", "И", kSkyBlue},     {"Panel2", "ИЛИ", kSkyBlue},     {"Panel3", "НЕ", kSkyBlue},
            {"Panel4", "И", kSkyBlue},     {"Panel5", "И", kMoneyGreen},    {"Panel6", "И", kMoneyGreen},
            {"Panel7", "И", kMoneyGreen},  {"Panel8", "ИЛИ", kMoneyGreen},  {"Panel9", "И", kMoneyGreen},
            {"Panel10", "НЕ", kMoneyGreen}, {"Panel11", "ИЛИ", kMoneyGreen}, {"Panel12", "И", kMoneyGreen},
            {"Panel13", "ИЛИ", kMoneyGreen},
        };
        for (const auto& gate : gates)
            QTest::newRow(gate.name) << QString::fromLatin1(gate.name) << QString::fromUtf8(gate.caption) << gate.fill;
    }

    void gateBoxesAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, fill);
        auto* panel = drawing->findChild<TPanel*>(name);
        QVERIFY(panel);
        const QImage box = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(box.pixelColor(3, 3), fill);
        const QRect ink = InkBounds(box.copy(1, 1, box.width() - 2, box.height() - 2), fill);
        const int designed = QFontMetrics(panel->font()).tightBoundingRect(caption).width();
        QVERIFY2(std::abs(ink.width() - designed) <= 2,
                 qPrintable(QStringLiteral("ink %1 px wide, \"%2\" is %3 px").arg(ink.width()).arg(caption).arg(designed)));
    }

    // Every shape's fill as designed, typed here: the frame and the two blocks, and black for every
    // wire, dot and bar. Each shape is painted alone, so that nothing above it hides a change.
    void shapeColoursAsDesigned()
    {
        const QColor face = form->palette().color(QPalette::Button);
        const QHash<QString, QColor> filled{{"Shape2", face}, {"Shape1", kSkyBlue}, {"Shape22", kMoneyGreen}};
        int shapes = 0;
        for (const TGraphicControl* item : drawing->Items()) {
            if (!qobject_cast<const TShape*>(item))
                continue;
            ++shapes;
            const QSize size = item->BoundsRect().size();
            const QImage alone = PaintedAlone(*item, form->palette(), size);
            const QColor expected = filled.value(item->objectName(), kBlack);
            QVERIFY2(alone.pixelColor(size.width() / 2, size.height() / 2) == expected, qPrintable(item->objectName()));
        }
        QCOMPARE(shapes, 68); // 101 drawn items less 33 labels
    }

    // Each drawn item, painted alone on a sentinel sheet: a rectangle or label paints every pixel
    // of its bounds, a circle its whole disc and nothing in its corners. Nothing lands outside.
    void everyItemPaintsItsWholeBounds()
    {
        for (const TGraphicControl* item : drawing->Items()) {
            const QRect bounds(QPoint(0, 0), item->BoundsRect().size());
            const QImage image = PaintedAlone(*item, form->palette(), bounds.size() + QSize(4, 4), {2, 2});
            const QString name = item->objectName();
            if (const auto* label = qobject_cast<const TLabel*>(item); label && RisesAboveTheLine(*label))
                QEXPECT_FAIL("", "the breve of Й rises 1 px above the label", Continue); // see everyLabelTextFitsItsBounds
            QCOMPARE(InkBounds(image, kSentinel), bounds.translated(2, 2));
            if (!qobject_cast<const TShape*>(item) || DrawnRow(name)->Kind == TDrawnKind::Rectangle) {
                QVERIFY2(Count(image, kSentinel, bounds.translated(2, 2)) == 0, qPrintable(name));
                continue;
            }
            const QPointF centre = QRectF(bounds.translated(2, 2)).center();
            const qreal radius = bounds.width() / 2.0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const qreal distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                    if (distance < radius - 1)
                        QVERIFY2(image.pixelColor(x, y) != kSentinel, qPrintable(name));
                    else if (distance > radius + 1)
                        QVERIFY2(image.pixelColor(x, y) == kSentinel, qPrintable(name));
                }
        }
    }

    // The client area as a whole: the canvas leaves nothing of what lies below it showing.
    void canvasPaintsEveryPixel()
    {
        QCOMPARE(canvas.size(), drawing->size());
        QCOMPARE(Count(canvas, kSentinel, canvas.rect()), 0);
        QCOMPARE(drawing->size(), QSize(1158, 689)); // from the left edge to Label6, down to the frame
    }

    void shapesFillAndOutline()
    {
        const auto rows = kDrawing;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TDrawnRow& row = rows[i];
            if (!IsShape(row))
                continue;
            const QRect g = Bounds(row);
            const QColor fill = Named(row.Color);
            const QString name = QString::fromLatin1(row.Name);
            if (row.Kind == TDrawnKind::Circle) {
                QCOMPARE(At(g.center()), fill);
                continue;
            }
            const auto inside = Uncovered(i, g.adjusted(1, 1, -1, -1));
            QVERIFY2(inside, qPrintable(name + " is wholly covered"));
            QVERIFY2(At(*inside) == fill, qPrintable(name));
            // The outline: every uncovered pixel of the outermost ring is black.
            for (int x = g.left(); x <= g.right(); ++x)
                for (int y : {g.top(), g.bottom()})
                    if (!CoveredLater(i, {x, y}))
                        QVERIFY2(At({x, y}) == kBlack, qPrintable(name));
            for (int y = g.top(); y <= g.bottom(); ++y)
                for (int x : {g.left(), g.right()})
                    if (!CoveredLater(i, {x, y}))
                        QVERIFY2(At({x, y}) == kBlack, qPrintable(name));
        }
    }

    void junctionDotsAreDiscsAboveTheirWires()
    {
        for (const TDrawnRow& row : kDrawing) {
            if (row.Kind != TDrawnKind::Circle)
                continue;
            const QRect g = Bounds(row);
            QCOMPARE(g.size(), QSize(25, 25));
            // The disc reaches out past the 9-px wires it joins: 10 px from the centre is black in all
            // four directions, while the corner of its bounds is not.
            const QPoint c = g.center();
            for (const QPoint d : {QPoint(10, 0), QPoint(-10, 0), QPoint(0, 10), QPoint(0, -10)})
                QVERIFY2(At(c + d) == kBlack, row.Name);
            QVERIFY2(At(g.topLeft() + QPoint(1, 1)) != kBlack, row.Name);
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
        const TDrawnRow* row = DrawnRow(name);
        QVERIFY(row);
        QCOMPARE(Named(row->Color), block);
        // Every pixel of the label that is not text is the block's colour: no seam around it.
        const QRect g = Bounds(*row);
        const QImage image = canvas.copy(g);
        int background = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                background += c == block;
                QVERIFY2(c == block || qGray(c.rgb()) < qGray(block.rgb()), qPrintable(name)); // text is darker
            }
        QVERIFY(background > image.width() * image.height() / 2);
        // And the block's colour continues just outside the label where the block lies.
        if (block != form->palette().color(QPalette::Button)) {
            const std::size_t index = std::size_t(row - kDrawing.data());
            if (const auto p = Uncovered(index, QRect(g.right() + 1, g.top(), 1, g.height())); p && At(*p) != kBlack)
                QCOMPARE(At(*p), block);
        }
    }

    // A gate box is opaque: where it lies, the client area shows exactly what the box paints alone,
    // whatever wires run below it.
    void gateBoxesHideTheWiresThroughThem()
    {
        int crossings = 0;
        for (const TGateRow& row : kGates) {
            auto* panel = Find<TPanel>(row.Name);
            const QRect box(row.Left, row.Top, row.Width, row.Height);
            QCOMPARE(canvas.copy(box), panel->grab().toImage().convertToFormat(QImage::Format_RGB32));
            for (const TDrawnRow& wire : kDrawing)
                crossings += IsShape(wire) && wire.Color == TColorName::Black && Bounds(wire).intersects(box);
        }
        QVERIFY(crossings >= 20); // every gate has wires entering it, some running through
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
        auto* edit = drawing->findChild<TEdit*>(field);
        const QRect place = PlaceOnCanvas(edit);
        const QRect under = Bounds(*DrawnRow(wire)) & place.adjusted(3, 3, -3, -3);
        QVERIFY(!under.isEmpty());
        const QColor base = edit->palette().color(QPalette::Base);
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                QVERIFY2(At({x, y}) == base, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // Above and below the field the wire runs on.
        QCOMPARE(At({under.center().x(), place.top() - 2}), kBlack);
        QCOMPARE(At({under.center().x(), place.bottom() + 2}), kBlack);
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
        const TDrawnRow* text = DrawnRow(label);
        const QRect b = Bounds(*DrawnRow(bar)), l = Bounds(*text);
        QCOMPARE(b.height(), 3);
        QVERIFY(!b.intersects(l));
        QVERIFY(b.bottom() < l.top() && l.top() - b.bottom() <= 8);
        // The bar is drawn black, over the columns where the label has text.
        QCOMPARE(At(b.center()), kBlack);
        const QColor background = Named(text->Color);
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

    // "&&" shows as one "&": its ink is one ampersand narrower than a caption that shows two.
    void doubledAmpersandDrawsOne()
    {
        const QFont font = WindowFont(13);
        const QRect bounds(0, 0, 200, 16);
        const TLabel one(QStringLiteral("one"), bounds, TColorName::SkyBlue, font, false, QStringLiteral("X1 && Y1"), nullptr);
        const TLabel two(QStringLiteral("two"), bounds, TColorName::SkyBlue, font, false, QStringLiteral("X1 &&&& Y1"), nullptr);
        const QRect inkOne = InkBounds(PaintedAlone(one, form->palette(), bounds.size()), kSkyBlue);
        const QRect inkTwo = InkBounds(PaintedAlone(two, form->palette(), bounds.size()), kSkyBlue);
        const int ampersand = QFontMetrics(font).horizontalAdvance(QLatin1Char('&'));
        QVERIFY2(std::abs(inkTwo.width() - inkOne.width() - ampersand) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(inkOne.width()).arg(inkTwo.width()).arg(ampersand)));
        QCOMPARE(one.DisplayText(), QStringLiteral("X1 & Y1"));
    }

    // Every label's text, drawn in its font on a larger sheet with no clipping, lies wholly inside
    // its bounds: nothing would be clipped, and no label grows over its neighbours. Where a text is
    // narrowed to fit, only slightly.
    void everyLabelTextFitsItsBounds()
    {
        for (const TDrawnRow& row : kDrawing) {
            if (row.Kind != TDrawnKind::Label)
                continue;
            const auto* label = drawing->findChild<TLabel*>(QString::fromLatin1(row.Name));
            const QRect bounds(30, 30, row.Width, row.Height);
            const QImage sheet = PaintedAlone(*label, form->palette(), bounds.size() + QSize(60, 60), bounds.topLeft());
            const QRect ink = InkBounds(sheet, Named(row.Color)).intersected(bounds); // the label's fill
            const QRect outside = InkBounds(sheet, kSentinel);
            // Liberation Sans sets the breve of a capital "Й" one pixel above the line at 17 px, so
            // the two headings that have one lose that pixel row to their bounds. Kept as drawn.
            if (RisesAboveTheLine(*label))
                QEXPECT_FAIL("", "the breve of Й rises 1 px above the label", Continue);
            QCOMPARE(outside, bounds);
            QVERIFY2(!ink.isEmpty(), row.Name);
            if (!row.WordWrap) {
                const int natural = QFontMetrics(WindowFont(row.FontPx)).boundingRect(label->DisplayText()).width();
                QVERIFY2(ink.width() >= natural * 85 / 100,
                         qPrintable(QStringLiteral("%1: ink %2 of %3").arg(row.Name).arg(ink.width()).arg(natural)));
            }
        }
    }

    // A text wider than its wrapping label breaks into lines, word by word, within its width.
    void wrappedLabelsBreakIntoLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("field caption: Первый / разряд / числа Х / (Х1)") << "Label4" << 4;
        QTest::newRow("carry caption: Перенос из / первого / разряда (P1)") << "Label7" << 3;
        QTest::newRow("description, two lines") << "Label1" << 2;
        QTest::newRow("instruction, two lines") << "Label13" << 2;
        QTest::newRow("S2 formula part fits one line") << "Label32" << 1;
    }

    void wrappedLabelsBreakIntoLines()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        const TDrawnRow* row = DrawnRow(name);
        QVERIFY(row && row->WordWrap);
        const QImage image = canvas.copy(Bounds(*row));
        const QRect ink = InkBounds(image, Named(row->Color));
        const int lineSpacing = QFontMetrics(WindowFont(row->FontPx)).lineSpacing();
        QVERIFY2(ink.height() > (lines - 1) * lineSpacing && ink.height() <= lines * lineSpacing,
                 qPrintable(QStringLiteral("ink %1 px high, lines %2 px apart").arg(ink.height()).arg(lineSpacing)));
    }

    // No caption of the window holds a tab, but a label expands one to a wide gap.
    void tabsExpand()
    {
        const QFont font = WindowFont(13);
        const QFontMetrics metrics(font);
        const QRect bounds(0, 0, 200, 16);
        const TLabel label(QStringLiteral("tab"), bounds, TColorName::BtnFace, font, false, QStringLiteral("X1\tY1"), nullptr);
        const QRect ink = InkBounds(PaintedAlone(label, form->palette(), bounds.size()), Named(TColorName::BtnFace));
        QVERIFY(ink.right() >= 8 * metrics.horizontalAdvance(QLatin1Char('x'))); // the tab is a wide gap
        QVERIFY(ink.right() < 8 * metrics.horizontalAdvance(QLatin1Char('x')) + metrics.horizontalAdvance("Y1") + 2);
    }

    void labelsAndGateBoxesUseTheirFontSizes()
    {
        for (const TDrawnRow& row : kDrawing)
            if (row.Kind == TDrawnKind::Label)
                QVERIFY2(row.FontPx == 13 || row.FontPx == 17, row.Name);
        for (TPanel* panel : drawing->findChildren<TPanel*>())
            QCOMPARE(QFontInfo(panel->font()).pixelSize(), 21);
        // A 17-px heading stands taller than a 13-px formula on the same block.
        const auto inkHeight = [&](const char* name) {
            const TDrawnRow* row = DrawnRow(QString::fromLatin1(name));
            return InkBounds(canvas.copy(Bounds(*row)), Named(row->Color)).height();
        };
        QVERIFY(inkHeight("Label22") > inkHeight("Label28") + 2);
    }

    void gateBoxBevelAndCentredCaption()
    {
        const QFontMetrics metrics(WindowFont(21));
        const int line = metrics.height(); // the height of "W" as a text measure gives it
        for (const TGateRow& row : kGates) {
            auto* panel = Find<TPanel>(row.Name);
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
            const QImage image = canvas.copy(QRect(row.Left, row.Top, row.Width, row.Height));
            const int w = image.width(), h = image.height();
            const QColor light = Named(TColorName::BtnHighlight), dark = Named(TColorName::BtnShadow);
            for (const QPoint p : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(0, h - 2)})
                QCOMPARE(image.pixelColor(p), light);
            for (const QPoint p : {QPoint(w - 1, h / 2), QPoint(w / 2, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, 1)})
                QCOMPARE(image.pixelColor(p), dark);
            QCOMPARE(image.pixelColor(2, 2), Named(row.Color));
            // The caption's ink is centred horizontally, and vertically within the "W"-high line
            // centred in the interior.
            const QRect ink = InkBounds(image.copy(1, 1, w - 2, h - 2), Named(row.Color)).translated(1, 1);
            QVERIFY(!ink.isEmpty());
            QVERIFY2(std::abs(ink.left() + ink.width() / 2.0 - w / 2.0) <= 1.5, row.Name);
            const int top = 1 + (h - 2 - line) / 2;
            QVERIFY2(ink.top() >= top && ink.bottom() < top + line, row.Name);
            // In the box's own 21-px font: its capitals stand as tall as that font's capitals.
            QVERIFY2(std::abs(ink.height() - metrics.capHeight()) <= 1,
                     qPrintable(QStringLiteral("%1: ink %2 px, capitals %3 px").arg(row.Name).arg(ink.height()).arg(metrics.capHeight())));
        }
    }

    void nothingInTheDrawingReacts()
    {
        form->Edit1->setFocus(Qt::TabFocusReason);
        const QImage before = drawing->grab().toImage();
        for (const TGraphicControl* item : drawing->Items())
            QTest::mouseClick(drawing, Qt::LeftButton, {}, item->BoundsRect().center());
        for (TPanel* panel : drawing->findChildren<TPanel*>())
            QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        const QImage after = drawing->grab().toImage();
        // Only the focused field may look different (its frame and cursor).
        const QRect field = PlaceOnCanvas(form->Edit1).adjusted(-2, -2, 2, 2);
        for (int y = 0; y < after.height(); y += 3)
            for (int x = 0; x < after.width(); x += 3)
                if (!field.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
    }
};

ADDER_TEST_MAIN(SchematicTest)

#include "SchematicTest.moc"
