#include "painter/clients/screens.h"

namespace qv::painter {
namespace {

constexpr std::string_view run_time = "QVGRUN";

}  // namespace

void Screens::start_interface() {
    std::uint8_t no_data = 0;
    control_.name_screenset(painter_screenset_name);
    for (const auto code : {ControlCode::prepare_process, ControlCode::continue_start, ControlCode::start_interface}) {
        if (code == ControlCode::prepare_process && !runtime_.system.is_windows()) continue;
        request(code, {bytes_of(control_), bytes_of(no_data)});
    }
}

void Screens::start() {
    stop_raised_ = false;
    control_.name_screenset(painter_screenset_name);
    control_.control_parameter = 10;
    request(ControlCode::start, {bytes_of(control_), bytes_of(data_), bytes_of(event_)});
    started_ = true;
}

void Screens::quit() {
    if (!std::exchange(started_, false)) return;
    control_.control_code = ControlCode::quit;
    control_.procedure_name = "";
    runtime_.programs.call(run_time, {bytes_of(control_), bytes_of(data_), bytes_of(event_)});
    runtime_.programs.cancel(run_time);
}

void Screens::run(Procedure procedure, ControlCode code) {
    if (!started_) return;
    if (code != ControlCode::none) control_.control_code = code;
    run_next(procedure);
    do {
        call();
    } while (data_[pnt::recall] || is_focus_change());
}

void Screens::run_once(Procedure procedure) {
    if (!started_) return;
    run_next(procedure);
    data_[pnt::recall] = false;
    runtime_.programs.call(run_time, {bytes_of(control_), bytes_of(data_), bytes_of(event_)});
    control_.procedure_name = "";
}

void Screens::make_current() {
    control_.control_code = ControlCode::make_current;
    control_.name_screenset(painter_screenset_name);
}

Command Screens::wait(std::optional<std::chrono::milliseconds> limit) {
    data_[pnt::command] = Command::none;
    do {
        runtime_.wait_limit = limit;
        call();
    } while (is_focus_change());
    runtime_.wait_limit.reset();
    return data_[pnt::command];
}

void Screens::call() {
    const std::string procedure = control_.procedure_name.str();
    data_[pnt::recall] = false;
    runtime_.programs.call(run_time, {bytes_of(control_), bytes_of(data_), bytes_of(event_)});
    control_.procedure_name = "";
    // Once only: keeping the work and ending run procedures too, which the run-time no longer waits in.
    if (runtime_.stop.requested() && !std::exchange(stop_raised_, true)) throw StopRequested{};
    if (control_.error_code == RunError::none || leaving_) return;

    const bool unknown = control_.error_code == RunError::no_such_procedure;
    offer_to_leave(unknown ? procedure : std::to_string(control_.error_detail));
}

/// A start-up request, whose failure ends the painter.
void Screens::request(ControlCode code, std::initializer_list<Bytes> blocks) {
    control_.control_code = code;
    if (!runtime_.programs.contains(run_time)) messages_.report_missing_program(run_time);
    // A desktop that cannot be loaded has said why.
    if (runtime_.programs.call(run_time, blocks) != CallOutcome::called) throw FatalStop{};
    if (control_.error_code == RunError::none) return;

    // The lack of a display has been reported already.
    if (control_.error_code != RunError::no_display) {
        runtime_.console.write_line(run_time_error_line(messages_.text(Message::screens_not_started), control_));
    }
    throw FatalStop{};
}

void Screens::offer_to_leave(const std::string& detail) {
    const Messages::Inserts inserts{std::to_string(number_of(control_.error_code.value())), detail,
                                    std::to_string(control_.second_error_detail)};
    if (messages_.ask(Message::screens_failed, MessageButtons::ok_cancel, inserts) != MessageAnswer::cancel) return;

    // Saving runs procedures too, and their errors must not ask again.
    leaving_ = true;
    leaving_ = !may_stop_ || may_stop_();
    if (leaving_) throw FatalStop{};
}

bool Screens::is_focus_change() const {
    const WindowChange change = event_.record.window().change;
    return event_.record.type == EventType::window_state &&
           (change == WindowChange::focus_gained || change == WindowChange::focus_lost);
}

}  // namespace qv::painter
