/*
 * Puts each request to the extension services into a `WinxParmBlock` and reads the answer from the
 * same block. The public methods fill in the function and the fields it needs; the private `call`
 * passes the block to the program `qvx` and returns it. Nothing about a request is kept between
 * calls, but text given by address has to live until `call` returns.
 */
#include "platform/winx_client.h"

namespace qv {
namespace {

constexpr std::size_t longest_command = 254;

// Values outside 16 bits stop at the nearest end: 40000 becomes 32767, where a plain cast would
// wrap round to -25536.
std::int16_t to_coordinate(int value) {
    return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

}  // namespace

WinxStatus WinxClient::initialise(GuiHandle main_window) {
    return call({.function = WinxFunction::init, .main_window = main_window}).status;
}

WinxStatus WinxClient::finish() {
    return call({WinxFunction::finish}).status;
}

WinxStatus WinxClient::subclass(GuiHandle control) {
    return call({WinxFunction::subclass, control}).status;
}

WinxStatus WinxClient::attach_window(GuiHandle window, GuiHandle main_window) {
    return call({.function = WinxFunction::set_key_target, .window = window, .handle_window = main_window}).status;
}

WinxStatus WinxClient::select(GuiHandle object, GuiHandle parent, bool sizeable) {
    return call({.function = WinxFunction::begin_design,
                 .window = object,
                 .design_mode = DesignMode::around_window,
                 .sizeable = sizeable,
                 .handle_window = parent})
        .status;
}

WinxStatus WinxClient::select_rectangle(GuiHandle window, const GuiRect& pixels, bool sizeable) {
    const WinxRect rect{to_coordinate(pixels.x), to_coordinate(pixels.y), to_coordinate(pixels.right()),
                        to_coordinate(pixels.bottom())};
    return call({.function = WinxFunction::begin_design,
                 .window = window,
                 .design_mode = DesignMode::around_rectangle,
                 .handle_rect = rect,
                 .sizeable = sizeable})
        .status;
}

WinxStatus WinxClient::add_to_selection(GuiHandle object, GuiHandle parent) {
    return call({.function = WinxFunction::add_selection, .window = object, .handle_window = parent}).status;
}

WinxStatus WinxClient::remove_from_selection(GuiHandle object) {
    return call({WinxFunction::remove_selection, object}).status;
}

WinxStatus WinxClient::clear_selection() {
    return call({WinxFunction::clear_selection}).status;
}

SelectionHandle WinxClient::handle_under_pointer() {
    return call({WinxFunction::hit_handle}).handle_number;
}

WinxStatus WinxClient::send_to_back(GuiHandle object) {
    return call({WinxFunction::order_back, object}).status;
}

WinxStatus WinxClient::bring_to_front(GuiHandle object) {
    return call({WinxFunction::order_front, object}).status;
}

WinxStatus WinxClient::run_program(std::string_view command) {
    // A longer command is refused rather than cut short; blanks at its end do not count towards
    // the 254.
    if (trim_right(command).size() > longest_command) return WinxStatus::start_failed;
    Text<longest_command + 1> area = command;
    // Both `area` and its token live until the call is over, and the token is then released.
    const ScopedAddress address(runtime_.addresses, bytes_of(area));
    return call({.function = WinxFunction::run_program, .file_text = address.get()}).status;
}

std::string WinxClient::registry_value(std::string_view key, std::string_view name) {
    const WinxParmBlock block = call({.function = WinxFunction::query_registry,
                                      .text = std::string(key) + '\0',
                                      .value_name = std::string(name) + '\0'});
    // The answer comes back in `text`, which carried the key on the way out, so it is read only
    // when the status is ok; otherwise the key could pass for the value.
    return block.status == WinxStatus::ok ? std::string(before_nul(block.text.view())) : std::string();
}

std::string WinxClient::product_version() {
    return call({WinxFunction::product_version}).text.str();
}

WinxParmBlock WinxClient::call(WinxParmBlock block) {
    // The program answers in this copy; if it cannot be called, the status says so instead.
    if (runtime_.programs.call("qvx", {bytes_of(block)}) != CallOutcome::called) {
        block.status = WinxStatus::unsupported_system;
    }
    return block;
}

}  // namespace qv
