// `PROGOCX`: puts embedded controls on the windows being designed, keeps them by the handles of their windows, and
// carries their saved data, properties and verbs between the painter, the form editor and the controls.
#pragma once

#include <map>
#include <set>

#include "interfaces/bar_records.h"
#include "interfaces/embedded_controls.h"
#include "interfaces/progocx_parm_block.h"
#include "platform/desktop_loader.h"
#include "platform/gui_client.h"

namespace qv {

/// A control's saved data, as the screenset keeps it: this tag, a skip length, what to skip, then what the control
/// saved. The skip length is in native order; we write 0.
struct ActivexDataHeader {
    Text<12> tag;
    Native<std::uint32_t> skip_length;
};
static_assert(sizeof(ActivexDataHeader) == 16);
inline constexpr std::string_view activex_data_tag = "VXQV30AXDATA";

class ActivexSupport {
public:
    static constexpr std::string_view closed_window_entry = "POCXOnClosedWindow";

    ActivexSupport(Runtime& runtime, DesktopLoader& desktop)
        : runtime_(runtime), desktop_(desktop), gui_(runtime.programs) {}
    ~ActivexSupport();
    ActivexSupport(const ActivexSupport&) = delete;
    ActivexSupport& operator=(const ActivexSupport&) = delete;

    void call(ProgocxParmBlock& block);
    void window_closed(ObjectRef event);

private:
    /// The caller's block, its text seen in the layout that most functions use.
    struct Call {
        ProgocxParmBlock& block;
        OcxPlacementText& text;

        GuiHandle window() const { return block.control; }
        /// A class name ends at a zero byte or at the padding.
        std::string class_name() const { return std::string(trim_right(before_nul(text.class_text.padded()))); }
    };

    void perform(Call& call);

    void open_container(Call& call);
    void create_from_class(Call& call);
    void place_control(Call& call);
    void save_data(Call& call);
    void load_saved(Call& call);
    void recreate(Call& call);
    void hide_properties(Call& call);
    void grid_defaults(Call& call);
    void grid_columns(Call& call);
    void do_verb(Call& call);
    void verb_menu(Call& call);
    void show_properties(Call& call);
    void insert_dialog(Call& call);
    void add_by_identifier(Call& call);

    /// The control of a window, which becomes current. None when the window has none.
    ObjectRef look_up(GuiHandle window);
    void place(Call& call);
    /// The size of the control's data as the caller will store it, or 0 when it cannot be saved.
    std::uint32_t measure();
    /// Without a control, nothing is registered, and the size is that of the header alone.
    void make_current(Call& call, ObjectRef control);
    void enter(GuiHandle window, ObjectRef control);
    void forget(ObjectRef control);
    void view(ViewerFunction function, GuiHandle window);
    void request_viewer(ViewerFunction function, GuiHandle window);
    void offer_tool(const std::string& identifier);

    ClassLibrary* classes();
    EmbeddedControls* controls();

    Runtime& runtime_;
    DesktopLoader& desktop_;
    GuiClient gui_;

    std::map<GuiHandle, ObjectRef> controls_;
    std::map<ObjectRef, GuiHandle> windows_;  ///< A closing window no longer answers its handle.
    std::set<GuiHandle> containers_;
    ObjectRef current_ = ObjectRef::none;
    GuiHandle container_ = GuiHandle::none;
    bool first_container_ = true;
    std::optional<ByteBuffer> measured_;  ///< What the control saved when it was last measured.
    std::optional<Address> advanced_;     ///< The last start of stream contents that a load answered.

    PrpvwParmBlock viewer_{};
    GuiHandle bottom_window_ = GuiHandle::none;
    ObjectRef grid_ = ObjectRef::none;
    std::uint32_t tool_count_ = 0;
};

}  // namespace qv
