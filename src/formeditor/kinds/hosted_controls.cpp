/*
 * Calls the programs that fill a user control's window, each through a parameter block passed as
 * bytes. Creating an ActiveX control takes several calls on one block in a fixed order, while a
 * sample needs a single call whose block also brings back the answer. The result of a call tells
 * whether the program ran, which is how an absent one is noticed.
 */
#include "formeditor/kinds/hosted_controls.h"

#include "interfaces/oocall_request_block.h"
#include "interfaces/progocx_parm_block.h"

namespace qv::formeditor {
namespace {

constexpr char class_separator = '\xFF';
constexpr std::size_t longest_class_name = 80;

// The block is a copy, so what the program writes into it does not reach the caller.
bool call_activex_support(Surface& surface, ProgocxParmBlock block) {
    return surface.runtime.programs.call("PROGOCX", {bytes_of(block)}) == CallOutcome::called;
}

std::optional<OocallRequestBlock> call_bridge(Surface& surface, OocallRequestBlock request) {
    const bool called = surface.runtime.programs.call("QVOOCALL", {bytes_of(request)}) == CallOutcome::called;
    return called && request.status == OoStatus::done ? std::optional(request) : std::nullopt;
}

}  // namespace

// Text without a separator is all label and leaves the class empty. Otherwise the first separator
// divides, and the class is cut to `longest_class_name` characters.
ClassText ClassText::split(std::string_view text) {
    text = trim_right(text);
    const std::size_t separator = text.find(class_separator);
    if (separator == std::string_view::npos) return {.label = std::string(text)};
    return {std::string(text.substr(0, separator)), std::string(text.substr(separator + 1, longest_class_name))};
}

void create_activex(Surface& surface, GuiHandle painted_window, GuiHandle container, std::string_view activex_class,
                    ConstBytes saved_data) {
    ProgocxParmBlock block{.function = OcxFunction::open_container,
                           .data_size = static_cast<std::uint32_t>(saved_data.size()),
                           .control = painted_window,
                           .text = std::string(activex_class) + '\0'};
    // Without the support program nothing more is tried, and the container is not shown.
    if (!call_activex_support(surface, block)) return;
    call_bridge(surface, {.function = OoFunction::wait_dispatching});

    // The block is used again with its text and data size; the window changes from the painted one
    // to the container.
    block.control = container;
    if (saved_data.empty()) {
        block.function = OcxFunction::create_from_buffer;
        call_activex_support(surface, block);
    } else {
        // The support reads the data in place, and keeps none of it.
        ByteBuffer data(saved_data.begin(), saved_data.end());
        // Declared after the buffer, so the address is released before the bytes it refers to, and
        // it holds throughout the call.
        const ScopedAddress address(surface.runtime.addresses, data);
        block.function = OcxFunction::load_saved;
        block.data = address.get();
        call_activex_support(surface, block);
    }
    surface.gui.windows.show(container);
}

void place_activex(Surface& surface, GuiHandle container) {
    call_activex_support(surface, {.function = OcxFunction::place_control, .control = container});
}

// The painter may change the block's rectangle, which is returned as `taken`. If the program was
// not called, `taken` is the box that was passed in, so `shown` has to be asked first.
SampleAnswer call_sample_painter(Surface& surface, CcpFunction function, GuiHandle container, ControlClass type,
                                 GuiRect box) {
    CcpParmBlock block{container, type, function, box.x, box.y, box.width, box.height};
    const bool present = surface.runtime.programs.call("ccpainter", {bytes_of(block)}) == CallOutcome::called;
    return {present, block.result, {block.x, block.y, block.width, block.height}};
}

}  // namespace qv::formeditor
