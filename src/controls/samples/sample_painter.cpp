/*
 * Puts a live sample control beneath a painted window, to show what the finished control looks
 * like. A call creates, removes or resizes; creation builds the sample under the window's parent,
 * drops the window's earlier sample and then records the new one in shown_. Side tables hold what
 * a sample needs besides: the arrows of an up-down by its entry, and the status and tool bars by
 * parent. Whatever adds to a side table has its counterpart in take_away, which both removal and
 * the closing of the window run through.
 */
#include "controls/samples/sample_painter.h"

#include <cstdio>

#include "runtime/runtime.h"
#include "runtime/whole_files.h"

namespace qv {
namespace {

// Texts of the painter's message set.
constexpr unsigned entry_text = 361;
constexpr unsigned first_branch_text = 370;
constexpr unsigned second_branch_text = 371;
constexpr unsigned leaf_text = 372;
constexpr unsigned column_title = 373;
constexpr std::size_t longest_text = 254;

constexpr std::string_view sample_face = "MS Sans Serif";
constexpr int sample_points = 8;
// The two blanks before the last word count: rich_edit emphasises the words by their offsets in
// this text.
constexpr std::string_view rich_text = "Rich Edit  Control";
/// The sample tool bar shows the pictures that the painter's own first tools have, numbers of the bitmap library.
namespace picture {
// These three repeat numbers from the tool table in painter_bars.cpp and have to be kept equal by
// hand.
constexpr std::uint32_t new_screenset = 1703;
constexpr std::uint32_t open = 1705;
constexpr std::uint32_t save = 1091;
}  // namespace picture
constexpr std::uint32_t tool_pictures[] = {picture::new_screenset, picture::open, picture::save};
constexpr int list_margin = 30;
constexpr int list_columns = 3;

constexpr std::string_view closed_entry = "ccpainterClosedWindow";
constexpr std::string_view sized_entry = "ccpainterSizedWindow";

bool has_sample(ControlClass type) {
    // This relies on the order of the enumeration: a class with a sample must lie between these
    // two, and needs a case in build as well.
    return type >= ControlClass::text_entry && type <= ControlClass::progress_bar;
}

}  // namespace

// Writes the box into the caller's block, which is held by reference; that is why a const method
// can do it.
void SamplePainter::Making::answer(const GuiRect& box) const {
    block.x = box.x;
    block.y = box.y;
    block.width = box.width;
    block.height = box.height;
}

void SamplePainter::call(CcpParmBlock& block) {
    // The result starts as success, so a path that returns without doing anything, as when no
    // desktop runs, also reports 0.
    block.result = 0;
    switch (block.function) {
    case CcpFunction::create: return create(block);
    case CcpFunction::remove: return remove(block.window);
    case CcpFunction::resize: return resize(block);
    }
    std::array<char, 32> line{};
    // The words take 20 characters and the number up to 10, which with the closing NUL makes 31 of
    // the 32.
    std::snprintf(line.data(), line.size(), "Invalid ControlType %010u", number_of(block.type.value()));
    runtime_.console.write_output_line(line.data());
}

/// Each button by the picture that it shows, in the order of the bar, under one count.
void SamplePainter::describe_tool_bar(BarDefinitionRequest& request) {
    const auto shown = shown_.find(request.control.value());
    if (shown == shown_.end() || shown->second.type != ControlClass::tool_bar) {
        // The results are 1 when the window shows no sample tool bar, 2 when the copybook cannot
        // be written and 0 when it is.
        request.result = 1;
        return;
    }
    const std::size_t count = std::size(tool_pictures);
    // The leading blanks matter in fixed-form COBOL: the star must stand in column 7 and the 01
    // level starts in column 8.
    std::string copybook =
        "      * The buttons of the tool bar, by the pictures that they show.\n"
        "       01 TB-DEFINITION.\n"
        "          03 TB-BUTTON-COUNT PIC 9(4) COMP-5 VALUE " +
        std::to_string(count) +
        ".\n"
        "          03 TB-BUTTON-PICTURES.\n";
    for (const std::uint32_t picture : tool_pictures) {
        copybook += "             05 FILLER PIC 9(9) COMP-5 VALUE " + std::to_string(picture) + ".\n";
    }
    // The values are given to separate fillers, and this table is laid over them so that a program
    // can index the pictures. Its OCCURS uses the same count as TB-BUTTON-COUNT, here 3.
    copybook +=
        "          03 FILLER REDEFINES TB-BUTTON-PICTURES.\n"
        "             05 TB-BUTTON-PICTURE PIC 9(9) COMP-5 OCCURS " +
        std::to_string(count) + ".\n";
    const std::string path(trim(request.copybook.view()));
    request.result = replace_file(runtime_.files, path, as_bytes(copybook)) ? 0 : 2;
}

void SamplePainter::create(CcpParmBlock& block) {
    const ControlClass type = block.type;
    // Tested before the desktop, so a class without a sample is refused even when none runs.
    if (!has_sample(type)) {
        block.result = number_of(Refusal::no_sample);
        return;
    }
    if (!desktop_.running()) return;

    const ObjectRef window = classes().windows().from_handle(block.window);
    const Making making{block, window, samples().parent_of(window)};
    // An unknown window, or one without a parent, gets no sample, and the result stays 0.
    if (window == ObjectRef::none || making.parent == ObjectRef::none) return;
    const auto built = build(type, making);
    // A refusal returns before remove, so the sample that the window already shows stays. Asking
    // twice for a tool bar on one window ends here.
    if (const auto* const refusal = std::get_if<Refusal>(&built)) {
        block.result = number_of(*refusal);
        return;
    }
    // A window shows one sample: one made for it before goes, once the new one stands.
    remove(block.window);

    const ObjectRef sample = std::get<ObjectRef>(built);
    // The window is raised after the sample and so ends in front of it.
    samples().place_on_top(sample);
    samples().place_on_top(window);
    samples().let_through(window);
    // Recorded only after remove has run, which would otherwise find this entry and take the new
    // sample away.
    shown_[block.window] = {sample, window, making.parent, type};
    // The status bar belongs to the parent window, and its font is left alone.
    if (type != ControlClass::status_bar) classes().windows().set_font(sample, sample_face, sample_points, 0);
    classes().set_event(window, ClassEvent::window_closed, closed_entry);
}

void SamplePainter::remove(GuiHandle window) {
    const auto found = shown_.find(window);
    if (found == shown_.end()) return;
    // A copy, because erasing the entry would leave a reference dangling.
    const Shown shown = found->second;
    shown_.erase(found);
    take_away(shown);
}

// Undoes what build set up for the type, then destroys the sample. The caller has already taken
// the entry out of shown_.
void SamplePainter::take_away(const Shown& shown) {
    switch (shown.type) {
    case ControlClass::up_down:
        if (const auto up_down = up_downs_.find(shown.sample); up_down != up_downs_.end()) {
            // The arrows are an object of their own, so destroying the entry below does not
            // account for them.
            samples().destroy(up_down->second);
            up_downs_.erase(up_down);
        }
        break;
    case ControlClass::status_bar:
        // The bar is the painted window's: it only hides, and a later sample shows it again.
        status_windows_.erase(shown.parent);
        // The return skips the destroy at the end; status_bar later finds this hidden bar and
        // shows it again.
        classes().windows().set_visible(shown.sample, false);
        return;
    // While this entry stands, tool_bar refuses another bar on the same parent.
    case ControlClass::tool_bar: tool_bars_.erase(shown.parent); break;
    default: break;
    }
    samples().destroy(shown.sample);
}

void SamplePainter::resize(CcpParmBlock& block) {
    // Types up to user_control are turned away before the lookup, so the order of the enumeration
    // matters here too.
    if (!desktop_.running() || block.type.value() <= ControlClass::user_control) return;
    const auto found = shown_.find(block.window);
    if (found == shown_.end()) return;
    // From here on the recorded type decides, not the one in the block.
    const Shown& shown = found->second;
    // A status bar and a tool bar keep to their edge of the window, whatever box they are given, and say where.
    const Making keeping{block, shown.window, shown.parent};
    if (shown.type == ControlClass::status_bar) return keeping.answer(lay_out_status_bar(shown.parent, shown.window));
    if (shown.type == ControlClass::tool_bar) return keeping.answer(lay_out_tool_bar(shown.parent, shown.window));

    int width = block.width;
    const auto up_down = up_downs_.find(shown.sample);
    if (shown.type == ControlClass::up_down && up_down != up_downs_.end()) {
        const int up_down_width = samples().size_of(up_down->second).width;
        width -= up_down_width;
        // The arrows overlap the entry by the width of its border. With x 10, width 100, arrows 20
        // wide and a border of 2, the entry is 80 wide and the arrows start at 10 + 80 - 2 = 88.
        samples().set_rectangle(up_down->second,
                                {block.x + width - text_border().width, block.y, up_down_width, block.height});
    }
    // For an up-down the width is already less the arrows; other samples get the whole box.
    samples().set_rectangle(shown.sample, {block.x, block.y, width, block.height});
}

void SamplePainter::window_closed(ObjectRef event) {
    if (!desktop_.running()) return;
    const ObjectRef window = classes().source_of(event);
    // The event gives an object while shown_ is keyed by handle, hence the search through the
    // values.
    const auto found = std::ranges::find(shown_, window, [](const auto& entry) { return entry.second.window; });
    if (found == shown_.end()) return;
    const Shown shown = found->second;
    shown_.erase(found);
    take_away(shown);
}

void SamplePainter::window_sized(ObjectRef event) {
    if (!desktop_.running()) return;
    const ObjectRef parent = classes().source_of(event);
    const auto found = status_windows_.find(parent);
    // A parent whose status bar is hidden has no entry here, so its resizing changes nothing.
    if (found != status_windows_.end()) lay_out_status_bar(parent, found->second);
}

// Only the two bars can refuse, as a parent takes one of each; the other cases yield the object
// that they made.
std::variant<ObjectRef, SamplePainter::Refusal> SamplePainter::build(ControlClass type, const Making& making) {
    switch (type) {
    case ControlClass::text_entry: return text_entry(making);
    case ControlClass::rich_edit: return rich_edit(making);
    case ControlClass::up_down: return up_down(making);
    case ControlClass::date_picker: return picker(SampleKind::date_picker, making);
    case ControlClass::time_picker: return picker(SampleKind::time_picker, making);
    case ControlClass::status_bar: return status_bar(making);
    case ControlClass::tool_bar: return tool_bar(making);
    case ControlClass::tree_view: return tree_view(making);
    case ControlClass::list_view: return list_view(making);
    case ControlClass::slider: return slider(making);
    case ControlClass::progress_bar: return progress_bar(making);
    default: return Refusal::no_sample;
    }
}

/// The entry's frame lies inside the box, so the box it answers is smaller by the frame.
ObjectRef SamplePainter::text_entry(const Making& making) {
    const ObjectRef entry = samples().create(making.parent, SampleKind::text_entry);
    const GuiSize border = text_border();
    GuiRect box = making.box();
    // The frame takes room on both sides: a box of 100 by 20 with a border of 2 by 2 becomes 96 by
    // 16, with its corner unmoved.
    box.width -= 2 * border.width;
    box.height -= 2 * border.height;
    making.answer(box);
    samples().set_rectangle(entry, box);
    samples().set_text(entry, sample_text(entry_text));
    return entry;
}

ObjectRef SamplePainter::rich_edit(const Making& making) {
    const ObjectRef edit = samples().create(making.parent, SampleKind::rich_edit);
    samples().set_rectangle(edit, making.box());
    samples().set_text(edit, rich_text);
    // Offsets count from 0: "Rich" is at 0, "Edit" at 5 and "Control" at 11, after the two blanks.
    samples().emphasise(edit, 0, 4, TextEmphasis::bold);
    samples().emphasise(edit, 5, 4, TextEmphasis::italic);
    samples().emphasise(edit, 11, 7, TextEmphasis::underline);
    return edit;
}

/// The sample is the entry; its up-down is found through it.
ObjectRef SamplePainter::up_down(const Making& making) {
    const ObjectRef entry = text_entry(making);
    const ObjectRef arrows = samples().create(making.parent, SampleKind::up_down);
    samples().attach(arrows, entry);
    // Both resize and take_away look the arrows up by the entry, the only one of the two that
    // shown_ keeps.
    up_downs_[entry] = arrows;
    return entry;
}

ObjectRef SamplePainter::picker(SampleKind kind, const Making& making) {
    const ObjectRef picker = samples().create(making.parent, kind);
    samples().set_rectangle(picker, making.box());
    return picker;
}

// Three cases: a visible bar is refused, a hidden one is shown again, and a parent without one
// gets a new bar.
std::variant<ObjectRef, SamplePainter::Refusal> SamplePainter::status_bar(const Making& making) {
    ObjectRef bar = samples().status_bar_of(making.parent);
    if (bar != ObjectRef::none && samples().is_visible(bar)) return Refusal::bar_present;
    if (bar != ObjectRef::none) {
        classes().windows().set_visible(bar, true);
    } else {
        int part = samples().size_of(making.parent).width;
        if (samples().is_sizable(making.parent)) part -= grip_width;
        bar = samples().add_status_bar(making.parent, part);
        // Set when the bar is added, not each time it is shown again.
        classes().set_event(making.parent, ClassEvent::window_resized, sized_entry);
    }
    making.answer(lay_out_status_bar(making.parent, making.window));
    status_windows_[making.parent] = making.window;
    return bar;
}

std::variant<ObjectRef, SamplePainter::Refusal> SamplePainter::tool_bar(const Making& making) {
    if (tool_bars_.contains(making.parent)) return Refusal::bar_present;
    const ObjectRef bar = samples().add_tool_bar(making.parent, samples().size_of(making.parent).width);
    making.answer(lay_out_tool_bar(making.parent, making.window));

    // The pictures are loaded for the first tool bar and reused by later ones; taking a bar away
    // leaves them in place.
    if (tool_pictures_.empty()) {
        for (const std::uint32_t picture : tool_pictures) {
            tool_pictures_.push_back(classes().tool_bars().load_bitmap(picture));
        }
    }
    // The buttons follow the order of tool_pictures, the same that describe_tool_bar writes out.
    for (const ObjectRef picture : tool_pictures_) samples().add_tool(bar, picture);
    tool_bars_[making.parent] = bar;
    return bar;
}

ObjectRef SamplePainter::tree_view(const Making& making) {
    const ObjectRef tree = samples().create(making.parent, SampleKind::tree_view);
    samples().set_rectangle(tree, making.box());
    const std::string leaf = sample_text(leaf_text);
    // A branch at the top level has the tree itself as its parent; a leaf has its branch.
    const ObjectRef first = samples().add_item(tree, tree, sample_text(first_branch_text));
    samples().add_item(tree, first, leaf);
    const ObjectRef second = samples().add_item(tree, tree, sample_text(second_branch_text));
    samples().add_item(tree, second, leaf);
    // Only the first branch is expanded, once it has its leaf.
    samples().expand(first);
    return tree;
}

/// Each title is the message with its last character replaced by the column's number.
ObjectRef SamplePainter::list_view(const Making& making) {
    const ObjectRef list = samples().create(making.parent, SampleKind::list_view);
    samples().set_rectangle(list, making.box());
    std::string title = sample_text(column_title);
    // Without this blank a missing message would leave no last character for back() to replace.
    if (title.empty()) title = " ";
    // A box 330 wide gives (330 - 30) / 3 = 100 for each column; one narrower than the margin
    // gives 0, not a negative width.
    const int width = std::max(0, (making.block.width - list_margin) / list_columns);
    for (int column = 1; column <= list_columns; ++column) {
        // This makes a single digit, so it holds for up to nine columns.
        title.back() = static_cast<char>('0' + column);
        samples().add_column(list, title, width);
    }
    return list;
}

ObjectRef SamplePainter::slider(const Making& making) {
    const ObjectRef slider = samples().create(making.parent, SampleKind::slider);
    // The range is set before the position, so that 50 falls inside it; progress_bar keeps the
    // same order.
    samples().set_range(slider, 0, 100, 10);
    samples().set_position(slider, 50);
    samples().set_rectangle(slider, making.box());
    return slider;
}

ObjectRef SamplePainter::progress_bar(const Making& making) {
    const ObjectRef bar = samples().create(making.parent, SampleKind::progress);
    samples().set_range(bar, 0, 100, 0);
    samples().set_rectangle(bar, making.box());
    samples().set_position(bar, 50);
    return bar;
}

GuiRect SamplePainter::lay_out_status_bar(ObjectRef parent, ObjectRef window) {
    const GuiSize size = samples().size_of(parent);
    const GuiRect strip{0, size.height - status_bar_height, size.width, status_bar_height};
    // It is the painted window that moves to the strip at the parent's lower edge. The strip is
    // returned so that the caller can answer it in the block.
    samples().set_rectangle(window, strip);
    return strip;
}

GuiRect SamplePainter::lay_out_tool_bar(ObjectRef parent, ObjectRef window) {
    // The same for the upper edge: the full width of the parent, from its top left corner.
    const GuiRect strip{0, 0, samples().size_of(parent).width, tool_bar_height};
    samples().set_rectangle(window, strip);
    return strip;
}

std::string SamplePainter::sample_text(unsigned number) {
    // A missing message gives an empty text, not a failure; a text over 254 characters is cut.
    std::string text = runtime_.messages.text("qvpaint", number).value_or("");
    if (text.size() > longest_text) text.resize(longest_text);
    return text;
}

GuiSize SamplePainter::text_border() {
    // Asked for once, at the first use, and kept for later calls.
    if (!text_border_) text_border_ = samples().text_border();
    return *text_border_;
}

}  // namespace qv
