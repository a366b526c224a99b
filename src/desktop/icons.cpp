/*
 * Draws the tool icons from SVG files in a colour taken from the current palette. tool_icon()
 * wraps a file's path in an icon engine, which Qt asks for pictures by size and mode. Finished
 * pictures are kept in Qt's pixmap cache, and the file is read only when the cache has none that
 * fits.
 */
#include "desktop/icons.h"

#include <QApplication>
#include <QBuffer>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>

#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

constexpr double disabled_opacity = 0.35;

/// A little softer than text.
QColor ink_colour() {
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const QColor ground = QApplication::palette().color(QPalette::Window);
    // Four parts text to one part ground: black text on white gives (4 * 0 + 255) / 5 = 51 for
    // each part.
    const auto mix = [&](int (QColor::*part)() const) { return (4 * (text.*part)() + (ground.*part)()) / 5; };
    return {mix(&QColor::red), mix(&QColor::green), mix(&QColor::blue)};
}

class InkedIcon : public QIconEngine {
public:
    explicit InkedIcon(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new InkedIcon(path_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // At a pixel ratio of 2, a 24 by 24 place asks for a 48 by 48 picture, which keeps it
        // sharp.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QString ink = ink_colour().name();
        const bool disabled = mode == QIcon::Disabled;
        // With the ink in the key, a change of palette misses the old pictures and draws new ones.
        const QString key = path_ + ink + QString::number(size.width()) + (disabled ? "-" : "+");
        QPixmap picture;
        if (QPixmapCache::find(key, &picture)) return picture;

        picture = QPixmap(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setOpacity(disabled ? disabled_opacity : 1);
        painter.drawImage(QPoint(), render(size, ink));
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QImage render(QSize size, const QString& ink) const {
        QFile file(path_);
        // A null image draws nothing, so the icon is then blank.
        if (!file.open(QIODevice::ReadOnly)) return {};
        QByteArray drawing = file.readAll().replace("currentColor", ink.toLatin1());
        QBuffer buffer(&drawing);
        QImageReader reader(&buffer, "svg");
        // Set before reading, so that the drawing is rendered at this size instead of being scaled
        // afterwards as an image.
        reader.setScaledSize(size);
        return reader.read();
    }

    QString path_;
};

}  // namespace

QIcon tool_icon(const FileNames& names, std::string_view name) {
    const auto path = name.empty() ? std::nullopt : names.locate("$QVGDIR/icons/tools/" + std::string(name) + ".svg");
    return path ? QIcon(new InkedIcon(from_path(*path))) : QIcon();
}

}  // namespace qv::desktop
