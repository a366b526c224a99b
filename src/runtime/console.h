// Where reports go when there is no window to show them in.
#pragma once

#include <string_view>

namespace qv {

class Console {
public:
    virtual ~Console() = default;
    virtual void write_line(std::string_view line) = 0;
};

class StandardErrorConsole : public Console {
public:
    void write_line(std::string_view line) override;
};

}  // namespace qv
