#include "painter/clients/pointer.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {

void Pointer::set(std::string_view name) {
    for (const GuiHandle window : {screens_[pnt::main_window].value(), editor_.workspace(),
                                   screens_[pnt::workspace_area].value(), screens_[pnt::object_list_window].value()}) {
        if (window != GuiHandle::none) gui_.input.set_pointer(window, name);
    }
}

}  // namespace qv::painter
