// The property viewer on Qt: a small tool window with a table of names and values, the values editable.
#pragma once

#include <functional>

#include <QDialog>
#include <QPointer>

#include "desktop/classes/class_objects.h"
#include "desktop/gui/gui.h"
#include "interfaces/embedded_controls.h"

class QLabel;
class QTableWidget;

namespace qv::desktop {

class QtPropertyViewer : public PropertyViewerWindow {
public:
    QtPropertyViewer(Gui& gui, EmbeddedControls& controls) : gui_(gui), controls_(controls) {}
    ~QtPropertyViewer() override;

    bool create(GuiHandle owner) override;
    void show(ObjectRef control, std::string_view title, std::string_view empty_text, bool place) override;
    void hide() override;
    void disable() override;

    QDialog* dialog() const { return dialog_; }
    /// Told after each change that the person makes, once the control has taken it.
    void on_change(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void fill();
    void changed(int row);
    void place_beside_owner();

    Gui& gui_;
    EmbeddedControls& controls_;
    QPointer<QDialog> dialog_;
    QTableWidget* table_ = nullptr;
    QLabel* empty_ = nullptr;
    ObjectRef control_ = ObjectRef::none;
    bool filling_ = false;
    std::function<void()> listener_;
};

}  // namespace qv::desktop
