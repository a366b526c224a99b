#include "platform/extension/media_services.h"

#include "platform/extension/text_areas.h"

namespace qv::platform {
namespace {

constexpr std::string_view fit_command = "put movie destination";

std::string_view device_clause(MovieDevice device) {
    if (device == MovieDevice::video) return " type AVIVideo";
    return device == MovieDevice::animation ? " type mmmovie" : " type";
}

std::string_view style_clause(MovieStyle style) {
    switch (style) {
    case MovieStyle::child: return " style child";
    case MovieStyle::overlapped: return " style overlapped";
    case MovieStyle::popup: return " style popup";
    default: return {};
    }
}

/// As much of the text as leaves room for its zero byte, then blanks.
void put_ended(std::string_view text, Bytes area) {
    if (area.empty()) return;
    copy_padded(as_bytes(std::string(text.substr(0, area.size() - 1)) + '\0'), area, ' ');
}

}  // namespace

std::optional<std::vector<std::string>> movie_commands(std::string_view file_name, const WinxParmBlock& block) {
    if (file_name.find('"') != std::string_view::npos) return std::nullopt;
    const bool needs_quotes = file_name.empty() || file_name.find_first_of(" \t") != std::string_view::npos;
    const bool inside = block.movie_style == MovieStyle::inside_parent;
    const std::string parent(Digits<13>(number_of(block.movie_parent.value())).view());

    std::string open = "open " + (needs_quotes ? '"' + std::string(file_name) + '"' : std::string(file_name));
    if (block.movie_parent != GuiHandle::none && !inside) open += " parent " + parent;
    open.append(device_clause(block.movie_device)).append(" alias movie").append(style_clause(block.movie_style));
    if (open.size() > longest_text) return std::nullopt;

    std::vector commands{open};
    if (inside) commands.insert(commands.end(), {"window movie handle " + parent + ' ', std::string(fit_command)});
    commands.emplace_back(block.movie_wait == 1 ? "play movie wait" : "play movie");
    return commands;
}

bool MediaServices::play_sound(const WinxParmBlock& block) {
    const std::string_view name = before_nul(terminate_text(runtime_.addresses, block.sound_text));
    const bool busy = sound_ && sound_->state() == MediaClip::State::playing;
    if (busy && block.sound_flags.has(SoundFlag::keep_playing_sound)) return false;

    sound_ = name.empty() ? nullptr : commands_.open_clip(name, "wav");
    if (name.empty()) return true;
    const bool asynchronous = block.sound_flags.has(SoundFlag::asynchronous);
    if (!sound_ || !sound_->play(asynchronous && block.sound_flags.has(SoundFlag::loop))) return false;
    if (!asynchronous) sound_->wait_until_finished();
    return true;
}

WinxStatus MediaServices::send_command(const WinxParmBlock& block) {
    const std::string command(before_nul(terminate_text(runtime_.addresses, block.mci_text)));
    terminate_text(runtime_.addresses, block.return_text);
    take_reply_area(block);
    return report(send(command), block);
}

WinxStatus MediaServices::open_movie(const WinxParmBlock& block) {
    const auto commands = movie_commands(before_nul(padded_text(runtime_.addresses, block.mci_text)), block);
    if (!commands) return report(Message::media_bad_name, block);

    take_reply_area(block);
    for (const std::string& command : *commands) {
        if (const Message outcome = send(command); outcome != Message::media_done) return report(outcome, block);
    }
    return WinxStatus::ok;
}

WinxStatus MediaServices::fit_movie(const WinxParmBlock& block) {
    const Message outcome = send(fit_command);
    return outcome == Message::media_done ? WinxStatus::ok : report(outcome, block);
}

void MediaServices::take_reply_area(const WinxParmBlock& block) {
    reply_area_ = block.return_text;
    reply_room_ = block.return_length;
}

Message MediaServices::send(std::string_view command) {
    const MediaCommands::Outcome outcome = commands_.run(command);
    if (outcome) put_ended(outcome.reply, slice(runtime_.addresses.resolve(reply_area_), 0, reply_room_));
    return outcome.message;
}

WinxStatus MediaServices::report(Message outcome, const WinxParmBlock& block) {
    put_ended(message_text(runtime_.messages, outcome),
              slice(runtime_.addresses.resolve(block.error_text), 0, answer_area_size));
    return outcome == Message::media_done ? WinxStatus::ok : WinxStatus::media_error;
}

}  // namespace qv::platform
