/*
 * Lets a person edit the fields of the data block, and stores each accepted change in the database
 * at once. Events from the screen reach `handle`, whose operations check the typed entry, store
 * it, and then read the whole list back. `list_` and the rows on the heap are rebuilt together by
 * `load`, so row n on the screen is `list_[n - 1]`. Valid values are typed as one line of text,
 * parsed into a check record on the way in and turned back into text on the way out. A refusal
 * returns to the screen as a message and the part of the entry to be mended.
 */
#include "auxiliary/editors/data_definition.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "interfaces/field_pictures.h"

namespace qv {
namespace {

/// Where the person mends what the database refused of a definition.
EntryPart part_at_fault(const DbFailure& failure) {
    // This is a test on a range, so it relies on the codes about names standing together in the
    // enumeration.
    if (failure.code >= DbError::name_not_added && failure.code <= DbError::name_without_letter) return EntryPart::name;
    switch (failure.code) {
    case DbError::bad_field_type: return EntryPart::type;
    case DbError::bad_binary_size:
    case DbError::field_size_zero:
    case DbError::too_many_digits: return EntryPart::size;
    case DbError::decimals_not_allowed:
    case DbError::too_many_decimals: return EntryPart::decimals;
    default: return EntryPart::none;
    }
}

constexpr std::uint16_t help_topic = 560;
constexpr std::string_view range_word = " to ";
/// The most digits that a number can have after its point.
constexpr unsigned most_decimals = 18;

/// The person counts a national or double-byte field in characters; the field holds two bytes for each.
unsigned bytes_per_character(FieldType type) {
    const FieldTypeRow* const row = field_type_row(type);
    // A type without a row counts one byte a character, so its size is stored as typed.
    return row ? row->bytes_per_character : 1;
}

/// The size as stored, of the size as typed; a group's is its repeat count either way.
std::uint16_t stored_size(const FieldRow& entry) {
    // Ten characters of a type with two bytes each are stored as 20. `judge_entry` has refused
    // field sizes whose product would not fit into 16 bits.
    return static_cast<std::uint16_t>(entry.size.value() * bytes_per_character(entry.type));
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Empty parts are kept: "A,,B" gives three, and an empty text gives one. `read_values` leaves them
// out.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // For the last part `at` is `npos`; the count is then far too long, and `substr` cuts it
        // at the end of the text.
        parts.push_back(trimmed(text.substr(from, at - from)));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

/// A number as typed, with a sign, digits and a point.
struct TypedNumber {
    std::int64_t digits = 0;  ///< All of them as one number, with the sign: "-1.50" is -150.
    std::size_t places = 0;   ///< After the point, as typed.
    std::size_t whole = 0;    ///< Before the point, without leading zeros.
    bool below_zero = false;
};

std::optional<TypedNumber> number_from(std::string_view text) {
    TypedNumber number;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.below_zero = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const std::string digits = std::string(whole) + std::string(fraction);
    // ".5" and "5." pass, but a sign or a point alone has no digits. A second point stays in the
    // fraction and is refused here as no digit.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // More digits than the stored value can hold make no number that a field could take.
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number.digits);
    if (error != std::errc{}) return std::nullopt;
    number.places = fraction.size();
    // "007" has one whole digit and "000" has none: `find_first_not_of` then answers `npos`, which
    // `min` turns into the full length.
    number.whole = whole.size() - std::min(whole.find_first_not_of('0'), whole.size());
    if (number.below_zero) number.digits = -number.digits;
    return number;
}

std::int64_t number_in(const ValidationValue& value) {
    return load_padded<BigEndian<std::int64_t>>(value);
}

std::string text_of_number(std::int64_t value, std::uint8_t decimals) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (decimals > 0) {
        // Zeros are put in front until one digit stands before the point: -5 with two decimals
        // becomes "005", then "0.05", and at last "-0.05".
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, ".");
    }
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void DataDefinition::call(PntToolBlock& tool, DataDefinitionRequest& request) {
    tool.handing_over = 0;
    tool.definitions_changed = 0;
    if (request.mode == DataDefinitionMode::flush) return;  // Each change was stored when it was made.
    if (request.mode == DataDefinitionMode::settle) {
        // Cleared first, so that an answer given earlier is not taken for this one; the screen's
        // procedure sets it when the person stays with the entry.
        data_.entry_stays = false;
        screen_.show(editor_procedure::ask_before_leaving);
        // When the screen is not open there is no entry to stay with, and the answer is 0.
        request.stays = screen_.is_open() && data_.entry_stays ? 1 : 0;
        return;
    }
    if (request.mode == DataDefinitionMode::reload) {
        if (!screen_.is_open()) return;
        data_.entry_added = false;
        // The selection is a row number, which may belong to another field once the list is read
        // again, so it is dropped.
        data_.selected = 0;
        load(0);
        return screen_.show(editor_procedure::refresh);
    }

    const bool opening = !screen_.is_open();
    if (opening) {
        // The heap comes first, because the data block carries its id and `load` writes the rows
        // to it; the screen must find both ready when it opens.
        heap_ = ScopedHeap(runtime_.heaps);
        if (!heap_) return;
        data_ = {.rows = heap_.id(), .title = editors::text_of(runtime_.messages, EditorMessage::data_block_title)};
        load(0);
        if (!screen_.open()) {
            heap_ = {};
            return;
        }
    }
    // Counts for this call alone, so that the painter is not told again of a change that it has
    // already heard of.
    changed_ = false;
    screen_.run(tool, opening ? editor_procedure::refresh : editor_procedure::grab_focus,
                [&](EditorEvent event) { return handle(event, tool); });
    // While the screen stays open between calls, its rows have to stay too, so the heap goes when
    // the screen does.
    if (!screen_.is_open()) heap_ = {};
    if (changed_) {
        tool.screenset_changed = 1;
        tool.definitions_changed = 1;
    }
}

DataDefinition::Next DataDefinition::handle(EditorEvent event, PntToolBlock& tool) {
    // The last event's message goes here, so what is shown afterwards comes from the event at
    // hand.
    data_.message = "";
    data_.entry_added = false;
    switch (event) {
    case EditorEvent::add: return add();
    case EditorEvent::change: return change();
    case EditorEvent::remove: return remove();
    case EditorEvent::move_up:
    case EditorEvent::move_down:
    case EditorEvent::indent:
    case EditorEvent::outdent: return move(event);
    case EditorEvent::help: screen_.show_help(help_topic); return "";
    case EditorEvent::close:
        if (changed_) tool.screenset_changed = 1;
        return std::nullopt;
    default: return "";
    }
}

DataDefinition::Next DataDefinition::add() {
    DbName name;
    // Both the entry and its values are judged before the first write, so a refusal up to here
    // leaves the database untouched.
    if (auto refusal = judge_entry(name)) return refuse(*std::move(refusal));
    const FieldRow& entry = data_.entry;
    DbPvaRecord values;
    if (auto refusal = read_values(entry, values)) return refuse(*std::move(refusal), EntryPart::values);

    // It goes behind the selected row: in front of the next one, within the same group.
    StoreHandle before = 0;
    StoreHandle group = 0;
    // Take the rows A, group G, its member M, and B. With G selected the new field goes into G in
    // front of M; with M selected it goes to the end of G, since no later row has that parent;
    // with A selected it goes in front of G. With nothing selected both handles stay 0.
    if (const MasterField* const after = selected()) {
        group = after->record.type == FieldType::group ? after->handle : after->parent;
        const auto next = std::find_if(list_.begin() + (after - list_.data()) + 1, list_.end(),
                                       [&](const MasterField& field) { return field.parent == group; });
        const bool next_in_group = next != list_.end() && (group == 0 || next->parent == group);
        if (next_in_group) before = next->handle;
    }

    DbResult<StoreHandle> added =
        entry.type == FieldType::group
            ? (before != 0 ? fields_.add_group(entry.size, name, before)
                           : fields_.add_group(entry.size, name, 0, group))
            : fields_.add({entry.type, stored_size(entry), entry.decimals}, name, before, group);
    if (!added) return refuse(editors::text_of(runtime_.messages, added.error()));
    if (entry.type != FieldType::group) {
        if (auto refusal = store_values(*added, values)) {
            // The field itself is stored by now, so the list and the stamp must follow although
            // its values were refused. `refuse` comes after, because `changed` writes the message
            // too and would wipe out the reason.
            changed(*added);
            return refuse(*std::move(refusal), EntryPart::values);
        }
    }
    // The next field starts from an empty form, not from this one's type, size and values.
    data_.entry_added = true;
    return changed(*added);
}

DataDefinition::Next DataDefinition::change() {
    const MasterField* const field = selected();
    if (!field) return refuse(EditorMessage::nothing_selected);
    DbName name;
    if (auto refusal = judge_entry(name)) return refuse(*std::move(refusal));
    const FieldRow& entry = data_.entry;
    const bool was_group = field->record.type == FieldType::group;
    // A field cannot become a group, nor a group a field; other changes of type go through.
    if (was_group != (entry.type == FieldType::group)) {
        return refuse(editors::text_of(runtime_.messages, EditorMessage::group_has_no_values), EntryPart::type);
    }
    DbPvaRecord values;
    if (auto refusal = read_values(entry, values)) return refuse(*std::move(refusal), EntryPart::values);

    // A copy is altered, so `list_` keeps what is stored if the update is refused.
    MasterField updated = *field;
    updated.name = name;
    updated.record = {entry.type, stored_size(entry), entry.decimals};
    if (const auto done = fields_.update(updated); !done)
        return refuse(editors::text_of(runtime_.messages, done.error()));
    if (!was_group) {
        if (auto refusal = store_values(field->handle, values)) {
            // `field` points into `list_`, which `changed` fills anew, so it must not be used
            // after this call.
            changed(field->handle);
            return refuse(*std::move(refusal), EntryPart::values);
        }
    }
    return changed(field->handle);
}

DataDefinition::Next DataDefinition::remove() {
    const MasterField* const field = selected();
    if (!field) return refuse(EditorMessage::nothing_selected);
    // Remembered as a row, since the field's handle will find nothing after the removal.
    const std::size_t row = data_.selected;
    if (const auto done = fields_.remove(field->handle); !done)
        return refuse(editors::text_of(runtime_.messages, done.error()));
    // The neighbour that took its place is selected, or the one before when it was last.
    load(0);
    // With the third of three rows removed, the smaller of 3 and 2 selects row 2. Once the list is
    // empty the result is 0, which selects nothing.
    data_.selected = static_cast<std::uint16_t>(std::min(row, list_.size()));
    changed_ = true;
    advance_stamp();
    screen_.show(editor_procedure::refresh);
    return std::nullopt;
}

DataDefinition::Next DataDefinition::move(EditorEvent event) {
    const MasterField* const field = selected();
    if (!field) return refuse(EditorMessage::nothing_selected);
    // The nearest row in the given direction with the same parent. Members of a group in between
    // are passed over, and on the way up the field's own group ends the search: the field is then
    // its first member.
    const auto sibling = [&](int direction) -> const MasterField* {
        for (auto* at = field + direction; at >= list_.data() && at < list_.data() + list_.size(); at += direction) {
            if (at->parent == field->parent) return at;
            if (direction < 0 && at->handle == field->parent) return nullptr;
        }
        return nullptr;
    };
    const MasterField* const before = sibling(-1);
    const MasterField* const after = sibling(+1);

    DbOutcome done = Done{};
    switch (event) {
    case EditorEvent::move_up:
        if (!before) return refuse(EditorMessage::first_already);
        // The exchange is made with the next field, so moving up is asked for on behalf of the one
        // before.
        done = fields_.regroup(DbPmfaFunction::exchange_with_next, before->handle);
        break;
    case EditorEvent::move_down:
        if (!after) return refuse(EditorMessage::last_already);
        done = fields_.regroup(DbPmfaFunction::exchange_with_next, field->handle);
        break;
    case EditorEvent::indent:
        // Just a field outside any group, with a group as its nearest neighbour before it, can be
        // taken in. The request names the group, which takes in what follows it.
        if (field->parent != 0 || !before || before->record.type != FieldType::group)
            return refuse(EditorMessage::cannot_indent);
        done = fields_.regroup(DbPmfaFunction::take_in_next, before->handle);
        break;
    default:
        // The database releases the last member of a group, so a field with a sibling behind it
        // has to be moved down first.
        if (field->parent == 0 || after) return refuse(EditorMessage::cannot_outdent);
        done = fields_.regroup(DbPmfaFunction::release_last_member, field->parent);
        break;
    }
    if (!done) return refuse(editors::text_of(runtime_.messages, done.error()));
    return changed(field->handle);
}

DataDefinition::Next DataDefinition::refuse(const std::string& text, EntryPart at_fault) {
    data_.message = text;
    data_.at_fault = at_fault;
    return editor_procedure::refused;
}

DataDefinition::Next DataDefinition::refuse(EditorMessage message, std::initializer_list<std::string_view> inserts) {
    return refuse(editors::text_of(runtime_.messages, message, inserts));
}

/// The painter is to catch up with the change before the person goes on.
DataDefinition::Next DataDefinition::changed(StoreHandle select) {
    changed_ = true;
    advance_stamp();
    load(select);
    screen_.show(editor_procedure::refresh);
    return std::nullopt;
}

const MasterField* DataDefinition::selected() const {
    const std::size_t row = data_.selected;
    // Rows count from 1, and 0 means none. The pointer holds until `load` next replaces the list.
    return row >= 1 && row <= list_.size() ? &list_[row - 1] : nullptr;
}

// The rules that have messages of their own come first, and the database then checks the record
// and the name. `stored_name` is written when everything has passed, so callers may use it if no
// refusal came back.
std::optional<DataDefinition::Refusal> DataDefinition::judge_entry(DbName& stored_name) const {
    const FieldRow& entry = data_.entry;
    const auto refused = [this](EntryPart at_fault, EditorMessage message,
                                std::initializer_list<std::string_view> inserts = {}) {
        return Refusal{editors::text_of(runtime_.messages, message, inserts), at_fault};
    };
    if (entry.type == FieldType::group) {
        if (entry.size == 0) return refused(EntryPart::size, EditorMessage::no_repeats);
        if (!entry.valid_values.blank()) return refused(EntryPart::values, EditorMessage::group_has_no_values);
    } else if (entry.size == 0) {
        return refused(EntryPart::size, EditorMessage::no_size);
    } else if (const unsigned most = std::numeric_limits<std::uint16_t>::max() / bytes_per_character(entry.type);
               entry.size > most) {
        // With two bytes a character the most is 65535 / 2, which is 32767 characters or 65534
        // bytes.
        return refused(EntryPart::size, EditorMessage::too_many_characters, {std::to_string(most)});
    } else if (entry.decimals > 0 && (!is_decimal(entry.type) || entry.decimals > most_decimals)) {
        // Two cases share the message: a type that takes no decimals is told that 0 are allowed.
        const std::string allowed = std::to_string(is_decimal(entry.type) ? most_decimals : 0U);
        return refused(EntryPart::decimals, EditorMessage::too_many_decimals,
                       {allowed, std::to_string(entry.size.value())});
    }
    const DbPmfaRecord record{entry.type, stored_size(entry), entry.decimals};
    const auto checked = fields_.check(record, entry.name.view());
    if (!checked) return Refusal{editors::text_of(runtime_.messages, checked.error()), part_at_fault(checked.error())};
    stored_name = *checked;
    return std::nullopt;
}

std::optional<std::string> DataDefinition::refusal(EditorMessage message,
                                                   std::initializer_list<std::string_view> inserts) const {
    return editors::text_of(runtime_.messages, message, inserts);
}

/// A value that the field cannot hold would never be met, so it is refused with what does not fit.
std::optional<std::string> DataDefinition::read_values(const FieldRow& field, DbPvaRecord& record) const {
    record = {.head = {.kind = ValidationKind::values}};
    std::size_t count = 0;
    for (const std::string& part : split(field.valid_values.view(), ',')) {
        // "1,,2" makes two entries, and a blank text makes none; `store_values` takes a count of 0
        // as a wish for no check.
        if (part.empty()) continue;
        // Tested before the entry is written, so `count` stays within the table.
        if (count == most_validation_values) return refusal(EditorMessage::too_many_values);
        if (auto fault = read_entry(field, part, record.values[count++])) return fault;
    }
    record.head.value_count = static_cast<std::uint16_t>(count);
    return std::nullopt;
}

std::optional<std::string> DataDefinition::read_entry(const FieldRow& field, const std::string& part,
                                                      ValueTableEntry& entry) const {
    const bool characters = holds_characters(field.type);
    // The blanks belong to the word: "1 to 5" is a range, while "1to5" is read as one value. This
    // holds for character fields too, where a text with " to " inside is split at the first one.
    const auto range_at = part.find(range_word);
    entry.kind = range_at == std::string::npos ? ValueTableEntry::Kind::single : ValueTableEntry::Kind::range;
    if (auto fault = read_value(field, trimmed(part.substr(0, range_at)), entry.first)) return fault;
    if (entry.kind == ValueTableEntry::Kind::single && !characters && number_in(entry.first) == 0) {
        // The database orders a table as though a single zero were an unused place, and drops it; the range
        // of zero alone is the same check, and is kept.
        entry.kind = ValueTableEntry::Kind::range;
        entry.last = entry.first;
    } else if (entry.kind == ValueTableEntry::Kind::range) {
        if (auto fault = read_value(field, trimmed(part.substr(range_at + range_word.size())), entry.last))
            return fault;
        // Numbers are compared by their value and texts as they are stored, padded with blanks.
        // Equal ends are no fault: "5 to 5" passes.
        const bool reversed = characters ? entry.first > entry.last : number_in(entry.first) > number_in(entry.last);
        if (reversed) return refusal(EditorMessage::range_reversed, {part});
    }
    return std::nullopt;
}

std::optional<std::string> DataDefinition::read_value(const FieldRow& field, const std::string& word,
                                                      ValidationValue& value) const {
    if (!holds_characters(field.type)) return read_number(field, word, value);
    const std::string size = std::to_string(field.size.value());
    if (word.size() > field.size.value()) return refusal(EditorMessage::longer_than_field, {word, size});
    // The table's place for a value has a width of its own, which a long field can exceed.
    if (word.size() > value.size()) return refusal(EditorMessage::value_too_long, {word});
    // The blanks fill the place up to its full width; `values_of` trims them off again for
    // display.
    std::ranges::fill(value, ' ');
    std::ranges::copy(word, value.begin());
    return std::nullopt;
}

std::optional<std::string> DataDefinition::read_number(const FieldRow& field, const std::string& word,
                                                       ValidationValue& value) const {
    const std::uint8_t decimals = field.decimals;
    auto number = number_from(word);
    if (!number) return refusal(EditorMessage::not_a_number, {word});
    // Places count as typed: "1.50" is refused in a field with one decimal, although its last
    // digit is 0.
    if (number->places > decimals) return refusal(EditorMessage::too_many_places, {word, std::to_string(decimals)});
    // Leading zeros were not counted, so "007" passes in a field of size 1.
    if (is_decimal(field.type) && number->whole > field.size.value())
        return refusal(EditorMessage::too_many_digits, {word, std::to_string(field.size.value())});
    // "-0" is let through, because its digits amount to zero and the sign is lost.
    if (field.type == FieldType::numeric && number->below_zero && number->digits != 0)
        return refusal(EditorMessage::below_zero, {word});
    // Kept as the digits without the point, so "1.5" in a field of two places is 150.
    for (; number->places < decimals; ++number->places) {
        constexpr std::int64_t tenth_of_most = std::numeric_limits<std::int64_t>::max() / 10;
        // Tested before the multiplication, which could otherwise overflow. In a field of 18
        // decimals, 9 grows to 9 followed by 18 zeros and still fits, while 10 is refused at the
        // last step.
        if (number->digits > tenth_of_most || number->digits < -tenth_of_most)
            return refusal(EditorMessage::not_a_number, {word});
        number->digits *= 10;
    }
    // Cleared first, so the bytes behind the number are zero. The number stands in front with its
    // high byte first, as `number_in` reads it.
    value = {};
    const BigEndian<std::int64_t> stored(number->digits);
    std::ranges::copy(bytes_of(stored), value.begin());
    return std::nullopt;
}

std::optional<std::string> DataDefinition::store_values(StoreHandle field, const DbPvaRecord& record) {
    if (record.head.value_count == 0) {
        static_cast<void>(checks_.remove(field, ValidationKind::values));  // None to remove is as good.
        return std::nullopt;
    }
    // The database puts the values in order before they are stored. If it refuses to, the checks
    // stored before are left as they were.
    const auto ordered = checks_.ordered(field, record);
    if (!ordered) return editors::text_of(runtime_.messages, ordered.error());
    if (const auto done = checks_.store(field, *ordered); !done)
        return editors::text_of(runtime_.messages, done.error());
    return std::nullopt;
}

std::string DataDefinition::values_of(const MasterField& field) {
    // The field's own record tells whether it has a list of values, which spares a database read
    // for the others.
    if (!field.record.has_validation || !field.record.validation_kinds.has(ValidationBit::values)) return {};
    const auto record = checks_.read(field.handle, ValidationKind::values);
    // Values that cannot be read are shown as none.
    if (!record) return {};
    const bool characters = holds_characters(field.record.type);
    const auto text_of_value = [&](const ValidationValue& value) {
        return characters ? std::string(trim_right(as_text(value)))
                          : text_of_number(number_in(value), field.record.decimals);
    };
    std::string text;
    for (const ValueTableEntry& entry :
         std::span(record->values).first(std::min<std::size_t>(record->head.value_count, most_validation_values))) {
        if (!text.empty()) text += ", ";
        text += text_of_value(entry.first);
        // A single zero is stored as the range from 0 to 0, so it is shown as "0" and not as "0 to
        // 0". Typed back in, it gives the same entry.
        const bool zero_alone = !characters && number_in(entry.first) == 0 && number_in(entry.last) == 0;
        if (entry.kind == ValueTableEntry::Kind::range && !zero_alone) {
            text += std::string(range_word) + text_of_value(entry.last);
        }
    }
    return text;
}

void DataDefinition::load(StoreHandle select) {
    // A list that cannot be read is shown as an empty one.
    list_ = fields_.all().value_or({});
    // Taken out before the rows are numbered, so that `list_` and the screen count alike.
    std::erase_if(list_, [](const MasterField& field) { return field.record.type == FieldType::data_only; });
    std::map<StoreHandle, std::uint8_t> levels;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const MasterField& field = list_[i];
        const auto parent = levels.find(field.parent);
        // A group has to come before its members in the list: its level is then known, and theirs
        // is one more. A field at the top gets 0 and a member of its group 1; a parent not met yet
        // counts as no parent.
        const std::uint8_t level = parent == levels.end() ? 0 : static_cast<std::uint8_t>(parent->second + 1);
        levels[field.handle] = level;
        const FieldRow row{
            .name = field.name.view(),
            .type = field.record.type,
            .size = static_cast<std::uint16_t>(field.record.size / bytes_per_character(field.record.type)),
            .decimals = field.record.decimals,
            .level = level,
            .valid_values = values_of(field)};
        static_cast<void>(heap_->put(i * sizeof row, row));
        // A `select` of 0 stands for no field, and the selection then stays on its row number,
        // which the last line checks against the new length.
        if (field.handle == select) data_.selected = static_cast<std::uint16_t>(i + 1);
    }
    data_.row_count = static_cast<std::uint16_t>(list_.size());
    if (data_.selected > list_.size()) data_.selected = 0;
}

/// So that a copybook generated before is known to be stale. 0 stands for a data block that never changed.
/// The change itself is stored either way; the person is told when the copybook may look up to date although it is not.
void DataDefinition::advance_stamp() {
    auto header = header_.read();
    // Holds the failure of the read, if there was one, so that a failed read and a failed write
    // lead to the same message.
    DbOutcome written = outcome_of(header);
    if (header) {
        header->data_block_stamp = header->data_block_stamp == 255 ? 1 : header->data_block_stamp + 1;
        written = header_.write(*header);
    }
    // Success empties the message, so a caller with something to tell must set its text after
    // this.
    data_.message = written ? ""
                            : editors::text_of(runtime_.messages, EditorMessage::stamp_not_written,
                                               {editors::text_of(runtime_.messages, written.error())});
}

}  // namespace qv
