#include "desktop/screens/runtime/screenset_runtime.h"

#include "desktop/player/test_player.h"
#include "interfaces/test_control_block.h"
#include "platform/clients/gui_caller.h"

namespace qv::desktop {
namespace {

const ScreensetRun::QueuedRequest* request_in(const QueuedEvent& queued) {
    return std::any_cast<ScreensetRun::QueuedRequest>(&queued.request);
}

}  // namespace

void ScreensetRuntime::add_entries(ProgramTable& programs) {
    const auto serve = [this](PntControlBlock& control, Bytes data, Bytes event_block) {
        PntEventBlock event;
        const CallOutcome outcome = call(control, data, event);
        if (event_block.size() >= sizeof event) std::ranges::copy(bytes_of(event), event_block.begin());
        return outcome;
    };
    // A test run cancels the instance that played it; the program that started the run keeps its own screens.
    programs.add("QVGRUN", entry(serve), [this] { end_test(); });
    // The tools call it by this name. Their cancelling it must not take the painter's screens away.
    programs.add("qvrun", entry(serve));
    // A server that played the run hears when the painter has come back from it.
    programs.add("QV-run-ended", entry([this] {
                     if (ended_trace_) ended_trace_->come_forward();
                 }));
}

CallOutcome ScreensetRuntime::call(PntControlBlock& control, Bytes data, PntEventBlock& event) {
    const ControlCode code = std::exchange(control.control_code, ControlCode::none);
    const std::string procedure = std::exchange(control.procedure_name, "").str();
    control.error_code = RunError::none;
    control.error_detail = control.second_error_detail = 0;

    switch (code) {
    case ControlCode::test:
    case ControlCode::test_second_form: return run_test(control, code == ControlCode::test_second_form);
    case ControlCode::prepare_process:
    case ControlCode::continue_start: return CallOutcome::called;
    case ControlCode::start_interface:
        control.error_code = start_interface();
        control.instance = instance_;
        return CallOutcome::called;
    case ControlCode::start_dialog:
    case ControlCode::start: return start(control, data);
    case ControlCode::quit:
        if (test_) return end_test(), CallOutcome::called;
        end(control.screenset_name.view());
        return CallOutcome::called;
    case ControlCode::none:
    case ControlCode::make_current:
    case ControlCode::build_menu: break;
    default: control.error_code = RunError::no_such_screenset; return CallOutcome::called;
    }

    Running* const running = find(control.screenset_name.view());
    if (!running) {
        control.error_code = RunError::not_started;
        return CallOutcome::called;
    }
    const Bytes own = running->run.data();
    if (data.size() < own.size()) return CallOutcome::block_too_short;
    // The program goes on waiting for the person, who left its screens for another program's.
    if (code == ControlCode::make_current && procedure.empty() && running->screens) running->screens->come_forward();

    std::ranges::copy(data.first(own.size()), own.begin());
    control.error_code = resume(*running, procedure, control.return_after_procedure == 0, event);
    std::ranges::copy(own, data.begin());
    return CallOutcome::called;
}

/// Plays the run-time image in the two heaps that the block names, until its first window closes. The second form
/// of the run shows its dialog as it goes.
CallOutcome ScreensetRuntime::run_test(PntControlBlock& control, bool followed) {
    const auto test = load_padded<TestControlBlock>(bytes_of(control));
    const VirtualHeap* image = gui_.runtime.heaps.find(test.image_heap);
    const VirtualHeap* names = gui_.runtime.heaps.find(test.names_heap);
    auto read =
        image ? TestImage::read({image->contents().begin(), image->contents().end()},
                                names ? ByteBuffer(names->contents().begin(), names->contents().end()) : ByteBuffer{})
              : std::nullopt;
    if (!read || gui_.events.stopping()) {
        control.error_code = RunError::not_started;
        return CallOutcome::called;
    }
    const std::size_t name_length = std::min<std::size_t>(test.base_name_length, TestControlBlock::longest_base_name);
    PlayOptions options{.origin = painted_origin(test.instance),
                        .followed = followed,
                        .name = std::string(trim_right(test.base_name.view().substr(0, name_length)))};
    end_test();
    ended_trace_.reset();
    test_ = std::make_unique<TestPlayer>(gui_.runtime, *std::move(read), std::move(options));
    if (!test_->run()) control.error_code = RunError::no_such_screenset;
    // The run has ended, but the program may keep the player until it quits.
    if (auto trace = test_->take_trace()) ended_trace_ = std::move(trace);
    return CallOutcome::called;
}

/// A test started by the program whose screens this run-time shows plays where those screens show the windows under
/// design. Any other plays where the image says, on the screen itself.
QPoint ScreensetRuntime::painted_origin(std::uint32_t instance) const {
    if (instance == 0 || instance != instance_) return {};
    for (const Running& running : running_) {
        if (const auto origin = running.screens ? running.screens->painted_origin() : std::nullopt) return *origin;
    }
    return {};
}

void ScreensetRuntime::end_test() {
    if (!test_) return;
    if (auto trace = test_->take_trace()) ended_trace_ = std::move(trace);
    test_.reset();
}

RunError ScreensetRuntime::start_interface() {
    if (instance_ != 0) return RunError::none;
    Lat2InitRecord record;
    GuiCaller caller(gui_.runtime.programs);
    const Lat2ParmBlock answer =
        caller.exchange(Lat2Function::initialise, GuiHandle::none, GuiHandle::none, bytes_of(record));
    if (answer.status != Lat2Status::ok) return RunError::no_display;
    instance_ = answer.instance;
    return RunError::none;
}

CallOutcome ScreensetRuntime::start(PntControlBlock& control, Bytes data) {
    const std::string_view name = control.screenset_name.view();
    const auto definition = std::ranges::find_if(
        definitions_, [&](const ScreensetDefinition& known) { return equal_ignoring_case(known.name, name); });
    if (definition == definitions_.end()) {
        control.error_code = RunError::no_such_screenset;
    } else if (control.data_block_version != definition->data_block_version) {
        control.error_code = RunError::wrong_version;
        control.error_detail = static_cast<std::uint16_t>(definition->data_block_version);
    }
    if (control.error_code != RunError::none) return CallOutcome::called;
    if (data.size() < definition->data_block_size) return CallOutcome::block_too_short;

    end(name);
    running_.push_back({to_upper(name), {gui_, ++last_run_, data.first(definition->data_block_size)}, nullptr});
    Running& running = running_.back();
    running.screens = definition->start(running.run);
    std::ranges::copy(running.run.data(), data.begin());
    control.instance = instance_;
    return CallOutcome::called;
}

RunError ScreensetRuntime::resume(Running& running, const std::string& procedure, bool may_wait, PntEventBlock& event) {
    if (!procedure.empty()) {
        const auto afterwards = running.run.procedures.run(procedure);
        if (!afterwards) return RunError::no_such_procedure;
        if (*afterwards == Afterwards::returns || !may_wait) return RunError::none;
    }
    wait(running, event);
    return RunError::none;
}

/// Until a screen has something for the program, the program is asked to end, or the limit that the program set for
/// this wait has passed.
void ScreensetRuntime::wait(Running& running, PntEventBlock& event) {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (const auto limit = std::exchange(gui_.runtime.wait_limit, std::nullopt)) {
        deadline = std::chrono::steady_clock::now() + *limit;
    }
    // By now the painter has come back from a followed run, and the trace goes on in front of it.
    if (ended_trace_) ended_trace_->come_forward();
    for (Reply reply = Reply::none; reply == Reply::none;) {
        running.screens->about_to_wait();
        std::optional<QueuedEvent> queued = next_event(running, deadline);
        event = {};
        if (!queued || queued->stop) return;

        Running* const owner = owner_of(*queued);
        if (!owner) continue;
        if (owner != &running) {
            event.name = owner->name;
            handed_over_.emplace(owner->run.id(), std::move(*queued));
            return running.screens->hand_over();
        }
        const auto* const request = request_in(*queued);
        reply = request ? request->request(event) : running.screens->take(*queued, event);
    }
}

/// When the programs did not follow a hand-over, its event is dropped. Offering it again would never end.
std::optional<QueuedEvent> ScreensetRuntime::next_event(const Running& running,
                                                        std::optional<std::chrono::steady_clock::time_point> deadline) {
    auto kept = std::exchange(handed_over_, std::nullopt);
    if (kept && kept->first == running.run.id()) return std::move(kept->second);
    if (!deadline) return gui_.events.wait();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return gui_.events.wait_for([](const QueuedEvent& event) { return !event.captured; },
                                std::max(left, std::chrono::milliseconds(0)));
}

/// Whatever is not a screen's request belongs to the screenset that was started first: the painter's.
ScreensetRuntime::Running* ScreensetRuntime::owner_of(const QueuedEvent& queued) {
    const auto* const request = request_in(queued);
    if (!request) return &running_.front();
    const auto owner = std::ranges::find(running_, request->run, [](const Running& one) { return one.run.id(); });
    return owner == running_.end() ? nullptr : &*owner;
}

ScreensetRuntime::Running* ScreensetRuntime::find(std::string_view name) {
    const auto found = std::ranges::find(running_, to_upper(name), &Running::name);
    return found == running_.end() ? nullptr : &*found;
}

void ScreensetRuntime::end(std::string_view name) {
    running_.remove_if([&](const Running& running) { return equal_ignoring_case(running.name, name); });
}

/// The later ones have their windows over those of the first.
void ScreensetRuntime::end_all() {
    while (!running_.empty()) running_.pop_back();
    handed_over_.reset();
    test_.reset();
    instance_ = 0;
}

}  // namespace qv::desktop
