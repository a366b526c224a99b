/*
 * Connects the painter's named procedures to the property dialogs through a table that pairs a
 * form with the procedure that opens it and, for some kinds, one that prepares it. Preparing
 * builds the dialog unseen so that its lists can be filled, and opening then shows that same
 * dialog. One slot serves all the kinds. Other procedures refresh the visible dialog or fill the
 * list of notebook pages.
 */
#include "desktop/screens/properties/property_screen.h"

#include <QListWidget>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/screens/properties/property_forms.h"
#include "interfaces/painter/data/notebook_properties.h"

namespace qv::desktop {
namespace {

using namespace procedure;

// A kind without a preparing step leaves prepares with an empty name, which the constructor tests
// before it registers anything.
struct KindDialog {
    Form (*form)();
    Procedure opens;
    Procedure prepares = {};
};

// The handlers keep references to these entries, so the table must have static storage, as it has
// here.
constexpr KindDialog dialogs[] = {
    {window_form, amend_window, get_parent_lb},
    {dialog_box_form, amend_db, get_db_parent_lb},
    {message_box_form, amend_mb, get_mb_parent_lb},
    {entry_field_form, amend_ef},
    {multi_line_field_form, amend_mle},
    {push_button_form, amend_pb, get_pb_bmp_handles},
    {radio_button_form, amend_rb},
    {check_box_form, amend_cb},
    {list_box_form, amend_lb, get_group_sb_handle},
    {selection_box_form, amend_sel_box},
    {scroll_bar_form, amend_sb},
    {text_form, amend_text},
    {group_box_form, amend_gb},
    {user_control_form, amend_cc, get_cc_handles},
    {bitmap_form, amend_bmp, create_bmp_db},
    {notebook_form, amend_nbk},
    {page_form, amend_nbk_page},
    {ole_form, amend_ole},
};

}  // namespace

PropertyScreen::PropertyScreen(PainterScreens& screens) : screens_(screens), slot_(screens.gui, screens.data) {
    for (const KindDialog& dialog : dialogs) {
        screens.procedures.add(
            dialog.opens, [this, &dialog] { open(dialog.form); }, Afterwards::waits);
        if (!dialog.prepares.name.empty())
            screens.procedures.add(dialog.prepares, [this, &dialog] { prepare(dialog.form); });
    }
    screens.procedures.add(clear_pages, [this] {
        if (QListWidget* const list = page_list()) list->clear();
    });
    screens.procedures.add(build_pages, [this] { append_pages(); });
    add_followers();
}

/// The field picker and the column editor ask for their lists whenever they open.
void PropertyScreen::add_followers() {
    // These procedures differ in name only: each of them rereads the visible dialog from the data
    // block.
    for (const Procedure follow : {update_group, refresh_group_fields, get_dis_fields_lb}) {
        screens_.procedures.add(follow, [this] { reload(); });
    }
    // The data block changed in its own editor, while the person may have typed into the dialog.
    screens_.procedures.add(update_mfs, [this] {
        if (slot_.dialog() && slot_.dialog()->isVisible()) slot_.dialog()->follow_rules();
    });
    const auto offer_fields = [this](bool offered, std::initializer_list<Procedure> procedures) {
        for (const Procedure procedure : procedures) {
            // offered is captured by value, because the handler runs long after offer_fields has
            // returned.
            screens_.procedures.add(procedure, [this, offered] {
                // The flag is set before the reload that reads it, and it is kept even if no
                // dialog is visible.
                screens_.data[pnt::fields_on_offer] = offered;
                reload();
            });
        }
    };
    offer_fields(true, {enable_ef_mf, enable_cb_mf, enable_selb_mf, enable_mle_mf, enable_bmp_mf});
    offer_fields(false, {disable_ef_mf, disable_cb_mf, disable_selb_mf, disable_mle_mf, disable_bmp_mf});
}

void PropertyScreen::prepare(FormMaker form) {
    slot_.build(form());
    prepared_ = form;
}

// Clears prepared_ while comparing it, so a preparation counts once. After get_parent_lb,
// amend_window finds window_form and shows the dialog with its filled lists; a second amend_window
// finds null and builds a new one. A preparation for another kind is dropped in the same way.
void PropertyScreen::open(FormMaker form) {
    if (std::exchange(prepared_, nullptr) != form) slot_.build(form());
    slot_.dialog()->present();
}

// Does nothing without a visible dialog, so one that is only prepared is left as it is.
void PropertyScreen::reload() {
    if (slot_.dialog() && slot_.dialog()->isVisible()) slot_.dialog()->reload();
}

// Null if the handle in the data block doesn't lead to a list widget; both callers check for that.
QListWidget* PropertyScreen::page_list() const {
    return qobject_cast<QListWidget*>(client_of(screens_.gui, screens_.data[pnt::page_list]));
}

// Adds below the lines already there, since emptying the list is the separate work of clear_pages.
void PropertyScreen::append_pages() {
    QListWidget* const list = page_list();
    const std::span lines(screens_.data[pnt::page_lines]);
    if (!list) return;
    // The count is capped at the size of the table, because first() must not be asked for more
    // lines than the span has.
    for (const auto& line : lines.first(std::min<std::size_t>(screens_.data[pnt::page_line_count], lines.size()))) {
        list->addItem(from_latin1(line.view()));
    }
}

}  // namespace qv::desktop
