// Any bytes must make a page, in any width of window.
#include <cstdlib>

#include "auxiliary/help/html_parser.h"
#include "interfaces/bytes.h"
#include "support/grid_typesetter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::test::GridTypesetter typesetter;
    for (const int window_width : {0, 45, 400}) {
        const auto page = qv::help::format_html(qv::as_text({data, size}), typesetter, window_width);
        for (const auto& record : page.records) {
            // The abort is what the fuzzer reports. A record may start exactly at the page's
            // height, since a y equal to it passes, and x has no upper limit here.
            if (record.x < 0 || record.y < 0 || record.y > page.size.height) std::abort();
        }
    }
    return 0;
}
