#include "platform/embedded/control_state.h"

#include <limits>

namespace qv::platform {
namespace {

constexpr std::string_view mark = "QVCTL";
constexpr std::uint8_t version = 1;
enum class Kind : std::uint8_t { number = 1, text = 2 };

class Writer {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void word(std::uint16_t value) {
        byte(static_cast<std::uint8_t>(value & 0xFFU));
        byte(static_cast<std::uint8_t>(value >> 8U));
    }
    void number(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (unsigned shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void characters(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void short_text(std::string_view text) {
        text = text.substr(0, std::numeric_limits<std::uint8_t>::max());
        byte(static_cast<std::uint8_t>(text.size()));
        characters(text);
    }
    void long_text(std::string_view text) {
        text = text.substr(0, std::numeric_limits<std::uint16_t>::max());
        word(static_cast<std::uint16_t>(text.size()));
        characters(text);
    }
    ByteBuffer take() { return std::move(bytes_); }

private:
    ByteBuffer bytes_;
};

/// Every read past the end fails, and so does the whole state.
class Reader {
public:
    explicit Reader(ConstBytes bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> byte() {
        if (at_ >= bytes_.size()) return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<std::uint16_t> word() {
        const auto low = byte();
        const auto high = byte();
        if (!low || !high) return std::nullopt;
        return static_cast<std::uint16_t>(*low | (*high << 8U));
    }
    std::optional<std::int32_t> number() {
        std::uint32_t bits = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            const auto part = byte();
            if (!part) return std::nullopt;
            bits |= static_cast<std::uint32_t>(*part) << shift;
        }
        return static_cast<std::int32_t>(bits);
    }
    std::optional<std::string> characters(std::size_t length) {
        if (length > bytes_.size() - at_) return std::nullopt;
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return text;
    }
    std::optional<std::string> short_text() {
        const auto length = byte();
        return length ? characters(*length) : std::nullopt;
    }
    std::optional<std::string> long_text() {
        const auto length = word();
        return length ? characters(*length) : std::nullopt;
    }
    bool at_end() const { return at_ == bytes_.size(); }

private:
    ConstBytes bytes_;
    std::size_t at_ = 0;
};

std::optional<EmbeddedProperty> read_property(Reader& reader) {
    const auto kind = reader.byte();
    auto name = reader.short_text();
    if (!kind || !name) return std::nullopt;
    if (Kind{*kind} == Kind::number) {
        const auto value = reader.number();
        if (value) return EmbeddedProperty{std::move(*name), *value};
    } else if (Kind{*kind} == Kind::text) {
        auto value = reader.long_text();
        if (value) return EmbeddedProperty{std::move(*name), std::move(*value)};
    }
    return std::nullopt;
}

}  // namespace

ByteBuffer encode(const ControlState& state) {
    Writer writer;
    writer.characters(mark);
    writer.byte(version);
    writer.short_text(state.identifier);
    const std::size_t count = std::min<std::size_t>(state.properties.size(), std::numeric_limits<std::uint16_t>::max());
    writer.word(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const EmbeddedProperty& property = state.properties[i];
        if (const auto* const number = std::get_if<std::int32_t>(&property.value)) {
            writer.byte(static_cast<std::uint8_t>(Kind::number));
            writer.short_text(property.name);
            writer.number(*number);
        } else {
            writer.byte(static_cast<std::uint8_t>(Kind::text));
            writer.short_text(property.name);
            writer.long_text(std::get<std::string>(property.value));
        }
    }
    return writer.take();
}

std::optional<ControlState> decode(ConstBytes bytes) {
    Reader reader(bytes);
    const auto found_mark = reader.characters(mark.size());
    if (!found_mark || *found_mark != mark || reader.byte() != version) return std::nullopt;

    ControlState state;
    auto identifier = reader.short_text();
    const auto count = reader.word();
    if (!identifier || !count) return std::nullopt;
    state.identifier = std::move(*identifier);
    for (unsigned i = 0; i < *count; ++i) {
        auto property = read_property(reader);
        if (!property) return std::nullopt;
        state.properties.push_back(std::move(*property));
    }
    if (!reader.at_end()) return std::nullopt;
    return state;
}

}  // namespace qv::platform
