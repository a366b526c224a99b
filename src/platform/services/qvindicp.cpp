/*
 * Turns one progress call into a dialog update: a percentage up to 100 shows the box, a larger one
 * closes it, and the answer tells whether a stop was asked for.
 */
#include "platform/services/qvindicp.h"

namespace qv {

void qvindicp(DesktopLoader& desktop, ProgressBlock& block) {
    constexpr std::uint16_t complete = 100;
    block.answer = 0;
    if (!desktop.running()) return;

    CommonDialogs& dialogs = desktop.running()->dialogs();
    if (block.percentage > complete) return dialogs.close_progress();
    const std::string_view text = trim_right(before_nul(block.text.first(block.text_length)));
    const bool can_stop = block.function != ProgressBlock::only_show;
    if (!dialogs.show_progress(block.percentage, text, can_stop)) block.answer = ProgressBlock::stop_asked;
}

}  // namespace qv
