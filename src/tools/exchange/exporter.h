// Writes a screenset in the text form, part by part; `export_screenset` and its kin put the parts together. A
// rescuing exporter changes what the import would refuse, and notes each change.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "database/database.h"
#include "interfaces/stored_items.h"
#include "tools/exchange/export_rescue.h"
#include "tools/exchange/text_export.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {

inline constexpr std::uint8_t highest_color_index = 255;

inline std::string name_of(const FsiName& name) {
    return std::string(before_nul(name.view()));
}

class Exporter {
public:
    /// A rescuing exporter changes what the import would refuse, and lists each change.
    Exporter(Loadable<Database>& database, std::vector<ExportChange>* changes = nullptr,
             const PictureReader& pictures = {})
        : database_(database), pictures_(pictures) {
        if (changes) rescue_.emplace(database, *changes);
    }

    /// What the rescue must know of the whole screenset before it writes any of it.
    void survey(const std::vector<StoredObject>& windows) {
        if (rescue_) rescue_->survey(windows);
    }
    DbOutcome header();
    /// Reads the font and colour tables, against which each reference of an object is checked as it is written.
    DbOutcome read_tables();
    /// The lines of the entries of the tables that an object written refers to and, with `used_too`, of those that
    /// the screenset counts as used and of every named font style, which the font file lists whether used or not.
    std::string table_lines(bool used_too) const;
    DbOutcome fields();
    DbOutcome dialog(const DialogOwner& owner);
    DbOutcome window(const StoredObject& object, bool with_parent);
    DbOutcome control(StoreHandle window, const StoredControl& control, const std::string& container);
    /// The control and, for a group, all its members.
    DbOutcome control_tree(StoreHandle window, const std::vector<StoredControl>& all, const StoredControl& top);

    std::string text;

    /// The text of a copy: the fonts and colours that its objects use, then the objects, so that a paste into
    /// another screenset keeps them.
    std::string copy() const { return std::string(object_form_line) + '\n' + table_lines(false) + text; }

    /// The dialog lines again, with the names that were renamed on the way renamed in them too.
    void rename_in_dialog() {
        if (rescue_) text = rescue_->rename_in_dialog(std::move(text));
    }

private:
    std::int64_t within(ExportChange::Kind kind, std::vector<std::string> what, std::int64_t value, std::int64_t lowest,
                        std::int64_t highest, std::int64_t otherwise) {
        return rescue_ ? rescue_->within(kind, std::move(what), value, lowest, highest, otherwise) : value;
    }
    /// A value of the header, named by its key.
    std::int64_t within(std::string_view key, std::int64_t value, std::int64_t lowest, std::int64_t highest,
                        std::int64_t otherwise) {
        return within(ExportChange::value_out_of_range, {std::string(key)}, value, lowest, highest, otherwise);
    }
    std::string usable(std::string name) { return rescue_ ? rescue_->usable(std::move(name)) : name; }
    /// Whether a record that cannot be read may be left out, which only a rescue does.
    bool leave_out(ExportChange::Kind kind, std::string whose, std::string what = {}) {
        if (!rescue_) return false;
        rescue_->leave_out(kind, std::move(whose), std::move(what));
        return true;
    }

    /// A reference to a font style or a colour that the table does not hold is written as none, and said so.
    std::uint8_t font_reference(std::uint8_t index);
    std::uint32_t color_reference(std::uint32_t reference);
    /// Of an entry field or selection box that shows a master field and has lost its picture: the format that the
    /// import would give it, which the export writes in its place so that the text says what the import makes.
    std::optional<FieldFormat> lost_picture(const StoredControl& control, ConstBytes data);

    DbOutcome field(const MasterField& field);
    void checks(StoreHandle field, const std::string& name);
    DbOutcome data(LineWriter& line, ConstBytes bytes, ControlKind kind, std::vector<ByteBuffer>& blobs);
    /// The items of the data on its line: a label or a notebook's pages in words where they are, else as bytes.
    DbOutcome items(LineWriter& line, const VariableData& data, ControlKind kind);
    /// The format of a field that shows a master field, in words: its picture, its class and its descriptor.
    static void write_picture(LineWriter& line, const FieldFormat& format);
    /// The data's blobs, each empty where it has none.
    DbOutcome read_blobs(const VariableData& data, std::vector<ByteBuffer>& blobs);
    DbOutcome box_texts(LineWriter& line, const StoredObject& box, const std::string& name);
    /// What follows a window's line: its texts, menus, dialog and controls.
    DbOutcome window_contents(const StoredObject& object, bool message_box);
    /// A control's data on its line; one without data is given some, which the screenset needs to save it.
    DbOutcome control_data(LineWriter& line, const StoredControl& control, ConstBytes data,
                           std::vector<ByteBuffer>& blobs);
    void add_blobs(const std::vector<ByteBuffer>& blobs) {
        for (const ByteBuffer& blob : blobs) add(LineWriter("blob").bytes("data", blob).number("length", blob.size()));
    }
    DbOutcome texts(StoreHandle window);
    DbOutcome menus(const StoredObject& window);
    DbOutcome controls_of(StoreHandle window);
    DbResult<std::string> name_at(StoreHandle name_handle);
    std::string field_name(StoreHandle field) const;
    /// A window without a name is given one, which the import requires, and keeps it for its children.
    std::string window_name(const StoredObject& window) {
        std::string name = usable(name_of(window.name));
        if (!name.empty() || !rescue_) return name;
        auto& given = unnamed_windows_[window.handle];
        if (given.empty()) given = rescue_->name_for_unnamed_window();
        return given;
    }
    std::string slot_name(StoreHandle slot) const;

    void add(const LineWriter& line) { text += line.str(); }

    Loadable<Database>& database_;
    PictureReader pictures_;
    std::optional<ExportRescue> rescue_;
    std::map<std::uint8_t, StoredFont> fonts_;
    std::map<std::uint32_t, StoredColor> colors_;
    std::set<std::uint8_t> referred_fonts_;
    std::set<std::uint32_t> referred_colors_;
    std::string writing_;        ///< The window or control being written, for a change's note.
    bool data_written_ = false;  ///< Whether the last data read went on its line.
    std::string window_;         ///< The window being written.
    std::map<StoreHandle, std::string> field_names_;
    std::map<StoreHandle, std::string> slot_names_;  ///< Within the window being written: "1", "2", ...
    std::set<StoreHandle> group_slots_;              ///< The control groups among them.
    std::map<StoreHandle, std::string> unnamed_windows_;
};

}  // namespace qv::tools
