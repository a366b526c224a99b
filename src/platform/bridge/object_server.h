// The object-definition server's side: a process of its own, started by the bridge, which answers the requests that
// the bridge hands over. It plays test runs in the same player as the screenset run-time, and ends with the process
// that started it.
#pragma once

#include <sys/types.h>

#include "interfaces/oocall_request_block.h"
#include "platform/bridge/object_server_bridge.h"
#include "platform/shared_blocks.h"
#include "runtime/runtime.h"

namespace qv::platform {

class ObjectServer {
public:
    /// `input` keeps the windows of its runs alive between requests, such as the trace of one that has ended.
    ObjectServer(Runtime& runtime, WaitingInput& input) : runtime_(runtime), input_(input) {}

    /// Serves until the bridge's process ends. False when the command line names no request block that can be used.
    bool serve(std::span<const std::string> arguments);

private:
    /// The request block that the command line names, as the bridge left it.
    std::optional<OocallRequestBlock> open_request_block(std::span<const std::string> arguments);
    /// Makes the server's events and tells the bridge about them.
    bool connect(const OocallRequestBlock& request);
    /// Until the bridge's process ends or the server is told to stop.
    void answer_requests(pid_t parent);
    /// Waits for the rest of the bridge's process to end, then removes the names of the shared blocks and events.
    void part_from(pid_t parent);
    /// Whether the answer ends a job that is still to be done before the server is idle again.
    bool answer(OocallRequestBlock& request);
    void take_heaps(OocallRequestBlock& request);
    void prepare_run(OocallRequestBlock& request);
    void play();
    void generate(OocallRequestBlock& request);
    bool exchange(const std::function<void(OocallRequestBlock&)>& work);

    Runtime& runtime_;
    WaitingInput& input_;
    SharedBlocks blocks_{SharingService::bridge, runtime_.addresses};
    std::optional<SharedBlocks::Block> request_block_;
    SharedId reply_event_{};
    SharedId request_event_{};
    SharedId signal_event_{};
    ScopedHeap image_;
    ScopedHeap names_;
    std::optional<OocallRequestBlock> pending_run_;
    /// What the acknowledgement after a long job tells.
    OocallRequestBlock last_job_;
    /// The files announced since the generation was started.
    std::optional<std::vector<std::string>> generation_;
};

}  // namespace qv::platform
