#include "platform/bridge/object_server_bridge.h"

#include <unistd.h>

#include <cstdio>

#include "interfaces/painter/control_block.h"

namespace qv::platform {
namespace {

using namespace std::chrono_literals;

constexpr auto lock_patience_before = 5s;
constexpr auto lock_patience_after = 1s;
constexpr auto reply_patience = 45s;
constexpr auto ending_patience = 2s;
/// For a server that is ended because the caller has been told to end, and has its own work to keep in time.
constexpr auto stopping_patience = 1s;
/// How often a wait looks at the server and the windows. Between looks it sleeps.
constexpr auto glance = 20ms;
constexpr std::size_t heap_piece = 256;
constexpr std::size_t image_block = 128;

bool is_forwarded(OoFunction function) {
    const unsigned code = number_of(function);
    return (code >= 2 && code <= 4) || (code >= 101 && code <= 106) || (code >= 201 && code <= 206) || code == 301 ||
           (code >= 401 && code <= 407);
}

std::uint16_t big_endian_word(ConstBytes bytes, std::size_t offset) {
    return load_padded<BigEndian<std::uint16_t>>(bytes, offset);
}

}  // namespace

/// The server is asked to end, so that it removes the names that it made. One that does not is ended, and its names
/// go with the bridge's own.
ObjectServerBridge::~ObjectServerBridge() {
    if (!server_) return;
    server_->stop(ending_patience);
    if (request_event_ != SharedId::none) blocks_.close_orphaned_event(request_event_);
    if (signal_event_ != SharedId::none) blocks_.close_orphaned_event(signal_event_);
}

void ObjectServerBridge::call(OocallRequestBlock& block) {
    // A window that the wait keeps alive may call again; it has to wait its turn.
    if (busy_) {
        block.status = OoStatus::server_gone;
        return;
    }
    busy_ = true;
    own_ = block;
    own_.status = OoStatus::done;
    const OoFunction function = own_.function;
    if (state_ != State::connected) {
        connect();
        if (function != OoFunction::connect) {
            own_ = block;
            own_.status = OoStatus::done;
        }
    }

    // The server runs at normal priority only while a caller is inside the bridge.
    if (server_) server_->set_priority(Process::Priority::normal);
    switch (function) {
    case OoFunction::connect: break;
    case OoFunction::wait: wait_without_dispatching(); break;
    case OoFunction::wait_dispatching:
        if (wait_for_signal()) {
            own_.function = OoFunction::acknowledge;
            send_and_reply();
        }
        break;
    case OoFunction::create_shared_block: create_shared(); break;
    case OoFunction::open_shared_block: open_shared(); break;
    case OoFunction::close_shared_block: close_shared(); break;
    default: forward(function);
    }
    if (server_) server_->set_priority(Process::Priority::idle);
    block = own_;
    busy_ = false;
}

void ObjectServerBridge::connect() {
    if (state_ == State::nothing) {
        auto created = blocks_.create_block(sizeof(OocallRequestBlock));
        auto event = created ? blocks_.create_event() : Result<SharedId, SharingError>(SharingError::other);
        if (!created || !event) {
            // Nothing is kept, so that the next connect makes both afresh.
            if (created) blocks_.close_block(created->id);
            own_.status = OoStatus::block_not_created;
            return;
        }
        request_block_ = *created;
        reply_event_ = *event;
        state_ = State::prepared;
    }

    own_ = {.function = OoFunction::connect,
            .block_id = number_of(reply_event_),
            .second_id = static_cast<std::uint32_t>(::getpid())};
    std::ranges::copy(bytes_of(own_), runtime_.addresses.resolve(request_block_->address).begin());

    char identity[24];
    std::snprintf(identity, sizeof identity, "/SHMID=%010u", number_of(request_block_->id));
    auto started = Process::start({server_path_, identity}, runtime_.environment);
    if (!started) {
        own_.status = OoStatus::server_gone;
        return;
    }
    server_ = *std::move(started);

    if (!reply_came()) return server_died();
    if (!copy_from_request_block()) return server_died();
    if (own_.status != OoStatus::done) return;
    const auto request_event = SharedId{std::uint32_t{own_.block_id}};
    const auto signal_event = SharedId{std::uint32_t{own_.second_id}};
    if (blocks_.open_event(request_event) != SharingError::none) return server_died();
    request_event_ = request_event;
    if (blocks_.open_event(signal_event) != SharingError::none) return server_died();
    signal_event_ = signal_event;
    own_.block_id = own_.second_id = 0;
    state_ = State::connected;
}

/// The run-time is asked once to join the GUI interface, so that the server's windows and the caller's get along.
void ObjectServerBridge::start_run_time() {
    if (run_time_started_ != 0 || !input_.can_show_windows()) return;
    for (const ControlCode code : {ControlCode::prepare_process, ControlCode::start_interface}) {
        PntControlBlock control{.data_block_version = 0, .instance = 0xFFFFFFFF, .control_code = code};
        std::uint8_t second = 0;
        runtime_.programs.call("QVGRUN", {bytes_of(control), bytes_of(second)});
        run_time_started_ = control.instance;
    }
}

bool ObjectServerBridge::wait_for_signal() {
    start_run_time();
    SharedSignal* signal = blocks_.signal(signal_event_);
    while (state_ == State::connected && signal && server_ && server_->running()) {
        if (input_.await(*signal, glance)) return true;
        if (told_to_end()) break;
    }
    server_died();
    return false;
}

/// The server signals again only after a request: a request that is not sent leaves its signal to the next one.
void ObjectServerBridge::forward(OoFunction function) {
    if (!wait_for_signal()) return;
    bool sent = false;
    if (function == OoFunction::send_heaps) {
        sent = send_heaps();
    } else if (is_forwarded(function)) {
        send_and_reply();
        sent = true;
    }
    if (!sent) blocks_.signal(signal_event_)->set();
}

/// Input that is waiting goes first: the caller handles it and asks again.
void ObjectServerBridge::wait_without_dispatching() {
    SharedSignal* signal = blocks_.signal(signal_event_);
    while (state_ == State::connected && signal && server_ && server_->running()) {
        if (input_.pump()) {
            own_.status = OoStatus::input_waiting;
            return;
        }
        if (signal->take(glance)) {
            own_.function = OoFunction::acknowledge;
            return send_and_reply();
        }
        if (told_to_end()) break;
    }
    server_died();
}

/// A run that the server plays would last until the person closes its window; a caller that has been told to end
/// cannot wait for that, so the server ends first, and its run with it.
bool ObjectServerBridge::told_to_end() {
    if (!runtime_.stop.requested()) return false;
    server_->stop(stopping_patience);
    return true;
}

void ObjectServerBridge::send_and_reply() {
    if (state_ != State::connected || !copy_into_request_block()) return server_died();
    blocks_.signal(request_event_)->set();
    if (!reply_came() || !copy_from_request_block()) return server_died();
}

/// Waits without pumping: the server answers a request at once, and a long job only later signals its end.
bool ObjectServerBridge::reply_came() {
    SharedSignal* reply = blocks_.signal(reply_event_);
    const auto end = std::chrono::steady_clock::now() + reply_patience;
    while (reply && server_ && std::chrono::steady_clock::now() < end) {
        if (reply->take(glance)) return true;
        if (!server_->running()) return false;
    }
    return false;
}

bool ObjectServerBridge::copy_into_request_block() {
    SharedSignal* lock = blocks_.signal(request_block_->id);
    if (!lock || !lock->take(lock_patience_before)) return false;
    std::ranges::copy(bytes_of(own_), runtime_.addresses.resolve(request_block_->address).begin());
    lock->set();
    return true;
}

bool ObjectServerBridge::copy_from_request_block() {
    SharedSignal* lock = blocks_.signal(request_block_->id);
    if (!lock || !lock->take(lock_patience_after)) return false;
    own_ = load_padded<OocallRequestBlock>(runtime_.addresses.resolve(request_block_->address));
    lock->set();
    return true;
}

/// Hands the server two heaps: the first, an image, sizes both. The second one's contents begin at its origin, 1.
/// False when nothing could be sent.
bool ObjectServerBridge::send_heaps() {
    const auto first_heap = HeapId{static_cast<std::uint16_t>(own_.block_id)};
    const auto second_heap = HeapId{static_cast<std::uint16_t>(own_.second_id)};
    std::array<std::uint8_t, heap_piece> start{};
    if (const VirtualHeap* heap = runtime_.heaps.find(first_heap)) heap->read(0, start);
    const std::size_t second_size = std::max<std::size_t>(big_endian_word(start, 2) * image_block, 1);
    const std::size_t first_size = (big_endian_word(start, 4) + std::size_t{1}) * image_block;

    const auto names = blocks_.create_block(second_size);
    if (!names) {
        own_.status = OoStatus::block_not_created;
        return false;
    }
    const auto image = blocks_.create_block(first_size);
    if (!image) {
        blocks_.close_block(names->id);
        own_.status = OoStatus::block_not_created;
        return false;
    }
    fill(*names, second_heap, 1);
    fill(*image, first_heap, 0);

    own_.second_id = number_of(names->id);
    own_.second_size = static_cast<std::uint32_t>(second_size);
    own_.second_address = names->address;
    own_.block_id = number_of(image->id);
    own_.block_size = static_cast<std::uint32_t>(first_size);
    own_.block_address = image->address;
    own_.function = OoFunction::send_heaps;
    send_and_reply();

    blocks_.close_block(image->id);
    blocks_.close_block(names->id);
    own_.block_id = own_.second_id = 0;
    own_.block_address = own_.second_address = Address::null;
    return true;
}

/// A heap that is not there, or ends early, leaves the rest of the block zero.
void ObjectServerBridge::fill(SharedBlocks::Block block, HeapId heap, std::size_t origin) {
    const VirtualHeap* source = runtime_.heaps.find(heap);
    const Bytes view = runtime_.addresses.resolve(block.address);
    if (!source) return;
    for (std::size_t done = 0; done < view.size(); done += heap_piece) {
        source->read(origin + done, slice(view, done, heap_piece));
    }
}

void ObjectServerBridge::create_shared() {
    const auto created = blocks_.create_block(own_.block_size);
    if (!created) {
        own_.status = OoStatus::block_not_created;
        return;
    }
    own_.block_id = number_of(created->id);
    own_.block_address = created->address;
}

void ObjectServerBridge::open_shared() {
    const auto opened = blocks_.open_block(SharedId{std::uint32_t{own_.block_id}});
    if (!opened) {
        own_.status = OoStatus::block_not_found;
        return;
    }
    own_.block_address = opened->address;
}

void ObjectServerBridge::close_shared() {
    const auto id = SharedId{std::uint32_t{own_.block_id}};
    const bool is_request_block = request_block_ && request_block_->id == id;
    if (is_request_block || blocks_.close_block(id) == SharingError::not_found) own_.status = OoStatus::block_not_found;
    own_.block_id = 0;
    own_.block_address = Address::null;
}

/// The request block and the reply event stay; the next call starts a new server.
void ObjectServerBridge::server_died() {
    if (server_) server_->terminate();
    server_.reset();
    if (request_event_ != SharedId::none) blocks_.close_orphaned_event(request_event_);
    if (signal_event_ != SharedId::none) blocks_.close_orphaned_event(signal_event_);
    request_event_ = signal_event_ = SharedId::none;
    if (state_ == State::connected) state_ = State::prepared;
    own_.status = OoStatus::server_gone;
}

}  // namespace qv::platform
