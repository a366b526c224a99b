// The static texts of the painted windows. In a dialog box each is a real control. Elsewhere it is drawn on the window,
// and lifted into a small window of its own while it is selected, so that it can be marked and dragged.
#pragma once

#include <map>

#include "formeditor/core/surface.h"
#include "interfaces/text_list.h"

namespace qv::formeditor {

inline constexpr std::size_t text_index_entry_size = 14;

inline void move_text(TextItem& item, GuiPoint position) {
    item.header.x = as_word(position.x);
    item.header.y = as_word(position.y);
}

/// Works on the texts of one window at a time, and writes every change to the store at once.
class WindowTexts {
public:
    explicit WindowTexts(Surface& surface) : surface_(surface) {}

    FemStatus open(StoreHandle record);
    /// Others may change the stored list before it is next opened.
    void close() { record_ = 0; }
    /// The window whose texts are open; 0 for none.
    StoreHandle record() const { return record_; }

    /// Those that are on the surface.
    std::size_t count() const;
    const TextItem& operator[](std::size_t index) const { return items_[index]; }
    bool are_controls() const { return are_controls_; }
    ByteBuffer stored_form() const { return encode_text_list(items_); }
    /// Where the text's header lies in the stored form, counted from 1.
    std::size_t position_of(std::size_t index) const;

    /// The caller knows a text control by its handle, and a drawn text by its number or the window it is lifted into.
    std::optional<std::size_t> find(GuiHandle name) const;
    std::optional<std::size_t> with_window(GuiHandle window) const;
    GuiHandle name_of(std::size_t index) const;
    /// None for a drawn text that is not lifted.
    GuiHandle window_of(std::size_t index) const { return shown().at(index); }
    /// The painted window that a lifted text lies on; any other handle comes back as it is.
    GuiHandle window_beneath(GuiHandle window) const;

    struct Extent {
        GuiRect box;  ///< Its y is the base line.
        int ascent = 0;
    };
    Extent measure(std::size_t index);
    /// What the selection handles go around when the text is selected alone, in its window.
    GuiRect marked_box(std::size_t index);
    std::optional<std::size_t> at(GuiPoint point);

    /// Puts the stored texts that are not yet on the surface there.
    FemStatus show_new();
    FemStatus add(const TextItem& item);
    FemStatus replace(std::size_t index, const TextItem& item);
    FemStatus remove(std::size_t index);
    FemStatus remove_all();
    /// For a window that is about to be deleted.
    void give_back_fonts();
    /// Its texts have gone with the real window.
    void forget(GuiHandle window) { shown_.erase(window); }

    void lift(std::size_t index);
    void put_down(std::size_t index);
    void match_all_colours();
    /// Draws each text of that font again, which a tag may have changed. A lifted text is drawn anew when it is put
    /// down.
    void show_font_again(std::uint8_t font);

private:
    const std::vector<GuiHandle>& shown() const;
    FemStatus store(std::vector<TextItem> items);
    FemStatus store_index();
    void draw(GuiHandle window, const TextItem& item, GuiPoint at);
    GuiHandle show(const TextItem& item);
    void hide(std::size_t index);
    void match_colours(GuiHandle lifted);
    GuiRect lifted_box(const Extent& extent) const;
    static GuiRect around(const GuiRect& box, int margin);
    int margin() const;
    GuiPoint origin_in_lifted(const Extent& extent) const;
    int lifted_border() const;

    Surface& surface_;
    StoreHandle record_ = 0;
    GuiHandle window_ = GuiHandle::none;
    bool are_controls_ = false;
    std::vector<TextItem> items_;
    /// For each real window, the control or lifted window of each of its texts that is on the surface.
    std::map<GuiHandle, std::vector<GuiHandle>> shown_;
};

}  // namespace qv::formeditor
