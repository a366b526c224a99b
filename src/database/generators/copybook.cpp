/*
 * Numbers the windows and controls of a screenset, has the macro program write a copybook with an
 * entry for each named one on the list, and then stores the list in the screenset.
 * `number_objects` makes the list in one walk, and `MacroRun` drives the macro program through a
 * single call block that it reuses. The list is encoded before the run but stored after it, so a
 * failed run leaves the stored list alone.
 */
#include "database/generators/copybook.h"

#include "database/generators/generated_file.h"
#include "database/header/object_id_list.h"
#include "database/header/screenset_data_block.h"
#include "database/names.h"
#include "database/screenset_walk.h"
#include "interfaces/macro_call_block.h"

namespace qv::database {
namespace {

bool is_listed(ControlKind kind) {
    // Relies on the order of `ControlKind`: a kind added between `push_button` and `notebook` is
    // listed too.
    return (kind >= ControlKind::push_button && kind <= ControlKind::notebook) || kind == ControlKind::group_field;
}

DbResult<std::vector<ObjectId>> number_objects(StoreClient& store, Progress& progress) {
    std::vector<ObjectId> ids;
    std::size_t number = 0;
    const auto list = [&](const DbName& name) {
        ids.push_back({static_cast<std::uint16_t>(number), std::string(plain_name(name))});
    };
    const auto walked = for_each_object(store, [&](const StoredObject& object, auto controls) -> DbOutcome {
        ++number;
        list(object.name);
        for (const StoredControl& control : controls) {
            // Unlisted controls use up a number as well, while control groups use none. A first
            // window with an unlisted control and then a push button gives the window 1 and the
            // button 3.
            if (control.record.kind != ControlKind::control_group) ++number;
            if (is_listed(control.record.kind)) list(control.name);
        }
        progress.step();
        return Done{};
    });
    if (!walked) return walked.error();
    // The list holds 16-bit numbers, so 65536 would have wrapped to 0. The test can wait until
    // after the walk because the whole list is dropped on failure.
    if (number > UINT16_MAX) return DbFailure{DbError::heap_not_written};
    return ids;
}

/// One run of the macro processor. After its first failure it does nothing more but finish.
class MacroRun {
public:
    // The constructor takes the run as far as an open output file. It cannot return a failure, so
    // that waits in `outcome_` until `finish`.
    MacroRun(Runtime& runtime, std::string_view output) : runtime_(runtime), output_(output) {
        block_.macro_file = macro_file;
        block_.output_file = output;
        call(MacroFunction::start);
        call(MacroFunction::open_macro_file, FsiStatus::file_open, macro_file);
        call(MacroFunction::prepare);
        call(MacroFunction::open_output, FsiStatus::file_open);
    }

    void expand(std::string_view section) {
        block_.section = section;
        call(MacroFunction::expand);
    }

    void take_values(const ObjectId& id) {
        constexpr std::size_t number_width = 6;
        const std::string number = std::to_string(id.number);
        block_.values[0] = {"fieldname", longest_name, 'F', id.name};
        // Pads to six places on the left, so 12 gets four spaces before it. A 16-bit number has at
        // most five digits, so the subtraction cannot go below 0.
        block_.values[1] = {"fieldid", 8, 'S', std::string(number_width - number.size(), ' ') + number};
        call(MacroFunction::take_values);
    }

    DbOutcome finish() {
        // Sets the outcome back to success, since `call` would otherwise skip the finishing call
        // after a failure. The earlier failure is still the one returned.
        const DbOutcome earlier = std::exchange(outcome_, Done{});
        call(MacroFunction::finish);
        return earlier ? outcome_ : earlier;
    }

private:
    static constexpr std::string_view macro_file = "qvcobol.mac";

    // `on_failure` is the status to report, and `file` the name to report when the program gives
    // no file status. Without a `file`, the output file is named.
    void call(MacroFunction function, FsiStatus on_failure = FsiStatus::file_close, std::string_view file = {}) {
        if (!outcome_) return;
        block_.function = function;
        // The block is shared by all calls, so a failure flag from the last one must not linger.
        block_.failed = 0;
        if (runtime_.programs.call(macro_program, {bytes_of(block_)}) != CallOutcome::called) {
            outcome_ = DbFailure{DbError::program_not_reached};
        } else if (block_.failed != 0 && block_.file_status != 0) {
            // The failure says why, once, as the painter's messages about any written file do.
            outcome_ = file_failure(on_failure, output_, FileStatus{block_.file_status});
        } else if (block_.failed != 0) {
            runtime_.console.write_line(block_.message.view());
            outcome_ = file_failure(on_failure, file.empty() ? output_ : file);
        }
    }

    Runtime& runtime_;
    std::string_view output_;
    MacroCallBlock block_;
    DbOutcome outcome_ = Done{};
};

}  // namespace

DbOutcome write_copybook(Runtime& runtime, StoreClient& store, Progress& progress, std::string_view file_name) {
    // The name has to fit the call block's field, and is checked before any work is done.
    if (!decltype(MacroCallBlock::output_file)::holds(file_name)) return file_failure(FsiStatus::file_open, file_name);
    if (store.screenset_data().error() == FsiStatus::no_data) return DbFailure{DbError::no_object_id_list};

    progress.begin(Task::writing_copybook);
    const auto ids = number_objects(store, progress);
    if (!ids) return ids.error();
    // Encoded now so that a list which cannot be encoded stops the work before the macro program
    // is called.
    const auto list = encode_object_ids(*ids);
    if (!list) return DbFailure{DbError::heap_not_written};

    MacroRun run(runtime, file_name);
    run.expand("STARTGEN");
    if (!ids->empty()) run.expand("OBJECT0");
    for (const ObjectId& id : *ids) {
        // An object without a name gets no constant but stays in the stored list with its number.
        if (id.name.empty()) continue;
        run.take_values(id);
        run.expand("MASTERFIELD1");
    }
    if (auto written = run.finish(); !written) return written;
    return write_screenset_blob(store, &ScreensetDataBlock::object_id_list, *list);
}

}  // namespace qv::database
