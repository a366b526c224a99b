/*
 * Passes the viewer's functions on to the viewer of the desktop's embedded controls, and applies
 * the changes made there. The calls build on each other: set_owner keeps the owner, locate_modules
 * creates the window for it, and only then can show, hide and disable reach the viewer. Without a
 * desktop they are skipped without notice.
 */
#include "controls/activex/property_viewer.h"

#include "controls/activex/activex_texts.h"
#include "controls/activex/property_setter.h"
#include "interfaces/embedded_controls.h"

namespace qv {
/// Until the viewer has been shown once, hiding and disabling mean nothing.
void PropertyViewer::call(const PrpvwParmBlock& block) {
    EmbeddedControls* const host = controls();
    switch (block.function.value()) {
    case ViewerFunction::show:
        if (has_window_ && host && block.control != ObjectRef::none) show(block.control);
        // show() hands first_show_ to the viewer, so the flag is cleared only after it.
        first_show_ = false;
        return;
    case ViewerFunction::hide:
        if (!first_show_ && has_window_ && host) host->viewer().hide();
        return;
    case ViewerFunction::disable:
        if (!first_show_ && has_window_ && host) host->viewer().disable();
        return;
    case ViewerFunction::set_owner: owner_ = block.window; return;
    case ViewerFunction::locate_modules:
        // A failed creation leaves has_window_ false, which keeps the other functions from
        // reaching the viewer.
        if (owner_ != GuiHandle::none && host) has_window_ = host->viewer().create(owner_);
        return;
    }
}

void PropertyViewer::property_changed(const PropertyChange& change) {
    EmbeddedControls* const host = controls();
    if (!host) return;
    set_activex_property(*host, runtime_.console, change);
    // The setter's answer tells nothing, so the control is repainted whether or not it took the
    // change.
    host->repaint(change.control);
}

/// The title names the control's class, or is the prefix alone for a class that is not known here.
void PropertyViewer::show(ObjectRef control) {
    EmbeddedControls& host = *controls();
    const std::string identifier = host.identifier(control);
    std::string name;
    for (const EmbeddedClass& known : host.classes()) {
        if (known.identifier == identifier) name = known.name;
    }
    host.viewer().show(control, trim_right(text(number_of(ActivexText::viewer_title), {name})),
                       text(number_of(ActivexText::no_properties)), first_show_);
}

// Null without a desktop. show() doesn't test for that and relies on call() having done so.
EmbeddedControls* PropertyViewer::controls() {
    Desktop* const desktop = desktop_.load();
    return desktop ? &desktop->classes().embedded_controls() : nullptr;
}

std::string PropertyViewer::text(unsigned number, std::initializer_list<std::string_view> inserts) {
    return runtime_.messages.text(activex_message_set, number, inserts).value_or("NLS message not found");
}

}  // namespace qv
