// The declaration of a dialog: pages of groups of rows, and what its buttons ask of the painter. rows.h and
// list_rows.h have the kinds of row; `BoundDialog` does the rest. Labels carry no mnemonics, which it hands out itself.
#pragma once

#include <optional>

#include <QWidget>

#include "desktop/gui/gui.h"
#include "desktop/screens/binder/binder_text.h"
#include "desktop/screens/binder/request.h"

namespace qv::desktop {

struct Form;

struct Button {
    Words label;
    Requests requests;
    Condition enabled;
    /// A dialog that opens on top once the requests are granted, and what to ask when that has been confirmed, or
    /// cancelled instead: what was done in it before the cancel may stand.
    Form (*opens)() = nullptr;
    Requests afterwards;
    Requests after_cancel;
};

/// A widget and its tie to the data block. Any of the functions may be empty.
struct Editor {
    QWidget* widget = nullptr;
    std::function<void(const PntDataBlock&)> load;
    std::function<void(PntDataBlock&)> store;
    /// Called after every change in the dialog, with the block as it would be stored.
    std::function<void(const PntDataBlock&)> follow;
    bool labels_itself = false;
};

/// What an editor is made with, and how it reports what the person does.
struct EditorSite {
    Gui& gui;
    PntDataBlock& data;
    QString label;
    std::function<void()> edited;     ///< At every keystroke.
    std::function<void()> committed;  ///< A new value is complete.
    std::function<void()> activated;  ///< A double click.
};

struct Row {
    Row enabled_if(Condition condition) const { return with(&Row::enabled, std::move(condition)); }
    /// Decided once, when the dialog is built.
    Row shown_if(Condition condition) const { return with(&Row::shown, std::move(condition)); }
    Row tip(Words text) const { return with(&Row::tool_tip, std::move(text)); }
    Row on_change(Requests requests) const { return with(&Row::change_requests, std::move(requests)); }
    /// By default a double click confirms the dialog.
    Row on_activate(Requests requests) const { return with(&Row::activation_requests, std::move(requests)); }
    /// To the right of the widget; below one that grows.
    Row beside(std::vector<Button> list) const { return with(&Row::buttons, std::move(list)); }

    Words label;
    std::optional<std::size_t> field;  ///< Its offset, by which `pnt::faulty_field` names the row.
    std::function<Editor(const EditorSite&)> make;
    Condition enabled;
    Condition shown;
    Words tool_tip;
    Requests change_requests;
    std::optional<Requests> activation_requests;
    std::vector<Button> buttons;

private:
    template <typename Member, typename T>
    Row with(Member Row::*member, T value) const {
        Row changed = *this;
        changed.*member = std::move(value);
        return changed;
    }
};

struct Group {
    Words title;  ///< Without one there is no frame.
    std::vector<Row> rows;
    int columns = 1;      ///< Filled from left to right.
    bool beside = false;  ///< To the right of the group before it, instead of below.
    Condition enabled;
};

struct Page {
    Words title;  ///< Of its tab. A single page has none.
    std::vector<Group> groups;
};

enum class Modality {
    modeless,
    modal,
    /// Also, the painter waits in a loop of its own: after it has accepted OK, `QVGRUN` returns once more, when the
    /// dialog has closed.
    awaited,
};

struct Form {
    Words title;
    std::vector<Page> pages;

    Requests opening;  ///< Before it is shown. After a refusal it is not.
    /// It closes when they are granted. Without them there is no OK, and Cancel is called Close.
    std::optional<Requests> ok;
    Requests cancel;              ///< It closes at once, and stores nothing.
    Requests help;                ///< Without any there is no Help.
    std::vector<Button> buttons;  ///< Beside OK and Cancel.
    Modality modality = Modality::modal;
    Words ok_label = BinderText::ok;
    /// Where the dialog leaves the handle of its own window, for what the painter shows over it.
    std::optional<NumberField> own_window;
};

}  // namespace qv::desktop
