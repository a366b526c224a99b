/*
 * Prepares the painter for a test run, has the image built and played, and puts the painter back.
 * `test` drives it all, and each way out of it passes through `restore`. The heaps belong to the
 * local `image`, so they are given up on every path.
 */
#include "painter/siblings/test_run.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/requests.h"

namespace qv::painter {

void TestRun::test(bool second_form) {
    clients_.editor.deselect();
    messaging_.notices.send(Notice::flush_edits);
    const bool desktop = clients_.screens[pnt::desktop_mode];
    if (desktop) clients_.editor.hide_all_windows();

    TestImage image{ScopedHeap(heaps_), {}};
    if (image.image) {
        player_.begin();
        image.names = ScopedHeap(heaps_);
    }
    if (!image.image || !image.names) {
        messaging_.messages.warn(GeneralMessage::no_heap);
        image = {};
        player_.end();
        return restore();
    }
    if (!player_.ready()) return restore();

    // A failed build has already been shown, and the clean-up below is the same for both outcomes.
    // The control block holds only the ids of the heaps, so `image` must outlive its making.
    if (build_image(image)) {
        TestControlBlock control = control_.block(second_form, image, player_.way());
        player_.play(control, second_form, image);
    }
    image = {};
    clients_.screens.make_current();
    // The painter is back in front first, so that what the server's run leaves to be read can come before it.
    restore();
    player_.end();
}

bool TestRun::build_image(TestImage& image) {
    const DbOutcome built = clients_.database.screenset.build_image(image.image.id(), image.names.id());
    if (!built) messaging_.messages.show(built.error());
    return static_cast<bool>(built);
}

void TestRun::restore() {
    if (clients_.screens[pnt::desktop_mode]) clients_.editor.show_all_windows();
    clients_.editor.reselect();
    clients_.screens.run(procedure::pnt_show);
    clients_.screens[pnt::dialog_in_progress] = false;
}

}  // namespace qv::painter
