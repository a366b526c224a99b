/*
 * Puts real Qt widgets into a window as samples of controls, then fills, measures and places them.
 * create(), add_status_bar() and add_tool_bar() make a widget, render it inert, show it and return
 * a reference that the other methods take. The placing and measuring methods first ask
 * gui_object() whether the reference is one of the back end's own objects; those go through
 * GuiObject, while samples are handled as plain widgets. A reference of the wrong kind has no
 * effect or gives an empty result.
 */
#include "desktop/classes/qt_samples.h"

#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/windows/painted_window.h"

namespace qv::desktop {
namespace {

// Pixels, whereas the two bar heights below are in GUI units and must pass through to_pixels().
constexpr int up_down_pixels = 16;
constexpr int status_bar_units = 65;
constexpr int tool_bar_units = 108;
constexpr QSize tool_picture_size{16, 16};

/// A sample only shows itself: the control window above it takes the mouse and the keyboard.
void make_inert(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reaches just the children that exist now. A sample that gains parts later needs another
    // call, as add_tool() makes.
    for (QWidget* const part : widget.findChildren<QWidget*>()) {
        part->setFocusPolicy(Qt::NoFocus);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Two arrow buttons, one above the other, that share the height equally. They are connected to
// nothing; the layout makes this widget their parent.
class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent) : QWidget(parent) {
        auto* const layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
            auto* const button = new QToolButton;
            button->setArrowType(arrow);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(button);
        }
        resize(up_down_pixels, up_down_pixels);
    }
};

/// A report view: columns with titles, and no items.
class ListSample : public QTreeWidget {
public:
    explicit ListSample(QWidget* parent) : QTreeWidget(parent) {
        setRootIsDecorated(false);
        // A new QTreeWidget starts with one column, which would otherwise stand before the first
        // one added.
        setColumnCount(0);
        header()->setStretchLastSection(false);
        // Lets a narrow column keep its requested width instead of being widened to the style's
        // minimum.
        header()->setMinimumSectionSize(0);
    }

    // setHeaderLabels() labels from the first column on, so all titles are kept and set again each
    // time. For the third column the count becomes 3 and the width goes to column 2.
    void add_column(const QString& title, int pixels) {
        titles_.push_back(title);
        setColumnCount(static_cast<int>(titles_.size()));
        setHeaderLabels(titles_);
        setColumnWidth(columnCount() - 1, pixels);
    }

private:
    QStringList titles_;
};

/// Lies along the bottom of its window whatever the window's size.
class StatusSample : public QStatusBar {
public:
    // The window must be the parent: eventFilter() compares against parent(), and follow()
    // measures parentWidget(). A negative part width counts as 0.
    StatusSample(QWidget& window, int part_pixels) : QStatusBar(&window), part_(new QLabel) {
        setSizeGripEnabled(false);
        part_->setFrameShape(QFrame::StyledPanel);
        part_->setFixedWidth(std::max(0, part_pixels));
        addWidget(part_);
        window.installEventFilter(this);
        follow();
    }

private:
    // Returns false so that the window still handles its own resize.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) follow();
        return false;
    }

    // Run once at construction and again on each resize. In a window 400 pixels high, a bar 20
    // pixels high gets its top at 380.
    void follow() {
        const QWidget& window = *parentWidget();
        const int height = to_pixels(status_bar_units);
        setGeometry(0, window.height() - height, window.width(), height);
    }

    QLabel* part_;
};

QWidget* make(QWidget& parent, SampleKind kind) {
    switch (kind) {
    case SampleKind::text_entry: {
        auto* const entry = new QLineEdit(&parent);
        entry->setReadOnly(true);
        return entry;
    }
    case SampleKind::rich_edit: {
        auto* const edit = new QTextEdit(&parent);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignLeft);
        return edit;
    }
    case SampleKind::up_down: return new UpDown(&parent);
    case SampleKind::date_picker: {
        auto* const picker = new QDateEdit(QDate::currentDate(), &parent);
        picker->setCalendarPopup(true);
        return picker;
    }
    case SampleKind::time_picker: return new QTimeEdit(QTime::currentTime(), &parent);
    case SampleKind::tree_view: {
        auto* const tree = new QTreeWidget(&parent);
        tree->setHeaderHidden(true);
        return tree;
    }
    case SampleKind::list_view: return new ListSample(&parent);
    case SampleKind::slider: {
        auto* const slider = new QSlider(Qt::Horizontal, &parent);
        slider->setTickPosition(QSlider::TicksBelow);
        return slider;
    }
    case SampleKind::progress: return new QProgressBar(&parent);
    }
    // Reached for a kind outside the cases above; create() turns it into ObjectRef::none.
    return nullptr;
}

}  // namespace

// around() can answer with an object that merely encloses the widget, so the result counts only if
// the widget is that object's own. A sample inside a control thus gives null and is treated as a
// plain widget.
GuiObject* QtSamples::gui_object(const QWidget* widget) const {
    GuiObject* const object = widget ? gui_.objects.around(widget) : nullptr;
    return object && &object->widget() == widget ? object : nullptr;
}

// For a back end object the parent is given as its client widget; for a sample it is the Qt
// parent.
ObjectRef QtSamples::parent_of(ObjectRef object) {
    const auto* const widget = objects_.find<QWidget>(object);
    if (!widget) return ObjectRef::none;
    if (const GuiObject* const known = gui_object(widget)) {
        const GuiObject* const parent = known->parent_object();
        return parent ? objects_.reference_to(&parent->client()) : ObjectRef::none;
    }
    return objects_.reference_to(widget->parentWidget());
}

GuiSize QtSamples::size_of(ObjectRef object) {
    const auto* const widget = objects_.find<QWidget>(object);
    if (!widget) return {};
    const GuiObject* const known = gui_object(widget);
    // The back end's bounds are used as they are; a sample has just its pixel size, which is
    // converted.
    return known ? known->bounds().size() : to_units(widget->size());
}

// Uses around() without the check in gui_object(), so a widget within a window is answered by the
// style of the object around it.
bool QtSamples::is_sizable(ObjectRef window) {
    const auto* const widget = objects_.find<QWidget>(window);
    const GuiObject* const around = widget ? gui_.objects.around(widget) : nullptr;
    return around && around->window_style().has(WindowStyle::size_border);
}

/// A GUI object is placed through the back end, which keeps its rectangle exactly.
void QtSamples::set_rectangle(ObjectRef object, const GuiRect& box) {
    auto* const widget = objects_.find<QWidget>(object);
    if (!widget) return;
    if (GuiObject* const known = gui_object(widget)) return known->place(box);
    widget->setGeometry(to_pixels(box));
}

void QtSamples::place_on_top(ObjectRef object) {
    auto* const widget = objects_.find<QWidget>(object);
    if (!widget) return;
    if (GuiObject* const known = gui_object(widget)) return known->raise();
    widget->raise();
}

// Applies to painted windows alone; for an unknown reference gui_object() gets null and the cast
// yields null too.
void QtSamples::let_through(ObjectRef window) {
    auto* const widget = objects_.find<QWidget>(window);
    if (auto* const painted = dynamic_cast<PaintedWindow*>(gui_object(widget))) painted->frame().set_see_through();
}

bool QtSamples::is_visible(ObjectRef object) {
    const auto* const widget = objects_.find<QWidget>(object);
    // isHidden() reports the widget's own state, so a widget that is shown inside a hidden window
    // still counts as visible, which isVisible() would deny.
    return widget && !widget->isHidden();
}

// Refuses back end objects, so just samples can be removed here. Deletion waits for the event
// loop, and hiding makes the sample vanish at once.
void QtSamples::destroy(ObjectRef sample) {
    auto* const widget = objects_.find<QWidget>(sample);
    if (!widget || gui_object(widget)) return;
    // It may be going with its window already.
    widget->hide();
    widget->deleteLater();
    objects_.release(sample);
}

ObjectRef QtSamples::create(ObjectRef parent, SampleKind kind) {
    auto* const window = objects_.find<QWidget>(parent);
    QWidget* const sample = window ? make(*window, kind) : nullptr;
    if (!sample) return ObjectRef::none;
    make_inert(*sample);
    // A child created after its parent was shown stays hidden until it is shown itself.
    sample->show();
    return objects_.reference_to(sample);
}

// Asks the style through a temporary line edit that is never shown. The one frame width serves for
// both directions.
GuiSize QtSamples::text_border() {
    QLineEdit entry;
    const int frame = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &entry);
    return {to_units(frame), to_units(frame)};
}

void QtSamples::set_text(ObjectRef sample, std::string_view text) {
    const QString shown = from_latin1(text);
    if (auto* const entry = objects_.find<QLineEdit>(sample)) {
        entry->setText(shown);
        // Brings the start of a long text into view, since setText() leaves the cursor at the end.
        entry->setCursorPosition(0);
    } else if (auto* const edit = objects_.find<QTextEdit>(sample)) {
        edit->setPlainText(shown);
    }
}

// Covers length characters from first, counted from 0: first 4 and length 3 mark characters 4 to
// 6. Merging changes the one attribute, so repeated calls can make the same text both bold and
// italic.
void QtSamples::emphasise(ObjectRef rich_edit, unsigned first, unsigned length, TextEmphasis emphasis) {
    auto* const edit = objects_.find<QTextEdit>(rich_edit);
    if (!edit) return;
    QTextCursor cursor(edit->document());
    cursor.setPosition(static_cast<int>(first));
    cursor.setPosition(static_cast<int>(first + length), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    switch (emphasis) {
    case TextEmphasis::bold: format.setFontWeight(QFont::Bold); break;
    case TextEmphasis::italic: format.setFontItalic(true); break;
    case TextEmphasis::underline: format.setFontUnderline(true); break;
    }
    cursor.mergeCharFormat(format);
}

// Takes the arrows' width out of the entry, so together they fill its former box. An entry at x
// 10, 100 wide, shrinks to 84 and ends at pixel 93; the arrows cover 94 to 109. Both need the same
// parent, as geometry is relative to it. Each call shrinks the entry again.
void QtSamples::attach(ObjectRef up_down, ObjectRef text_entry) {
    auto* const arrows = objects_.find<UpDown>(up_down);
    auto* const entry = objects_.find<QLineEdit>(text_entry);
    if (!arrows || !entry) return;
    QRect box = entry->geometry();
    box.setWidth(std::max(0, box.width() - up_down_pixels));
    entry->setGeometry(box);
    arrows->setGeometry(box.right() + 1, box.top(), up_down_pixels, box.height());
}

void QtSamples::set_range(ObjectRef sample, int low, int high, int tick_interval) {
    if (auto* const slider = objects_.find<QSlider>(sample)) {
        slider->setRange(low, high);
        slider->setTickInterval(tick_interval);
    } else if (auto* const bar = objects_.find<QProgressBar>(sample)) {
        bar->setRange(low, high);
    }
}

// Set the range first: a slider forces the value into its range, and a progress bar ignores one
// outside it.
void QtSamples::set_position(ObjectRef sample, int position) {
    if (auto* const slider = objects_.find<QSlider>(sample)) slider->setValue(position);
    if (auto* const bar = objects_.find<QProgressBar>(sample)) bar->setValue(position);
}

// If under is not a tree item, the new one goes to the top level. The tree owns the item, and the
// reference holds a plain pointer to it, usable only while the item exists.
ObjectRef QtSamples::add_item(ObjectRef tree, ObjectRef under, std::string_view text) {
    auto* const view = objects_.find<QTreeWidget>(tree);
    if (!view) return ObjectRef::none;
    const auto* const parent_item = objects_.find<ValueObject<QTreeWidgetItem*>>(under);
    auto* const item = parent_item ? new QTreeWidgetItem(parent_item->value) : new QTreeWidgetItem(view);
    item->setText(0, from_latin1(text));
    return objects_.hold(item);
}

void QtSamples::expand(ObjectRef item) {
    if (const auto* const found = objects_.find<ValueObject<QTreeWidgetItem*>>(item)) found->value->setExpanded(true);
}

void QtSamples::add_column(ObjectRef list, std::string_view title, int width) {
    if (auto* const view = objects_.find<ListSample>(list)) view->add_column(from_latin1(title), to_pixels(width));
}

ObjectRef QtSamples::status_bar_of(ObjectRef window) {
    const auto* const widget = objects_.find<QWidget>(window);
    // Looks at direct children only, so the bar of a window nested deeper is not returned.
    return widget ? objects_.reference_to(widget->findChild<StatusSample*>(QString(), Qt::FindDirectChildrenOnly))
                  : ObjectRef::none;
}

ObjectRef QtSamples::add_status_bar(ObjectRef window, int part_width) {
    auto* const widget = objects_.find<QWidget>(window);
    if (!widget) return ObjectRef::none;
    auto* const bar = new StatusSample(*widget, to_pixels(part_width));
    make_inert(*bar);
    bar->show();
    return objects_.reference_to(bar);
}

ObjectRef QtSamples::add_tool_bar(ObjectRef window, int width) {
    auto* const widget = objects_.find<QWidget>(window);
    if (!widget) return ObjectRef::none;
    auto* const bar = new QToolBar(widget);
    bar->setIconSize(tool_picture_size);
    bar->setMovable(false);
    // The bar is not handed to a main window's layout, so it is placed by hand along the top.
    // Unlike the status bar, it does not follow later changes of the window's size.
    bar->setGeometry(to_pixels(GuiRect{0, 0, width, tool_bar_units}));
    make_inert(*bar);
    bar->show();
    return objects_.reference_to(bar);
}

void QtSamples::add_tool(ObjectRef bar, ObjectRef picture) {
    auto* const tool_bar = objects_.find<QToolBar>(bar);
    if (!tool_bar) return;
    const auto* const icon = objects_.find<ValueObject<QIcon>>(picture);
    // An unknown picture still adds a tool, with an empty icon, so the tools keep their count and
    // order.
    tool_bar->addAction(icon ? icon->value : QIcon(), QString());
    // addAction() has just created a button that the call in add_tool_bar() could not reach.
    make_inert(*tool_bar);
}

}  // namespace qv::desktop
