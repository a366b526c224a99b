// The sound and movie codes of the extension services.
#pragma once

#include "interfaces/winx_parm_block.h"
#include "platform/extension/media_commands.h"

namespace qv::platform {

/// The commands that open a movie under the alias "movie" and play it. Nothing for a name that could change their
/// meaning, or that makes one too long.
std::optional<std::vector<std::string>> movie_commands(std::string_view file_name, const WinxParmBlock& block);

class MediaServices {
public:
    MediaServices(Runtime& runtime, DesktopLoader& desktop)
        : runtime_(runtime), commands_(runtime.files, runtime.file_names, desktop) {}

    /// A blank name only stops the sound that is playing.
    bool play_sound(const WinxParmBlock& block);
    WinxStatus send_command(const WinxParmBlock& block);
    WinxStatus open_movie(const WinxParmBlock& block);
    WinxStatus fit_movie(const WinxParmBlock& block);

private:
    void take_reply_area(const WinxParmBlock& block);
    Message send(std::string_view command);
    WinxStatus report(Message outcome, const WinxParmBlock& block);

    Runtime& runtime_;
    MediaCommands commands_;
    std::unique_ptr<MediaClip> sound_;
    Address reply_area_ = Address::null;  ///< That of the last command or movie.
    std::size_t reply_room_ = 0;
};

}  // namespace qv::platform
