/*
 * Translates between the dialog's choices, the colour numbers in the database and the colours on
 * real windows. The target is first turned into a list of objects, each with a nature that decides
 * where its colours are stored and whether it has them at all. Reading looks at the first object;
 * applying goes through the list until one fails, storing the chosen sides and then showing them
 * on the object's window. The number 0 stands for the default colour, which needs no colour
 * record. `changed_` is set as soon as one side is stored, so it holds even when a later step
 * fails.
 */
#include "auxiliary/colours/object_colors.h"

#include "interfaces/fem_records.h"

namespace qv::colours {
namespace {

constexpr std::string_view message_set = "QVCOLOR";
namespace message {
constexpr unsigned selection_not_read = 1;
constexpr unsigned interface_failed = 2;
constexpr unsigned text_has_no_colours = 5;
constexpr unsigned notebook_has_no_colours = 6;
}  // namespace message
/// In the set of the colour names.
namespace title {
constexpr unsigned colours = 18;
}  // namespace title
constexpr MessageStyle warning_box{MessageButtons::close, MessageIcon::warning};

constexpr std::string_view portability_set = "GENERIC";
// The kinds of control for which the person is asked first, each with the number of its question
// in `portability_set`.
constexpr std::pair<ControlKind, unsigned> portability_questions[] = {
    {ControlKind::push_button, 13}, {ControlKind::radio_button, 24}, {ControlKind::scroll_bar, 14}};

constexpr ColorRole both_roles[] = {ColorRole::foreground, ColorRole::background};
constexpr ObjectKind no_kind{UINT8_MAX};
constexpr std::uint16_t standard_color_attributes = 1;
/// The class of a user control that is only a group box.
constexpr std::uint32_t group_box_class = 1;

ColourRole on_screen(ColorRole role) {
    return role == ColorRole::foreground ? ColourRole::foreground : ColourRole::background;
}

/// Only the last byte of a colour reference counts.
std::uint32_t index_in(std::uint32_t reference) {
    return reference & UINT8_MAX;
}

}  // namespace

ObjectColors::ObjectColors(Runtime& runtime, Loadable<Database>& database)
    : heaps_(runtime.heaps),
      gui_(runtime.programs),
      messages_(runtime),
      windows_(database),
      controls_(database),
      colors_(database) {
    messages_.set_title(runtime.messages.text(color_names_set, title::colours).value_or(""));
}

template <typename T>
bool ObjectColors::succeeded(const DbResult<T>& result) {
    if (result) return true;
    const DbFailure failure = result.error();
    messages_.show(db_message_set, number_of(failure.code), warning_box,
                   {std::to_string(failure.detail), failure.name});
    return false;
}

std::optional<Choices> ObjectColors::read(const ColorTargetRecord& target) {
    const auto objects = objects_of(target);
    if (!objects) return std::nullopt;
    // A selection in which nothing can have colours counts as 0 on both sides, and so reads as the
    // defaults.
    const auto numbers = objects->empty() ? Numbers{} : numbers_of(objects->front());
    if (!numbers) return std::nullopt;
    // What cannot be shown on a window is not looked up: the dialog then offers the defaults.
    if (target.window == GuiHandle::none) return Choices{default_color_choice, default_color_choice};

    const auto foreground = choice_of(numbers->foreground);
    // The background is not looked up once the foreground has failed, so the person is told of one
    // failure and not of two.
    const auto background = foreground ? choice_of(numbers->background) : std::nullopt;
    return background ? std::optional(Choices{foreground, background}) : std::nullopt;
}

bool ObjectColors::apply(const ColorTargetRecord& target, const Choices& choices, bool ask_about_portability) {
    changed_ = false;
    const auto objects = objects_of(target);
    // Stops at the first object that fails; those before it keep their new colours.
    const bool applied = objects && std::ranges::all_of(*objects, [&](const Object& object) {
                             return apply_to(object, choices, ask_about_portability);
                         });
    // The call stands to the left of `&&` so that it is made even after an object failed. Its own
    // failure makes the whole operation fail.
    return succeeded(windows_.store_controls()) && applied;
}

bool ObjectColors::show_sample(GuiHandle sample, GuiHandle window, ColorRole role) {
    const auto colour = gui_.colours.get(window, on_screen(role));
    // A sample shows its colour as its background, even when it stands for the window's
    // foreground. `*colour` is read after the status was found to be ok.
    return succeeded(Lat2Function::read_colour, colour.error()) &&
           succeeded(Lat2Function::set_colour, gui_.colours.set(sample, ColourRole::background, *colour));
}

std::optional<std::vector<ObjectColors::Object>> ObjectColors::objects_of(const ColorTargetRecord& target) {
    if (target.list_heap == HeapId::none) {
        // A kind that the switch does not name is taken for a control; just the marker for no kind
        // starts as colourless.
        Nature nature = target.kind == no_kind ? Nature::colourless : Nature::control;
        switch (target.kind) {
        case ObjectKind::window:
        case ObjectKind::dialog_box:
        case ObjectKind::notebook_page: nature = Nature::window; break;
        case ObjectKind::text: nature = Nature::text; break;
        case ObjectKind::notebook: nature = Nature::notebook; break;
        case ObjectKind::message_box:
        case ObjectKind::nothing: nature = Nature::colourless; break;
        default: break;
        }
        return std::vector<Object>{{nature, target.key, target.window}};
    }

    std::vector<Object> objects;
    for (std::size_t i = 0; i < target.list_count; ++i) {
        SelectionEntry entry;
        if (!heaps_.read(target.list_heap, i * sizeof entry, bytes_of(entry))) {
            // A selection that cannot be read to its end is given up whole, so nothing is applied
            // to the entries already read.
            tell(message::selection_not_read);
            return std::nullopt;
        }
        const auto kind = ControlKind{entry.kind};
        const bool is_text = entry.kind == SelectionEntry::drawn_text || entry.kind == SelectionEntry::text_control;
        // Within a selection these are passed over silently. A text that is the single object is
        // kept instead, and `apply_to` tells the person that it has no colours.
        if (entry.window == GuiHandle::none || is_text || kind == ControlKind::ole_object) continue;
        if (kind == ControlKind::user_control &&
            controls_.read(entry.record).value_or({}).record.style == group_box_class)
            continue;
        objects.push_back(
            {kind == ControlKind::notebook ? Nature::notebook : Nature::control, entry.record, entry.window});
    }
    return objects;
}

std::optional<ObjectColors::Numbers> ObjectColors::numbers_of(const Object& object) {
    if (object.nature == Nature::window) {
        const auto window = windows_.read(object.key);
        if (!succeeded(window)) return std::nullopt;
        // The rest of the reference is masked away: 0x0107 gives the number 7, and 0x0100 gives 0,
        // the default.
        return Numbers{index_in(window->block.foreground), index_in(window->block.background)};
    }
    // Texts and objects without colours have nothing to read and count as default on both sides.
    if (object.nature != Nature::control && object.nature != Nature::notebook) return Numbers{};

    const auto control = controls_.read(object.key);
    if (!succeeded(control)) return std::nullopt;
    return Numbers{index_in(control->record.foreground), index_in(control->record.background)};
}

std::optional<std::uint16_t> ObjectColors::choice_of(std::uint32_t number) {
    if (number == 0) return default_color_choice;
    const auto color = colors_.read(number);
    if (!succeeded(color)) return std::nullopt;

    const std::string name = to_upper(color->name);
    // The stored name has to begin with a known one, and may go on after it. The first match wins,
    // so where one known name begins another, their order in the table decides.
    const auto* found =
        std::ranges::find_if(standard_colors, [&](std::string_view known) { return name.starts_with(known); });
    // The third entry gives choice 3. When no known name fits, `found` is the end of the table,
    // and the choice is one more than its number of entries.
    return static_cast<std::uint16_t>(found - standard_colors + 1);
}

// True means that the next object may have its turn, not that something was stored: an object
// without colours, or one that the person declines, does not stop the others.
bool ObjectColors::apply_to(const Object& object, Choices choices, bool ask_about_portability) {
    switch (object.nature) {
    case Nature::text: tell(message::text_has_no_colours); return true;
    case Nature::notebook: tell(message::notebook_has_no_colours); return true;
    case Nature::colourless: return true;
    // A window takes a background alone. `choices` is this call's own copy, so the next object
    // still gets the foreground.
    case Nature::window: choices.foreground.reset(); break;
    case Nature::control: break;
    }

    // Read before anything is stored, because `show` may have to restore the side that is not
    // applied and needs its stored number.
    auto numbers = numbers_of(object);
    if (!numbers) return false;
    if (!choices.foreground && !choices.background) return true;
    // By now there is something to apply, so the person is not asked in vain. Windows are stored
    // without the question.
    const bool must_ask = ask_about_portability && object.nature == Nature::control;
    if (must_ask && !confirmed_for(controls_.read(object.key).value_or({}).record.kind)) return true;

    for (const ColorRole role : both_roles) {
        // The sides are stored one after the other: if the background fails, the foreground is
        // already stored and stays so.
        if (choices.of(role) && !store(object, role, *choices.of(role), *numbers)) return false;
    }
    // An object without a real window is done once it is stored.
    return object.window == GuiHandle::none || show(object.window, choices, *numbers);
}

bool ObjectColors::confirmed_for(ControlKind kind) {
    for (const auto& [doubtful, question] : portability_questions) {
        if (kind != doubtful) continue;
        // Any answer but yes leaves the control as it is.
        return messages_.show(portability_set, question, {MessageButtons::yes_no, MessageIcon::warning}) ==
               MessageAnswer::yes;
    }
    return true;
}

bool ObjectColors::store(const Object& object, ColorRole role, std::uint16_t choice, Numbers& numbers) {
    std::uint32_t number = 0;
    // The default is stored as 0 and adds no colour record. Another choice first gets its record,
    // whose index is then stored with the object.
    if (choice != default_color_choice) {
        const auto color = colors_.add({.attributes = standard_color_attributes}, standard_colors[choice - 1]);
        if (!succeeded(color)) return false;
        number = color->record.index;
    }
    if (!succeeded(object.nature == Nature::window ? windows_.set_color(object.key, role, number)
                                                   : controls_.set_color(object.key, role, number))) {
        return false;
    }
    // `numbers` belongs to `apply_to`, which passes it on to `show`; the new number must be in it
    // by then, or the old colour would be shown.
    numbers.of(role) = number;
    changed_ = true;
    return true;
}

/// A side cannot be returned to its default by itself, so then both are, and the other is shown again as it is stored.
/// Otherwise only the sides applied are set: a side left alone keeps what it shows, even a colour that was stored
/// under a name that the interface does not know, which it then cannot show again either.
bool ObjectColors::show(GuiHandle window, const Choices& applied, Numbers numbers) {
    const bool to_default =
        std::ranges::any_of(both_roles, [&](ColorRole role) { return applied.of(role) == default_color_choice; });
    // The reset comes before any colour is set, because it clears both sides. With the foreground
    // returned to default and the background stored as 7, the window is reset and then gets colour
    // 7 as its background again.
    if (to_default && !succeeded(Lat2Function::reset_colours, gui_.colours.reset(window))) return false;
    return std::ranges::all_of(both_roles, [&](ColorRole role) {
        const bool is_applied = applied.of(role).has_value();
        // An applied side with number 0 was chosen as default, so the reset above has already
        // dealt with it.
        if (numbers.of(role) == 0 || (!to_default && !is_applied)) return true;
        const auto color = colors_.read(numbers.of(role));
        if (!succeeded(color)) return false;
        const auto colour = gui_.colours.find(color->name);
        // The person did not ask for this side, so a name that the interface does not know is
        // passed over without a message.
        if (!is_applied && colour.error() == Lat2Status::unavailable) return true;
        return succeeded(Lat2Function::find_colour, colour.error()) &&
               succeeded(Lat2Function::set_colour, gui_.colours.set(window, on_screen(role), *colour));
    });
}

bool ObjectColors::succeeded(Lat2Function function, Lat2Status status) {
    if (status == Lat2Status::ok) return true;
    tell(message::interface_failed, {std::to_string(number_of(function)), std::to_string(number_of(status))});
    return false;
}

void ObjectColors::tell(unsigned message, std::vector<std::string> inserts) {
    messages_.show(message_set, message, warning_box, std::move(inserts));
}

}  // namespace qv::colours
