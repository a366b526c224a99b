#include "painter/siblings/test_control.h"

#include "interfaces/painter/data/options.h"

namespace qv::painter {
namespace {

/// What the server receives of the control block, and so the most of the base name that reaches it.
constexpr std::size_t control_part_for_server = 220;
constexpr std::size_t base_name_for_server = control_part_for_server - offsetof(TestControlBlock, base_name);

}  // namespace

TestControlBlock TestControl::block(bool second_form, const TestImage& image, TestWay way) const {
    TestControlBlock control{.instance = tool_.instance,
                             .control_code = second_form ? ControlCode::test_second_form : ControlCode::test,
                             .image_heap = image.image.id(),
                             .names_heap = image.names.id()};
    const std::string base = file_.untitled() ? std::string() : FileNameParts::split(file_.name).base;
    // The name is cut to its room, and its length with it, so that nobody reads past what was copied.
    const std::size_t room = way == TestWay::server ? base_name_for_server : TestControlBlock::longest_base_name;
    const std::string kept = base.substr(0, std::min(base.size(), room));
    control.base_name = kept;
    control.base_name_length = static_cast<std::uint16_t>(kept.size());
    const GuiPoint origin = painted_origin();
    control.painted_x = origin.x;
    control.painted_y = origin.y;
    return control;
}

/// On the desktop the painted windows stand on the screen itself; otherwise inside the workspace.
GuiPoint TestControl::painted_origin() const {
    if (clients_.screens[pnt::desktop_mode] || clients_.editor.workspace() == GuiHandle::none) return {};
    const GuiPoint units =
        clients_.gui.windows.map_point({0, 0}, clients_.editor.workspace(), GuiHandle::none).value_or(GuiPoint{});
    return {units.x / units_per_pixel, units.y / units_per_pixel};
}

}  // namespace qv::painter
