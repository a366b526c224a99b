// The texts that people read, by message set and number. A set is the file `messages/<set>.msg` in the product
// directory, with a line for each message:
//
//     # A comment.
//     19 The file %1 was not found.\nCheck the name and try again.
//
// %1 to %9 stand for inserts, %% for a percent sign, \n for a line break and \\ for a backslash. A text in double
// quotes keeps the blanks at its ends.
#pragma once

#include <initializer_list>
#include <map>

#include "runtime/file_names.h"

namespace qv {

class MessageCatalogue {
public:
    MessageCatalogue(FileSystem& files, const FileNames& names) : files_(files), names_(names) {}

    /// The message with its inserts filled in, less their trailing blanks. Set names ignore case and padding.
    std::optional<std::string> text(std::string_view set, unsigned number,
                                    std::initializer_list<std::string_view> inserts = {});
    /// With the inserts as they are, blanks and all: for values that a person typed, which are not padded fields.
    std::optional<std::string> text_as_given(std::string_view set, unsigned number,
                                             std::initializer_list<std::string_view> inserts = {});

private:
    using MessageSet = std::map<unsigned, std::string>;

    const MessageSet& load(std::string_view set);
    /// The text with its %1, %2... still in it; nothing when the set has no such number.
    const std::string* find(std::string_view set, unsigned number);

    FileSystem& files_;
    const FileNames& names_;
    std::map<std::string, MessageSet> sets_;
};

}  // namespace qv
