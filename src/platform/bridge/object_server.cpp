#include "platform/bridge/object_server.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "interfaces/test_control_block.h"
#include "runtime/process.h"

namespace qv::platform {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view identity_switch = "/SHMID=";
constexpr auto lock_patience = 5s;
/// How often the server looks whether the process that started it is still there, and lets its windows handle what
/// has come for them.
constexpr auto glance = 20ms;
/// How long the rest of a killed process may take to end, and how often the server looks.
constexpr auto parting_patience = 2s;
constexpr auto parting_glance = 5ms;
constexpr std::size_t control_part = 220;

std::optional<std::uint32_t> identity_of(std::span<const std::string> arguments) {
    for (const std::string& word : arguments) {
        if (!word.starts_with(identity_switch)) continue;
        const std::string digits = word.substr(identity_switch.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return static_cast<std::uint32_t>(std::stoull(digits));
    }
    return std::nullopt;
}

}  // namespace

bool ObjectServer::serve(std::span<const std::string> arguments) {
    const auto request = open_request_block(arguments);
    if (!request) return false;
    const auto parent = static_cast<pid_t>(request->second_id);
    // The server has no work of its own: it ends with the process that it serves, in order, taking its names along.
    const StopRequest::Listening listening(runtime_.stop);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (request->function != OoFunction::connect || ::getppid() != parent) return false;
    if (!connect(*request)) return false;

    answer_requests(parent);
    part_from(parent);
    return true;
}

std::optional<OocallRequestBlock> ObjectServer::open_request_block(std::span<const std::string> arguments) {
    const auto identity = identity_of(arguments);
    if (!identity) return std::nullopt;
    auto opened = blocks_.open_block(SharedId{*identity});
    if (!opened) return std::nullopt;
    request_block_ = *opened;
    return load_padded<OocallRequestBlock>(runtime_.addresses.resolve(opened->address));
}

bool ObjectServer::connect(const OocallRequestBlock& request) {
    reply_event_ = SharedId{std::uint32_t{request.block_id}};
    const auto request_event = blocks_.create_event();
    const auto signal_event = blocks_.create_event();
    if (blocks_.open_event(reply_event_) != SharingError::none || !request_event || !signal_event) return false;
    request_event_ = *request_event;
    signal_event_ = *signal_event;

    const bool connected = exchange([&](OocallRequestBlock& block) {
        block.status = OoStatus::done;
        block.block_id = number_of(request_event_);
        block.second_id = number_of(signal_event_);
    });
    if (!connected) return false;
    blocks_.signal(reply_event_)->set();
    blocks_.signal(signal_event_)->set();
    return true;
}

void ObjectServer::answer_requests(pid_t parent) {
    while (::getppid() == parent && !runtime_.stop.requested()) {
        if (!input_.await(*blocks_.signal(request_event_), glance)) continue;
        bool long_job = false;
        if (!exchange([&](OocallRequestBlock& block) { long_job = answer(block); })) continue;
        blocks_.signal(reply_event_)->set();
        if (long_job) play();
        blocks_.signal(signal_event_)->set();
    }
}

void ObjectServer::part_from(pid_t parent) {
    // A killed process ends thread by thread, and the end of the one that started the server is told as soon as it
    // comes, while the others may still be running.
    const auto parting = std::chrono::steady_clock::now() + parting_patience;
    while (::getppid() == parent && std::chrono::steady_clock::now() < parting) {
        std::this_thread::sleep_for(parting_glance);
        if (!is_ending_process(static_cast<std::uint32_t>(parent))) break;
    }
    // A bridge that was killed could not remove the names that it made; nobody but the server knows them.
    if (::getppid() != parent) {
        blocks_.close_orphaned_block(request_block_->id);
        blocks_.close_orphaned_event(reply_event_);
    }
    // While the signals are still noted, so that another one cannot end the server before its own names are gone.
    blocks_.close_event(request_event_);
    blocks_.close_event(signal_event_);
}

/// Runs `work` on the request block while holding its lock.
bool ObjectServer::exchange(const std::function<void(OocallRequestBlock&)>& work) {
    SharedSignal* lock = blocks_.signal(request_block_->id);
    if (!lock || !lock->take(lock_patience)) return false;
    const Bytes view = runtime_.addresses.resolve(request_block_->address);
    OocallRequestBlock block = load_padded<OocallRequestBlock>(view);
    work(block);
    std::ranges::copy(bytes_of(block), view.begin());
    lock->set();
    return true;
}

bool ObjectServer::answer(OocallRequestBlock& request) {
    request.status = OoStatus::done;
    switch (request.function) {
    case OoFunction::connect:
    case OoFunction::prepare_test:
    case OoFunction::test_state: return false;
    case OoFunction::acknowledge:
        request.status = last_job_.status;
        request.block_id = last_job_.block_id;
        request.second_id = last_job_.second_id;
        request.block_size = last_job_.block_size;
        // The wizard and the generation answer with a text.
        if (number_of(last_job_.function.value()) / 100 == 4) request.request_data = last_job_.request_data;
        last_job_ = {};
        return false;
    case OoFunction::send_heaps: take_heaps(request); return false;
    case OoFunction::run_test:
    case OoFunction::run_test_second_form: prepare_run(request); return pending_run_.has_value();
    case OoFunction::end_test:
        image_ = {};
        names_ = {};
        input_.run_ended();
        return false;
    case OoFunction::start_wizard: {
        // No wizard is installed with this server, so it is always cancelled.
        constexpr std::string_view cancelled = "cancelled";
        request.block_id = request.second_id = 0;
        request.block_size = 1;
        std::ranges::fill(request.request_data, ' ');
        std::ranges::copy(cancelled, request.request_data.begin());
        last_job_ = request;
        return false;
    }
    case OoFunction::start_generation:
    case OoFunction::announce_file:
    case OoFunction::announce_project:
    case OoFunction::announce_object_file:
    case OoFunction::class_directory:
    case OoFunction::end_generation: generate(request); return false;
    default: request.status = OoStatus::not_served; return false;
    }
}

/// The server keeps no project of its own: it takes note of what a generation writes, and proposes no directory.
void ObjectServer::generate(OocallRequestBlock& request) {
    const bool open = generation_.has_value();
    if (request.function == OoFunction::start_generation) {
        if (open) request.status = OoStatus::generation_busy;
        if (!open) generation_.emplace();
    } else if (!open) {
        request.status = OoStatus::not_served;
    } else if (request.function == OoFunction::class_directory) {
        std::ranges::fill(request.request_data, ' ');
    } else if (request.function == OoFunction::end_generation) {
        generation_.reset();
        std::ranges::fill(request.request_data, ' ');
    } else {
        generation_->push_back(std::string(trim(as_text(request.request_data))));
    }
    last_job_ = request;
}

/// Keeps a copy of both heaps, which the bridge closes as soon as it has the answer.
void ObjectServer::take_heaps(OocallRequestBlock& request) {
    const auto image = blocks_.open_block(SharedId{std::uint32_t{request.block_id}});
    const auto names = blocks_.open_block(SharedId{std::uint32_t{request.second_id}});
    if (image && names) {
        image_ = ScopedHeap(runtime_.heaps);
        names_ = ScopedHeap(runtime_.heaps);
        const bool copied = image_ && names_ && image_->write(0, runtime_.addresses.resolve(image->address)) &&
                            names_->write(1, runtime_.addresses.resolve(names->address));
        if (!copied) request.status = OoStatus::block_not_created;
    } else {
        request.status = OoStatus::block_not_found;
    }
    if (image) blocks_.close_block(image->id);
    if (names) blocks_.close_block(names->id);
}

void ObjectServer::prepare_run(OocallRequestBlock& request) {
    if (!image_ || !names_) {
        request.status = OoStatus::not_served;
        return;
    }
    pending_run_ = request;
    last_job_ = {};
}

/// The test runs in this process's own run-time, on its own copy of the image.
void ObjectServer::play() {
    const OocallRequestBlock request = *std::exchange(pending_run_, std::nullopt);
    std::array<std::uint8_t, sizeof(TestControlBlock)> bytes{};
    std::ranges::fill(bytes, ' ');
    std::ranges::copy(std::span(request.request_data).first(control_part), bytes.begin());
    auto control = load_padded<TestControlBlock>(bytes);
    control.image_heap = image_.id();
    control.names_heap = names_.id();
    control.error_code = RunError::none;
    control.control_code =
        request.function == OoFunction::run_test_second_form ? ControlCode::test_second_form : ControlCode::test;

    const bool played = runtime_.programs.call("QVGRUN", {bytes_of(control)}) == CallOutcome::called &&
                        control.error_code == RunError::none;
    control.control_code = ControlCode::quit;
    runtime_.programs.call("QVGRUN", {bytes_of(control)});
    last_job_.status = played ? OoStatus::done : OoStatus::not_served;
}

}  // namespace qv::platform
