// The class library on Qt: its families, and the callbacks that tie their events to entries.
#pragma once

#include <set>

#include "desktop/classes/qt_embedded_controls.h"
#include "desktop/classes/qt_menus.h"
#include "desktop/classes/qt_samples.h"
#include "desktop/classes/qt_status_bars.h"
#include "desktop/classes/qt_tool_bars.h"
#include "desktop/classes/qt_windows.h"

namespace qv::desktop {

// Joins the families of classes over one table of objects, so that a reference given out by one
// family can be used with another. The order of the members matters: the families take references
// to `gui_` and `objects_`, which must therefore be declared before them.
class QtClassLibrary : public ClassLibrary {
public:
    explicit QtClassLibrary(Gui& gui) : gui_(gui) {}

    WindowClasses& windows() override { return windows_; }
    MenuClasses& menus() override { return menus_; }
    ToolBarClasses& tool_bars() override { return tool_bars_; }
    StatusBarClasses& status_bars() override { return status_bars_; }
    EmbeddedControls& embedded_controls() override { return embedded_controls_; }
    // The Qt type, for callers on the desktop side that need more than the interface offers.
    QtPropertyViewer& property_viewer() { return embedded_controls_.qt_viewer(); }
    SampleClasses& samples() override { return samples_; }

    void set_event(ObjectRef object, ClassEvent event, std::string_view entry) override;
    ObjectRef source_of(ObjectRef event) override;
    // Queued with the other GUI events and not delivered through the entries tied here.
    void post(const UserControlEvent& event) override { gui_.events.post_request(event); }

    LockKeys lock_keys() override;
    // Objects that the table does not own only lose their reference; they are not deleted.
    void release(ObjectRef object) override { objects_.release(object); }

    ClassObjects& objects() { return objects_; }

private:
    using Tie = std::pair<ObjectRef, ClassEvent>;

    void watch(QObject& source, Tie tie);
    void call_back(Tie tie);

    Gui& gui_;
    ClassObjects objects_;
    QtWindows windows_{gui_, objects_};
    QtMenus menus_{objects_};
    QtToolBars tool_bars_{gui_.runtime, objects_};
    QtStatusBars status_bars_{objects_};
    QtEmbeddedControls embedded_controls_{gui_, objects_};
    QtSamples samples_{gui_, objects_};
    // A tie is present from its first `set_event` until its object is destroyed, and its presence
    // means that the signals are connected.
    std::map<Tie, std::set<std::string>> entries_;
    // Declared last and so destroyed first, while the entries that the connections use still
    // exist.
    QObject watching_;  ///< The connections end with it, so windows that outlive the library call nobody.
};

}  // namespace qv::desktop
