/*
 * Brings up a real widget that takes no focus or drops, and keeps it at a rectangle held in units.
 * A derived constructor builds its widget in full and then calls appear, which places and shows
 * it. Later moves and font changes both end in the virtual place, so a kind of control can adjust
 * itself there.
 */
#include "desktop/gui/controls/control.h"

#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

void make_inert(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAcceptDrops(false);
    widget.unsetCursor();
    // The search covers only parts that exist now, so appear must follow their creation.
    for (QWidget* const part : widget.findChildren<QWidget*>()) {
        part->setFocusPolicy(Qt::NoFocus);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void control_metrics(const GuiObject& control, Lat2PointRecord& record) {
    record.x = 0;
    record.y = control.base_line();
}

}  // namespace

Control::Control(GuiObject& parent, QWidget& widget, GuiObjectType type)
    : SurfaceObject(parent.gui(), widget, type, &parent) {
    // Qualified, so that nothing is placed before appear.
    GuiObject::set_font(gui().current_font);
}

void Control::appear(const GuiRect& bounds, ControlStyles style) {
    make_inert(widget());
    // Filters see the mouse even on a disabled widget, so it can still be selected.
    widget().setEnabled(!style.has(ControlStyle::disabled));
    place(bounds);
    widget().show();
}

void Control::place(const GuiRect& bounds) {
    const GuiRect before = std::exchange(bounds_, within_reach(bounds));
    const QRect pixels = to_pixels(outline());
    widget().setGeometry(QRect(pixels.topLeft(), widget_size(pixels.size())));
    placed(before);
}

void Control::set_font(const TextFont& font) {
    GuiObject::set_font(font);
    place(bounds());
}

void add_control_functions(FunctionTable& table) {
    table.add(Lat2Function::control_metrics, control_metrics);
}

}  // namespace qv::desktop
