/*
 * Edits a tree of menu items that the program hands over as rows of level, text and name in a
 * heap. `refresh` turns the rows into tree items, the buttons and their keys change the tree
 * alone, and `take_rows` writes the tree back when the posted store event has its turn. Cancel
 * posts a close without writing any row. The nesting is carried by the order of the rows and their
 * levels, so reading and writing must keep to the same depth-first order.
 */
#include "desktop/editors/menu_editor_screenset.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/editors/editor_text.h"
#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

enum Column { text_column, name_column };
constexpr int separator_role = Qt::UserRole + 1;
const QString separator_text = QStringLiteral("----------------");

// The flag under `separator_role`, not the dashes, marks a separator, so an item whose text is
// typed as dashes stays an ordinary one. Call this after the item has been made editable, since it
// takes that flag off again.
void make_separator(QTreeWidgetItem& item) {
    item.setData(text_column, separator_role, true);
    item.setText(text_column, separator_text);
    item.setText(name_column, {});
    item.setFlags(item.flags() & ~Qt::ItemIsEditable);
}

bool is_separator(const QTreeWidgetItem& item) {
    return item.data(text_column, separator_role).toBool();
}

/// Tab goes from an item's text to its name, and Shift+Tab back, rather than to the next row.
class TextThenName : public QStyledItemDelegate {
public:
    explicit TextThenName(QTreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The key filter is handed just the editor widget, so the column being edited is noted
        // here. Qt declares this method const, hence the mutable field.
        column_ = index.column();
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* const editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Tab in the name and Shift+Tab in the text give -1 and fall through to Qt's own
            // handling, which goes on to another item.
            const int next = key == Qt::Key_Tab && column_ == text_column       ? name_column
                             : key == Qt::Key_Backtab && column_ == name_column ? text_column
                                                                                : -1;
            if (next >= 0) {
                // What was typed must be committed before the editor closes, or it is lost.
                // `NoHint` keeps the view from picking the next item to edit by itself.
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                // The next editor opens from the event loop, after this key event and the closing
                // of the old editor. With the tree as context the call is dropped if the tree is
                // gone by then; the current item is looked up at that moment.
                QTimer::singleShot(0, &tree_, [tree = &tree_, next] {
                    if (QTreeWidgetItem* const item = tree->currentItem()) tree->editItem(item, next);
                });
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    QTreeWidget& tree_;
    mutable int column_ = text_column;
};

// Qt gives a null parent for a top-level item, though the invisible root holds it as a child.
// Going through that root lets the same index arithmetic serve every level.
QTreeWidgetItem* parent_or_root(QTreeWidget& tree, QTreeWidgetItem& item) {
    return item.parent() ? item.parent() : tree.invisibleRootItem();
}

}  // namespace

// `data_` has to be declared before `window_`, whose constructor takes a reference to the event in
// that data block.
MenuEditorScreenset::MenuEditorScreenset(ScreensetRun& run)
    : run_(run),
      data_(run.data_as<MenuEditorData>()),
      window_(run, data_.event, editor_text(run.gui, EditorText::menus)) {
    // Set before the window is shown, because Qt applies a change of modality to a visible window
    // only after it has been hidden and shown again.
    window_.setWindowModality(Qt::ApplicationModal);
    tree_->setObjectName("menus");
    tree_->setAccessibleName(editor_text(run.gui, EditorText::menu_items));
    // An item's text is shown with the "~" before its mnemonic, to be edited; it is heard as its words.
    QObject::connect(tree_, &QTreeWidget::itemChanged, &window_, [](QTreeWidgetItem* item, int column) {
        if (column != text_column) return;
        const QString words = item->text(text_column).remove('~');
        // Storing the words raises `itemChanged` once more; the comparison ends that second round.
        // For "~File" the words are "File".
        if (item->data(text_column, Qt::AccessibleTextRole).toString() != words)
            item->setData(text_column, Qt::AccessibleTextRole, words);
    });
    tree_->setHeaderLabels(
        {editor_text(run.gui, EditorText::text_heading), editor_text(run.gui, EditorText::name_heading)});
    tree_->setColumnWidth(text_column, 260);
    tree_->header()->setStretchLastSection(true);
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The view does not take ownership of a delegate; this one is freed with the tree because its
    // constructor makes the tree its parent.
    tree_->setItemDelegate(new TextThenName(*tree_));
    tree_->setToolTip(editor_text(run.gui, EditorText::menus_tip));

    auto* const centre = new QWidget;
    auto* const layout = new QVBoxLayout(centre);
    auto* const row = new QHBoxLayout;
    row->addWidget(tree_, 1);
    row->addWidget(buttons());
    layout->addLayout(row, 1);
    layout->addWidget(window_.message);

    auto* const box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    for (const auto& [button, label] : {std::pair{QDialogButtonBox::Ok, EditorText::ok},
                                        {QDialogButtonBox::Cancel, EditorText::cancel},
                                        {QDialogButtonBox::Help, EditorText::help_menu}}) {
        box->button(button)->setText(editor_label(run.gui, label));
    }
    // The editor has no menu of its own whose Help would take F1.
    box->button(QDialogButtonBox::Help)->setShortcut(QKeySequence::HelpContents);
    QObject::connect(box, &QDialogButtonBox::accepted, &window_,
                     [this] { window_.post(EditorEvent::store, [this] { take_rows(); }); });
    // Enter takes the same path as a click on OK, so both post the store event with `take_rows` as
    // its fill.
    window_.confirm = [box] { box->button(QDialogButtonBox::Ok)->click(); };
    QObject::connect(box, &QDialogButtonBox::rejected, &window_, [this] { window_.post(EditorEvent::close); });
    QObject::connect(box, &QDialogButtonBox::helpRequested, &window_, [this] { window_.post(EditorEvent::help); });
    layout->addWidget(box);
    window_.setCentralWidget(centre);
    window_.resize(560, 420);
    place_beside_painter(window_);

    // A refusal shows just the message and leaves the tree alone, so the edits can be corrected; a
    // refresh rebuilds the tree from the rows.
    window_.add_procedures([this] { refresh(); },
                           [this] { window_.show_message(data_.message.view(), EditorWindow::Tone::refusal); });
    window_.show();
}

// Each row of the table gives a button, and where it has keys, an action on the window with the
// same function. The connections keep copies of `act`, so the table may go when this method
// returns.
QWidget* MenuEditorScreenset::buttons() {
    struct ButtonRow {
        EditorText label;
        QKeySequence keys;
        std::function<void()> act;
    };
    const ButtonRow rows[] = {
        {EditorText::add_item, QKeySequence(Qt::Key_Insert), [this] { add_item(false, false); }},
        {EditorText::add_sub_item, QKeySequence(Qt::SHIFT | Qt::Key_Insert), [this] { add_item(false, true); }},
        {EditorText::add_separator, QKeySequence(), [this] { add_item(true, false); }},
        {EditorText::delete_item, QKeySequence(Qt::Key_Delete), [this] { remove_item(); }},
        {EditorText::move_up, QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { move(-1); }},
        {EditorText::move_down, QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { move(+1); }},
        {EditorText::indent, QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { indent(); }},
        {EditorText::outdent_item, QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { outdent(); }},
    };
    auto* const box = new QWidget;
    auto* const column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    for (const ButtonRow& row : rows) {
        auto* const button = new QPushButton(editor_label(run_.gui, row.label));
        if (!row.keys.isEmpty()) {
            button->setToolTip(row.keys.toString(QKeySequence::NativeText));
            auto* const shortcut = new QAction(button);
            shortcut->setShortcut(row.keys);
            // Added to the window, the shortcut works while the focus is elsewhere in it, such as
            // in the tree. The button is the action's parent and frees it.
            window_.addAction(shortcut);
            QObject::connect(shortcut, &QAction::triggered, &window_, row.act);
        }
        QObject::connect(button, &QPushButton::clicked, &window_, row.act);
        column->addWidget(button);
    }
    column->addStretch();
    return box;
}

// Replaces whatever the tree holds, edits included. If the heap is not found, the tree stays empty
// and title and message are still shown.
void MenuEditorScreenset::refresh() {
    window_.setWindowTitle(editor_text(run_.gui, EditorText::menus_of).arg(from_latin1(data_.title.view())));
    tree_->clear();
    const VirtualHeap* const heap = run_.gui.runtime.heaps.find(data_.rows);
    // The path from the top level down to the row read last: the entry at index n is the latest
    // item at depth n.
    std::vector<QTreeWidgetItem*> open;
    for (std::size_t i = 0; heap && i < data_.row_count; ++i) {
        const auto row = heap->get<MenuRow>(i * sizeof(MenuRow));
        // Cuts the path back to the new row's ancestors. For levels 0, 1, 1 the third row shortens
        // the path from two entries to one and so becomes a second child of the first. A level
        // that skips ahead is capped: 5 straight after a 0 lands at depth 1.
        open.resize(std::min<std::size_t>(open.size(), row.level));
        auto* const item = open.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open.back());
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setText(text_column, from_latin1(row.text.view()));
        item->setText(name_column, from_latin1(row.name.view()));
        if (row.separator) make_separator(*item);
        open.push_back(item);
    }
    tree_->expandAll();
    if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
    window_.show_message(data_.message.view());
}

void MenuEditorScreenset::take_rows() {
    // A text that is still being typed counts too: losing the focus hands it to the tree.
    tree_->setFocus();
    VirtualHeap* const heap = run_.gui.runtime.heaps.find(data_.rows);
    std::uint16_t count = 0;
    // Writes a parent before its children, the order that `refresh` relies on. A menu with one
    // item, followed by a second menu, gives the levels 0, 1, 0.
    const std::function<void(QTreeWidgetItem&, std::uint8_t)> write = [&](QTreeWidgetItem& parent, std::uint8_t level) {
        for (int i = 0; i < parent.childCount(); ++i) {
            QTreeWidgetItem& item = *parent.child(i);
            const MenuRow row{.level = level,
                              .text = to_latin1(is_separator(item) ? QString() : item.text(text_column).trimmed()),
                              .name = to_latin1(item.text(name_column).trimmed()),
                              .separator = is_separator(item)};
            // A row that could not be put is not counted, so the next one goes to the same offset
            // and the rows stay without gaps.
            if (heap && heap->put(std::size_t{count} * sizeof row, row)) ++count;
            write(item, static_cast<std::uint8_t>(level + 1));
        }
    };
    write(*tree_->invisibleRootItem(), 0);
    data_.row_count = count;
}

// The new item goes right behind the current one, or with `below` becomes its first child. With no
// current item it is added at the top level, whatever `below` says. An ordinary item is opened for
// typing at once; a separator has no text to edit.
QTreeWidgetItem* MenuEditorScreenset::add_item(bool separator, bool below) {
    QTreeWidgetItem* const current = tree_->currentItem();
    auto* const item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(text_column, separator ? QString() : editor_text(run_.gui, EditorText::new_item));
    if (separator) make_separator(*item);
    if (!current) {
        tree_->addTopLevelItem(item);
    } else if (below) {
        current->insertChild(0, item);
        current->setExpanded(true);
    } else {
        QTreeWidgetItem* const parent = parent_or_root(*tree_, *current);
        parent->insertChild(parent->indexOfChild(current) + 1, item);
    }
    tree_->setCurrentItem(item);
    if (!separator) tree_->editItem(item, text_column);
    return item;
}

void MenuEditorScreenset::remove_item() {
    QTreeWidgetItem* const current = tree_->currentItem();
    if (!current) return;
    QTreeWidgetItem* const parent = parent_or_root(*tree_, *current);
    const int at = parent->indexOfChild(current);
    delete current;
    // Prefers the item that moved up into the gap, else the new last one: of three children,
    // removing index 2 gives min(2, 1) = 1. With none left the index is -1, for which Qt returns
    // null, and the parent is taken.
    QTreeWidgetItem* const next = parent->child(std::min(at, parent->childCount() - 1));
    // The invisible root is no item that a person can select, so an emptied tree has no current
    // item.
    tree_->setCurrentItem(next ? next : (parent == tree_->invisibleRootItem() ? nullptr : parent));
}

// Moves the item among its siblings, with its children; at either end nothing happens, and it does
// not change its parent.
void MenuEditorScreenset::move(int step) {
    QTreeWidgetItem* const current = tree_->currentItem();
    if (!current) return;
    QTreeWidgetItem* const parent = parent_or_root(*tree_, *current);
    const int at = parent->indexOfChild(current);
    if (at + step < 0 || at + step >= parent->childCount()) return;
    // Taking an item out of the tree loses its expanded state, so that is read first and put back
    // after the insertion.
    const bool expanded = current->isExpanded();
    parent->takeChild(at);
    // The index counts in the list without the item: moving index 0 by +1 inserts at 1, behind its
    // former neighbour.
    parent->insertChild(at + step, current);
    current->setExpanded(expanded);
    tree_->setCurrentItem(current);
}

// Makes the item the last child of the sibling above it. A first child has no such sibling and
// stays where it is.
void MenuEditorScreenset::indent() {
    QTreeWidgetItem* const current = tree_->currentItem();
    if (!current) return;
    QTreeWidgetItem* const parent = parent_or_root(*tree_, *current);
    const int at = parent->indexOfChild(current);
    if (at == 0) return;
    QTreeWidgetItem* const above = parent->child(at - 1);
    parent->takeChild(at);
    above->addChild(current);
    // Opened so that the moved item remains visible.
    above->setExpanded(true);
    tree_->setCurrentItem(current);
}

// Puts the item right behind its former parent, one level up. Siblings that followed it stay with
// that parent, and a top-level item is left alone.
void MenuEditorScreenset::outdent() {
    QTreeWidgetItem* const current = tree_->currentItem();
    if (!current || !current->parent()) return;
    QTreeWidgetItem* const parent = current->parent();
    QTreeWidgetItem* const grand = parent_or_root(*tree_, *parent);
    parent->takeChild(parent->indexOfChild(current));
    grand->insertChild(grand->indexOfChild(parent) + 1, current);
    tree_->setCurrentItem(current);
}

}  // namespace qv::desktop
