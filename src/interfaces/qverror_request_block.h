// The block of the message display `qverror`. An area for a fetched text, and then a `QverrorInsertList`, may follow.
#pragma once

#include "interfaces/lat2_window_records.h"

namespace qv {

enum class QverrorFunction : std::uint8_t {
    show = 0,
    fetch = 1,
    fetch_with_length = 2,  ///< `answer`: in, the room for the text; out, its length, 0 when there is none.
    initialise = 3,
};

struct QverrorRequestBlock {
    Native<std::uint16_t> number;
    Text<14> message_set;
    Text<26> title;
    std::uint8_t title_length = 0;
    QverrorFunction function = QverrorFunction::show;
    Native<std::uint32_t> style;  ///< The bits of a `MessageStyle`.
    Text<100> insert_1;           ///< After `initialise`: a `QverrorMessageFile`.
    Text<32> insert_2;
    Text<32> insert_3;
    Native<std::uint16_t> answer;  ///< A `MessageAnswer`.
    Native<GuiHandle> owner;
    std::uint8_t has_owner = 0;
};
static_assert(sizeof(QverrorRequestBlock) == 219 && offsetof(QverrorRequestBlock, answer) == 212);

struct QverrorMessageFile {
    BigEndian<std::uint16_t> set_number;
    Text<12> directory;
    Text<14> name;
};

/// Inserts of any length, which stand in for those of the block.
struct QverrorInsertList {
    Reserved<2> before_inserts;
    std::array<Native<Address>, 3> inserts;
};
static_assert(sizeof(QverrorInsertList) == 14);

}  // namespace qv
