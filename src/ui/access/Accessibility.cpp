#include "ui/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>
#include <vector>

#include "ui/access/TReader.h"
#include "ui/controls/TDrawing.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TPanel.h"

namespace {

// Children listed in a given order: the drawing's reading order, or a block's members.
class OrderedChildren {
public:
    static int Count(const std::vector<QObject*>& order) { return int(order.size()); }

    static QAccessibleInterface* Child(const std::vector<QObject*>& order, int index)
    {
        if (index < 0 || index >= Count(order))
            return nullptr;
        return QAccessible::queryAccessibleInterface(order[std::size_t(index)]);
    }

    static int IndexOf(const std::vector<QObject*>& order, const QAccessibleInterface* child)
    {
        if (!child)
            return -1;
        const auto found = std::find(order.begin(), order.end(), child->object());
        return found == order.end() ? -1 : int(found - order.begin());
    }

    // The last child whose place holds the point: the controls were made after, and lie above, the
    // drawn labels.
    static QAccessibleInterface* At(const std::vector<QObject*>& order, int x, int y)
    {
        for (auto object = order.rbegin(); object != order.rend(); ++object)
            if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(*object);
                child && child->rect().contains(x, y))
                return child;
        return nullptr;
    }
};

// The drawing: the texts above the blocks, the blocks, the buttons.
class DrawingInterface : public QAccessibleWidget {
public:
    explicit DrawingInterface(TDrawing* drawing) : QAccessibleWidget(drawing, QAccessible::Client) {}

    int childCount() const override { return OrderedChildren::Count(Order()); }
    QAccessibleInterface* child(int index) const override { return OrderedChildren::Child(Order(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return OrderedChildren::IndexOf(Order(), child); }
    QAccessibleInterface* childAt(int x, int y) const override { return OrderedChildren::At(Order(), x, y); }

private:
    const std::vector<QObject*>& Order() const { return static_cast<const TDrawing*>(widget())->ReadingOrder(); }
};

// A block of the circuit: a section named by its title, holding its labels, gates and fields. A
// section, not a panel: entering a panel, a reader such as Orca reads out every label in it that
// labels no control, which here is every formula of the block, before the focused field.
class BlockInterface : public QAccessibleWidget {
public:
    explicit BlockInterface(TBlockGroup* block) : QAccessibleWidget(block, QAccessible::Section) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        return SpokenText(kDrawing[Block()->Row().Title.Index]);
    }
    int childCount() const override { return OrderedChildren::Count(Members()); }
    QAccessibleInterface* child(int index) const override { return OrderedChildren::Child(Members(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return OrderedChildren::IndexOf(Members(), child); }
    QAccessibleInterface* childAt(int x, int y) const override { return OrderedChildren::At(Members(), x, y); }

private:
    const TBlockGroup* Block() const { return static_cast<const TBlockGroup*>(widget()); }
    const std::vector<QObject*>& Members() const { return Block()->ReadingOrder(); }
};

// A text interface over a text that does not change: no caret and no selection. What a reader that
// reviews the window's text (Orca's flat review) reads of the object.
class FixedTextInterface : public QAccessibleTextInterface {
public:
    virtual QString FixedText() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString text = FixedText();
        if (startOffset < 0 || endOffset < startOffset || startOffset > text.size())
            return {};
        return text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(FixedText().size()); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }
};

// A static text of no widget, its text given through a FixedTextInterface.
class StaticTextObject : public QAccessibleObject, public FixedTextInterface {
public:
    explicit StaticTextObject(QObject* object) : QAccessibleObject(object) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    using FixedTextInterface::text;
};

// A label of the drawing, which has no window of its own. Its name and the text its text interface
// gives are both the text as read aloud (its row's spoken text), so that a reader that reviews the
// window's text hears the negations and the operators as words, as one that reads names does.
class LabelInterface : public StaticTextObject {
public:
    explicit LabelInterface(TLabel* label) : StaticTextObject(label) {}

    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? Spoken() : QString(); }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (const QWidget* drawing = Drawing(); !drawing || !drawing->isVisible())
            state.invisible = true;
        return state;
    }

    QRect rect() const override
    {
        const QWidget* drawing = Drawing();
        if (!drawing)
            return {};
        const QRect& bounds = Label()->BoundsRect();
        return QRect(drawing->mapToGlobal(bounds.topLeft()), bounds.size());
    }

    // A caption is the label of its field, a block's title the label of its section.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        if (QWidget* named = (match & QAccessible::Labelled) ? Label()->Buddy() : nullptr)
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(named))
                related.append({face, QAccessible::Labelled});
        return related;
    }

    // Inside its block's group, where it belongs to one; else on the drawing.
    QAccessibleInterface* parent() const override
    {
        if (QWidget* block = Label()->Block())
            return QAccessible::queryAccessibleInterface(block);
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString FixedText() const override { return Spoken(); }
    QRect characterRect(int) const override { return rect(); }

private:
    const TLabel* Label() const { return static_cast<const TLabel*>(object()); }
    QString Spoken() const
    {
        return Label()->Row() ? SpokenText(*Label()->Row()) : Label()->DisplayText();
    }
    const QWidget* Drawing() const { return qobject_cast<const QWidget*>(object()->parent()); }
};

// A gate box, read as its gate and the signal it computes, from its row: "элемент и, P1 = X1 и Y1".
// A chart, not a label: a piece of the circuit's diagram, which a reader names by its role. Its text,
// as a reader reviewing the window's text gets it, is its whole name, so that flat review tells the
// seven AND gates apart as object navigation does.
class GateInterface : public QAccessibleWidget, public FixedTextInterface {
public:
    explicit GateInterface(TPanel* gate) : QAccessibleWidget(gate, QAccessible::Chart) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using FixedTextInterface::text;
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? FixedText() : QAccessibleWidget::text(kind);
    }

    QString FixedText() const override
    {
        return QStringLiteral("элемент ") + QString::fromUtf8(Row().Caption).toLower() + QStringLiteral(", ") +
               SpokenText(kDrawing[Row().Output.begin()->Index]);
    }
    QRect characterRect(int) const override { return rect(); }

private:
    const TGateRow& Row() const { return static_cast<const TPanel*>(widget())->Row(); }
};

// What Compute gave, for a reader to speak when it appears: a notification on the drawing, in no
// child list, that lies nowhere on the screen. A reader speaks it by its name and shows it on a
// braille display by the text of its one child, its line.
class AnnouncementInterface : public QAccessibleObject {
public:
    explicit AnnouncementInterface(TAnnouncement* announcement) : QAccessibleObject(announcement) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Announcement()->Text() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QRect rect() const override { return {}; }
    QAccessibleInterface* parent() const override
    {
        const QObject* reader = object()->parent();
        return reader ? QAccessible::queryAccessibleInterface(reader->parent()) : nullptr;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Announcement()->Line()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Announcement()->Line() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    const TAnnouncement* Announcement() const { return static_cast<const TAnnouncement*>(object()); }
};

// An announcement's line: a label that a reader shows, not speaks. It has no name, which a reader
// would speak after the notification's own, and its text is the sentence, with its full stop, so that
// it is no part of the notification's name: Orca drops a label whose text the name already holds.
class AnnouncementLineInterface : public StaticTextObject {
public:
    explicit AnnouncementLineInterface(TAnnouncementLine* line) : StaticTextObject(line) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QRect rect() const override { return {}; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString FixedText() const override
    {
        const QString& said = static_cast<const TAnnouncement*>(object()->parent())->Text();
        return said.isEmpty() ? said : said + u'.';
    }
    QRect characterRect(int) const override { return {}; }
};

// A digit field, as the toolkit gives a line edit, but with the text's attributes given as one run
// over the whole text: the toolkit gives an empty run, and Orca, which reads a field's text by its
// runs, then says nothing of it when the field takes the focus.
class FieldInterface : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit FieldInterface(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = *startOffset + Edit()->selectionLength();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Edit()->text();
        if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
            return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    // Where the character lies: as far from the cursor as the text between them is wide.
    QRect characterRect(int offset) const override
    {
        const QString all = Edit()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(Edit()->cursorPosition()));
        const QRect local(x, cursor.top(), metrics.horizontalAdvance(all.mid(offset, 1)), cursor.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int) override { Edit()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
};

// A window of the program's own that is neither a dialog nor a popup: a frame named by its title,
// which a reader's title command says. Qt gives a plain widget's window the role of a filler.
bool IsPlainWindow(const QString& className, QObject* object)
{
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return widget->isWindow() && widget->windowType() == Qt::Window;
}

QAccessibleInterface* DrawingItemInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TDrawing::staticMetaObject.className()))
        return new DrawingInterface(static_cast<TDrawing*>(object));
    if (className == QLatin1String(TBlockGroup::staticMetaObject.className()))
        return new BlockInterface(static_cast<TBlockGroup*>(object));
    if (className == QLatin1String(TLabel::staticMetaObject.className()))
        return new LabelInterface(static_cast<TLabel*>(object));
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new GateInterface(static_cast<TPanel*>(object));
    if (className == QLatin1String(TEdit::staticMetaObject.className()))
        return new FieldInterface(static_cast<TEdit*>(object));
    if (className == QLatin1String(TAnnouncement::staticMetaObject.className()))
        return new AnnouncementInterface(static_cast<TAnnouncement*>(object));
    if (className == QLatin1String(TAnnouncementLine::staticMetaObject.className()))
        return new AnnouncementLineInterface(static_cast<TAnnouncementLine*>(object));
    if (IsPlainWindow(className, object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr; // shapes are decoration, left out of the tree
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(DrawingItemInterface);
        return true;
    }();
    (void)installed;
}
