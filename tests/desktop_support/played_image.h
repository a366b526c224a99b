// A test run of a screenset built through the database, played from its run-time image as a test run gets it.
#pragma once

#include <gtest/gtest.h>

#include "desktop/player/test_player.h"
#include "support/test_screenset.h"

namespace qv::test {

inline std::unique_ptr<desktop::TestPlayer> played_image(TestScreenset& made, desktop::PlayOptions options = {}) {
    const ScopedHeap image(made.runtime.heaps);
    const ScopedHeap name_heap(made.runtime.heaps);
    EXPECT_TRUE(made.screenset.build_image(image.id(), name_heap.id()));
    const ConstBytes image_bytes = image->contents();
    const ConstBytes name_bytes = name_heap->contents();
    auto read =
        desktop::TestImage::read({image_bytes.begin(), image_bytes.end()}, {name_bytes.begin(), name_bytes.end()});
    return std::make_unique<desktop::TestPlayer>(made.runtime, *std::move(read), std::move(options));
}

}  // namespace qv::test
