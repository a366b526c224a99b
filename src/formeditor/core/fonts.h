// The fonts of controls and texts. Each keeps an index: one of three built-in fonts, or an entry of the screenset's
// font table, which counts its uses.
#pragma once

#include "formeditor/core/call.h"
#include "platform/gui_client.h"

namespace qv::formeditor {

class Fonts {
public:
    static constexpr std::uint8_t default_font = 0;

    Fonts(GuiClient& gui, StoreClient& store) : gui_(gui), store_(store) {}

    /// Enters the font in the table when it is not built in.
    Outcome<std::uint8_t> index_of(const Lat2FontRecord& font, const Text<16>& style_name);

    /// The font that new objects get.
    void choose(const Lat2FontRecord& font, const Text<16>& style_name);
    const Lat2FontRecord& chosen() const { return chosen_; }
    const Text<16>& style_name() const { return style_name_; }
    /// Its index. It is entered afresh, since the screenset may be another by now. A control's uses are counted by
    /// the store as the control is added and deleted; a text's are counted here.
    std::uint8_t for_new_control();
    /// The index for a new text, with one more use counted.
    std::uint8_t take_for_new_text();

    // A font that the table or the GUI interface does not have is shown as the default.

    /// For the controls that are created or measured next.
    void use(std::uint8_t index) { use(record_of(index)); }
    void use(const Lat2FontRecord& font);
    void give(GuiHandle object, std::uint8_t index) { give(object, record_of(index)); }
    void give(GuiHandle object, const Lat2FontRecord& font);

    /// The index itself, or the default's when the font table has no such font.
    std::uint8_t known(std::uint8_t index) const;

    void add_use(std::uint8_t index);
    void drop_use(std::uint8_t index);

private:
    Lat2FontRecord record_of(std::uint8_t index) const;

    GuiClient& gui_;
    StoreClient& store_;
    Lat2FontRecord chosen_ = Lat2FontRecord::of(FontFlag::system_default);
    Text<16> style_name_;
};

}  // namespace qv::formeditor
