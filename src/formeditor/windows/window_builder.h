// Turns stored windows, dialog boxes and pages into real ones with all that is on them, and takes them down again.
#pragma once

#include "formeditor/controls/control_builder.h"
#include "formeditor/texts/window_texts.h"
#include "interfaces/actbar_call_block.h"

namespace qv::formeditor {

/// What the records of the windows that go with their owner say afterwards.
enum class Absence : std::uint32_t { hidden = 0, until_restored = destroyed_with_owner };

class WindowBuilder {
public:
    WindowBuilder(Surface& surface, ControlBuilder& controls, WindowTexts& texts)
        : surface_(surface), controls_(controls), texts_(texts) {}

    struct Built {
        GuiHandle window = GuiHandle::none;
        FemStatus status = FemStatus::ok;  ///< With a window: why something is missing from it.
    };

    /// Hidden at first. Its stored position counts from `origin`.
    Built build(const StoredObject& object, GuiHandle gui_parent, GuiHandle origin);
    /// Builds the window unless it exists, after building and showing those of its owners that do not.
    Built ensure(StoreHandle record);
    Built show(StoreHandle record);
    /// Makes a shown window anew from its record, and with it those of its dependants that were shown.
    Built rebuild(StoreHandle record);

    void take_down(StoreHandle record, Absence dependants = Absence::hidden);
    /// Deletes the record too, and those of its notebooks' pages. Other dependants are only hidden.
    FemStatus remove(StoreHandle record);

    /// Of a window or dialog box, on the design surface.
    WindowStyles gui_style(const StoredObject& object) const;
    FemStatus show_icon(const StoredObject& window, GuiHandle real);
    void call_menu_service(ActbarFunction function, const StoredObject& window, GuiHandle real);

private:
    FemStatus furnish(const StoredObject& object, GuiHandle real);
    void destroy(const StoredObject& object);
    FemStatus delete_record(StoreHandle record);

    Surface& surface_;
    ControlBuilder& controls_;
    WindowTexts& texts_;
};

}  // namespace qv::formeditor
