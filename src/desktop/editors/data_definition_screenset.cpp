#include "desktop/editors/data_definition_screenset.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "desktop/editors/editor_text.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/screens/screen_room.h"

namespace qv::desktop {
namespace {

struct TypeChoice {
    FieldType type;
    EditorText label;
};

constexpr TypeChoice type_choices[] = {
    {FieldType::alphanumeric, EditorText::alphanumeric},
    {FieldType::alphabetic, EditorText::alphabetic},
    {FieldType::numeric, EditorText::numeric},
    {FieldType::signed_numeric, EditorText::signed_numeric},
    {FieldType::binary, EditorText::binary},
    {FieldType::native_binary, EditorText::native_binary},
    {FieldType::national, EditorText::national},
    {FieldType::double_byte, EditorText::double_byte},
    {FieldType::object_reference, EditorText::object_reference},
    {FieldType::group, EditorText::group},
};

QString label_of(Gui& gui, FieldType type) {
    const auto* const choice = std::ranges::find(type_choices, type, &TypeChoice::type);
    return choice == std::end(type_choices) ? QString::number(number_of(type)) : editor_text(gui, choice->label);
}

enum Column { name_column, type_column, size_column, decimals_column, values_column };

/// The characters of a text that a screenset, which keeps Latin-1, has no place for; each once.
QString outside_latin1(const QString& text) {
    QString outside;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code > 0xFF && !outside.contains(character)) outside += character;
    }
    return outside;
}

constexpr QSize usual_size{960, 480};

/// Of a name, with its indentation, before the name column cuts it.
constexpr int name_characters_in_sight = 20;

}  // namespace

DataDefinitionScreenset::DataDefinitionScreenset(ScreensetRun& run)
    : run_(run),
      data_(run.data_as<DataDefinitionData>()),
      window_(run, data_.event, editor_text(run.gui, EditorText::data_definition)) {
    window_.add_editor_menu(EditorEvent::to_dialog_editor, editor_label(run.gui, EditorText::to_dialog_editor));
    window_.add_help_menu();
    set_up_tree();
    window_.setCentralWidget(centre());
    window_.resize(usual_size);
    place_beside_painter(window_);
    window_.may_close = [this] { return may_close(); };

    window_.add_procedures([this] { refresh(); },
                           [this] {
                               taking_ = false;
                               go_to(data_.at_fault);
                               window_.show_message(data_.message.view(), EditorWindow::Tone::refusal);
                           });
    run_.procedures.add({editor_procedure::ask_before_leaving}, [this] { ask_before_leaving(); });
    window_.show();
}

void DataDefinitionScreenset::set_up_tree() {
    QStringList headings;
    for (const EditorText heading : {EditorText::name_heading, EditorText::type_heading, EditorText::size_heading,
                                     EditorText::decimals_heading, EditorText::values_heading}) {
        headings << editor_text(run_.gui, heading);
    }
    tree_->setHeaderLabels(headings);
    // One column holds a text's length and a number's digits before its point, so its heading says both.
    tree_->headerItem()->setToolTip(size_column, editor_text(run_.gui, EditorText::size_heading_tip));
    tree_->headerItem()->setToolTip(decimals_column, editor_text(run_.gui, EditorText::decimals_heading_tip));
    tree_->setObjectName("fields");
    tree_->setAccessibleName(editor_text(run_.gui, EditorText::fields_list));
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    tree_->header()->setStretchLastSection(true);
    fit_columns();
    QObject::connect(tree_, &QTreeWidget::currentItemChanged, &window_,
                     [this](QTreeWidgetItem*, QTreeWidgetItem* previous) { turn_from(previous); });
}

/// The form shows the field that is selected now, unless it holds one typed there that the person keeps.
void DataDefinitionScreenset::turn_from(QTreeWidgetItem* previous) {
    const auto found = std::ranges::find(items_, previous);
    const int row = fresh_entry_ || found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
    if (!taking_ && holds_unkept_entry(row) && !may_leave_out(row, EditorText::entry_not_shown)) {
        const QSignalBlocker quiet(tree_);
        tree_->setCurrentItem(previous);
        return;
    }
    show_row(current_row());
}

/// Where the screen has no room for the editor's usual width, the form and its buttons go below the list, which then
/// has the whole width for its columns.
QWidget* DataDefinitionScreenset::centre() {
    const bool narrow = room_for(window_).width() < usual_size.width();
    auto* const centre = new QWidget;
    auto* const layout = new QBoxLayout(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, centre);
    layout->addWidget(tree_, 1);
    auto* const details = new QBoxLayout(narrow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    details->addWidget(form(), 0, Qt::AlignTop);
    details->addWidget(buttons(), 0, Qt::AlignTop);
    auto* const side = new QVBoxLayout;
    side->addLayout(details);
    side->addWidget(window_.message);
    side->addStretch();
    layout->addLayout(side);
    return centre;
}

QWidget* DataDefinitionScreenset::form() {
    set_up_fields();
    hold_widest_labels();
    auto* const box = new QWidget;
    auto* const rows = new QFormLayout(box);
    rows->addRow(label_for(EditorText::name_label, *name_), name_);
    rows->addRow(label_for(EditorText::type_label, *type_), type_);
    size_label_->setBuddy(size_);
    decimals_label_->setBuddy(decimals_);
    rows->addRow(size_label_, size_);
    rows->addRow(decimals_label_, decimals_);
    rows->addRow(label_for(EditorText::values_label, *values_), values_);
    QObject::connect(type_, &QComboBox::currentIndexChanged, &window_, [this] { follow_type(); });
    follow_type();
    return box;
}

void DataDefinitionScreenset::set_up_fields() {
    Gui& gui = run_.gui;
    name_->setObjectName("name");
    type_->setObjectName("type");
    size_->setObjectName("size");
    decimals_->setObjectName("decimals");
    values_->setObjectName("values");
    name_->setMaxLength(30);
    for (const TypeChoice& choice : type_choices)
        type_->addItem(editor_text(gui, choice.label), number_of(choice.type));
    size_->setRange(0, 65535);
    size_->setValue(1);
    decimals_->setRange(0, 18);
    values_->setMaxLength(120);
    values_->setPlaceholderText(editor_text(gui, EditorText::values_placeholder));
    values_->setToolTip(editor_text(gui, EditorText::values_tip));
}

QLabel* DataDefinitionScreenset::label_for(EditorText text, QWidget& field) const {
    auto* const label = new QLabel(editor_label(run_.gui, text));
    label->setBuddy(&field);
    return label;
}

// The size and decimals labels change with the type; each takes the room of its widest text at the outset, so that
// choosing a type does not shift the form and narrow the list beside it.
void DataDefinitionScreenset::hold_widest_labels() {
    const auto widest = [&gui = run_.gui](QLabel& label, std::initializer_list<EditorText> texts) {
        int width = 0;
        for (const EditorText text : texts) {
            label.setText(editor_label(gui, text));
            width = std::max(width, label.sizeHint().width());
        }
        label.setMinimumWidth(width);
    };
    widest(*size_label_, {EditorText::size_label, EditorText::digits_before_label, EditorText::characters_label,
                          EditorText::repeats_label});
    widest(*decimals_label_, {EditorText::decimals_label, EditorText::digits_after_label});
}

QWidget* DataDefinitionScreenset::buttons() {
    struct ButtonRow {
        EditorText label;
        EditorEvent event;
        QKeySequence keys;
        std::optional<EditorText> tip;  ///< Without one, the tip names the keys.
    };
    const ButtonRow rows[] = {
        {EditorText::add_field, EditorEvent::add, QKeySequence(Qt::Key_Insert), EditorText::add_field_tip},
        {EditorText::change_field, EditorEvent::change, QKeySequence(Qt::CTRL | Qt::Key_Return),
         EditorText::change_field_tip},
        {EditorText::delete_field, EditorEvent::remove, QKeySequence(Qt::Key_Delete), EditorText::delete_field_tip},
        {EditorText::move_up, EditorEvent::move_up, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {EditorText::move_down, EditorEvent::move_down, QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {EditorText::indent, EditorEvent::indent, QKeySequence(Qt::CTRL | Qt::Key_Right), EditorText::indent_field_tip},
        {EditorText::outdent_field, EditorEvent::outdent, QKeySequence(Qt::CTRL | Qt::Key_Left),
         EditorText::outdent_field_tip},
    };
    auto* const box = new QWidget;
    auto* const grid = new QGridLayout(box);
    int at = 0;
    for (const ButtonRow& row : rows) {
        auto* const button = new QPushButton(editor_label(run_.gui, row.label));
        button->setToolTip(row.tip ? editor_text(run_.gui, *row.tip) : row.keys.toString(QKeySequence::NativeText));
        auto* const shortcut = new QAction(button);
        shortcut->setShortcut(row.keys);
        shortcut->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(shortcut);
        const EditorEvent event = row.event;
        const auto press = [this, event] {
            const bool stores = event == EditorEvent::add || event == EditorEvent::change;
            if (stores && refuses_unkept_characters()) return;
            taking_ = taking_ || stores;
            // Moving or deleting a field is no reason to lose what the person has typed in the form meanwhile.
            if (!stores) form_kept_ = holds_unkept_entry(row_in_form()) ? std::optional(event) : std::nullopt;
            window_.post(event, [this] { take_entry(); });
        };
        QObject::connect(button, &QPushButton::clicked, &window_, press);
        QObject::connect(shortcut, &QAction::triggered, &window_, press);
        grid->addWidget(button, at / 2, at % 2);
        ++at;
    }
    return box;
}

void DataDefinitionScreenset::refresh() {
    taking_ = false;
    window_.setWindowTitle(editor_text(run_.gui, EditorText::data_definition_of).arg(from_latin1(data_.title.view())));
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    items_.clear();
    std::vector<QTreeWidgetItem*> open_groups;
    for (int row = 1; row <= data_.row_count; ++row) {
        const FieldRow field = row_at(row);
        open_groups.resize(std::min<std::size_t>(open_groups.size(), field.level));
        auto* const item = open_groups.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open_groups.back());
        const bool group = field.type == FieldType::group;
        item->setText(name_column, from_latin1(field.name.view()));
        item->setText(type_column, label_of(run_.gui, field.type));
        item->setText(size_column, group ? editor_text(run_.gui, EditorText::repeats).arg(field.size.value())
                                         : QString::number(field.size.value()));
        item->setText(decimals_column, group || field.decimals == 0 ? "" : QString::number(field.decimals));
        item->setText(values_column, from_latin1(field.valid_values.view()));
        items_.push_back(item);
        if (group) open_groups.push_back(item);
    }
    tree_->expandAll();
    fit_columns();
    const int selected = data_.selected;
    if (selected >= 1 && selected <= static_cast<int>(items_.size())) {
        tree_->setCurrentItem(items_[static_cast<std::size_t>(selected - 1)]);
    }
    const std::optional<EditorEvent> kept = std::exchange(form_kept_, std::nullopt);
    if (!kept || data_.entry_added) {
        show_row(selected);
    } else if (*kept == EditorEvent::remove) {
        fresh_entry_ = true;  // The field that the form showed is gone; what it holds is a new one now.
    }
    if (data_.entry_added) {
        start_entry();
        name_->setFocus(Qt::OtherFocusReason);
    }
    window_.show_message(data_.message.view());
}

/// Each column as wide as its heading and what it shows, so that with short names all of them are in sight. A very
/// long name is cut rather than push the others out of sight.
void DataDefinitionScreenset::fit_columns() {
    const int longest_name = tree_->fontMetrics().horizontalAdvance(QString(name_characters_in_sight, 'M'));
    for (const int column : {name_column, type_column, size_column, decimals_column}) {
        tree_->resizeColumnToContents(column);
    }
    if (tree_->columnWidth(name_column) > longest_name) tree_->setColumnWidth(name_column, longest_name);
}

/// A row that is no longer there leaves the form as it is, for the next field.
void DataDefinitionScreenset::show_row(int row) {
    if (row < 1 || row > data_.row_count) return;
    const FieldRow field = row_at(row);
    name_->setText(from_latin1(field.name.view()));
    type_->setCurrentIndex(std::max(0, type_->findData(number_of(field.type))));
    size_->setValue(field.size.value());
    decimals_->setValue(field.decimals);
    values_->setText(from_latin1(field.valid_values.view()));
    fresh_entry_ = false;
    window_.show_message({});
}

void DataDefinitionScreenset::start_entry() {
    name_->clear();
    type_->setCurrentIndex(0);
    size_->setValue(1);
    decimals_->setValue(0);
    values_->clear();
    fresh_entry_ = true;
}

void DataDefinitionScreenset::take_entry() {
    data_.selected = static_cast<std::uint16_t>(current_row());
    FieldRow& entry = data_.entry;
    entry = {};
    entry.name = to_latin1(name_->text().trimmed());
    entry.type = static_cast<FieldType>(type_->currentData().toInt());
    entry.size = static_cast<std::uint16_t>(size_->value());
    entry.decimals = static_cast<std::uint8_t>(decimals_->isEnabled() ? decimals_->value() : 0);
    entry.valid_values = to_latin1(values_->isEnabled() ? values_->text().trimmed() : QString());
}

/// Rather than store a question mark in place of what was typed, the form is refused with the characters shown.
bool DataDefinitionScreenset::refuses_unkept_characters() {
    for (QLineEdit* const line : {name_, values_}) {
        const QString outside = outside_latin1(line->text());
        if (outside.isEmpty()) continue;
        window_.show_refusal(editor_text(run_.gui, EditorText::characters_not_kept).arg(outside));
        line->setFocus();
        return true;
    }
    return false;
}

bool DataDefinitionScreenset::holds_unkept_entry(int row) const {
    const QString name = name_->text().trimmed();
    if (row < 1) return !name.isEmpty();
    const FieldRow field = row_at(row);
    // Names are kept in capitals, so a name typed in small letters is the same name.
    if (name.compare(from_latin1(field.name.view()).trimmed(), Qt::CaseInsensitive) != 0) return true;
    if (type_->currentData().toInt() != number_of(field.type) || size_->value() != field.size.value()) return true;
    if (decimals_->isEnabled() && decimals_->value() != field.decimals) return true;
    return values_->isEnabled() && values_->text().trimmed() != from_latin1(field.valid_values.view()).trimmed();
}

int DataDefinitionScreenset::row_in_form() const {
    return fresh_entry_ ? 0 : current_row();
}

bool DataDefinitionScreenset::may_close() {
    // What Add or Change is about to take is not left out.
    const int row = row_in_form();
    return taking_ || !holds_unkept_entry(row) || may_leave_out(row, EditorText::entry_not_kept);
}

/// The painter is about to leave the screenset, or to end. Cancel brings the person back to the form; a field that
/// the person leaves out goes from the form, rather than wait there for the next screenset.
void DataDefinitionScreenset::ask_before_leaving() {
    const int row = row_in_form();
    const bool held = !taking_ && holds_unkept_entry(row);
    data_.entry_stays = held && !may_leave_out(row, EditorText::entry_not_kept_leaving);
    if (held && !data_.entry_stays) start_entry();
    if (!data_.entry_stays) return;
    // Once the painter, which asked, has taken its turn back and waits again.
    QTimer::singleShot(0, &window_, [this] {
        window_.showNormal();
        window_.raise();
        window_.activateWindow();
        name_->setFocus(Qt::OtherFocusReason);
    });
}

bool DataDefinitionScreenset::may_leave_out(int row, EditorText question) {
    const QString typed = name_->text().trimmed();
    const QString name = typed.isEmpty() ? from_latin1(row_at(row).name.view()).trimmed() : typed;
    const auto answer = QMessageBox::question(&window_, editor_text(run_.gui, EditorText::data_definition),
                                              editor_text(run_.gui, question).arg(name),
                                              QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Discard;
}

/// The keys go where the refusal is mended, so that the refusal is heard there and the person can mend it at once.
void DataDefinitionScreenset::go_to(EntryPart part) {
    const std::pair<EntryPart, QWidget*> parts[] = {{EntryPart::name, name_},
                                                    {EntryPart::type, type_},
                                                    {EntryPart::size, size_},
                                                    {EntryPart::decimals, decimals_},
                                                    {EntryPart::values, values_}};
    for (const auto& [each, widget] : parts) {
        if (each == part && widget->isEnabled()) widget->setFocus(Qt::OtherFocusReason);
    }
}

int DataDefinitionScreenset::current_row() const {
    const auto found = std::ranges::find(items_, tree_->currentItem());
    return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
}

FieldRow DataDefinitionScreenset::row_at(int row) const {
    const VirtualHeap* const heap = run_.gui.runtime.heaps.find(data_.rows);
    return heap ? heap->get<FieldRow>(static_cast<std::size_t>(row - 1) * sizeof(FieldRow)) : FieldRow{};
}

void DataDefinitionScreenset::follow_type() {
    const auto type = static_cast<FieldType>(type_->currentData().toInt());
    const bool group = type == FieldType::group;
    // A number's size counts only the digits before its point: 7 with 2 decimals is 9(7)V9(2).
    const bool number = is_decimal(type);
    // A national or double-byte field is typed in characters, each of which it holds in two bytes.
    const bool wide = type == FieldType::national || type == FieldType::double_byte;
    size_label_->setText(editor_label(run_.gui, group    ? EditorText::repeats_label
                                                : number ? EditorText::digits_before_label
                                                : wide   ? EditorText::characters_label
                                                         : EditorText::size_label));
    decimals_label_->setText(
        editor_label(run_.gui, number ? EditorText::digits_after_label : EditorText::decimals_label));
    decimals_->setEnabled(number);
    values_->setEnabled(!group);
}

}  // namespace qv::desktop
