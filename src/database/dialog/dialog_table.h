// The stored form of one owner's dialog: a header and seven sections in a blob. Positions count from 1, in the table
// and within each section.
#pragma once

#include <optional>
#include <vector>

#include "interfaces/db_pda_record.h"
#include "interfaces/fsi_control_block.h"

namespace qv::dialog {

struct TableSection {
    BigEndian<std::uint16_t> position;
    BigEndian<std::uint16_t> extent;  ///< Entries for references and fix-ups; bytes for the others.
};

/// The events follow it directly.
struct DialogTableHeader {
    static constexpr std::uint16_t long_form = 0xFFFF;

    /// Any other value is the number of events of an older table, whose header ends before `carried`.
    BigEndian<std::uint16_t> form = long_form;
    std::uint8_t state = 0;
    TableSection literals;
    TableSection tokens;
    TableSection references;
    TableSection fixups;
    TableSection comments;
    TableSection procedure_names;
    std::uint8_t carried = 0;  ///< Means nothing, and is kept from table to table.
    BigEndian<std::uint16_t> version = 3;
    BigEndian<std::uint16_t> event_count;
    BigEndian<std::uint16_t> line_count;
    Reserved<22> reserved;
};
static_assert(sizeof(DialogTableHeader) == 56 && offsetof(DialogTableHeader, carried) == 27);

struct EventIndexEntry {
    DialogEventCode code;
    BigEndian<std::uint16_t> token_length;
    BigEndian<std::uint16_t> token_position;
    std::uint8_t statement_count = 0;  ///< Stops at 255; readers go by the tokens.
    PdaEventFlag flag = PdaEventFlag::none;
};
static_assert(sizeof(EventIndexEntry) == 9);

enum class ReferenceKind : std::uint8_t { object = 1, field = 2, control = 40, menu_item = 100 };

/// A name of the screenset that the dialog uses. Tokens hold its number.
struct ReferenceEntry {
    ReferenceKind kind{};
    RecordHandle name;

    bool operator==(const ReferenceEntry&) const = default;
};
static_assert(sizeof(ReferenceEntry) == 5);

enum class FixupKind : std::uint8_t {
    procedure = 1,
    object = 2,
    field = 3,
    control = 4,
    menu_item = 5,
    loose_menu_item = 6,
};

/// A token's value that the run-time image must translate: a reference number or the position of a procedure name.
struct FixupEntry {
    FixupKind kind{};
    BigEndian<std::uint16_t> token_position;  ///< Of the value, not of the code before it.
};
static_assert(sizeof(FixupEntry) == 3);

struct Comment {
    std::uint16_t line_number = 0;
    std::string text;
};

/// The text at `position` in a section of literals or procedure names, where each follows its length byte.
std::optional<std::string_view> counted_text_at(ConstBytes section, std::size_t position);

struct DialogTable {
    /// With the spare byte that follows it, a table must fit a blob.
    static constexpr std::size_t largest = 65534;
    static constexpr std::uint8_t state_of_new_dialog = 1;

    std::uint8_t state = 0;  ///< With 0, a letter key stands for its capital.
    std::uint8_t carried = 0;
    std::uint16_t line_count = 0;
    std::vector<EventIndexEntry> events;
    ByteBuffer tokens;
    ByteBuffer literals;
    ByteBuffer procedure_names;
    std::vector<ReferenceEntry> references;
    std::vector<FixupEntry> fixups;
    std::vector<Comment> comments;

    /// Nothing when not even the header is there. A section that overhangs the blob is cut short, and what the
    /// sections say of each other is not checked.
    static std::optional<DialogTable> decode(ConstBytes blob);
    /// Nothing when the table is too large.
    std::optional<ByteBuffer> encode() const;

    /// Nothing when they lie outside the token section.
    std::optional<ConstBytes> tokens_of(const EventIndexEntry& event) const;
    /// Null for a number that the table does not have.
    const ReferenceEntry* reference(std::size_t number) const;
};

}  // namespace qv::dialog
