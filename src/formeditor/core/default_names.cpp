/*
 * Builds a name in two steps: `stem_of_suggestion` or the caller settles the stem, and `number`
 * tries 1, 2, 3 and so on behind it until the store knows no such name. Prefixes are picked by
 * pointers to members, which the overloads of `prefix_of` derive from a kind or a record.
 * `set_prefixes` replaces the whole set, and later names follow it. Nothing is reserved: a name
 * counts as taken once the store can find it.
 */
#include "formeditor/core/default_names.h"

#include "formeditor/core/control_traits.h"

namespace qv::formeditor {
namespace {

NamePrefix prefix_of(NamedKind kind) {
    switch (kind) {
    case NamedKind::window: return &FemNamePrefixes::window;
    case NamedKind::dialog_box: return &FemNamePrefixes::dialog_box;
    case NamedKind::message_box: return &FemNamePrefixes::message_box;
    case NamedKind::notebook_page: return &FemNamePrefixes::notebook_page;
    case NamedKind::master_field: return &FemNamePrefixes::master_field;
    default: return nullptr;
    }
}

NamePrefix prefix_of_control_kind(std::uint8_t kind) {
    // A kind alone cannot tell a user control from a group box, which differ in style, so the
    // request has a code of its own for the first.
    if (kind == FemNameRequest::user_control) return &FemNamePrefixes::user_control;
    return formeditor::prefix_of(ControlRecord{.kind = static_cast<ControlKind>(kind)});
}

}  // namespace

NamePrefix prefix_of(const ControlRecord& control) {
    using Prefixes = FemNamePrefixes;
    switch (control.kind) {
    case ControlKind::push_button: return &Prefixes::push_button;
    case ControlKind::radio_button: return &Prefixes::radio_button;
    case ControlKind::check_box: return &Prefixes::check_box;
    case ControlKind::entry_field: return &Prefixes::entry_field;
    case ControlKind::list_box: return &Prefixes::list_box;
    case ControlKind::scroll_bar:
        return is_vertical(control) ? &Prefixes::vertical_scroll_bar : &Prefixes::horizontal_scroll_bar;
    case ControlKind::user_control: return is_group_box(control) ? &Prefixes::group_box : &Prefixes::user_control;
    case ControlKind::selection_box: return &Prefixes::selection_box;
    case ControlKind::multi_line_entry_field: return &Prefixes::mle;
    case ControlKind::bitmap: return &Prefixes::bitmap;
    case ControlKind::notebook: return &Prefixes::notebook;
    case ControlKind::ole_object: return &Prefixes::ole_object;
    default: return nullptr;
    }
}

FemStatus DefaultNames::set_prefixes(const Call& call) {
    // The text is laid over the prefixes as one run of bytes, and a short one leaves the rest
    // blank. The size is also given as the limit, because `text` would otherwise stop at 255
    // bytes.
    copy_padded(as_bytes(call.second.text(sizeof(prefixes_), sizeof(prefixes_))), bytes_of(prefixes_), ' ');
    return FemStatus::ok;
}

// The prefix must not be null here, unlike in `for_copy`.
Outcome<FsiName> DefaultNames::for_new(NamePrefix prefix, const FemParmBlock& block) const {
    return numbered((prefixes_.*prefix).view(), block);
}

Outcome<FsiName> DefaultNames::for_copy(NamePrefix prefix, std::string_view original, const FemParmBlock& block) const {
    return numbered(stem_of_suggestion(prefix, before_nul(original)), block);
}

// A number is added even if the name is free as it stands, and digits in it stay: "AB1" leads to
// "AB11" first.
FemStatus DefaultNames::make_unique(const Call& call) const {
    const Search search = call.block.no_name != 0 ? Search{} : number(call.block.name.view());
    call.answer_name(search.name);
    return search.status;
}

void DefaultNames::create_name(FemNameRequest& request) const {
    const NamePrefix prefix = prefix_of(request.kind);
    // Null means that the request is for a control, whose kind is in another field.
    if (!prefix) {
        request.name =
            number(stem_of_suggestion(prefix_of_control_kind(request.control_kind), request.name.view())).name.view();
        return;
    }
    // The prefix of a window or a field, when there is one, stands for the suggestion.
    const std::string_view suggestion = (prefixes_.*prefix).blank() ? request.name.view() : (prefixes_.*prefix).view();
    // The null prefix makes the chosen text the stem itself, digits included, unless it is empty
    // or starts with a space.
    request.name = number(stem_of_suggestion(nullptr, suggestion)).name.view();
}

DefaultNames::Search DefaultNames::number(std::string_view stem) const {
    Search search;
    stem = trim_right(stem.substr(0, Call::significant_name_length));
    // An empty stem gives a blank name and no failure.
    if (stem.empty()) return search;

    for (unsigned n = 1; n <= UINT16_MAX; ++n) {
        const std::string digits = std::to_string(n);
        // The stem gives way to the digits within the 30 significant characters: one of 30 keeps
        // 29 before "9" and 28 before "10".
        search.name = std::string(stem.substr(0, Call::significant_name_length - digits.size())) + digits;
        const auto found = store_.find_name(search.name);
        if (found) continue;
        // `no_name` is the good outcome, a free name. Other errors end the search, as they say
        // nothing about whether the name is taken.
        if (found.error() != FsiStatus::no_name) search.status = passed_on(found.error());
        return search;
    }
    search.status = FemStatus::no_free_name;
    return search;
}

std::string_view DefaultNames::stem_of_suggestion(NamePrefix prefix, std::string_view suggestion) const {
    const std::string_view name = prefix ? (prefixes_.*prefix).view() : suggestion;
    if (!name.empty() && name.front() != ' ') return name;
    // A name that starts with a space is no stem: the suggestion stands in for it, without its number.
    suggestion = trim_right(suggestion);
    // "AB12" becomes "AB". For digits alone nothing is found, and `npos + 1` wraps to 0, which
    // leaves an empty stem and so a blank name.
    return suggestion.substr(0, suggestion.find_last_not_of("0123456789") + 1);
}

Outcome<FsiName> DefaultNames::numbered(std::string_view stem, const FemParmBlock& block) const {
    if (block.no_name != 0) return FsiName{};
    const Search search = number(stem);
    if (failed(search.status)) return search.status;
    return search.name;
}

}  // namespace qv::formeditor
