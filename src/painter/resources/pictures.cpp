#include "painter/resources/pictures.h"

#include "interfaces/painter/data/product.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr std::string_view painters_own_prefix = "qv22_";
constexpr std::size_t longest_bitmap_name = 30;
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

void enter(std::vector<BitmapEntry>& entries, const BitmapEntry& entry) {
    std::erase_if(entries, [&](const BitmapEntry& known) { return equal_ignoring_case(known.name, entry.name); });
    entries.push_back(entry);
}

}  // namespace

void Pictures::use_file(const std::string& icon_file) {
    icon_file_ = icon_file;
    clients_.gui.resources.use_file(icon_file);
    for (const BitmapEntry& entry : browsed_) clients_.gui.resources.add_bitmap(entry.line());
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

std::vector<std::string> Pictures::bitmaps_in_file_order() const {
    const auto path = runtime_.file_names.locate(icon_file_.empty() ? "qv.icn;$QVGDIR/qv.icn" : icon_file_);
    const ByteBuffer contents = path ? read_file(runtime_.files, *path).value_or({}) : ByteBuffer{};
    std::vector<std::string> names = listed_bitmaps(as_text(contents), bitmap_section(clients_.screens[pnt::os_code]));
    for (const BitmapEntry& entry : browsed_) {
        if (std::ranges::count(names, entry.name) == 0) names.push_back(entry.name);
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
    const BitmapEntry entry{parts.base, path};
    last_directory_ = parts.directory;
    if (!can_be_listed(entry) || clients_.gui.resources.add_bitmap(entry.line()) != Lat2Status::ok) {
        messaging_.messages.warn(Message::bitmap_not_loaded, {path});
        return std::nullopt;
    }
    enter(browsed_, entry);
    return entry.name;
}

void Pictures::note_use(std::string_view name) {
    const auto entry =
        std::ranges::find_if(browsed_, [&](const BitmapEntry& known) { return equal_ignoring_case(known.name, name); });
    if (entry != browsed_.end()) enter(unlisted_, *entry);
}

}  // namespace qv::painter
