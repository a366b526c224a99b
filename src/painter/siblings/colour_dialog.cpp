#include "painter/siblings/colour_dialog.h"

#include "interfaces/color_dialog_data.h"

namespace qv::painter {
namespace {

constexpr std::string_view colour_program = "qvcolor";
/// In the target's result: the dialog changed colours, besides any change that it reports in the tool block.
constexpr std::uint8_t colours_changed = 2;

/// A selection of several, and a text, show the colours of the window that holds them.
ColorTargetRecord target_of(const CurrentObject& current) {
    ColorTargetRecord target{.key = current.record, .window = current.handle, .kind = current.kind};
    if (is_group(current.kind)) {
        target.list_heap = current.heaps.members;
        target.list_count = current.heaps.member_count;
        target.window = current.window.handle;
    } else if (is_top_level(current.kind) || current.kind == ObjectKind::notebook_page) {
        target.key = current.window.record;
        target.window = current.window.handle;
    } else if (current.kind == ObjectKind::text) {
        target.key = current.heaps.text_offset;
        target.window = current.window.handle;
    }
    return target;
}

}  // namespace

void ColourDialog::run() {
    if (!siblings_.programs.require(colour_program)) return;
    ColorTargetRecord target;
    do {
        target = target_of(current_);
        if (!siblings_.tools.call(colour_program, {bytes_of(document_.tool), bytes_of(target)}, ToolButton::colours))
            break;
        if (target.result == colours_changed) {
            document_.file.mark_changed();
            // A text that is lifted for editing shows its window's background, which may be another now.
            editor_.refresh_text_background();
            target.result = 0;
        }
        siblings_.tools.take_changes();
    } while (target.result == 1);
    document_.tool.handing_over = 0;
}

void ColourDialog::closed() {
    // The painter's list of the window's texts is read again from what the dialog left in the screenset.
    editor_.reload_texts();
}

}  // namespace qv::painter
