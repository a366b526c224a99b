/*
 * Brings a text into a screenset, either a whole one or a copied window or set of controls.
 * read_plan() first turns the text into a Plan; a Writer then carries it out in the order that
 * references demand: names, fonts and colours, fields, windows, controls, dialogs. The Writer maps
 * the text's names and indexes to those that the store gave, and notes what it adds and what it
 * overwrites. A refused step throws, undo() works through those notes, and the caller gets a fault
 * with a line number.
 */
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
#include "interfaces/fem_kind_areas.h"
#include "interfaces/field_pictures.h"
#include "tools/exchange/import_plan.h"

namespace qv::tools {
namespace {

/// Carries out a plan and, when the database refuses a step, takes back the steps before it.
class Writer {
public:
    // One Writer serves one import: its maps and undo lists start empty and describe that run
    // alone. new_names decides what happens to a name that the screenset has already: either a
    // free one is found for it, or the import is refused.
    Writer(Loadable<Database>& database, bool new_names, const PictureReader& pictures)
        : database_(database), new_names_(new_names), pictures_(pictures) {}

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
    std::string free_color_name(const ColorPlan& color);
    StoredFont add_font(const FontPlan& font);
    /// Adds a style that the screenset lacks; only such a one is taken back when the import fails, so a style that the
    /// screenset has already, but that nothing uses yet, stays.
    StoredFont store_font(const DbFontRecord& record, const FontPlan& font);
    void write_header(const TextLine& line);
    /// The first window may be one that the screenset has already.
    void check_first_window(const TextLine& line);
    void add_fonts_and_colors(Plan& plan);
    void hold_font_places_below(std::uint8_t wanted, std::size_t line);
    void hold_color_places_below(std::uint8_t wanted, std::size_t line);
    void release_stand_ins();
    void release_holds(bool keep_unreferred = false);
    void add_fields(Plan& plan);
    void add_window(WindowPlan& window);
    void add_controls(StoreHandle window, std::vector<ControlPlan>& controls, std::int32_t move_x, std::int32_t move_y);
    void add_control(StoreHandle window, std::vector<ControlPlan>& controls, std::size_t index);
    void put_control_data(StoreHandle window, ControlPlan& control);
    /// A list box whose line leaves out its options, in a control group that names a group of the data block or
    /// holds columns, shows that group, as its properties make it when the group is chosen there.
    void show_groups_of_list_boxes(std::vector<ControlPlan>& controls);
    void give_field_picture(ControlPlan& control, ControlRecord& record, const std::string& field);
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
    const PictureReader& pictures_;
    // From the text's names to the names they got, also when the two are the same. References in
    // the plan that still use the text's name are looked up here.
    std::map<std::string, std::string> renamed_;
    // Names given out in this run. They are chosen before their objects are stored, so the
    // database alone could not tell that they are taken.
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
    // Only entries whose use count was zero when they were added. One that was in use already
    // belongs to the screenset and must survive undo().
    std::vector<std::uint8_t> new_fonts_;
    std::vector<std::uint32_t> new_colors_;
    std::vector<std::uint8_t> font_uses_;  ///< Counted for texts.
    std::vector<std::uint8_t> held_fonts_;
    std::vector<std::uint32_t> held_colors_;
    // Places filled only to push the next entry to a wanted index; undo() clears them too if the
    // import stops halfway.
    std::vector<std::uint8_t> font_stand_ins_;
    std::vector<std::uint32_t> color_stand_ins_;
};

void Writer::count_font_uses(const std::vector<TextItem>& texts) {
    FontClient fonts(database_);
    for (const TextItem& text : texts) {
        const std::uint8_t index = text.header.font_index;
        if (index < first_font_style) continue;
        // Noted only after the use was added, once for each text, so undo() drops just as many
        // uses as were made here.
        check(fonts.add_use(index), 0);
        font_uses_.push_back(index);
    }
}

// Picks the wording by what the failure carries: the code alone, the code with a detail, the code
// with a name, or all three. A detail of zero counts as none. The failure itself is passed on as
// well.
ImportFault Writer::fault_of(const Refused& refused) const {
    const DbFailure& failure = refused.failure;
    const std::string error = std::to_string(number_of(failure.code));
    const std::string detail = std::to_string(failure.detail);
    if (failure.detail == 0 && failure.name.empty()) return {refused.line, {FormFault::refused, {error}}, failure};
    if (failure.name.empty()) return {refused.line, {FormFault::refused_with_detail, {error, detail}}, failure};
    if (failure.detail == 0) return {refused.line, {FormFault::refused_at, {error, failure.name}}, failure};
    return {refused.line, {FormFault::refused_with_detail_at, {error, detail, failure.name}}, failure};
}

/// `name` with `n` in place of its trailing digits, cut to fit `longest` characters.
std::string numbered(const std::string& name, unsigned n, std::size_t longest = longest_name) {
    // FIELD12 with 3 gives FIELD3. When room is short the stem gives way, not the digits: with
    // longest at 8, CUSTOMER with 12 gives CUSTOM12. A name of digits alone has no stem and
    // becomes the number.
    std::size_t stem = name.size();
    while (stem > 0 && name[stem - 1] >= '0' && name[stem - 1] <= '9') --stem;
    const std::string digits = std::to_string(n);
    return name.substr(0, std::min(stem, longest - digits.size())) + digits;
}

/// The first of `name`, then `name` numbered 1, 2 and on, that `fits`.
template <typename Fits>
std::string first_name_that(const std::string& name, Fits fits, std::size_t longest = longest_name) {
    std::string chosen = name;
    // The name is tried as it stands first. NAME5 then goes on to NAME1 and NAME2, not to NAME6,
    // because numbering replaces its digits.
    for (unsigned n = 1; !fits(chosen); ++n) chosen = numbered(name, n, longest);
    return chosen;
}

// Suppose new names are wanted and the screenset has only A, while the text has A and A1. A
// becomes A1; the text's own A1 then finds that name in taken_ and becomes A2. A reference must
// therefore be translated exactly once, or one to A would end at A2. An empty name stays empty and
// is not recorded.
std::string Writer::free_name(const std::string& name) {
    if (name.empty()) return name;
    NameClient names(database_);
    const auto is_free = [&](const std::string& candidate) {
        return !taken_.contains(candidate) && !names.find(DbName(candidate));
    };
    const std::string chosen = new_names_ ? first_name_that(name, is_free) : name;
    taken_.insert(chosen);
    renamed_[name] = chosen;
    return chosen;
}

/// The store knows a colour by its name and gives an added one's value to the colour of that name, which the
/// screenset's own objects may use. A colour of the text whose name the screenset has for another value takes a
/// free name instead, so each keeps its look; one of the same value is shared.
std::string Writer::free_color_name(const ColorPlan& color) {
    ColorClient colors(database_);
    const auto is_free = [&](const std::string& candidate) {
        // If the screenset's RED has another value, RED1 is tried next; should RED1 exist with the
        // very value of the text, it is shared.
        const auto found = colors.find(candidate);
        return !found ||
               (found->record.value == color.record.value && found->record.attributes == color.record.attributes);
    };
    return first_name_that(color.name, is_free);
}

/// Adding a named style redefines the screenset's style of that name, and with it the font of every object that
/// uses it. A named style of the text whose name the screenset has for another font takes a free name instead; one
/// of the same face, size and attributes is shared as the screenset has it.
StoredFont Writer::add_font(const FontPlan& font) {
    FontClient fonts(database_);
    DbFontRecord record = font.record;
    if (record.style_name.blank()) return store_font(record, font);
    const auto same = [&](const StoredFont& held) {
        return held.face == font.face && held.record.point_size == record.point_size &&
               held.record.attributes == record.attributes;
    };
    const auto free_or_same = [&](const std::string& candidate) {
        const auto held = fonts.find(candidate);
        return !held || same(*held);
    };
    // Stops at the first name that is free or already stands for the same font. Pasting a text
    // again thus shares the TITLE1 of the first time, if it is still there, instead of adding
    // TITLE2.
    record.style_name = first_name_that(record.style_name.str(), free_or_same, decltype(record.style_name)::width);
    // A shared style does not go through store_font(), so it is not among those that undo()
    // removes.
    if (const auto held = fonts.find(record.style_name.view())) return *held;
    return store_font(record, font);
}

StoredFont Writer::store_font(const DbFontRecord& record, const FontPlan& font) {
    StoredFont stored = check(FontClient(database_).add(record, font.face), font.line);
    if (stored.record.use_count == 0) new_fonts_.push_back(stored.record.index);
    return stored;
}

// Runs before anything is written, so a taken name is refused with nothing to take back, and later
// references find their new names in renamed_. Fields, windows and controls get their new names in
// the plan at once, and so do parents; a control's field, a field's group and the pages of a
// notebook keep the text's names until they are used.
void Writer::reserve_names(Plan& plan) {
    NameClient names(database_);
    const auto take = [&](std::string& name, std::size_t line) {
        if (name.empty()) return;
        if (!new_names_ && names.find(DbName(name))) throw LineFault{line, {FormFault::name_taken, {name}}};
        name = free_name(name);
    };
    for (FieldPlan& field : plan.fields) take(field.name, field.line);
    for (WindowPlan& window : plan.windows) {
        take(window.name, window.line);
        for (ControlPlan& control : window.controls) take(control.name, control.line);
    }
    for (ControlPlan& control : plan.controls) take(control.name, control.line);
    // A pass of its own, since a window may name a parent that comes after it.
    for (WindowPlan& window : plan.windows) {
        if (renamed_.contains(window.parent)) window.parent = renamed_[window.parent];
    }
}

void Writer::write_header(const TextLine& line) {
    HeaderClient header(database_);
    DbHeadRecord record = check(header.read(), line.number());
    // This copy is for undo(), while record goes on to be changed. Members of the header that are
    // not set below keep the screenset's values.
    old_header_ = record;
    record.screenset_id = line.text_or("id", "");
    record.first_window = line.text_or("first-window", "");
    record.run_time_field = line.text_or("run-time-field", "");
    record.currency_sign = line.text_or("currency", "$")[0];
    record.decimal_point = line.text_or("decimal-point", ".")[0];
    record.thousands_separator = line.text_or("thousands", ",")[0];
    const auto into = [&](std::string_view key, Bytes target) {
        // A value shorter than the area is filled up with zeros, since the writer leaves out
        // trailing ones: #41 in an area of four bytes gives 41 00 00 00. Without the key the whole
        // area is cleared, and a value longer than the area is a fault.
        const ByteBuffer bytes = line.bytes(key, target.size()).value_or(ByteBuffer{});
        std::fill(target.begin(), target.end(), 0);
        std::copy(bytes.begin(), bytes.end(), target.begin());
    };
    into("copybook", bytes_of(record.copybook));
    into("created-on", bytes_of(record.created_on));
    into("ole-numbers", record.number_map);
    into("run-time-options", record.run_time_options);
    into("more-run-time-options", record.more_run_time_options);
    record.copybook_options_set = static_cast<std::uint8_t>(bounded_number(line, "copybook-options-set"));
    record.default_font = static_cast<std::uint16_t>(bounded_number(line, "default-font"));
    record.shift_handling = static_cast<ShiftHandling>(bounded_number(line, "shift"));
    record.texts_written = static_cast<std::uint8_t>(bounded_number(line, "texts-written"));
    record.ole_prefix = line.text_or("ole-prefix", "");
    check(header.write(record), line.number());
}

// Has to run after the text's windows were added, or a first window that the text itself brings
// would be missed. An empty name asks for nothing.
void Writer::check_first_window(const TextLine& line) {
    const std::string first = line.text_or("first-window", "");
    if (!first.empty() && !WindowClient(database_).find(DbName(first))) {
        throw LineFault{line.number(), {FormFault::first_window_missing, {first}}};
    }
}

/// The store takes back an entry that nothing uses when the next is added, so each entry is held by a use of the
/// import's own until the objects that refer to it are in. Into a screenset without them, each entry takes the index
/// that the text gives it: the free places below it are held by stand-ins meanwhile, which go again at the end.
void Writer::add_fonts_and_colors(Plan& plan) {
    FontClient fonts(database_);
    std::ranges::sort(plan.fonts, {}, [](const FontPlan& font) { return font.record.index; });
    for (const FontPlan& font : plan.fonts) {
        if (plan.whole) hold_font_places_below(font.record.index, font.line);
        const StoredFont stored = add_font(font);
        check(fonts.add_use(stored.record.index), font.line);
        held_fonts_.push_back(stored.record.index);
        // The two indexes can differ, for example when a style is shared or when the text is
        // pasted into a screenset with fonts of its own.
        fonts_[font.record.index] = stored.record.index;
    }
    ColorClient colors(database_);
    std::ranges::sort(plan.colors, {}, &ColorPlan::index);
    for (const ColorPlan& color : plan.colors) {
        if (plan.whole) hold_color_places_below(color.index, color.line);
        const StoredColor stored = check(colors.add(color.record, free_color_name(color)), color.line);
        if (stored.record.use_count == 0) new_colors_.push_back(stored.record.index);
        check(colors.add_use(stored.record.index), color.line);
        held_colors_.push_back(stored.record.index);
        colors_[color.index] = static_cast<std::uint8_t>(stored.record.index);
    }
    // From here on the real entries keep their places through the import's own uses.
    release_stand_ins();
}

/// A stand-in's name, which no entry of a text can have, since a text's names have no control characters.
std::string stand_in_name(std::size_t number) {
    return "\x01" + std::to_string(number);
}

void Writer::hold_font_places_below(std::uint8_t wanted, std::size_t line) {
    FontClient fonts(database_);
    while (true) {
        DbFontRecord record;
        record.style_name = stand_in_name(font_stand_ins_.size() + held_fonts_.size());
        const std::uint8_t place = check(fonts.add(record, ""), line).record.index;
        if (place >= wanted) {
            check(fonts.remove(place), line);
            return;
        }
        check(fonts.add_use(place), line);
        font_stand_ins_.push_back(place);
    }
}

void Writer::hold_color_places_below(std::uint8_t wanted, std::size_t line) {
    ColorClient colors(database_);
    while (true) {
        const std::uint32_t place =
            check(colors.add({}, stand_in_name(color_stand_ins_.size() + held_colors_.size())), line).record.index;
        if (place >= wanted) {
            check(colors.remove(place), line);
            return;
        }
        check(colors.add_use(place), line);
        color_stand_ins_.push_back(place);
    }
}

void Writer::release_stand_ins() {
    FontClient fonts(database_);
    for (const std::uint8_t place : font_stand_ins_) {
        (void)fonts.drop_use(place);
        (void)fonts.remove(place);
    }
    font_stand_ins_.clear();
    ColorClient colors(database_);
    for (const std::uint32_t place : color_stand_ins_) {
        (void)colors.drop_use(place);
        (void)colors.remove(place);
    }
    color_stand_ins_.clear();
}

/// Once the objects are in, the entries count only their uses. A save keeps only the entries that something uses, and
/// the text of a whole screenset lists a font that nothing refers to only because the screenset held it for its own
/// sake (or names it in its font file), so such a font keeps the import's own use and stays in the screenset.
void Writer::release_holds(bool keep_unreferred) {
    FontClient fonts(database_);
    for (const std::uint8_t index : held_fonts_) {
        const auto font = fonts.read(index);
        // A count of 1 is the import's own use, so nothing else refers to the font and the use
        // stays. With a count of 3, two uses are from elsewhere and the import's can go.
        if (keep_unreferred && font && font->record.use_count <= 1) continue;
        (void)fonts.drop_use(index);
    }
    held_fonts_.clear();
    ColorClient colors(database_);
    for (const std::uint32_t index : held_colors_) (void)colors.drop_use(index);
    held_colors_.clear();
}

// Gives an answer only after add_fonts_and_colors() has filled the map. An index below
// first_font_style is returned unchanged, and one that the text lists no font for becomes 0.
std::uint8_t Writer::font(std::uint8_t index) const {
    if (index < first_font_style) return index;
    const auto found = fonts_.find(index);
    return found != fonts_.end() ? found->second : std::uint8_t{0};
}

// Only the index inside the reference is exchanged; the rest of it is kept. A reference with index
// 0 is returned as it is, and an index that the text does not define becomes 0.
std::uint32_t Writer::color(std::uint32_t reference) const {
    const std::uint8_t index = color_index_of(reference);
    if (index == 0) return reference;
    const auto found = colors_.find(index);
    return with_color_index(reference, found != colors_.end() ? found->second : std::uint8_t{0});
}

void Writer::add_fields(Plan& plan) {
    FieldClient fields(database_);
    ValidationClient checks(database_);
    // Keyed by the name that a group got, not by the one in the text, so a member's group is
    // translated before the lookup. at() demands that a group comes before its members in the
    // plan.
    std::map<std::string, StoreHandle> groups;
    for (const FieldPlan& field : plan.fields) {
        const StoreHandle group =
            field.group.empty() ? 0 : groups.at(renamed_.contains(field.group) ? renamed_[field.group] : field.group);
        StoreHandle handle = 0;
        if (field.record.type == FieldType::group) {
            handle = check(fields.add_group(field.record.size, DbName(field.name), 0, group), field.line);
            groups[field.name] = handle;
        } else if (field.record.type == FieldType::data_only) {
            handle = check(fields.add_data(field.data, 0, group), field.line);
        } else {
            // Held to the data definition's own limits, which it says in its own words.
            if (const auto fit = fields.check(field.record, DbName(field.name)); !fit) {
                // The field's name goes into the failure, so that fault_of() can say which field
                // was meant.
                throw Refused{field.line, DbFailure{fit.error().code, fit.error().detail, field.name}};
            }
            handle = check(fields.add(field.record, DbName(field.name), 0, group), field.line);
        }
        // Members are noted after their group, so undo(), going backwards, removes them first.
        new_fields_.push_back(handle);
        for (const DbPvaRecord& record : field.checks) check(checks.store(handle, record), field.line);
    }
}

// Builds the bytes that are stored as an object's data. The plan has blobs by content and pages by
// name, so the blobs are written and the pages looked up here, and their handles put in.
ByteBuffer Writer::encode(const DataPlan& plan, std::size_t line) {
    VariableData data;
    data.blobs.assign(plan.blob_count, RecordHandle{});
    data.number = plan.number;
    data.items = plan.items;
    if (plan.pages) {
        // For a notebook the plan's items are only the dimensions, and must be no longer than the
        // area they are copied to. The pages must be in the database by now, or the lookup refuses
        // the line.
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
        // The plan's blobs start at the second place: its blob 0 goes to data.blobs[1], so
        // blob_count has to be at least one more than the number of blobs given. An empty blob
        // leaves its place with an empty handle.
        if (!plan.blobs[i].empty()) data.blobs[i + 1] = check(blobs.write(0, plan.blobs[i]), line);
    }
    return data.encode();
}

// Stores the window without its controls, parent and dialog, which the callers add later through
// the handle left in the plan.
void Writer::add_window(WindowPlan& window) {
    WindowClient windows(database_);
    // Colours are set on their own, so that the colour table counts their uses.
    FsiObjectBlock block = window.block;
    const std::uint32_t foreground = color(block.foreground);
    const std::uint32_t background = color(block.background);
    block.foreground = 0;
    block.background = 0;
    window.handle = check(windows.add(block, DbName(window.name)), window.line);
    // Noted before the colours, title and the rest are put in, so a refusal of any of those still
    // takes the window back.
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

// Adds one control and leaves its slot in the plan, where its members, data and dialog find it. A
// container must have its slot already, except for a group, which is made around its member.
// container counts from 1, so 3 means controls[2], and 0 means none.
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
        // A field that the text does not bring keeps its name and is looked up in the screenset,
        // so a pasted control can use a field that is there already.
        const std::string field = renamed_.contains(control.field) ? renamed_[control.field] : control.field;
        const auto name = NameClient(database_).find(DbName(field));
        if (!name || name->kind != NameKind::field) {
            throw Refused{control.line, DbFailure{DbError::name_not_found, 0, field}};
        }
        record.bound_field = name->handle;
        // Has to come before the record is stored, since it may set an option in it.
        give_field_picture(control, record, field);
    }
    const StoreHandle group = control.container != 0 ? controls[control.container - 1].slot : 0;
    if (record.kind == ControlKind::control_group) {
        // A group is made around its first member; the others join it as they come.
        const auto first = std::find_if(controls.begin(), controls.end(),
                                        [&](const ControlPlan& c) { return c.container == index + 1; });
        const StoreHandle slot = first != controls.end() ? first->slot : 0;
        control.slot = check(client.add_group(record, slot, slot), control.line);
        if (!control.name.empty()) {
            // add_group() is given no name, so the name is put on afterwards, together with the
            // record as the store made it rather than the plan's.
            const StoredControl made = check(client.read(control.slot), control.line);
            check(client.update(control.slot, made.record, DbName(control.name)), control.line);
        }
    } else {
        control.slot = check(client.add(record, DbName(control.name), 0, group), control.line);
    }
    new_controls_.emplace_back(window, control.slot);
    if (foreground != 0) check(client.set_color(control.slot, ColorRole::foreground, foreground), control.line);
    if (background != 0) check(client.set_color(control.slot, ColorRole::background, background), control.line);
}

/// A field written by hand may name its master field and nothing more. It then shows the master field as choosing
/// that field in its properties would.
void Writer::give_field_picture(ControlPlan& control, ControlRecord& record, const std::string& field) {
    if (!shows_picture(record.kind)) return;
    const auto format = field_picture(database_, pictures_, control.data.items, field);
    if (!format) return;
    // The new items go into the plan, from which put_control_data() stores them later, while the
    // option goes into the record that add_control() is about to store.
    control.data.items = format->encode();
    control.data.present = true;
    control.data.blob_count = std::max<std::size_t>(control.data.blob_count, 1);
    record.options = static_cast<std::uint16_t>(record.options | FieldArea::has_picture);
}

void Writer::put_control_data(StoreHandle, ControlPlan& control) {
    if (!control.data.present || control.record.kind == ControlKind::control_group) return;
    check(ControlClient(database_).put_data(control.slot, encode(control.data, control.line)), control.line);
}

void Writer::show_groups_of_list_boxes(std::vector<ControlPlan>& controls) {
    FieldClient fields(database_);
    // Looks in the database, so the text's fields must have been added first; a group that the
    // screenset had before counts as well.
    const auto names_a_group = [&](const ControlPlan& group) {
        if (group.field.empty()) return false;
        const std::string field = renamed_.contains(group.field) ? renamed_[group.field] : group.field;
        const auto found = fields.find(DbName(field));
        return found && found->record.type == FieldType::group;
    };
    for (ControlPlan& list : controls) {
        if (list.record.kind != ControlKind::list_box || list.options_given || list.container == 0) continue;
        const ControlPlan& group = controls[list.container - 1];
        // For a list box with container 3, one group_field with container 3 is enough; without
        // one, the control group at controls[2] has to name a group.
        const bool has_columns = std::ranges::any_of(controls, [&](const ControlPlan& c) {
            return c.container == list.container && c.record.kind == ControlKind::group_field;
        });
        if (group.record.kind != ControlKind::control_group || !(has_columns || names_a_group(group))) continue;
        list.record.options = static_cast<std::uint16_t>(list.record.options | ListBoxArea::has_columns);
    }
}

void Writer::add_controls(StoreHandle window, std::vector<ControlPlan>& controls, std::int32_t move_x,
                          std::int32_t move_y) {
    WindowClient windows(database_);
    // The calls that add controls name no window, so the right one must be selected first.
    check(windows.select(window), controls.empty() ? 0 : controls.front().line);
    // Members come before their group, but a group is made around a member: so each group's first member is added
    // on its own, the group around it, and the rest into the group.
    for (ControlPlan& control : controls) {
        control.record.x = control.record.x + move_x;
        control.record.y = control.record.y + move_y;
    }
    // Has to come before the controls are added, since it changes the records they are added from.
    show_groups_of_list_boxes(controls);
    std::vector<bool> done(controls.size());
    // Takes members A and B and their group G, in that order. add(0) goes to G first, which adds A
    // and then itself around A; back in add(0), A is done. add(1) then puts B into G, so the store
    // sees A, G, B. A chain of containers must not lead back to its start.
    const std::function<void(std::size_t)> add = [&](std::size_t i) {
        if (done[i]) return;
        ControlPlan& control = controls[i];
        if (control.container != 0) add(control.container - 1);
        if (done[i]) return;
        if (control.record.kind == ControlKind::control_group) {
            // A group is made around its first member, which therefore goes in on its own first.
            const auto first = std::find_if(controls.begin(), controls.end(),
                                            [&](const ControlPlan& c) { return c.container == i + 1; });
            if (first == controls.end()) throw LineFault{control.line, {FormFault::group_without_member}};
            const std::size_t member = static_cast<std::size_t>(first - controls.begin());
            // For the moment the member belongs to whatever holds the group, since the group has
            // no slot yet. The old value must be back before the group is added, because
            // add_control() finds the first member by it.
            first->container = control.container;
            add_control(window, controls, member);
            first->container = i + 1;
            done[member] = true;
        }
        add_control(window, controls, i);
        done[i] = true;
    };
    for (std::size_t i = 0; i < controls.size(); ++i) add(i);
    // Data may name other objects, such as the pages of a notebook, and give_field_picture() may
    // have filled it, so it is stored once all the controls are in.
    for (ControlPlan& control : controls) put_control_data(window, control);
    check(windows.store_controls(), controls.empty() ? 0 : controls.back().line);
}

void Writer::store_dialog(const DialogOwner& owner, const Dialog& dialog) {
    // An owner without dialog lines in the text is not touched at all.
    if (dialog.lines.empty()) return;
    const auto stored = DialogClient(database_).replace(owner, dialog.lines);
    if (stored) return;
    const std::size_t at = stored.error().line.value_or(0);
    throw Refused{at < dialog.numbers.size() ? dialog.numbers[at] : dialog.numbers.front(), stored.error().failure};
}

// Takes back what the lists hold in the order that references allow: controls and windows before
// the fields they are bound to, uses before the fonts and colours they count. Results are ignored,
// so that one step that fails does not keep the rest from being done.
void Writer::undo() {
    WindowClient windows(database_);
    ControlClient controls(database_);
    DialogClient dialogs(database_);
    FontClient fonts(database_);
    // Newest first, so that nothing is taken away before what was added into it.
    std::for_each(new_controls_.rbegin(), new_controls_.rend(), [&](const auto& added) {
        const auto& [window, slot] = added;
        // Controls of a window that the import added go with that window below.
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
    release_stand_ins();
    // Fonts that only the import used lose that use here, before they are removed below.
    release_holds();
    for (const std::uint8_t index : font_uses_) (void)fonts.drop_use(index);
    for (const std::uint8_t index : new_fonts_) (void)fonts.remove(index);
    ColorClient colors(database_);
    for (const std::uint32_t index : new_colors_) (void)colors.remove(index);
    HeaderClient header(database_);
    for (const auto& [which, text] : old_texts_) (void)header.write_text(which, text);
    if (old_header_) (void)header.write(*old_header_);
    if (old_dialog_) (void)dialogs.replace({}, *old_dialog_);
}

// All the windows go in before the first control, since the data of a control may refer to any of
// them by name. Dialogs come last, when the handles and slots of their owners are known.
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
        if (plan.header) check_first_window(*plan.header);
        for (WindowPlan& window : plan.windows) {
            if (!window.controls.empty()) add_controls(window.handle, window.controls, 0, 0);
        }
        // Parents are set once all the windows have handles, as a child may stand before its
        // parent in the text.
        for (WindowPlan& window : plan.windows) {
            if (window.parent.empty()) continue;
            const auto parent = std::find_if(plan.windows.begin(), plan.windows.end(),
                                             [&](const WindowPlan& w) { return w.name == window.parent; });
            check(windows.set_parent(window.handle, parent->handle), window.line);
        }
        if (!plan.dialog.lines.empty()) {
            // The screenset's own dialog is saved only when the text brings one; otherwise it is
            // neither replaced nor restored.
            old_dialog_ = check(DialogClient(database_).lines({}), 0);
            store_dialog({}, plan.dialog);
        }
        for (WindowPlan& window : plan.windows) {
            store_dialog({DialogLevel::window, window.handle}, window.dialog);
            for (const ControlPlan& control : window.controls) {
                store_dialog({DialogLevel::control, window.handle, control.slot}, control.dialog);
            }
        }
        release_holds(true);
    });
    if (fault) return *fault;
    ImportedObjects imported;
    for (const WindowPlan& window : plan.windows) imported.windows.push_back(window.handle);
    return imported;
}

// The position and size of what is to be pasted, before any move. For controls it is the box
// around them: one at 10,20 of 30 by 5 and one at 50,10 of 20 by 8 give left 10, top 10, width 60
// and height 15.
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
    // Nothing was measured, so the starting values still stand.
    if (left > right) return {};
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::uint16_t>(right - left),
            static_cast<std::uint16_t>(bottom - top)};
}

// Outline and place come from the plan alone, so measure_only gets them before anything is
// written.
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
        add_fonts_and_colors(plan);
        if (!plan.windows.empty()) {
            WindowPlan& window = plan.windows.front();
            // The outline was taken before, so it keeps the position without the move. Only the
            // window moves; its controls are added with the positions of the text.
            window.block.x = window.block.x + paste.move_x;
            window.block.y = window.block.y + paste.move_y;
            // A pasted window starts without a parent, even when the text names one.
            window.parent.clear();
            add_window(window);
            if (!window.controls.empty()) add_controls(window.handle, window.controls, 0, 0);
            store_dialog({DialogLevel::window, window.handle}, window.dialog);
            for (const ControlPlan& control : window.controls) {
                store_dialog({DialogLevel::control, window.handle, control.slot}, control.dialog);
            }
            imported.windows.push_back(window.handle);
        } else {
            // Only controls need a window to go into; for a text with a window paste.window is not
            // looked at.
            if (paste.window == 0) throw Refused{0, DbFailure{DbError::not_a_window}};
            add_controls(paste.window, plan.controls, paste.move_x, paste.move_y);
            for (const ControlPlan& control : plan.controls) {
                store_dialog({DialogLevel::control, paste.window, control.slot}, control.dialog);
            }
            imported.windows.push_back(paste.window);
        }
        // Unlike whole(), this keeps no font that nothing refers to.
        release_holds();
    });
    if (fault) return *fault;
    return imported;
}

}  // namespace

// The text becomes a plan before a Writer exists, so a fault in its form leaves the database as it
// was. Names are kept as written, and one that the screenset has already is refused.
Result<ImportedObjects, ImportFault> import_screenset(Loadable<Database>& database, std::string_view text,
                                                      const PictureReader& pictures) {
    Plan plan;
    try {
        plan = read_plan(text, true);
    } catch (const LineFault& fault) {
        return ImportFault{fault.line, fault.reason};
    }
    return Writer(database, false, pictures).whole(plan);
}

// Names that are taken already get a free number here, so the same text can be pasted more than
// once.
Result<ImportedObjects, ImportFault> import_object(Loadable<Database>& database, std::string_view text,
                                                   const ObjectPaste& paste, const PictureReader& pictures) {
    Plan plan;
    try {
        plan = read_plan(text, false);
    } catch (const LineFault& fault) {
        return ImportFault{fault.line, fault.reason};
    }
    return Writer(database, true, pictures).object(plan, paste);
}

}  // namespace qv::tools
