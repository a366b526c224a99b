// A page that has been laid out: pieces of text, pictures and rules, each with its place.
#pragma once

#include <string>
#include <vector>

#include "auxiliary/help/typesetter.h"

namespace qv::help {

struct LineRecord {
    std::optional<Style> style;  ///< A picture has none.
    int x = 0;
    int y = 0;  ///< A text's base line; a picture's top.
    int width = 0;
    int height = 0;
    bool underlined = false;  ///< A rule is an underlined record without text.
    std::string text;         ///< For a picture, the name of its file.
};

struct Document {
    std::vector<LineRecord> records;
    Extent size;             ///< With a margin on either side.
    bool truncated = false;  ///< It was too tall, and ends with a notice that says so.
};

}  // namespace qv::help
