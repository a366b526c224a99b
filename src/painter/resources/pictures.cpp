/*
 * Keeps the bitmaps that the person browsed for on offer beside those of the icon file. `browse`
 * enters a bitmap in `browsed_` and `offered_`, and `use_file` rebuilds `offered_` from `browsed_`
 * for each new icon file. `note_use` copies an offered bitmap to `unlisted_`, where it waits until
 * the caller has written it to the icon file and calls `mark_listed`.
 */
#include "painter/resources/pictures.h"

#include "interfaces/painter/data/product.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

// Compared with a name in lower case, so this must be in lower case too.
constexpr std::string_view painters_own_prefix = "qv22_";
constexpr std::size_t longest_bitmap_name = 30;
// With 32 columns for the name and two characters for `: `, 221 more make a line of 255.
constexpr std::size_t longest_bitmap_file = 221;

bool is_painters_own(const std::string& name) {
    return to_lower(name).starts_with(painters_own_prefix);
}

/// A blank or a colon would end the name in its line, and the other two would make a comment or a section of it.
bool can_be_listed(const BitmapEntry& entry) {
    return !entry.name.empty() && entry.name.size() <= longest_bitmap_name &&
           entry.file.size() <= longest_bitmap_file && entry.name.find_first_of(" :") == std::string::npos &&
           entry.name.find_first_of(";[") != 0 && entry.file.find_first_of("\r\n") == std::string::npos;
}

// Keeps a name once in the list, whatever its case, with the newest file at the end. `entry` must
// not be an element of `entries` itself, since the erasure would move or destroy it.
void enter(std::vector<BitmapEntry>& entries, const BitmapEntry& entry) {
    std::erase_if(entries, [&](const BitmapEntry& known) { return equal_ignoring_case(known.name, entry.name); });
    entries.push_back(entry);
}

}  // namespace

void Pictures::use_file(const std::string& icon_file) {
    icon_file_ = icon_file;
    clients_.gui.resources.use_file(icon_file);
    // The icon file's own bitmaps keep their names; one browsed for under the same name is not offered beside them.
    const auto listed = icon_file.empty() ? std::vector<std::string>() : bitmaps_listed_in(icon_file);
    // `browsed_` keeps the entries that are skipped below. A browsed `logo` hidden by one icon
    // file's `LOGO` is thus offered again when a file without that name is used.
    offered_.clear();
    for (const BitmapEntry& entry : browsed_) {
        const bool taken =
            std::ranges::any_of(listed, [&](const std::string& name) { return equal_ignoring_case(name, entry.name); });
        if (!taken && clients_.gui.resources.add_bitmap(entry.line()) == Lat2Status::ok) offered_.push_back(entry);
    }
}

std::string Pictures::list_icons(GuiHandle list) {
    return fill(list, clients_.gui.resources.names(ResourceKind::icon).value_or({}));
}

std::string Pictures::list_bitmaps(GuiHandle list) {
    auto names = options_.sort_bitmap_list ? bitmaps_in_file_order()
                                           : clients_.gui.resources.names(ResourceKind::bitmap).value_or({});
    std::erase_if(names, is_painters_own);
    return fill(list, names);
}

std::vector<std::string> Pictures::bitmaps_listed_in(const std::string& icon_file) const {
    const auto path = runtime_.file_names.locate(icon_file);
    // A file that is missing or cannot be read counts as empty and so lists no names.
    const ByteBuffer contents = path ? read_file(runtime_.files, *path).value_or({}) : ByteBuffer{};
    return listed_bitmaps(as_text(contents), bitmap_section(clients_.screens[pnt::os_code]));
}

std::vector<std::string> Pictures::bitmaps_in_file_order() const {
    std::vector<std::string> names = bitmaps_listed_in(icon_file_.empty() ? "qv.icn;$QVGDIR/qv.icn" : icon_file_);
    for (const std::string& name : browsed_here_) {
        // Names from the file come first: with `a`, `b` in the file and `b`, `c` browsed for, the
        // result is `a`, `b`, `c`.
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

std::string Pictures::fill(GuiHandle list, const std::vector<std::string>& names) {
    clients_.gui.items.clear(list);
    for (const std::string& name : names) clients_.gui.items.append(list, name);
    return names.empty() ? std::string() : names.front();
}

std::optional<std::string> Pictures::browse() {
    const auto chosen = siblings_.choose_file({ChooserMode::read,
                                               messaging_.labels[Label::bitmap_file_title],
                                               FileNameParts{last_directory_, "*", "bmp"}.join(),
                                               {"bmp", "png", "gif", "xpm", "xbm", "*"}});
    if (!chosen) return std::nullopt;

    const std::string path = runtime_.file_names.absolute(*chosen);
    const FileNameParts parts = FileNameParts::split(path);
    // The file's base name becomes the bitmap's name: `/art/logo.bmp` is known as `logo`.
    const BitmapEntry entry{parts.base, path};
    // Kept before the checks, so the next chooser starts in this folder even if the file is turned
    // down.
    last_directory_ = parts.directory;
    if (!can_be_listed(entry)) {
        messaging_.messages.warn(Message::bitmap_not_loaded, {path});
        return std::nullopt;
    }
    if (clients_.gui.resources.add_bitmap(entry.line()) != Lat2Status::ok) {
        messaging_.messages.warn(Message::bitmap_unreadable, {path});
        return std::nullopt;
    }
    // Reached only once the GUI interface has taken the bitmap, so a failure leaves the lists as
    // they were. `unlisted_` is not touched, since no object shows the bitmap yet.
    enter(browsed_, entry);
    enter(offered_, entry);
    std::erase(browsed_here_, entry.name);
    browsed_here_.push_back(entry.name);
    return entry.name;
}

void Pictures::note_use(std::string_view name) {
    // Searches `offered_` rather than `browsed_`: when the icon file has a bitmap of this name,
    // the object shows that one, and nothing needs to be listed.
    const auto entry =
        std::ranges::find_if(offered_, [&](const BitmapEntry& known) { return equal_ignoring_case(known.name, name); });
    if (entry != offered_.end()) enter(unlisted_, *entry);
}

}  // namespace qv::painter
