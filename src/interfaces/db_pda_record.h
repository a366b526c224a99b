// The record of `db-pda`, the database's dialog service: one line of dialog, already split into its words.
// docs/dialog.md describes the language.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// The dialog concerned belongs to the owner that the control block's level and keys name.
enum class DbPdaFunction : std::uint16_t {
    parse_dialog_line = 1,
    describe_function = 4,
    check_event_line = 6,
    event_text = 7,
    open_table_build = 8,
    build_and_store_table = 9,
    add_line = 10,  ///< To the open batch, or else to the open build.
    remove_batch_event = 11,
    open_for_rewrite = 12,
    release_table = 13,
    get_next_dialog_line = 14,
    begin_batch = 15,
    end_batch = 16,
    read_batch_event = 17,
    drop_dialog_dependencies = 18,
    drop_control_dependencies = 19,
    open_for_reading = 21,
    close_table_build = 22,
    get_procedure_names = 23,
    open_for_append = 26,
    close_append = 27,
    register_table = 29,
    release_registration = 30,
    query_registration = 31,
};

/// Older callers still send these codes, which ask for nothing.
inline constexpr std::uint16_t idle_pda_functions[] = {2, 3, 5, 20};

/// Named events also come in classes that have no name here.
enum class DialogEventClass : std::uint8_t {
    none = 0,
    new_procedure = 0x08,  ///< Only in the answer to `add_line`; the table holds `procedure`.
    special_key = 0x31,
    alt_key = 0x32,
    character_key = 0x33,
    double_byte_key = 0x34,
    procedure = 0x38,  ///< The value is the position of the name among the table's procedure names.
    window = 0x39,
    screenset = 0x3A,
    control = 0x3B,
};

struct DialogEventCode {
    DialogEventClass event_class = DialogEventClass::none;
    std::uint8_t value = 0;
    std::uint8_t second_value = 0;

    static constexpr DialogEventCode of_procedure(std::uint16_t position) {
        return {DialogEventClass::procedure, static_cast<std::uint8_t>(position >> 8),
                static_cast<std::uint8_t>(position)};
    }
    constexpr std::uint16_t position() const { return static_cast<std::uint16_t>(value << 8 | second_value); }
    bool operator==(const DialogEventCode&) const = default;
};

enum class PdaLineKind : std::uint8_t { event = 0, procedure = 1 };

enum class PdaEventFlag : std::uint8_t {
    none = 0,
    menu_item = 2,  ///< The procedure reads back with "@" before its name.
};

enum class PdaOption : std::uint16_t {
    none = 0,
    describe_comments = 1,  ///< `get_next_dialog_line` also fills the third item.
};

struct PdaOperand {
    std::uint8_t quoted = 0;  ///< 1: a literal, given without its quotes.
    std::uint8_t length = 0;
    Text<255> text;
    char quote = ' ';  ///< Out: a quote character that suits the literal.

    static PdaOperand plain(std::string_view word) {
        return {.length = static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), 255)), .text = word};
    }
    static PdaOperand literal(std::string_view characters) {
        PdaOperand operand = plain(characters);
        const std::size_t first_quote = characters.find_first_of("\"'");
        operand.quoted = 1;
        operand.quote = first_quote != std::string_view::npos && characters[first_quote] == '"' ? '\'' : '"';
        return operand;
    }

    bool is_literal() const { return quoted == 1; }
    std::string_view view() const { return text.first(length); }
};

/// An event line, a statement, or a comment: the event line "$COMMENT", whose first operand is the text.
struct DbPdaRecord {
    static constexpr std::string_view comment_name = "$COMMENT";

    PdaLineKind line_kind = PdaLineKind::event;
    std::uint8_t event_length = 0;  ///< 0 makes the line a statement.
    Text<30> event_name;
    std::uint8_t function_length = 0;
    Text<30> function_name;
    std::array<PdaOperand, 3> operands;
    DialogEventCode event_code;
    std::uint8_t store_flag = 0;  ///< 0 makes `add_line` a mere check.
    PdaEventFlag event_flag = PdaEventFlag::none;
    Native<std::uint16_t> event_count;
    Native<PdaOption> option;  ///< Cleared by every call.
    std::uint8_t result = 0;   ///< The function code of a statement read back; 0 when it is unknown.
    Reserved<27> reserved;

    bool is_statement() const { return event_length == 0; }
    bool is_comment() const { return event_length == comment_name.size() && event_name == comment_name; }
    bool is_event() const { return !is_statement() && !is_comment(); }

    void set_event(std::string_view name) {
        event_name = name;
        event_length = static_cast<std::uint8_t>(event_name.first(name.size()).size());
    }
    void set_function(std::string_view name) {
        function_name = name;
        function_length = static_cast<std::uint8_t>(function_name.first(name.size()).size());
    }
    void set_comment(std::string_view text) {
        set_event(comment_name);
        operands[0] = PdaOperand::plain(text);
    }
};
static_assert(sizeof(DbPdaRecord) == 874 && offsetof(DbPdaRecord, operands) == 63 &&
              offsetof(DbPdaRecord, event_code) == 837 && offsetof(DbPdaRecord, result) == 846);

/// The third item of `get_next_dialog_line`.
struct LineDescription {
    enum class Kind : std::uint16_t { none = 0, comment = 4 };

    BigEndian<Kind> kind;
    BigEndian<std::uint16_t> length;
    std::array<std::uint8_t, 252> text{};  ///< Followed by two zero bytes.
};
static_assert(sizeof(LineDescription) == 256);

}  // namespace qv
