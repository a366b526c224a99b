// Fonts. Every face that Qt offers can be scaled, so a search finds one record or none.
#include <QFontDatabase>

#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

void find_font(Lat2FontRecord& record) {
    if (TextFont::exists(record)) {
        record = TextFont(record).record();
    } else {
        record.count = 0;
    }
}

/// With no room for records it only counts them.
void list_font_sizes(Lat2FontRecord& record) {
    if (record.count != 0) return find_font(record);
    record.count = TextFont::exists(record) ? 1 : 0;
}

void set_font(GuiObject& object, const Lat2FontRecord& record) {
    object.set_font(TextFont(record));
}

void reset_font(GuiObject& object) {
    object.set_font(TextFont());
}

void set_current_font(Gui& gui, const Lat2FontRecord& record) {
    gui.current_font = TextFont(record);
}

void font_cell(Gui& gui, Lat2FontRecord& record) {
    record.character_height = to_word(gui.current_font.height());
    record.character_width = to_word(gui.current_font.cell_width());
}

void list_font_faces(Native<std::uint32_t>& length, Bytes area) {
    QStringList faces = QFontDatabase::families();
    // A name that does not survive the way through a block could not be asked for again.
    faces.removeIf([](const QString& face) { return from_latin1(to_latin1(face)) != face; });
    faces.sort(Qt::CaseInsensitive);

    const std::string text = to_latin1(faces.join('\n'));
    copy_padded(as_bytes(text), slice(area, 0, length), ' ');
    length = static_cast<std::uint32_t>(text.size());
}

}  // namespace

void add_font_functions(FunctionTable& table) {
    table.add(Lat2Function::list_font_sizes, list_font_sizes);
    table.add(Lat2Function::find_font, find_font);
    table.add(Lat2Function::set_font, set_font);
    table.add(Lat2Function::reset_font, reset_font);
    table.add(Lat2Function::set_current_font, set_current_font);
    table.add(Lat2Function::font_cell, font_cell);
    table.add(Lat2Function::list_font_faces, list_font_faces);
}

}  // namespace qv::desktop
