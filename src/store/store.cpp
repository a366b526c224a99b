#include "store/store.h"

#include "store/functions/functions.h"

namespace qv {
namespace {

/// Functions that give out no name and neither read nor write an object's parent. Between them, the children of
/// deleted windows may go on naming their departed parents, so that deleting many windows in a row, as when an import
/// is taken back, walks the chain of objects once and not once for each window. These are the calls of a window's
/// deletion: its controls are walked for their dialog first.
bool leaves_parents_unseen(FsiFunction function) {
    using enum FsiFunction;
    switch (function) {
    case obj_delete:
    case obj_select:
    case obj_get_data:
    case ctl_next:
    case ctl_push:
    case ctl_pop: return true;
    default: return false;
    }
}

FsiStatus dispatch(store::Screenset& screenset, store::Call& call) {
    using enum FsiFunction;
    if (!leaves_parents_unseen(call.block.function.value())) screenset.objects.settle_orphans();
    const auto within = [code = call.block.function.value()](FsiFunction first, FsiFunction last) {
        return code >= first && code <= last;
    };
    if (within(field_add, field_move_down)) return field_function(screenset, call);
    if (within(obj_add, obj_set_color_2)) return object_function(screenset, call);
    if (within(ctl_add, ctl_set_color_2)) return control_function(screenset, call);
    if (within(dpnd_add, name_next)) return name_function(screenset, call);
    if (within(font_add, font_next_used)) return font_function(screenset.fonts, call);
    if (within(color_add, color_get_length)) return color_function(screenset.colors, call);
    return screenset_function(screenset, call);
}

}  // namespace

Store::Store(Runtime& runtime) : runtime_(runtime), screenset_(std::make_unique<store::Screenset>(runtime.programs)) {}

Store::~Store() = default;

void Store::call(FsiControlBlock& block, Bytes second, Bytes third, Bytes fourth) {
    // The call works on a copy of the block, which a callback may use for calls of its own.
    store::Call call(runtime_, block, {second, third, fourth});
    call.block.status = store::status_of([&] { return dispatch(*screenset_, call); });
    if (watcher_) watcher_(block, call.block, second);
    block = call.block;
}

}  // namespace qv
