/*
 * Carries the settings between `qv.cfg` and the painter's data blocks, once in each direction.
 * `load` works in a fixed order, because each step relies on what an earlier one has set: the
 * options need the mouse buttons' actions, the layout needs the options, and the limits of a text
 * screen come last. `save` locates the file afresh and writes section by section, collecting the
 * names of those that failed.
 */
#include "painter/settings/configuration.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/user_tools.h"
#include "painter/settings/scaling.h"

namespace qv::painter {
namespace {

constexpr std::string_view recent_section = "RECENTLY-USED-FILES-LIST";
constexpr std::string_view mouse_section = "MOUSE-BUTTONS";
constexpr std::string_view options_section = "QVDEFN";
constexpr std::string_view layout_section = "QVINIT";
constexpr std::string_view scaling_section = "SCALING";

// Marks the entries that `save` takes out before it writes the present tools. When three tools
// have become two, `Tool3Name` and `Tool3Program` go and do not come back at the next start.
bool is_user_tool_entry(std::string_view key) {
    return is_tool_key(key, "Name") || is_tool_key(key, "Program");
}

}  // namespace

void Configuration::load() {
    file_.locate();
    if (system_.dynamic_memory) recent_.read(file_.read(recent_section));
    // The actions must be in place before the options are read, because a `USER-DEFINED` scheme
    // among the options builds its map from them at once.
    mouse_.read(file_.read(mouse_section));
    read_options();
    // Only after all options is it known whether one of them named a scheme.
    mouse_.start_unless_named();
    if (options_.restore_desktop) read_layout();
    read_scaling(file_.read(scaling_section), labels_, data_);

    // This stands last, since both the options and the layout can turn the bars on.
    if (!tool_.graphical) {
        data_[pnt::tool_bar_shown] = data_[pnt::alignment_bar_shown] = false;
        tool_.tool_bar = 0;
    }
}

SavedSettings Configuration::save(const DesktopLayout& layout) {
    file_.locate();
    SavedSettings saved;
    const auto write = [&](std::string_view section, const ConfigEntries& list,
                           const ConfigFile::KeyFilter& replaced = {}) {
        if (!file_.rewrite(section, list, replaced)) saved.not_written.emplace_back(section);
    };
    // An empty name means a system without a section of its own; the tools are then neither read
    // nor written.
    if (const std::string system = system_section(); !system.empty()) write(system, tool_entries(), is_user_tool_entry);
    write(scaling_section, scaling_entries(labels_, data_));
    write(mouse_section, mouse_.entries());
    if (options_.restore_desktop) write(layout_section, layout.entries());
    // With no names to remember, the section in the file is left as it stands.
    if (!recent_.names().empty()) write(recent_section, recent_.entries());
    return saved;
}

std::string Configuration::system_section() const {
    if (system_.is_windows()) return "QVENV-WIN";
    if (system_.is_unix()) return "QVENV-MOTIF";
    return system_.is_os2() && system_.graphical_session ? "QVENV-OS2" : "";
}

/// Any option may stand in any of the three sections, and the last one read wins.
void Configuration::read_options() {
    // One parser serves all three sections, because it keeps track of the user tool that a
    // `Program` entry belongs to.
    OptionParser parser(options_, data_, tool_, mouse_);
    const std::string general(options_section);
    for (const std::string& section : {general, general + '-' + labels_.language_code(), system_section()}) {
        if (section.empty()) continue;
        for (const ConfigEntry& entry : file_.read(section)) parser.parse(entry);
    }
}

void Configuration::read_layout() {
    layout_ = DesktopLayout::read(file_.read(layout_section));
    // `AUTO RESTART` can be on while `AUTO RESTART SCREENSET` is off: the windows then return to
    // their places, but no screenset is opened again from the layout.
    if (!options_.restore_screenset) layout_.screenset = layout_.window = layout_.object = "";

    // Entries that the section lacks leave what the options have set. On Unix a desktop mode entry
    // turns the mode on, whatever its value.
    if (layout_.desktop_mode) data_[pnt::desktop_mode] = *layout_.desktop_mode || system_.is_unix();
    if (layout_.tool_bar) data_[pnt::tool_bar_shown] = *layout_.tool_bar;
    if (layout_.tool_bar) tool_.tool_bar = *layout_.tool_bar;
    if (layout_.alignment_bar) data_[pnt::alignment_bar_shown] = *layout_.alignment_bar;
    // A layout that never knew the main window's size knew nothing of the palette either.
    const bool had_main_window = layout_.main_window && (layout_.main_window->rectangle.width != 0 ||
                                                         layout_.main_window->rectangle.height != 0);
    // `DesktopLayout::entries` writes a window without a place as zeros. A palette digit of 0
    // beside a main window of 0 by 0 therefore leaves the palette visible; beside one of 640 by
    // 480 it hides it.
    if (layout_.palette) data_[pnt::palette_hidden] = !layout_.palette->shown && had_main_window;
    if (layout_.data_definition) tool_.data_definition_layout = layout_.data_definition->saved_window();
    if (layout_.dialog_definition) tool_.dialog_definition_layout = layout_.dialog_definition->saved_window();
    if (layout_.menu_definition) tool_.menu_definition_layout = layout_.menu_definition->rectangle;
}

ConfigEntries Configuration::tool_entries() const {
    ConfigEntries entries{{"BITMAP EDITOR", options_.bitmap_editor.str()},
                          {"FONT TAG", options_.font_tag.str()},
                          {"CONNECTIONS EDITOR", options_.connections_editor.str()}};
    const auto& tools = data_[pnt::user_tools];
    for (std::size_t i = 0; i < std::min<std::size_t>(data_[pnt::tool_count], tools.size()); ++i) {
        // Keys count from 1 and slots from 0, so the tool in slot 0 is written as `Tool1Name` and
        // `Tool1Program`.
        const std::string key = "Tool" + std::to_string(i + 1);
        entries.push_back({key + "Name", tools[i].name.str()});
        entries.push_back({key + "Program", tools[i].command.str()});
    }
    return entries;
}

}  // namespace qv::painter
