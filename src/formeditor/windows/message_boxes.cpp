/*
 * Keeps message boxes in the store as a block with the style, extra data with the two texts, and a
 * link to the owner. The second area of a call holds the record with the style and text lengths,
 * the third the title and the fourth the message. create and apply write the block before the
 * texts and the owner, and get reads the same parts back. get and remove go by name, but apply
 * goes by the handle that create and get answer in the call block.
 */
#include "formeditor/windows/message_boxes.h"

#include "formeditor/windows/window_attributes.h"

namespace qv::formeditor {
namespace {

FsiObjectBlock wanted_block(const Call& call) {
    FsiObjectBlock block;
    block.style = call.second.read<FemMessageBoxRecord>().style.value();
    block.set_object_class(ObjectClass::message_box);
    return block;
}

}  // namespace

FemStatus MessageBoxes::create(const Call& call) {
    const auto name = surface_.names.for_new(&FemNamePrefixes::message_box, call.block);
    if (!name) return name.error();
    // The object has to exist before its texts, which are stored under its handle. If storing them
    // fails, it is deleted again, so that a failed create does not keep a box without texts.
    const auto record = surface_.store.add_object(wanted_block(call), name_to_store(*name));
    if (!record) return FemStatus::not_created;
    if (failed(store_texts_and_owner(*record, call))) {
        surface_.store.delete_object(*record);
        return FemStatus::not_created;
    }
    call.answer_name(*name);
    call.block.record = *record;
    return FemStatus::ok;
}

FemStatus MessageBoxes::get(const Call& call) {
    const auto box = named_in(call);
    if (!box) return box.error();
    const auto texts = MessageBoxTexts::parse(surface_.store.object_extra(box->handle).value_or({}));
    if (!texts) return FemStatus::damaged;

    // The caller's record is read first, so that fields not set here go back as they came.
    auto record = call.second.read<FemMessageBoxRecord>();
    record.style = box->block.style.value();
    record.title_length = to_word(std::ssize(texts->title));
    record.text_length = to_word(std::ssize(texts->message));
    call.second.write(record);
    call.third.write_text(texts->title);
    call.fourth.write_text(texts->message);
    call.block.record = box->handle;
    answer_owner(surface_.windows, *box, call.block);
    return FemStatus::ok;
}

FemStatus MessageBoxes::apply(const Call& call) {
    const auto box = surface_.windows.read(call.block.record);
    if (!box || !is_a(*box, ObjectClass::message_box)) return FemStatus::not_created;
    if (failed(surface_.store.update_object(box->handle, wanted_block(call), name_to_store(call.block.name)))) {
        return FemStatus::not_created;
    }
    return store_texts_and_owner(box->handle, call);
}

/// A name that nothing bears is gone already. One that another kind of object bears is not deleted from here, and a
/// delete that the store refuses says so.
FemStatus MessageBoxes::remove(const Call& call) {
    selector_.forget_window();
    if (!surface_.store.find_name(call.block.name)) {
        call.answer_name(call.block.name);
        return FemStatus::ok;
    }
    const auto box = named_in(call);
    return box ? passed_on(surface_.store.delete_object(box->handle)) : box.error();
}

Outcome<StoredObject> MessageBoxes::named_in(const Call& call) const {
    // The name is answered before the search, so the caller gets it back even when no box is
    // found.
    call.answer_name(call.block.name);
    auto box = surface_.windows.named(call.block.name);
    if (box && !is_a(*box, ObjectClass::message_box)) return FemStatus::not_found;
    return box;
}

FemStatus MessageBoxes::store_texts_and_owner(StoreHandle record, const Call& call) {
    const auto lengths = call.second.read<FemMessageBoxRecord>();
    // The lengths in the record say how much of each area is text.
    const MessageBoxTexts texts{call.third.text(lengths.title_length), call.fourth.text(lengths.text_length)};
    if (failed(surface_.store.put_object_extra(record, texts.encode()))) return FemStatus::not_created;
    // An owner that the store refuses, such as "DESKTOP", leaves the link as it is.
    surface_.store.set_parent(record, 0, call.block.area<WindowArea>().parent_name);
    return FemStatus::ok;
}

}  // namespace qv::formeditor
