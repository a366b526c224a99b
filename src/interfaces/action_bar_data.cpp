#include "interfaces/action_bar_data.h"

#include <map>

#include "interfaces/db_control_block.h"

namespace qv {
namespace {

using ItemCount = BigEndian<std::uint16_t>;

bool fits_its_fields(const MenuItem& item) {
    return item.text.size() <= UINT8_MAX && item.shortcut.size() <= UINT8_MAX && item.name.size() <= longest_name;
}

void append_item(ByteBuffer& data, const MenuItem& item) {
    append_record(data, MenuItemHead{.procedure = item.procedure,
                                     .level = item.level,
                                     .flags = item.flags,
                                     .text_number = item.text_number,
                                     .text_length = static_cast<std::uint8_t>(item.text.size()),
                                     .shortcut_length = static_cast<std::uint8_t>(item.shortcut.size())});
    append(data, as_bytes(item.text));
    append(data, as_bytes(item.shortcut));
}

std::uint32_t next_position(const ByteBuffer& data) {
    return static_cast<std::uint32_t>(data.size() + 1);
}

}  // namespace

MenuNameTable MenuNameTable::read(ConstBytes data) {
    MenuNameTable table;
    const auto head = load_padded<ActionBarHead>(data);
    std::size_t offset = std::size_t{head.name_table} - 1;
    while (table.names.size() < head.name_count) {
        const auto entry = load<MenuNameHead>(data, offset);
        if (entry && entry->length > longest_name) return {std::move(table.names), Fault::name_too_long};
        if (!entry || !fits(data.size(), offset + sizeof *entry, entry->length)) {
            return {std::move(table.names), Fault::cut_short};
        }
        offset += sizeof *entry;
        table.names.push_back({entry->target, std::string(as_text(data.subspan(offset, entry->length)))});
        offset += entry->length;
    }
    return table;
}

std::optional<std::vector<MenuItem>> read_action_bar(ConstBytes data) {
    std::vector<MenuItem> items;
    if (data.empty()) return items;

    const auto count = load<ItemCount>(data, sizeof(ActionBarHead));
    const auto table = MenuNameTable::read(data);
    if (!count || load_padded<ActionBarHead>(data).format != ActionBarHead::current_format) return std::nullopt;
    if (table.fault != MenuNameTable::Fault::none) return std::nullopt;

    std::map<std::size_t, std::string> name_at;
    for (const MenuName& name : table.names) name_at[name.target] = name.name;

    for (std::size_t offset = sizeof(ActionBarHead) + sizeof(ItemCount); items.size() < *count;) {
        const auto head = load<MenuItemHead>(data, offset);
        if (!head) return std::nullopt;
        const std::size_t length = head->text_length + head->shortcut_length;
        const std::string_view texts = as_text(slice(data, offset + sizeof *head, length));
        if (texts.size() < length) return std::nullopt;

        items.push_back({.level = head->level,
                         .text = std::string(texts.substr(0, head->text_length)),
                         .name = name_at[offset + 1],
                         .shortcut = std::string(texts.substr(head->text_length)),
                         .flags = head->flags,
                         .text_number = head->text_number,
                         .procedure = head->procedure});
        offset += sizeof *head + length;
    }
    return items;
}

std::optional<ByteBuffer> write_action_bar(std::span<const MenuItem> items) {
    if (!std::all_of(items.begin(), items.end(), fits_its_fields)) return std::nullopt;

    ByteBuffer data(sizeof(ActionBarHead));
    append_record(data, ItemCount(static_cast<std::uint16_t>(items.size())));
    ActionBarHead head;
    ByteBuffer names;
    for (const MenuItem& item : items) {
        if (!item.name.empty()) {
            append_record(names, MenuNameHead{next_position(data), static_cast<std::uint8_t>(item.name.size())});
            append(names, as_bytes(item.name));
            head.name_count += 1;
        }
        append_item(data, item);
    }
    head.name_table = next_position(data);
    append(data, names);
    if (data.size() > UINT16_MAX || !put(data, 0, head)) return std::nullopt;
    return data;
}

}  // namespace qv
