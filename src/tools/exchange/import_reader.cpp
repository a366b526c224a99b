/*
 * Turns the lines of the text form into a `Plan` without touching the screenset, and throws at the
 * first line that it refuses. `read_plan` checks the opening line and hands the others in order to
 * a `Reader`, whose `take` chooses a method by keyword; that method checks the values, largely
 * against the tables of bounds, and adds to the plan. Order carries meaning: blobs, dialog lines,
 * checks, texts and menus belong to the object read last, and fonts, colours and groups must be
 * defined above the lines that refer to them. A window's parent may stand further down, so
 * `finish` looks for it once all lines are read.
 */
#include <set>
#include <span>
#include <stdexcept>

#include "database/dialog/line_text.h"
#include "tools/exchange/import_plan.h"
#include "tools/exchange/record_members.h"
#include "tools/exchange/text_export.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {
namespace {

/// The bounds of a value under its key: of a number, its lowest and highest; of a text, its fewest and most characters,
/// with what is said of one outside them. A number out of bounds is refused by the line itself.
struct Bounds {
    std::string_view key;
    std::int64_t lowest;
    std::int64_t highest;
    FormFault outside = FormFault::none;
};

constexpr std::int64_t most_characters = 255;
constexpr std::int64_t name_length = static_cast<std::int64_t>(longest_name);

// The one-character keys have 1 as their lowest, so an absent key passes only if the caller
// supplies a default of one character, as `header` does with a blank.
constexpr Bounds screenset_bounds[] = {
    {"currency", 1, 1, FormFault::not_one_character},
    {"decimal-point", 1, 1, FormFault::not_one_character},
    {"thousands", 1, 1, FormFault::not_one_character},
    {"id", 0, 8, FormFault::value_too_long},
    {"first-window", 0, name_length, FormFault::value_too_long},
    {"run-time-field", 0, name_length, FormFault::value_too_long},
    {"ole-prefix", 0, 5, FormFault::value_too_long},
    {"copybook-options-set", 0, 1},
    {"default-font", 0, UINT8_MAX},
    {"shift", 0, 2},
    {"texts-written", 0, 1},
};
constexpr Bounds resource_bounds[] = {
    {"file", 1, most_characters, FormFault::resource_file_length},
};
constexpr Bounds font_bounds[] = {
    {"index", first_font_style, UINT8_MAX},
    {"style", 0, 16, FormFault::font_text_too_long},
    {"face", 0, most_characters, FormFault::font_text_too_long},
    {"size", 0, UINT16_MAX},
    {"attributes", 0, UINT32_MAX},
    {"platform", 0, UINT8_MAX},
    {"platform-value", 0, UINT32_MAX},
};
constexpr Bounds color_bounds[] = {
    {"index", 1, UINT8_MAX},
    {"name", 0, most_characters, FormFault::colour_name_too_long},
    {"value", 0, UINT32_MAX},
    {"attributes", 0, UINT16_MAX},
};
// A group that gives no `repeats` gets 1 from `field`, so 0 does not arise either way.
constexpr Bounds group_bounds[] = {
    {"repeats", 1, UINT16_MAX},
};
constexpr Bounds field_bounds[] = {
    {"size", 0, UINT16_MAX},
    {"decimals", 0, UINT8_MAX},
};
constexpr Bounds window_bounds[] = {
    {"title", 0, most_characters, FormFault::title_too_long},
    {"message-title", 0, most_characters, FormFault::box_text_too_long},
    {"message", 0, most_characters, FormFault::box_text_too_long},
    {"blobs", 0, UINT8_MAX},
    {"number", 0, UINT16_MAX},
};
constexpr std::int64_t longest_picture = 32;

constexpr Bounds control_bounds[] = {
    {"name", 1, name_length, FormFault::name_length},
    {"picture", 0, longest_picture, FormFault::value_too_long},
    {"descriptor", 0, longest_picture, FormFault::value_too_long},
    {"picture-class", 0, UINT8_MAX},
    {"format", 0, UINT8_MAX},
    {"display", 0, UINT8_MAX},
    {"blobs", 0, UINT8_MAX},
    {"number", 0, UINT16_MAX},
};
constexpr Bounds text_bounds[] = {
    {"x", INT16_MIN, INT16_MAX},
    {"y", INT16_MIN, INT16_MAX},
    {"font", 0, UINT8_MAX},
    {"text-number", 0, UINT16_MAX},
    {"value", 0, most_characters, FormFault::text_too_long},
};
// A menu's name may be empty, unlike a control's, so `menu` reads it without first asking whether
// the key is there.
constexpr Bounds menu_bounds[] = {
    {"level", 0, UINT8_MAX},
    {"name", 0, name_length, FormFault::name_length},
    {"flags", 0, UINT8_MAX},
    {"text-number", 0, UINT16_MAX},
};

/// The bounds by the keyword of the line on which a key stands.
constexpr std::pair<std::string_view, std::span<const Bounds>> bounds[] = {
    {"screenset", screenset_bounds}, {"resource", resource_bounds}, {"font", font_bounds},
    {"color", color_bounds},         {"group", group_bounds},       {"field", field_bounds},
    {"window", window_bounds},       {"control", control_bounds},   {"text", text_bounds},
    {"menu", menu_bounds},
};

// Finds the table by the line's keyword, then the row by the key. A method that begins to read a
// new key through the `bounded_` functions needs a row here first, or the import ends in a
// `logic_error` in place of a fault that points at the line. The reference stays valid, as the
// tables are constants.
const Bounds& bounds_of(const TextLine& line, std::string_view key) {
    for (const auto& [keyword, keys] : bounds) {
        if (keyword != line.keyword()) continue;
        const auto found = std::ranges::find(keys, key, &Bounds::key);
        if (found != keys.end()) return *found;
    }
    // Every key that a reader takes has its row; one without is a fault of the program, not of the text.
    throw std::logic_error("no bounds for " + line.keyword() + " " + std::string(key));
}

/// The screenset keeps a name up to its first NUL byte, so a name that holds one would not come back as it was.
void refuse_nul(const TextLine& line, const std::string& name) {
    if (name.find('\0') != std::string::npos) line.fail(FormFault::name_holds_nul);
}

std::string checked_name(const TextLine& line, const std::string& name) {
    // For a name that stands as a word on its line and so has no row in the tables; the length is
    // checked here instead.
    if (name.empty() || name.size() > longest_name) line.fail(FormFault::name_length);
    refuse_nul(line, name);
    // Names are compared in upper case throughout the plan, so "Main" and "MAIN" are the same name
    // and clash.
    return to_upper(name);
}

/// The name under the key, in upper case; empty when the line has none.
std::string name_value(const TextLine& line, std::string_view key) {
    const std::string name = bounded_text(line, key);
    refuse_nul(line, name);
    return to_upper(name);
}

/// Reads the lines into a plan, refusing any that does not make sense on its own or where it stands.
class Reader {
public:
    // `whole` is true for the text of a screenset and false for that of a copied object, which
    // accepts fewer kinds of line.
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
    /// A control has data, of no blobs where its line gives none; a window has none unless its line gives blobs.
    static DataPlan data(const TextLine& line, bool of_control, ControlKind kind = ControlKind::any);
    /// The items of a field or a column, given as its picture.
    static ByteBuffer picture_items(const TextLine& line, ControlKind kind);
    static ByteBuffer sized(const TextLine& line, std::string_view key, std::string_view length_key,
                            std::size_t longest);

    /// A reference to a font style or a colour that no line above defines.
    void refer_to_font(const TextLine& line, std::string_view key, std::uint8_t index) const;
    void refer_to_color(const TextLine& line, std::string_view key, std::uint32_t reference) const;
    // True until the first window or control. In the text of an object this keeps fonts and
    // colours above the objects and also limits the text to one window, since a second finds the
    // first already in the plan.
    bool before_objects() const { return plan_.windows.empty() && plan_.controls.empty(); }

    // The list that a control joins: that of the last window, or the plan's own when the text
    // holds controls without a window.
    std::vector<ControlPlan>& controls() {
        return plan_.windows.empty() ? plan_.controls : plan_.windows.back().controls;
    }
    void need_window(const TextLine& line) const {
        if (plan_.windows.empty()) line.fail(FormFault::needs_window_above, {line.keyword()});
    }

    Plan plan_;
    // Where the next dialog line goes: to the screenset at first, then to the window or control
    // read last. It points into this object's own plan, so a `Reader` must not be copied or moved
    // while it is in use.
    Dialog* dialog_ = &plan_.dialog;
    // The data that the next blob line belongs to; null until a window or control has been read.
    DataPlan* blobs_ = nullptr;
    // The names of fields, groups, windows and controls together, in upper case. A control may
    // therefore not share its name with a field, nor with a control of another window.
    std::set<std::string> names_;
};

// Where a keyword's condition fails, the line falls through to the last branch. A known line in
// the wrong place, such as a `field` in the text of an object, thus gets the same fault as an
// unknown keyword.
void Reader::take(const TextLine& line) {
    const std::string& k = line.keyword();
    if (k == "screenset" && plan_.whole && !plan_.header && plan_.fonts.empty() && plan_.fields.empty()) {
        header(line);
    } else if (k == "resource" && plan_.whole) {
        resource(line);
    } else if (k == "font" && (plan_.whole || before_objects())) {
        font(line);
    } else if (k == "color" && (plan_.whole || before_objects())) {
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
    } else if (k == "window" && (plan_.whole || before_objects())) {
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
        line.fail(FormFault::line_out_of_place, {k});
    }
    // Must follow the reading of the line, because a key counts as used once a method has asked
    // for it. Each method therefore has to ask for every key that it accepts, even one whose value
    // it does not need.
    if (const auto unused = line.unused_key()) line.fail(FormFault::key_out_of_place, {*unused});
    // Lines such as `font` or `control` take keys alone. The methods for windows, fields, groups
    // and dialog lines count their words themselves.
    if (k != "dialog" && k != "window" && k != "screenset" && !line.words().empty() && k != "field" && k != "group") {
        line.fail(FormFault::word_out_of_place, {line.words().front()});
    }
}

void Reader::refer_to_font(const TextLine& line, std::string_view key, std::uint8_t index) const {
    // An index below the first style needs no `font` line. For the others only the lines read so
    // far count, so a font has to be defined above its first use.
    if (index < first_font_style ||
        std::ranges::any_of(plan_.fonts, [&](const FontPlan& font) { return font.record.index == index; })) {
        return;
    }
    line.fail(FormFault::font_not_defined, {std::string(key), std::to_string(index)});
}

void Reader::refer_to_color(const TextLine& line, std::string_view key, std::uint32_t reference) const {
    // The reference is reduced to its index in the table before the search; index 0 refers to no
    // entry and passes.
    const std::uint32_t index = color_index_of(reference);
    if (index == 0 || std::ranges::any_of(plan_.colors, [&](const ColorPlan& color) { return color.index == index; })) {
        return;
    }
    line.fail(FormFault::colour_not_defined, {std::string(key), std::to_string(index)});
}

Plan Reader::finish() {
    for (const WindowPlan& window : plan_.windows) {
        const auto is_parent = [&](const WindowPlan& other) { return other.name == window.parent; };
        // All windows are searched, not just those above, so a child may come before its parent.
        if (!window.parent.empty() && std::none_of(plan_.windows.begin(), plan_.windows.end(), is_parent)) {
            // Thrown directly, since the line itself is gone by now and the plan has kept just its
            // number.
            throw LineFault{window.line, {FormFault::parent_missing, {window.parent}}};
        }
    }
    // Moves the plan out, so the reader is of no further use after this call.
    return std::move(plan_);
}

void Reader::header(const TextLine& line) {
    // The whole line is kept, and the values read below are dropped. Reading them refuses bad ones
    // before anything is written, and marks their keys as used so that `take` does not refuse
    // them.
    plan_.header = line;
    // Checked now, read again when the header is written.
    for (const char* key : {"currency", "decimal-point", "thousands"}) bounded_text(line, key, " ");
    for (const char* key : {"id", "first-window", "run-time-field"}) bounded_text(line, key);
    line.bytes("copybook", sizeof(CopybookOptions));
    line.bytes("created-on", sizeof(OsDescription));
    line.bytes("ole-numbers", 16);
    line.bytes("run-time-options", 4);
    line.bytes("more-run-time-options", 4);
    for (const char* key : {"copybook-options-set", "default-font", "shift", "texts-written"}) {
        bounded_number(line, key);
    }
    bounded_text(line, "ole-prefix");
}

void Reader::resource(const TextLine& line) {
    const HeaderText which = value_of(header_text_words, line, "kind");
    plan_.resources.emplace_back(which, bounded_text(line, "file"));
}

void Reader::font(const TextLine& line) {
    FontPlan font{.line = line.number()};
    DbFontRecord& r = font.record;
    // The casts here lose nothing, because the rows for these keys end at the highest value of the
    // type cast to.
    r.index = static_cast<std::uint8_t>(bounded_number(line, "index"));
    // An absent key comes back as 0 without being held against the bounds, so a missing index has
    // to be caught here.
    if (r.index == 0) line.fail(FormFault::font_index_missing);
    r.style_name = bounded_text(line, "style");
    font.face = bounded_text(line, "face");
    r.point_size = static_cast<std::uint16_t>(bounded_number(line, "size"));
    r.attributes = static_cast<std::uint32_t>(bounded_number(line, "attributes"));
    r.platform = static_cast<std::uint8_t>(bounded_number(line, "platform"));
    r.platform_value = static_cast<std::uint32_t>(bounded_number(line, "platform-value"));
    plan_.fonts.push_back(std::move(font));
}

void Reader::color(const TextLine& line) {
    ColorPlan color{.line = line.number()};
    color.index = static_cast<std::uint8_t>(bounded_number(line, "index"));
    // The bounds already refuse a written 0, so 0 at this point means that the key is absent.
    if (color.index == 0) line.fail(FormFault::colour_index_missing);
    color.name = bounded_text(line, "name");
    color.record.value = static_cast<std::uint32_t>(bounded_number(line, "value"));
    color.record.attributes = static_cast<std::uint16_t>(bounded_number(line, "attributes"));
    plan_.colors.push_back(std::move(color));
}

void Reader::field(const TextLine& line, FieldType type) {
    FieldPlan field{.line = line.number(), .group = line.text_or("in", "")};
    if (!field.group.empty()) {
        field.group = to_upper(field.group);
        // The name alone is not enough: an ordinary field of that name cannot hold others. The
        // group must stand above, and since group lines are read here too, a group can itself lie
        // in another one.
        const auto group = std::find_if(plan_.fields.begin(), plan_.fields.end(), [&](const FieldPlan& f) {
            return f.name == field.group && f.record.type == FieldType::group;
        });
        if (group == plan_.fields.end()) line.fail(FormFault::group_not_above, {field.group});
    }
    const auto words = line.words();
    // Such a line has no name and so takes no part in `names_`; a word on it is refused by `take`.
    // Its bytes are kept as they are given.
    if (type == FieldType::data_only) {
        field.data = sized(line, "bytes", "length", longest_data_only_record);
        field.record.type = type;
        plan_.fields.push_back(std::move(field));
        return;
    }
    if (words.size() != 1) line.fail(FormFault::names_one, {line.keyword()});
    field.name = checked_name(line, words.front());
    if (!names_.insert(field.name).second) line.fail(FormFault::name_twice, {field.name});
    if (type == FieldType::group) {
        field.record.type = type;
        // For a group the size member holds the number of repeats.
        field.record.size = static_cast<std::uint16_t>(bounded_number(line, "repeats", 1));
    } else {
        field.record.type = value_of(field_type_words, line, "type");
        field.record.size = static_cast<std::uint16_t>(bounded_number(line, "size"));
        field.record.decimals = static_cast<std::uint8_t>(bounded_number(line, "decimals"));
    }
    plan_.fields.push_back(std::move(field));
}

void Reader::check(const TextLine& line) {
    // An empty name means that the last entry is a `data-only` line. Neither that nor a group can
    // carry checks.
    if (plan_.fields.empty() || plan_.fields.back().name.empty() ||
        plan_.fields.back().record.type == FieldType::group) {
        line.fail(FormFault::check_not_after_field);
    }
    const ValidationKind kind = value_of(check_words, line, "kind");
    DbPvaRecord record;
    const auto data = line.bytes("data", sizeof record).value_or(ByteBuffer{});
    // Data shorter than the record fills its beginning and leaves the rest as it was initialised;
    // longer data has been refused by the limit given to `bytes`.
    std::copy(data.begin(), data.end(), bytes_of(record).begin());
    // The kind is on the line twice, as a word and inside the bytes, and the two must agree.
    if (record.head.kind != kind) line.fail(FormFault::check_of_other_kind);
    plan_.fields.back().checks.push_back(record);
}

void Reader::dialog(const TextLine& line) {
    const auto words = line.words();
    if (words.size() != 1) line.fail(FormFault::dialog_not_one_text);
    const auto split = dialog::split_line(words.front());
    if (!split) line.fail(FormFault::dialog_line_refused);
    // `numbers` runs parallel to `lines`: the entries at one position belong to the same line of
    // text, so the two must grow together.
    dialog_->lines.push_back(*split);
    dialog_->numbers.push_back(line.number());
}

// Reads bytes whose full length may be given apart from them. Three bytes with a length of 8 are
// extended to 8; with a length of 2 they are refused, as nothing may be cut off; without a length
// they stay 3.
ByteBuffer Reader::sized(const TextLine& line, std::string_view key, std::string_view length_key, std::size_t longest) {
    ByteBuffer bytes = line.bytes(key, longest).value_or(ByteBuffer{});
    const auto length = line.number(length_key, 0, static_cast<std::int64_t>(longest));
    if (length && static_cast<std::size_t>(*length) < bytes.size()) {
        line.fail(FormFault::bytes_over_length, {std::string(key), std::string(length_key)});
    }
    bytes.resize(length.value_or(static_cast<std::int64_t>(bytes.size())));
    return bytes;
}

ByteBuffer Reader::picture_items(const TextLine& line, ControlKind kind) {
    const std::string picture = bounded_text(line, "picture");
    const auto picture_class = static_cast<std::uint8_t>(bounded_number(line, "picture-class"));
    const std::string descriptor = bounded_text(line, "descriptor");
    // A column returns before `format` and `display` are read, so either key on a column's line
    // stays unused and `take` refuses it.
    if (kind == ControlKind::group_field) return ColumnFormat{picture, picture_class, descriptor}.encode();
    return FieldFormat{.format = static_cast<std::uint8_t>(bounded_number(line, "format")),
                       .picture_class = picture_class,
                       .display = static_cast<std::uint8_t>(bounded_number(line, "display")),
                       .descriptor = descriptor,
                       .picture = picture}
        .encode();
}

// Reads the data on a window's or control's line. The caller passes `of_control` as false for a
// window and for a control group, which then have data only if the line gives `blobs`.
DataPlan Reader::data(const TextLine& line, bool of_control, ControlKind kind) {
    DataPlan data;
    const auto given = bounded_number_if(line, "blobs");
    // A control without the key is treated as having given 0; for the others the value stays
    // empty, which the next test takes as no data at all.
    const auto blobs = given || !of_control ? given : std::optional<std::int64_t>(0);
    if (!blobs) {
        // Content without `blobs` is refused by the first of these keys found, which says more
        // than the general fault for an unused key.
        for (const char* key : {"number", "label", "items", "pages", "dimensions", "picture"}) {
            if (line.text(key)) {
                line.fail(FormFault::data_without_blobs, {key});
            }
        }
        return data;
    }
    data.present = true;
    data.blob_count = static_cast<std::size_t>(*blobs);
    data.number = static_cast<std::uint16_t>(bounded_number(line, "number"));
    const bool has_picture = shows_picture(kind) || kind == ControlKind::group_field;
    // One form of the items is taken: picture, label, pages or plain bytes, in that order. The
    // keys of the others are not read, so a line with both `label` and `items` is refused by
    // `take` for its `items`. The same happens to a `picture` on a kind that shows none.
    if (has_picture && line.text("picture")) {
        data.items = picture_items(line, kind);
    } else if (const auto label = line.text("label")) {
        data.items = LabelItem{*label}.encode();
    } else if (const auto pages = line.text("pages")) {
        data.items = sized(line, "dimensions", "dimensions-length", sizeof(NotebookDimensions));
        // Shorter or absent dimensions are extended to the full structure, so a notebook's items
        // have the same size whatever the line gave.
        data.items.resize(sizeof(NotebookDimensions));
        std::vector<std::string> names;
        std::string_view rest = *pages;
        // Splits at blanks, and a run of blanks yields no empty name: "A  B" gives A, then an
        // empty piece that is skipped, then B. The last name has no blank after it, so the end is
        // held to what is left.
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            if (end > 0) names.push_back(to_upper(rest.substr(0, end)));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        if (names.size() > NotebookItems::most_pages) line.fail(FormFault::too_many_pages);
        // Set even when the list is empty, so that the callers can tell that `pages` was given and
        // refuse it outside a notebook.
        data.pages = std::move(names);
    } else {
        data.items = sized(line, "items", "items-length", longest_blob);
    }
    return data;
}

void Reader::window(const TextLine& line) {
    WindowPlan window{.line = line.number()};
    const auto words = line.words();
    if (words.size() != 1) line.fail(FormFault::names_one, {line.keyword()});
    window.name = checked_name(line, words.front());
    if (!names_.insert(window.name).second) line.fail(FormFault::name_twice, {window.name});
    // Put in upper case to match the other windows' names; whether it exists is checked in
    // `finish`.
    window.parent = to_upper(line.text_or("parent", ""));
    window.title = bounded_text(line, "title");
    read_members(line, window.block, window_members());
    // `read_members` has just filled the block, so the references can be checked from here on.
    refer_to_color(line, "foreground", window.block.foreground);
    refer_to_color(line, "background", window.block.background);
    window.block.set_object_class(value_of(object_class_words, line, "class"));
    window.data = data(line, false);
    if (window.data.pages) line.fail(FormFault::pages_outside_notebook);
    // A message on a window of another class is refused as such, whatever its length.
    const bool message_box = window.block.object_class() == ObjectClass::message_box;
    const MessageBoxTexts given{line.text_or("message-title", ""), line.text_or("message", "")};
    // Two empty texts encode to nothing, so a window of another class passes when it has neither.
    if (!message_box && !given.encode().empty()) line.fail(FormFault::message_outside_box);
    window.box_texts = {bounded_text(line, "message-title"), bounded_text(line, "message")};
    plan_.windows.push_back(std::move(window));
    // Taken from the list after `push_back`: the local window has been moved from, and growth of
    // the list may have moved the earlier windows, which would leave the old pointers dangling.
    dialog_ = &plan_.windows.back().dialog;
    blobs_ = &plan_.windows.back().data;
}

void Reader::control(const TextLine& line) {
    // In the text of an object a control may stand without a window; it then joins the plan's own
    // list.
    if (plan_.whole) need_window(line);
    if (!plan_.windows.empty() && plan_.windows.back().block.object_class() == ObjectClass::message_box) {
        line.fail(FormFault::controls_in_box);
    }
    ControlPlan control{.line = line.number()};
    control.record.kind = value_of(control_kind_words, line, "kind");
    // An unnamed control has to skip this, because the bounds ask for at least one character and
    // the empty default would be refused.
    if (line.text("name")) {
        control.name = name_value(line, "name");
        if (!names_.insert(control.name).second) line.fail(FormFault::name_twice, {control.name});
    }
    control.field = to_upper(line.text_or("field", ""));
    read_members(line, control.record, control_members());
    // Read once more to keep the difference between an `options` of 0 and none at all, which the
    // record alone cannot show.
    control.options_given = line.number("options", 0, UINT16_MAX).has_value();
    refer_to_font(line, "font", control.record.font);
    refer_to_color(line, "foreground", control.record.foreground);
    refer_to_color(line, "background", control.record.background);
    if (const auto sample = line.text("sample")) {
        if (sample->size() != 2) line.fail(FormFault::sample_length);
        control.record.sample_character = {(*sample)[0], (*sample)[1]};
    }
    std::vector<ControlPlan>& siblings = controls();
    // The highest number allowed is the count of controls already read, and this one is not yet
    // among them. The third control may name 1 or 2, so it can hold neither itself nor be held by
    // one further down; on the first control any `in` is out of range.
    control.container = static_cast<std::size_t>(line.number_or("in", 1, static_cast<std::int64_t>(siblings.size())));
    // Numbers start at 1 and positions in the list at 0.
    if (control.container != 0 && siblings[control.container - 1].record.kind != ControlKind::control_group) {
        line.fail(FormFault::container_not_group, {std::to_string(control.container)});
    }
    // A control group is read as a window is: without `blobs` it has no data.
    control.data = data(line, control.record.kind != ControlKind::control_group, control.record.kind);
    if (control.data.pages && control.record.kind != ControlKind::notebook)
        line.fail(FormFault::pages_outside_notebook);
    siblings.push_back(std::move(control));
    // Set after `push_back` for the same reason as in `window`: the list may have moved its
    // elements.
    dialog_ = &siblings.back().dialog;
    blobs_ = &siblings.back().data;
}

void Reader::blob(const TextLine& line) {
    // The items on the object's line count as the first blob, so `blobs=3` allows two lines and a
    // third is refused. With 0 or 1, or without data, no blob line is taken.
    if (!blobs_ || blobs_->blobs.size() + 1 >= blobs_->blob_count) {
        line.fail(FormFault::blob_out_of_place);
    }
    blobs_->blobs.push_back(sized(line, "data", "length", longest_blob));
}

void Reader::text(const TextLine& line) {
    // Needed in the text of an object too, where a lone control has nothing to keep texts in.
    need_window(line);
    if (plan_.windows.back().block.object_class() == ObjectClass::message_box) {
        line.fail(FormFault::texts_in_box);
    }
    TextItem item;
    item.header.x = static_cast<std::int16_t>(bounded_number(line, "x"));
    item.header.y = static_cast<std::int16_t>(bounded_number(line, "y"));
    item.header.font_index = static_cast<std::uint8_t>(bounded_number(line, "font"));
    refer_to_font(line, "font", item.header.font_index);
    item.header.text_number = static_cast<std::uint16_t>(bounded_number(line, "text-number"));
    item.text = bounded_text(line, "value");
    plan_.windows.back().texts.push_back(std::move(item));
}

void Reader::menu(const TextLine& line) {
    need_window(line);
    // Without the flag the window would keep its menus where nothing shows or exports them.
    if (!plan_.windows.back().block.flags.has(ObjectFlag::action_bar)) {
        line.fail(FormFault::menu_without_action_bar);
    }
    MenuItem item;
    item.level = static_cast<std::uint8_t>(bounded_number(line, "level"));
    item.text = line.text_or("text", "");
    item.name = name_value(line, "name");
    item.shortcut = line.text_or("shortcut", "");
    item.flags = Flags<MenuItemFlag>::from_bits(static_cast<std::uint8_t>(bounded_number(line, "flags")));
    item.text_number = static_cast<std::uint16_t>(bounded_number(line, "text-number"));
    std::vector<MenuItem>& menus = plan_.windows.back().menus;
    // The first item must be at level 0, and each later one at most a level below its predecessor.
    // Levels 0, 1, 2, 0 pass, while 0, 2 is refused. A rescuing export brings its levels within
    // the same rule.
    if (item.level > (menus.empty() ? 0 : menus.back().level + 1)) line.fail(FormFault::menu_level_skipped);
    menus.push_back(std::move(item));
    // The result is not kept; encoding the menus after each item makes the fault fall on the very
    // line that takes them over the limit.
    if (!write_action_bar(menus)) line.fail(FormFault::menus_too_long);
}

}  // namespace

Plan read_plan(std::string_view text, bool whole) {
    // Some editors begin a file with the mark of its encoding, which the form does not need.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    LineCursor lines(text);
    std::size_t number = 0;
    Reader reader(whole);
    bool started = false;
    while (const auto next = lines.next()) {
        const std::string_view raw = *next;
        // Counted before any line is skipped, so that the number in a fault matches the line in
        // the text.
        ++number;
        const auto line = TextLine::parse(raw, number);
        if (!line) continue;
        if (!started) {
            const std::string_view expected = whole ? screenset_form_line : object_form_line;
            // The first line that holds anything must be the form's own, apart from blanks around
            // it. This also keeps the text of an object from being read as a screenset and the
            // other way round.
            if (trim(raw) != expected) throw LineFault{number, {FormFault::wrong_first_line, {std::string(expected)}}};
            started = true;
            continue;
        }
        reader.take(*line);
    }
    // Nothing but skipped lines, or no line at all; the number is that of the last line, or 0.
    if (!started) throw LineFault{number, {FormFault::empty_text}};
    return reader.finish();
}
std::int64_t bounded_number(const TextLine& line, std::string_view key, std::int64_t otherwise) {
    // The default is returned without being held against the bounds, so a caller can receive a
    // value that the line itself could not give.
    return bounded_number_if(line, key).value_or(otherwise);
}

// For callers that must tell an absent key from one that gives 0, as `data` does with `blobs`.
std::optional<std::int64_t> bounded_number_if(const TextLine& line, std::string_view key) {
    const Bounds& b = bounds_of(line, key);
    return line.number(key, b.lowest, b.highest);
}

std::string bounded_text(const TextLine& line, std::string_view key, std::string_view otherwise) {
    const Bounds& b = bounds_of(line, key);
    std::string text = line.text_or(key, otherwise);
    const auto length = static_cast<std::int64_t>(text.size());
    // The default is checked like a given text, so an absent key is refused where the lowest is
    // above 0. The length is the size of the string, which counts bytes.
    if (length < b.lowest || length > b.highest) line.fail(b.outside, {std::string(key)});
    return text;
}

}  // namespace qv::tools
