/*
 * Wraps an existing Qt widget in a GUI object so that calls made with a handle can work on it.
 * `adopt` reuses the object already registered for the widget or makes an `AdoptedWidget`, and
 * returns its handle. The other two functions start from such a handle, look its object up anew,
 * and do nothing or give null when none is found.
 */
#include "desktop/gui/adoption.h"

#include <QMenuBar>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/windows/window_menus.h"

namespace qv::desktop {
namespace {

class AdoptedWidget : public GuiObject {
public:
    AdoptedWidget(Gui& gui, QWidget& widget, QWidget& client)
        : GuiObject(gui, widget, GuiObjectType::window, nullptr, Ownership::adopted), client_(&client) {}

    // The `QPointer` turns null when the client widget is deleted first; the adopted widget then
    // stands in for it.
    QWidget& client() const override { return client_ ? *client_ : widget(); }

    GuiObject* parent_object() const override {
        return widget().isWindow() ? nullptr : gui().objects.around(widget().parentWidget());
    }

    /// Of a window, the inside: where its frame lies is known only once the window manager has drawn it, and a
    /// place that is read is placed again.
    GuiRect bounds() const override { return to_units(widget().geometry()); }

    void place(const GuiRect& wanted) override {
        if (!widget().isWindow()) return;
        // Position and size are compared in units and applied separately, so a part that did not
        // change is left untouched.
        const GuiRect now = bounds();
        if (wanted.position() != now.position()) {
            // Qt's `setGeometry` places the inside of a window, as `bounds` reads it, whereas
            // `move` would place the frame.
            widget().setGeometry(QRect(to_pixels(wanted.position()), widget().size()));
        }
        if (wanted.size() != now.size()) widget().resize(to_pixels(wanted.size()));
    }

    QRect screen_rect() const override {
        return widget().isWindow() ? widget().frameGeometry() : QRect(widget().mapToGlobal(QPoint()), widget().size());
    }

    WindowStyles window_style() const override {
        WindowStyles style;
        style.set(WindowStyle::minimised, widget().isMinimized());
        style.set(WindowStyle::maximised, widget().isMaximized());
        style.set(WindowStyle::visible, widget().isVisible());
        return style;
    }

    /// The window manager draws its frame, so of a style only the wish to be maximised counts.
    void set_window_style(WindowStyles style) override {
        if (style.has(WindowStyle::maximised)) widget().setWindowState(Qt::WindowMaximized);
    }

    void destroy() override { widget().hide(); }

    QWidget* menu_root() override { return widget().findChild<QMenuBar*>(); }

private:
    QPointer<QWidget> client_;
};

}  // namespace

GuiHandle adopt(Gui& gui, QWidget& widget, QWidget* client, const WindowTag& tag) {
    // What `around` finds may belong to a different widget, so its handle is reused only if its
    // widget is this very one.
    const GuiObject* const known = gui.objects.around(&widget);
    if (known && &known->widget() == &widget) return known->handle();

    auto* const object = new AdoptedWidget(gui, widget, client ? *client : widget);
    object->tag = tag;
    return object->handle();
}

void adopt_menu_item(Gui& gui, GuiHandle window, std::uint16_t id, QAction& action) {
    if (GuiObject* const object = gui.objects.find(window)) object->menus().adopt(id, action);
}

QWidget* client_of(Gui& gui, GuiHandle object) {
    GuiObject* const found = gui.objects.find(object);
    return found ? &found->client() : nullptr;
}

}  // namespace qv::desktop
