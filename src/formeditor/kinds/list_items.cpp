/*
 * Copies the starting items of a list between the caller's memory and a blob in the store. The
 * `has_items` bit in the control's options and the blob handle in its data go together: storing
 * sets both, and answering needs both before it reads the blob.
 */
#include "formeditor/kinds/list_items.h"

#include "formeditor/kinds/control_options.h"

namespace qv::formeditor {

VariableData new_list_data() {
    return {.blobs = std::vector<RecordHandle>(2), .items = FieldFormat{}.encode()};
}

FemStatus store_items(Surface& surface, Control& control, const Call& call) {
    const auto buffer = call.fourth.read<FemItemBuffer>();
    // Any `has_items` other than 1 counts as no items: the length is 0, the memory check below
    // cannot fail, an empty blob is written and the option bit is cleared.
    const std::size_t length = buffer.has_items == 1 ? buffer.length.value() : 0;
    const Bytes memory = surface.runtime.addresses.resolve(buffer.items);
    if (memory.size() < length) return passed_on(FsiStatus::read_caller_heap);

    // Into a new blob, so that the old items survive when the rest of the change is refused.
    const auto blob = surface.store.write_blob(0, memory.first(length));
    if (!blob) return passed_on(blob.error());
    control.data.set_first_data_blob(*blob);
    control.record.options =
        static_cast<std::uint16_t>(with_bits(control.record.options, options::has_items, length > 0));
    return FemStatus::ok;
}

FemStatus answer_items(Surface& surface, const Control& control, const Call& call) {
    auto buffer = call.fourth.read<FemItemBuffer>();
    // Written back before anything can fail, so that a caller who gets an error also finds no
    // items announced.
    buffer.has_items = 0;
    call.fourth.write(buffer);
    if (!has_bits(control.record.options, options::has_items) || control.data.first_data_blob() == 0U) {
        return FemStatus::ok;
    }

    const auto items = surface.store.blob(control.data.first_data_blob());
    if (!items) return passed_on(items.error());
    // With a null address nothing is copied but the length is still answered, so a caller can ask
    // for the size first and then call again with enough memory.
    if (buffer.items != Address::null) {
        const Bytes memory = surface.runtime.addresses.resolve(buffer.items);
        if (memory.size() < items->size()) return passed_on(FsiStatus::write_caller_heap);
        std::ranges::copy(*items, memory.begin());
    }
    buffer.has_items = 1;
    buffer.length = to_word(std::ssize(*items));
    call.fourth.write(buffer);
    return FemStatus::ok;
}

}  // namespace qv::formeditor
