#include "painter/siblings/test_run.h"

#include "interfaces/font_map_request.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/requests.h"

namespace qv::painter {
namespace {

constexpr std::string_view trap_handler = "qvtrap";
constexpr std::string_view bridge = "QVOOCALL";
constexpr std::string_view run_time = "QVGRUN";
/// What the server receives of the control block, and so the most of the base name that reaches it.
constexpr std::size_t control_part_for_server = 220;
constexpr std::size_t base_name_for_server = control_part_for_server - offsetof(TestControlBlock, base_name);

}  // namespace

struct TestRun::Heaps {
    ScopedHeap image;
    ScopedHeap names;
};

TestWay TestRun::way() const {
    if (!document_.options.test_via_trap) return TestWay::direct;
    return runtime_.system.dynamic_memory ? TestWay::server : TestWay::trap;
}

void TestRun::test(bool second_form) {
    clients_.editor.deselect();
    messaging_.notices.send(Notice::flush_edits);
    const bool desktop = clients_.screens[pnt::desktop_mode];
    if (desktop) clients_.editor.call(FemFunction::hide_all_windows);

    Heaps heaps{ScopedHeap(runtime_.heaps), {}};
    if (heaps.image) {
        server_status_ = OoStatus::done;
        heaps.names = ScopedHeap(runtime_.heaps);
    }
    if (!heaps.image || !heaps.names) {
        messaging_.messages.warn(GeneralMessage::no_heap);
        heaps = {};
        end_on_server();
        return restore();
    }
    // The trap handler, called alone, is loaded and answers that it is there.
    const bool ready = way() == TestWay::server ? prepare_server()
                       : way() == TestWay::trap ? runtime_.programs.call(trap_handler) != CallOutcome::no_such_program
                                                : true;
    if (!ready) {
        if (way() == TestWay::trap)
            messaging_.messages.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
        return restore();
    }

    if (build_image(heaps)) {
        TestControlBlock control = control_block(second_form, heaps);
        switch (way()) {
        case TestWay::server: play_on_server(second_form, heaps); break;
        case TestWay::trap: play_through_trap(control); break;
        case TestWay::direct: play_directly(control); break;
        }
    }
    heaps = {};
    clients_.screens.make_current();
    // The painter is back in front first, so that what the server's run leaves to be read can come before it.
    restore();
    end_on_server();
}

/// A server that was not ready is asked once more.
bool TestRun::prepare_server() {
    OocallRequestBlock block;
    OoStatus status = request(block, OoFunction::prepare_test);
    if (status == OoStatus::server_gone) status = request(block, OoFunction::prepare_test);
    server_status_ = status;
    if (status == OoStatus::done) return true;
    messaging_.messages.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
    return false;
}

bool TestRun::build_image(Heaps& heaps) {
    const DbOutcome built = clients_.database.screenset.build_image(heaps.image.id(), heaps.names.id());
    if (!built) messaging_.messages.show(built.error());
    return static_cast<bool>(built);
}

TestControlBlock TestRun::control_block(bool second_form, const Heaps& heaps) const {
    TestControlBlock control{.instance = document_.tool.instance,
                             .control_code = second_form ? ControlCode::test_second_form : ControlCode::test,
                             .image_heap = heaps.image.id(),
                             .names_heap = heaps.names.id()};
    const std::string base = document_.file.untitled() ? std::string() : FileNameParts::split(document_.file.name).base;
    // The name is cut to its room, and its length with it, so that nobody reads past what was copied.
    const std::size_t room = way() == TestWay::server ? base_name_for_server : TestControlBlock::longest_base_name;
    const std::string kept = base.substr(0, std::min(base.size(), room));
    control.base_name = kept;
    control.base_name_length = static_cast<std::uint16_t>(kept.size());
    return control;
}

void TestRun::play_on_server(bool second_form, Heaps& heaps) {
    OocallRequestBlock block{.block_id = number_of(heaps.image.id()), .second_id = number_of(heaps.names.id())};
    const TestControlBlock control = control_block(second_form, heaps);
    std::ranges::fill(block.request_data, ' ');
    std::ranges::copy(bytes_of(control).first(control_part_for_server), block.request_data.begin());

    OoStatus status = request(block, OoFunction::send_heaps);
    if (status == OoStatus::done) status = request(block, OoFunction::wait_dispatching);
    // The server holds its own copy of the image now.
    heaps = {};
    if (status == OoStatus::done) {
        status = request(block, second_form ? OoFunction::run_test_second_form : OoFunction::run_test);
    }
    if (status == OoStatus::done) status = request(block, OoFunction::wait_dispatching);
    server_status_ = status;
    // A run that ended because the painter was told to end did start.
    if (status != OoStatus::done && !runtime_.stop.requested())
        messaging_.messages.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
}

void TestRun::play_through_trap(TestControlBlock& control) {
    FontMapRequest fonts{.function = FontMapFunction::switch_off};
    siblings_.call_if_installed(font_map_program, {bytes_of(fonts)});
    const bool called = runtime_.programs.call(trap_handler, {bytes_of(control)}) == CallOutcome::called;
    if (!called) messaging_.messages.warn(GeneralMessage::program_not_started, {std::string(trap_handler)});
    siblings_.cancel(trap_handler);
    Text<16> font_tag = document_.options.font_tag;
    fonts = {.function = FontMapFunction::switch_on, .name = font_tag};
    siblings_.call_if_installed(font_map_program, {bytes_of(fonts), bytes_of(font_tag)});
}

void TestRun::play_directly(TestControlBlock& control) {
    if (runtime_.programs.call(run_time, {bytes_of(control)}) != CallOutcome::called) {
        return messaging_.messages.report_missing_program(run_time);
    }
    control.control_code = ControlCode::quit;
    if (runtime_.programs.call(run_time, {bytes_of(control)}) != CallOutcome::called) {
        return messaging_.messages.report_missing_program(run_time);
    }
    siblings_.cancel(run_time);
}

void TestRun::end_on_server() {
    if (way() != TestWay::server || server_status_ == OoStatus::server_gone) return;
    OocallRequestBlock block;
    request(block, OoFunction::end_test);
}

OoStatus TestRun::request(OocallRequestBlock& block, OoFunction function) {
    block.function = function;
    block.status = OoStatus::done;
    if (runtime_.programs.call(bridge, {bytes_of(block)}) != CallOutcome::called) return OoStatus::server_gone;
    return block.status;
}

void TestRun::restore() {
    if (clients_.screens[pnt::desktop_mode]) clients_.editor.call(FemFunction::show_all_windows);
    clients_.editor.reselect();
    clients_.screens.run(procedure::pnt_show);
    clients_.screens[pnt::dialog_in_progress] = false;
}

}  // namespace qv::painter
