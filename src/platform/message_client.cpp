/*
 * Packs a message's set, number, style, title and owner into a request block, calls `qverror` by
 * name and reads the answer back from the same block.
 */
#include "platform/message_client.h"

#include <deque>

namespace qv {

MessageAnswer MessageClient::show(std::string_view set, unsigned number, MessageStyle style,
                                  std::vector<std::string> inserts) {
    QverrorRequestBlock block{.number = to_word(number),
                              .message_set = set,
                              .title = title_,
                              .title_length = static_cast<std::uint8_t>(title_.view().size()),
                              .function = QverrorFunction::show,
                              .style = style.bits(),
                              .owner = owner_,
                              .has_owner = owner_ != GuiHandle::none};

    QverrorInsertList list;
    // The addresses and the texts behind them must last until the call returns. A deque grows at
    // its end without moving the addresses that it already holds, and inserts past the list's
    // places are left out.
    std::deque<ScopedAddress> addresses;
    for (std::size_t i = 0; i < std::min(inserts.size(), list.inserts.size()); ++i) {
        const Bytes text(reinterpret_cast<std::uint8_t*>(inserts[i].data()), inserts[i].size());
        list.inserts[i] = addresses.emplace_back(runtime_.addresses, text).get();
    }

    runtime_.programs.call("qverror", {bytes_of(block), Bytes{}, bytes_of(list)});
    return MessageAnswer{block.answer.value()};
}

}  // namespace qv
