/*
 * Writes the content of a store as lines of text: the header, fields, objects with their controls,
 * names, fonts and colours. Each walk asks for the first entry and then for the one after the
 * handle, slot or index just seen, until the store gives none. Fixed records appear as hex, while
 * data that starts with blob handles goes through data_text, which looks the blobs up. Parts that
 * cannot be read become empty or a mark instead of stopping the dump.
 */
#include "support/store_dump.h"

#include "support/hex.h"

namespace qv::test {
namespace {

/// With the contents of its blobs in place of their handles.
std::string data_text(StoreClient& store, const StoreResult<ByteBuffer>& data) {
    if (!data) return "-";
    // The first byte counts the blob handles that follow it, and the rest is plain data. A count
    // of 2, two handles and three more bytes give two bracketed contents and then the three bytes
    // in hex.
    ConstBytes rest = slice(ConstBytes(*data), 1);
    std::string text;
    // The size test ends the loop when the data is shorter than its count promises, so no partial
    // handle is read.
    for (int left = load_padded<std::uint8_t>(*data); left > 0 && rest.size() >= sizeof(RecordHandle); --left) {
        text += "[" + hex(store.blob(load_padded<RecordHandle>(rest)).value_or({})) + "]";
        rest = rest.subspan(sizeof(RecordHandle));
    }
    return text + hex(rest);
}

std::string name_text(StoreClient& store, const FsiName& name) {
    const auto found = store.find_name(name);
    // A name that the store does not find is shown with handle 0.
    return name.str() + "#" + std::to_string(found ? found->handle : 0);
}

void dump_fields(StoreClient& store, std::string& text) {
    for (auto field = store.next_field(); field; field = store.next_field(field->handle)) {
        text += "field " + name_text(store, field->name) + " in " + store.field(field->parent).value_or({}).name.str() +
                ": " + hex(bytes_of(field->key)) + " / ";
        // A data_only field brings its bytes along in the entry; for the other types they are
        // fetched by handle and may start with blob handles.
        const bool data_only = field->key.type == FieldRecordType::data_only;
        text += (data_only ? hex(field->data) : data_text(store, store.field_data(field->handle))) + "\n";
    }
}

void dump_controls(StoreClient& store, std::string& text) {
    // The walk names no object: it covers the controls of whichever object is selected, so the
    // caller selects one first.
    for (auto control = store.next_control(); control; control = store.next_control(control->slot)) {
        text += "  control " + std::to_string(control->slot) + " " + name_text(store, control->name) + " in " +
                std::to_string(control->parent) + ": " + hex(bytes_of(control->record)) + " / " +
                data_text(store, store.control_data(control->slot)) + "\n";
    }
}

void dump_objects(StoreClient& store, std::string& text) {
    for (auto object = store.next_object(); object; object = store.next_object(object->handle)) {
        const StoreHandle handle = object->handle;
        text += "object " + name_text(store, object->name) + " in " +
                store.object(object->parent).value_or({}).name.str() + " '" + object->title +
                "': " + hex(bytes_of(object->block)) + " / " + data_text(store, store.object_data(handle)) + " / " +
                hex(store.object_extra(handle).value_or({})) + " / " + hex(store.object_blob(handle).value_or({})) +
                "\n";
        // If the selection fails, the controls are left out, as the walk would otherwise not
        // belong to this object.
        if (store.select_object(handle) == FsiStatus::ok) dump_controls(store, text);
    }
}

}  // namespace

std::string dump(StoreClient& store) {
    const ScreensetHeader header = store.header().value_or({});
    std::string text = "header " + hex(bytes_of(header)) + " / " + data_text(store, store.screenset_data()) + "\n";
    dump_fields(store, text);
    dump_objects(store, text);
    for (auto name = store.next_name(); name; name = store.next_name(name->handle)) {
        text += "name " + name_text(store, name->block.name) + "\n";
    }
    for (auto font = store.next_font(); font; font = store.next_font(font->record.index)) {
        text += "font " + font->face + ": " + hex(bytes_of(font->record)) + "\n";
    }
    for (auto color = store.next_color(); color; color = store.next_color(color->record.index)) {
        text += "colour " + color->name + ": " + hex(bytes_of(color->record)) + "\n";
    }
    return text;
}

}  // namespace qv::test
