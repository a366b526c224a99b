// `QVOOCALL`: the one door to the object-definition server, a process of its own that plays test runs. The bridge
// starts it on first use, hands each request over through a shared block, waits for the answer while the caller's
// windows stay alive, and starts a new server when the old one has died.
#pragma once

#include <optional>

#include "interfaces/oocall_request_block.h"
#include "platform/shared_blocks.h"
#include "runtime/process.h"
#include "runtime/runtime.h"

namespace qv::platform {

/// Keeps the caller's windows alive while the bridge waits.
class WaitingInput {
public:
    virtual ~WaitingInput() = default;
    /// Lets the windows handle what has come. True when input is waiting for the caller.
    virtual bool pump() = 0;
    /// Waits at most `patience` for `signal`, and true when it came. Meanwhile the windows handle what comes for them
    /// as soon as it comes, so that a screen reader that asks them is answered at once.
    virtual bool await(SharedSignal& signal, std::chrono::milliseconds patience) {
        if (signal.take(patience)) return true;
        pump();
        return false;
    }
    /// False where no window can ever be opened, as in a run without a display: then there is no interface to join.
    virtual bool can_show_windows() { return true; }
    /// The program that asked for a test run has ended it and come back: what the run left for the person to read
    /// comes in front of it.
    virtual void run_ended() {}
};

class ObjectServerBridge {
public:
    /// The server's executable, which is looked for in the installation's `bin` directory only.
    static constexpr std::string_view server_program = "qvoodef";

    ObjectServerBridge(Runtime& runtime, WaitingInput& input) : runtime_(runtime), input_(input) {}
    ObjectServerBridge(const ObjectServerBridge&) = delete;
    ObjectServerBridge& operator=(const ObjectServerBridge&) = delete;
    ~ObjectServerBridge();

    void call(OocallRequestBlock& block);

    /// The server that runs, if any.
    std::optional<Process>& server() { return server_; }
    /// What the bridge has open; a test fills it up.
    SharedBlocks& blocks() { return blocks_; }
    /// In place of the installed server, for a test.
    void use_server(std::string program) { server_path_ = std::move(program); }

private:
    enum class State { nothing, prepared, connected };

    void connect();
    void start_run_time();
    void forward(OoFunction function);
    bool wait_for_signal();
    void wait_without_dispatching();
    bool told_to_end();
    void send_and_reply();
    bool reply_came();
    bool send_heaps();
    void fill(SharedBlocks::Block block, HeapId heap, std::size_t origin);
    void create_shared();
    void open_shared();
    void close_shared();
    void server_died();
    bool copy_into_request_block();
    bool copy_from_request_block();

    Runtime& runtime_;
    WaitingInput& input_;
    SharedBlocks blocks_{SharingService::bridge, runtime_.addresses};
    OocallRequestBlock own_;
    State state_ = State::nothing;
    std::optional<SharedBlocks::Block> request_block_;
    SharedId reply_event_{};
    SharedId request_event_{};
    SharedId signal_event_{};
    std::optional<Process> server_;
    std::uint32_t run_time_started_ = 0;
    bool busy_ = false;
    std::string server_path_ = installation_directory() + "/bin/" + std::string(server_program);
};

}  // namespace qv::platform
