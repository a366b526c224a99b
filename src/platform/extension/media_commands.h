// The command strings that work sounds and movies. Words ignore case, and double quotes keep a name's blanks.
//
//     open FILE [alias NAME] [parent HANDLE] [type DEVICE] [style child|overlapped|popup]
//     play NAME [from MILLISECONDS] [repeat] [wait]      pause NAME      resume NAME      stop NAME
//     seek NAME to start|end|MILLISECONDS                status NAME mode|length|position
//     window NAME handle HANDLE                          put NAME destination             close NAME|all
#pragma once

#include <map>

#include "platform/desktop_loader.h"
#include "platform/platform_messages.h"

namespace qv::platform {

class MediaCommands {
public:
    struct Outcome {
        Message message = Message::media_done;
        std::string reply;

        explicit operator bool() const { return message == Message::media_done; }
    };

    MediaCommands(FileSystem& files, const FileNames& names, DesktopLoader& desktop)
        : files_(files), names_(names), desktop_(desktop) {}

    Outcome run(std::string_view command);
    /// Null when the file is missing, is no regular file, or cannot be played here.
    std::unique_ptr<MediaClip> open_clip(std::string_view file_name, std::string_view default_extension = {});

private:
    class Words;

    Outcome open(const Words& words);
    static Outcome control(MediaClip& clip, const Words& words);
    static Outcome play(MediaClip& clip, const Words& words);
    static Outcome seek(MediaClip& clip, const Words& words);
    static Outcome status(const MediaClip& clip, const Words& words);

    FileSystem& files_;
    const FileNames& names_;
    DesktopLoader& desktop_;
    std::map<std::string, std::unique_ptr<MediaClip>> clips_;  ///< By alias, in lower case.
};

}  // namespace qv::platform
