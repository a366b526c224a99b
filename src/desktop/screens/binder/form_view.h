// The widgets of a form's pages: laid out, tied to the data block, and enabled by their rules.
#pragma once

#include "desktop/screens/binder/form.h"
#include "desktop/screens/binder/mnemonics.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qv::desktop {

class FormView : public QWidget {
public:
    /// What the person does that the dialog must act on.
    struct Listener {
        std::function<void(const Requests&)> request;
        std::function<void(const Button&)> press;
        std::function<void()> confirm;
    };

    FormView(Gui& gui, PntDataBlock& block, Listener listener)
        : gui_(gui), data_(block), listener_(std::move(listener)) {}

    /// `mnemonics` has the letters that the dialog's own buttons have taken.
    void build(const std::vector<Page>& pages, Mnemonics mnemonics);
    QPushButton* new_button(const Button& button, Mnemonics& mnemonics);

    void load();
    void store() const { store_into(data_); }
    /// Enables what the data block now allows, and keeps what the person has typed.
    void apply_rules();
    /// While the painter fills the lists, their signals are not the person's doing.
    void set_passive(bool passive) { passive_ = passive; }

    /// Turns to the row of the field at that offset, if there is one.
    void focus_field(std::size_t offset);
    void focus_first();

private:
    struct BoundRow {
        std::optional<std::size_t> field;
        Editor editor;
    };
    struct Rule {
        QWidget* widget;
        Condition enabled;
    };
    /// What the groups of one page share while it is built.
    struct PageInProgress {
        Mnemonics mnemonics;
        std::vector<QLabel*> left_labels;
    };

    QWidget* build_page(const Page& page, Mnemonics mnemonics);
    QWidget* build_group(const Group& group, PageInProgress& page);
    QLabel* add_row(const Row& row, QGridLayout& grid, int line, int column, Mnemonics& mnemonics);
    Editor make_editor(const Row& row, const QString& plain_label, const QString& marked_label);
    QWidget* with_buttons(QWidget* editor, const std::vector<Button>& buttons, Mnemonics& mnemonics);

    void store_into(PntDataBlock& block) const;
    void focus(QWidget& editor);

    Gui& gui_;
    PntDataBlock& data_;
    Listener listener_;
    std::vector<BoundRow> rows_;
    std::vector<Rule> rules_;
    QTabWidget* tabs_ = nullptr;
    bool passive_ = true;
};

}  // namespace qv::desktop
