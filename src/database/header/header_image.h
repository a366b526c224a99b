// The blob that holds a screenset's header record and, behind it, the texts that the record says are present.
#pragma once

#include <optional>
#include <string>

#include "interfaces/db_head_record.h"

namespace qv::database {

class HeaderImage {
public:
    /// The header of a screenset that has none yet.
    HeaderImage();
    /// Nothing when the blob is shorter than its flags and lengths require.
    static std::optional<HeaderImage> parse(ConstBytes blob);
    ByteBuffer pack() const;

    /// With the fields filled in that earlier versions left blank.
    DbHeadRecord record() const;
    /// The flags of the texts go on describing the texts, whatever `record` says.
    void set_record(const DbHeadRecord& record);

    const std::optional<std::string>& text(HeaderText which) const { return texts_[number_of(which)]; }
    /// An empty text is dropped.
    void set_text(HeaderText which, std::string_view text);

private:
    DbHeadRecord record_;
    std::array<std::optional<std::string>, all_header_texts.size()> texts_;
};

}  // namespace qv::database
