/*
 * Reads a configuration file into memory, walks the entries of one section, and holds rewrites
 * back until the close. An open sets the read position, which `next` moves on; a cut marks where
 * the section is to end, and an append replaces what follows. Each append changes the text in
 * memory, so that later reads see it, and is also recorded. The close replays those records on the
 * file as it stands then, under the lock of `update_file`.
 */
#include "runtime/vxconfig.h"

#include "runtime/whole_files.h"

namespace qv {

ConfigStatus VxConfig::call(ConfigFunction function, const ConfigKey& section, Bytes value,
                            const ConfigFileName& file) {
    switch (function) {
    case ConfigFunction::open: return open(section.view(), value, file.view());
    case ConfigFunction::next: return next(value);
    case ConfigFunction::close: return close();
    case ConfigFunction::select_for_writing: return select(section.view());
    // Only a mark: the text stays whole until an append uses the read position as the number of
    // entries to keep.
    case ConfigFunction::cut: cut_ = true; return ConfigStatus::ok;
    case ConfigFunction::append: return append(value);
    }
    // Reached by a function number that is none of the enumerators.
    return ConfigStatus::bad_call;
}

ConfigStatus VxConfig::open(std::string_view section, Bytes value, std::string_view file) {
    const auto path = names_.locate(file);
    // Opening the same file again while rewrites are pending keeps the text in memory, which
    // already shows them.
    if (!rewritten_ || path != path_) {
        auto contents = path ? read_file(files_, *path) : FileStatus::not_found;
        path_ = contents ? path : std::nullopt;
        text_ = contents ? ConfigText(std::string(as_text(*contents))) : ConfigText();
        rewritten_ = false;
        changed_ = false;
        replacements_.clear();
    }
    start(section);
    return path ? deliver(value) : ConfigStatus::no_file;
}

void VxConfig::start(std::string_view section) {
    section_ = section;
    body_ = text_.body_of(section);
    entry_ = text_.entry_from(body_.first, body_);
    position_ = 0;
    cut_ = false;
}

ConfigStatus VxConfig::next(Bytes value) {
    // Past the last entry or after a cut the position stands still, so it stays the count of
    // entries passed.
    if (entry_ && !cut_) {
        entry_ = text_.entry_from(text_.after_line(*entry_), body_);
        ++position_;
    }
    return deliver(value);
}

ConfigStatus VxConfig::deliver(Bytes value) const {
    if (!entry_ || cut_) return ConfigStatus::no_entry;
    return put(value, 0, text_.entry_at(*entry_)) ? ConfigStatus::ok : ConfigStatus::bad_call;
}

ConfigStatus VxConfig::select(std::string_view section) {
    // Selecting the section at hand again must not move the read position or lift a cut, since
    // both decide what the append keeps.
    if (section != section_) start(section);
    return ConfigStatus::ok;
}

ConfigStatus VxConfig::append(ConstBytes list) {
    if (list.empty() || section_.empty()) return ConfigStatus::bad_call;
    std::vector<ConfigListEntry> added;
    // The first byte is the count and the entries follow it directly. A list shorter than its
    // count is refused before anything has changed.
    for (std::size_t i = 0; i < list.front(); ++i) {
        const auto entry = load<ConfigListEntry>(list.subspan(1), i * sizeof(ConfigListEntry));
        if (!entry) return ConfigStatus::bad_call;
        added.push_back(*entry);
    }
    // After an open, two calls of `next` and a cut, 2 entries are kept and the list follows them.
    // Without a cut the list goes after all the entries.
    const std::size_t kept = cut_ ? position_ : text_.entry_count(section_);
    // The replacement stands first, because `||` would skip it once an earlier append had set the
    // flag.
    changed_ = text_.replace(section_, kept, added) || changed_;
    // Once the file is read again, an uncut section keeps all the entries that it has then.
    replacements_.push_back({section_, cut_ ? kept : std::string::npos, std::move(added)});
    // The read position stands past the last entry, as after reading the whole section.
    const std::string section = section_;
    // The old body and entry line belong to the text before the replacement. Starting anew also
    // lifts the cut, so a second append adds to this list instead of replacing it.
    start(section);
    position_ = text_.entry_count(section_);
    entry_.reset();
    rewritten_ = true;
    return ConfigStatus::ok;
}

ConfigStatus VxConfig::close() {
    section_.clear();
    entry_.reset();
    position_ = 0;
    cut_ = false;
    // The pending state is taken out before anything can fail, so a later close does not try the
    // same rewrites again.
    const std::vector<Replacement> replacements = std::exchange(replacements_, {});
    if (!std::exchange(rewritten_, false)) return ConfigStatus::ok;
    if (!std::exchange(changed_, false)) return ConfigStatus::ok;
    if (!path_) {
        write_failure_ = FileStatus::not_found;
        return ConfigStatus::not_written;
    }

    // Painters that end together all write their settings: each waits for the one before, and changes what that
    // one left, section by section.
    constexpr std::chrono::seconds patience{5};
    const auto written = update_file(
        files_, *path_,
        [&](const std::optional<ByteBuffer>& current) {
            // With no file there any more, the text in memory is written as it is, since the
            // appends have already changed it.
            if (current) {
                text_ = ConfigText(std::string(as_text(*current)));
                for (const Replacement& replacement : replacements) {
                    text_.replace(replacement.section, replacement.kept, replacement.list);
                }
            }
            const std::string_view text = text_.str();
            return ByteBuffer(text.begin(), text.end());
        },
        patience);
    write_failure_ = written.status;
    return written ? ConfigStatus::ok : ConfigStatus::not_written;
}

}  // namespace qv
