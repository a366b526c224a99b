// The program `qvpaint`: the painter, with its windows or as a batch run.
#pragma once

#include "database/database.h"
#include "runtime/vxconfig.h"

namespace qv {
namespace painter {
struct Features;
enum class ToolLibrary;
}  // namespace painter

class Painter {
public:
    Painter(Runtime& runtime, Loadable<VxConfig>& config, Loadable<Database>& database)
        : runtime_(runtime), config_(config), database_(database) {}

    /// One whole run, with the words of the command line. False when it failed, or did not do all it was asked to.
    bool run(std::span<const std::string> arguments);

    /// For other programs, which need a tool library of the painter's to be there.
    void load_tools_library();
    void load_export_library();

    /// What the product's programs expect to find by name before they call into them. Their code is all in this
    /// library.
    static std::vector<std::string_view> library_names();

private:
    void require(painter::ToolLibrary library);

    Runtime& runtime_;
    Loadable<VxConfig>& config_;
    Loadable<Database>& database_;
    /// The features of the run under way, if any.
    painter::Features* running_ = nullptr;
};

}  // namespace qv
