// The run-time image of a screenset as a test run reads it: its fields, its objects with their records, and the
// dialogs. Nothing here trusts the bytes: whatever lies outside the image reads as absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/db_pda_record.h"
#include "interfaces/image_objects.h"

namespace qv::desktop {

/// One owner's dialog: its events and procedures, each with its statements' tokens.
class ImageDialog {
public:
    ImageDialog() = default;
    /// Empty when the dialog is damaged.
    static ImageDialog read(ConstBytes image, std::size_t offset);

    /// Null when the dialog has no such event.
    const ConstBytes* tokens_of(DialogEventCode code) const;
    /// The literal at `position`, counted from 1; nothing when it is not there.
    std::optional<std::string> literal(std::size_t position) const;

private:
    struct Event {
        DialogEventCode code;
        ConstBytes tokens;
    };
    std::vector<Event> events_;
    ConstBytes literals_;
};

struct ImageField {
    std::string name;
    ImageFieldEntry entry;

    /// A field that holds a number, which the player keeps as one.
    bool is_numeric() const {
        using enum ImageFieldType;
        return entry.type == numeric || entry.type == signed_numeric || entry.type == binary ||
               entry.type == native_binary;
    }
};

struct ImageObject {
    std::uint16_t number = 0;
    std::string name;
    ImageObjectEntry entry;
    ConstBytes record;  ///< The record and what follows it, to the end of the image.
    ImageDialog dialog;

    template <Record T>
    T record_as() const {
        return load_padded<T>(record);
    }
    /// The occurrence of its field that a control shows, from 1, as a subscript names it; the entry counts from 0.
    std::size_t occurrence() const { return std::size_t{entry.occurrence} + 1; }
};

class TestImage {
public:
    /// Nothing when the header itself is not there.
    static std::optional<TestImage> read(ByteBuffer image, ByteBuffer names);

    const ImageHeader& header() const { return header_; }
    ConstBytes bytes() const { return image_; }
    const std::vector<ImageField>& fields() const { return fields_; }
    const std::vector<ImageObject>& objects() const { return objects_; }
    const ImageDialog& dialog() const { return dialog_; }

    /// Objects and fields count from 1; null for 0 or a number past the end.
    const ImageObject* object(std::size_t number) const;
    const ImageField* field(std::size_t number) const;
    /// The windows that the object ring of `window` holds, in their order.
    std::vector<const ImageObject*> controls_of(const ImageObject& window) const;
    /// A name of the dialog's name index, such as a procedure's or "@" and a menu item's.
    std::optional<std::string> indexed_name(std::size_t number) const;
    /// A name in the names part, at the place that a record gives.
    std::string name_at(std::size_t offset) const;

private:
    TestImage(ByteBuffer image, ByteBuffer names) : image_(std::move(image)), names_(std::move(names)) {}

    ByteBuffer image_;
    ByteBuffer names_;
    ImageHeader header_;
    std::vector<ImageField> fields_;
    std::vector<ImageObject> objects_;
    ImageDialog dialog_;
};

/// A text behind its length byte at `offset`; nothing when it overhangs.
std::optional<std::string> counted_text(ConstBytes bytes, std::size_t offset);

}  // namespace qv::desktop
