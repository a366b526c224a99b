/*
 * Routes four names to one sample painter, reached through its Loadable at call time. Only
 * ccpainter carries the canceller.
 */
#include "library/sample_entries.h"

#include "runtime/runtime.h"

namespace qv {

SamplePrograms::SamplePrograms(Runtime& runtime, DesktopLoader& desktop) : painter_(runtime, desktop) {
    using Object = const Native<ObjectRef>&;
    ProgramTable& programs = runtime.programs;
    // The lambdas keep a pointer to this object, so it must stay where it was built while its
    // names can be called.
    programs.add("ccpainter", entry([this](CcpParmBlock& block) { painter_->call(block); }), painter_.canceller());
    programs.add(bar_definition_writer,
                 entry([this](BarDefinitionRequest& request) { painter_->describe_tool_bar(request); }));
    programs.add("ccpainterClosedWindow", entry([this](Object event) { painter_->window_closed(event); }));
    programs.add("ccpainterSizedWindow", entry([this](Object event) { painter_->window_sized(event); }));
}

}  // namespace qv
