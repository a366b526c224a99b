#include "painter/properties/sheets/user_control_sheet.h"

#include "interfaces/ccp_parm_block.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::painter {
namespace {

constexpr char separator = '\xFF';
constexpr std::size_t longest_text = 255;
/// Where the form editor draws the program's name in a plain user control.
constexpr GuiPoint label_position{2, 50};
/// The kinds of file that a program can be: sources, compiled forms, libraries, and then any file.
constexpr std::array<std::string_view, 7> program_extensions{"cal", "cbl", "int", "gnt", "lbr", "dll", "*"};

}  // namespace

UserControlText UserControlText::parse(std::string_view stored) {
    const std::size_t at = stored.find(separator);
    if (at == std::string_view::npos || at + 1 == stored.size()) return {std::string(stored)};
    return {std::string(stored.substr(0, at)), std::string(stored.substr(at + 1))};
}

std::string UserControlText::joined() const {
    return activex_class.empty() ? program : program + separator + activex_class;
}

UserControlSheet::~UserControlSheet() {
    tools_.runtime.heaps.close(saved_data_);
}

FemStatus UserControlSheet::load() {
    const auto read = editor().read_group_box(object_.handle, object_.window.handle, SavedData::handed_over);
    if (!read) return read.error();
    saved_data_ = read->saved.heap;
    saved_length_ = read->saved.length;

    old_ = UserControlText::parse(read->text.view());
    const bool activex = !old_.activex_class.empty();
    const Labels labels(tools_.runtime.messages);
    screens_[pnt::control_text] = old_.program;
    screens_[pnt::activex_class] = old_.activex_class;
    screens_[pnt::is_activex] = activex;
    if (!activex) screens_[pnt::user_control_class] = object_.control_class;
    screens_[pnt::user_control_description] =
        activex ? labels[Label::activex_description] : labels.class_name(object_.control_class);
    show_binding(read->field);
    screens_.run(procedure::get_cc_handles);
    return FemStatus::ok;
}

Verdict UserControlSheet::serve(PropertyReason reason) {
    if (reason == PropertyReason::choose_file) choose_program();
    return BoundSheet::serve(reason);
}

void UserControlSheet::choose_program() {
    if (!tools_.siblings.require("qvvxdir")) return;
    FileChooserBlock block{.mode = ChooserMode::resource, .used_before = 1};
    block.name = "*.*";
    std::ranges::copy(program_extensions, block.extensions.begin());
    Text<256> title;
    tools_.runtime.programs.call("qvvxdir", {bytes_of(block), bytes_of(title)});
    // A name that the chooser reports as new names no program that exists.
    if (block.result != ChooserResult::chosen && block.result != ChooserResult::resource_chosen) return;
    const std::string base = FileNameParts::split(bare_file_name(trim(block.name.view()))).base;
    if (!base.empty()) screens_[pnt::control_text] = base;
}

Verdict UserControlSheet::check() {
    if (Verdict refusal = BoundSheet::check()) return refusal;
    if (screens_[pnt::field_reference].blank())
        return Refusal::of(Message::control_without_field, pnt::field_reference);
    const UserControlText text = wanted();
    if (text.program.empty() || text.joined().size() > longest_text) {
        return Refusal::of(Message::control_without_program, pnt::control_text);
    }
    if (screens_[pnt::is_activex] && text.activex_class.empty()) {
        return Refusal::of(Message::control_without_class, pnt::activex_class);
    }
    return {};
}

FemStatus UserControlSheet::apply(const std::string& name) {
    const UserControlText now = wanted();
    if (ControlClass{object_.control_class} == ControlClass::user_control && now.activex_class.empty()) {
        tools_.gui.texts.erase(object_.handle, label_position);
        tools_.gui.texts.draw(object_.handle, label_position, now.program);
    }

    // The form editor stores the data that it is given, and that of another class would mean nothing.
    const bool keeps_data = now.activex_class == old_.activex_class;
    const auto saved = keeps_data ? SavedControlData{saved_data_, saved_length_} : SavedControlData{};
    Text<256> text = now.joined();
    return editor().apply_group_box(object_, {name}, text, binding(), saved);
}

UserControlText UserControlSheet::wanted() const {
    return {std::string(bare_file_name(trim(screens_[pnt::control_text].view()))),
            screens_[pnt::is_activex] ? std::string(trim(screens_[pnt::activex_class].view())) : ""};
}

}  // namespace qv::painter
