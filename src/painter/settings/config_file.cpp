/*
 * Settles which `qv.cfg` the painter works with and moves whole sections between the configuration
 * service and lists of key and value. `locate` leaves behind the name that later service calls
 * carry, so it has to run before `read` and `rewrite`. Both of these walk a section with `open`,
 * then `next`, then `close`, and the service keeps the position between those calls. While the
 * product's file is the one in use, `rewrite` refuses before it reaches the service.
 */
#include "painter/settings/config_file.h"

#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr std::string_view local_file = "qv.cfg";
constexpr std::string_view home_file = "$HOME/.qv.cfg";
constexpr std::string_view product_file = "$QVGDIR/qv.cfg";

ByteBuffer list_buffer(const ConfigEntries& list) {
    ByteBuffer buffer{static_cast<std::uint8_t>(list.size())};
    for (const ConfigEntry& entry : list) append_record(buffer, ConfigListEntry{entry.key, entry.value});
    return buffer;
}

}  // namespace

bool ConfigFile::locate() {
    product_file_in_use_ = false;
    home_failure_.reset();
    for (const std::string_view name : {local_file, home_file}) {
        // The name is set before the lookup, so it is still the home file's when neither file
        // exists. A successful `copy_to_home` therefore needs no further assignment: the name
        // already fits the new copy.
        name_ = name;
        if (runtime_.file_names.locate(name)) return true;
    }
    if (copy_to_home()) return true;
    name_ = product_file;
    product_file_in_use_ = true;
    return false;
}

ConfigEntries ConfigFile::read(std::string_view section) {
    ConfigEntries entries;
    ConfigValue entry;
    // `open` already delivers the first entry, and each `next` the one after it. Any status but
    // `ok`, at the `open` too, ends the list, so a section that cannot be opened reads as empty.
    for (auto function = ConfigFunction::open; call(function, section, bytes_of(entry)) == ConfigStatus::ok;
         function = ConfigFunction::next) {
        entries.push_back({entry.key.str(), entry.value.str()});
    }
    call(ConfigFunction::close, section, {});
    return entries;
}

bool ConfigFile::rewrite(std::string_view section, const ConfigEntries& list, const KeyFilter& replaced) {
    if (product_file_in_use_) return false;
    // The configuration service cuts a section from one entry on: the entries that stay after the first that goes
    // are written again, ahead of the list, so that they keep their order.
    const ConfigEntries present = replaced ? read(section) : ConfigEntries{};
    const auto goes = [&](const ConfigEntry& entry) { return replaced(entry.key); };
    // With entries A, T, B and a filter that accepts T, A stays untouched in the file, and B is
    // copied to `written` ahead of the list. Without a filter `present` is empty, so the empty
    // `replaced` is never called.
    const auto first_gone = std::ranges::find_if(present, goes);
    ConfigEntries written;
    for (auto entry = first_gone; entry != present.end(); ++entry) {
        const bool listed = std::ranges::any_of(list, [&](const ConfigEntry& item) { return item.key == entry->key; });
        if (!goes(*entry) && !listed) written.push_back(*entry);
    }
    written.insert(written.end(), list.begin(), list.end());

    ConfigValue entry;
    ConfigStatus status = call(ConfigFunction::open, section, bytes_of(entry));
    // Each `next` passes one entry that stays, so that the cut starts at the first that goes: for
    // A, T, B that is one step. Without a filter there is no step, and the cut starts at the
    // section's first entry.
    for (auto kept = present.begin(); kept != first_gone && status == ConfigStatus::ok; ++kept) {
        status = call(ConfigFunction::next, section, bytes_of(entry));
    }

    ByteBuffer buffer = list_buffer(written);
    call(ConfigFunction::select_for_writing, section, {});
    call(ConfigFunction::cut, section, {});
    call(ConfigFunction::append, section, buffer);
    return call(ConfigFunction::close, section, {}) != ConfigStatus::not_written;
}

FileStatus ConfigFile::write_failure() {
    // `rewrite` turns the product's file down without calling the service, which then has no
    // failure of its own to report.
    return product_file_in_use_ ? FileStatus::denied : service_->write_failure();
}

ConfigStatus ConfigFile::call(ConfigFunction function, std::string_view section, Bytes value) {
    return service_->call(function, section, value, name_);
}

bool ConfigFile::copy_to_home() {
    const auto source = runtime_.file_names.locate(product_file);
    const auto contents = source ? read_file(runtime_.files, *source) : FileStatus::not_found;
    // Without a readable product's file there is nothing to copy, and `home_failure_` stays empty:
    // it tells only of a copy that could not be made.
    if (!contents) return false;

    if (!runtime_.environment.get("HOME")) {
        home_failure_ = HomeFileFailure{std::string(home_file), std::nullopt};
        return false;
    }
    const auto target = runtime_.file_names.for_writing(home_file);
    const FileStatus status = target ? replace_file(runtime_.files, *target, *contents).status : target.error();
    if (status != FileStatus::ok) home_failure_ = HomeFileFailure{target.value_or(std::string(home_file)), status};
    return status == FileStatus::ok;
}

}  // namespace qv::painter
