#include "database/header/new_screenset.h"

#include "database/header/screenset_data_block.h"
#include "database/header/stored_header.h"

namespace qv::database {
namespace {

constexpr std::string_view placeholder_version = "a.b.cc";
constexpr std::string_view development_version = "2.5.99";

// clang-format off
constexpr std::array<std::uint8_t, 77> default_dialog{
    // The header: two events, four lines, two token bytes at position 75 and empty sections behind them.
    0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4B, 0x00, 0x02, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00,
    0x00, 0x4D, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x20, 0x00, 0x03, 0x00, 0x02, 0x00, 0x04,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // The events, with one statement each.
    0x31, 0x41, 0x00, 0x00, 0x01, 0x00, 0x01, 0x01, 0x00,
    0x39, 0x03, 0x00, 0x00, 0x01, 0x00, 0x02, 0x01, 0x00,
    // The two statements, and the byte that ends every table.
    0x01, 0x01, 0x00,
};
// clang-format on

constexpr std::array<std::pair<HeaderText, std::string_view>, 3> default_texts{{
    {HeaderText::error_file, "qverror.err"},
    {HeaderText::format_program, "qvusrfmt.gnt"},
    {HeaderText::translation_program, "qvtrans.gnt"},
}};

}  // namespace

VersionText usable_version(const VersionText& version) {
    return version == placeholder_version ? VersionText(development_version) : version;
}

bool is_provisional(const VersionText& version) {
    return version == placeholder_version || version == development_version;
}

DbOutcome write_new_screenset(StoreClient& store, const VersionText& version, const OsDescription& system) {
    if (auto written = write_screenset_blob(store, &ScreensetDataBlock::dialog, default_dialog); !written)
        return written;

    StoredHeader header(store);
    DbHeadRecord record{.version = version, .created_on = system};
    std::ranges::fill(bytes_of(record.saved_on), 0);
    if (auto written = header.write(record); !written) return written;

    for (const auto& [which, text] : default_texts) {
        if (auto written = header.write_text(which, text); !written) return written;
    }
    return Done{};
}

}  // namespace qv::database
