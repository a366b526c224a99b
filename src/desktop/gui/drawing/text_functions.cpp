// Texts drawn on a window, in the font that it was last given.
#include "desktop/gui/drawing/layers.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

void measure_text(const GuiObject& window, Lat2TextRecord& record, Bytes text) {
    const TextFont& font = window.font();
    record.right = within_reach(record.x) + to_units(font.width(text_in(text, record.text_length)));
    record.ascent = to_word(to_units(font.ascent()));
    record.descent = to_word(to_units(font.descent()));
}

// Shortens the record's length to the longest beginning of the text that fits between its x and
// the window's right edge, or to 0 when there is no room.
void fit_text(const GuiObject& window, Lat2TextRecord& record, Bytes area) {
    const QString text = text_in(area, record.text_length);
    const int room = to_pixels(window.bounds().width - within_reach(record.x));
    qsizetype fitting = 0;
    // Halves the range between a length that fits and one that does not. With 5 characters and
    // room for 3, the pair goes from 0 and 6 to 3 and 6, then 3 and 4, and stops.
    for (qsizetype too_long = text.size() + 1; too_long - fitting > 1;) {
        const qsizetype middle = (fitting + too_long) / 2;
        (window.font().width(text.left(middle)) <= room ? fitting : too_long) = middle;
    }
    record.text_length = to_word(fitting);
}

void draw_text(GuiObject& window, const Lat2TextRecord& record, Bytes text) {
    window.texts().draw({record.x, record.y}, text_in(text, record.text_length), window.font());
}

void erase_text(GuiObject& window, const Lat2TextRecord& record) {
    // A text is named by its starting point alone, so x and y must be those it was drawn with.
    window.texts().erase({record.x, record.y});
}

}  // namespace

void add_text_functions(FunctionTable& table) {
    table.add(Lat2Function::measure_text, measure_text);
    table.add(Lat2Function::fit_text, fit_text);
    table.add(Lat2Function::draw_text, draw_text);
    table.add(Lat2Function::erase_text, erase_text);
}

}  // namespace qv::desktop
