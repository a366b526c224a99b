// Cuts a wizard's message into runs, each in one font and on one line. A message may hold <B> and </B> for bold
// text, <P> for a new paragraph, and end with <-> to run on into the next message.
#pragma once

#include <string>
#include <vector>

#include "platform/gui_client.h"

namespace qv::wizard {

struct MessageRun {
    enum class Kind { text, paragraph, join };

    Kind kind = Kind::text;
    std::string text;
    bool bold = false;
    int x = 0;
    bool starts_line = false;
};

/// Gives a window the wizard's normal or bold font, when it does not have it already.
class MessageFont {
public:
    MessageFont(GuiClient& gui, GuiHandle window, bool double_byte)
        : gui_(gui), window_(window), double_byte_(double_byte) {}

    void select(bool bold);

private:
    GuiClient& gui_;
    GuiHandle window_;
    bool double_byte_;
    std::optional<bool> bold_;
};

/// Messages are laid out in their order, because boldness and a joined line carry over from one to the next.
class MessageLayout {
public:
    static constexpr int left_margin = 64;

    MessageLayout(GuiClient& gui, GuiHandle window, MessageFont& font) : gui_(gui), window_(window), font_(font) {}

    std::vector<MessageRun> lay_out(std::string_view message);

private:
    void add_text(std::string_view text, std::vector<MessageRun>& runs);
    std::size_t length_on_this_line(std::string_view text);
    void start_line();

    GuiClient& gui_;
    GuiHandle window_;
    MessageFont& font_;
    bool bold_ = false;
    int x_ = left_margin;
    bool new_line_due_ = false;
};

}  // namespace qv::wizard
