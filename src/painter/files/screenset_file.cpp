/*
 * Moves the screenset between the database and its file, and finds or checks the paths for that.
 * Loading and saving record the absolute path and the version of the file, and later saves compare
 * the file with that record to notice that someone else replaced it. Starting empty clears the
 * record together with the name and stamps. Failures are shown here, so callers get only a bool or
 * an empty path.
 */
#include "painter/files/screenset_file.h"

#include "interfaces/gui_geometry.h"
#include "interfaces/painter/data/options.h"
#include "painter/state/blocks.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

/// Such as "work/", "." or "..": what is written needs a name of its own in it.
bool names_folder(std::string_view name) {
    const FileNameParts parts = FileNameParts::split(name);
    return parts.extension.empty() && (parts.base.empty() || parts.base == "." || parts.base == "..");
}

/// The siblings and the screens get the name in fields of this width.
bool fits_name_field(std::string_view path) {
    return decltype(pnt::shown_name)::Type::holds(path);
}

}  // namespace

bool ScreensetFile::start_empty() {
    const auto x = static_cast<std::uint16_t>(document_.data[pnt::grid_x]);
    const auto y = static_cast<std::uint16_t>(document_.data[pnt::grid_y]);
    const ScreensetHeader units{.tag = ScreensetHeader::usual_tag,
                                .x_units = x,
                                .y_units = y,
                                .second_x_units = x,
                                .second_y_units = y,
                                .image_values = {character_cell.width, character_cell.height}};
    // The old screenset has to end before the new one opens in its place.
    database_.screenset.end();
    const DbOutcome opened = database_.screenset.open(units, painter_version);

    // Reset even if the open failed, so that the old name and version cannot be taken for those of
    // the next screenset.
    document_.file.name.clear();
    document_.file.stamps = {};
    seen_path_.clear();
    seen_version_.reset();
    document_.file.mark_saved();
    if (!messages_.check(opened)) {
        // Running out of memory stops the painter; other failures are left to the caller.
        if (opened.error().is(DbError::out_of_memory)) throw FatalStop{};
        return false;
    }
    // A new screenset takes its copybook settings from the options; load goes the other way and
    // takes them from the header.
    return document_.header.update([&](DbHeadRecord& header) {
        header.copybook = {.level_88_flags = document_.options.copybook.level_88_flags,
                           .indexed_by = document_.options.copybook.indexed_by_clauses,
                           .ansi_constants = document_.options.copybook.ansi_constants,
                           .prefix_field_names = document_.options.default_prefix_fields_by_id};
    });
}

void ScreensetFile::end() {
    if (!database_.program.loaded()) return;
    // The screenset is ended while the program is still there to do it; cancel comes last.
    database_.screenset.end();
    database_.program.cancel();
}

std::optional<std::string> ScreensetFile::find(std::string_view name, std::string_view extension) const {
    name = bare_file_name(name);
    auto path = names_.locate(name, extension);
    // True unless the name begins with one of these characters: "forms/a" is also looked for in
    // the two directories, but "./a" and "/a" are not.
    if (name.find_first_of("/\\.") != 0) {
        for (const std::string directory : {"$QVGDIR/", "$COBDIR/"}) {
            // The first hit wins, so $COBDIR is tried only when neither the name itself nor
            // $QVGDIR led to a file.
            if (!path) path = names_.locate(directory + std::string(name), extension);
        }
    }
    // A path too long for the name field counts as not found, even if the file exists.
    return path && fits_name_field(*path) ? path : std::nullopt;
}

bool ScreensetFile::is_where_named(std::string_view name, std::string_view extension) const {
    // Unlike find, this neither tries the two directories nor checks the length.
    return names_.locate(bare_file_name(name), extension).has_value();
}

std::optional<std::string> ScreensetFile::locate(std::string_view name, std::string_view extension) {
    auto path = find(name, extension);
    if (path) return path;

    messages_.warn(Message::file_not_found, {with_default_extension(bare_file_name(name), extension)});
    return std::nullopt;
}

std::optional<std::string> ScreensetFile::path_for_writing(std::string_view name, std::string_view extension) {
    if (names_folder(name)) {
        messages_.warn(Message::output_is_folder, {std::string(bare_file_name(name))});
        return std::nullopt;
    }
    const auto path = names_.for_writing(name, extension);
    // A path that does not fit the name field is refused here, before anything is written under
    // it.
    if (path && fits_name_field(*path)) return *path;
    messages_.warn(Message::file_not_found, {with_default_extension(bare_file_name(name), extension)});
    return std::nullopt;
}

std::optional<std::string> ScreensetFile::path_for_output(std::string_view name, std::string_view extension,
                                                          const std::string& input) {
    auto path = path_for_writing(name, extension);
    // The files are compared rather than the spelling of their names, as two different paths can
    // lead to one file.
    if (!path || !same_file(files_, *path, input)) return path;
    messages_.warn(Message::output_over_input, {*path});
    return std::nullopt;
}

std::optional<std::string> ScreensetFile::path_beside_screenset(std::string_view name, std::string_view extension) {
    auto path = path_for_writing(name, extension);
    if (!path || !same_file(files_, *path, document_.file.name)) return path;
    messages_.warn(Message::output_over_screenset, {*path});
    return std::nullopt;
}

bool ScreensetFile::load(const std::string& path, Warnings warnings) {
    // Taken before the file is read: should it be replaced while it is read, the save that follows asks first.
    const auto version = files_.info(path);
    const DbOutcome loaded = database_.screenset.load(path);
    // A load that ended with a mere warning still gives a usable screenset.
    const bool usable = loaded || is_load_warning(loaded.error());
    // The parameter silences warnings only; a failed load is reported either way.
    if (!usable || warnings == Warnings::shown) messages_.check(loaded);
    if (!usable) return false;

    const auto header = document_.header.read();
    // The database already holds the new screenset at this point, but the name and the record are
    // still the earlier ones; the Opener answers the failure by starting afresh.
    if (!header) return false;
    document_.header.take_copybook_options(*header);
    document_.file.name = path;
    document_.file.stamps = {.at_load = header->data_block_stamp};
    document_.file.mark_saved();
    seen_path_ = names_.absolute(path);
    // Without a version, replaced_elsewhere has nothing to compare and answers false.
    seen_version_ = version ? std::optional(*version) : std::nullopt;
    return true;
}

bool ScreensetFile::save(const std::string& path, SaveForm form) {
    // The Saver has asked about this earlier, but the file may have been replaced since, and here
    // the save is refused without a question.
    if (replaced_elsewhere(path)) {
        messages_.warn(Message::file_replaced_not_saved, {path});
        return false;
    }
    // An identifier made from the name of a file that was not written would stay with the screenset under any other.
    const bool named = document_.header.ensure_id(FileNameParts::split(path).base);
    if (write(path, form)) return true;
    // Only an identifier made by this call is taken back; one that the screenset had before stays.
    if (named) document_.header.take_back_id();
    return false;
}

bool ScreensetFile::write(const std::string& path, SaveForm form) {
    // Determined before writing, because afterwards a file at this path might be the result of
    // this very save.
    const bool earlier_version = names_.locate(path).has_value();
    const auto failed = [&](const DbFailure& failure) {
        messages_.show_save_failure(failure, path, earlier_version);
        return false;
    };
    // The painter cannot load a run-time screenset, so that leaves the work as unsaved as it was.
    if (form == SaveForm::run_time) {
        const DbOutcome saved = database_.screenset.save_copy(path, true);
        return saved || failed(saved.error());
    }

    // Holds when saving over the file last loaded or saved. Under a new name there is no version
    // to expect.
    const bool known = seen_version_ && names_.absolute(path) == seen_path_;
    // The expected version covers the time between the check in save and the write itself; a file
    // replaced in that gap comes back as changed_elsewhere.
    if (known) known_.expect(seen_path_, *seen_version_);
    const auto saved = database_.screenset.save_answering_header(path);
    // Withdrawn before any return below, so that the expectation does not outlive this save.
    if (known) known_.forget(seen_path_);
    if (!saved && saved.error().detail == number_of(FileStatus::changed_elsewhere)) {
        messages_.warn(Message::file_replaced_not_saved, {path});
        return false;
    }
    if (!saved) return failed(saved.error());
    document_.file.mark_saved();
    document_.header.take_saved(*saved);
    document_.file.stamps.at_save = saved->data_block_stamp;
    // The save itself changed the file. If the version from loading were kept, the next save would
    // take the painter's own output for a replacement by someone else.
    take_version(path);
    return true;
}

bool ScreensetFile::save_copy(const std::string& path) {
    const DbOutcome saved = database_.screenset.save_copy(path);
    // The name, the changed mark and the recorded version stay untouched, since a backup does not
    // become the screenset's file.
    if (!saved) messages_.show_backup_failure(saved.error(), path);
    return static_cast<bool>(saved);
}

bool ScreensetFile::replaced_elsewhere(const std::string& path) {
    // Other paths answer false, even where a file exists: the question here is only whether the
    // known file changed.
    if (!seen_version_ || names_.absolute(path) != seen_path_) return false;
    // A file that is gone holds nothing that a save could lose.
    const auto now = files_.info(path);
    return now && !now->same_version(*seen_version_);
}

std::string ScreensetFile::named_as_there(std::string_view name, std::string_view extension) const {
    FileNameParts parts = FileNameParts::split(name);
    parts.extension = extension;
    return names_.as_there(parts.join());
}

bool ScreensetFile::is_other_file(const std::string& path) const {
    // After start_empty the recorded path is empty, so any existing file counts as another one.
    return names_.absolute(path) != seen_path_ && static_cast<bool>(files_.info(path));
}

void ScreensetFile::take_version(const std::string& path) {
    // Called after a successful write; if the file's details cannot be read, the version stays
    // empty and later saves go without the comparison.
    const auto version = files_.info(path);
    seen_path_ = names_.absolute(path);
    seen_version_ = version ? std::optional(*version) : std::nullopt;
}

}  // namespace qv::painter
