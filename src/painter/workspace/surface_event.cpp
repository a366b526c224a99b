/*
 * Fills an event from the block, then uses the editor's tag on the window to decide whether it
 * concerns the painter at all. If the window is only a wrapper inside a painted one, the event is
 * passed up to the parent and the wrapper is kept as the inner window.
 */
#include "painter/workspace/surface_event.h"

namespace qv::painter {

std::optional<SurfaceEvent> SurfaceEvent::of(const PntEventBlock& block, GuiClient& gui) {
    // The keys are read at this moment and not taken from the record, so the call belongs to the
    // handling of the event.
    SurfaceEvent event{.record = block.record, .keys = gui.input.key_state(), .window = block.window};
    if (block.record.type == EventType::mouse) {
        event.control_type = block.record.mouse().object_type;
        (event.control_type == GuiObjectType::window ? event.window : event.control) = block.object;
    } else if (block.record.type == EventType::control) {
        event.control_type = block.record.source;
        event.control = block.object;
    }

    auto tag = editor_tag(gui, event.window);
    if (!tag) return std::nullopt;

    const TagLetter letter = tag->letter;
    if (letter == TagLetter::ole_site || letter == TagLetter::container || letter == TagLetter::lifted_text) {
        const GuiHandle inner = std::exchange(event.window, gui.windows.parent(event.window).value_or({}));
        event.control = GuiHandle::none;
        // A lifted text is known by the handle in its tag; its own window only goes along as the
        // last member.
        if (letter == TagLetter::lifted_text) {
            event.inner_window = {ObjectKind::text, GuiHandle{tag->id.value()}, event.window, inner};
        } else {
            const bool ole = letter == TagLetter::ole_site;
            event.inner_window = {ole ? ObjectKind::ole_object : ObjectKind::group_box, inner, event.window};
        }
        // Read again for the parent, as the dialog box test below must not look at the wrapper's
        // tag.
        tag = editor_tag(gui, event.window);
        if (!tag) return std::nullopt;
    }
    event.in_dialog_box = tag->letter == TagLetter::dialog_box;
    return event;
}

}  // namespace qv::painter
