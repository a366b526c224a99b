#include "runtime/file_names.h"

#include <filesystem>

#include "interfaces/text.h"

namespace qv {
namespace {

std::string with_forward_slashes(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

/// Other systems stored names whose directories "\\" separates. In a name that has a "/", this system's own, a "\\"
/// is a character like any other, which a folder's name may hold.
std::string as_path(std::string_view name) {
    return name.find('/') == std::string_view::npos ? with_forward_slashes(name) : std::string(name);
}

bool has_drive(std::string_view path) {
    return path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
}

/// As many as the system itself follows in one name.
constexpr int most_links = 40;

/// The pieces that are not empty.
std::vector<std::string_view> split_at(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string in_directory(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

bool is_folder(FileSystem& files, const std::string& path) {
    const auto info = files.info(path);
    return info && info->kind == FileInfo::Kind::directory;
}

/// Whether a name might be taken for another than the file of that very name.
bool read_otherwise(std::string_view name) {
    return name.starts_with('$') ||
           (name.find('/') == std::string_view::npos && name.find('\\') != std::string_view::npos);
}

bool lacks_extension(std::string_view name) {
    return FileNameParts::split(name).extension.empty();
}

std::string with_extension(std::string_view name, std::string_view extension) {
    std::string result(name);
    if (!result.ends_with('.')) result += '.';
    return result.append(extension);
}

}  // namespace

std::string_view bare_file_name(std::string_view name) {
    name = trim(before_nul(name));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    return name;
}

std::string with_default_extension(std::string_view name, std::string_view extension) {
    return name.empty() || extension.empty() || !lacks_extension(name) ? std::string(name)
                                                                       : with_extension(name, extension);
}

FileNameParts FileNameParts::split(std::string_view name) {
    const std::string path = as_path(bare_file_name(name));
    FileNameParts parts;

    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) parts.directory = path.substr(0, std::max<std::size_t>(slash, 1));
    parts.base = path.substr(slash + 1);

    // The period that starts a hidden file's name is part of that name.
    const std::size_t period = parts.base.rfind('.');
    if (period != std::string::npos && period != 0 && parts.base != "..") {
        parts.extension = parts.base.substr(period + 1);
        parts.base.erase(period);
    }
    return parts;
}

std::string FileNameParts::join() const {
    return in_directory(directory, extension.empty() ? base : base + '.' + extension);
}

std::optional<std::string> FileNames::locate(std::string_view name, std::string_view default_extension) const {
    std::string wanted(bare_file_name(name));
    if (wanted.empty()) return std::nullopt;
    wanted = with_default_extension(wanted, default_extension);

    // On this system a real name may contain any of the characters that are special below. Such a name is given
    // back in a form that every other use of it reads as it stands too, so that the file is written where it was read.
    if (files_.info(wanted)) return read_otherwise(wanted) ? "./" + wanted : wanted;
    // Nor does a ";" always part a list: the name as a whole may differ from its file only in case.
    if (wanted.find(';') != std::string::npos && !wanted.starts_with('$')) {
        if (auto found = match_path(with_forward_slashes(wanted))) return found;
    }
    for (const std::string_view alternative : split_at(wanted, ';')) {
        for (const std::string& path : expand(alternative)) {
            if (auto found = match_path(path)) return found;
        }
    }
    return std::nullopt;
}

Result<std::string, FileStatus> FileNames::for_writing(std::string_view name,
                                                       std::string_view default_extension) const {
    const std::string_view bare = bare_file_name(name);
    // A folder that the name means as it stands is the one written in, and so is a file that it means as it stands,
    // as they are the ones read.
    const std::size_t written_start = bare.rfind('/') + 1;
    const bool as_written =
        written_start > 0 ? is_folder(files_, std::string(bare.substr(0, written_start)))
                          : !bare.empty() && static_cast<bool>(files_.info(named_in("", bare, default_extension)));
    const std::vector<std::string> paths = expand(bare);
    if (!as_written && (paths.empty() || paths.front().empty() || has_drive(paths.front()))) {
        return FileStatus::bad_name;
    }
    const std::string path = as_written ? std::string(bare) : paths.front();

    const std::size_t name_start = path.rfind('/') + 1;
    std::string directory = path.substr(0, name_start);
    if (!as_written) directory = match_path(directory).value_or(directory);
    return in_directory(directory, named_in(directory, path.substr(name_start), default_extension));
}

/// The name of `file` in `directory` once `default_extension` is added to a name that has none: that of an existing
/// file whose extension differs from it only in case, if there is one.
std::string FileNames::named_in(const std::string& directory, std::string_view file,
                                std::string_view default_extension) const {
    if (default_extension.empty() || !lacks_extension(file)) return std::string(file);
    return spelled_in(directory, with_extension(file, default_extension), default_extension.size());
}

/// `name`, or the name of the one file in `directory` that differs from it only in the case of its last
/// `extension_length` characters. Other files whose names differ in the case of the stem are other files.
std::string FileNames::spelled_in(const std::string& directory, const std::string& name,
                                  std::size_t extension_length) const {
    if (files_.info(in_directory(directory, name))) return name;
    const std::size_t stem_length = name.size() - extension_length;
    auto entries = files_.list(directory.empty() ? "." : directory).value_or({});
    std::erase_if(entries, [&](const std::string& entry) {
        return entry.size() != name.size() || entry.compare(0, stem_length, name, 0, stem_length) != 0 ||
               !equal_ignoring_case(std::string_view(entry).substr(stem_length),
                                    std::string_view(name).substr(stem_length));
    });
    return entries.size() == 1 ? entries.front() : name;
}

std::string FileNames::as_there(std::string_view path) const {
    const std::size_t name_start = path.rfind('/') + 1;
    const std::string directory(path.substr(0, name_start));
    const std::string name(path.substr(name_start));
    return directory + spelled_in(directory, name, FileNameParts::split(name).extension.size());
}

std::string FileNames::absolute(std::string_view path) const {
    const std::filesystem::path base = files_.current_directory().value_or("");
    return (base / path).lexically_normal();
}

std::string FileNames::beside(std::string_view screenset, std::string_view name) const {
    const std::string path = as_path(bare_file_name(name));
    if (path.empty() || path.starts_with('/') || path.starts_with('$') || has_drive(path)) return path;
    const std::string directory = FileNameParts::split(bare_file_name(screenset)).directory;
    return directory.empty() ? path : in_directory(directory, path);
}

bool FileNames::in_folder_of(std::string_view screenset, std::string_view path) const {
    const auto folder = resolved(FileNameParts::split(screenset).directory);
    const auto target = resolved(path);
    if (!folder || !target) return false;
    const std::filesystem::path inner(*folder);
    const std::filesystem::path outer(*target);
    const auto [end, inside] = std::mismatch(inner.begin(), inner.end(), outer.begin(), outer.end());
    if (end != inner.end() || inside == outer.end() || outer == inner) return false;

    // A file with another name may have it outside, and what is written here is read there too.
    const auto info = files_.info(*target);
    return !info || info->kind != FileInfo::Kind::regular || info->links == 1;
}

std::optional<std::string> FileNames::resolved(std::string_view path) const {
    std::string start = path.starts_with('/') ? "" : files_.current_directory().value_or("");
    start.append("/").append(path);
    std::vector<std::string> steps;  // The last is the next to take.
    const auto push_steps = [&steps](std::string_view text) {
        const auto pieces = split_at(text, '/');
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) steps.emplace_back(*piece);
    };
    push_steps(start);

    std::filesystem::path done = "/";
    bool exists = true;  // Below a step that does not exist there is no link to follow.
    for (int links = 0; !steps.empty();) {
        const std::string step = std::move(steps.back());
        steps.pop_back();
        if (step == ".") continue;
        if (step == "..") {
            done = done.parent_path();
            continue;
        }
        const std::filesystem::path next = done / step;
        if (exists) {
            if (const auto link = files_.read_link(next)) {
                if (++links > most_links) return std::nullopt;
                if (link->starts_with('/')) done = "/";
                push_steps(*link);
                continue;
            }
            exists = static_cast<bool>(files_.info(next));
        }
        done = next;
    }
    return done.string();
}

std::string FileNames::reached(std::string_view path) const {
    return resolved(path).value_or(std::string(path));
}

/// One path for each directory that a leading variable lists; none when it is not set.
std::vector<std::string> FileNames::expand(std::string_view name) const {
    const std::string path = with_forward_slashes(name);
    const std::size_t slash = std::min(path.find('/'), path.size());
    if (!path.starts_with('$') || slash < 2 || !is_letter(path[1])) return {path};

    const std::string variable = path.substr(1, slash - 1);
    auto value = environment_.get(variable);
    if (!value) value = environment_.get(to_upper(variable));
    if (!value) return {};

    std::vector<std::string> paths;
    for (const std::string_view directory : split_at(*value, ';')) {
        const std::string start = with_forward_slashes(directory);
        paths.push_back(slash == path.size() ? start : in_directory(start, path.substr(slash + 1)));
    }
    return paths;
}

std::optional<std::string> FileNames::match_path(const std::string& path) const {
    if (path.empty() || files_.info(path)) return path;

    std::string matched = path.starts_with('/') ? "/" : "";
    for (const std::string_view step : split_at(path, '/')) {
        const auto entry = match_entry(matched, step);
        if (!entry) return std::nullopt;
        matched = in_directory(matched, *entry);
    }
    return matched;
}

std::optional<std::string> FileNames::match_entry(const std::string& directory, std::string_view name) const {
    if (files_.info(in_directory(directory, name))) return std::string(name);

    auto entries = files_.list(directory.empty() ? "." : directory).value_or({});
    std::erase_if(entries, [&](const std::string& entry) { return !equal_ignoring_case(entry, name); });
    if (entries.size() != 1) return std::nullopt;
    return entries.front();
}

}  // namespace qv
