/*
 * Carries pictures between the caller's area and third record and the `FieldFormat` that controls
 * store in encoded form. `wanted_format` reads a request and `answer_format` writes the same parts
 * back; the display text is left to the caller in both directions.
 */
#include "formeditor/kinds/field_pictures.h"

#include "formeditor/kinds/control_options.h"

namespace qv::formeditor {

FieldFormat format_of(const FemListArea& picture) {
    return {.picture_class = picture.picture_class,
            .descriptor = std::string(picture.descriptor.first(picture.descriptor_length)),
            .picture = std::string(picture.picture.first(picture.picture_length))};
}

FieldFormat wanted_format(const Call& call) {
    const FieldArea& area = call.block.area<FieldArea>();
    // The third record is read only if the attributes announce a picture; otherwise class,
    // descriptor and picture keep their defaults.
    FieldFormat format =
        area.attributes >= FieldArea::has_picture ? format_of(call.third.read<FemListArea>()) : FieldFormat{};
    format.format = area.format;
    format.display = area.display;
    return format;
}

void answer_format(const FieldFormat& format, const Call& call) {
    FieldArea& area = call.block.area<FieldArea>();
    area.format = format.format;
    area.display = format.display;
    call.third.write(FemListArea::of(format.picture, format.picture_class, format.descriptor));
}

std::optional<FieldFormat> stored_format(const Control& control) {
    const ControlRecord& record = control.record;
    // The kind is tested too, because a selection box has attributes in the high byte, where the
    // same bit would not mean a display text.
    return FieldFormat::parse(control.data.items, record.kind == ControlKind::entry_field &&
                                                      has_bits(record.options, options::has_display_text));
}

}  // namespace qv::formeditor
