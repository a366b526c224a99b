#include "desktop/editors/data_definition_screenset.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

struct TypeChoice {
    FieldType type;
    const char* label;
};

constexpr TypeChoice type_choices[] = {
    {FieldType::alphanumeric, "Alphanumeric (X)"},
    {FieldType::alphabetic, "Alphabetic (A)"},
    {FieldType::numeric, "Numeric (9)"},
    {FieldType::signed_numeric, "Signed numeric (S9)"},
    {FieldType::binary, "Binary"},
    {FieldType::native_binary, "Native binary"},
    {FieldType::national, "National (N)"},
    {FieldType::double_byte, "Double-byte (G)"},
    {FieldType::object_reference, "Object reference"},
    {FieldType::group, "Group"},
};

QString label_of(FieldType type) {
    const auto* const choice = std::ranges::find(type_choices, type, &TypeChoice::type);
    return choice == std::end(type_choices) ? QString::number(number_of(type)) : QObject::tr(choice->label);
}

enum Column { name_column, type_column, size_column, decimals_column, values_column };

}  // namespace

DataDefinitionScreenset::DataDefinitionScreenset(ScreensetRun& run)
    : run_(run), data_(run.data_as<DataDefinitionData>()), window_(run, data_.event, QObject::tr("Data definition")) {
    window_.add_editor_menu(EditorEvent::to_dialog_editor, QObject::tr("&Dialog editor"));
    window_.add_help_menu();

    tree_->setHeaderLabels({QObject::tr("Name"), QObject::tr("Type"), QObject::tr("Size"), QObject::tr("Decimals"),
                            QObject::tr("Valid values")});
    tree_->setObjectName("fields");
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    tree_->header()->setStretchLastSection(true);
    tree_->setColumnWidth(name_column, 190);
    tree_->setColumnWidth(type_column, 150);
    tree_->setColumnWidth(size_column, 70);
    tree_->setColumnWidth(decimals_column, 70);
    QObject::connect(tree_, &QTreeWidget::currentItemChanged, &window_, [this] { show_row(current_row()); });

    auto* const centre = new QWidget;
    auto* const layout = new QHBoxLayout(centre);
    layout->addWidget(tree_, 1);
    auto* const side = new QVBoxLayout;
    side->addWidget(form());
    side->addWidget(buttons());
    side->addWidget(window_.message);
    side->addStretch();
    layout->addLayout(side);
    window_.setCentralWidget(centre);
    window_.resize(960, 480);
    place_beside_painter(window_);

    window_.add_procedures([this] { refresh(); },
                           [this] { window_.show_message(data_.message.view(), EditorWindow::Tone::refusal); });
    window_.show();
}

QWidget* DataDefinitionScreenset::form() {
    auto* const box = new QWidget;
    auto* const rows = new QFormLayout(box);
    name_->setObjectName("name");
    type_->setObjectName("type");
    size_->setObjectName("size");
    decimals_->setObjectName("decimals");
    values_->setObjectName("values");
    name_->setMaxLength(30);
    for (const TypeChoice& choice : type_choices) type_->addItem(QObject::tr(choice.label), number_of(choice.type));
    size_->setRange(0, 65535);
    size_->setValue(1);
    decimals_->setRange(0, 18);
    values_->setMaxLength(120);
    values_->setPlaceholderText(QObject::tr("Such as: A, B, 10 to 20"));
    values_->setToolTip(QObject::tr("Separate the values with commas; write a range as \"first to last\""));

    auto* const name_label = new QLabel(QObject::tr("&Name:"));
    name_label->setBuddy(name_);
    auto* const type_label = new QLabel(QObject::tr("&Type:"));
    type_label->setBuddy(type_);
    size_label_->setBuddy(size_);
    auto* const decimals_label = new QLabel(QObject::tr("&Decimal places:"));
    decimals_label->setBuddy(decimals_);
    auto* const values_label = new QLabel(QObject::tr("&Valid values:"));
    values_label->setBuddy(values_);
    rows->addRow(name_label, name_);
    rows->addRow(type_label, type_);
    rows->addRow(size_label_, size_);
    rows->addRow(decimals_label, decimals_);
    rows->addRow(values_label, values_);
    QObject::connect(type_, &QComboBox::currentIndexChanged, &window_, [this] { follow_type(); });
    follow_type();
    return box;
}

QWidget* DataDefinitionScreenset::buttons() {
    struct ButtonRow {
        const char* label;
        EditorEvent event;
        QKeySequence keys;
        const char* tip;
    };
    const ButtonRow rows[] = {
        {"&Add", EditorEvent::add, QKeySequence(Qt::Key_Insert), "Add the field behind the selected one (Insert)"},
        {"C&hange", EditorEvent::change, QKeySequence(Qt::CTRL | Qt::Key_Return), "Store the form (Ctrl+Enter)"},
        {"De&lete", EditorEvent::remove, QKeySequence(Qt::Key_Delete), "Delete the selected field (Delete)"},
        {"Move &up", EditorEvent::move_up, QKeySequence(Qt::CTRL | Qt::Key_Up), "Ctrl+Up"},
        {"Move d&own", EditorEvent::move_down, QKeySequence(Qt::CTRL | Qt::Key_Down), "Ctrl+Down"},
        {"&Indent", EditorEvent::indent, QKeySequence(Qt::CTRL | Qt::Key_Right),
         "Let the group above take in the field (Ctrl+Right)"},
        {"Out&dent", EditorEvent::outdent, QKeySequence(Qt::CTRL | Qt::Key_Left),
         "Take the last field out of its group (Ctrl+Left)"},
    };
    auto* const box = new QWidget;
    auto* const grid = new QGridLayout(box);
    int at = 0;
    for (const ButtonRow& row : rows) {
        auto* const button = new QPushButton(QObject::tr(row.label));
        button->setToolTip(QObject::tr(row.tip));
        auto* const shortcut = new QAction(button);
        shortcut->setShortcut(row.keys);
        shortcut->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(shortcut);
        const EditorEvent event = row.event;
        const auto press = [this, event] { window_.post(event, [this] { take_entry(); }); };
        QObject::connect(button, &QPushButton::clicked, &window_, press);
        QObject::connect(shortcut, &QAction::triggered, &window_, press);
        grid->addWidget(button, at / 2, at % 2);
        ++at;
    }
    return box;
}

void DataDefinitionScreenset::refresh() {
    window_.setWindowTitle(QObject::tr("Data definition - %1").arg(from_latin1(data_.title.view())));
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
        item->setText(type_column, label_of(field.type));
        item->setText(size_column,
                      group ? QObject::tr("%1 times").arg(field.size.value()) : QString::number(field.size.value()));
        item->setText(decimals_column, group || field.decimals == 0 ? "" : QString::number(field.decimals));
        item->setText(values_column, from_latin1(field.valid_values.view()));
        items_.push_back(item);
        if (group) open_groups.push_back(item);
    }
    tree_->expandAll();
    const int selected = data_.selected;
    if (selected >= 1 && selected <= static_cast<int>(items_.size())) {
        tree_->setCurrentItem(items_[static_cast<std::size_t>(selected - 1)]);
    }
    show_row(selected);
    window_.show_message(data_.message.view());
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
    window_.show_message({});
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
    size_label_->setText(group ? QObject::tr("&Repeats:") : QObject::tr("&Size:"));
    decimals_->setEnabled(is_decimal(type));
    values_->setEnabled(!group);
}

}  // namespace qv::desktop
