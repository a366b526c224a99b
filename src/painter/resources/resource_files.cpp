/*
 * Carries the names of a screenset's icon, font and error files between the dialog, the database
 * header and the files themselves. `stored_` holds the names in force, and `apply` compares the
 * dialog with it to see what the person changed. Notices drive the rest: `header_read` loads the
 * names, `saving` settles questions and may name an icon file, and `saved` writes the bitmap list,
 * while `not_saved` takes a newly made name back. The three flags carry state from one notice to a
 * later one.
 */
#include "painter/resources/resource_files.h"

#include "interfaces/painter/data/product.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr std::string_view icon_extension = "icn";

std::string status_text(FileStatus status) {
    return "9/" + std::string(Digits<3>(number_of(status)).view());
}

}  // namespace

ResourceFiles::ResourceFiles(FileSystem& files, Clients& clients, FileChooser& chooser, Messaging& messaging,
                             FileState& file, Pictures& pictures, OutsideWrites& outside)
    : files_(files),
      clients_(clients),
      chooser_(chooser),
      messaging_(messaging),
      file_(file),
      pictures_(pictures),
      outside_(outside) {
    // The handlers hold `this`, so the object must be alive whenever one of these notices is
    // given. Clearing the flag here keeps a changed icon file of the closed screenset from causing
    // a write for the next one.
    messaging.notices.on(Notice::screenset_closed, [this] {
        pictures_.forget();
        icon_file_changed_ = false;
    });
    messaging.notices.on(Notice::header_read, [this] { follow_screenset(); });
    messaging.notices.on(Notice::saving, [this] { prepare_save(); });
    messaging.notices.on(Notice::saved, [this] {
        // The name is now part of a saved screenset, so a later save that fails must not take it
        // back.
        icon_file_named_ = false;
        tell_missed_writes();
        write_bitmap_list();
    });
    // A save that failed has nothing to tell beside its failure; what a backup misses later is no save's.
    messaging.notices.on(Notice::not_saved, [this] {
        saving_ = false;
        forget_icon_file_name();
    });
}

void ResourceFiles::serve() {
    // Set before the request is handled, because `apply` reports a refusal by overwriting it.
    clients_.screens[pnt::dialog_result] = DialogResult::accepted;
    switch (clients_.screens[pnt::resource_files_reason]) {
    case ResourceFilesReason::exchange: return clients_.screens[pnt::dialog_ok] ? apply() : show_stored_names();
    case ResourceFilesReason::choose_icon_file:
        return choose(clients_.screens[pnt::icon_file], Label::icon_file_title, std::string(icon_extension));
    case ResourceFilesReason::choose_font_file:
        return choose(clients_.screens[pnt::font_resource_file], Label::font_file_title, "dfb");
    case ResourceFilesReason::choose_error_file:
        return choose(clients_.screens[pnt::error_file], Label::error_file_title, "err");
    }
}

ResourceFiles::Names ResourceFiles::names_in_dialog() {
    const auto bare = [this](auto field) { return std::string(bare_file_name(trim(clients_.screens[field].view()))); };
    return {bare(pnt::icon_file), bare(pnt::font_resource_file), bare(pnt::error_file)};
}

void ResourceFiles::show_stored_names() {
    clients_.screens[pnt::icon_file] = stored_.icons;
    clients_.screens[pnt::font_resource_file] = stored_.fonts;
    clients_.screens[pnt::error_file] = stored_.errors;
}

// A blank field proposes a pattern such as `*.icn`. If the person cancels, the field keeps its
// contents.
void ResourceFiles::choose(Text<255>& name, Label title, const std::string& extension) {
    const std::string proposal = name.blank() ? "*." + extension : name.str();
    const auto chosen = chooser_.choose_resource(title, proposal, extension);
    if (chosen) name = *chosen;
}

/// The file itself need not exist yet.
bool ResourceFiles::can_use_icon_file(const std::string& name) {
    // A name already in force passes even if its folder has gone, so the other two names can still
    // be changed.
    if (name == stored_.icons) return true;
    const auto missing = outside_.missing_folder(name);
    if (missing) messaging_.messages.warn(Message::directory_not_found, {*missing});
    return !missing;
}

void ResourceFiles::apply() {
    const Names wanted = names_in_dialog();
    // Checked before anything is stored: a refusal leaves `stored_`, the header and the pictures
    // unchanged.
    if (!can_use_icon_file(wanted.icons)) {
        clients_.screens[pnt::faulty_field] = pnt::icon_file.offset;
        clients_.screens[pnt::dialog_result] = DialogResult::refused;
        return;
    }

    // Must be compared before `stored_` is overwritten below. Only a changed name counts as named
    // by the person; accepting the dialog with a name that came with the screenset gives no
    // agreement to write outside its folder.
    if (wanted.icons != stored_.icons) {
        icon_file_changed_ = true;
        pictures_.use_file(outside_.path_of(wanted.icons));
        if (const auto path = outside_.file_of(wanted.icons)) outside_.named_by_person(*path);
    }
    if (wanted.fonts != stored_.fonts) {
        if (const auto path = font_definitions_path(wanted.fonts)) outside_.named_by_person(*path);
    }
    stored_ = wanted;
    show_stored_names();
    store(HeaderText::icon_file, stored_.icons);
    store(HeaderText::font_file, stored_.fonts);
    store(HeaderText::error_file, stored_.errors);
    clients_.screens.run(stored_.fonts.empty() ? procedure::disable_font_res : procedure::enable_font_res);
    file_.mark_changed();
}

bool ResourceFiles::store(HeaderText which, const std::string& name) {
    return messaging_.messages.check(clients_.database.header.write_text(which, name));
}

void ResourceFiles::follow_screenset() {
    // The dialog's fields must already hold the names from the header when this notice comes.
    // Nothing is marked as changed or agreed to, as the person has not typed these names.
    stored_ = names_in_dialog();
    pictures_.use_file(outside_.path_of(stored_.icons));
}

/// The database writes the font definitions with the screenset, but only the painter can ask about them.
void ResourceFiles::prepare_save() {
    // The result is dropped on purpose: it clears misses from before this save, so that
    // `tell_missed_writes` reports those of this save.
    outside_.unasked_misses();
    saving_ = true;
    // Asked for the sake of the remembered answer: agreement goes to the shared runtime, and a
    // refusal later keeps the database's miss from being shown.
    if (const auto path = font_definitions_path(stored_.fonts)) outside_.may_write(*path);
    // Done while the save is still ahead, so that the header is written with the new name.
    name_icon_file();
}

/// Such as font definitions that a link would have taken out of the folder: the person is told on the screen, not
/// only on the terminal.
void ResourceFiles::tell_missed_writes() {
    // Reads and clears the flag in one step, so a `saved` notice without a `saving` before it
    // tells nothing.
    if (!std::exchange(saving_, false)) return;
    for (const DbFailure& missed : outside_.unasked_misses()) messaging_.messages.show(missed);
}

void ResourceFiles::name_icon_file() {
    // A name is made only if there is none and an object uses a bitmap that no icon file lists.
    if (!stored_.icons.empty() || pictures_.unlisted().empty()) return;
    FileNameParts parts = FileNameParts::split(file_.name);
    parts.extension = icon_extension;
    // The screenset `/work/demo.abc` would get `/work/demo.icn`. If that is too long for the
    // field, or the header does not take it, the screenset stays without an icon file and the
    // bitmaps stay in `unlisted_`.
    if (!decltype(pnt::icon_file)::Type::holds(parts.join()) || !store(HeaderText::icon_file, parts.join())) return;
    stored_.icons = parts.join();
    icon_file_named_ = true;
    show_stored_names();
}

/// The name was made from a file that was not written, so the screenset goes on without one, as it was.
void ResourceFiles::forget_icon_file_name() {
    // A name that the person gave is left alone, since the flag is set only by `name_icon_file`.
    if (!std::exchange(icon_file_named_, false) || !store(HeaderText::icon_file, "")) return;
    stored_.icons.clear();
    show_stored_names();
}

void ResourceFiles::write_bitmap_list() {
    // Each early return from here on leaves `unlisted_` and `icon_file_changed_` as they are, so
    // the next save tries again.
    if (stored_.icons.empty() || (pictures_.unlisted().empty() && !icon_file_changed_)) return;
    const auto unusable = [this](FileStatus status) {
        messaging_.messages.warn(Message::icon_file_not_usable, {stored_.icons, status_text(status)});
    };

    const auto path = outside_.file_of(stored_.icons);
    if (!path) return unusable(path.error());
    if (!outside_.may_write(*path)) return;
    const bool exists = static_cast<bool>(files_.info(*path));
    // A file that does not exist counts as empty. One that exists but cannot be read must stop the
    // write, or its other sections would be replaced with nothing.
    const auto old_contents = exists ? read_file(files_, *path) : ByteBuffer{};
    if (!old_contents) return unusable(old_contents.error());
    if (!is_icon_list(as_text(*old_contents))) return messaging_.messages.warn(Message::icon_file_not_a_list, {*path});

    // With no unlisted bitmaps, after a mere change of icon file, this still makes sure that the
    // section heading is there.
    const std::string contents =
        with_bitmaps(as_text(*old_contents), bitmap_section(clients_.screens[pnt::os_code]), pictures_.unlisted());
    const WriteOutcome written = replace_file(files_, *path, as_bytes(contents));
    // A failure to open is reported as an unusable file, a failure at a later stage as one that
    // was not replaced.
    if (written.stage == WriteOutcome::Stage::opening && !written) return unusable(written.status);
    if (!written)
        return messaging_.messages.warn(Message::icon_file_not_replaced, {*path, status_text(written.status)});
    pictures_.mark_listed();
    icon_file_changed_ = false;
}

/// None when the screenset names no font resource file: the definitions then go beside the screenset itself.
std::optional<std::string> ResourceFiles::font_definitions_path(const std::string& name) const {
    return name.empty() ? std::nullopt : outside_.font_definitions(name);
}

}  // namespace qv::painter
