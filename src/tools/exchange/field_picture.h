// The picture that a control showing a master field takes when it brings none of its own: the one that shows all of
// the field, as choosing the field in the control's properties gives it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "database/database.h"
#include "interfaces/stored_items.h"

namespace qv::tools {

/// A picture as a field keeps it: its text, class and descriptor. Nothing when the text is no picture.
using PictureReader = std::function<std::optional<FieldFormat>(std::string_view picture)>;

/// Whether a control of this kind shows a master field through a picture.
bool shows_picture(ControlKind kind);

/// The format of `items` with the picture of the master field `field` in it, when `items` has no picture of its own;
/// nothing when it has one, or the field or its picture cannot be read.
std::optional<FieldFormat> field_picture(Loadable<Database>& database, const PictureReader& pictures, ConstBytes items,
                                         std::string_view field);

}  // namespace qv::tools
