// Turns the file names that people type and screensets store into paths. Such names may be padded or quoted, use
// either kind of slash, begin with a variable, and differ from the real file in case.
#pragma once

#include "runtime/environment.h"
#include "runtime/file_system.h"

namespace qv {

/// A name without its padding, a closing zero byte and its quotes.
std::string_view bare_file_name(std::string_view name);

/// The name as it stands, with `extension` added when it has none.
std::string with_default_extension(std::string_view name, std::string_view extension);

/// The three parts of a name, without the separators between them. Only the root directory is "/".
struct FileNameParts {
    std::string directory;
    std::string base;
    std::string extension;

    static FileNameParts split(std::string_view name);
    std::string join() const;
    bool operator==(const FileNameParts&) const = default;
};

class FileNames {
public:
    FileNames(FileSystem& files, const Environment& environment) : files_(files), environment_(environment) {}

    /// The path of the existing file or directory that `name` means. A leading `$NAME` is expanded, and of a list
    /// separated by ";" the first that exists is taken. The exact name wins over a unique match that ignores case.
    /// `default_extension` is added to a name that has none.
    std::optional<std::string> locate(std::string_view name, std::string_view default_extension = {}) const;

    /// The path to which `name` is written. `default_extension` is added to a name that has none, and then an
    /// existing file is reused whose extension differs only in case. A name with a drive or an unset variable is
    /// `bad_name`: it is never created literally.
    Result<std::string, FileStatus> for_writing(std::string_view name, std::string_view default_extension = {}) const;

    /// `path` as it stands, or the path of an existing file that differs from it only in the case of its extension:
    /// for a name whose extension this system supplied.
    std::string as_there(std::string_view path) const;

    /// The path from the root, without "." and ".." steps. The file need not exist.
    std::string absolute(std::string_view path) const;

    /// The name of a file that a screenset names for itself: a relative one starts at the screenset's folder, so that
    /// it means the same file from whatever directory the screenset is opened.
    std::string beside(std::string_view screenset, std::string_view name) const;
    /// Whether `path` lies in the folder of `screenset`, or in one below it, once the links of both have been
    /// followed. Names that a screenset stores may lead anywhere, and only the person may agree to a file outside
    /// being written; so does a file that has another name, which may be outside.
    bool in_folder_of(std::string_view screenset, std::string_view path) const;
    /// The path from the root that the system reaches for `path`: each symbolic link on the way is followed, and a
    /// ".." steps back from where the link led. What does not exist yet is kept as written. None for a loop of links.
    std::optional<std::string> resolved(std::string_view path) const;
    /// The file that opening `path` reaches, from the root, as `resolved` gives it; for a loop of links, which no open
    /// gets through, `path` as it stands.
    std::string reached(std::string_view path) const;

private:
    std::vector<std::string> expand(std::string_view name) const;
    std::optional<std::string> match_path(const std::string& path) const;
    std::string named_in(const std::string& directory, std::string_view file, std::string_view default_extension) const;
    std::string spelled_in(const std::string& directory, const std::string& name, std::size_t extension_length) const;
    std::optional<std::string> match_entry(const std::string& directory, std::string_view name) const;

    FileSystem& files_;
    const Environment& environment_;
};

}  // namespace qv
