// The pages of the painter's help, and the topic numbers that each answers. `help/pages.txt` in the product
// directory lists them, the contents first.
#pragma once

#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace qv::desktop {

struct HelpPage {
    std::string file_name;
    std::string title;
    std::vector<std::uint32_t> topics;
};

std::vector<HelpPage> read_help_pages(Runtime& runtime);

}  // namespace qv::desktop
