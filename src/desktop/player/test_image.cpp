/*
 * Turns the bytes of an image into tables of fields, objects and dialogs, and looks things up in
 * them by number. TestImage::read takes over the buffers first and then walks the tables that the
 * header points to, reading a dialog for each object and one for the image itself. Records, tokens
 * and literals are views into the image's buffer, not copies, so they last only as long as it
 * does. Offsets are checked before text or tokens are taken from them.
 */
#include "desktop/player/test_image.h"

namespace qv::desktop {

// The bytes 02 4F 4B give "OK"; were the first byte 03, the text would overhang and nothing would
// come back.
std::optional<std::string> counted_text(ConstBytes bytes, std::size_t offset) {
    if (offset >= bytes.size()) return std::nullopt;
    const std::size_t length = bytes[offset];
    if (!fits(bytes.size(), offset + 1, length)) return std::nullopt;
    return std::string(as_text(bytes.subspan(offset + 1, length)));
}

// An offset of 0 means that there is no dialog. After the head come all the event codes, then for
// each event, in the same order, the offset and length of its tokens.
ImageDialog ImageDialog::read(ConstBytes image, std::size_t offset) {
    ImageDialog dialog;
    const auto head = load<ImageDialogHead>(image, offset);
    if (offset == 0 || !head) return dialog;

    const std::size_t count = head->event_count;
    const std::size_t codes = offset + sizeof(ImageDialogHead);
    const std::size_t lengths = codes + count * sizeof(DialogEventCode);
    for (std::size_t i = 0; i < count; ++i) {
        const auto code = load<DialogEventCode>(image, codes + i * sizeof(DialogEventCode));
        const auto place = load<ImageEventTokens>(image, lengths + i * sizeof(ImageEventTokens));
        if (!code || !place) return {};
        // Token offsets count from the first event code, whereas the offset of the literals below
        // counts from the head.
        const std::size_t start = codes + place->offset;
        if (!fits(image.size(), start, place->length)) return {};
        dialog.events_.push_back({*code, image.subspan(start, place->length)});
    }
    if (head->literals != 0) dialog.literals_ = slice(image, offset + head->literals);
    return dialog;
}

// The first event with the code wins if there are several. The pointer leads into this dialog's
// own list and must not outlive it.
const ConstBytes* ImageDialog::tokens_of(DialogEventCode code) const {
    const auto found = std::ranges::find(events_, code, &Event::code);
    return found == events_.end() ? nullptr : &found->tokens;
}

// The position is that of a length byte, not the literal's rank: if "OK" stands at 1 with its
// length byte, the next literal is at 4.
std::optional<std::string> ImageDialog::literal(std::size_t position) const {
    if (position == 0) return std::nullopt;
    return counted_text(literals_, position - 1);
}

std::optional<TestImage> TestImage::read(ByteBuffer image_bytes, ByteBuffer names) {
    const auto header = load<ImageHeader>(image_bytes);
    if (!header) return std::nullopt;
    TestImage image(std::move(image_bytes), std::move(names));
    image.header_ = *header;
    // Taken from the member, as the parameter has been moved from; the objects keep views of these
    // bytes.
    const ConstBytes bytes = image.image_;

    for (std::size_t i = 0; i < header->field_count; ++i) {
        const auto entry = load<ImageFieldEntry>(bytes, header->fields + i * sizeof(ImageFieldEntry));
        // A table that is cut short ends here, and the entries before it stay. Skipping one entry
        // instead would shift the numbers of those after it, since field and object find them by
        // place.
        if (header->fields == 0 || !entry) break;
        image.fields_.push_back({image.name_at(entry->name), *entry});
    }
    for (std::size_t i = 0; i < header->object_count; ++i) {
        const auto entry = load<ImageObjectEntry>(bytes, header->objects + i * sizeof(ImageObjectEntry));
        if (header->objects == 0 || !entry) break;
        image.objects_.push_back({.number = static_cast<std::uint16_t>(i + 1),
                                  .name = image.name_at(entry->name),
                                  .entry = *entry,
                                  .record = slice(bytes, entry->record),
                                  .dialog = ImageDialog::read(bytes, entry->dialog)});
    }
    image.dialog_ = ImageDialog::read(bytes, header->dialog);
    return image;
}

const ImageObject* TestImage::object(std::size_t number) const {
    return number >= 1 && number <= objects_.size() ? &objects_[number - 1] : nullptr;
}

const ImageField* TestImage::field(std::size_t number) const {
    return number >= 1 && number <= fields_.size() ? &fields_[number - 1] : nullptr;
}

// Follows the next numbers from the window until they lead back to it or to no object. The end is
// found by address, so the window must be the element held in objects_, not a copy.
std::vector<const ImageObject*> TestImage::controls_of(const ImageObject& window) const {
    std::vector<const ImageObject*> controls;
    for (const ImageObject* next = object(window.entry.next); next && next != &window;
         next = object(next->entry.next)) {
        // A ring that loops without coming back to the window would never end; what was gathered
        // so far is returned.
        if (controls.size() > objects_.size()) break;  // a damaged ring
        controls.push_back(next);
    }
    return controls;
}

// The index holds its buckets, then the entries, then the texts. An entry's position counts from 1
// at the start of the texts, and 0 means no name.
std::optional<std::string> TestImage::indexed_name(std::size_t number) const {
    if (header_.name_index == 0 || number == 0 || number > header_.indexed_name_count) return std::nullopt;
    const std::size_t entries = header_.name_index + sizeof(NameIndexBuckets);
    const auto entry = load<NameIndexEntry>(image_, entries + (number - 1) * sizeof(NameIndexEntry));
    if (!entry || entry->position == 0) return std::nullopt;
    const std::size_t texts = entries + std::size_t{header_.indexed_name_count} * sizeof(NameIndexEntry);
    return counted_text(image_, texts + entry->position - 1);
}

// Offset 0 stands for no name, and a name that overhangs reads as empty too, so callers cannot
// tell the two apart.
std::string TestImage::name_at(std::size_t offset) const {
    return offset == 0 ? std::string() : counted_text(names_, offset).value_or("");
}

}  // namespace qv::desktop
