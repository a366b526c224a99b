#include "database/image/window_records.h"

#include "database/stored_options.h"

namespace qv::database {
namespace {

constexpr auto run_time_mark = static_cast<ObjectFlag>(0x80);

ImageObjectKind image_kind_of(ObjectClass object_class) {
    switch (object_class) {
    case ObjectClass::window: break;
    case ObjectClass::dialog_box: return ImageObjectKind::dialog_box;
    case ObjectClass::message_box: return ImageObjectKind::message_box;
    case ObjectClass::notebook_page: return ImageObjectKind::page;
    }
    return ImageObjectKind::window;
}

ImageWindowRecord record_of(const FsiObjectBlock& block) {
    ImageWindowRecord record{.rectangle = {{block.x, block.y}, block.width, block.height},
                             .second_width = block.second_width,
                             .second_height = block.second_height,
                             .style = block.style,
                             .run_time_option = block.run_time_option};
    record.flags.set(ImageWindowFlag::run_time_mark, block.flags.has(run_time_mark));
    record.flags.set(ImageWindowFlag::relative_to_parent, block.object_class() == ObjectClass::dialog_box &&
                                                              block.flags.has(ObjectFlag::relative_to_parent));
    return record;
}

}  // namespace

ImageObject image_object_of(const StoredObject& object) {
    const FsiObjectBlock& block = object.block;
    ImageObjectEntry entry{.kind = image_kind_of(block.object_class()),
                           .text_number = block.text_number,
                           .foreground = low_byte(block.foreground),
                           .background = low_byte(block.background)};
    if (entry.kind == ImageObjectKind::dialog_box && block.flags.has(ObjectFlag::owned_by_desktop)) {
        entry.parent = ImageObjectEntry::desktop;
    }
    if (entry.kind == ImageObjectKind::message_box) {
        // The format takes a message box's colours from where a control has them, which in an object is always zero.
        entry.foreground = low_byte(load_padded<ColorReference>(bytes_of(block), offsetof(ControlRecord, foreground)));
        entry.background = low_byte(load_padded<ColorReference>(bytes_of(block), offsetof(ControlRecord, background)));
    }
    return {.entry = entry, .parent_window = object.parent};
}

DbOutcome WindowRecords::append(const StoredObject& object, ImageObject& image) {
    const auto texts = store_.object_extra(object.handle);
    if (!texts) return DbFailure::of(texts.error());
    if (image.entry.kind == ImageObjectKind::message_box) {
        append_message_box(object.block, *texts);
        return Done{};
    }

    const auto stored = store_.object_data(object.handle);
    if (!stored && stored.error() != FsiStatus::no_data) return DbFailure::of(stored.error());
    const auto data = VariableData::parse(stored.value_or({})).value_or(VariableData{});
    if (!data.blobs.empty()) image.dialog = data.blobs.front();
    append_window(object, data, *texts, image);
    return Done{};
}

void WindowRecords::append_window(const StoredObject& object, const VariableData& data, ConstBytes text_list,
                                  ImageObject& image) {
    const std::size_t start = area_.size();
    const bool is_page = image.entry.kind == ImageObjectKind::page;
    const bool has_menus =
        image.entry.kind == ImageObjectKind::window && object.block.flags.has(ObjectFlag::action_bar);
    const std::string title = is_page ? "" : object.title;
    const std::string icon_name = is_page ? "" : WindowItems::parse(data.items).value_or(WindowItems{}).icon_name;
    const ByteBuffer menus = has_menus ? store_.object_blob(object.handle).value_or({}) : ByteBuffer{};

    ImageWindowRecord record = record_of(object.block);
    area_.resize(start + sizeof record);
    if (is_page) append_tab(object.block, data);
    record.title = append_part(start, as_bytes(title));
    record.title_length = limits_.fit(title.size());
    record.action_bar = append_part(start, menus);
    record.text_list = append_part(start, text_list);
    record.text_list_length = limits_.fit(text_list.size());
    record.icon_name = append_part(start, as_bytes(icon_name));
    record.icon_name_length = low_byte(icon_name.size());
    if (!menus.empty()) record.style = record.style | ImageWindowRecord::has_menus;

    *view_as<ImageWindowRecord>(area_, start) = record;
    image.action_bar_length = menus.size();
}

void WindowRecords::append_tab(const FsiObjectBlock& page, const VariableData& data) {
    const auto texts = PageData::parse(data.items).value_or(PageData{});
    ImagePageTab tab{.status_length = low_byte(texts.status_text.size())};
    if (has_page_flag(page, PageFlag::major_tab)) tab.rank = ImagePageTab::Rank::major_tab;
    if (has_page_flag(page, PageFlag::minor_tab)) tab.rank = ImagePageTab::Rank::minor_tab;
    if (tab.rank != ImagePageTab::Rank::none) tab.face = ImagePageTab::Face::text;
    if (has_page_flag(page, PageFlag::bitmap_tab)) tab.face = ImagePageTab::Face::bitmap;

    append_record(area_, tab);
    qv::append(area_, as_bytes(texts.status_text + texts.tab_text));
}

void WindowRecords::append_message_box(const FsiObjectBlock& block, ConstBytes texts) {
    const auto box = MessageBoxTexts::parse(texts).value_or(MessageBoxTexts{});
    append_record(area_, ImageMessageBoxRecord{block.style, low_byte(box.title.size()), low_byte(box.message.size())});
    qv::append(area_, as_bytes(box.title + box.message));
}

std::uint16_t WindowRecords::append_part(std::size_t record, ConstBytes part) {
    if (part.empty()) return 0;
    const std::uint16_t offset = limits_.fit(area_.size() - record);
    qv::append(area_, part);
    return offset;
}

}  // namespace qv::database
