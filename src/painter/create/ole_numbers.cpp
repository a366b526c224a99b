/*
 * Keeps held_, a map from object name to document number, in step with the header's number map and
 * the controls that exist. take draws a number from the header and forms the document's name, but
 * held_ learns of it only through keep. Notices drive the rest: closing a screenset empties held_,
 * replacing it rebuilds held_ from the header, and changes to controls, windows or properties
 * compare held_ with the objects found by name.
 */
#include "painter/create/ole_numbers.h"

#include <algorithm>
#include <cstdio>

#include "database/client/control_client.h"
#include "interfaces/painter/data/screenset.h"

namespace qv::painter {
namespace {

constexpr std::string_view default_prefix = "QVOLE";
// With the three digits, a prefix cut to 5 gives at most eight characters before the extension.
constexpr std::size_t longest_prefix = 5;

}  // namespace

OleNumbers::OleNumbers(DatabaseClient& database, Messages& messages, Screens& screens, Notices& notices)
    : database_(database), messages_(messages), screens_(screens) {
    notices.on(Notice::screenset_closed, [this] { held_.clear(); });
    notices.on(Notice::screenset_replaced, [this] { adopt_opened(); });
    for (const Notice changed : {Notice::controls_changed, Notice::windows_changed, Notice::properties_changed})
        notices.on(changed, [this] { follow_objects(); });
}

std::optional<OleDocument> OleNumbers::take() {
    const auto number = database_.header.take_number();
    if (!messages_.check(number)) return std::nullopt;
    std::string_view prefix = trim_right(screens_[pnt::ole_prefix].view());
    if (prefix.empty()) prefix = default_prefix;
    return OleDocument{*number, document_name(prefix.substr(0, longest_prefix), *number)};
}

void OleNumbers::give_back(std::uint32_t number) {
    if (number != 0) messages_.check(database_.header.return_number(number));
}

void OleNumbers::release(const std::string& object) {
    const auto held = held_.find(object);
    if (held == held_.end()) return;
    give_back(held->second);
    held_.erase(held);
}

/// By their names, which the walk of the names leaves the current window alone for.
std::vector<std::string> OleNumbers::objects() const {
    std::vector<std::string> found;
    ControlClient controls(database_.program);
    for (auto name = database_.names.next(); name; name = database_.names.next(name->handle)) {
        if (name->kind != NameKind::control) continue;
        const auto control = controls.find_anywhere(name->name);
        if (control && control->kind == ControlKind::ole_object) found.emplace_back(name->name.view());
    }
    return found;
}

/// An object that is gone leaves its number to one that got another name, before any other is taken.
void OleNumbers::follow_objects() {
    const std::vector<std::string> present = objects();
    // Numbers of vanished names wait here: if B, holding 2, is now called C, 2 moves to C and the
    // header is not touched.
    std::vector<std::uint32_t> free;
    for (auto held = held_.begin(); held != held_.end();) {
        if (std::ranges::count(present, held->first) != 0) {
            ++held;
            continue;
        }
        free.push_back(held->second);
        held = held_.erase(held);
    }
    for (const std::string& object : present) {
        if (held_.contains(object)) continue;
        if (!free.empty()) {
            held_[object] = free.back();
            free.pop_back();
        } else if (const auto number = database_.header.take_number()) {
            // An object for which no number can be taken stays out of held_, so the next change
            // tries it again.
            held_[object] = *number;
        }
    }
    for (const std::uint32_t number : free) give_back(number);
}

/// A number that the map names and no object holds, as an older painter could leave, is given back.
void OleNumbers::adopt_opened() {
    held_.clear();
    const auto header = database_.header.read();
    if (!header) return;
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t number = 1; number <= 8 * header->number_map.size(); ++number) {
        // The highest bit of a byte comes first: number 1 is 0x80 of byte 0, and number 10 is 0x40
        // of byte 1.
        if ((header->number_map[(number - 1) / 8] & (0x80 >> (number - 1) % 8)) != 0) numbers.push_back(number);
    }
    // Reversed so that back() yields the lowest: with 1, 3 and 4 in the map and two objects, these
    // get 1 and 3, and 4 is given back.
    std::ranges::reverse(numbers);
    for (const std::string& object : objects()) {
        if (numbers.empty()) break;
        held_[object] = numbers.back();
        numbers.pop_back();
    }
    for (const std::uint32_t number : numbers) give_back(number);
    // Objects left over when the map names too few numbers get theirs here.
    follow_objects();
}

std::string OleNumbers::document_name(std::string_view prefix, std::uint32_t number) {
    std::array<char, 8> digits{};
    // The remainder keeps to three digits, so number 7 with the default prefix gives QVOLE007.ole.
    std::snprintf(digits.data(), digits.size(), "%03u", number % 1000);
    return std::string(prefix) + digits.data() + ".ole";
}

}  // namespace qv::painter
