// The third block of `QVGRUN`: the event of the GUI interface with which it returned, if any.
#pragma once

#include "interfaces/lat2_event_record.h"

namespace qv {

/// The run-time passes on the events of windows that are not its own, with their handles as the interface gave them.
/// The keys that were down meanwhile are still to be had from the interface.
struct PntEventBlock {
    Native<GuiHandle> window;
    Native<GuiHandle> object;
    Reserved<8> reserved_before_name;
    Text<8> name;  ///< With `Command::switch_editor`: one of `editor_name`.
    Reserved<8> reserved_after_name;
    Lat2EventRecord record;
};
static_assert(sizeof(PntEventBlock) == 54 && offsetof(PntEventBlock, record) == 32);

/// What `Command::tool_import` asks for. It travels as a character in the event block, where a control event has the
/// kind of its source.
enum class ImportRequest : char { importer = '1', file_named_on_clipboard = '2' };

inline constexpr std::size_t import_request_at = 38;

inline ImportRequest import_request_of(const PntEventBlock& event) {
    return static_cast<ImportRequest>(bytes_of(event)[import_request_at]);
}
inline void set_import_request(PntEventBlock& event, ImportRequest request) {
    bytes_of(event)[import_request_at] = static_cast<std::uint8_t>(request);
}

}  // namespace qv
