/*
 * Takes a test run through one of three routes; `way` works the route out afresh whenever `ready`,
 * `play` or `end` needs it. The caller goes through `begin`, `ready`, `play` and `end` in that
 * order. On the server route each step is a `request` through the bridge program, and
 * `server_status_` carries the latest outcome to `end`. The other two routes call a program
 * directly and leave that field alone.
 */
#include "painter/siblings/test_player.h"

#include "interfaces/font_map_request.h"

namespace qv::painter {
namespace {

constexpr std::string_view trap_handler = "qvtrap";
constexpr std::string_view bridge = "QVOOCALL";
/// The object server's executable, as the person finds it among the processes.
constexpr std::string_view platform_server_program = "qvoodef";
constexpr std::string_view run_time = "QVGRUN";
/// What the server receives of the control block.
constexpr std::size_t control_part_for_server = 220;

}  // namespace

TestWay TestPlayer::way() const {
    if (!options_.test_via_trap) return TestWay::direct;
    return system_.dynamic_memory ? TestWay::server : TestWay::trap;
}

bool TestPlayer::ready() {
    // The trap handler, called alone, is loaded and answers that it is there.
    const bool ready = way() == TestWay::server ? prepare_server()
                       : way() == TestWay::trap ? programs_.call(trap_handler) != CallOutcome::no_such_program
                                                : true;
    // `prepare_server` has already shown its own warning, so only the trap route is reported here.
    if (!ready && way() == TestWay::trap)
        messages_.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
    return ready;
}

bool TestPlayer::prepare_server() {
    OocallRequestBlock block;
    OoStatus status = request(block, OoFunction::prepare_test);
    // Only a vanished server gets a second try; another failing status stands. `request` gives
    // this status for a failed call of the bridge too, so that is also tried twice.
    if (status == OoStatus::server_gone) status = request(block, OoFunction::prepare_test);
    server_status_ = status;
    if (status == OoStatus::done) return true;
    messages_.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
    return false;
}

void TestPlayer::play(TestControlBlock& control, bool second_form, TestImage& image) {
    switch (way()) {
    case TestWay::server: return play_on_server(control, second_form, image);
    case TestWay::trap: return play_through_trap(control);
    case TestWay::direct: return play_directly(control);
    }
}

void TestPlayer::play_on_server(const TestControlBlock& control, bool second_form, TestImage& image) {
    OocallRequestBlock block{.block_id = number_of(image.image.id()), .second_id = number_of(image.names.id())};
    // Blanks fill whatever the control bytes do not cover. TestControl::block cuts the base name
    // by the same limit of 220, so the two constants must change together.
    std::ranges::fill(block.request_data, ' ');
    std::ranges::copy(bytes_of(control).first(control_part_for_server), block.request_data.begin());

    OoStatus status = request(block, OoFunction::send_heaps);
    if (status == OoStatus::done) status = request(block, OoFunction::wait_dispatching);
    // The server holds its own copy of the image now.
    image = {};
    if (status == OoStatus::done) {
        status = request(block, second_form ? OoFunction::run_test_second_form : OoFunction::run_test);
    }
    // Kept apart because the wait overwrites `status`: done and then server_gone is a lost run,
    // while a failure in sending the heaps leaves this false.
    const bool started = status == OoStatus::done;
    if (started) status = request(block, OoFunction::wait_dispatching);
    server_status_ = status;
    // A run that ended because the painter was told to end did start.
    if (status == OoStatus::done || stop_.requested()) return;
    // A server that goes away while it plays had started the run: what is missing is the run, not a program.
    if (started && status == OoStatus::server_gone) {
        return messages_.warn(Message::test_run_lost, {std::string(platform_server_program)});
    }
    messages_.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
}

// The font map is switched on again even when the trap handler could not be called, so no early
// return may come between the two font calls.
void TestPlayer::play_through_trap(TestControlBlock& control) {
    FontMapRequest fonts{.function = FontMapFunction::switch_off};
    siblings_.call_if_installed(font_map_program, {bytes_of(fonts)});
    const bool called = programs_.call(trap_handler, {bytes_of(control)}) == CallOutcome::called;
    if (!called) messages_.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
    siblings_.cancel(trap_handler);
    Text<16> font_tag = options_.font_tag;
    fonts = {.function = FontMapFunction::switch_on, .name = font_tag};
    siblings_.call_if_installed(font_map_program, {bytes_of(fonts), bytes_of(font_tag)});
}

void TestPlayer::play_directly(TestControlBlock& control) {
    if (programs_.call(run_time, {bytes_of(control)}) != CallOutcome::called) {
        return messages_.report_missing_program(run_time);
    }
    // The same block goes out a second time with the quit code, and the caller's block keeps that
    // code afterwards.
    control.control_code = ControlCode::quit;
    if (programs_.call(run_time, {bytes_of(control)}) != CallOutcome::called) {
        return messages_.report_missing_program(run_time);
    }
    siblings_.cancel(run_time);
}

void TestPlayer::end() {
    if (way() != TestWay::server || server_status_ == OoStatus::server_gone) return;
    OocallRequestBlock block;
    request(block, OoFunction::end_test);
}

OoStatus TestPlayer::request(OocallRequestBlock& block, OoFunction function) {
    block.function = function;
    // Set before the call, so that a block used for several requests never carries an earlier
    // status into this one.
    block.status = OoStatus::done;
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called) return OoStatus::server_gone;
    return block.status;
}

}  // namespace qv::painter
