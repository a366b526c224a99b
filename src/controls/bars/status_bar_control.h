// `QVSBAR`, which puts status bars on any number of windows. The first has the time of day beside its messages; the
// others have the states of the lock keys.
#pragma once

#include "interfaces/bar_records.h"
#include "platform/desktop_loader.h"
#include "platform/gui_client.h"

namespace qv {

/// In units. A window that can be sized has a grip in the corner, which takes room.
std::vector<int> status_section_widths(bool primary, int window_width, bool sizable);

class StatusBarControl {
public:
    StatusBarControl(Runtime& runtime, DesktopLoader& desktop)
        : runtime_(runtime), desktop_(desktop), gui_(runtime.programs) {}

    void call(BarCallRecord& record);
    void create(BarCreateRecord& record);
    void resize(const BarCreateRecord& record);

private:
    enum class Function;

    void perform(Function function, BarCallRecord& record);
    void lay_out(ObjectRef bar);
    void refresh(ObjectRef bar);
    void clear(ObjectRef bar);
    void set_colours(const BarCallRecord& record);
    ClassLibrary& classes() { return desktop_.running()->classes(); }

    Runtime& runtime_;
    DesktopLoader& desktop_;
    GuiClient gui_;
    ObjectRef primary_ = ObjectRef::none;
};

}  // namespace qv
