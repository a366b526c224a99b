// `ccpainter`: a live common control under the window of each user control whose class has one, so that a person
// painting a window sees the control as it will look. The user control's own window lies above its sample and takes
// the mouse; a status bar or a tool bar belongs to the painted window itself, and the control window is laid over it.
#pragma once

#include <map>

#include "interfaces/bar_definition_request.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/sample_classes.h"
#include "platform/desktop_loader.h"

namespace qv {

class SamplePainter {
public:
    /// Units that the bars take.
    static constexpr int status_bar_height = 65;
    static constexpr int tool_bar_height = 108;
    /// What a sizing grip takes from the status bar's one part.
    static constexpr int grip_width = 60;

    enum class Refusal : std::uint8_t { bar_present = 0x5B, no_sample = 0x5C };

    SamplePainter(Runtime& runtime, DesktopLoader& desktop) : runtime_(runtime), desktop_(desktop) {}

    void call(CcpParmBlock& block);
    /// `ABXQ`: writes the definition copybook of the buttons that a tool-bar control's sample has.
    void describe_tool_bar(BarDefinitionRequest& request);
    /// A control window has closed: its sample goes with it.
    void window_closed(ObjectRef event);
    /// A painted window has changed its size: the control window over its status bar follows.
    void window_sized(ObjectRef event);

private:
    struct Shown {
        ObjectRef sample;
        ObjectRef window;  ///< The control window.
        ObjectRef parent;
        ControlClass type;
    };
    struct Making {
        CcpParmBlock& block;
        ObjectRef window;
        ObjectRef parent;
        GuiRect box() const { return {block.x, block.y, block.width, block.height}; }
        void answer(const GuiRect& box) const;
    };

    void create(CcpParmBlock& block);
    void remove(GuiHandle window);
    void resize(CcpParmBlock& block);
    void take_away(const Shown& shown);

    /// The sample, or a refusal.
    std::variant<ObjectRef, Refusal> build(ControlClass type, const Making& making);
    ObjectRef text_entry(const Making& making);
    ObjectRef rich_edit(const Making& making);
    ObjectRef up_down(const Making& making);
    ObjectRef picker(SampleKind kind, const Making& making);
    std::variant<ObjectRef, Refusal> status_bar(const Making& making);
    std::variant<ObjectRef, Refusal> tool_bar(const Making& making);
    ObjectRef tree_view(const Making& making);
    ObjectRef list_view(const Making& making);
    ObjectRef slider(const Making& making);
    ObjectRef progress_bar(const Making& making);

    GuiRect lay_out_status_bar(ObjectRef parent, ObjectRef window);
    GuiRect lay_out_tool_bar(ObjectRef parent, ObjectRef window);
    std::string sample_text(unsigned number);
    GuiSize text_border();

    ClassLibrary& classes() { return desktop_.running()->classes(); }
    SampleClasses& samples() { return classes().samples(); }

    Runtime& runtime_;
    DesktopLoader& desktop_;
    std::map<GuiHandle, Shown> shown_;               ///< By control window.
    std::map<ObjectRef, ObjectRef> up_downs_;        ///< By the text entry that they serve.
    std::map<ObjectRef, ObjectRef> status_windows_;  ///< By painted window: the control window over its status bar.
    std::map<ObjectRef, ObjectRef> tool_bars_;       ///< By painted window.
    std::optional<GuiSize> text_border_;
    std::vector<ObjectRef> tool_pictures_;
};

}  // namespace qv
