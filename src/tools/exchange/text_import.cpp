#include "tools/exchange/text_import.h"

#include <map>
#include <set>

#include "database/client/action_bar_client.h"
#include "database/client/blob_client.h"
#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/dialog_client.h"
#include "database/client/field_client.h"
#include "database/client/font_client.h"
#include "database/client/header_client.h"
#include "database/client/name_client.h"
#include "database/client/validation_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"
#include "interfaces/stored_items.h"
#include "interfaces/text_list.h"
#include "tools/exchange/record_members.h"
#include "tools/exchange/text_export.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {
namespace {

constexpr std::size_t longest_name = 30;
constexpr std::size_t longest_blob = 65535;

struct Dialog {
    std::vector<DbPdaRecord> lines;
    std::vector<std::size_t> numbers;
};

struct DataPlan {
    std::size_t blob_count = 0;
    std::uint16_t number = 0;
    ByteBuffer items;
    std::vector<ByteBuffer> blobs;
    std::optional<std::vector<std::string>> pages;  ///< Of a notebook, by name; its dimensions are in `items`.
    bool present = false;
};

struct ControlPlan {
    std::size_t line = 0;
    ControlRecord record;
    std::string name;
    std::string field;
    std::size_t container = 0;  ///< Its number in the window, from 1; 0 for none.
    DataPlan data;
    Dialog dialog;
    StoreHandle slot = 0;
};

struct WindowPlan {
    std::size_t line = 0;
    FsiObjectBlock block;
    std::string name;
    std::string parent;
    std::string title;
    DataPlan data;
    MessageBoxTexts box_texts;
    std::vector<TextItem> texts;
    std::vector<MenuItem> menus;
    Dialog dialog;
    std::vector<ControlPlan> controls;
    StoreHandle handle = 0;
};

struct FieldPlan {
    std::size_t line = 0;
    std::string name;
    std::string group;
    DbPmfaRecord record;
    ByteBuffer data;
    std::vector<DbPvaRecord> checks;
};

struct FontPlan {
    std::size_t line = 0;
    DbFontRecord record;
    std::string face;
};

struct ColorPlan {
    std::size_t line = 0;
    std::uint8_t index = 0;
    DbColorRecord record;
    std::string name;
};

struct Plan {
    bool whole = false;
    std::optional<TextLine> header;
    std::vector<std::pair<HeaderText, std::string>> resources;
    std::vector<FontPlan> fonts;
    std::vector<ColorPlan> colors;
    std::vector<FieldPlan> fields;
    Dialog dialog;
    std::vector<WindowPlan> windows;
    std::vector<ControlPlan> controls;  ///< Of an object that is a control.
};

std::string checked_name(const TextLine& line, const std::string& name) {
    if (name.empty() || name.size() > longest_name) line.fail("a name must have 1 to 30 characters");
    return to_upper(name);
}

/// Reads the lines into a plan, refusing any that does not make sense on its own or where it stands.
class Reader {
public:
    explicit Reader(bool whole) { plan_.whole = whole; }

    void take(const TextLine& line);
    Plan finish();

private:
    void header(const TextLine& line);
    void resource(const TextLine& line);
    void font(const TextLine& line);
    void color(const TextLine& line);
    void field(const TextLine& line, FieldType type);
    void check(const TextLine& line);
    void dialog(const TextLine& line);
    void window(const TextLine& line);
    void control(const TextLine& line);
    void blob(const TextLine& line);
    void text(const TextLine& line);
    void menu(const TextLine& line);
    static DataPlan data(const TextLine& line);
    static ByteBuffer sized(const TextLine& line, std::string_view key, std::string_view length_key,
                            std::size_t longest);

    std::vector<ControlPlan>& controls() {
        return plan_.windows.empty() ? plan_.controls : plan_.windows.back().controls;
    }
    void need_window(const TextLine& line) const {
        if (plan_.windows.empty()) line.fail("a " + line.keyword() + " line must follow the line of its window");
    }

    Plan plan_;
    Dialog* dialog_ = &plan_.dialog;
    DataPlan* blobs_ = nullptr;
    std::set<std::string> names_;
};

void Reader::take(const TextLine& line) {
    const std::string& k = line.keyword();
    if (k == "screenset" && plan_.whole && !plan_.header && plan_.fonts.empty() && plan_.fields.empty()) {
        header(line);
    } else if (k == "resource" && plan_.whole) {
        resource(line);
    } else if (k == "font" && plan_.whole) {
        font(line);
    } else if (k == "color" && plan_.whole) {
        color(line);
    } else if (k == "field" && plan_.whole) {
        field(line, FieldType::none);
    } else if (k == "group" && plan_.whole) {
        field(line, FieldType::group);
    } else if (k == "data-only" && plan_.whole) {
        field(line, FieldType::data_only);
    } else if (k == "check" && plan_.whole) {
        check(line);
    } else if (k == "dialog") {
        dialog(line);
    } else if (k == "window" && (plan_.whole || (plan_.windows.empty() && plan_.controls.empty()))) {
        window(line);
    } else if (k == "control") {
        control(line);
    } else if (k == "blob") {
        blob(line);
    } else if (k == "text") {
        text(line);
    } else if (k == "menu") {
        menu(line);
    } else {
        line.fail("a line \"" + k + "\" does not belong here");
    }
    if (const auto unused = line.unused_key()) line.fail("the key " + *unused + " has no meaning here");
    if (k != "dialog" && k != "window" && k != "screenset" && !line.words().empty() && k != "field" && k != "group") {
        line.fail("the word \"" + line.words().front() + "\" has no meaning here");
    }
}

Plan Reader::finish() {
    for (const WindowPlan& window : plan_.windows) {
        const auto is_parent = [&](const WindowPlan& other) { return other.name == window.parent; };
        if (!window.parent.empty() && std::none_of(plan_.windows.begin(), plan_.windows.end(), is_parent)) {
            throw LineFault{window.line, "the parent " + window.parent + " is not among the windows"};
        }
    }
    return std::move(plan_);
}

void Reader::header(const TextLine& line) {
    plan_.header = line;
    // Checked now, read again when the header is written.
    for (const char* key : {"currency", "decimal-point", "thousands"}) {
        if (line.text_or(key, " ").size() != 1)
            line.fail(std::string("the value of ") + key + " must be one character");
    }
    for (const char* key : {"id", "first-window", "run-time-field"}) {
        if (line.text_or(key, "").size() > (std::string_view(key) == "id" ? 8 : longest_name)) {
            line.fail(std::string("the value of ") + key + " is too long");
        }
    }
    line.text("ole-prefix");
    line.bytes("copybook", sizeof(CopybookOptions));
    line.bytes("created-on", sizeof(OsDescription));
    line.bytes("ole-numbers", 16);
    line.bytes("run-time-options", 4);
    line.bytes("more-run-time-options", 4);
    line.number("copybook-options-set", 0, 1);
    line.number("default-font", 0, 255);
    line.number("shift", 0, 2);
    line.number("texts-written", 0, 1);
    if (line.text_or("ole-prefix", "").size() > 5) line.fail("the value of ole-prefix is too long");
}

void Reader::resource(const TextLine& line) {
    const HeaderText which = value_of(header_text_words, line, "kind");
    const std::string file = line.text_or("file", "");
    if (file.empty() || file.size() > 255) line.fail("the file of a resource must have 1 to 255 characters");
    plan_.resources.emplace_back(which, file);
}

void Reader::font(const TextLine& line) {
    FontPlan font{.line = line.number(), .face = line.text_or("face", "")};
    DbFontRecord& r = font.record;
    r.index = static_cast<std::uint8_t>(line.number_or("index", first_font_style, 255, 0));
    if (r.index == 0) line.fail("a font needs its index, from 3");
    const std::string style = line.text_or("style", "");
    if (style.size() > 16 || font.face.size() > 255) line.fail("the style or face of the font is too long");
    r.style_name = style;
    r.point_size = static_cast<std::uint16_t>(line.number_or("size", 0, UINT16_MAX));
    r.attributes = static_cast<std::uint32_t>(line.number_or("attributes", 0, UINT32_MAX));
    r.platform = static_cast<std::uint8_t>(line.number_or("platform", 0, 255));
    r.platform_value = static_cast<std::uint32_t>(line.number_or("platform-value", 0, UINT32_MAX));
    plan_.fonts.push_back(std::move(font));
}

void Reader::color(const TextLine& line) {
    ColorPlan color{.line = line.number(), .name = line.text_or("name", "")};
    color.index = static_cast<std::uint8_t>(line.number_or("index", 1, 255, 0));
    if (color.index == 0) line.fail("a colour needs its index, from 1");
    if (color.name.size() > 255) line.fail("the name of the colour is too long");
    color.record.value = static_cast<std::uint32_t>(line.number_or("value", 0, UINT32_MAX));
    color.record.attributes = static_cast<std::uint16_t>(line.number_or("attributes", 0, UINT16_MAX));
    plan_.colors.push_back(std::move(color));
}

void Reader::field(const TextLine& line, FieldType type) {
    FieldPlan field{.line = line.number(), .group = line.text_or("in", "")};
    if (!field.group.empty()) {
        field.group = to_upper(field.group);
        const auto group = std::find_if(plan_.fields.begin(), plan_.fields.end(), [&](const FieldPlan& f) {
            return f.name == field.group && f.record.type == FieldType::group;
        });
        if (group == plan_.fields.end()) line.fail("the group " + field.group + " is not defined above");
    }
    const auto words = line.words();
    if (type == FieldType::data_only) {
        field.data = sized(line, "bytes", "length", longest_data_only_record);
        field.record.type = type;
        plan_.fields.push_back(std::move(field));
        return;
    }
    if (words.size() != 1) line.fail("a " + line.keyword() + " line names one " + line.keyword());
    field.name = checked_name(line, words.front());
    if (!names_.insert(field.name).second) line.fail("the name " + field.name + " is used twice");
    if (type == FieldType::group) {
        field.record.type = type;
        field.record.size = static_cast<std::uint16_t>(line.number_or("repeats", 1, UINT16_MAX, 1));
    } else {
        field.record.type = value_of(field_type_words, line, "type");
        field.record.size = static_cast<std::uint16_t>(line.number_or("size", 0, UINT16_MAX));
        field.record.decimals = static_cast<std::uint8_t>(line.number_or("decimals", 0, 255));
    }
    plan_.fields.push_back(std::move(field));
}

void Reader::check(const TextLine& line) {
    if (plan_.fields.empty() || plan_.fields.back().name.empty() ||
        plan_.fields.back().record.type == FieldType::group) {
        line.fail("a check must follow the line of its field");
    }
    const ValidationKind kind = value_of(check_words, line, "kind");
    DbPvaRecord record;
    const auto data = line.bytes("data", sizeof record).value_or(ByteBuffer{});
    std::copy(data.begin(), data.end(), bytes_of(record).begin());
    if (record.head.kind != kind) line.fail("the data of the check is not of its kind");
    plan_.fields.back().checks.push_back(record);
}

void Reader::dialog(const TextLine& line) {
    const auto words = line.words();
    if (words.size() != 1) line.fail("a dialog line holds one text in quotation marks");
    const auto split = dialog::split_line(words.front());
    if (!split) line.fail("the dialog line cannot be stored as it stands");
    dialog_->lines.push_back(*split);
    dialog_->numbers.push_back(line.number());
}

ByteBuffer Reader::sized(const TextLine& line, std::string_view key, std::string_view length_key, std::size_t longest) {
    ByteBuffer bytes = line.bytes(key, longest).value_or(ByteBuffer{});
    const auto length = line.number(length_key, 0, static_cast<std::int64_t>(longest));
    if (length && static_cast<std::size_t>(*length) < bytes.size()) {
        line.fail("the bytes of " + std::string(key) + " are more than its " + std::string(length_key));
    }
    bytes.resize(length.value_or(static_cast<std::int64_t>(bytes.size())));
    return bytes;
}

DataPlan Reader::data(const TextLine& line) {
    DataPlan data;
    const auto blobs = line.number("blobs", 0, 255);
    if (!blobs) {
        for (const char* key : {"number", "label", "items", "pages", "dimensions"}) {
            if (line.text(key)) {
                line.fail(std::string("the key ") + key +
                          " needs blobs=1 on its line, or one more for each blob line that follows it");
            }
        }
        return data;
    }
    data.present = true;
    data.blob_count = static_cast<std::size_t>(*blobs);
    data.number = static_cast<std::uint16_t>(line.number_or("number", 0, UINT16_MAX));
    if (const auto label = line.text("label")) {
        data.items = LabelItem{*label}.encode();
    } else if (const auto pages = line.text("pages")) {
        data.items = sized(line, "dimensions", "dimensions-length", sizeof(NotebookDimensions));
        data.items.resize(sizeof(NotebookDimensions));
        std::vector<std::string> names;
        std::string_view rest = *pages;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            if (end > 0) names.push_back(to_upper(rest.substr(0, end)));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        if (names.size() > NotebookItems::most_pages) line.fail("a notebook has at most 128 pages");
        data.pages = std::move(names);
    } else {
        data.items = sized(line, "items", "items-length", longest_blob);
    }
    return data;
}

void Reader::window(const TextLine& line) {
    WindowPlan window{.line = line.number()};
    const auto words = line.words();
    if (words.size() != 1) line.fail("a window line names one window");
    window.name = checked_name(line, words.front());
    if (!names_.insert(window.name).second) line.fail("the name " + window.name + " is used twice");
    window.parent = to_upper(line.text_or("parent", ""));
    window.title = line.text_or("title", "");
    if (window.title.size() > 255) line.fail("a title has at most 255 characters");
    read_members(line, window.block, window_members());
    window.block.set_object_class(value_of(object_class_words, line, "class"));
    window.data = data(line);
    if (window.data.pages) line.fail("only a notebook has pages");
    window.box_texts = {line.text_or("message-title", ""), line.text_or("message", "")};
    const bool message_box = window.block.object_class() == ObjectClass::message_box;
    if (!message_box && !window.box_texts.encode().empty()) line.fail("only a message box has a message");
    if (window.box_texts.title.size() > 255 || window.box_texts.message.size() > 255) {
        line.fail("a message box's title and its message have at most 255 characters each");
    }
    plan_.windows.push_back(std::move(window));
    dialog_ = &plan_.windows.back().dialog;
    blobs_ = &plan_.windows.back().data;
}

void Reader::control(const TextLine& line) {
    if (plan_.whole) need_window(line);
    if (!plan_.windows.empty() && plan_.windows.back().block.object_class() == ObjectClass::message_box) {
        line.fail("a message box has no controls");
    }
    ControlPlan control{.line = line.number()};
    control.record.kind = value_of(control_kind_words, line, "kind");
    if (const auto name = line.text("name")) {
        control.name = checked_name(line, *name);
        if (!names_.insert(control.name).second) line.fail("the name " + control.name + " is used twice");
    }
    control.field = to_upper(line.text_or("field", ""));
    read_members(line, control.record, control_members());
    if (const auto sample = line.text("sample")) {
        if (sample->size() != 2) line.fail("a sample has two characters");
        control.record.sample_character = {(*sample)[0], (*sample)[1]};
    }
    std::vector<ControlPlan>& siblings = controls();
    control.container = static_cast<std::size_t>(line.number_or("in", 1, static_cast<std::int64_t>(siblings.size())));
    if (control.container != 0 && siblings[control.container - 1].record.kind != ControlKind::control_group) {
        line.fail("control " + std::to_string(control.container) + " of the window is not a group");
    }
    control.data = data(line);
    if (control.data.pages && control.record.kind != ControlKind::notebook) line.fail("only a notebook has pages");
    siblings.push_back(std::move(control));
    dialog_ = &siblings.back().dialog;
    blobs_ = &siblings.back().data;
}

void Reader::blob(const TextLine& line) {
    if (!blobs_ || blobs_->blobs.size() + 1 >= blobs_->blob_count) {
        line.fail("a blob line must follow the line of its window or control, and no more of them than it counts");
    }
    blobs_->blobs.push_back(sized(line, "data", "length", longest_blob));
}

void Reader::text(const TextLine& line) {
    need_window(line);
    if (plan_.windows.back().block.object_class() == ObjectClass::message_box) {
        line.fail("a message box has no texts");
    }
    TextItem item;
    item.header.x = static_cast<std::int16_t>(line.number_or("x", INT16_MIN, INT16_MAX));
    item.header.y = static_cast<std::int16_t>(line.number_or("y", INT16_MIN, INT16_MAX));
    item.header.font_index = static_cast<std::uint8_t>(line.number_or("font", 0, 255));
    item.header.text_number = static_cast<std::uint16_t>(line.number_or("text-number", 0, UINT16_MAX));
    item.text = line.text_or("value", "");
    if (item.text.size() > 255) line.fail("a text has at most 255 characters");
    plan_.windows.back().texts.push_back(std::move(item));
}

void Reader::menu(const TextLine& line) {
    need_window(line);
    // Without the flag the window would keep its menus where nothing shows or exports them.
    if (!plan_.windows.back().block.flags.has(ObjectFlag::action_bar)) {
        line.fail("a menu belongs to a window whose flags include the action bar, 4");
    }
    MenuItem item;
    item.level = static_cast<std::uint8_t>(line.number_or("level", 0, 255));
    item.text = line.text_or("text", "");
    item.name = to_upper(line.text_or("name", ""));
    if (item.name.size() > longest_name) line.fail("a name must have 1 to 30 characters");
    item.shortcut = line.text_or("shortcut", "");
    item.flags = Flags<MenuItemFlag>::from_bits(static_cast<std::uint8_t>(line.number_or("flags", 0, 255)));
    item.text_number = static_cast<std::uint16_t>(line.number_or("text-number", 0, UINT16_MAX));
    std::vector<MenuItem>& menus = plan_.windows.back().menus;
    if (item.level > (menus.empty() ? 0 : menus.back().level + 1))
        line.fail("a menu item is more than one level deeper than the one above");
    menus.push_back(std::move(item));
    if (!write_action_bar(menus)) line.fail("the menus are too long to be stored");
}

Plan read_plan(std::string_view text, bool whole) {
    const auto lines = text_lines(text);
    std::size_t number = 0;
    Reader reader(whole);
    bool started = false;
    for (const std::string_view raw : lines) {
        ++number;
        const auto line = TextLine::parse(raw, number);
        if (!line) continue;
        if (!started) {
            const std::string_view expected = whole ? screenset_form_line : object_form_line;
            if (trim(raw) != expected)
                throw LineFault{number, "the text does not begin with \"" + std::string(expected) + "\""};
            started = true;
            continue;
        }
        reader.take(*line);
    }
    if (!started) throw LineFault{number, "the text is empty"};
    return reader.finish();
}

/// Carries out a plan and, when the database refuses a step, takes back the steps before it.
class Writer {
public:
    Writer(Loadable<Database>& database, bool new_names) : database_(database), new_names_(new_names) {}

    Result<ImportedObjects, ImportFault> whole(Plan& plan);
    Result<ImportedObjects, ImportFault> object(Plan& plan, const ObjectPaste& paste);

private:
    struct Refused {
        std::size_t line;
        DbFailure failure;
    };

    void check(const DbOutcome& outcome, std::size_t line) {
        if (!outcome) throw Refused{line, outcome.error()};
    }
    template <typename T>
    T check(const DbResult<T>& result, std::size_t line) {
        if (!result) throw Refused{line, result.error()};
        return *result;
    }

    void reserve_names(Plan& plan);
    std::string free_name(const std::string& name);
    void write_header(const TextLine& line);
    void add_fonts_and_colors(Plan& plan);
    void add_fields(Plan& plan);
    void add_window(WindowPlan& window);
    void add_controls(StoreHandle window, std::vector<ControlPlan>& controls, std::int32_t move_x, std::int32_t move_y);
    void add_control(StoreHandle window, std::vector<ControlPlan>& controls, std::size_t index);
    void put_control_data(StoreHandle window, ControlPlan& control);
    ByteBuffer encode(const DataPlan& data, std::size_t line);
    void store_dialog(const DialogOwner& owner, const Dialog& dialog);
    std::uint8_t font(std::uint8_t index) const;
    std::uint32_t color(std::uint32_t reference) const;
    void undo();
    ImportFault fault_of(const Refused& refused) const;
    /// The store counts the uses of a control's font itself, but not those of a window's texts.
    void count_font_uses(const std::vector<TextItem>& texts);
    /// Carries out the writing steps; a refusal or a bad line takes it all back.
    template <typename Steps>
    std::optional<ImportFault> write_or_undo(Steps&& steps) {
        try {
            steps();
        } catch (const Refused& refused) {
            undo();
            return fault_of(refused);
        } catch (const LineFault& fault) {
            undo();
            return ImportFault{fault.line, fault.reason};
        }
        return std::nullopt;
    }

    Loadable<Database>& database_;
    bool new_names_;
    std::map<std::string, std::string> renamed_;
    std::set<std::string> taken_;
    std::map<std::uint8_t, std::uint8_t> fonts_;
    std::map<std::uint8_t, std::uint8_t> colors_;

    // What to take back.
    std::optional<DbHeadRecord> old_header_;
    std::vector<std::pair<HeaderText, std::string>> old_texts_;
    std::optional<std::vector<DbPdaRecord>> old_dialog_;
    std::vector<StoreHandle> new_fields_;
    std::vector<StoreHandle> new_windows_;
    std::vector<std::pair<StoreHandle, StoreHandle>> new_controls_;  ///< Window and slot.
    std::vector<std::uint8_t> new_fonts_;
    std::vector<std::uint32_t> new_colors_;
    std::vector<std::uint8_t> font_uses_;  ///< Counted for texts.
};

void Writer::count_font_uses(const std::vector<TextItem>& texts) {
    FontClient fonts(database_);
    for (const TextItem& text : texts) {
        const std::uint8_t index = text.header.font_index;
        if (index < first_font_style) continue;
        check(fonts.add_use(index), 0);
        font_uses_.push_back(index);
    }
}

ImportFault Writer::fault_of(const Refused& refused) const {
    std::string reason = "the screenset refused it (error " + std::to_string(number_of(refused.failure.code));
    if (refused.failure.detail != 0) reason += ", detail " + std::to_string(refused.failure.detail);
    if (!refused.failure.name.empty()) reason += ", at " + refused.failure.name;
    return {refused.line, reason + ")"};
}

std::string Writer::free_name(const std::string& name) {
    if (name.empty()) return name;
    NameClient names(database_);
    const auto is_free = [&](const std::string& candidate) {
        return !taken_.contains(candidate) && !names.find(DbName(candidate));
    };
    std::string chosen = name;
    if (new_names_ && !is_free(chosen)) {
        std::size_t stem = name.size();
        while (stem > 0 && name[stem - 1] >= '0' && name[stem - 1] <= '9') --stem;
        for (unsigned n = 1; !is_free(chosen); ++n) {
            const std::string digits = std::to_string(n);
            chosen = name.substr(0, std::min(stem, longest_name - digits.size())) + digits;
        }
    }
    taken_.insert(chosen);
    renamed_[name] = chosen;
    return chosen;
}

void Writer::reserve_names(Plan& plan) {
    NameClient names(database_);
    const auto take = [&](std::string& name, std::size_t line) {
        if (name.empty()) return;
        if (!new_names_ && names.find(DbName(name))) throw LineFault{line, "the screenset has a " + name + " already"};
        name = free_name(name);
    };
    for (FieldPlan& field : plan.fields) take(field.name, field.line);
    for (WindowPlan& window : plan.windows) {
        take(window.name, window.line);
        for (ControlPlan& control : window.controls) take(control.name, control.line);
    }
    for (ControlPlan& control : plan.controls) take(control.name, control.line);
    for (WindowPlan& window : plan.windows) {
        if (renamed_.contains(window.parent)) window.parent = renamed_[window.parent];
    }
}

void Writer::write_header(const TextLine& line) {
    HeaderClient header(database_);
    DbHeadRecord record = check(header.read(), line.number());
    old_header_ = record;
    record.screenset_id = line.text_or("id", "");
    record.first_window = line.text_or("first-window", "");
    record.run_time_field = line.text_or("run-time-field", "");
    record.currency_sign = line.text_or("currency", "$")[0];
    record.decimal_point = line.text_or("decimal-point", ".")[0];
    record.thousands_separator = line.text_or("thousands", ",")[0];
    const auto into = [&](std::string_view key, Bytes target) {
        const ByteBuffer bytes = line.bytes(key, target.size()).value_or(ByteBuffer{});
        std::fill(target.begin(), target.end(), 0);
        std::copy(bytes.begin(), bytes.end(), target.begin());
    };
    into("copybook", bytes_of(record.copybook));
    into("created-on", bytes_of(record.created_on));
    into("ole-numbers", record.number_map);
    into("run-time-options", record.run_time_options);
    into("more-run-time-options", record.more_run_time_options);
    record.copybook_options_set = static_cast<std::uint8_t>(line.number_or("copybook-options-set", 0, 1));
    record.default_font = static_cast<std::uint16_t>(line.number_or("default-font", 0, 255));
    record.shift_handling = static_cast<ShiftHandling>(line.number_or("shift", 0, 2));
    record.texts_written = static_cast<std::uint8_t>(line.number_or("texts-written", 0, 1));
    record.ole_prefix = line.text_or("ole-prefix", "");
    check(header.write(record), line.number());
}

void Writer::add_fonts_and_colors(Plan& plan) {
    FontClient fonts(database_);
    for (const FontPlan& font : plan.fonts) {
        const StoredFont stored = check(fonts.add(font.record, font.face), font.line);
        fonts_[font.record.index] = stored.record.index;
        if (stored.record.use_count == 0) new_fonts_.push_back(stored.record.index);
    }
    ColorClient colors(database_);
    for (const ColorPlan& color : plan.colors) {
        const StoredColor stored = check(colors.add(color.record, color.name), color.line);
        colors_[color.index] = static_cast<std::uint8_t>(stored.record.index);
        if (stored.record.use_count == 0) new_colors_.push_back(stored.record.index);
    }
}

std::uint8_t Writer::font(std::uint8_t index) const {
    if (index < first_font_style) return index;
    const auto found = fonts_.find(index);
    return found != fonts_.end() ? found->second : std::uint8_t{0};
}

std::uint32_t Writer::color(std::uint32_t reference) const {
    const auto index = static_cast<std::uint8_t>(reference & 0xFF);
    if (index == 0) return reference;
    const auto found = colors_.find(index);
    return (reference & ~0xFFU) | (found != colors_.end() ? found->second : 0);
}

void Writer::add_fields(Plan& plan) {
    FieldClient fields(database_);
    ValidationClient checks(database_);
    std::map<std::string, StoreHandle> groups;
    for (const FieldPlan& field : plan.fields) {
        const StoreHandle group =
            field.group.empty() ? 0 : groups.at(renamed_.contains(field.group) ? renamed_[field.group] : field.group);
        StoreHandle handle = 0;
        if (field.record.type == FieldType::group) {
            handle = check(fields.add_group(field.record.size, DbName(field.name), 0, group), field.line);
            groups[field.name] = handle;
        } else {
            handle = check(fields.add(field.record, DbName(field.name), 0, group), field.line);
        }
        new_fields_.push_back(handle);
        if (field.record.type == FieldType::data_only) {
            MasterField stored = check(fields.read(handle), field.line);
            stored.data = field.data;
            check(fields.update(stored), field.line);
        }
        for (const DbPvaRecord& record : field.checks) check(checks.store(handle, record), field.line);
    }
}

ByteBuffer Writer::encode(const DataPlan& plan, std::size_t line) {
    VariableData data;
    data.blobs.assign(plan.blob_count, RecordHandle{});
    data.number = plan.number;
    data.items = plan.items;
    if (plan.pages) {
        NotebookItems notebook;
        std::copy(plan.items.begin(), plan.items.end(), bytes_of(notebook.dimensions).begin());
        NameClient names(database_);
        for (const std::string& page : *plan.pages) {
            const std::string name = renamed_.contains(page) ? renamed_[page] : page;
            notebook.pages.push_back(check(names.find(DbName(name)), line).handle);
        }
        data.items = notebook.encode();
    }
    BlobClient blobs(database_);
    for (std::size_t i = 0; i < plan.blobs.size(); ++i) {
        if (!plan.blobs[i].empty()) data.blobs[i + 1] = check(blobs.write(0, plan.blobs[i]), line);
    }
    return data.encode();
}

void Writer::add_window(WindowPlan& window) {
    WindowClient windows(database_);
    // Colours are set on their own, so that the colour table counts their uses.
    FsiObjectBlock block = window.block;
    const std::uint32_t foreground = color(block.foreground);
    const std::uint32_t background = color(block.background);
    block.foreground = 0;
    block.background = 0;
    window.handle = check(windows.add(block, DbName(window.name)), window.line);
    new_windows_.push_back(window.handle);
    if (foreground != 0) check(windows.set_color(window.handle, ColorRole::foreground, foreground), window.line);
    if (background != 0) check(windows.set_color(window.handle, ColorRole::background, background), window.line);
    if (!window.title.empty()) check(windows.put_title(window.handle, window.title), window.line);
    if (window.data.present) check(windows.put_data(window.handle, encode(window.data, window.line)), window.line);
    if (const ByteBuffer texts = window.box_texts.encode(); !texts.empty()) {
        check(windows.put_text_list(window.handle, texts), window.line);
    }
    if (!window.texts.empty()) {
        std::vector<TextItem> texts = window.texts;
        for (TextItem& text : texts) text.header.font_index = font(text.header.font_index);
        check(windows.put_text_list(window.handle, encode_text_list(texts)), window.line);
        count_font_uses(texts);
    }
    if (!window.menus.empty()) {
        ActionBarClient menus(database_);
        check(menus.put_items(window.handle, window.menus), window.line);
        for (const MenuItem& item : window.menus) {
            if (!item.name.empty()) check(menus.add_name(window.handle, DbName(item.name)), window.line);
        }
    }
}

void Writer::add_control(StoreHandle window, std::vector<ControlPlan>& controls, std::size_t index) {
    ControlPlan& control = controls[index];
    ControlClient client(database_);
    ControlRecord record = control.record;
    record.font = font(record.font);
    const std::uint32_t foreground = color(record.foreground);
    const std::uint32_t background = color(record.background);
    record.foreground = 0;
    record.background = 0;
    if (!control.field.empty()) {
        const std::string field = renamed_.contains(control.field) ? renamed_[control.field] : control.field;
        const auto name = NameClient(database_).find(DbName(field));
        if (!name || name->kind != NameKind::field) {
            throw Refused{control.line, DbFailure{DbError::name_not_found, 0, field}};
        }
        record.bound_field = name->handle;
    }
    const StoreHandle group = control.container != 0 ? controls[control.container - 1].slot : 0;
    if (record.kind == ControlKind::control_group) {
        // A group is made around its first member; the others join it as they come.
        const auto first = std::find_if(controls.begin(), controls.end(),
                                        [&](const ControlPlan& c) { return c.container == index + 1; });
        const StoreHandle slot = first != controls.end() ? first->slot : 0;
        control.slot = check(client.add_group(record, slot, slot), control.line);
    } else {
        control.slot = check(client.add(record, DbName(control.name), 0, group), control.line);
    }
    new_controls_.emplace_back(window, control.slot);
    if (foreground != 0) check(client.set_color(control.slot, ColorRole::foreground, foreground), control.line);
    if (background != 0) check(client.set_color(control.slot, ColorRole::background, background), control.line);
}

void Writer::put_control_data(StoreHandle, ControlPlan& control) {
    if (!control.data.present || control.record.kind == ControlKind::control_group) return;
    check(ControlClient(database_).put_data(control.slot, encode(control.data, control.line)), control.line);
}

void Writer::add_controls(StoreHandle window, std::vector<ControlPlan>& controls, std::int32_t move_x,
                          std::int32_t move_y) {
    WindowClient windows(database_);
    check(windows.select(window), controls.empty() ? 0 : controls.front().line);
    // Members come before their group, but a group is made around a member: so each group's first member is added
    // on its own, the group around it, and the rest into the group.
    for (ControlPlan& control : controls) {
        control.record.x = control.record.x + move_x;
        control.record.y = control.record.y + move_y;
    }
    std::vector<bool> done(controls.size());
    const std::function<void(std::size_t)> add = [&](std::size_t i) {
        if (done[i]) return;
        ControlPlan& control = controls[i];
        if (control.container != 0) add(control.container - 1);
        if (done[i]) return;
        if (control.record.kind == ControlKind::control_group) {
            // A group is made around its first member, which therefore goes in on its own first.
            const auto first = std::find_if(controls.begin(), controls.end(),
                                            [&](const ControlPlan& c) { return c.container == i + 1; });
            if (first == controls.end()) throw LineFault{control.line, "a control group needs a member"};
            const std::size_t member = static_cast<std::size_t>(first - controls.begin());
            first->container = control.container;
            add_control(window, controls, member);
            first->container = i + 1;
            done[member] = true;
        }
        add_control(window, controls, i);
        done[i] = true;
    };
    for (std::size_t i = 0; i < controls.size(); ++i) add(i);
    for (ControlPlan& control : controls) put_control_data(window, control);
    check(windows.store_controls(), controls.empty() ? 0 : controls.back().line);
}

void Writer::store_dialog(const DialogOwner& owner, const Dialog& dialog) {
    if (dialog.lines.empty()) return;
    const auto stored = DialogClient(database_).replace(owner, dialog.lines);
    if (stored) return;
    const std::size_t at = stored.error().line.value_or(0);
    throw Refused{at < dialog.numbers.size() ? dialog.numbers[at] : dialog.numbers.front(), stored.error().failure};
}

void Writer::undo() {
    WindowClient windows(database_);
    ControlClient controls(database_);
    DialogClient dialogs(database_);
    FontClient fonts(database_);
    // Newest first, so that nothing is taken away before what was added into it.
    std::for_each(new_controls_.rbegin(), new_controls_.rend(), [&](const auto& added) {
        const auto& [window, slot] = added;
        if (std::find(new_windows_.begin(), new_windows_.end(), window) != new_windows_.end()) return;
        if (slot == 0 || !windows.select(window)) return;
        (void)dialogs.drop_dependencies({DialogLevel::control, window, slot});
        (void)controls.remove(slot);
        (void)windows.store_controls();
    });
    std::for_each(new_windows_.rbegin(), new_windows_.rend(), [&](StoreHandle window) {
        (void)dialogs.drop_dependencies_of_controls(window);
        (void)dialogs.drop_dependencies({DialogLevel::window, window});
        (void)windows.remove(window);
    });
    FieldClient fields(database_);
    std::for_each(new_fields_.rbegin(), new_fields_.rend(), [&](StoreHandle field) { (void)fields.remove(field); });
    for (const std::uint8_t index : font_uses_) (void)fonts.drop_use(index);
    for (const std::uint8_t index : new_fonts_) (void)fonts.remove(index);
    ColorClient colors(database_);
    for (const std::uint32_t index : new_colors_) (void)colors.remove(index);
    HeaderClient header(database_);
    for (const auto& [which, text] : old_texts_) (void)header.write_text(which, text);
    if (old_header_) (void)header.write(*old_header_);
    if (old_dialog_) (void)dialogs.replace({}, *old_dialog_);
}

Result<ImportedObjects, ImportFault> Writer::whole(Plan& plan) {
    const auto fault = write_or_undo([&] {
        reserve_names(plan);
        if (plan.header) write_header(*plan.header);
        HeaderClient header(database_);
        for (const auto& [which, text] : plan.resources) {
            old_texts_.emplace_back(which, check(header.text(which), 0));
            check(header.write_text(which, text), 0);
        }
        add_fonts_and_colors(plan);
        add_fields(plan);
        WindowClient windows(database_);
        for (WindowPlan& window : plan.windows) add_window(window);
        for (WindowPlan& window : plan.windows) {
            if (!window.controls.empty()) add_controls(window.handle, window.controls, 0, 0);
        }
        for (WindowPlan& window : plan.windows) {
            if (window.parent.empty()) continue;
            const auto parent = std::find_if(plan.windows.begin(), plan.windows.end(),
                                             [&](const WindowPlan& w) { return w.name == window.parent; });
            check(windows.set_parent(window.handle, parent->handle), window.line);
        }
        if (!plan.dialog.lines.empty()) {
            old_dialog_ = check(DialogClient(database_).lines({}), 0);
            store_dialog({}, plan.dialog);
        }
        for (WindowPlan& window : plan.windows) {
            store_dialog({DialogLevel::window, window.handle}, window.dialog);
            for (const ControlPlan& control : window.controls) {
                store_dialog({DialogLevel::control, window.handle, control.slot}, control.dialog);
            }
        }
    });
    if (fault) return *fault;
    ImportedObjects imported;
    for (const WindowPlan& window : plan.windows) imported.windows.push_back(window.handle);
    return imported;
}

ExchangeOutline outline_of(const Plan& plan) {
    if (!plan.windows.empty()) {
        const FsiObjectBlock& b = plan.windows.front().block;
        return {static_cast<std::int16_t>(b.x.value()), static_cast<std::int16_t>(b.y.value()), b.width.value(),
                b.height.value()};
    }
    std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const ControlPlan& control : plan.controls) {
        if (control.record.kind == ControlKind::control_group || control.record.kind == ControlKind::group_field)
            continue;
        left = std::min(left, control.record.x.value());
        top = std::min(top, control.record.y.value());
        right = std::max(right, control.record.x + std::int32_t{control.record.width});
        bottom = std::max(bottom, control.record.y + std::int32_t{control.record.height});
    }
    if (left > right) return {};
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::uint16_t>(right - left),
            static_cast<std::uint16_t>(bottom - top)};
}

Result<ImportedObjects, ImportFault> Writer::object(Plan& plan, const ObjectPaste& paste) {
    ImportedObjects imported;
    imported.outline = outline_of(plan);
    if (!plan.windows.empty()) {
        imported.place = plan.windows.front().block.object_class() == ObjectClass::message_box ? PastePlace::unseen
                                                                                               : PastePlace::on_surface;
    } else {
        imported.place = PastePlace::in_window;
    }
    if (paste.measure_only) return imported;
    const auto fault = write_or_undo([&] {
        reserve_names(plan);
        if (!plan.windows.empty()) {
            WindowPlan& window = plan.windows.front();
            window.block.x = window.block.x + paste.move_x;
            window.block.y = window.block.y + paste.move_y;
            window.parent.clear();
            add_window(window);
            if (!window.controls.empty()) add_controls(window.handle, window.controls, 0, 0);
            store_dialog({DialogLevel::window, window.handle}, window.dialog);
            for (const ControlPlan& control : window.controls) {
                store_dialog({DialogLevel::control, window.handle, control.slot}, control.dialog);
            }
            imported.windows.push_back(window.handle);
        } else {
            if (paste.window == 0) throw Refused{0, DbFailure{DbError::not_a_window}};
            add_controls(paste.window, plan.controls, paste.move_x, paste.move_y);
            for (const ControlPlan& control : plan.controls) {
                store_dialog({DialogLevel::control, paste.window, control.slot}, control.dialog);
            }
            imported.windows.push_back(paste.window);
        }
    });
    if (fault) return *fault;
    return imported;
}

}  // namespace

Result<ImportedObjects, ImportFault> import_screenset(Loadable<Database>& database, std::string_view text) {
    Plan plan;
    try {
        plan = read_plan(text, true);
    } catch (const LineFault& fault) {
        return ImportFault{fault.line, fault.reason};
    }
    return Writer(database, false).whole(plan);
}

Result<ImportedObjects, ImportFault> import_object(Loadable<Database>& database, std::string_view text,
                                                   const ObjectPaste& paste) {
    Plan plan;
    try {
        plan = read_plan(text, false);
    } catch (const LineFault& fault) {
        return ImportFault{fault.line, fault.reason};
    }
    return Writer(database, true).object(plan, paste);
}

}  // namespace qv::tools
