// The floor for start-up: the adder's content, taken from its layout tables, drawn by the plainest
// code Qt Widgets allows. One paint handler draws every shape, every label's text (QPainter::drawText,
// never narrowed to fit) and every gate box; the nine fields and three buttons are plain QLineEdit and
// QPushButton in the adder's fonts. No accessibility, no fitting, no pictures. Whatever a program
// does to show this window, it loads these faces, shapes and draws these glyphs, and makes these
// controls, and loads no face that it does not draw, so the ratio of this window to the bare one is
// the least the adder's window can cost.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "FirstPaintProbe.h"
#include "platform/Fonts.h"
#include "ui/layout/Colors.h"
#include "ui/layout/Layout.h"

namespace {

class TFloorCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), ColorOf(TColorName::BtnFace, colours));
        painter.setPen(ColorOf(TColorName::WindowText, colours));
        for (const TDrawnRow& row : kDrawing) {
            const QRect bounds(row.Left, row.Top, row.Width, row.Height);
            switch (row.Kind) {
            case TDrawnKind::Rectangle:
                painter.fillRect(bounds, Qt::black);
                painter.fillRect(bounds.adjusted(1, 1, -1, -1), ColorOf(row.Color, colours));
                break;
            case TDrawnKind::Circle:
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(ColorOf(row.Color, colours));
                painter.drawEllipse(QRectF(bounds).adjusted(0.5, 0.5, -0.5, -0.5));
                painter.setRenderHint(QPainter::Antialiasing, false);
                break;
            case TDrawnKind::Label:
                painter.fillRect(bounds, ColorOf(row.Color, colours));
                painter.setFont(WindowFont(row.FontPx));
                painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | (row.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine),
                                 QString::fromUtf8(row.Text).replace(QLatin1String("&&"), QLatin1String("&")));
                break;
            }
        }
        painter.setFont(WindowFont(kGateFontPx));
        for (const TGateRow& gate : kGates) {
            const QRect bounds(gate.Left, gate.Top, gate.Width, gate.Height);
            painter.fillRect(bounds, ColorOf(gate.Color, colours));
            painter.drawText(bounds, Qt::AlignCenter, QString::fromUtf8(gate.Caption));
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ChooseWindowFace();
    FirstPaintProbe probe(application);
    // The fields' face as everything's default, so that no face is loaded that nothing draws (a field
    // lays out its empty text in its default font as it is made).
    QApplication::setFont(WindowFont(kFieldFontPx));
    QWidget window;
    window.resize(kClientWidth, kClientHeight);
    auto* canvas = new TFloorCanvas(&window);
    canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->setGeometry(0, 0, kClientWidth, kClientHeight);
    for (const TFieldRow& row : kFields) {
        auto* field = new QLineEdit(canvas);
        field->setGeometry(row.Left, row.Top, row.Width, row.Height);
        field->setFont(WindowFont(kFieldFontPx));
    }
    for (const TButtonRow& row : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(row.Caption), canvas);
        button->setGeometry(row.Left, row.Top, row.Width, row.Height);
        button->setFont(WindowFont(kButtonFontPx));
    }
    window.show();
    return application.exec();
}
