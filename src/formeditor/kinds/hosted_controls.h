// What other programs show inside a user control's window: an ActiveX control, or a sample of a common control. Either
// program may be absent.
#pragma once

#include "formeditor/core/surface.h"
#include "interfaces/ccp_parm_block.h"

namespace qv::formeditor {

/// An ActiveX control's class text is a label, a separator and the name of its class.
struct ClassText {
    static ClassText split(std::string_view text);

    std::string label;
    std::string activex_class;
};

void create_activex(Surface& surface, GuiHandle painted_window, GuiHandle container, std::string_view activex_class,
                    ConstBytes saved_data);
/// After its container has moved or changed its size.
void place_activex(Surface& surface, GuiHandle container);

struct SampleAnswer {
    bool program_present = false;
    std::uint8_t refusal = 0;  ///< A message of the painter's set.
    GuiRect taken;

    bool shown() const { return program_present && refusal == 0; }
};
SampleAnswer call_sample_painter(Surface& surface, CcpFunction function, GuiHandle container, ControlClass type,
                                 GuiRect box);

}  // namespace qv::formeditor
