/*
 * Runs the colour dialog in turns shared with the painter: a call enters or re-enters the screen,
 * handles its events, and returns when the dialog ends or another program has to act. `open_` and
 * `apply_pending_` carry the state from one call to the next, and `data_` is the block on which
 * the screen and this code both work. A pick changes just that block. Storing waits for the call
 * after an apply event, whose target describes what is selected by then.
 */
#include "auxiliary/colours/color_dialog.h"

namespace qv {
namespace {

constexpr std::uint16_t help_topic = 552;
/// In the message set "qvcolor".
namespace message {
constexpr unsigned screen_not_started = 20;  ///< Before the run-time's error code on the console.
}  // namespace message

std::optional<std::uint16_t> choice_if(DigitFlag wanted, std::uint16_t choice) {
    return wanted == DigitFlag::on ? std::optional(choice) : std::nullopt;
}

}  // namespace

void ColorDialog::call(PntToolBlock& tool, ColorTargetRecord& target) {
    // `handing_over` still tells how the previous call ended, and `enter` decides by it, so it is
    // cleared afterwards and not before.
    Next next = enter(tool, target);
    tool.handing_over = 0;
    target.result = 0;

    while (next) {
        // Cleared before the screen runs, so that a turn which sets no event does not repeat the
        // last one.
        data_.event = ColorEvent::none;
        if (!screen_.run(*next)) {
            report_run_time_error();
            break;
        }
        // Told to end, the screen waits no more and closes: the painter hears of it as soon as it has its turn.
        if (runtime_.stop.requested()) break;
        // An empty name runs no procedure and waits for the next event; it is not the same as no
        // value, which ends the loop and closes the dialog.
        next = "";
        switch (data_.event) {
        case ColorEvent::picked: next = take_pick(); break;
        case ColorEvent::help: screen_.show_help(help_topic); break;
        case ColorEvent::close: next.reset(); break;
        case ColorEvent::for_other_program:
        case ColorEvent::for_painter:
            tool.editor_name =
                data_.event == ColorEvent::for_painter ? editor_name::painter : screen_.event().name.view();
            tool.handing_over = 1;
            // Returning here passes by `close`, so the screen stays open for the next call to
            // resume.
            return;
        case ColorEvent::apply:
            apply_pending_ = true;
            tool.handing_over = target.result = 1;
            return;
        default: break;
        }
    }
    close();
}

ColorDialog::Next ColorDialog::enter(PntToolBlock& tool, const ColorTargetRecord& target) {
    if (!open_) return open(target);
    // The dialog is open but handed nothing over, so this is a new request for it: it comes to the
    // front and keeps its picks.
    if (tool.handing_over == 0) return color_procedure::grab_focus;
    return std::exchange(apply_pending_, false) ? apply(tool, target) : color_procedure::repeat_event;
}

ColorDialog::Next ColorDialog::open(const ColorTargetRecord& target) {
    data_ = {};
    open_ = screen_.start();
    if (!open_) {
        // A return without a procedure sends `call` on to `close`, which quits the screen if it
        // had started.
        report_run_time_error();
        return std::nullopt;
    }

    const auto stored = objects_.read(target);
    if (!stored) return std::nullopt;
    data_.no_window = target.window == GuiHandle::none;
    // Both sides can be taken unchecked, because a successful `read` fills in both.
    data_.foreground = *stored->foreground;
    data_.background = *stored->background;

    const bool samples_shown =
        data_.no_window || (objects_.show_sample(data_.foreground_sample, target.window, ColorRole::foreground) &&
                            objects_.show_sample(data_.background_sample, target.window, ColorRole::background));
    if (!samples_shown) return std::nullopt;
    // The foreground comes last because `refresh` also sets `choice`, which thus starts as the
    // foreground's.
    refresh(ColorRole::background);
    refresh(ColorRole::foreground);
    return color_procedure::refresh_both;
}

ColorDialog::Next ColorDialog::apply(PntToolBlock& tool, const ColorTargetRecord& target) {
    const colours::Choices choices{choice_if(data_.apply_foreground, data_.foreground),
                                   choice_if(data_.apply_background, data_.background)};
    const bool applied = objects_.apply(target, choices, tool.portability_warnings == 1);
    // Asked whether or not `apply` succeeded, since objects stored before a failure stay changed.
    if (objects_.changed()) tool.screenset_changed = 1;
    return applied ? Next("") : std::nullopt;
}

std::string_view ColorDialog::take_pick() {
    if (data_.choice < 1 || data_.choice > default_color_choice) return {};
    auto& side = data_.foreground_on == DigitFlag::on ? data_.foreground : data_.background;
    side = data_.choice;

    const bool background = data_.background_on == DigitFlag::on;
    refresh(background ? ColorRole::background : ColorRole::foreground);
    return background ? color_procedure::refresh_background : color_procedure::refresh_foreground;
}

void ColorDialog::refresh(ColorRole role) {
    const bool foreground = role == ColorRole::foreground;
    const std::uint16_t choice = foreground ? data_.foreground : data_.background;
    const std::string_view default_name = foreground ? "BLACK" : "WHITE";

    data_.choice = choice;
    Text<30>& text = foreground ? data_.foreground_text : data_.background_text;
    Text<30>& name = foreground ? data_.foreground_name : data_.background_name;
    text = runtime_.messages.text(color_names_set, choice).value_or("");
    // Choices count from 1, so choice 3 is `standard_colors[2]`; the default is not looked up
    // there but named after its side.
    name = choice == default_color_choice ? default_name : standard_colors[choice - 1];
}

void ColorDialog::report_run_time_error() {
    const PntControlBlock& control = screen_.control();
    runtime_.console.write_line(
        run_time_error_line(runtime_.messages.text("qvcolor", message::screen_not_started).value_or(""), control));
}

void ColorDialog::close() {
    apply_pending_ = false;
    if (std::exchange(open_, false)) screen_.quit();
}

}  // namespace qv
