/*
 * Runs the editors of the configuration file and of the error messages, each after its library has
 * been required.
 */
#include "painter/siblings/settings_editors.h"

namespace qv::painter {

void SettingsEditors::edit_options() {
    if (!siblings_.programs.require(ToolLibrary::tools)) return;
    if (!config_.locate()) return messages_.warn(Message::settings_not_copied, {config_.name()});
    Text<255> file = config_.name();
    siblings_.programs.call("qvconfig", {bytes_of(document_.tool), bytes_of(file)});
}

void SettingsEditors::define_error_file() {
    Native<std::uint16_t> message_number;
    if (!siblings_.programs.require(ToolLibrary::data_dialogs)) return;
    if (!siblings_.tools.call("qverrdef", {bytes_of(document_.tool), bytes_of(message_number)})) return;
    // The names held in the header may be out of date after the editor has run, so they are read
    // again before its changes are taken up.
    document_.header.read_file_names();
    siblings_.tools.take_changes();
}

}  // namespace qv::painter
