// A font of the GUI interface with its measures, in pixels. The interface's own fonts fill the character cell exactly,
// whatever face the desktop has, so that a screenset's base lines do not depend on the machine.
#pragma once

#include <QFont>

#include "interfaces/lat2_text_records.h"

namespace qv::desktop {

class TextFont {
public:
    /// The default font.
    TextFont();
    explicit TextFont(const Lat2FontRecord& record);

    /// Whether the record means one of the interface's own fonts or a face that is installed.
    static bool exists(const Lat2FontRecord& record);

    const QFont& qt() const { return font_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int height() const { return ascent_ + descent_; }
    int cell_width() const { return cell_width_; }
    int width(const QString& text) const;

    /// By face and size, with the character's size in units.
    Lat2FontRecord record() const;

private:
    static constexpr int cell_descent = character_cell.height / 4;

    QFont font_;
    int ascent_ = character_cell.height - cell_descent;
    int descent_ = cell_descent;
    int cell_width_ = character_cell.width;
};

}  // namespace qv::desktop
