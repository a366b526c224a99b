#include "runtime/vxconfig.h"

#include "runtime/whole_files.h"

namespace qv {

ConfigStatus VxConfig::call(ConfigFunction function, const ConfigKey& section, Bytes value,
                            const ConfigFileName& file) {
    switch (function) {
    case ConfigFunction::open: return open(section.view(), value, file.view());
    case ConfigFunction::next: position_ = std::min(position_ + 1, entries_.size()); return deliver(value);
    case ConfigFunction::close: return close();
    case ConfigFunction::select_for_writing: return select(section.view());
    case ConfigFunction::cut: entries_.resize(position_); return ConfigStatus::ok;
    case ConfigFunction::append: return append(value);
    }
    return ConfigStatus::bad_call;
}

ConfigStatus VxConfig::open(std::string_view section, Bytes value, std::string_view file) {
    const auto path = names_.locate(file);
    if (!rewritten_ || path != path_) {
        const auto contents = path ? read_file(files_, *path) : FileStatus::not_found;
        path_ = contents ? path : std::nullopt;
        text_ = contents ? ConfigText(as_text(*contents)) : ConfigText();
        text_as_read_ = text_.str();
        rewritten_ = false;
    }
    section_ = section;
    entries_ = text_.entries(section);
    position_ = 0;
    return path ? deliver(value) : ConfigStatus::no_file;
}

ConfigStatus VxConfig::deliver(Bytes value) const {
    if (position_ == entries_.size()) return ConfigStatus::no_entry;
    return put(value, 0, entries_[position_]) ? ConfigStatus::ok : ConfigStatus::bad_call;
}

ConfigStatus VxConfig::select(std::string_view section) {
    if (section != section_) {
        section_ = section;
        entries_ = text_.entries(section);
        position_ = 0;
    }
    return ConfigStatus::ok;
}

ConfigStatus VxConfig::append(ConstBytes list) {
    if (list.empty() || section_.empty()) return ConfigStatus::bad_call;
    std::vector<ConfigListEntry> added;
    for (std::size_t i = 0; i < list.front(); ++i) {
        const auto entry = load<ConfigListEntry>(list.subspan(1), i * sizeof(ConfigListEntry));
        if (!entry) return ConfigStatus::bad_call;
        added.push_back(*entry);
    }
    text_.replace(section_, entries_.size(), added);
    entries_ = text_.entries(section_);
    position_ = entries_.size();
    rewritten_ = true;
    return ConfigStatus::ok;
}

ConfigStatus VxConfig::close() {
    section_.clear();
    entries_.clear();
    position_ = 0;
    if (!std::exchange(rewritten_, false)) return ConfigStatus::ok;

    const std::string text = text_.str();
    if (text == text_as_read_) return ConfigStatus::ok;
    return path_ && replace_file(files_, *path_, as_bytes(text)) ? ConfigStatus::ok : ConfigStatus::not_written;
}

}  // namespace qv
