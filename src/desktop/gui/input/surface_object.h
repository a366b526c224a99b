// An object that the back end created. Its widget is real but inert: the input meant for it becomes events.
#pragma once

#include "desktop/gui/core/gui_object.h"

class QKeyEvent;
class QMouseEvent;

namespace qv::desktop {

class SurfaceObject : public GuiObject {
protected:
    SurfaceObject(Gui& gui, QWidget& widget, GuiObjectType type, GuiObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void take_input_of(QWidget& part);

    /// Presses, releases and moves with a button held.
    virtual void mouse(QWidget& part, const QMouseEvent& event);
    /// The pointer moves with no button held, and not over a handle.
    virtual void hover(QWidget& /*part*/, QPoint /*place*/) { gui().hover_cursor.clear(); }
    /// Shows the handle's cursor when it is.
    bool is_over_handle(const QMouseEvent& event);

private:
    void key(const QKeyEvent& event);
};

}  // namespace qv::desktop
