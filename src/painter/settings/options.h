// The options that the painter keeps to itself. Those that its screens or its siblings see live in their blocks.
#pragma once

#include <map>

#include "interfaces/fem_records.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::painter {

struct Options {
    /// Empty for a kind that has none.
    std::string default_text(ObjectKind kind) const {
        const auto found = default_texts.find(kind);
        return found == default_texts.end() ? std::string() : found->second;
    }

    /// Of exported screensets.
    std::string_view text_extension = "imp";
    bool portable = false;  ///< Set by the environment: avoid what only some systems have.
    /// A test run goes through the object server or the trap handler. The command line's test switch turns it off,
    /// and the screenset run-time then plays the test itself.
    bool test_via_trap = true;
    /// A wizard started the painter for a job of its own, which the person's habits stay out of.
    bool for_wizard = false;

    std::map<ObjectKind, std::string> default_texts;
    FemNamePrefixes name_prefixes;
    std::string default_picture;
    bool auto_resize = false;
    char auto_resize_character = ' ';

    CopybookOptionFlags copybook;
    bool default_prefix_fields_by_id = false;  ///< For a new screenset.
    bool prompt_when_data_block_changed = false;
    bool prompt_above_64k = false;
    bool sort_bitmap_list = false;

    bool restore_desktop = false;
    bool restore_screenset = false;
    std::string start_up_screenset;     ///< Loaded as a pattern: it stays untitled.
    std::uint32_t backup_interval = 0;  ///< In minutes; 0 for no backup.

    Text<16> font_tag;
    Text<65> bitmap_editor;
    Text<65> connections_editor;
};

}  // namespace qv::painter
