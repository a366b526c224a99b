// The blocks of `vxconfig`, which reads and rewrites the sections of a configuration file.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class ConfigFunction : std::uint8_t {
    open = 0,  ///< Delivers the section's first entry.
    next = 1,
    close = 2,  ///< Writes the file if a section was changed.
    select_for_writing = 3,
    cut = 4,     ///< The entry that was delivered last, and all that follow it, are to go.
    append = 5,  ///< Takes a list in place of the value: a count byte and that many `ConfigListEntry`s.
};

enum class ConfigStatus : std::uint8_t { ok = 0, no_entry = 10, not_written = 12, bad_call = 13, no_file = 254 };

using ConfigKey = Text<32>;  ///< The name of a section.
using ConfigFileName = Text<65>;

struct ConfigValue {
    Reserved<1> unused;
    Text<31> key;
    Text<129> value;
};
static_assert(sizeof(ConfigValue) == 161);

struct ConfigListEntry {
    Text<31> key;
    Text<224> value;
};
static_assert(sizeof(ConfigListEntry) == 255);

}  // namespace qv
