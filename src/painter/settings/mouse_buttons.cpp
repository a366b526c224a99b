/*
 * Keeps two views of the mouse buttons in step: a map from role to button, which `role_of` answers
 * from, and the action texts by button in the data block, which the configuration stores. A named
 * scheme fixes the map, and the texts follow from it; with a user-defined scheme the map is built
 * from the texts. `read` therefore comes before `set_scheme`, and `start_unless_named` after the
 * last chance to name a scheme.
 */
#include "painter/settings/mouse_buttons.h"

#include "interfaces/painter/data/product.h"

namespace qv::painter {
namespace {

using pnt::MouseScheme;

// The position here is also the index into `mouse_button_actions` and the offset from
// `Label::left_button`, so the three orders must match.
constexpr std::array buttons{MouseButton::left, MouseButton::middle, MouseButton::right};
constexpr std::array actions{Label::select_action, Label::move_action, Label::size_action, Label::no_action};

MouseScheme usual_scheme(OsType system) {
    if (system == OsType::windows) return MouseScheme::move_only;
    return system == OsType::unix_system ? MouseScheme::select_move_size : MouseScheme::select_and_move;
}

}  // namespace

struct MouseButtons::Scheme {
    MouseScheme scheme;
    std::string_view name;
    Map map;
};

// The buttons stand in the order select, move, size. Under `MOTIF` the left button selects, the
// middle one moves and the right one sizes; under `WINDOWS` only the left button has a role, to
// move.
const MouseButtons::Scheme MouseButtons::schemes[] = {
    {MouseScheme::move_and_size, "QV21", {MouseButton::none, MouseButton::left, MouseButton::right}},
    {MouseScheme::select_and_move, "PM", {MouseButton::left, MouseButton::right, MouseButton::none}},
    {MouseScheme::select_move_size, "MOTIF", {MouseButton::left, MouseButton::middle, MouseButton::right}},
    {MouseScheme::move_only, "WINDOWS", {MouseButton::none, MouseButton::left, MouseButton::none}},
};

ButtonRole MouseButtons::role_of(MouseButton button) const {
    // A role without a button holds `none` in the map. Without this test, `none` would be taken
    // for that role, such as select under `WINDOWS`.
    if (button == MouseButton::none) return ButtonRole::none;
    if (button == map_.select) return ButtonRole::select;
    if (button == map_.move) return ButtonRole::move;
    return button == map_.size ? ButtonRole::size : ButtonRole::none;
}

void MouseButtons::read(const ConfigEntries& section) {
    auto& chosen = data_[pnt::mouse_button_actions];
    // Buttons that the section does not mention end up with no action, not with what they had
    // before.
    chosen.fill(labels_[Label::no_action]);
    for (const ConfigEntry& entry : section) {
        // Keys and values are the label texts themselves. An action that matches none of the four
        // labels is read as no action.
        const bool known = std::ranges::any_of(actions, [&](Label action) { return entry.value == labels_[action]; });
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (entry.key == labels_[Label::left_button + i])
                chosen[i] = known ? entry.value : labels_[Label::no_action];
        }
    }
}

ConfigEntries MouseButtons::entries() const {
    ConfigEntries section;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        section.push_back({labels_[Label::left_button + i], data_[pnt::mouse_button_actions][i].str()});
    }
    return section;
}

void MouseButtons::set_scheme(std::string_view name) {
    // Set even when the name turns out to be unknown, so that `start_unless_named` leaves the
    // choice made here alone.
    named_ = true;
    if (name == "USER-DEFINED") {
        data_[pnt::mouse_scheme] = MouseScheme::user_defined;
        return build_map();
    }

    const auto named = std::ranges::find(schemes, name, &Scheme::name);
    const auto system = static_cast<OsType>(data_[pnt::os_code].value());
    // The name must match exactly. Any other, an empty one included, gives `WINDOWS` on Windows,
    // `MOTIF` on Unix and `PM` elsewhere.
    data_[pnt::mouse_scheme] = named == std::end(schemes) ? usual_scheme(system) : named->scheme;
    take_scheme();
}

void MouseButtons::start_unless_named() {
    if (named_) return;
    data_[pnt::mouse_scheme] = MouseScheme::move_and_size;
    // Buttons given an action of the person's own keep it, to be offered when they choose each button again.
    const auto& chosen = data_[pnt::mouse_button_actions];
    const bool own =
        std::ranges::any_of(chosen, [&](const auto& action) { return action != labels_[Label::no_action]; });
    // Both ways the map is the scheme's: left moves, right sizes. Only `take_scheme` also writes
    // the texts over, here with move for the left button, no action for the middle one and size
    // for the right one.
    own ? build_map() : take_scheme();
}

void MouseButtons::take_scheme() {
    // The map has to come first, since the texts below are derived from it through `role_of`.
    build_map();
    if (data_[pnt::mouse_scheme] == MouseScheme::user_defined) return;
    // In the order of `ButtonRole`.
    constexpr std::array labels{Label::no_action, Label::select_action, Label::move_action, Label::size_action};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The role's number picks the label. Under `PM` the right button has the role move, number
        // 2, and so gets the move action's text.
        data_[pnt::mouse_button_actions][i] = labels_[labels[number_of(role_of(buttons[i]))]];
    }
}

void MouseButtons::build_map() {
    if (data_[pnt::mouse_scheme] == MouseScheme::user_defined) map_ = user_defined_map();
    // The user-defined scheme has no row in `schemes`, so the map just built for it is not
    // replaced.
    if (const Scheme* scheme = find(data_[pnt::mouse_scheme])) map_ = scheme->map;
}

void MouseButtons::prepare_dialog() {
    std::string list;
    for (const Label action : actions) list += (list.empty() ? "" : "\n") + labels_[action];
    data_[pnt::mouse_action_list] = list;
    // The length is measured on the field after the assignment, so it counts what the field really
    // holds.
    data_[pnt::mouse_action_list_length] = static_cast<std::uint16_t>(data_[pnt::mouse_action_list].view().size());

    data_[pnt::move_action_text] = labels_[Label::move_action];
    data_[pnt::size_action_text] = labels_[Label::size_action];
    data_[pnt::no_action_text] = labels_[Label::no_action];
    data_[pnt::select_action_text] = labels_[Label::select_action];
}

const MouseButtons::Scheme* MouseButtons::find(MouseScheme scheme) {
    const auto found = std::ranges::find(schemes, scheme, &Scheme::scheme);
    return found == std::end(schemes) ? nullptr : found;
}

MouseButtons::Map MouseButtons::user_defined_map() const {
    // Roles that no button takes stay at `none`, which is 0. When two buttons have the same action
    // the later one gets the role: with `Move` on left and right, the right button moves and the
    // left one has no role.
    Map map{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& action = data_[pnt::mouse_button_actions][i];
        if (action == "Selection") map.select = buttons[i];
        if (action == "Move") map.move = buttons[i];
        if (action == "Size") map.size = buttons[i];
    }
    return map;
}

}  // namespace qv::painter
