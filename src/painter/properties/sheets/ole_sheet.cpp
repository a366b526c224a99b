#include "painter/properties/sheets/ole_sheet.h"

#include "interfaces/painter/data/control_properties.h"
#include "platform/file_chooser_client.h"

namespace qv::painter {
namespace {

constexpr std::uint16_t mode_bits = 0x3;

constexpr StyleSwitch ole_flags[] = {
    {0x4, pnt::ole_option},
    {0x8, pnt::ole_has_file},
    {0x10, pnt::enabled, Ticked::when_clear},
};

}  // namespace

FemStatus OleSheet::load() {
    if (const FemStatus status = editor().get_ole(object_, area_, type_name_); status != FemStatus::ok) return status;
    screens_[pnt::ole_mode] = static_cast<std::uint16_t>(area_.flags & mode_bits);
    show_switches(ole_flags, area_.flags);
    screens_[pnt::ole_file] = before_nul(area_.file_name.view());
    show_type();
    return FemStatus::ok;
}

void OleSheet::show_type() {
    type_name_ = {};
    editor().get_ole_type(object_, area_, type_name_);
    screens_[pnt::control_text] = type_name_.view();
}

Verdict OleSheet::serve(PropertyReason reason) {
    switch (reason) {
    case PropertyReason::edit_ole_links: editor().check(editor().edit_ole_links(object_.window.handle)); break;
    case PropertyReason::insert_ole_object:
        change_contents(editor().insert_into_ole_object(object_.handle, object_.window.handle, area_));
        break;
    case PropertyReason::empty_ole_site:
        change_contents(editor().empty_ole_object(object_.handle, object_.window.handle, area_));
        break;
    case PropertyReason::choose_file: choose_file(); break;
    default: break;
    }
    return {};
}

void OleSheet::change_contents(const EditorResult<EditorObject>& result) {
    if (editor().check(result)) changed_ = true;
    show_type();
}

Verdict OleSheet::check() {
    if (!screens_[pnt::ole_has_file]) return {};
    const std::string file = screens_[pnt::ole_file].str();
    if (file.empty()) return Refusal::of(Message::ole_file_missing, pnt::ole_file);
    if (FileNameParts::split(file).base.empty())
        return Refusal::of(Message::file_name_not_valid, pnt::ole_file, {file});
    return {};
}

FemStatus OleSheet::apply(const std::string& name) {
    area_.flags = (screens_[pnt::ole_mode] & mode_bits) | bits_of(ole_flags);
    area_.file_name = screens_[pnt::ole_file];
    area_.file_name_length = length_of(area_.file_name);
    return editor().apply_ole(object_, {name}, area_, type_name_);
}

void OleSheet::choose_file() {
    const auto path = qv::choose_file(tools_.runtime.programs, {ChooserMode::resource,
                                                                Labels(tools_.runtime.messages)[Label::ole_file_title],
                                                                screens_[pnt::ole_file].str(),
                                                                {"*"}});
    if (!path) return;
    if (!decltype(pnt::ole_file)::Type::holds(*path))
        return tools_.messages.warn(Message::file_name_not_valid, {*path});
    screens_[pnt::ole_file] = *path;
}

}  // namespace qv::painter
