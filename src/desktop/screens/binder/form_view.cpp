/*
 * Turns declared pages into laid-out widgets and keeps them in step with the data block. Building
 * goes from page to group to row and registers editors in `rows_` and enabling conditions in
 * `rules_`; loading, storing and the rules then just walk these two lists. `build` is for one
 * call, and `load` must come before the first `store`, or the editors' initial contents would
 * overwrite the block. What happens in an editor reaches the listener through wrappers that stay
 * silent while `passive_` is set, as it is from the start.
 */
#include "desktop/screens/binder/form_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include "desktop/screens/screen_room.h"

namespace qv::desktop {
namespace {

constexpr int group_spacing = 10;
constexpr int column_gap = 18;

// A widget with a layout answers for what is inside it, so a cell or box grows when something in
// it does. Otherwise the policy must be exactly `Expanding`, which is the default of Qt's lists
// and plain text editors.
bool grows(const QWidget* widget) {
    if (!widget) return false;
    if (widget->layout()) return widget->layout()->expandingDirections().testFlag(Qt::Vertical);
    return widget->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
}

// Groups have separate grids, so only a shared label width makes their editors start at the same
// edge.
void line_up(const std::vector<QLabel*>& labels) {
    int widest = 0;
    for (const QLabel* label : labels) widest = std::max(widest, label->sizeHint().width());
    for (QLabel* label : labels) label->setMinimumWidth(widest);
}

}  // namespace

void FormView::build(const std::vector<Page>& pages, Mnemonics mnemonics) {
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    if (pages.size() == 1) {
        QWidget* const page = build_page(pages.front(), mnemonics);
        page->layout()->setContentsMargins({});
        return layout->addWidget(new PageScroller(page));
    }

    std::vector<QString> titles;
    titles.reserve(pages.size());
    // Tab titles take their letters first, since they are on view together with whichever page is
    // open. Each page then works on its own copy of the set, so two pages may use the same letter.
    for (const Page& page : pages) titles.push_back(mnemonics.mark(page.title.in(gui_)));
    layout->addWidget(tabs_ = new QTabWidget);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QWidget* const page = build_page(pages[i], mnemonics);
        // The page's layout counts as a child, so a size of 1 means that no group had a row to
        // show. Such a page can be deleted, because `build_group` registers nothing for a group
        // without rows.
        page->children().size() > 1 ? void(tabs_->addTab(new PageScroller(page), titles[i])) : delete page;
    }
    tabs_->setTabBarAutoHide(true);
}

QPushButton* FormView::new_button(const Button& button, Mnemonics& mnemonics) {
    const QString label = button.label.in(gui_);
    auto* const widget = new QPushButton(mnemonics.mark(label));
    widget->setAccessibleName(label);
    // An auto-default button would become the dialog's default while it has the focus, and Enter
    // would press it.
    widget->setAutoDefault(false);
    connect(widget, &QPushButton::clicked, this, [this, button] { listener_.press(button); });
    rules_.push_back({widget, button.enabled});
    return widget;
}

QWidget* FormView::build_page(const Page& page, Mnemonics mnemonics) {
    auto* const widget = new QWidget;
    auto* const bands = new QVBoxLayout(widget);
    bands->setSpacing(group_spacing);
    PageInProgress progress{std::move(mnemonics), {}};
    QHBoxLayout* band = nullptr;
    for (const Group& group : page.groups) {
        QWidget* const box = build_group(group, progress);
        if (!box) continue;
        // If the groups before it were left out, a group meant to stand beside them finds no band
        // and starts one.
        if (!band || !group.beside) bands->addLayout(band = new QHBoxLayout);
        band->addWidget(box, box->layout()->expandingDirections().testFlag(Qt::Horizontal) || !group.title.empty());
        if (grows(box)) bands->setStretchFactor(band, 1);
    }
    bands->addStretch(0);
    line_up(progress.left_labels);
    return widget;
}

QWidget* FormView::build_group(const Group& group, PageInProgress& page) {
    std::vector<Row> rows = group.rows;
    // Hidden rows go before the places are counted, so they leave no gaps in the grid.
    std::erase_if(rows, [this](const Row& row) { return !row.shown(data_); });
    if (rows.empty()) return nullptr;

    QWidget* const box = group.title.empty() ? new QWidget : new QGroupBox(group.title.in(gui_));
    auto* const grid = new QGridLayout(box);
    if (group.title.empty()) grid->setContentsMargins({});
    int place = 0;
    for (const Row& row : rows) {
        const int column = place % group.columns;
        QLabel* const label = add_row(row, *grid, place++ / group.columns, column * 2, page.mnemonics);
        grid->setColumnStretch(column * 2 + 1, 1);
        if (label && column > 0) label->setIndent(column_gap);
        if (label && column == 0 && !group.beside && !group.title.empty()) page.left_labels.push_back(label);
    }
    if (!grows(box)) grid->setAlignment(Qt::AlignTop);
    rules_.push_back({box, group.enabled});
    return box;
}

/// Gives the label that stands to the left of the editor, if there is one.
QLabel* FormView::add_row(const Row& row, QGridLayout& grid, int line, int column, Mnemonics& mnemonics) {
    const QString plain = row.label.in(gui_);
    const QString marked = mnemonics.mark(plain);
    const Editor editor = row.make ? make_editor(row, plain, marked) : Editor{};
    if (editor.widget) {
        for (auto* option : editor.widget->findChildren<QRadioButton*>())
            option->setText(mnemonics.mark(option->text()));
    }
    QWidget* const cell = with_buttons(editor.widget, row.buttons, mnemonics);
    rules_.push_back({cell, row.enabled});
    if (plain.isEmpty() || editor.labels_itself) {
        grid.addWidget(cell, line, column, 1, 2);
        return nullptr;
    }

    auto* const label = new QLabel(marked + ':');
    label->setBuddy(editor.widget);
    label->setToolTip(row.tool_tip.in(gui_));
    rules_.push_back({label, row.enabled});
    // A label above its editor spans both grid columns and is not returned, as it has no part in
    // lining up the labels on the left.
    if (grows(cell)) {
        auto* const stack = new QVBoxLayout;
        stack->addWidget(label);
        stack->addWidget(cell);
        grid.addLayout(stack, line, column, 1, 2);
        return nullptr;
    }
    const bool tall = cell->sizeHint().height() > 2 * fontMetrics().height();
    grid.addWidget(label, line, column, tall ? Qt::AlignTop : Qt::Alignment{});
    // Without an alignment Qt would centre a cell of fixed width in a wider column.
    const bool narrow =
        cell->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || cell->maximumWidth() == cell->minimumWidth();
    grid.addWidget(cell, line, column + 1, narrow ? Qt::AlignLeft : Qt::Alignment{});
    return label;
}

Editor FormView::make_editor(const Row& row, const QString& plain_label, const QString& marked_label) {
    const auto unless_passive = [this](const std::function<void()>& action) {
        // The flag is read when the signal arrives, not when the editor is made, so `set_passive`
        // works on existing editors.
        return [this, action] {
            if (!passive_) action();
        };
    };
    const Requests on_change = row.change_requests;
    const auto on_activate = row.activation_requests;
    Editor editor = row.make(
        {gui_, data_, marked_label, unless_passive([this] { apply_rules(); }),
         unless_passive([this, on_change] { listener_.request(on_change); }),
         unless_passive([this, on_activate] { on_activate ? listener_.request(*on_activate) : listener_.confirm(); })});
    if (!plain_label.isEmpty()) editor.widget->setAccessibleName(plain_label);
    editor.widget->setToolTip(row.tool_tip.in(gui_));
    rows_.push_back({row.field, editor});
    return editor;
}

QWidget* FormView::with_buttons(QWidget* editor, const std::vector<Button>& buttons, Mnemonics& mnemonics) {
    if (buttons.empty()) return editor;
    auto* const cell = new QWidget;
    auto* const layout = new QBoxLayout(grows(editor) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, cell);
    layout->setContentsMargins({});
    if (editor) layout->addWidget(editor, 1);
    auto* const strip = new QHBoxLayout;
    layout->addLayout(strip);
    for (const Button& button : buttons) strip->addWidget(new_button(button, mnemonics));
    // Here the strip has the full width, and the stretch keeps the buttons from widening to fill
    // it.
    if (!editor || grows(editor)) strip->addStretch();
    return cell;
}

void FormView::load() {
    // Setting a value fires the same signals as typing does. Unguarded, the first row loaded could
    // run the rules while later editors still hold old contents, and a list could send its
    // requests to the painter. The former state comes back on return.
    const QScopedValueRollback quiet(passive_, true);
    for (const BoundRow& row : rows_) {
        if (row.editor.load) row.editor.load(data_);
    }
    apply_rules();
}

void FormView::store_into(PntDataBlock& block) const {
    for (const BoundRow& row : rows_) {
        if (row.editor.store) row.editor.store(block);
    }
}

// Conditions are judged on a draft into which the editors have written, so `data_` stays untouched
// until `store`. The draft starts as a copy, which gives fields without an editor their present
// values.
void FormView::apply_rules() {
    const auto draft = std::make_unique<PntDataBlock>(data_);
    store_into(*draft);
    for (const Rule& rule : rules_) rule.widget->setEnabled(rule.enabled(*draft));
    for (const BoundRow& row : rows_) {
        if (row.editor.follow) row.editor.follow(*draft);
    }
}

void FormView::focus_field(std::size_t offset) {
    // A row without a field has an empty optional, which equals no offset. If rows share a field,
    // the first one is taken.
    const auto row = std::ranges::find(rows_, offset, &BoundRow::field);
    if (row != rows_.end()) focus(*row->editor.widget);
}

// Takes the first enabled editor that Tab can reach, but leaves the focus alone if that one is on
// a later tab. A panel of radio buttons is passed over, as a plain widget has no focus policy.
void FormView::focus_first() {
    const auto row = std::ranges::find_if(rows_, [](const BoundRow& candidate) {
        return candidate.editor.widget->isEnabled() && (candidate.editor.widget->focusPolicy() & Qt::TabFocus) != 0;
    });
    if (row != rows_.end() && (!tabs_ || tabs_->widget(0)->isAncestorOf(row->editor.widget)))
        focus(*row->editor.widget);
}

void FormView::focus(QWidget& editor) {
    for (int page = 0; tabs_ && page < tabs_->count(); ++page) {
        if (tabs_->widget(page)->isAncestorOf(&editor)) tabs_->setCurrentIndex(page);
    }
    // For this reason a field selects its text.
    editor.setFocus(Qt::TabFocusReason);
    for (QWidget* holder = editor.parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* const scroller = dynamic_cast<PageScroller*>(holder)) return scroller->ensureWidgetVisible(&editor);
    }
}

}  // namespace qv::desktop
