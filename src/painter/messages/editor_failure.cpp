/*
 * Puts a failed call's status into words in three steps: the status number picks the message set,
 * the call's parameter block supplies the insert, and the catalogue joins the two. When the
 * catalogue has no text, the set's name and the number stand in, so the caller still gets
 * something to show.
 */
#include "painter/messages/editor_failure.h"

namespace qv::painter {
namespace {

constexpr unsigned last_own_status = 100;
constexpr unsigned last_store_status = 400;
constexpr unsigned ole_file_message = 15;

// Fills eight zeros from the right, so 255 becomes H"000000FF". A 32-bit value has at most eight
// such digits, which keeps the iterator inside the string.
std::string hexadecimal_literal(std::uint32_t value) {
    std::string digits(8, '0');
    for (auto digit = digits.rbegin(); value != 0; ++digit, value /= 16) *digit = "0123456789ABCDEF"[value % 16];
    return "H\"" + digits + '"';
}

std::string ole_insert(unsigned number, const FemParmBlock& block) {
    if (number == ole_file_message) {
        // The length counts the name's terminator.
        const OleArea& area = block.area<OleArea>();
        // Raising the length to at least 1 keeps a length of 0 from wrapping around when 1 is
        // taken off.
        return std::string(area.file_name.first(std::max<std::size_t>(area.file_name_length, 1) - 1));
    }
    return block.object_type == FemObjectType::ole_object ? hexadecimal_literal(block.ole_result) : "20";
}

}  // namespace

std::string failure_text(MessageCatalogue& catalogue, FemStatus status, const FemParmBlock& block) {
    unsigned number = number_of(status);
    std::string_view set = number <= last_own_status ? "fem" : "FSI";
    std::string insert;
    if (status == FemStatus::bitmap_not_loaded) insert = block.area<BitmapArea>().bitmap_name.view();
    // Status 415 becomes number 15 of the OLE set. The subtraction has to come before ole_insert,
    // which compares the reduced number.
    if (number > last_store_status) {
        set = "OLE";
        number -= last_store_status;
        insert = ole_insert(number, block);
    }
    return catalogue.text(set, number, {insert}).value_or(std::string(set) + ' ' + std::to_string(number));
}

}  // namespace qv::painter
