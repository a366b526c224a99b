/*
 * Finds a picture for a control that shows a master field and has none: it looks the field up,
 * asks the caller's reader for the picture that suits the field's record, and puts the answer into
 * the format read from the control's items.
 */
#include "tools/exchange/field_picture.h"

#include "database/client/field_client.h"
#include "interfaces/field_pictures.h"

namespace qv::tools {

bool shows_picture(ControlKind kind) {
    return kind == ControlKind::entry_field || kind == ControlKind::selection_box;
}

std::optional<FieldFormat> field_picture(Loadable<Database>& database, const PictureReader& pictures, ConstBytes items,
                                         std::string_view field) {
    if (!pictures) return std::nullopt;
    // Items that do not parse start from an empty format; those that do keep their `format` and
    // `display`.
    FieldFormat format = FieldFormat::parse(items, false).value_or(FieldFormat{});
    if (!format.picture.empty()) return std::nullopt;
    const auto master = FieldClient(database).find(DbName(field));
    const auto given = master ? pictures(picture_for(master->record)) : std::nullopt;
    if (!given) return std::nullopt;
    format.picture_class = given->picture_class;
    format.descriptor = given->descriptor;
    format.picture = given->picture;
    return format;
}

}  // namespace qv::tools
