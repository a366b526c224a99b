#include "painter/create/ole_numbers.h"

#include <cstdio>

#include "interfaces/painter/data/screenset.h"

namespace qv::painter {
namespace {

constexpr std::string_view default_prefix = "QVOLE";
constexpr std::size_t longest_prefix = 5;

}  // namespace

OleNumbers::OleNumbers(DatabaseClient& database, Messages& messages, Screens& screens, Notices& notices)
    : database_(database), messages_(messages), screens_(screens) {
    notices.on(Notice::screenset_closed, [this] { held_.clear(); });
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

void OleNumbers::release(GuiHandle site) {
    const auto held = held_.find(site);
    if (held == held_.end()) return;
    give_back(held->second.number);
    held_.erase(held);
}

void OleNumbers::release_all_in(GuiHandle window) {
    for (auto held = held_.begin(); held != held_.end();) {
        if (held->second.window != window) {
            ++held;
            continue;
        }
        give_back(held->second.number);
        held = held_.erase(held);
    }
}

std::string OleNumbers::document_name(std::string_view prefix, std::uint32_t number) {
    std::array<char, 8> digits{};
    std::snprintf(digits.data(), digits.size(), "%03u", number % 1000);
    return std::string(prefix) + digits.data() + ".ole";
}

}  // namespace qv::painter
