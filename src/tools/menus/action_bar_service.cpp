#include "tools/menus/action_bar_service.h"

namespace qv {
namespace {

bool has_text(const MenuItem& item) {
    return !item.flags.has(MenuItemFlag::separator);
}

bool lacks_number(const MenuItem& item) {
    return has_text(item) && item.text_number == 0;
}

}  // namespace

CallOutcome ActionBarService::call(ActbarCallBlock& block, Bytes second) {
    switch (block.function) {
    case ActbarFunction::renumber_texts: renumber(block); break;
    case ActbarFunction::next_text: next_text(block, second); break;
    case ActbarFunction::count_unnumbered: count_unnumbered(block); break;
    case ActbarFunction::number_next_text: number_next(block); break;
    default: return programs_.call(real_menus_program, {bytes_of(block), second});
    }
    return CallOutcome::called;
}

void ActionBarService::renumber(ActbarCallBlock& block) {
    auto items = menus_.items(block.window).value_or({});
    std::uint16_t next = block.number;
    for (MenuItem& item : items) {
        if (!has_text(item)) continue;
        item.text_number = next;
        if (next != 0) ++next;
    }
    if (!items.empty() && menus_.put_items(block.window, items)) block.number = next;
}

void ActionBarService::next_text(ActbarCallBlock& block, Bytes text) {
    if (block.window != walked_window_) {
        const auto items = menus_.items(block.window).value_or({});
        texts_to_come_.clear();
        std::copy_if(items.rbegin(), items.rend(), std::back_inserter(texts_to_come_), has_text);
    }
    block.at_end = texts_to_come_.empty();
    walked_window_ = block.at_end ? 0 : block.window.value();
    if (block.at_end) return;

    const MenuItem& item = texts_to_come_.back();
    block.number = item.text_number;
    block.text_length = static_cast<std::uint16_t>(copy_padded(as_bytes(item.text), text, ' '));
    texts_to_come_.pop_back();
}

void ActionBarService::count_unnumbered(ActbarCallBlock& block) {
    const auto items = menus_.items(block.window).value_or({});
    block.number = static_cast<std::uint16_t>(std::ranges::count_if(items, lacks_number));
}

void ActionBarService::number_next(const ActbarCallBlock& block) {
    auto items = menus_.items(block.window).value_or({});
    const auto item = std::ranges::find_if(items, lacks_number);
    if (item == items.end()) return;
    item->text_number = block.number;
    // The block has no status. A text that could not be stored simply stays without a number.
    static_cast<void>(menus_.put_items(block.window, items));
}

}  // namespace qv
