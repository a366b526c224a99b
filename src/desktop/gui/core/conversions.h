// The edge between the blocks and Qt: generic units and pixels, Latin-1 and Unicode.
#pragma once

#include <QFile>
#include <QRect>
#include <QString>

#include "interfaces/lat2_window_records.h"

namespace qv::desktop {

/// A coordinate may come from a damaged file. This one is far off any screen, yet safe to calculate with.
constexpr int within_reach(int units) {
    constexpr int farthest = 1 << 24;
    return std::clamp(units, -farthest, farthest);
}

constexpr GuiRect within_reach(const GuiRect& rect) {
    return {within_reach(rect.x), within_reach(rect.y), to_word(rect.width), to_word(rect.height)};
}

/// Rounds down, also below zero.
constexpr int to_pixels(int units) {
    units = within_reach(units);
    return (units < 0 ? units - (units_per_pixel - 1) : units) / units_per_pixel;
}

constexpr int to_units(int pixels) {
    return pixels * units_per_pixel;
}

constexpr QPoint to_pixels(GuiPoint point) {
    return {to_pixels(point.x), to_pixels(point.y)};
}
constexpr QSize to_pixels(GuiSize size) {
    return {to_pixels(size.width), to_pixels(size.height)};
}
constexpr QRect to_pixels(const GuiRect& rect) {
    return {to_pixels(rect.position()), to_pixels(rect.size())};
}

constexpr GuiPoint to_units(QPoint point) {
    return {to_units(point.x()), to_units(point.y())};
}
constexpr GuiSize to_units(QSize size) {
    return {to_units(size.width()), to_units(size.height())};
}
constexpr GuiRect to_units(const QRect& rect) {
    return GuiRect::at(to_units(rect.topLeft()), to_units(rect.size()));
}

inline QString from_latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), std::ssize(text));
}

inline std::string to_latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

inline QString from_path(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

inline std::string to_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

/// A text that may quote a path. Those are UTF-8 as a rule, which Latin-1 prose is as good as never.
QString from_message(std::string_view text);

/// The first `length` characters of a text area, or as many as it has, up to a zero byte.
inline std::string_view bytes_in(ConstBytes area, std::size_t length = std::dynamic_extent) {
    return before_nul(as_text(slice(area, 0, length)));
}

inline QString text_in(ConstBytes area, std::size_t length) {
    return from_latin1(bytes_in(area, length));
}

/// Puts as much of the text into the area as `room` allows, pads it with blanks and gives the length that was put.
std::uint16_t put_text(const QString& text, Bytes area, std::size_t room);

/// A label in which "~" marks the mnemonic, as Qt wants it.
QString with_mnemonic(QString label);
/// The same, for where a mnemonic would take a key away from the painter's menus.
QString without_mnemonic(QString label);

}  // namespace qv::desktop
