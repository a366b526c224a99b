// `qvvxdir`, the file chooser. A name chosen for writing gets its extension first, and only then is the person asked
// whether to replace a file: so the question is about the file that will really be written.
#pragma once

#include "interfaces/file_chooser_block.h"
#include "platform/desktop_loader.h"
#include "platform/platform_messages.h"

namespace qv {

class Qvvxdir {
public:
    Qvvxdir(Runtime& runtime, DesktopLoader& desktop) : runtime_(runtime), desktop_(desktop) {}

    void call(FileChooserBlock& block, ConstBytes title);

private:
    FileDialogRequest request_for(const FileChooserBlock& block, ConstBytes title) const;
    std::vector<FileFilter> filters_for(const FileChooserBlock& block) const;
    /// Nothing when the person is to choose again.
    std::optional<std::string> accept(const FileChooserBlock& block, const std::string& chosen);
    MessageAnswer tell(GuiHandle owner, MessageStyle style, platform::Message message, std::string_view insert);

    Runtime& runtime_;
    DesktopLoader& desktop_;
};

}  // namespace qv
