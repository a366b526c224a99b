// Reads the small part of HTML that help pages use, and ignores the rest. Any bytes give a document, in time
// proportional to their length.
#pragma once

#include <functional>

#include "auxiliary/help/document.h"

namespace qv::help {

/// `on_progress` hears now and then how many bytes have been read.
Document format_html(std::string_view html, Typesetter& typesetter, int window_width,
                     const std::function<void(std::size_t)>& on_progress = {});

}  // namespace qv::help
