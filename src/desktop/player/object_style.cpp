/*
 * Gives a played widget the font and colours that its object names in the image. apply_style looks
 * them up through font_of and colour_of, which return nothing when the object names none or the
 * entry is unusable, and the widget then keeps what it has. colour_widget does the palette work by
 * itself, so it also serves callers that have colours from elsewhere.
 */
#include "desktop/player/object_style.h"

#include "desktop/player/played_objects.h"
#include "interfaces/db_font_record.h"
#include "interfaces/lat2_text_records.h"

namespace qv::desktop {
namespace {

// `chosen` comes in as the widget's current font, so an entry without a face name or point size
// keeps that part of it.
std::optional<QFont> font_of(const ImageObject& object, const TestImage& image, QFont chosen) {
    const ImageHeader& header = image.header();
    const ConstBytes bytes = image.bytes();
    if (object.entry.font < first_font_style || header.fonts == 0 ||
        object.entry.font - first_font_style >= header.font_count) {
        return std::nullopt;
    }
    const auto font =
        load<ImageFontEntry>(bytes, header.fonts + (object.entry.font - first_font_style) * sizeof(ImageFontEntry));
    if (!font || font->in_use == 0) return std::nullopt;
    if (font->face_length != 0) chosen.setFamily(text_for_qt(as_text(slice(bytes, font->face, font->face_length))));
    if (font->point_size != 0) chosen.setPointSize(font->point_size);
    // A style keeps the attributes that the font dialog gave it.
    const auto attributes = FontFlags::from_bits(font->attributes.value());
    // All three are set either way: a flag that is off also removes the attribute from the
    // widget's own font.
    chosen.setBold(attributes.has(FontFlag::bold));
    chosen.setItalic(attributes.has(FontFlag::italic));
    chosen.setUnderline(attributes.has(FontFlag::underline));
    return chosen;
}

std::optional<QColor> colour_of(std::uint8_t index, const TestImage& image) {
    const ImageHeader& header = image.header();
    if (index == 0 || header.colors == 0) return std::nullopt;
    // Colour numbers start at 1, with 0 for none, so number 3 reads the entry at offset 2.
    const auto entry = load<ImageColorEntry>(image.bytes(), header.colors + (index - 1) * sizeof(ImageColorEntry));
    if (!entry || entry->name_length == 0) return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(entry->value & 0xFFFFFF));
}

}  // namespace

void apply_style(QWidget& widget, const ImageObject& object, const TestImage& image) {
    if (const auto font = font_of(object, image, widget.font())) widget.setFont(*font);
    colour_widget(widget, colour_of(object.entry.foreground, image), colour_of(object.entry.background, image));
}

void colour_widget(QWidget& widget, std::optional<QColor> foreground, std::optional<QColor> background) {
    QPalette palette = widget.palette();
    if (foreground) {
        // Labels, entry fields and buttons draw their text in different palette roles; setting all
        // three lets one call suit each kind of widget.
        palette.setColor(QPalette::WindowText, *foreground);
        palette.setColor(QPalette::Text, *foreground);
        palette.setColor(QPalette::ButtonText, *foreground);
    }
    if (background) {
        palette.setColor(QPalette::Window, *background);
        palette.setColor(QPalette::Base, *background);
        palette.setColor(QPalette::Button, *background);
        // Plain widgets such as labels do not paint their background unless told to, and the
        // colour would not show.
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

}  // namespace qv::desktop
