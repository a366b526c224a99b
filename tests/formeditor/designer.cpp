/*
 * Drives the form editor through its numbered functions. Each helper fills `block` and, where
 * needed, the records `second`, `third` and `fourth`; results come back in the same places, so a
 * later call can overwrite them. Drawing a window or control makes the editor track outlines
 * inside the call, so the distances have to be announced beforehand; an interceptor on LATTIS2
 * turns them into key presses, which the person makes while the tracking waits. `window` is the
 * window or page on which controls are created. What was made is read back from the store or as a
 * picture.
 */
#include "designer.h"

#include "platform/winx_client.h"

namespace qv::test {
namespace {

const ScreensetHeader grid_of_eight{.x_units = 8, .y_units = 8, .second_x_units = 8, .second_y_units = 8};

// These types are tracked twice when created, for the place and then for the size. A type wrongly
// left out would fail in `press_keys_for` for want of a distance; one wrongly listed would leave a
// distance over for the destructor to report.
bool is_drawn_out(Type type) {
    return type == Type::list_box || type == Type::group_box || type == Type::selection_box || type == Type::mle ||
           type == Type::notebook;
}

}  // namespace

/// By number, so that the tests also hold the names of the codes to their values.
KindFunctions functions_of(Type type) {
    // The places follow the members of KindFunctions and not the numbers: 7007 stands fifth for an
    // entry field, while a group box runs straight from 9001 to 9007. Types without a case, such
    // as push buttons, radio buttons and check boxes, share the numbers from 5001.
    switch (type) {
    case Type::entry_field: return {F{7001}, F{7002}, F{7003}, F{7004}, F{7007}, F{7005}, F{7006}};
    case Type::list_box: return {F{8001}, F{8002}, F{8003}, F{8004}, F{8007}, F{8005}, F{8006}};
    case Type::horizontal_scroll_bar:
    case Type::vertical_scroll_bar: return {F{6001}, F{6002}, F{6003}, F{6004}, F{6007}, F{6005}, F{6006}};
    case Type::group_box: return {F{9001}, F{9002}, F{9003}, F{9004}, F{9005}, F{9006}, F{9007}};
    case Type::selection_box: return {F{12001}, F{12002}, F{12003}, F{12004}, F{12005}, F{12006}, F{12007}};
    case Type::mle: return {F{13001}, F{13002}, F{13003}, F{13004}, F{13005}, F{13006}, F{13007}};
    case Type::bitmap: return {F{14001}, F{14002}, F{14005}, F{14006}, F{14004}, F{14003}, F{}};
    case Type::notebook: return {F{15001}, F{15002}, F{15006}, F{15007}, F{15005}, F{15003}, F{15004}};
    case Type::ole_object: return {F{17001}, F{17002}, F{17006}, F{17007}, F{17005}, F{17003}, F{17004}};
    default: return {F{5001}, F{5002}, F{5004}, F{5003}, F{5007}, F{5005}, F{5006}};
    }
}

Designer::Designer() {
    // Has to be in place before anything is drawn. The keys are queued first and the handler then
    // returns false, so the real LATTIS2 goes on to track, and its waiting sets the person to
    // work.
    runtime.programs.add("LATTIS2", intercepting("LATTIS2", [this](Arguments arguments) {
                             const Lat2Function function = view_as<Lat2ParmBlock>(arguments[0])->function;
                             if (function == Lat2Function::track_rectangle || function == Lat2Function::track_object) {
                                 press_keys_for(*view_as<TrackRecord>(arguments[1]));
                             }
                             return false;
                         }));
    EXPECT_TRUE(screenset.open(grid_of_eight, "3.0.01"));
    add_fields();
    WinxClient(runtime).initialise(main_window);
    start_form_editor();
}

Designer::~Designer() {
    EXPECT_TRUE(drags.empty()) << "An outline that the test expected was never tracked";
}

FemStatus Designer::call(F function) {
    block.function = function;
    // The expectation covers only that the program was reached. Whether the function succeeded is
    // in the returned status, which the caller has to check.
    EXPECT_EQ(runtime.programs.call("fem", {bytes_of(block), second, third, fourth}), CallOutcome::called);
    return block.status;
}

// Hands over the block without the three records, and goes straight to the form editor instead of
// through the program table.
FemStatus Designer::call_alone(F function) {
    block.function = function;
    library.form_editor()->call(block);
    return block.status;
}

std::uint16_t Designer::set_text(std::string_view words) {
    // The text takes the place of whatever `third` held, so it comes after `clear_records` and
    // cannot be combined with `set_picture` in one call. The result goes into the length of the
    // record in `second`.
    return static_cast<std::uint16_t>(copy_padded(as_bytes(words), third, ' '));
}

void Designer::set_picture(std::string_view picture) {
    block.area<FieldArea>().attributes = FieldArea::has_picture;
    *view_as<FemListArea>(third) = FemListArea::of(picture, 8, "ab");
}

// The rest of the block, such as `object`, `parent` and `name`, keeps its values from the last
// call.
void Designer::clear_records() {
    second = {};
    third = {};
    fourth = {};
    block.kind_area = {};
}

Entry Designer::intercepting(std::string name, std::function<bool(Arguments)> handler) {
    // The table is copied when the interceptor is made, before it is added itself. `before`
    // therefore still has the earlier program of that name; looking it up in the live table would
    // lead back here without end.
    return [before = std::make_shared<ProgramTable>(runtime.programs), name, handler](Arguments arguments) {
        return handler(arguments) ? CallOutcome::called : before->call(name, arguments);
    };
}

GuiHandle Designer::draw_window() {
    clear_records();
    second_as<Lat2ObjectRecord>() = {.style = WindowStyles::from_bits(0x3F), .title_length = set_text("Orders")};
    block.parent = GuiHandle::none;
    // Two outlines, the place and then the size, announced before the call because the tracking
    // happens inside it.
    will_drag({{16, 16}, {400, 240}});
    EXPECT_EQ(call(F::window_create), FemStatus::ok);
    select_window(block.object);
    return window;
}

GuiHandle Designer::draw_dialog_box() {
    clear_records();
    second_as<DialogBoxRecord>().title_length = set_text("Options");
    block.parent = GuiHandle::none;
    will_drag({{80, 80}, {320, 160}});
    EXPECT_EQ(call(F::dialog_create), FemStatus::ok);
    select_window(block.object);
    return window;
}

FemStatus Designer::show(StoreHandle stored_window) {
    block.object = GuiHandle::none;
    block.record = stored_window;
    // Kept in a local, since `select_window` makes another call that writes a new status into the
    // same block.
    const FemStatus status = call(F::window_show);
    select_window(block.object);
    return status;
}

void Designer::select_window(GuiHandle handle) {
    block.object = window = handle;
    EXPECT_EQ(call(F::window_select), FemStatus::ok);
}

void Designer::enter_page(GuiHandle page) {
    // The page takes the part of the window, so controls created from now on get it as their
    // parent until another window is selected.
    block.object = window = page;
    EXPECT_EQ(call(F::page_select), FemStatus::ok);
}

void Designer::prepare_create(Type type) {
    clear_records();
    block.parent = window;
    block.name = "";
    switch (type) {
    case Type::push_button: second_as<Lat2ButtonRecord>().text_length = set_text("OK"); break;
    case Type::radio_button:
        second_as<Lat2ButtonRecord>() = {.kind = ButtonKind::radio, .text_length = set_text("One")};
        break;
    case Type::check_box:
        second_as<Lat2ButtonRecord>() = {.kind = ButtonKind::check_box, .text_length = set_text("On")};
        break;
    case Type::vertical_scroll_bar: second_as<Lat2ScrollBarRecord>().orientation = Orientation::vertical; break;
    case Type::group_box: second_as<Lat2GroupBoxRecord>().text_length = set_text("Group"); break;
    case Type::bitmap: block.area<BitmapArea>() = {.bitmap_name = "logo"}; break;
    case Type::entry_field:
    case Type::selection_box:
        block.area<FieldArea>().sample_character = "X";
        set_picture("X(10)");
        break;
    default: break;
    }
}

GuiHandle Designer::create(Type type, GuiPoint distance, GuiPoint growth) {
    prepare_create(type);
    will_drag({distance});
    // A push button uses up `distance` alone, a group box `distance` for its place and then
    // `growth` for its size.
    if (is_drawn_out(type)) will_drag({growth});
    EXPECT_EQ(call(functions_of(type).create), FemStatus::ok);
    select(type, block.object);
    return block.object;
}

void Designer::select(Type type, GuiHandle control) {
    block.object = control;
    block.parent = window;
    block.object_type = type;
    EXPECT_EQ(call_alone(functions_of(type).select), FemStatus::ok);
}

void Designer::toggle(GuiHandle control) {
    block.object = control;
    block.parent = window;
    EXPECT_EQ(call(F::selection_toggle), FemStatus::ok);
}

void Designer::get(Type type, GuiHandle control) {
    // Cleared first, so that nothing left from an earlier call can pass for a result of this one.
    clear_records();
    block.object = control;
    block.parent = window;
    block.object_type = type;
    EXPECT_EQ(call(functions_of(type).get), FemStatus::ok);
}

void Designer::save(Saver saver) {
    const std::string file = directory.path() + "/orders.gs";
    call(F::deselect);
    // Both ways write the same file, the one that `save_and_reopen` loads. Saving through the
    // screenset counts as successful when the error code is 0.
    if (saver == Saver::store) {
        EXPECT_EQ(store.save(file, {}), FsiStatus::ok);
    } else {
        EXPECT_EQ(number_of(screenset.save(file).error().code), 0);
    }
    call(F::window_retag_all);
    EXPECT_EQ(call(F::reselect), FemStatus::ok);
}

void Designer::save_and_reopen(Saver saver) {
    save(saver);
    // Only the name is carried across the reload. It is read while the old screenset is open, and
    // the handle is looked up afresh from it afterwards.
    const FsiName name = store.object(record())->name;
    call(F::close_all_windows);
    screenset.end();
    EXPECT_TRUE(screenset.open(grid_of_eight, "3.0.01"));
    ASSERT_TRUE(screenset.load(directory.path() + "/orders.gs"));
    EXPECT_EQ(show(store.find_name(name)->block.owner), FemStatus::ok);
}

StoreHandle Designer::record_of(GuiHandle painted_window) {
    // The editor's tag on a painted window holds the handle of its stored record. The window must
    // have a tag, as the result is dereferenced without a check.
    const WindowTag tag = *gui.windows.tag(painted_window);
    return load_padded<FemObjectTag>(bytes_of(tag)).id;
}

GuiHandle Designer::window_named(const FsiName& name) {
    return GuiHandle{store.object(store.find_name(name)->block.owner)->block.window.value()};
}

std::vector<ShownControl> Designer::stored_controls() {
    std::vector<ShownControl> controls;
    // Chooses the object whose controls `next_control` walks through; each slot then leads to the
    // one after it. A control without data gets an empty buffer.
    store.select_object(record());
    for (auto each = store.next_control(); each; each = store.next_control(each->slot)) {
        controls.push_back({GuiHandle{each->record.window.value()}, each->name.str(), each->record,
                            store.control_data(each->slot).value_or({})});
    }
    return controls;
}

std::vector<std::string> Designer::control_names() {
    std::vector<std::string> names;
    for (const ShownControl& control : stored_controls()) names.push_back(control.name);
    return names;
}

void Designer::put_data(StoreHandle slot, const ByteBuffer& data) {
    store.select_object(record());
    EXPECT_EQ(store.put_control_data(slot, data), FsiStatus::ok);
    store.store_controls();
}

Picture Designer::picture() {
    // The picture is taken with nothing selected, and the selection is restored only once it has
    // been grabbed.
    call(F::deselect);
    const Picture seen = picture_as_it_is();
    call(F::reselect);
    return seen;
}

Picture Designer::picture_as_it_is() {
    gui.input.yield();
    return picture_of(window);
}

void Designer::start_form_editor() {
    // Replaces the whole block, so the initialisation area can only be filled after this.
    block = {.parent = main_window, .sample_length = 10, .geometry = {0, 0, 4000, 3200}};
    block.area<InitialisationArea>() = {.test_notebooks = true,
                                        .window_extensions = true,
                                        .samples = {{"Push", 4}, {"Radio", 5}, {"Check", 5}, {"Text", 4}}};
    EXPECT_EQ(call(F::initialise), FemStatus::ok);
    workspace = block.object;

    FemNamePrefixes prefixes{"WIN", "DBOX", "MBOX", "PAGE", "PB",  "RB",  "CB", "LB", "SB", "EF",
                             "MLE", "GB",   "BMP",  "NB",   "VSB", "HSB", "",   "",   "UC"};
    block.function = F::set_name_prefixes;
    // Called directly, because the prefixes take the place in which `call` would pass `second`.
    library.form_editor()->call(block, bytes_of(prefixes));
}

void Designer::add_fields() {
    const auto add = [this](const char* name, StoreHandle group) {
        DbControlBlock request{.function = number_of(DbPmfaFunction::add_field), .second_key = group, .name = name};
        DbPmfaRecord field{.type = FieldType::alphanumeric, .size = 4};
        runtime.programs.call("db-pmfa", {bytes_of(request), bytes_of(field), third});
    };
    add("TITLE", 0);
    // The group comes before its fields, which need its handle as their second key. TITLE has 0
    // there and so belongs to no group.
    const StoreHandle lines = *store.add_group(FsiFieldKey::of(GroupDefinition{5}), "LINES");
    add("PRICE", lines);
    add("ITEM", lines);
}

/// Each arrow key moves the outline by one step, and at least by a pixel.
void Designer::press_keys_for(const TrackRecord& tracking) {
    // A click answers one tracking only and is used up by it; the queued distances stay for the
    // next.
    if (const auto place = std::exchange(click, std::nullopt)) {
        person.click(at(window, place->x, place->y));
        return;
    }
    EXPECT_FALSE(drags.empty()) << "The test expected no outline to be tracked";
    // An empty distance, whether queued on purpose or for want of any, ends in Escape, so that the
    // tracking is cancelled instead of waiting on.
    const std::optional<GuiPoint> distance = drags.empty() ? std::nullopt : drags.front();
    if (!drags.empty()) drags.pop_front();
    const auto press = [this](int pixels, int step, Qt::Key back, Qt::Key forward) {
        // The division drops what is left over: where a key is worth 8 pixels, a distance of -20
        // gives two presses of the `back` key, 16 pixels in all. Distances should be multiples of
        // the step to be met exactly.
        const int pixels_per_key = std::max(step / units_per_pixel, 1);
        for (int i = 0; i < std::abs(pixels) / pixels_per_key; ++i) person.type(pixels < 0 ? back : forward);
    };
    if (distance) {
        press(distance->x, tracking.step_x, Qt::Key_Left, Qt::Key_Right);
        press(distance->y, tracking.step_y, Qt::Key_Up, Qt::Key_Down);
    }
    person.type(distance ? Qt::Key_Return : Qt::Key_Escape);
}

}  // namespace qv::test
