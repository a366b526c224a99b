// Controls of every kind. A new control is visible and takes the current font. `GuiWindows` moves and sizes any of
// them, so that no caller needs to know the kind for that.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"
#include "platform/clients/gui_caller.h"

namespace qv {

class GuiControls : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    Lat2Status destroy(GuiHandle control);
    /// How far the control's top lies above its y. It depends on the kind, the font and the frame, never on the size.
    GuiResult<int> base_line(GuiHandle control);

    /// A `fitted` button or entry field sizes itself when it is made. A bitmap that is not found is `unavailable`.
    GuiResult<GuiHandle> create_button(GuiHandle window, Lat2ButtonRecord record, std::string_view text);
    /// Its bounds, text, style and state; the kind cannot change.
    Lat2Status set_button(GuiHandle button, Lat2ButtonRecord record, std::string_view text);
    GuiResult<Lat2ButtonRecord> read_button(GuiHandle button);
    /// The size that suits the text in the current font.
    GuiResult<GuiSize> measure_button(Lat2ButtonRecord record, std::string_view text);

    GuiResult<GuiHandle> create_scroll_bar(GuiHandle window, Lat2ScrollBarRecord record);
    GuiResult<Lat2ScrollBarRecord> read_scroll_bar(GuiHandle scroll_bar);
    /// The style, the range, the position and the page.
    Lat2Status set_scroll_range(GuiHandle scroll_bar, Lat2ScrollBarRecord record);
    Lat2Status set_window_scroll_range(GuiHandle window, Lat2ScrollBarRecord record);
    Lat2Status set_window_scroll_position(GuiHandle window, Orientation orientation, int position, int page);
    Lat2Status set_window_scroll_steps(GuiHandle window, Orientation orientation, int line, int page);
    /// Of a scroll bar control and of a window's scroll bar alike.
    int scroll_bar_thickness();

    /// An entry field of one line or of several, by its layout.
    GuiResult<GuiHandle> create_field(GuiHandle window, Lat2FieldRecord record, std::string_view text = {});
    GuiResult<Lat2FieldRecord> read_field(GuiHandle field);
    GuiResult<std::string> field_text(GuiHandle field);
    Lat2Status set_field_text(GuiHandle field, std::string_view text);
    /// For one line in the current font: the width of the text alone, and the height with the style's frame.
    GuiResult<GuiSize> measure_field(ControlStyles style, std::string_view text);
    /// The thickness of an entry field's frame at the left and at the top.
    GuiResult<GuiSize> field_allowances();

    GuiResult<GuiHandle> create_list(GuiHandle window, Lat2ListRecord record);
    GuiResult<Lat2ListRecord> read_list(GuiHandle list);

    GuiResult<GuiHandle> create_selection_box(GuiHandle window, Lat2SelectionBoxRecord record);
    GuiResult<Lat2SelectionBoxRecord> read_selection_box(GuiHandle box);
    GuiResult<std::string> selection_text(GuiHandle box);
    Lat2Status set_selection_text(GuiHandle box, std::string_view text);

    GuiResult<GuiHandle> create_group_box(GuiHandle window, const GuiRect& bounds, std::string_view title);
    Lat2Status set_group_box(GuiHandle box, const GuiRect& bounds, std::string_view title);

    /// A label is always as large as its text.
    GuiResult<GuiHandle> create_label(GuiHandle window, GuiPoint base_line, std::string_view text);
    GuiResult<std::string> label_text(GuiHandle label);
    Lat2Status set_label_text(GuiHandle label, std::string_view text);
    GuiResult<Lat2TextRecord> label_extent(GuiHandle label);

    GuiResult<GuiHandle> create_progress(GuiHandle window, const GuiRect& bounds);
    Lat2Status set_progress(GuiHandle progress, int percent, std::string_view text);

private:
    template <Record T>
    GuiResult<GuiHandle> create_with_text(Lat2Function function, GuiHandle window, T record, std::string_view text);
    template <Record T>
    GuiResult<T> send_text(Lat2Function function, GuiHandle control, T record, std::string_view text);
    template <Record T>
    GuiResult<std::string> read_text(Lat2Function function, GuiHandle control);
};

}  // namespace qv
