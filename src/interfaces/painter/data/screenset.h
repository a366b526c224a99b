// The screenset under design: its file, its state and the properties that its header holds.
#pragma once

#include "interfaces/painter/data_block.h"

namespace qv::pnt {

enum class FileOrigin : std::uint16_t { untitled = 0, file = 1, start_up_screenset = 2 };

inline constexpr Field<Text<255>, 19229> shown_name;
inline constexpr Field<Digits<1>, 20036> changed_marker;  ///< 1 while there is something to save.
inline constexpr Field<BigEndian<FileOrigin>, 20037> file_origin;
inline constexpr Field<Flag, 20368> has_first_window;
/// Whether the screenset has a window or a dialog box, shown or not.
inline constexpr Field<Flag, 27944> holds_windows;

inline constexpr Field<Text<8>, 19221> screenset_id;
inline constexpr Field<Digits<3>, 20027> save_counter;
inline constexpr Field<Digits<3>, 20030> data_block_stamp;
inline constexpr Field<char, 20033> currency_sign;
inline constexpr Field<char, 20034> thousands_separator;
inline constexpr Field<char, 20035> decimal_point;
inline constexpr Field<Text<9>, 20039> shift_option;
inline constexpr Field<Text<6>, 19994> emulation;
inline constexpr Field<Text<5>, 20000> ole_prefix;

inline constexpr Field<Flag, 20050> level_88_flags;
inline constexpr Field<Flag, 20052> screenset_copybook_option;
inline constexpr Field<Flag, 20054> ansi_constants;
inline constexpr Field<Flag, 20056> indexed_by_clauses;
inline constexpr Field<Flag, 20058> prefix_fields_by_id;

inline constexpr Field<Text<255>, 19484> icon_file;
inline constexpr Field<Text<255>, 19739> font_resource_file;
inline constexpr Field<Text<255>, 25691> error_file;

/// Which texts get a number when the text resource file is generated.
enum class TextNumbering : std::uint16_t { all = 0, new_texts = 1, none = 2 };
inline constexpr Field<BigEndian<TextNumbering>, 21791> text_numbering;

}  // namespace qv::pnt
