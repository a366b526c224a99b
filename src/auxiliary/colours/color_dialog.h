// The program `qvcolor`: the modeless dialog in which colours are picked and applied to the painter's selection.
#pragma once

#include "auxiliary/colours/object_colors.h"
#include "auxiliary/dialog_screen.h"
#include "interfaces/painter/tool_block.h"

namespace qv {

/// A call runs the dialog only until something belongs to another program, or until colours are to be applied: for
/// that the painter must first describe what is selected by then. It calls again while `tool.handing_over` is set.
class ColorDialog {
public:
    ColorDialog(Runtime& runtime, Loadable<Database>& database) : runtime_(runtime), objects_(runtime, database) {}

    void call(PntToolBlock& tool, ColorTargetRecord& target);

private:
    /// The procedure with which the screen goes on; nothing when the dialog has to end.
    using Next = std::optional<std::string_view>;

    Next enter(PntToolBlock& tool, const ColorTargetRecord& target);
    Next open(const ColorTargetRecord& target);
    Next apply(PntToolBlock& tool, const ColorTargetRecord& target);
    std::string_view take_pick();
    void refresh(ColorRole role);
    void report_run_time_error();
    void close();

    Runtime& runtime_;
    colours::ObjectColors objects_;
    ColorDialogData data_;
    auxiliary::DialogScreen screen_{runtime_.programs, color_screenset, color_data_block_version, bytes_of(data_)};
    bool open_ = false;
    bool apply_pending_ = false;
};

}  // namespace qv
