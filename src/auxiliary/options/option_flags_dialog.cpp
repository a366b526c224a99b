/*
 * Lets the user edit the run-time flags in the database header. The header is read once, its
 * packed flag bytes are spread into one entry per flag, and the screenset works on that block
 * until its event is ok or cancel. On ok the block is packed back into the record that was read,
 * so the record's other fields are written as they came.
 */
#include "auxiliary/options/option_flags_dialog.h"

#include "auxiliary/dialog_screen.h"
#include "database/client/header_client.h"
#include "interfaces/option_flags_data.h"
#include "platform/message_client.h"

namespace qv {
namespace {

constexpr std::uint16_t help_topic = 804;
constexpr std::string_view message_set = "QVENVVAR";
constexpr unsigned run_time_failed = 1;
constexpr MessageStyle error_box{MessageButtons::ok, MessageIcon::error};

// The first entry is the highest bit: in a group of eight, 0xA0 gives 1, 0, 1 and five zeros. The
// function packed relies on the same order and must change with it.
OptionGroup unpacked(std::uint8_t bits) {
    OptionGroup group;
    for (std::size_t i = 0; i < group.size(); ++i) group[i] = bits >> (group.size() - 1 - i) & 1;
    return group;
}

std::uint8_t packed(const OptionGroup& group) {
    unsigned bits = 0;
    for (const std::uint8_t flag : group) bits = bits << 1 | (flag & 1U);
    return static_cast<std::uint8_t>(bits);
}

OptionFlagsData data_of(const DbHeadRecord& header) {
    const auto& flags = header.run_time_options;
    // Zero is how the header says that the number is off, so a 0 that was switched on reads back
    // as off.
    const Digits<2> number = header.more_run_time_options.front();
    return {unpacked(flags[0]), unpacked(flags[1]), number != 0U,
            unpacked(flags[2]), unpacked(flags[3]), number.view()};
}

void take_into(DbHeadRecord& header, const OptionFlagsData& data) {
    const std::uint8_t first = packed(data.first_group);
    const std::uint8_t second = packed(data.second_group);
    // A flag of the third group is kept only where the first group has the same one set, and
    // likewise the fourth with the second: 0xC0 and 0x60 store 0x40.
    header.run_time_options = {first, second, static_cast<std::uint8_t>(packed(data.third_group) & first),
                               static_cast<std::uint8_t>(packed(data.fourth_group) & second)};
    header.more_run_time_options.front() =
        static_cast<std::uint8_t>(data.number_on == 1 ? parse_number(data.number.view()).value_or(0) : 0);
}

void report(MessageClient& messages, const DbFailure& failure) {
    messages.show(db_message_set, number_of(failure.code), error_box, {std::to_string(failure.detail), failure.name});
}

void report(MessageClient& messages, const PntControlBlock& control) {
    const auto digits = [](std::uint32_t number) { return std::string(Digits<4>(number).view()); };
    messages.show(message_set, run_time_failed, error_box,
                  {digits(number_of(control.error_code.value())), digits(control.error_detail),
                   digits(control.second_error_detail)});
}

}  // namespace

void edit_option_flags(Runtime& runtime, Loadable<Database>& database) {
    MessageClient messages(runtime);
    HeaderClient headers(database);
    auto header = headers.read();
    if (!header) return report(messages, header.error());

    OptionFlagsData data = data_of(*header);
    auxiliary::DialogScreen screen(runtime.programs, option_flags_screenset, option_flags_data_block_version,
                                   bytes_of(data));
    bool running = screen.start();
    while (running && data.event != OptionFlagsEvent::ok && data.event != OptionFlagsEvent::cancel) {
        if (data.event == OptionFlagsEvent::help) screen.show_help(help_topic);
        // Cleared before the next round, or a help request would be answered again when run sets
        // no new event.
        data.event = OptionFlagsEvent::none;
        running = screen.run();
    }

    // After a failed run nothing is written, even if the event is ok.
    if (!running) {
        report(messages, screen.control());
    } else if (data.event == OptionFlagsEvent::ok) {
        take_into(*header, data);
        if (const auto written = headers.write(*header); !written) report(messages, written.error());
    }
    screen.quit();
}

}  // namespace qv
