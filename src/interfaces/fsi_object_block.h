// A window, dialog box, message box or notebook page as it is stored.
#pragma once

#include "interfaces/fsi_name_block.h"

namespace qv {

enum class ObjectClass : std::uint8_t { window = 0, dialog_box = 1, message_box = 2, notebook_page = 3 };

/// The two lowest bits of the same word are the `ObjectClass`.
enum class ObjectFlag : std::uint32_t {
    action_bar = 0x4,
    second_size = 0x10,
    relative_to_parent = 0x20,
    owned_by_desktop = 0x40,  ///< A dialog box.
};

/// The last byte is an index into the colour table; 0 is the default colour.
using ColorReference = BigEndian<std::uint32_t>;

/// The index of the colour table that a colour reference names.
constexpr std::uint8_t color_index_of(std::uint32_t reference) {
    return static_cast<std::uint8_t>(reference & 0xFF);
}

/// The same reference, naming another entry of the colour table.
constexpr std::uint32_t with_color_index(std::uint32_t reference, std::uint8_t index) {
    return (reference & ~std::uint32_t{0xFF}) | index;
}

enum class ColorRole { foreground, background };

struct FsiObjectBlock {
    BigEndian<std::uint16_t> title_length;  ///< Set by a read. Adding or updating an object leaves its title alone.
    BigEndian<std::int32_t> x;
    BigEndian<std::int32_t> y;
    BigEndian<std::uint16_t> width;
    BigEndian<std::uint16_t> height;
    BigEndian<std::uint16_t> second_width;
    BigEndian<std::uint16_t> second_height;
    BigEndian<std::uint32_t> style;
    Flags<ObjectFlag> flags;
    std::uint8_t run_time_option = 0;  ///< Only copied into the run-time image.
    Reserved<3> before_colors;
    ColorReference foreground;
    ColorReference background;
    BigEndian<std::uint16_t> text_number;  ///< Of the title, in the text resource file.
    Reserved<5> before_window;
    /// The real window; 0 for none, -1 while it is destroyed with its owner. A load clears it.
    BigEndian<std::uint32_t> window;
    Reserved<2> after_window;

    ObjectClass object_class() const { return static_cast<ObjectClass>(flags.bits() & class_bits); }
    void set_object_class(ObjectClass value) {
        flags = Flags<ObjectFlag>::from_bits((flags.bits() & ~class_bits) | number_of(value));
    }
    ColorReference& color(ColorRole role) { return role == ColorRole::foreground ? foreground : background; }

private:
    static constexpr std::uint32_t class_bits = 0x3;
};
static_assert(sizeof(FsiObjectBlock) == 51 && offsetof(FsiObjectBlock, flags) == 22 &&
              offsetof(FsiObjectBlock, foreground) == 30 && offsetof(FsiObjectBlock, window) == 45);

/// One entry of the list of objects that the store writes into a caller's heap.
struct ObjectListEntry {
    FsiName name;
    RecordHandle object;
};
static_assert(sizeof(ObjectListEntry) == 38);

}  // namespace qv
