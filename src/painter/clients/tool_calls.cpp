#include "painter/clients/tool_calls.h"

#include "interfaces/painter/data/main_window.h"

namespace qv::painter {

bool ToolCalls::call(std::string_view name, std::initializer_list<Bytes> blocks, ToolButton button) {
    bool called = false;
    lend([&] {
        called = siblings_.call(name, blocks);
        screens_.make_current();
        release(button);
    });
    return called;
}

void ToolCalls::lend(const std::function<void()>& work) {
    editor_.deselect();
    work();
    const StoreHandle record = editor_.reselect();
    if (record != 0) current_.record = record;
}

void ToolCalls::release(ToolButton button) {
    if (button == ToolButton::none || tool_.handing_over == 1) return;
    std::uint8_t to_class = 0;
    Text<256> method = "unCheckToolAtIndex";
    Native<ToolButton> index = button;
    siblings_.call_if_installed(
        "qvoo", {bytes_of(to_class), bytes_of(screens_[pnt::tool_bar_object]), bytes_of(method), bytes_of(index)});
}

void ToolCalls::take_changes() {
    if (!file_.changed()) return;
    file_.mark_changed();
    screens_.run(procedure::ss_loaded);
}

ToolObjectBlock ToolCalls::current_object() const {
    return {.record = current_.kind == ObjectKind::text ? current_.heaps.text_offset : current_.record,
            .window_record = current_.window.record,
            .name = current_.name,
            .kind = current_.kind};
}

void ToolCalls::edit_menu_bar() {
    if (current_.kind != ObjectKind::window) return;
    const WaitPointer busy(pointer_);
    if (!siblings_.require(ToolLibrary::tools)) return;
    MenuBarEditorRequest request{current_.window.handle, current_.window.record, current_.name};
    call("qvactbar", {bytes_of(request), bytes_of(tool_)}, ToolButton::menus);
    screens_.run(procedure::enable_act);
    take_changes();
}

void ToolCalls::query() {
    const WaitPointer busy(pointer_);
    if (!siblings_.require(ToolLibrary::data_dialogs)) return;
    ToolObjectBlock object = current_object();
    Text<255> file_name = file_.name;
    if (call("qvquery", {bytes_of(tool_), bytes_of(object), bytes_of(file_name)})) siblings_.cancel("qvquery");
}

}  // namespace qv::painter
