// The environment variables that the programs see. They are a copy: setting one does not touch the process.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Environment {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    /// The process's variables, with `QVGDIR` defaulting to the resources of this installation.
    static Environment of_process();

    std::optional<std::string> get(std::string_view name) const;
    void set(std::string_view name, std::string_view value);
    const Variables& variables() const { return variables_; }

private:
    Variables variables_;
};

/// Whether `QV-PORTABLE` asks for portable screensets, as "TRUE" in any case, followed by a blank or by nothing.
/// The painter then warns of what does not port, and keeps its main window as it is in desktop mode.
bool portable_mode(const Environment& environment);

/// The directory above the `bin`, `lib` and `share` directories that the running code came with.
std::string installation_directory();

}  // namespace qv
