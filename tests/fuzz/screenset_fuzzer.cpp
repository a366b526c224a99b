// Loads any bytes as a screenset file. What loads is walked, built into a run-time image, read as dialog, saved, loaded
// again and taken apart; what does not load must leave the store empty. What exports to the text form must come back
// from it with every line.
#include <cstdlib>

#include "database/client/dialog_client.h"
#include "database/dialog/line_text.h"
#include "support/store_dump.h"
#include "support/test_screenset.h"
#include "text_round_trip.h"

namespace {

using namespace qv;

using test::expect;

// bad_length is the one refusal that a save may give here. With any other failure the run aborts,
// as it does when a file that was saved does not load back.
void save_and_load(StoreClient& store, const std::string& path) {
    const FsiStatus saved = store.save(path, {});
    if (saved == FsiStatus::bad_length) return;
    expect(saved == FsiStatus::ok && store.load(path).status == FsiStatus::ok);
}

void build_image(test::TestScreenset& painter) {
    const ScopedHeap image(painter.runtime.heaps);
    const ScopedHeap names(painter.runtime.heaps);
    // A refusal to build is accepted; an image that was built must fill whole blocks of
    // screenset_block_size.
    if (painter.screenset.build_image(image.id(), names.id())) expect(image->size() % screenset_block_size == 0);
}

// The texts are thrown away: the pass only has to get through whatever lines the file held. A list
// that cannot be had counts as empty.
void regenerate_dialog(test::TestScreenset& painter) {
    const auto regenerate = [&](const DialogOwner& owner) {
        for (const DbPdaRecord& line : DialogClient(painter.library.database()).lines(owner).value_or({})) {
            dialog::text_of_line(line);
        }
    };
    regenerate({});
    for (const StoredObject& object : painter.windows.all().value_or({})) {
        regenerate({DialogLevel::window, object.handle});
        // The controls are listed after their window is selected, so a window that cannot be
        // selected has just its own lines read.
        if (!painter.windows.select(object.handle)) continue;
        for (const StoredControl& control : painter.controls.all().value_or({})) {
            regenerate({DialogLevel::control, object.handle, control.slot});
        }
    }
}

// Asks for the next item anew after each deletion, so no handle is kept across one. A deletion
// that fails must end the loop, or the same item could come back for ever.
void take_apart(StoreClient& store) {
    while (const auto field = store.next_field()) {
        if (store.delete_field(field->handle) != FsiStatus::ok) break;
    }
    while (const auto object = store.next_object()) {
        if (store.delete_object(object->handle) != FsiStatus::ok) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The painter outlives the call, so each input first opens and clears the same store. The dump
    // taken then is the state that a refused file must leave.
    static test::TestScreenset painter;
    StoreClient& store = painter.store;
    expect(painter.screenset.open({}, "3.0.01") && store.new_screenset({}) == FsiStatus::ok);
    const std::string empty = test::dump(store);

    const std::string path = painter.directory.write("input.gs", as_text({data, size}));
    const LoadOutcome outcome = store.load(path);
    const std::string loaded = test::dump(store);
    // A file that gives warn_type14 goes on to the steps below even where loaded() is false.
    if (!outcome.loaded() && outcome.status != FsiStatus::warn_type14) {
        expect(loaded == empty);
        return 0;
    }
    build_image(painter);
    regenerate_dialog(painter);
    if (const auto exported = tools::export_screenset(painter.library.database()))
        test::expect_round_trip(exported->text);
    save_and_load(store, path);
    take_apart(store);
    save_and_load(store, path);
    return 0;
}
