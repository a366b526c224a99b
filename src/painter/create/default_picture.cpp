/*
 * Parses the configured picture and falls back to `X(10)` when that yields none.
 */
#include "painter/create/default_picture.h"

namespace qv::painter {

FieldPicture default_picture(const Options& options) {
    const auto configured = parse_picture(options.default_picture);
    return configured ? *configured : *parse_picture("X(10)");
}

}  // namespace qv::painter
