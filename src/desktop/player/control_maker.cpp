#include "desktop/player/control_maker.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/drawing/titled_frame.h"
#include "desktop/player/number_picture.h"
#include "desktop/player/played_objects.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/pic_parse_block.h"
#include "interfaces/text.h"
#include "interfaces/text_list.h"

namespace qv::desktop {
namespace {

/// The type of a selection box, in the low bits of its record's type.
constexpr std::uint8_t selection_box_type_bits = 0x3;

/// How far above its base line a one-line control begins, in pixels, for the 8 x 16 character cell.
constexpr int ascent = 12;

int pixels(std::int64_t units) {
    return static_cast<int>(units / units_per_pixel);
}

/// Leaves each column's gap empty before its text, as the column editor lays a line out.
class ColumnGaps : public QStyledItemDelegate {
public:
    ColumnGaps(std::vector<int> gaps, QObject* parent) : QStyledItemDelegate(parent), gaps_(std::move(gaps)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        const auto column = static_cast<std::size_t>(index.column());
        if (column < gaps_.size()) shifted.rect.adjust(gaps_[column], 0, 0, 0);
        QStyledItemDelegate::paint(painter, shifted, index);
    }

private:
    std::vector<int> gaps_;
};

/// The items that a list starts with: four bytes of length at `offset` in its record, then the texts, a line each.
QStringList items_of(const ImageObject& list, std::size_t offset) {
    QStringList items;
    const auto length = load<BigEndian<std::uint32_t>>(list.record, offset);
    if (offset == 0 || !length || !fits(list.record.size(), offset + sizeof *length, *length)) return items;
    // Zero bytes after the last item fill out a stored block and are no item.
    std::string_view text = as_text(list.record.subspan(offset + sizeof *length, *length));
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        items << text_for_qt(line);
        start = end + 1;
    }
    return items;
}

/// Where a control was painted, in pixels, at least 8 by 8.
QRect painted_place(const ImageObject& control) {
    const auto rectangle = load_padded<ImageRectangle>(control.record);
    return {pixels(rectangle.origin.x), pixels(rectangle.origin.y), std::max(pixels(rectangle.width), 8),
            std::max(pixels(rectangle.height), 8)};
}

/// A one-line control was painted at its base line; its widget begins above it, outside a frame of `frame` pixels.
void on_base_line(QRect& place, int frame) {
    place.moveTop(place.top() - ascent - frame);
}

/// Where a one-line field lines up its text: as its alignment says, and at the right for a justified picture.
Qt::Alignment alignment_of(const ImageEntryFieldRecord& record) {
    const auto layout = static_cast<FieldLayout>(record.alignment);
    if (layout == FieldLayout::right || is_justified(record)) return Qt::AlignRight | Qt::AlignVCenter;
    if (layout == FieldLayout::centred) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

/// A field has a frame only when it was painted with a border; its painted place then takes the frame in.
QWidget* make_entry_field(QWidget& canvas, const ImageObject& control, QRect& place) {
    const auto record = control.record_as<ImageEntryFieldRecord>();
    const bool framed = ControlStyles::from_bits(record.style).has(ControlStyle::field_frame);
    if (record.picture_class == ImageEntryFieldRecord::multi_line) {
        auto* text = new QPlainTextEdit(&canvas);
        if (!framed) text->setFrameShape(QFrame::NoFrame);
        return text;
    }
    on_base_line(place, framed ? field_frame : 0);
    auto* line = new QLineEdit(&canvas);
    line->setFrame(framed);
    line->setAlignment(alignment_of(record));
    return line;
}

/// A push button, radio button or check box, with its label and mnemonic.
QWidget* make_button(QWidget& canvas, const ImageObject& control, QRect& place) {
    const auto record = control.record_as<ImageButtonRecord>();
    const QString label = with_mnemonic(text_for_qt(text_after(control, sizeof record, record.label_length)));
    QWidget* made = nullptr;
    if (control.entry.kind == ImageObjectKind::push_button) made = new QPushButton(label, &canvas);
    if (control.entry.kind == ImageObjectKind::radio_button) made = new QRadioButton(label, &canvas);
    if (control.entry.kind == ImageObjectKind::check_box) made = new QCheckBox(label, &canvas);
    on_base_line(place, 0);
    return made;
}

QWidget* make_scroll_bar(QWidget& canvas, const ImageObject& control) {
    const auto record = control.record_as<ImageScrollBarRecord>();
    auto* bar = new QScrollBar(record.vertical != 0 ? Qt::Vertical : Qt::Horizontal, &canvas);
    bar->setRange(record.range.minimum, std::max<int>(record.range.minimum, record.range.maximum));
    bar->setPageStep(record.range.page_step);
    bar->setSingleStep(record.range.line_step);
    bar->setValue(record.range.position);
    return bar;
}

/// An editable box with its starting items and none of them chosen. The painted height takes in the list, which only
/// a simple box shows all the time: any other is a line whose list drops down, and covers nothing beside it.
QWidget* make_selection_box(QWidget& canvas, const ImageObject& control, QRect& place) {
    const auto record = control.record_as<ImageSelectionBoxRecord>();
    auto* box = new QComboBox(&canvas);
    box->setEditable(true);
    box->addItems(items_of(control, record.items));
    box->setCurrentIndex(-1);
    on_base_line(place, field_frame);
    if (static_cast<SelectionBoxType>(record.box_type & selection_box_type_bits) != SelectionBoxType::simple) {
        place.setHeight(character_cell.height + 2 * field_frame);
    }
    return box;
}

/// Drawn as the painter draws a group box, and heard as a group by its title.
class PlayedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

private:
    void paintEvent(QPaintEvent*) override {
        paint_titled_frame(*this, QString(title()).remove('&'), fontMetrics().ascent(), {});
    }
};

/// A status bar as the painter shows it: one section for the messages, empty until the program that runs it says
/// something; it is heard by its name.
QWidget* make_status_bar(QWidget& canvas, const ImageObject& control) {
    auto* bar = new QStatusBar(&canvas);
    bar->setSizeGripEnabled(false);
    bar->setAccessibleName(text_for_qt(control.name));
    auto* messages = new QLabel;
    messages->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(messages, 1);
    return bar;
}

/// A group box, behind the controls that it frames; a status bar along the edge where it was painted; a user control
/// of any other class shows its name.
QWidget* make_user_control(QWidget& canvas, const ImageObject& control, QRect& place) {
    const auto record = control.record_as<ImageUserControlRecord>();
    const std::string text = text_after(control, sizeof record, record.text_length);
    const QPoint origin(pixels(record.origin.x), pixels(record.origin.y));
    // Its size is in words twice as wide as those of the other controls.
    if (record.control_class != 0) {
        place = QRect(origin, QSize(std::max(pixels(record.width), 8), std::max(pixels(record.height), 8)));
        if (record.control_class == number_of(ControlClass::status_bar)) return make_status_bar(canvas, control);
        return new QLabel(text_for_qt(control.name), &canvas);
    }
    // A group box has its right and bottom edges where others have a size.
    place = QRect(origin, QPoint(pixels(record.width), pixels(record.height)));
    auto* box = new PlayedGroupBox(with_mnemonic(text_for_qt(text)), &canvas);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    on_base_line(place, 0);
    return box;
}

/// A bitmap shows its picture, as large as the picture is; one that has no name, or whose picture cannot be found,
/// shows the placeholder, as the painter does. It is heard by the name of its picture, or else by its own.
QWidget* make_bitmap(QWidget& canvas, const ImageObject& control, QRect& place, const ResourceLibrary& pictures) {
    const auto record = control.record_as<ImageBitmapRecord>();
    const std::string name(trim(text_after(control, sizeof record, record.name_length)));
    auto* label = new QLabel(&canvas);
    label->setAccessibleName(text_for_qt(name.empty() ? control.name : name));
    QPixmap picture = name.empty() ? QPixmap() : pictures.picture(ResourceKind::bitmap, name);
    if (picture.isNull()) picture = pictures.picture(ResourceKind::bitmap, placeholder_bitmap);
    label->setPixmap(picture);
    if (!picture.isNull()) place.setSize(picture.size());
    return label;
}

/// The style that the control was painted with; 0 for a kind whose record keeps none, or keeps something else there.
std::uint32_t painted_style(const ImageObject& control) {
    switch (control.entry.kind) {
    case ImageObjectKind::entry_field: return control.record_as<ImageEntryFieldRecord>().style;
    case ImageObjectKind::push_button:
    case ImageObjectKind::radio_button:
    case ImageObjectKind::check_box: return control.record_as<ImageButtonRecord>().style;
    case ImageObjectKind::list_box: return control.record_as<ImageListBoxRecord>().style;
    case ImageObjectKind::scroll_bar: return control.record_as<ImageScrollBarRecord>().style;
    case ImageObjectKind::selection_box: return control.record_as<ImageSelectionBoxRecord>().style;
    default: return 0;
    }
}

/// A control that was painted without "enabled at first" takes no input, and a read-only field no typing, until the
/// dialog says otherwise.
void start_as_painted(QWidget& made, const ImageObject& control) {
    const auto style = ControlStyles::from_bits(painted_style(control));
    made.setEnabled(!style.has(ControlStyle::disabled));
    if (control.entry.kind != ImageObjectKind::entry_field || !style.has(ControlStyle::field_read_only)) return;
    if (auto* line = qobject_cast<QLineEdit*>(&made)) line->setReadOnly(true);
    if (auto* text = qobject_cast<QPlainTextEdit*>(&made)) text->setReadOnly(true);
}

}  // namespace

bool is_justified(const ImageEntryFieldRecord& field) {
    using enum PicItemType;
    const auto type = static_cast<PicItemType>(field.picture_class);
    return type == alphanumeric_justified || type == alphabetic_justified || type == national_justified;
}

std::vector<const ImageObject*> columns_of(const TestImage& image, const ImageObject& list) {
    std::vector<const ImageObject*> columns;
    const auto record = list.record_as<ImageListBoxRecord>();
    for (const ImageObject* column = image.object(record.first_column);
         column && column->entry.kind == ImageObjectKind::column && column->entry.parent == list.number;
         column = image.object(column->entry.next_sibling)) {
        if (columns.size() >= image.objects().size()) break;  // a damaged chain
        columns.push_back(column);
    }
    return columns;
}

std::vector<const ImageObject*> pages_of(const TestImage& image, const ImageObject& notebook) {
    std::vector<const ImageObject*> pages;
    const auto record = notebook.record_as<ImageNotebookRecord>();
    for (std::size_t i = 0; i < record.page_count; ++i) {
        const auto number = load_padded<ImageWord>(notebook.record, record.pages + i * sizeof(ImageWord));
        const ImageObject* page = image.object(number);
        if (page && page->entry.kind == ImageObjectKind::page) pages.push_back(page);
    }
    return pages;
}

/// The tab's text follows the status text and ends at a zero byte, or where the record's next part or the next
/// object's record begins.
std::string tab_text_of(const TestImage& image, const ImageObject& page) {
    const auto record = page.record_as<ImageWindowRecord>();
    const auto tab = load_padded<ImagePageTab>(page.record, sizeof record);
    const std::size_t start = sizeof record + sizeof tab + tab.status_length;
    std::size_t end = std::min<std::size_t>(page.record.size(), page.entry.length);
    if (const ImageObject* next = image.object(page.number + 1); next && next->entry.record > page.entry.record) {
        end = std::min<std::size_t>(end, next->entry.record - page.entry.record);
    }
    for (const std::size_t part : {std::size_t{record.title}, std::size_t{record.text_list},
                                   std::size_t{record.action_bar}, std::size_t{record.icon_name}}) {
        if (part >= start) end = std::min(end, part);
    }
    if (start >= end) return {};
    return std::string(before_nul(as_text(page.record.subspan(start, end - start))));
}

void ControlMaker::fill(QWidget& canvas, const ImageObject& owner) {
    add_texts(canvas, owner);
    for (const ImageObject* control : image_.controls_of(owner)) {
        QWidget* made = make(canvas, *control);
        if (!made) continue;
        made->setObjectName(text_for_qt(control->name));
        made_(*made, *control);
        if (auto* table = qobject_cast<QTreeWidget*>(made)) fit_number_columns(*table, *control);
    }
    name_fields_by_their_labels(canvas);
}

/// A field that shows no text of its own is named by the painted text at the left of its first line, or else just
/// above it, as a person reads the window; the text is also its buddy, so that the text's mnemonic reaches the field.
/// A text names one field, the nearest that nothing else stands between, and a field is named by one text.
void ControlMaker::name_fields_by_their_labels(QWidget& canvas) {
    const QList<QLabel*> labels = canvas.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> fields;
    QList<QWidget*> others;
    for (QWidget* const widget : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) continue;
        const bool shows_no_text = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                                   qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget);
        (shows_no_text && widget->accessibleName().isEmpty() ? fields : others) << widget;
    }
    const auto stands_between = [&](const QRect& gap, const QWidget* field) {
        if (gap.isEmpty()) return false;
        for (const QList<QWidget*>* group : {&fields, &others}) {
            for (const QWidget* const widget : *group) {
                if (widget != field && widget->geometry().intersects(gap)) return true;
            }
        }
        return false;
    };

    struct Pairing {
        int distance;
        QLabel* label;
        QWidget* field;
    };
    std::vector<Pairing> pairings;
    for (QWidget* const field : fields) {
        const QRect place = field->geometry();
        const int first_line = std::min(place.center().y(), place.top() + ascent);
        for (QLabel* const label : labels) {
            const QRect text = label->geometry();
            // Beside the field: over some of its first line, as a text does whose base line is the top of a
            // multi-line field.
            const bool at_left =
                text.right() < place.left() && text.top() <= first_line && text.bottom() >= place.top();
            const bool above =
                text.bottom() < place.top() && text.left() < place.right() && text.right() > place.left();
            if (at_left &&
                !stands_between(QRect(QPoint(text.right() + 1, text.top()), QPoint(place.left() - 1, text.bottom())),
                                field)) {
                pairings.push_back({place.left() - text.right(), label, field});
            } else if (above && !stands_between(QRect(QPoint(std::max(text.left(), place.left()), text.bottom() + 1),
                                                      QPoint(std::min(text.right(), place.right()), place.top() - 1)),
                                                field)) {
                pairings.push_back({2 * (place.top() - text.bottom()), label, field});
            }
        }
    }
    std::ranges::stable_sort(pairings, {}, &Pairing::distance);
    for (const Pairing& pairing : pairings) {
        if (pairing.label->buddy() || !pairing.field->accessibleName().isEmpty()) continue;
        pairing.label->setBuddy(pairing.field);
        pairing.field->setAccessibleName(QString(pairing.label->text()).remove('&').trimmed());
    }
    // A field that no text labels goes by the name that it was painted with, which Tab would otherwise reach unnamed.
    for (QWidget* const field : fields) {
        if (field->accessibleName().isEmpty()) field->setAccessibleName(field->objectName());
    }
}

void ControlMaker::add_texts(QWidget& canvas, const ImageObject& owner) {
    const auto record = owner.record_as<ImageWindowRecord>();
    if (record.text_list == 0) return;
    const auto texts = parse_text_list(slice(owner.record, record.text_list, record.text_list_length));
    if (!texts) return;
    for (const TextItem& text : *texts) {
        auto* label = new QLabel(text_for_qt(text.text), &canvas);
        label->move(pixels(text.header.x), pixels(text.header.y) - ascent);
        label->adjustSize();
    }
}

QWidget* ControlMaker::make(QWidget& canvas, const ImageObject& control) {
    QRect place = painted_place(control);
    QWidget* made = nullptr;
    switch (control.entry.kind) {
    case ImageObjectKind::entry_field: made = make_entry_field(canvas, control, place); break;
    case ImageObjectKind::push_button:
    case ImageObjectKind::radio_button:
    case ImageObjectKind::check_box: made = make_button(canvas, control, place); break;
    case ImageObjectKind::list_box: made = make_list(canvas, control); break;
    case ImageObjectKind::scroll_bar: made = make_scroll_bar(canvas, control); break;
    case ImageObjectKind::selection_box: made = make_selection_box(canvas, control, place); break;
    case ImageObjectKind::user_control: made = make_user_control(canvas, control, place); break;
    case ImageObjectKind::bitmap: made = make_bitmap(canvas, control, place, pictures_); break;
    case ImageObjectKind::notebook: made = make_notebook(canvas, control); break;
    default: return nullptr;
    }
    made->setGeometry(place);
    made->setToolTip(text_for_qt(control.name));
    start_as_painted(*made, control);
    return made;
}

QWidget* ControlMaker::make_notebook(QWidget& canvas, const ImageObject& notebook) {
    auto* tabs = new QTabWidget(&canvas);
    for (const ImageObject* page : pages_of(image_, notebook)) {
        auto* sheet = new QWidget;
        sheet->setObjectName(text_for_qt(page->name));
        sheet->setProperty("qv_object", static_cast<qulonglong>(page->number));
        fill(*sheet, *page);
        const std::string tab = tab_text_of(image_, *page);
        tabs->addTab(sheet, with_mnemonic(text_for_qt(tab.empty() ? page->name : tab)));
    }
    return tabs;
}

/// A list box shows its columns side by side, each as wide as the column editor made it, after its gap.
QWidget* ControlMaker::make_list(QWidget& canvas, const ImageObject& list) {
    const auto columns = columns_of(image_, list);
    if (columns.empty()) {
        auto* plain = new QListWidget(&canvas);
        plain->addItems(items_of(list, list.record_as<ImageListBoxRecord>().items));
        return plain;
    }

    auto* table = new QTreeWidget(&canvas);
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setHeaderHidden(true);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->header()->setStretchLastSection(false);
    table->header()->setMinimumSectionSize(1);
    std::vector<int> gaps;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto column = columns[i]->record_as<ImageColumnRecord>();
        gaps.push_back(column.gap * character_cell.width);
        table->setColumnWidth(static_cast<int>(i), (column.gap + column.width) * character_cell.width);
    }
    table->setItemDelegate(new ColumnGaps(std::move(gaps), table));
    return table;
}

/// A column of numbers is at least as wide as the widest number that its picture shows, in the font that the list
/// has: a number that is cut short would be misread.
void ControlMaker::fit_number_columns(QTreeWidget& table, const ImageObject& list) const {
    const auto columns = columns_of(image_, list);
    const QFontMetrics metrics = table.fontMetrics();
    // The room that an item leaves at either side of its text.
    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ImageField* field = image_.field(columns[i]->entry.field);
        if (!field || !field->is_numeric()) continue;
        const auto record = columns[i]->record_as<ImageColumnRecord>();
        const NumberPicture picture = NumberPicture::of(field->entry, record.picture_class,
                                                        slice(columns[i]->record, sizeof record, record.picture_length),
                                                        NumberSigns::of(image_.header()));
        long double widest = std::pow(10.0L, picture.integer_digits()) - std::pow(10.0L, -picture.decimals());
        if (picture.takes_sign()) widest = -widest;
        const int needed = record.gap * character_cell.width +
                           metrics.horizontalAdvance(text_for_qt(picture.edited_form(widest))) + margins;
        const int column = static_cast<int>(i);
        table.setColumnWidth(column, std::max(table.columnWidth(column), needed));
    }
}

}  // namespace qv::desktop
