// Runs the screenset under design as its application would see it, without saving it: the database writes its run-time
// image into two heaps, and a player shows it. The object-definition server plays it when the system has one, the
// trap handler otherwise, or the screenset run-time itself when the command line asked for that.
#pragma once

#include "interfaces/oocall_request_block.h"
#include "interfaces/test_control_block.h"
#include "painter/clients/clients.h"
#include "painter/clients/database_client.h"
#include "painter/clients/form_editor_client.h"
#include "painter/clients/sibling_programs.h"
#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/settings/options.h"
#include "painter/state/file_state.h"
#include "painter/state/notices.h"
#include "platform/gui_client.h"

namespace qv::painter {

enum class TestWay { server, trap, direct };

class TestRun {
public:
    TestRun(Runtime& runtime, SiblingPrograms& siblings, Clients& clients, Messaging& messaging, Document& document)
        : runtime_(runtime), siblings_(siblings), clients_(clients), messaging_(messaging), document_(document) {}

    /// `second_form` asks the player for the second form of the run.
    void test(bool second_form);
    TestWay way() const;

private:
    struct Heaps;

    /// False when the run could not go on; the reason has been shown.
    bool prepare_server();
    bool build_image(Heaps& heaps);
    TestControlBlock control_block(bool second_form, const Heaps& heaps) const;
    void play_on_server(bool second_form, Heaps& heaps);
    void play_through_trap(TestControlBlock& control);
    void play_directly(TestControlBlock& control);
    void end_on_server();
    OoStatus request(OocallRequestBlock& block, OoFunction function);
    void restore();

    Runtime& runtime_;
    SiblingPrograms& siblings_;
    Clients& clients_;
    Messaging& messaging_;
    Document& document_;
    OoStatus server_status_ = OoStatus::done;
};

}  // namespace qv::painter
