// The procedures of one screenset, by name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/painter/procedures.h"

namespace qv::desktop {

/// What the run-time does once a procedure has run.
enum class Afterwards { returns, waits };

class Procedures {
public:
    /// Several screens may follow one procedure. They do so in the order in which they were added.
    void add(Procedure procedure, std::function<void()> step, Afterwards afterwards = Afterwards::returns);

    /// Nothing when no screen has added it.
    std::optional<Afterwards> run(std::string_view name) const;

private:
    struct Steps {
        std::vector<std::function<void()>> steps;
        Afterwards afterwards = Afterwards::returns;
    };

    std::map<std::string, Steps> by_name_;
};

}  // namespace qv::desktop
