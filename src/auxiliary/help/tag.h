// An HTML tag, read leniently: whatever the bytes are, they make some tag and reading moves on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::help {

struct Tag {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;  ///< In upper case, with the "/" of an end tag.
    std::vector<Attribute> attributes;

    /// Whether what follows a "<" is a tag, and not text.
    static bool begins(std::string_view after_bracket);
    /// Takes the tag and its ">" off the text that follows a "<".
    static Tag take(std::string_view& after_bracket);

    /// Of the last attribute with this upper-case name.
    std::optional<std::string> value_of(std::string_view attribute) const;
};

}  // namespace qv::help
