/*
 * Converts texts between Qt strings and the bytes of messages, records and labels.
 */
#include "desktop/gui/core/conversions.h"

#include <QStringDecoder>

namespace qv::desktop {

QString from_message(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result becomes a QString, so this must not be `auto`, or
    // hasError would be asked too early.
    const QString decoded = decoder(QByteArrayView(text.data(), std::ssize(text)));
    return decoder.hasError() ? from_latin1(text) : decoded;
}

std::uint16_t put_text(const QString& text, Bytes area, std::size_t room) {
    return static_cast<std::uint16_t>(copy_padded(as_bytes(to_latin1(text)), slice(area, 0, room), ' '));
}

QString with_mnemonic(QString label) {
    // Doubling comes first, or the new mnemonic would be doubled too: "R&D ~Save" becomes "R&&D
    // &Save".
    return label.replace('&', "&&").replace('~', '&');
}

QString without_mnemonic(QString label) {
    return label.replace('&', "&&").remove('~');
}

}  // namespace qv::desktop
