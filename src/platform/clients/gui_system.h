// Starting and ending the GUI interface, and what belongs to no window.
#pragma once

#include "platform/clients/gui_caller.h"

namespace qv {

class GuiSystem : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    /// Loads the desktop. After `no_display`, the reason has been written to the console.
    GuiResult<Lat2InitRecord> initialise();
    /// For every program but the one that initialised the interface.
    GuiResult<Lat2InitRecord> join();
    Lat2Status start_up_done();
    /// Drops the events that nobody took.
    Lat2Status close_instance();
    /// Destroys every window that is left. Harmless when the interface never started.
    void shut_down();

    GuiPoint convert(GuiPoint point, UnitConversion conversion);
    GuiResult<int> colour_depth();
    GuiResult<std::string> clipboard_text();
    Lat2Status set_clipboard_text(std::string_view text);

    /// Waits for the answer.
    GuiResult<MessageAnswer> message_box(GuiHandle owner, std::uint32_t style_bits, std::string_view title,
                                         std::string_view text);
};

}  // namespace qv
