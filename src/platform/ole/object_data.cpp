/*
 * Puts an object's name ahead of its bytes and takes it off again, so the two functions must agree
 * on one layout.
 */
#include "platform/ole/object_data.h"

namespace qv {
namespace {

constexpr std::string_view marker = "QVOBNAME";

}  // namespace

ByteBuffer object_data_header(std::string_view name) {
    name = name.substr(0, longest_object_name);
    if (name.empty()) return {};
    ByteBuffer header(marker.begin(), marker.end());
    header.push_back(static_cast<std::uint8_t>(name.size()));
    header.insert(header.end(), name.begin(), name.end());
    return header;
}

ObjectData split_object_data(ByteBuffer data) {
    const ConstBytes all(data);
    const bool marked = all.size() > marker.size() && as_text(all.first(marker.size())) == marker;
    const std::size_t length = marked ? all[marker.size()] : 0;
    // A length that runs past the end means no header: the marker, a length of 5 and only 3 more
    // bytes are 12 where 14 are needed, so everything comes back as the object's bytes.
    if (!marked || !fits(all.size(), marker.size() + 1, length)) return {std::nullopt, std::move(data)};

    const std::size_t start = marker.size() + 1;
    std::string name(as_text(all.subspan(start, length)));
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(start + length));
    return {std::move(name), std::move(data)};
}

}  // namespace qv
