// The block of the file chooser `qvvxdir`. The chooser's title follows it.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

enum class ChooserMode : std::uint8_t {
    write = 1,
    read = 2,
    resource = 3,  ///< A file that need not exist yet, and is not about to be overwritten.
    folder = 4,
};

enum class ChooserResult : std::uint8_t { cancelled = 0, chosen = 1, new_resource_chosen = 3, resource_chosen = 4 };

struct FileChooserBlock {
    ChooserMode mode = ChooserMode::read;
    Text<255> name;                      ///< In: a name, or a pattern such as "orders/*.gs". Out: the path chosen.
    std::array<Text<3>, 10> extensions;  ///< "*" offers all files.
    Native<GuiHandle> owner;
    Native<std::uint16_t> title_length;
    Native<std::uint32_t> used_before;
    ChooserResult result = ChooserResult::cancelled;
    Reserved<4> after_result;
};
static_assert(sizeof(FileChooserBlock) == 301 && offsetof(FileChooserBlock, result) == 296);

}  // namespace qv
