// Where reports go when there is no window to show them in.
#pragma once

#include <string_view>

namespace qv {

class Console {
public:
    virtual ~Console() = default;
    /// A report, on standard error.
    virtual void write_line(std::string_view line) = 0;
    /// The few lines that a program writes as its output, on standard output.
    virtual void write_output_line(std::string_view line) = 0;
};

class StandardConsole : public Console {
public:
    void write_line(std::string_view line) override;
    void write_output_line(std::string_view line) override;
};

}  // namespace qv
