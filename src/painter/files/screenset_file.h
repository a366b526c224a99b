// Starts, loads and saves the screenset in the database. It needs no window, and it reports what fails.
#pragma once

#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/settings/options.h"
#include "painter/state/file_state.h"
#include "runtime/known_versions.h"

namespace qv::painter {

enum class SaveForm { design, run_time };

class ScreensetFile {
public:
    ScreensetFile(FileSystem& files, const FileNames& names, KnownVersions& known, DatabaseClient& database,
                  Document& document, Messages& messages)
        : files_(files), names_(names), known_(known), database_(database), document_(document), messages_(messages) {}

    /// Drops the screenset that the database holds, for an empty and untitled one.
    bool start_empty();
    void end();

    /// Looks where the name says, then in the product's directory and along `COBDIR`.
    std::optional<std::string> find(std::string_view name, std::string_view extension = screenset_extension) const;
    /// Whether `name` leads to a file where it says, rather than only along the search path.
    bool is_where_named(std::string_view name, std::string_view extension) const;
    /// These report a name that leads nowhere.
    std::optional<std::string> locate(std::string_view name, std::string_view extension = screenset_extension);
    std::optional<std::string> path_for_writing(std::string_view name, std::string_view extension);
    /// As the one above, for a file made from `input`; a name that leads to `input` itself is refused.
    std::optional<std::string> path_for_output(std::string_view name, std::string_view extension,
                                               const std::string& input);
    /// As `path_for_writing`, for a file made from the screenset: the file that it was loaded from or saved to is
    /// refused, as the screenset in it would be lost.
    std::optional<std::string> path_beside_screenset(std::string_view name, std::string_view extension);

    enum class Warnings { shown, ignored };
    /// After a failure the database must be started again.
    bool load(const std::string& path, Warnings warnings);
    /// Refuses to replace the file that was loaded or last saved when another program has replaced or changed it
    /// since, unless the person has agreed to that through `replace_anyway`.
    bool save(const std::string& path, SaveForm form);
    /// A backup of the work: the screenset keeps its file and stays unsaved.
    bool save_copy(const std::string& path);

    /// Whether `path` names the file that was loaded or last saved, and another program has replaced or changed it
    /// since.
    bool replaced_elsewhere(const std::string& path);
    /// `name` with `extension` in place of its own, or the name of a file there whose extension differs from that
    /// only in case: for a file that goes with the screenset, such as its copybook.
    std::string named_as_there(std::string_view name, std::string_view extension) const;
    /// Whether a file is there under `path` that the screenset was neither loaded from nor last saved to.
    bool is_other_file(const std::string& path) const;
    /// The person has agreed that the file which `path` names now may be replaced.
    void replace_anyway(const std::string& path) { take_version(path); }

private:
    bool write(const std::string& path, SaveForm form);
    void take_version(const std::string& path);

    FileSystem& files_;
    const FileNames& names_;
    KnownVersions& known_;  ///< Where the writer looks again just before the new file takes the old one's place.
    DatabaseClient& database_;
    Document& document_;
    Messages& messages_;
    /// Of the file that was loaded or last saved, as it was then.
    std::string seen_path_;
    std::optional<FileInfo> seen_version_;
};

}  // namespace qv::painter
