// Reads the text form into the screenset through the database. Every line is checked before anything is changed, and
// a change that the database refuses midway is undone, so a faulty file leaves the screenset as it was.
#pragma once

#include <functional>
#include <variant>

#include "database/database.h"
#include "interfaces/db_failure.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/stored_items.h"
#include "tools/exchange/field_picture.h"
#include "tools/exchange/text_form.h"

namespace qv::tools {

/// Why an import changed nothing: a line of the text, or the database with the line that it refused.
struct ImportFault {
    std::size_t line = 0;  ///< 0 when no line is to blame.
    FaultText reason;
    std::optional<DbFailure> refusal;  ///< Of the screenset, which has words of its own for it.
};

struct ImportedObjects {
    std::vector<StoreHandle> windows;  ///< New, or with new controls.
    ExchangeOutline outline;
    PastePlace place = PastePlace::none;
};

struct ObjectPaste {
    bool measure_only = false;
    StoreHandle window = 0;  ///< Into which controls go.
    std::int16_t move_x = 0;
    std::int16_t move_y = 0;
};

/// A whole screenset, added to the one that is open. Its names must be free. With `pictures`, a field that shows a
/// master field and brings no picture gets the one that shows all of the master field.
Result<ImportedObjects, ImportFault> import_screenset(Loadable<Database>& database, std::string_view text,
                                                      const PictureReader& pictures = {});

/// A window or controls, under names that are made unique.
Result<ImportedObjects, ImportFault> import_object(Loadable<Database>& database, std::string_view text,
                                                   const ObjectPaste& paste, const PictureReader& pictures = {});

}  // namespace qv::tools
