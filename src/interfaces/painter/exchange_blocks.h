// What the painter passes to the generators, the exporter and the importers, beside the tool block.
#pragma once

#include "interfaces/painter/sibling_blocks.h"

namespace qv {

/// The result byte of a generator and of the print program. Any other value is a failure of the program's own.
enum class ToolResult : std::uint8_t {
    done = 0,
    data_block_not_read = 1,
    bad_file_name = 2,
    file_not_written = 3,  ///< For a reason that has no value of its own.
    // A file that could not be written, and why.
    file_read_only = 4,
    disk_full = 5,
    folder_missing = 6,
    disk_error = 7,
    file_too_large = 8,
    file_held = 9,
    not_a_file = 10,
    given_up = 255,
};

using ToolFileName = Text<255>;

/// In generic units.
struct ExchangeOutline {
    Native<std::int16_t> x;
    Native<std::int16_t> y;
    Native<std::uint16_t> width;
    Native<std::uint16_t> height;
};

enum class ExportMode : std::uint8_t { screenset = 0, current_object = 2 };

/// The second block of `qvexport`; the `ToolObjectBlock` and the file name follow.
struct ExportBlock {
    std::uint8_t failed = 0;  ///< Out. The exporter has given the reason, unless the person gave up.
    Reserved<1> after_failed;
    Native<HeapId> selection;  ///< Of several current objects: their `SelectionEntry` records.
    Native<HeapId> clip;       ///< Receives the current object's text.
    Native<std::uint16_t> selection_count;
    ExportMode mode = ExportMode::screenset;
    ExchangeOutline outline;  ///< Of the current object.
    Reserved<4> unused;
};
static_assert(sizeof(ExportBlock) == 21 && offsetof(ExportBlock, outline) == 9);

/// Where that which was copied can go.
enum class PastePlace : std::uint8_t {
    none = 0,
    in_window = 1,
    on_surface = 2,
    unseen = 3,  ///< A message box: neither placed nor selected.
    fixed = 4,   ///< Selected, but not placed.
};

/// The second block of the importers. Members of one byte hold 1 for yes.
struct ImportBlock {
    std::uint8_t object_import = 0;
    std::uint8_t failed = 0;  ///< Out, like the next.
    std::uint8_t changed = 0;
    Native<HeapId> window_list;    ///< Receives the records of the windows that are new or have grown, from offset 1.
    Native<std::uint16_t> listed;  ///< Out: their number. In, for an object: the heap of its text.
    RecordHandle window;
    std::uint8_t new_names = 0;
    std::uint8_t measure_only = 0;  ///< Changes nothing, and answers `outline` and `place`.
    ExchangeOutline outline;        ///< In, for an object: `x` and `y` say how far it is moved.
    PastePlace place = PastePlace::none;
    std::uint8_t wizard_option = 0;
    Native<std::uint32_t> failure;  ///< Out: not 0 when the import failed, which giving up is not.
    Reserved<3> unused;
};
static_assert(sizeof(ImportBlock) == 30 && offsetof(ImportBlock, outline) == 13 &&
              offsetof(ImportBlock, failure) == 23);

enum class MapKind : std::uint8_t { bms = 1, mfs = 2 };

enum class VersionControlAction : std::uint8_t { start = 0, first = 1, second = 2, end = 3 };

/// The block of `qv-vcs`.
struct VersionControlBlock {
    VersionControlAction action = VersionControlAction::start;
    std::uint8_t result = 0;
    Reserved<3> after_result;
    Native<GuiHandle> main_window;
    Native<std::uint32_t> instance;
    ToolFileName file_name;
};
static_assert(sizeof(VersionControlBlock) == 268);

}  // namespace qv
