/*
 * Enters the programs once all members of Library exist, since member initialisers run before the
 * constructor's body. The platform, object and sample programs enter their names earlier, in their
 * own constructors.
 */
#include "library/library.h"

#include "library/database_entries.h"
#include "library/exchange_entries.h"
#include "library/formeditor_entries.h"
#include "library/painter_entries.h"
#include "library/store_entries.h"
#include "library/tools_entries.h"

namespace qv {

Library::Library(Runtime& runtime) : runtime_(runtime) {
    add_store_entries(runtime_, store_);
    add_database_entries(runtime_, database_);
    add_formeditor_entries(runtime_.programs, form_editor_, menu_bars_);
    add_tools_entries(runtime_.programs, macros_, class_generator_, action_bars_);
    add_exchange_entries(runtime_, database_, exchange_);
    add_painter_entries(runtime_.programs, config_, painter_);
}

}  // namespace qv
