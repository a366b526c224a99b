// Imports any bytes as the text form of a screenset or of a copied object. What is refused must leave the screenset
// as it was; what is taken must export again, and the export must import into an empty screenset and export again
// with every line that it had, and with the same text once more after that.
#include "text_round_trip.h"

using namespace qv;
using test::expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::TestScreenset painter;
    Loadable<Database>& database = painter.library.database();
    const StoreHandle window = painter.add_window("W");
    const std::string before = tools::export_screenset(database)->text;
    const std::string_view text = as_text({data, size});

    const auto whole = tools::import_screenset(database, text);
    const auto object = tools::import_object(database, text, {.window = window});
    const std::string after = tools::export_screenset(database)->text;
    if (!whole && !object) {
        expect(after == before);
        return 0;
    }
    test::expect_round_trip(after);
    return 0;
}
