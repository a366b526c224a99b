/*
 * Turns lists of named resources into pictures and icons. Each list is read into entries of kind,
 * name and file, and two lists are kept: the one in use, which a new file replaces and single
 * lines extend, and the product's own, read once at construction. Lookups go through path_of,
 * which searches the list in use first, and the file found is then read afresh for each call. The
 * lists hold file names and no pictures, so a file that changes on disk shows its new contents at
 * the next lookup.
 */
#include "desktop/gui/drawing/resource_library.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include "desktop/gui/core/conversions.h"
#include "runtime/whole_files.h"

namespace qv::desktop {
namespace {

// An unknown header gives nothing, which makes read skip the lines below it until a header that is
// known.
std::optional<ResourceKind> kind_of_section(std::string_view line) {
    if (equal_ignoring_case(line, "[win-icons]")) return ResourceKind::icon;
    if (equal_ignoring_case(line, "[win-bitmaps]")) return ResourceKind::bitmap;
    return std::nullopt;
}

/// Some systems add the picture's format after a colon, which Qt finds out for itself.
std::string_view without_format(std::string_view file) {
    // At most one ending is taken off, so "orders.bmp:3" becomes "orders.bmp". The order does not
    // matter, since none of the three is the end of another.
    for (const std::string_view format : {":g", ":3", ":xbm3"}) {
        if (file.ends_with(format)) return file.substr(0, file.size() - format.size());
    }
    return file;
}

// "pictures/a.bmp" has its first slash at 8 and is relative, as is a name without one. "/a.bmp"
// and "$DIR/a.bmp" match at 0, and "C:a.bmp" has a colon, so these are not.
bool is_relative(std::string_view file) {
    return file.find_first_of("/\\$") != 0 && file.find(':') == std::string_view::npos;
}

/// Drawn from the file's bytes at each size that is asked for, so that a drawing stays sharp, and only once: every
/// window of the painter shows the product's icon, which the system asks for at the same few sizes each time.
class PictureIcon : public QIconEngine {
public:
    explicit PictureIcon(QByteArray contents) : contents_(std::move(contents)) {}

    // The copy starts with no drawn pictures and draws its own when asked.
    QIconEngine* clone() const override { return new PictureIcon(contents_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The size asked for is in device pixels: a 16 by 16 rectangle at a ratio of 2 gets a 32
        // by 32 picture.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Mode and state play no part in the search, so a disabled icon looks like an enabled one.
        // An entry is kept as long as the engine, and a picture that failed to decode is kept as a
        // null one and not tried again.
        const auto drawn = std::ranges::find(drawn_, size, &Drawn::size);
        if (drawn != drawn_.end()) return drawn->picture;
        return drawn_.emplace_back(Drawn{size, draw(size)}).picture;
    }

private:
    struct Drawn {
        QSize size;
        QPixmap picture;
    };

    QPixmap draw(const QSize& size) {
        QBuffer buffer(&contents_);
        QImageReader reader(&buffer);
        // Formats that can scale while decoding, such as vector ones, are drawn at the wanted
        // size. Others are scaled below with their proportions kept: 32 by 16 asked for at 16 by
        // 16 comes out as 16 by 8.
        if (reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(size);
        const QImage image = reader.read();
        return image.isNull()
                   ? QPixmap()
                   : QPixmap::fromImage(image.size() == size
                                            ? image
                                            : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    QByteArray contents_;
    std::vector<Drawn> drawn_;
};

}  // namespace

// The call to read uses runtime_, which must therefore stay declared before product_. When the
// product's file cannot be read, its list is empty and construction still succeeds.
ResourceLibrary::ResourceLibrary(Runtime& runtime)
    : runtime_(runtime), product_(read("$QVGDIR/qvlogo.icn").value_or(std::vector<Resource>())) {}

bool ResourceLibrary::use_file(std::string_view file_name) {
    const auto resources = read(file_name);
    // Entries that add has put in go as well, since the whole list is replaced.
    in_use_ = resources.value_or(std::vector<Resource>());
    return resources.has_value();
}

bool ResourceLibrary::add(ResourceKind kind, std::string_view line) {
    const auto resource = parse(kind, line, {});
    const auto path = resource ? runtime_.file_names.locate(resource->file) : std::nullopt;
    // The picture is decoded before the list is touched, so a line that fails leaves the earlier
    // entry of that name in place.
    if (!path || read_picture(*path).isNull()) return false;

    // path_of takes the first match, so an old entry left here would hide the new one. An entry of
    // the other kind may share the name and stays.
    std::erase_if(in_use_, [&](const Resource& known) {
        return known.kind == kind && equal_ignoring_case(known.name, resource->name);
    });
    in_use_.push_back(*resource);
    return true;
}

std::vector<std::string> ResourceLibrary::names(ResourceKind kind) const {
    std::vector<std::string> names;
    // Same order as in path_of, so a name found in both lists is given once, spelled as in the
    // file in use.
    for (const auto* resources : {&in_use_, &product_}) {
        for (const Resource& resource : *resources) {
            const auto is_same = [&](const std::string& name) { return equal_ignoring_case(name, resource.name); };
            if (resource.kind == kind && std::none_of(names.begin(), names.end(), is_same)) {
                names.push_back(resource.name);
            }
        }
    }
    return names;
}

QPixmap ResourceLibrary::picture(ResourceKind kind, std::string_view name) const {
    const auto path = path_of(kind, name);
    return path ? read_picture(*path) : QPixmap();
}

QIcon ResourceLibrary::icon(std::string_view name) const {
    const auto path = path_of(ResourceKind::icon, name);
    const QByteArray contents = path ? read_contents(*path) : QByteArray();
    // The bytes are not decoded here but when a size is first asked for. The QIcon owns the
    // engine.
    return contents.isEmpty() ? QIcon() : QIcon(new PictureIcon(contents));
}

QPixmap ResourceLibrary::read_picture(const std::string& path) const {
    QPixmap picture;
    picture.loadFromData(read_contents(path));
    return picture;
}

/// Through the file system of the runtime, which opens regular files only and never waits for the other end of a
/// pipe: a list may name anything, and Qt would open a pipe or a device as it stands.
QByteArray ResourceLibrary::read_contents(const std::string& path) const {
    const auto contents = read_file(runtime_.files, path);
    if (!contents) return {};
    // Copies the bytes, as the buffer they came from ends with this function.
    return {reinterpret_cast<const char*>(contents->data()), static_cast<qsizetype>(contents->size())};
}

std::optional<ResourceLibrary::Resource> ResourceLibrary::parse(ResourceKind kind, std::string_view line,
                                                                const std::string& directory) {
    // The first colon ends the name, and later ones belong to the file: "LOGO : C:/logo.bmp:3"
    // gives LOGO and "C:/logo.bmp".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || line.starts_with(';')) return std::nullopt;
    const std::string_view name = trim(line.substr(0, colon));
    std::string file(without_format(bare_file_name(trim(line.substr(colon + 1)))));
    if (name.empty() || file.empty()) return std::nullopt;

    // The format must be off by now, because its colon would make "orders.bmp:3" count as not
    // relative. Lines from add come with no directory, and their path stays as written.
    if (!directory.empty() && is_relative(file)) file = directory + '/' + file;
    return Resource{kind, std::string(name), file};
}

// Nothing means that the file was not found or not read. A readable file without entries gives an
// empty list, which use_file counts as success.
std::optional<std::vector<ResourceLibrary::Resource>> ResourceLibrary::read(std::string_view file_name) const {
    const auto path = runtime_.file_names.locate(file_name);
    if (!path) return std::nullopt;
    const auto contents = read_file(runtime_.files, *path);
    if (!contents) return std::nullopt;

    const std::string directory = FileNameParts::split(runtime_.file_names.absolute(*path)).directory;
    std::vector<Resource> resources;
    // Unset until the first known header, so lines above it are skipped.
    std::optional<ResourceKind> section;
    for (const std::string_view line : split_lines(as_text(*contents))) {
        if (line.starts_with('[')) {
            section = kind_of_section(trim_right(line));
        } else if (auto resource = section ? parse(*section, line, directory) : std::nullopt) {
            resources.push_back(std::move(*resource));
        }
    }
    return resources;
}

std::optional<std::string> ResourceLibrary::path_of(ResourceKind kind, std::string_view name) const {
    const auto located = [&](std::string_view file) { return runtime_.file_names.locate(file); };
    name = trim(name);
    for (const auto* resources : {&in_use_, &product_}) {
        for (const Resource& resource : *resources) {
            // The first match decides: if its file cannot be located, neither the product's entry
            // nor a file of that name is tried.
            if (resource.kind == kind && equal_ignoring_case(resource.name, name)) return located(resource.file);
        }
    }
    return name.empty() ? std::nullopt : located(name);
}

}  // namespace qv::desktop
