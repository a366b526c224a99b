#include "runtime/console.h"

#include <cstdio>
#include <string>

namespace qv {

namespace {

void write_to(std::FILE* stream, std::string_view line) {
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void StandardConsole::write_line(std::string_view line) {
    write_to(stderr, line);
}

void StandardConsole::write_output_line(std::string_view line) {
    write_to(stdout, line);
    std::fflush(stdout);
}

}  // namespace qv
