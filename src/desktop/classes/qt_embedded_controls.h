// The embedded controls on Qt: a calendar and a data grid of our own, and a placeholder for any other class.
#pragma once

#include "desktop/classes/class_objects.h"
#include "desktop/classes/qt_property_viewer.h"
#include "desktop/gui/gui.h"
#include "interfaces/embedded_controls.h"

namespace qv::desktop {

class EmbeddedControl;

// Outside callers name a control by its ObjectRef; EmbeddedControl appears only in a private
// signature, so its forward declaration is enough here.
class QtEmbeddedControls : public EmbeddedControls {
public:
    QtEmbeddedControls(Gui& gui, ClassObjects& objects) : gui_(gui), objects_(objects) {}

    std::vector<EmbeddedClass> classes() override;
    ObjectRef create(GuiHandle window, std::string_view identifier) override;
    ObjectRef load(GuiHandle window, ConstBytes contents) override;
    std::optional<ByteBuffer> save(ObjectRef control) override;
    std::string identifier(ObjectRef control) override;
    void show(ObjectRef control) override;
    void repaint(ObjectRef control) override;
    std::vector<EmbeddedProperty> properties(ObjectRef control) override;
    bool set_property(ObjectRef control, std::string_view name, const PropertyValue& value) override;
    std::vector<std::string> verbs(ObjectRef control) override;
    void do_verb(ObjectRef control, int verb) override;
    bool set_up_grid(ObjectRef control) override;
    bool define_grid_column(ObjectRef control, const GridColumn& column) override;
    void release(ObjectRef control) override;
    // The same object as qt_viewer() returns, seen through the interface. It is a member, so the
    // reference lasts as long as this object.
    PropertyViewerWindow& viewer() override { return viewer_; }
    QtPropertyViewer& qt_viewer() { return viewer_; }
    std::optional<std::string> choose_class(GuiHandle owner, std::string_view title) override;

private:
    QWidget* client_of(GuiHandle window);
    ObjectRef adopt(EmbeddedControl& control);

    Gui& gui_;
    ClassObjects& objects_;
    // Must stay below gui_: members are initialised in order of declaration, and this initialiser
    // reads gui_. It also passes *this during construction, which works because the viewer's
    // constructor stores the reference and calls nothing through it.
    QtPropertyViewer viewer_{gui_, *this};
};

}  // namespace qv::desktop
