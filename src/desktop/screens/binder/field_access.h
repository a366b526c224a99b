// Fields of the data block as a dialog sees them: numbers and texts, whatever their width and encoding.
#pragma once

#include <functional>

#include "interfaces/painter/data_block.h"

namespace qv::desktop {

/// Any integer, truth value or enumerator.
struct Value {
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Value(T value) : number(static_cast<std::uint32_t>(value)) {}

    std::uint32_t number;
};

/// A flag, a byte, a binary number, an enumeration or a row of digits.
class NumberField {
public:
    template <Record T, std::size_t Offset>
    NumberField(Field<T, Offset>) : offset_(Offset), get_(get_as<T, Offset>), set_(set_as<T, Offset>) {}
    /// One element of an array.
    template <Record T, std::size_t N, std::size_t Offset>
    NumberField(Field<std::array<T, N>, Offset>, std::size_t index)
        : offset_(Offset + index * sizeof(T)),
          get_([=](const PntDataBlock& data) {
              return Value(plain(data[Field<std::array<T, N>, Offset>{}].at(index)));
          }),
          set_([=](PntDataBlock& data, Value value) {
              assign(data[Field<std::array<T, N>, Offset>{}].at(index), value);
          }) {}

    std::size_t offset() const { return offset_; }
    std::uint32_t get(const PntDataBlock& data) const { return get_(data).number; }
    void set(PntDataBlock& data, Value value) const { set_(data, value); }

private:
    template <typename T>
    static auto plain(const T& field) {
        if constexpr (requires { field.value(); }) {
            return field.value();
        } else if constexpr (std::is_same_v<T, Flag>) {
            return static_cast<bool>(field);
        } else {
            return field;
        }
    }
    template <typename T>
    static void assign(T& field, Value value) {
        field = static_cast<decltype(plain(field))>(value.number);
    }
    template <typename T, std::size_t Offset>
    static Value get_as(const PntDataBlock& data) {
        return plain(data[Field<T, Offset>{}]);
    }
    template <typename T, std::size_t Offset>
    static void set_as(PntDataBlock& data, Value value) {
        assign(data[Field<T, Offset>{}], value);
    }

    std::size_t offset_;
    std::function<Value(const PntDataBlock&)> get_;
    std::function<void(PntDataBlock&, Value)> set_;
};

/// A blank-padded text, or a single character.
class TextField {
public:
    template <std::size_t N, std::size_t Offset>
    TextField(Field<Text<N>, Offset>) : offset_(Offset), width_(N) {}
    template <std::size_t Offset>
    TextField(Field<char, Offset>) : offset_(Offset), width_(1) {}

    std::size_t offset() const { return offset_; }
    std::size_t width() const { return width_; }
    /// The same field, of which only the first characters count.
    TextField first(std::size_t width) const {
        TextField part = *this;
        part.width_ = std::min(width, width_);
        return part;
    }

    std::string_view get(const PntDataBlock& data) const {
        return trim_right(before_nul(as_text(slice(bytes_of(data), offset_, width_))));
    }
    void set(PntDataBlock& data, std::string_view text) const {
        const Bytes place = slice(bytes_of(data), offset_, width_);
        std::ranges::fill(place, ' ');
        std::ranges::copy(text.substr(0, width_), place.begin());
    }

private:
    std::size_t offset_;
    std::size_t width_;
};

/// A question about the data block as it would be if the dialog were confirmed now. By default the answer is yes.
struct Condition {
    bool operator()(const PntDataBlock& data) const { return !test || test(data); }

    std::function<bool(const PntDataBlock&)> test;
};

inline Condition is(const NumberField& field, Value value) {
    return {[=](const PntDataBlock& data) { return field.get(data) == value.number; }};
}
inline Condition is_blank(const TextField& field) {
    return {[=](const PntDataBlock& data) { return field.get(data).empty(); }};
}
inline Condition operator!(const Condition& condition) {
    return {[=](const PntDataBlock& data) { return !condition(data); }};
}
inline Condition operator&&(const Condition& first, const Condition& second) {
    return {[=](const PntDataBlock& data) { return first(data) && second(data); }};
}
inline Condition operator||(const Condition& first, const Condition& second) {
    return !(!first && !second);
}
inline Condition is_on(const NumberField& field) {
    return !is(field, 0);
}

}  // namespace qv::desktop
