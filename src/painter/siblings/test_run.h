// Runs the screenset under design as its application would see it, without saving it: the database writes its run-time
// image into two heaps, and a player shows it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/database_client.h"
#include "painter/core/messaging.h"
#include "painter/siblings/test_control.h"
#include "painter/siblings/test_player.h"

namespace qv::painter {

class TestRun {
public:
    TestRun(HeapService& heaps, Clients& clients, Messaging& messaging, const TestControl& control, TestPlayer& player)
        : heaps_(heaps), clients_(clients), messaging_(messaging), control_(control), player_(player) {}

    /// `second_form` asks the player for the second form of the run.
    void test(bool second_form);

private:
    bool build_image(TestImage& image);
    void restore();

    HeapService& heaps_;
    Clients& clients_;
    Messaging& messaging_;
    const TestControl& control_;
    TestPlayer& player_;
};

}  // namespace qv::painter
