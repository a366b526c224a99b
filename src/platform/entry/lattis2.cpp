#include "platform/entry/lattis2.h"

namespace qv {
namespace {

constexpr std::size_t longest_file_name = 255;

// Codes that only the rules of class-library mode know. The back end has no such functions.
constexpr std::array functions_without_pump{Lat2Function::initialise, Lat2Function{19}, Lat2Function{651},
                                            Lat2Function{653}};
constexpr std::array unserved_create_functions{Lat2Function{34}, Lat2Function{14002}};

constexpr std::array create_functions{
    Lat2Function::create_window,        Lat2Function::create_icon,
    Lat2Function::create_bitmap,        Lat2Function::create_colour_bitmap,
    Lat2Function::create_fitted_button, Lat2Function::create_button,
    Lat2Function::create_scroll_bar,    Lat2Function::create_fitted_scroll_bar,
    Lat2Function::create_fitted_field,  Lat2Function::create_field,
    Lat2Function::create_fitted_list,   Lat2Function::create_list,
    Lat2Function::create_selection_box, Lat2Function::create_fitted_selection_box,
    Lat2Function::create_group_box,     Lat2Function::create_dialog,
    Lat2Function::create_label,         Lat2Function::create_notebook,
};

bool is_among(Lat2Function function, std::span<const Lat2Function> functions) {
    return std::find(functions.begin(), functions.end(), function) != functions.end();
}

std::optional<std::string> locate(const FileNames& names, std::string_view name) {
    const std::string whole(bare_file_name(name));
    FileNameParts parts = FileNameParts::split(whole);
    parts.directory.clear();
    const std::string base = parts.join();

    std::array candidates{whole, base, "$COBDIR/" + base};
    if (whole.starts_with('$')) std::swap(candidates[0], candidates[1]);
    for (const std::string& candidate : candidates) {
        if (const auto path = names.locate(candidate)) return names.absolute(*path);
    }
    return std::nullopt;
}

}  // namespace

void Lattis2::call(Lat2ParmBlock& block, Records records) {
    if (block.function == Lat2Function::initialise) {
        return block.instance == 0 ? initialise(block, records) : join(block, records);
    }
    if (!initialised_) {
        block.status = Lat2Status::not_initialised;
        return;
    }
    switch (block.function) {
    case Lat2Function::use_resource_file: return use_resource_file(block, records);
    case Lat2Function::enter_class_library_mode: return enter_class_library_mode(block);
    case Lat2Function::leave_class_library_mode: return leave_class_library_mode(block);
    default: return forward(block, records);
    }
}

void Lattis2::forward(Lat2ParmBlock& block, Records records) {
    const Lat2Function function = block.function;
    if (class_library_mode_ && function == Lat2Function::next_event) return wait_for_event(block, records);

    call_back_end(block, records[0], records[1], records[2]);
    if (class_library_mode_) pump_after(function, block);
}

Lattis2::~Lattis2() {
    if (shut_down_pending_) shut_down();
}

void Lattis2::shut_down() {
    shut_down_pending_ = false;
    Lat2ParmBlock block{Lat2Function::shut_down};
    Lat2StartRecord start;
    if (back_end_started_) call_back_end(block, bytes_of(start));
}

void Lattis2::initialise(Lat2ParmBlock& block, Records records) {
    auto* const record = view_as<Lat2InitRecord>(records[0]);
    if (!record) {
        block.status = Lat2Status::bad_record;
        return;
    }
    ByteBuffer name = located_name(*record, records[1]);
    if (!trim(runtime_.environment.get("VXL23D").value_or("")).empty()) {
        record->options.set(Lat2Option::three_d_controls);
    }
    if (record->options.has(Lat2Option::character_mode)) {
        block.status = Lat2Status::refused;
        return;
    }

    const Lat2InitRecord as_sent = *record;
    Lat2StartRecord start;
    initialised_ = true;
    call_back_end(block, bytes_of(start), bytes_of(*record), name, records[2]);
    initialised_ = block.status == Lat2Status::ok;
    if (initialised_) {
        back_end_started_ = shut_down_pending_ = true;
        record->options.set(Lat2Option::graphical);
    } else {
        *record = as_sent;
    }
}

void Lattis2::join(Lat2ParmBlock& block, Records records) {
    block.function = Lat2Function::join;
    call(block, records);
    block.status = block.status == Lat2Status::ok ? Lat2Status::joined : Lat2Status::not_initialised;
    block.function = Lat2Function::initialise;
}

void Lattis2::use_resource_file(Lat2ParmBlock& block, Records records) {
    auto* const record = view_as<Lat2InitRecord>(records[0]);
    ByteBuffer name = record ? located_name(*record, records[1]) : ByteBuffer{};
    forward(block, {records[0], name, records[2]});
}

/// The name as the back end is to see it, with its length put into the record.
ByteBuffer Lattis2::located_name(Lat2InitRecord& record, ConstBytes name) const {
    const ConstBytes given = slice(name, 0, record.name_length);
    const auto path = given.empty() ? std::nullopt : locate(runtime_.file_names, as_text(given));
    if (!path || path->size() > longest_file_name) return {given.begin(), given.end()};

    record.name_length = to_word(std::ssize(*path));
    return {path->begin(), path->end()};
}

void Lattis2::enter_class_library_mode(Lat2ParmBlock& block) {
    if (!std::exchange(class_library_loaded_, true)) {
        runtime_.programs.call("GXHOST");
        runtime_.programs.call("LAT2CLIB");
    }
    call_back_end(block);
    class_library_mode_ = true;
}

void Lattis2::leave_class_library_mode(Lat2ParmBlock& block) {
    if (!class_library_loaded_) return;
    call_back_end(block);
    class_library_mode_ = false;
}

void Lattis2::pump_after(Lat2Function function, Lat2ParmBlock& block) {
    if (is_among(function, functions_without_pump)) return;
    if (is_among(function, create_functions) || is_among(function, unserved_create_functions)) {
        if (block.status != Lat2Status::ok) return;
        runtime_.programs.call("L2C-fromL2Handle", {bytes_of(block.handle)});
    }
    runtime_.programs.call("L2C-runUntilEmpty");
}

void Lattis2::wait_for_event(Lat2ParmBlock& block, Records records) {
    auto* const event = view_as<Lat2EventRecord>(records[0]);
    if (!event) {
        block.status = Lat2Status::bad_record;
        return;
    }
    Lat2ParmBlock own{.instance = block.instance};
    const auto ask = [&](Lat2Function function) {
        own.function = function;
        call_back_end(own, records[0], records[1], records[2]);
        return own.status.value();
    };
    const auto pump_and_take = [&] {
        runtime_.programs.call("L2C-runUntilEmpty");
        ask(Lat2Function::take_event);
    };

    event->type = EventType::none;
    if (ask(Lat2Function::poll_event) == Lat2Status::event_waiting) pump_and_take();
    if (event->type == EventType::none) {
        if (event->no_wait != 0 && ask(Lat2Function::give_up_waiting) != Lat2Status::ok) {
            pump_and_take();
        } else {
            do runtime_.programs.call("L2C-processSingleMessage");
            while (ask(Lat2Function::poll_event) == Lat2Status::ok);
            ask(Lat2Function::take_event);
        }
    }
    block.status = Lat2Status::ok;
    block.handle = own.handle;
    block.handle_2 = own.handle_2;
}

void Lattis2::call_back_end(Lat2ParmBlock& block, Bytes first, Bytes second, Bytes third, Bytes fourth) {
    if (runtime_.programs.call("LAT2NT", {bytes_of(block), first, second, third, fourth}) != CallOutcome::called) {
        block.status = Lat2Status::no_display;
    }
}

}  // namespace qv
