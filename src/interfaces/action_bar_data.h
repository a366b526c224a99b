// A window's menus as the screenset keeps them. The data is a head, the items in the order in which they are shown
// (a menu before its own items), and a table of the items' names. Positions count from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/fields.h"

namespace qv {

enum class MenuItemFlag : std::uint8_t { separator = 1, disabled = 2, checkable = 4, checked = 8 };

struct ActionBarHead {
    static constexpr std::uint8_t current_format = 1;

    std::uint8_t format = current_format;
    BigEndian<std::uint32_t> name_table;
    BigEndian<std::uint16_t> name_count;
};
static_assert(sizeof(ActionBarHead) == 7);

/// Followed by the text and the shortcut. The number of items stands in two bytes between the head and the first.
struct MenuItemHead {
    BigEndian<std::uint32_t> procedure;
    std::uint8_t level = 0;
    Flags<MenuItemFlag> flags;
    BigEndian<std::uint16_t> text_number;
    std::uint8_t text_length = 0;
    std::uint8_t shortcut_length = 0;
};
static_assert(sizeof(MenuItemHead) == 10);

/// Followed by the name.
struct MenuNameHead {
    BigEndian<std::uint32_t> target;  ///< The position of the item's `procedure`.
    std::uint8_t length = 0;
};
static_assert(sizeof(MenuNameHead) == 5);

struct MenuItem {
    std::uint8_t level = 0;  ///< 0 stands in the bar; any other belongs to the nearest item before it one level up.
    std::string text;        ///< With "~" before its mnemonic.
    std::string name;        ///< By which the dialog knows the item; empty for none.
    std::string shortcut;    ///< Such as "Ctrl+S".
    Flags<MenuItemFlag> flags;
    std::uint16_t text_number = 0;
    std::uint32_t procedure = 0;  ///< Only in a run-time image: "@" and the name in its name index, or 0.

    bool operator==(const MenuItem&) const = default;
};

/// No data means no items. Nothing when the data is damaged or of another format.
std::optional<std::vector<MenuItem>> read_action_bar(ConstBytes data);

/// Nothing when a text, a name or the whole is too long to be stored.
std::optional<ByteBuffer> write_action_bar(std::span<const MenuItem> items);

struct MenuName {
    std::uint32_t target = 0;
    std::string name;
};

/// The table of names alone, which is all that the database understands of the data.
struct MenuNameTable {
    enum class Fault { none, name_too_long, cut_short };

    std::vector<MenuName> names;  ///< Those before the fault.
    Fault fault = Fault::none;

    static MenuNameTable read(ConstBytes data);
};

}  // namespace qv
