// The plan of an import: what the text form's lines hold, read and checked, before anything in the screenset changes.
// The reader makes it from the text, and the writer carries it out.
#pragma once

#include <optional>

#include "interfaces/action_bar_data.h"
#include "interfaces/control_record.h"
#include "interfaces/db_color_record.h"
#include "interfaces/db_font_record.h"
#include "interfaces/db_head_record.h"
#include "interfaces/db_pda_record.h"
#include "interfaces/db_pmfa_record.h"
#include "interfaces/db_pva_record.h"
#include "interfaces/fsi_object_block.h"
#include "interfaces/stored_items.h"
#include "interfaces/text_list.h"
#include "tools/exchange/text_form.h"

namespace qv::tools {

inline constexpr std::size_t longest_blob = 65535;

struct Dialog {
    std::vector<DbPdaRecord> lines;
    std::vector<std::size_t> numbers;
};

struct DataPlan {
    std::size_t blob_count = 0;
    std::uint16_t number = 0;
    ByteBuffer items;
    std::vector<ByteBuffer> blobs;
    std::optional<std::vector<std::string>> pages;  ///< Of a notebook, by name; its dimensions are in `items`.
    bool present = false;
};

struct ControlPlan {
    std::size_t line = 0;
    ControlRecord record;
    std::string name;
    std::string field;
    std::size_t container = 0;  ///< Its number in the window, from 1; 0 for none.
    bool options_given = false;
    DataPlan data;
    Dialog dialog;
    StoreHandle slot = 0;
};

struct WindowPlan {
    std::size_t line = 0;
    FsiObjectBlock block;
    std::string name;
    std::string parent;
    std::string title;
    DataPlan data;
    MessageBoxTexts box_texts;
    std::vector<TextItem> texts;
    std::vector<MenuItem> menus;
    Dialog dialog;
    std::vector<ControlPlan> controls;
    StoreHandle handle = 0;
};

struct FieldPlan {
    std::size_t line = 0;
    std::string name;
    std::string group;
    DbPmfaRecord record;
    ByteBuffer data;
    std::vector<DbPvaRecord> checks;
};

struct FontPlan {
    std::size_t line = 0;
    DbFontRecord record;
    std::string face;
};

struct ColorPlan {
    std::size_t line = 0;
    std::uint8_t index = 0;
    DbColorRecord record;
    std::string name;
};

struct Plan {
    bool whole = false;
    std::optional<TextLine> header;
    std::vector<std::pair<HeaderText, std::string>> resources;
    std::vector<FontPlan> fonts;
    std::vector<ColorPlan> colors;
    std::vector<FieldPlan> fields;
    Dialog dialog;
    std::vector<WindowPlan> windows;
    std::vector<ControlPlan> controls;  ///< Of an object that is a control.
};

/// The lines of the text, read and checked; throws `LineFault` for the first that is refused.
Plan read_plan(std::string_view text, bool whole);

/// The number under `key`, within the bounds that the form gives that key on a line of this kind.
std::int64_t bounded_number(const TextLine& line, std::string_view key, std::int64_t otherwise = 0);
std::optional<std::int64_t> bounded_number_if(const TextLine& line, std::string_view key);
/// The text under `key`, or `otherwise`, refused when it has more or fewer characters than the form allows.
std::string bounded_text(const TextLine& line, std::string_view key, std::string_view otherwise = "");

}  // namespace qv::tools
