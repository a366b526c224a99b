/*
 * Files each step under its upper-cased procedure name, so that lookup ignores case, and runs the
 * steps in turn.
 */
#include "desktop/screens/runtime/procedures.h"

#include "interfaces/text.h"

namespace qv::desktop {

void Procedures::add(Procedure procedure, std::function<void()> step, Afterwards afterwards) {
    Steps& known = by_name_[to_upper(procedure.name)];
    known.steps.push_back(std::move(step));
    // One step that waits settles it for the name; later steps that return don't undo it.
    if (afterwards == Afterwards::waits) known.afterwards = afterwards;
}

std::optional<Afterwards> Procedures::run(std::string_view name) const {
    const auto found = by_name_.find(to_upper(name));
    if (found == by_name_.end()) return std::nullopt;
    for (const auto& step : found->second.steps) step();
    return found->second.afterwards;
}

}  // namespace qv::desktop
