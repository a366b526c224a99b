#include "painter/siblings/settings_editors.h"

namespace qv::painter {

void SettingsEditors::edit_options() {
    if (!siblings_.require(ToolLibrary::tools)) return;
    if (!config_.locate()) return messages_.warn(Message::settings_not_copied, {config_.name()});
    Text<255> file = config_.name();
    siblings_.call("qvconfig", {bytes_of(tool_), bytes_of(file)});
}

void SettingsEditors::define_error_file() {
    Native<std::uint16_t> message_number;
    if (!siblings_.require(ToolLibrary::data_dialogs)) return;
    if (!tools_.call("qverrdef", {bytes_of(tool_), bytes_of(message_number)})) return;
    header_.read_file_names();
    tools_.take_changes();
}

}  // namespace qv::painter
