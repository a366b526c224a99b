/*
 * Builds a Qt font from a font record and keeps the measures that go with it. A record that means
 * one of the interface's own fonts keeps the cell measures set in the class, while a named face is
 * measured through Qt. The way back, from font to record, reports the face and size in effect.
 */
#include "desktop/gui/drawing/text_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

// Points become pixels at a fixed density, as the units do.
constexpr double pixels_per_point = 96.0 / 72.0;
constexpr int proportional_pixels = 12;
constexpr int monospaced_pixels = 13;
constexpr int largest_points = 400;

// One selector is enough, even beside a face name, and so is an empty face.
bool means_own_font(const Lat2FontRecord& record) {
    const FontFlags selectors{FontFlag::system_default, FontFlag::system_proportional, FontFlag::system_monospaced};
    return !(record.flags & selectors).empty() || record.face().empty();
}

}  // namespace

TextFont::TextFont() : font_(QGuiApplication::font().family()) {
    font_.setPixelSize(proportional_pixels);
}

TextFont::TextFont(const Lat2FontRecord& record) : TextFont() {
    const bool own = means_own_font(record);
    if (!own) {
        font_.setFamilies({from_latin1(record.face())});
        // 9 points give 12 pixels, and anything above 400 points is held at 533. A size of 0 keeps
        // the 12 pixels of the default font.
        if (record.size != 0) font_.setPixelSize(qRound(std::min<int>(record.size, largest_points) * pixels_per_point));
    } else if (record.flags.has(FontFlag::system_monospaced)) {
        font_.setFamilies({"monospace"});
        font_.setStyleHint(QFont::Monospace);
        font_.setPixelSize(monospaced_pixels);
    }
    font_.setBold(record.flags.has(FontFlag::bold));
    font_.setItalic(record.flags.has(FontFlag::italic));
    font_.setUnderline(record.flags.has(FontFlag::underline));
    font_.setStrikeOut(record.flags.has(FontFlag::strike_out));
    // The own fonts leave before measuring, which keeps their ascent, descent and width those of
    // the character cell.
    if (own) return;

    // Measured after the styles are set, since bold and italic can change the widths.
    const QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    descent_ = metrics.descent();
    cell_width_ = std::max(metrics.averageCharWidth(), 1);
}

bool TextFont::exists(const Lat2FontRecord& record) {
    return means_own_font(record) ||
           QFontDatabase::families().contains(from_latin1(record.face()), Qt::CaseInsensitive);
}

// The real advance of the text, for the own fonts too, and not a number of cells.
int TextFont::width(const QString& text) const {
    return QFontMetrics(font_).horizontalAdvance(text);
}

Lat2FontRecord TextFont::record() const {
    FontFlags flags = FontFlag::scalable;
    flags.set(FontFlag::bold, font_.bold());
    flags.set(FontFlag::italic, font_.italic());
    flags.set(FontFlag::underline, font_.underline());
    flags.set(FontFlag::strike_out, font_.strikeOut());

    // The face is the one that Qt found, which may differ from the one asked for. 13 pixels are
    // 9.75 points and are recorded as 10.
    auto record =
        Lat2FontRecord::of(flags, to_latin1(QFontInfo(font_).family()), qRound(font_.pixelSize() / pixels_per_point));
    record.character_height = to_word(to_units(height()));
    record.character_width = to_word(to_units(cell_width_));
    record.count = 1;
    return record;
}

}  // namespace qv::desktop
