// Writes a screenset, or one of its windows or controls, in the text form, reading it all through the database.
#pragma once

#include "database/database.h"
#include "interfaces/db_failure.h"

namespace qv::tools {

inline constexpr std::string_view screenset_form_line = "quovant-screenset 1";
inline constexpr std::string_view object_form_line = "quovant-object 1";

DbResult<std::string> export_screenset(Loadable<Database>& database);

/// A window with its controls, or a control with the members of its group; in the window `window`, by name.
DbResult<std::string> export_object(Loadable<Database>& database, StoreHandle window, const DbName& name,
                                    bool is_window);

/// Several controls of the window `window`, by their slots, each with the members of its group.
DbResult<std::string> export_controls(Loadable<Database>& database, StoreHandle window,
                                      std::span<const StoreHandle> slots);

}  // namespace qv::tools
