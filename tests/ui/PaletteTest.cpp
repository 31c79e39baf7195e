// The drawing stays legible on the desktop's palettes: the default light one, a dark one like
// Adwaita dark's, a white-on-black high-contrast one, a light-grey-on-mid-grey one whose face is
// light enough for black lines but whose text is not, and a light one with a faint highlight. On
// offscreen renders of the whole client area, every drawn label's text and every field's text and
// button's caption reach 4.5:1 against their background, and every wire, dot, bar and outline 3:1
// against what lies beside it (the figures for text and for graphics); the focus marks of a button
// and a field reach 3:1 too, the field's all round it.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

#include "Legibility.h"
#include "platform/ErrorBox.h"
#include "MainFormTest.h"
#include "ui/controls/TButton.h"
#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"

namespace {
using namespace legibility;

QPalette Dark()
{
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QPalette HighContrast()
{
    QPalette p(Qt::black, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::Light, QPalette::Dark})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0, 255, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// Light grey text on a mid grey face and field: the face is light enough for black lines, the text
// reaches only 2:1 on it.
QPalette FaintText()
{
    QPalette p(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, QColor(0xc8, 0xc8, 0xc8));
    p.setColor(QPalette::Base, QColor(0x8c, 0x8c, 0x8c));
    p.setColor(QPalette::Highlight, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// A light palette whose highlight is a pale blue, 1.5:1 on the fields' white.
QPalette FaintHighlight()
{
    QPalette p(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0xb4, 0xd7, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The pixels that differ between two renders, and the strongest contrast among them against the
// colour of the first render.
struct Mark {
    int Pixels = 0;
    double Contrast = 0;
};
Mark MarkBetween(const QImage& unmarked, const QImage& marked, const QColor& against)
{
    Mark mark;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != unmarked.pixel(x, y)) {
                ++mark.Pixels;
                mark.Contrast = std::max(mark.Contrast, Contrast(marked.pixelColor(x, y), against));
            }
    return mark;
}

// How much of its weakest side a mark round a control covers: along each side, the share of places
// whose band of `band` pixels in from the edge holds a pixel that differs between the renders and
// reaches 3:1 against `against`.
double RingCover(const QImage& unmarked, const QImage& marked, const QColor& against, int band)
{
    const auto strong = [&](int x, int y) {
        return marked.pixel(x, y) != unmarked.pixel(x, y) && Contrast(marked.pixelColor(x, y), against) >= 3.0;
    };
    const int w = marked.width(), h = marked.height();
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int x = band; x < w - band; ++x) {
        bool t = false, b = false;
        for (int d = 0; d < band; ++d) {
            t = t || strong(x, d);
            b = b || strong(x, h - 1 - d);
        }
        top += t;
        bottom += b;
    }
    for (int y = band; y < h - band; ++y) {
        bool l = false, r = false;
        for (int d = 0; d < band; ++d) {
            l = l || strong(d, y);
            r = r || strong(w - 1 - d, y);
        }
        left += l;
        right += r;
    }
    return std::min(double(std::min(top, bottom)) / (w - 2 * band), double(std::min(left, right)) / (h - 2 * band));
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private:
    QPalette initial_;
    std::unique_ptr<TForm1> form_;
    QImage canvas_;

    // A window made under palette, and its client area as rendered.
    void Render(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        canvas_ = CanvasOf(form_.get())->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static void Palettes()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("default") << QApplication::palette();
        QTest::newRow("dark") << Dark();
        QTest::newRow("high contrast") << HighContrast();
        QTest::newRow("faint text on mid grey") << FaintText();
        QTest::newRow("faint highlight") << FaintHighlight();
    }

private slots:
    void initTestCase() { initial_ = QApplication::palette(); }
    void cleanup()
    {
        form_.reset();
        QApplication::setPalette(initial_);
    }

    // The desktop changes its palette while the window is open: the window then looks exactly as one
    // made under the new palette, with nothing left of what it painted before.
    void aPaletteChangeRepaintsAsANewWindow_data() { Palettes(); }
    void aPaletteChangeRepaintsAsANewWindow()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        const QImage fresh = canvas_;
        form_.reset();
        Render(palette == Dark() ? HighContrast() : Dark()); // painted once under another palette
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        const QImage changed = CanvasOf(form_.get())->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(changed.size(), fresh.size());
        QVERIFY(changed == fresh);
    }

    // The colours are worked out from the palette when it changes, not at each paint: repainting the
    // whole client area, over and over, works out none; a palette change works them out anew.
    void coloursAreWorkedOutOncePerPaletteChange()
    {
        Render(QApplication::palette());
        const auto repaint = [this] {
            for (int i = 0; i < 3; ++i)
                form_->grab();
        };
        const long long shown = TColorTable::Resolutions();
        repaint();
        QCOMPARE(TColorTable::Resolutions(), shown);
        QApplication::setPalette(Dark());
        QCoreApplication::processEvents();
        const long long changed = TColorTable::Resolutions();
        QVERIFY(changed > shown);
        repaint();
        QCOMPARE(TColorTable::Resolutions(), changed);
    }

    void labelTextReadsOnItsBackground_data() { Palettes(); }
    void labelTextReadsOnItsBackground()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        int labels = 0;
        const QStringList faint = FaintLabels(canvas_, &labels);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
        QCOMPARE(labels, 33);
    }

    // The text of every field and the caption of every button reach 4.5:1 on the control's own
    // background.
    void controlTextReadsOnItsBackground_data() { Palettes(); }
    void controlTextReadsOnItsBackground()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        QStringList faint;
        const auto check = [&faint](QWidget* control, int inset) {
            const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const double contrast = TextContrast(image, image.rect().adjusted(inset, inset, -inset, -inset));
            if (contrast < 4.5)
                faint << QStringLiteral("%1: %2:1").arg(control->objectName()).arg(contrast, 0, 'f', 2);
        };
        for (TEdit* field : {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5, form_->Edit6,
                             form_->Edit7, form_->Edit8, form_->Edit9}) {
            field->setText(QStringLiteral("10"));
            check(field, 3); // inside the frame
        }
        for (TButton* button : {form_->Button1, form_->Button2, form_->Button3})
            check(button, 5); // inside the focus mark
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // The error box's message and its OK caption, on the desktop's colours, read as the window's do.
    void errorBoxTextReads_data() { Palettes(); }
    void errorBoxTextReads()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        const std::unique_ptr<QDialog> box(NewErrorBox(QStringLiteral("adder"), QStringLiteral("'x' is not a valid integer value."), form_.get()));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QStringList faint;
        for (QWidget* part : {box->findChild<QPlainTextEdit*>()->viewport(), static_cast<QWidget*>(box->findChild<QPushButton*>())}) {
            const QImage image = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const double contrast = TextContrast(image, image.rect().adjusted(2, 2, -2, -2));
            if (contrast < 4.5)
                faint << QStringLiteral("%1: %2:1").arg(QString::fromLatin1(part->metaObject()->className())).arg(contrast, 0, 'f', 2);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // Each wire, dot and bar, and the outline of each block and of the frame, against the pixels
    // just outside it, where nothing black lies.
    void linesStandOutFromWhatIsBesideThem_data() { Palettes(); }
    void linesStandOutFromWhatIsBesideThem()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        int lines = 0;
        const QStringList faint = FaintLines(canvas_, &lines);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
        QVERIFY(lines >= 60);
    }

    // Where the drawing falls back to its light face, the fields and buttons on it are light too, in
    // the palette of that face: one look. A field's frame reaches 3:1 against the drawing around it.
    // The error box keeps the desktop's face.
    void controlsShareTheDrawingsLook_data() { Palettes(); }
    void controlsShareTheDrawingsLook()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        const auto luminance = [](const QColor& c) { return Contrast(c, Qt::black); };
        const QImage field = form_->Edit3->grab().toImage(), button = form_->Button2->grab().toImage();
        const QColor interior = field.pixelColor(field.width() - 6, field.height() / 2);
        const QColor face = button.pixelColor(8, button.height() / 2);
        const QColor drawing = canvas_.pixelColor(form_->Edit3->mapTo(CanvasOf(form_.get()), QPoint(-3, 16)));
        // The field's frame against the drawing beside it, at the middle of its left edge.
        const QColor frame = field.pixelColor(0, field.height() / 2);
        qInfo("field interior %s, button face %s, drawing %s, frame %s: frame %.2f:1 against the drawing",
              qPrintable(interior.name()), qPrintable(face.name()), qPrintable(drawing.name()), qPrintable(frame.name()),
              Contrast(frame, drawing));
        QVERIFY2(Contrast(frame, drawing) >= 3.0, qPrintable(QString::number(Contrast(frame, drawing))));
        // Light controls on a light drawing, dark ones only on a dark one.
        QCOMPARE(luminance(interior) > 10, luminance(drawing) > 10);
        QCOMPARE(luminance(face) > 10, luminance(drawing) > 10);
        const std::unique_ptr<QDialog> box(NewErrorBox(QStringLiteral("adder"), QStringLiteral("'x' is not a valid integer value."), form_.get()));
        QCOMPARE(box->palette().color(QPalette::Window), palette.color(QPalette::Window));
    }

    // The focused button's and the focused field's marks: what focus changes in them reaches 3:1
    // against the face or the field's interior.
    void focusMarksShow_data() { Palettes(); }
    void focusMarksShow()
    {
        QFETCH(QPalette, palette);
        Render(palette);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        const auto render = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };

        form_->Button1->clearFocus();
        form_->Edit3->clearFocus();
        const QImage button = render(form_->Button1), field = render(form_->Edit3);
        form_->Button1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(form_->Button1->hasFocus());
        // Against the face left of the caption, inside the mark.
        const Mark onButton = MarkBetween(button, render(form_->Button1), button.pixelColor(8, button.height() / 2));
        QVERIFY2(onButton.Pixels >= 100, qPrintable(QString::number(onButton.Pixels))); // a rectangle, not a pixel
        QVERIFY2(onButton.Contrast >= 3.0, qPrintable(QString::number(onButton.Contrast)));

        form_->Edit3->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(form_->Edit3->hasFocus());
        QApplication::setCursorFlashTime(0);
        const QColor interior = field.pixelColor(field.width() - 6, field.height() / 2);
        const QImage focused = render(form_->Edit3);
        const Mark onField = MarkBetween(field, focused, interior);
        // The caret alone would pass the figure above: the field's mark runs all round it, within
        // 3 px of its edge, where the caret never comes.
        const double ring = RingCover(field, focused, interior, 3);
        qInfo("focus marks: button %.2f:1, field %.2f:1 round %.0f%% of its weakest side", onButton.Contrast,
              onField.Contrast, 100 * ring);
        QVERIFY2(onField.Contrast >= 3.0, qPrintable(QString::number(onField.Contrast)));
        QVERIFY2(ring >= 0.9, qPrintable(QString::number(ring)));
    }
};

ADDER_TEST_MAIN(PaletteTest)
#include "PaletteTest.moc"
