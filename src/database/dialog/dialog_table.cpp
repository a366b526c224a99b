#include "database/dialog/dialog_table.h"

namespace qv::dialog {
namespace {

struct CommentHead {
    BigEndian<std::uint16_t> line_number;
    std::uint8_t length = 0;
};

template <Record Entry>
std::vector<Entry> entries_at(ConstBytes blob, std::size_t offset, std::size_t count) {
    std::vector<Entry> entries;
    for (; entries.size() < count && fits(blob.size(), offset, sizeof(Entry)); offset += sizeof(Entry)) {
        entries.push_back(load_padded<Entry>(blob, offset));
    }
    return entries;
}

/// Position 0 wraps to an offset outside every blob, which makes its section empty.
template <Record Entry>
std::vector<Entry> entries_of(ConstBytes blob, const TableSection& section) {
    return entries_at<Entry>(blob, std::size_t{section.position} - 1, section.extent);
}

ByteBuffer bytes_in(ConstBytes blob, const TableSection& section) {
    const ConstBytes bytes = slice(blob, std::size_t{section.position} - 1, section.extent);
    return {bytes.begin(), bytes.end()};
}

std::vector<Comment> decode_comments(ConstBytes section) {
    std::vector<Comment> comments;
    while (const auto head = load<CommentHead>(section)) {
        comments.push_back({head->line_number, std::string(as_text(slice(section, sizeof *head, head->length)))});
        section = slice(section, sizeof *head + head->length);
    }
    return comments;
}

ByteBuffer encode_comments(const std::vector<Comment>& comments) {
    ByteBuffer section;
    for (const Comment& comment : comments) {
        append_record(section, CommentHead{comment.line_number, static_cast<std::uint8_t>(comment.text.size())});
        append(section, as_bytes(comment.text));
    }
    return section;
}

template <Record Entry>
TableSection append_section(ByteBuffer& blob, const std::vector<Entry>& entries) {
    const TableSection section{static_cast<std::uint16_t>(blob.size() + 1), static_cast<std::uint16_t>(entries.size())};
    for (const Entry& entry : entries) append_record(blob, entry);
    return section;
}

}  // namespace

std::optional<std::string_view> counted_text_at(ConstBytes section, std::size_t position) {
    const auto length = load<std::uint8_t>(section, position - 1);
    if (!length || !fits(section.size(), position, *length)) return std::nullopt;
    return as_text(section.subspan(position, *length));
}

std::optional<DialogTable> DialogTable::decode(ConstBytes blob) {
    const bool long_form = load_padded<DialogTableHeader>(blob).form == DialogTableHeader::long_form;
    const std::size_t header_size = long_form ? sizeof(DialogTableHeader) : offsetof(DialogTableHeader, carried);
    if (blob.size() < header_size) return std::nullopt;

    const auto header = load_padded<DialogTableHeader>(blob.first(header_size));
    return DialogTable{
        .state = header.state,
        .carried = header.carried,
        .line_count = header.line_count,
        .events = entries_at<EventIndexEntry>(blob, header_size, long_form ? header.event_count : header.form),
        .tokens = bytes_in(blob, header.tokens),
        .literals = bytes_in(blob, header.literals),
        .procedure_names = bytes_in(blob, header.procedure_names),
        .references = entries_of<ReferenceEntry>(blob, header.references),
        .fixups = entries_of<FixupEntry>(blob, header.fixups),
        .comments = decode_comments(bytes_in(blob, header.comments)),
    };
}

std::optional<ByteBuffer> DialogTable::encode() const {
    DialogTableHeader header{.state = state,
                             .carried = carried,
                             .event_count = static_cast<std::uint16_t>(events.size()),
                             .line_count = line_count};
    ByteBuffer blob(sizeof header);
    if (!events.empty()) {
        append_section(blob, events);
        header.tokens = append_section(blob, tokens);
        if (!literals.empty()) header.literals = append_section(blob, literals);
        header.procedure_names = append_section(blob, procedure_names);
        header.references = append_section(blob, references);
        header.fixups = append_section(blob, fixups);
    }
    header.comments = append_section(blob, encode_comments(comments));
    if (blob.size() > largest || !put(blob, 0, header)) return std::nullopt;

    blob.push_back(0);
    return blob;
}

std::optional<ConstBytes> DialogTable::tokens_of(const EventIndexEntry& event) const {
    if (event.token_length == 0) return ConstBytes{};
    const std::size_t offset = std::size_t{event.token_position} - 1;
    if (!fits(tokens.size(), offset, event.token_length)) return std::nullopt;
    return ConstBytes(tokens).subspan(offset, event.token_length);
}

const ReferenceEntry* DialogTable::reference(std::size_t number) const {
    return number >= 1 && number <= references.size() ? &references[number - 1] : nullptr;
}

}  // namespace qv::dialog
