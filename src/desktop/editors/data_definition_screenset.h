// The screenset `qvdatdef`: the data block's fields and groups as a tree, and a form for the one that is selected.
#pragma once

#include <optional>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include "desktop/editors/editor_text.h"
#include "desktop/editors/editor_window.h"

namespace qv::desktop {

class DataDefinitionScreenset : public Screenset {
public:
    explicit DataDefinitionScreenset(ScreensetRun& run);

    void hand_over() override { data_.event = EditorEvent::for_other_program; }

private:
    void set_up_tree();
    QWidget* centre();
    QWidget* form();
    void set_up_fields();
    QLabel* label_for(EditorText text, QWidget& field) const;
    void hold_widest_labels();
    QWidget* buttons();
    void refresh();
    void fit_columns();
    void turn_from(QTreeWidgetItem* previous);
    void show_row(int row);
    /// An empty form, for a new field.
    void start_entry();
    void take_entry();
    bool refuses_unkept_characters();
    /// What the form holds that neither Add nor Change has put into the data block; `row` is the one that the form
    /// shows, 0 for a new field.
    bool holds_unkept_entry(int row) const;
    int row_in_form() const;
    bool may_close();
    void ask_before_leaving();
    /// Whether the person lets go of what the form holds, asked with the question's text.
    bool may_leave_out(int row, EditorText question);
    void go_to(EntryPart part);
    int current_row() const;
    FieldRow row_at(int row) const;
    void follow_type();

    ScreensetRun& run_;
    DataDefinitionData& data_;
    EditorWindow window_;
    QTreeWidget* tree_ = new QTreeWidget;
    QLineEdit* name_ = new QLineEdit;
    QComboBox* type_ = new QComboBox;
    QLabel* size_label_ = new QLabel;
    QLabel* decimals_label_ = new QLabel;
    QSpinBox* size_ = new QSpinBox;
    QSpinBox* decimals_ = new QSpinBox;
    QLineEdit* values_ = new QLineEdit;
    std::vector<QTreeWidgetItem*> items_;  ///< In the order of the rows.
    bool taking_ = false;                  ///< An Add or a Change waits for its turn.
    bool fresh_entry_ = true;              ///< The form holds a new field rather than the selected one.
    /// A move or a deletion waits for its turn while the form holds what neither Add nor Change has stored.
    std::optional<EditorEvent> form_kept_;
};

}  // namespace qv::desktop
