/*
 * Checks a picture text and turns it into the record kept for a field. Empty and overlong texts
 * are refused before the parser sees them.
 */
#include "painter/picture/field_picture.h"

#include "painter/picture/picparse.h"

namespace qv::painter {

// The block is a copy, so parsing leaves the caller's untouched. Its results are used only once
// picture_fault finds nothing wrong. The limit of 30 applies after trimming, so the length fits
// its single byte.
Result<FieldPicture, PictureFault> parse_picture(std::string_view text, PicParseBlock block) {
    constexpr std::size_t longest_picture = 30;
    text = trim(text);
    if (text.empty()) return PictureFault{PictureRule::no_position};
    if (text.size() > longest_picture) return PictureFault{PictureRule::too_long};

    block.string = text;
    picparse(block);
    if (const auto fault = picture_fault(text, block)) return *fault;
    return FieldPicture{{.picture_length = static_cast<std::uint8_t>(text.size()),
                         .picture = text,
                         .picture_class = number_of(block.item_type),
                         .descriptor_length = static_cast<std::uint8_t>(block.descriptor_length),
                         .descriptor = as_text(block.descriptor).substr(0, block.descriptor_length)},
                        block.item_size};
}

}  // namespace qv::painter
