// The test run's private data block, laid out by the image's field table. It shows each field as a person would type
// it: text as it stands, numbers with their decimals.
#pragma once

#include <variant>

#include "desktop/player/test_image.h"

namespace qv::desktop {

/// A text, or a number.
using TestValue = std::variant<std::string, long double>;

class TestData {
public:
    explicit TestData(const TestImage& image) : image_(image), bytes_(image.header().data_block_size, ' ') { clear(); }

    bool is_numeric(std::size_t field) const;
    /// Nothing for a group, a number that has no field, or an occurrence beyond the last.
    std::optional<TestValue> get(std::size_t field, std::size_t occurrence = 1) const;
    /// False when the value does not suit the field; the block is then unchanged.
    bool set(std::size_t field, const TestValue& value, std::size_t occurrence = 1);

    /// A check box's or radio button's field: 1 when it is ticked, 0 when not, as a number or as text.
    bool set_ticked(std::size_t field, bool ticked, std::size_t occurrence = 1);
    /// Zero for a number, spaces for text.
    bool blank(std::size_t field, std::size_t occurrence = 1);

    /// A group's bytes as text: all its repetitions, or the one given. Nothing for what is no group.
    std::optional<std::string> group_text(std::size_t group, std::optional<std::size_t> repetition = {}) const;
    /// Moves text into a group as into a text field, its numbers included. False when it is no group.
    bool set_group(std::size_t group, std::string_view text, std::optional<std::size_t> repetition = {});
    bool is_group(std::size_t field) const;

    /// What an entry field shows; empty for no field.
    std::string text_of(std::size_t field, std::size_t occurrence = 1) const;
    /// Takes what was typed. False, changing nothing, when a number field gets no number.
    bool take_text(std::size_t field, const std::string& text, std::size_t occurrence = 1);

    ConstBytes bytes() const { return bytes_; }

private:
    void clear();
    /// The bytes of one occurrence; empty when it lies outside the block.
    std::optional<std::pair<std::size_t, std::size_t>> place(std::size_t field, std::size_t occurrence) const;
    std::optional<std::pair<std::size_t, std::size_t>> group_place(std::size_t group,
                                                                   std::optional<std::size_t> repetition) const;

    const TestImage& image_;
    ByteBuffer bytes_;
};

std::string text_of(const TestValue& value);
/// Nothing when the text is no number.
std::optional<long double> number_of_text(std::string_view text);

}  // namespace qv::desktop
