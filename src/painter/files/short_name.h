// How a file's name is made short enough for a menu.
#pragma once

#include <string>
#include <string_view>

namespace qv::painter {

/// Drops the directory if it is the current one, and the screenset's extension. What is still longer than 40
/// characters loses directories from the right, and then the end of its name.
std::string short_name(std::string_view path, std::string_view current_directory);

}  // namespace qv::painter
