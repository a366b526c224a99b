// The pointer's place and shape.
#include <QApplication>

#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// Climbs from the object around the topmost widget at that place to the nearest window, and gives
// null when the chain ends without one.
GuiObject* window_at(Gui& gui, QPoint pointer) {
    GuiObject* object = gui.objects.around(QApplication::widgetAt(pointer));
    while (object && object->type() != GuiObjectType::window) object = object->parent_object();
    return object;
}

Lat2Status pointer_position(Gui& gui, Lat2ParmBlock& block, Lat2PointerRecord& record) {
    // The place belongs to the last mouse event taken, so it fits what the program is handling
    // even if the mouse has moved on.
    const QPoint pointer = gui.events.delivered().pointer;
    // A given handle only chooses whose coordinates are used. The pointer need not lie in that
    // window, so the result can be negative or beyond its size.
    const GuiObject* const window =
        block.handle == GuiHandle::none ? window_at(gui, pointer) : gui.objects.find(block.handle);
    if (!window) return Lat2Status::no_such_object;

    const GuiPoint place = to_units(window->client().mapFromGlobal(pointer));
    // A caller that passed no handle learns here which window was found.
    block.handle = window->handle();
    record.x = place.x;
    record.y = place.y;
    return Lat2Status::ok;
}

Lat2Status set_pointer(GuiObject& window, const Lat2PointerRecord& record, Bytes text) {
    constexpr std::array<std::pair<std::string_view, Qt::CursorShape>, 4> shapes{{
        {pointer_name::arrow, Qt::ArrowCursor},
        {pointer_name::wait, Qt::WaitCursor},
        {pointer_name::falling_diagonal, Qt::SizeFDiagCursor},
        {pointer_name::rising_diagonal, Qt::SizeBDiagCursor},
    }};
    // Padding at the end and the case of letters do not affect the match.
    const std::string_view name = trim_right(bytes_in(text, record.name_length));
    for (const auto& [known, shape] : shapes) {
        if (!equal_ignoring_case(name, known)) continue;
        // With no cursor of its own a window shows its parent's, which may yet become the hourglass.
        shape == Qt::ArrowCursor ? window.widget().unsetCursor() : window.widget().setCursor(shape);
        return Lat2Status::ok;
    }
    // An unknown name leaves the window's cursor as it was.
    return Lat2Status::unavailable;
}

}  // namespace

void add_pointer_functions(FunctionTable& table) {
    table.add(Lat2Function::pointer_position, pointer_position);
    table.add(Lat2Function::set_pointer, set_pointer);
}

}  // namespace qv::desktop
