// Runs of bytes, and the checked ways in and out of them for records that say their own layout.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;
using ByteBuffer = std::vector<std::uint8_t>;

/// A type whose memory is its format: it has no padding and may lie at any address.
template <typename T>
concept Record = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <Record T>
Bytes bytes_of(T& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof(T)};
}

template <Record T>
ConstBytes bytes_of(const T& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof(T)};
}

inline ConstBytes as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(ConstBytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whether `length` bytes at `offset` lie inside `size` bytes. Safe for any numbers that a file may hold.
constexpr bool fits(std::size_t size, std::size_t offset, std::size_t length) {
    return offset <= size && length <= size - offset;
}

/// As much of the range as exists.
template <typename Byte>
constexpr std::span<Byte> slice(std::span<Byte> bytes, std::size_t offset, std::size_t length = std::dynamic_extent) {
    offset = std::min(offset, bytes.size());
    return bytes.subspan(offset, std::min(length, bytes.size() - offset));
}

/// Copies as much as fits, fills the rest of `to` with `padding` and returns the number of bytes copied.
inline std::size_t copy_padded(ConstBytes from, Bytes to, std::uint8_t padding = 0) {
    const std::size_t length = std::min(from.size(), to.size());
    std::fill(std::copy_n(from.begin(), length, to.begin()), to.end(), padding);
    return length;
}

/// The record at `offset`, where an absent tail reads as zeros.
template <Record T>
T load_padded(ConstBytes bytes, std::size_t offset = 0) {
    T record;
    copy_padded(slice(bytes, offset), bytes_of(record));
    return record;
}

/// The record at `offset`, when all of it is there.
template <Record T>
std::optional<T> load(ConstBytes bytes, std::size_t offset = 0) {
    if (!fits(bytes.size(), offset, sizeof(T))) return std::nullopt;
    return load_padded<T>(bytes, offset);
}

/// Writes the record at `offset` when all of it fits.
template <Record T>
[[nodiscard]] bool put(Bytes bytes, std::size_t offset, const T& record) {
    if (!fits(bytes.size(), offset, sizeof(T))) return false;
    copy_padded(bytes_of(record), bytes.subspan(offset, sizeof(T)));
    return true;
}

/// The bytes at `offset` seen as a record, in place; null when they are too few.
template <Record T>
T* view_as(Bytes bytes, std::size_t offset = 0) {
    return fits(bytes.size(), offset, sizeof(T)) ? reinterpret_cast<T*>(bytes.data() + offset) : nullptr;
}

inline void append(ByteBuffer& buffer, ConstBytes bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

template <Record T>
void append_record(ByteBuffer& buffer, const T& record) {
    append(buffer, bytes_of(record));
}

}  // namespace qv
