/*
 * Works out the inserts of a request and then, by the block's function, shows the message, copies
 * its text to the caller's area or names the message file. Results go back in the caller's own
 * block and text area. Without a running desktop, showing means one console line and a cautious
 * answer.
 */
#include "platform/services/qverror.h"

#include "platform/platform_messages.h"

namespace qv {

using platform::Message;

void Qverror::call(QverrorRequestBlock& request, Bytes text_area, ConstBytes insert_list) {
    const Inserts inserts = inserts_of(request, insert_list);
    const auto fetch_into = [&](Bytes area) {
        return copy_padded(as_bytes(text_of(request, inserts).value_or("")), area, ' ');
    };
    switch (request.function) {
    case QverrorFunction::show: show(request, inserts); break;
    case QverrorFunction::fetch: fetch_into(text_area); break;
    case QverrorFunction::fetch_with_length:
        // `answer` works both ways: it comes in as the room to use in the text area and goes out
        // as the count that `copy_padded` returns.
        request.answer = static_cast<std::uint16_t>(fetch_into(slice(text_area, 0, request.answer)));
        break;
    case QverrorFunction::initialise:
        const QverrorMessageFile file{1, "messages", to_lower(request.message_set.view())};
        copy_padded(bytes_of(file), bytes_of(request.insert_1), ' ');
        break;
    }
}

Qverror::Inserts Qverror::inserts_of(const QverrorRequestBlock& request, ConstBytes insert_list) const {
    const auto list = load_padded<QverrorInsertList>(insert_list);
    const std::array in_block{request.insert_1.view(), request.insert_2.view(), request.insert_3.view()};
    Inserts inserts;
    for (std::size_t i = 0; i < inserts.size(); ++i) {
        // The choice is made for each insert by itself: an address that leads to no bytes falls
        // back to the insert in the same place in the block.
        const Bytes addressed = runtime_.addresses.resolve(list.inserts[i]);
        inserts[i] = trim_right(before_nul(addressed.empty() ? in_block[i] : as_text(addressed)));
    }
    return inserts;
}

std::optional<std::string> Qverror::text_of(const QverrorRequestBlock& request, const Inserts& inserts) {
    return runtime_.messages.text(before_nul(request.message_set.view()), request.number,
                                  {inserts[0], inserts[1], inserts[2]});
}

void Qverror::show(QverrorRequestBlock& request, const Inserts& inserts) {
    std::optional<std::string> text = text_of(request, inserts);
    if (!text) {
        // A message that is not in the catalogue is still reported, with its number, set and
        // inserts, so that what the caller wanted to say is not lost.
        const std::string details = inserts[0] + ' ' + inserts[1] + ' ' + inserts[2];
        text = message_text(runtime_.messages, Message::message_missing,
                            {std::to_string(request.number), request.message_set.view(), trim(details)});
    }

    const auto style = MessageStyle::from_bits(request.style);
    if (!desktop_.running()) {
        // A line for each message is what a script that reads the console expects.
        std::replace(text->begin(), text->end(), '\n', ' ');
        runtime_.console.write_line(trim_right(*text));
        request.answer = number_of(cautious_answer(style.buttons));
        return;
    }
    // The title is cut to its stated length, then at a zero byte, then trimmed, so a title of
    // blanks counts as none and gets the product name.
    std::string title(trim_right(before_nul(request.title.first(request.title_length))));
    if (title.empty()) title = message_text(runtime_.messages, Message::product_name);
    request.answer = number_of(desktop_.running()->dialogs().show_message(request.owner, style, title, *text));
}

}  // namespace qv
