// The tips and status texts of a bar, and its warnings.
#pragma once

#include "interfaces/class_library.h"
#include "interfaces/gui_handle.h"
#include "runtime/console.h"
#include "runtime/message_catalogue.h"

namespace qv::controls {

enum class BarWarning : std::uint16_t {
    template_in_use = 2,
    second_button = 3,
    too_many_items = 4,
    index_out_of_range = 5,
    no_reference_item = 6,
    too_many_buttons = 7,
};

/// The titles of the boxes that the warnings come in.
enum class BarTitle : std::uint16_t {
    product = 1,
    tool_bar_template = 8,
};

/// What goes to the console.
enum class BarNote : std::uint16_t {
    not_made = 9,
    unknown_function = 10,
};

class BarTexts {
public:
    BarTexts(MessageCatalogue& catalogue, std::string_view set) : catalogue_(catalogue), set_(set) {}

    /// Empty when there is no such message.
    std::string operator[](std::uint16_t number) const;

    void warn(WindowClasses& windows, ObjectRef window, BarWarning warning,
              std::initializer_list<std::string_view> inserts, BarTitle title = BarTitle::product) const;

    /// On the console, for the one who runs the screenset: the window cannot hold the bar, which is not made.
    void note_not_made(Console& console, std::string_view bar, GuiHandle window) const;

    /// On the console: a status bar was asked for a function that it does not have, named as it was given.
    void note_unknown_function(Console& console, std::string_view function) const;

private:
    MessageCatalogue& catalogue_;
    std::string_view set_;
};

}  // namespace qv::controls
