// Writes a screenset, or one of its windows or controls, in the text form, reading it all through the database.
#pragma once

#include <string>
#include <vector>

#include "database/database.h"
#include "interfaces/db_failure.h"
#include "tools/exchange/field_picture.h"

namespace qv::tools {

inline constexpr std::string_view screenset_form_line = "quovant-screenset 1";
inline constexpr std::string_view object_form_line = "quovant-object 1";

/// The text of a whole screenset, and what was changed on the way so that the import takes the text back. A damaged
/// screenset that still loads is rescued this way: a value out of the range that the import reads is written as the
/// import's default, a name that a dialog could not refer to is renamed (and so are the references to it), a dialog
/// line that the screenset would refuse is kept as a comment, and a record that cannot be read is left out.
struct ExportChange {
    /// The numbers of these texts in the message set "qvexchange".
    enum class Kind : unsigned {
        value_out_of_range = 7,  ///< the key, its value, the value written
        name_renamed = 8,        ///< old name, new name
        data_left_out = 9,       ///< whose
        texts_left_out = 10,     ///< whose
        dialog_left_out = 11,    ///< whose
        screenset_dialog_left_out = 12,
        dialog_line_commented = 13,             ///< whose, the line
        screenset_dialog_line_commented = 14,   ///< the line
        control_left_out = 15,                  ///< the window, the kind
        field_left_out = 16,                    ///< whose
        page_left_out = 17,                     ///< whose
        menu_item_renamed = 18,                 ///< the window, the item's name, the name written
        container_left_out = 19,                ///< the window, the control
        data_written_empty = 20,                ///< whose
        column_left_out = 21,                   ///< the window, the column
        unnamed_window = 22,                    ///< the name written
        menus_left_out = 23,                    ///< whose
        blob_written_empty = 25,                ///< whose, which of its blobs
        font_missing = 27,                      ///< whose, the font's index
        color_missing = 28,                     ///< whose, the colour's index
        picture_given = 29,                     ///< whose, the picture
        unnamed_field = 30,                     ///< the name written
        resource_left_out = 31,                 ///< the kind of resource
        first_window_left_out = 32,             ///< the window's name
        group_repeats_out_of_range = 170,       ///< the group, its value, the value written
        check_kind_out_of_range = 171,          ///< the check's kind, the field, its value, the value written
        menu_level_out_of_range = 172,          ///< the item, the window, its value, the value written
        unnamed_menu_level_out_of_range = 173,  ///< the item's number, the window, its value, the value written
    };
    using enum Kind;
    Kind kind;
    std::vector<std::string> inserts;
    bool as_given = false;  ///< The inserts are parts of a phrase, whose blanks count.
};

struct ExportedText {
    std::string text;
    std::vector<ExportChange> changes;
};

/// With `pictures`, an entry field that shows a master field and has lost its picture is written with the one that
/// shows all of the field, as the import would give it.
DbResult<ExportedText> export_screenset(Loadable<Database>& database, const PictureReader& pictures = {});

/// A window with its controls, or a control with the members of its group; in the window `window`, by name.
DbResult<std::string> export_object(Loadable<Database>& database, StoreHandle window, const DbName& name,
                                    bool is_window);

/// Several controls of the window `window`, by their slots, each with the members of its group.
DbResult<std::string> export_controls(Loadable<Database>& database, StoreHandle window,
                                      std::span<const StoreHandle> slots);

}  // namespace qv::tools
