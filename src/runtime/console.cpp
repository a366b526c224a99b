#include "runtime/console.h"

#include <cstdio>
#include <string>

namespace qv {

void StandardConsole::write_line(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void StandardConsole::write_output(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace qv
