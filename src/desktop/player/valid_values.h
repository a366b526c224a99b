// The values that a field of the data block may take, as the table of values and ranges of its checks in the run-time
// image gives them. A field without such a table takes any value.
#pragma once

#include <string>
#include <vector>

#include "desktop/player/test_data.h"

namespace qv::desktop {

class ValidValues {
public:
    /// The table of `field`; an empty one when it has none, or when the image's is damaged.
    static ValidValues of(const TestImage& image, std::size_t field);

    bool empty() const { return choices_.empty(); }
    bool takes(const TestValue& value) const;
    /// Whether two values are the same to the table, which holds as much of a text as it compares.
    bool same(const TestValue& one, const TestValue& other) const { return value_of(one) == value_of(other); }
    /// As a person writes the table in the field's definition: "18 to 65, 70".
    std::string listed() const;

private:
    /// A number without its point, as many digits after it as the field has; or text as long as an item holds.
    using Value = std::variant<std::int64_t, std::string>;
    /// A single value is a range of one.
    struct Choice {
        Value first;
        Value last;
    };

    Value value_of(const TestValue& value) const;
    std::string text_of(const Value& value) const;

    std::vector<Choice> choices_;
    int decimals_ = 0;
    std::size_t text_length_ = 0;  ///< 0 for a field of a number.
};

}  // namespace qv::desktop
