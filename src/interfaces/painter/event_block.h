// The third block of `QVGRUN`: the event of the GUI interface with which it returned, if any.
#pragma once

#include "interfaces/lat2_event_record.h"

namespace qv {

/// Where the file to import is named, with `Command::import_dropped`.
enum class ImportSource : char { definitions = '1', clipboard = '2' };

/// The run-time passes on the events of windows that are not its own, with their handles as the interface gave them.
/// The keys that were down meanwhile are still to be had from the interface.
struct PntEventBlock {
    Native<GuiHandle> window;
    Native<GuiHandle> object;
    Reserved<8> reserved_before_name;
    Text<8> name;  ///< With `Command::switch_editor`: one of `editor_name`.
    Reserved<8> reserved_after_name;
    Lat2EventRecord record;

    /// With `Command::import_dropped` the screenset puts it where the record says the kind of source object.
    ImportSource import_source() const { return static_cast<ImportSource>(record.source); }
};
static_assert(sizeof(PntEventBlock) == 54 && offsetof(PntEventBlock, record) == 32);

}  // namespace qv
