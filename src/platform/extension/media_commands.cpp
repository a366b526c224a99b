#include "platform/extension/media_commands.h"

#include "runtime/process.h"

namespace qv::platform {

/// A verb, what it acts on, and options.
class MediaCommands::Words {
public:
    explicit Words(std::string_view command) : words_(split_command(command)) {
        words_.resize(std::max<std::size_t>(words_.size(), 2));
    }

    std::string verb() const { return to_lower(words_[0]); }
    const std::string& subject() const { return words_[1]; }
    bool has(std::string_view option) const { return find(option) != words_.end(); }

    /// The word after the option, in lower case; empty when there is none.
    std::string value(std::string_view option) const {
        const auto found = find(option);
        return words_.end() - found > 1 ? to_lower(found[1]) : std::string();
    }

    GuiHandle window(std::string_view option) const { return GuiHandle{parse_number(value(option)).value_or(0)}; }

private:
    std::vector<std::string>::const_iterator find(std::string_view option) const {
        return std::find_if(words_.begin() + 2, words_.end(),
                            [&](const std::string& word) { return equal_ignoring_case(word, option); });
    }

    std::vector<std::string> words_;
};

MediaCommands::Outcome MediaCommands::run(std::string_view command) {
    const Words words(command);
    if (words.subject().empty()) return {Message::media_unknown_command};
    if (words.verb() == "open") return open(words);

    const std::string alias = to_lower(words.subject());
    if (words.verb() == "close" && alias == "all") {
        clips_.clear();
        return {};
    }
    const auto found = clips_.find(alias);
    if (found == clips_.end()) return {Message::media_not_open};
    if (words.verb() != "close") return control(*found->second, words);
    clips_.erase(found);
    return {};
}

std::unique_ptr<MediaClip> MediaCommands::open_clip(std::string_view file_name, std::string_view default_extension) {
    const auto path = names_.locate(file_name, default_extension);
    // The player would wait for ever on a pipe or a device that nothing writes to.
    const auto facts = path ? files_.info(*path) : FileStatus::not_found;
    const bool playable = facts && facts->kind == FileInfo::Kind::regular;
    Media* const media = playable && desktop_.load() ? desktop_.running()->media() : nullptr;
    return media ? media->open(names_.absolute(*path)) : nullptr;
}

MediaCommands::Outcome MediaCommands::open(const Words& words) {
    const std::string alias = words.has("alias") ? words.value("alias") : to_lower(words.subject());
    if (alias.empty()) return {Message::media_unknown_command};
    if (clips_.contains(alias)) return {Message::media_alias_in_use};

    auto clip = open_clip(words.subject());
    if (!clip) return {Message::media_cannot_open};
    if (words.value("style") == "child" && !clip->show_in(words.window("parent"))) return {Message::media_bad_window};
    clips_[alias] = std::move(clip);
    return {};
}

MediaCommands::Outcome MediaCommands::control(MediaClip& clip, const Words& words) {
    const std::string verb = words.verb();
    if (verb == "play" || verb == "resume") return play(clip, words);
    if (verb == "seek") return seek(clip, words);
    if (verb == "status") return status(clip, words);
    if (verb == "window") return clip.show_in(words.window("handle")) ? Outcome{} : Outcome{Message::media_bad_window};

    if (verb == "pause") {
        clip.pause();
    } else if (verb == "stop") {
        clip.stop();
    } else if (verb == "put" && words.has("destination")) {
        clip.fit();
    } else {
        return {Message::media_unknown_command};
    }
    return {};
}

MediaCommands::Outcome MediaCommands::play(MediaClip& clip, const Words& words) {
    if (const auto start = parse_number(words.value("from"))) clip.seek(*start);
    if (!clip.play(words.has("repeat"))) return {Message::media_cannot_play};
    if (words.has("wait") && !words.has("repeat")) clip.wait_until_finished();
    return {};
}

MediaCommands::Outcome MediaCommands::seek(MediaClip& clip, const Words& words) {
    const std::string place = words.value("to");
    const auto milliseconds = place == "start" ? 0 : parse_number(place);
    if (!milliseconds && place != "end") return {Message::media_unknown_command};
    clip.seek(milliseconds ? *milliseconds : clip.length());
    return {};
}

MediaCommands::Outcome MediaCommands::status(const MediaClip& clip, const Words& words) {
    if (words.has("length")) return {.reply = std::to_string(clip.length())};
    if (words.has("position")) return {.reply = std::to_string(clip.position())};
    if (!words.has("mode")) return {Message::media_unknown_command};
    switch (clip.state()) {
    case MediaClip::State::playing: return {.reply = "playing"};
    case MediaClip::State::paused: return {.reply = "paused"};
    default: return {.reply = "stopped"};
    }
}

}  // namespace qv::platform
