/*
 * Takes calls to `qvoo` apart and carries out the few messages known here. Mode and method name
 * choose the action, names are compared without regard to case, and a message that matches nothing
 * is ignored without an answer.
 */
#include "desktop/classes/object_services.h"

#include <QToolBar>
#include <QToolButton>

#include "interfaces/text.h"

namespace qv::desktop {
namespace {

using Word = Native<std::uint32_t>;

std::uint32_t word_of(ConstBytes bytes) {
    return load_padded<Word>(bytes);
}

}  // namespace

void ObjectServices::add_entries(ProgramTable& programs) {
    // The method arrives as a padded field, so it is trimmed before it is compared.
    programs.add("qvoo", entry([this](const std::uint8_t& mode, ConstBytes target, ConstBytes method, Bytes argument,
                                      Bytes result) { send(mode, target, trim(as_text(method)), argument, result); }));
}

void ObjectServices::send(std::uint8_t mode, ConstBytes target, std::string_view method, Bytes argument, Bytes result) {
    if (mode == 1 && equal_ignoring_case(trim(as_text(target)), "window") &&
        equal_ignoring_case(method, "fromhandle")) {
        // A window's object is its handle. The answer goes where the caller has room for it.
        const Word window = word_of(argument);
        // A caller that passes no result finds the answer in place of its argument.
        copy_padded(bytes_of(window), result.empty() ? argument : result);
        return;
    }
    // Class messages other than the one above end here, as do unknown modes.
    if (mode != 0) return;
    if (equal_ignoring_case(method, "placeontopNoRedraw")) return windows_.raise(GuiHandle{word_of(target)});
    if (equal_ignoring_case(method, "unCheckToolAtIndex")) return release_tool(word_of(target), word_of(argument));
}

/// Positions count from 1, separators included, as the bar shows them.
void ObjectServices::release_tool(std::uint32_t bar, std::uint32_t position) {
    auto* const tools = classes_.objects().find<QToolBar>(ObjectRef{bar});
    // Position 3 is the action at index 2. Zero and positions past the end are ignored, as is a
    // reference that is not a tool bar.
    if (!tools || position == 0 || position > static_cast<std::uint32_t>(tools->actions().size())) return;
    QAction* const tool = tools->actions().at(static_cast<qsizetype>(position - 1));
    if (tool->isCheckable()) tool->setChecked(false);
    // A tool that is not checkable can still look pressed, so the button is raised as well. A
    // separator has no tool button and is skipped.
    if (auto* const button = qobject_cast<QToolButton*>(tools->widgetForAction(tool))) button->setDown(false);
}

}  // namespace qv::desktop
