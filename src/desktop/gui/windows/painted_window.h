// A window that the back end created. The person can drag it by its title and size it by its border, and on the desktop
// the window manager can move and size it too; it reports that, and a press on its close button, as events. Its other
// two buttons are only part of the design and do nothing.
#pragma once

#include "desktop/gui/input/surface_object.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {

class PaintedWindow : public SurfaceObject {
public:
    /// Without a parent it is a top-level window.
    PaintedWindow(Gui& gui, GuiObject* parent, const Lat2ObjectRecord& record, const QString& title);

    WindowFrame& frame() const { return static_cast<WindowFrame&>(widget()); }
    QWidget& client() const override { return frame().client(); }

    GuiRect bounds() const override;
    void place(const GuiRect& bounds) override;
    GuiRect outline() const override;

    WindowStyles window_style() const override;
    void set_window_style(WindowStyles style) override;
    QString text() const override { return frame().windowTitle(); }
    void set_text(const QString& text) override;

    void activate() override;
    void present(GuiObject& /*child*/) override { activate(); }
    void set_marked(bool marked) override;

    QScrollBar* scroll_bar(Qt::Orientation orientation) const override { return &frame().bar(orientation); }
    QWidget* menu_root() override { return &frame().menu(); }
    void menus_changed() override { place(bounds()); }

private:
    /// The frame under a held button.
    struct FrameGrip {
        WindowFrame::Part part;
        QPoint press;
        GuiRect start;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouse(QWidget& part, const QMouseEvent& event) override;
    void hover(QWidget& part, QPoint place) override;

    void press_frame(const WindowFrame::Part& part, const QMouseEvent& event);
    void drag_frame(QPoint pointer);
    void release_frame(const QMouseEvent& event);
    bool changed_by_window_manager() const;
    void moved_by_window_manager();
    void sized_by_window_manager();
    void become_active();
    void show_emphasis();

    GuiRect bounds_;
    bool marked_ = false;
    std::optional<FrameGrip> grip_;
};

}  // namespace qv::desktop
