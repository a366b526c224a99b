// Where reports go when there is no window to show them in.
#pragma once

#include <string_view>

namespace qv {

class Console {
public:
    virtual ~Console() = default;
    /// A report, which goes to standard error.
    virtual void write_line(std::string_view line) = 0;
    /// What the person asked for, such as the usage, which goes to standard output.
    virtual void write_output(std::string_view line) = 0;
};

class StandardConsole : public Console {
public:
    void write_line(std::string_view line) override;
    void write_output(std::string_view line) override;
};

}  // namespace qv
