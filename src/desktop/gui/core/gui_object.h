// Whatever has a GUI handle. The object is a Qt child of its widget, so that it dies with it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "desktop/gui/gui.h"
#include "interfaces/window_system.h"

class QScrollBar;

namespace qv::desktop {

class MarkLayer;
class TextLayer;
class WindowMenus;

enum class Ownership { created, adopted };

class GuiObject : public QObject {
public:
    ~GuiObject() override;

    GuiHandle handle() const { return handle_; }
    GuiObjectType type() const { return type_; }
    Ownership ownership() const { return ownership_; }
    Gui& gui() const { return gui_; }
    QWidget& widget() const { return *widget_; }
    /// Where the objects inside it lie.
    virtual QWidget& client() const { return widget(); }
    /// Null for a top-level window.
    virtual GuiObject* parent_object() const { return gui_.objects.find(parent_); }
    GuiHandle parent_handle() const;
    bool holds_objects() const { return type_ == GuiObjectType::window || type_ == GuiObjectType::notebook; }

    /// In units, as callers give and take it. What they placed comes back exactly, though the widget has whole pixels.
    virtual GuiRect bounds() const = 0;
    virtual void place(const GuiRect& bounds) = 0;
    /// How far the top lies above the y of `bounds`.
    virtual int base_line() const { return 0; }
    /// What the object covers in its parent, in units.
    virtual GuiRect outline() const;
    virtual QRect screen_rect() const;

    virtual WindowStyles window_style() const { return {}; }
    virtual void set_window_style(WindowStyles) {}
    virtual QString text() const;
    virtual void set_text(const QString& text);
    const TextFont& font() const { return font_; }
    virtual void set_font(const TextFont& font);
    QColor colour(ColourRole role) const;
    /// An invalid colour stands for the usual one.
    virtual void set_colour(ColourRole role, const QColor& colour);

    /// Restores it, shows it and brings it to the top.
    virtual void activate();
    /// Makes an object inside this one seen.
    virtual void present(GuiObject& /*child*/) {}
    virtual void set_marked(bool marked);
    void raise();
    void lower();
    virtual void destroy();

    /// The list or the combo box that holds its items, if it has any.
    virtual QWidget& item_view() const { return widget(); }
    virtual QScrollBar* scroll_bar(Qt::Orientation orientation) const;
    /// Where the items of its menu bar go; null when it can have none.
    virtual QWidget* menu_root() { return nullptr; }
    virtual void menus_changed() {}
    WindowMenus& menus();
    TextLayer& texts();
    MarkLayer& marks();

    /// Offers a message to the window procedure. True when that has dealt with it.
    bool notify(WindowMessage message, int first = 0, int second = 0);

    WindowTag tag;
    WindowProcedure procedure;

protected:
    GuiObject(Gui& gui, QWidget& widget, GuiObjectType type, GuiObject* parent, Ownership ownership);

    /// To be called when `bounds` has changed.
    void placed(const GuiRect& before);

private:
    void keep_layers_in_order();

    Gui& gui_;
    QWidget* widget_;
    GuiObjectType type_;
    Ownership ownership_;
    GuiHandle parent_;
    GuiHandle handle_;
    TextFont font_;
    QPointer<TextLayer> texts_;
    QPointer<MarkLayer> marks_;
    std::unique_ptr<WindowMenus> menus_;
};

/// The object whose widget it is, if it is an object's widget.
const GuiObject* object_of(const QObject& widget);

}  // namespace qv::desktop
