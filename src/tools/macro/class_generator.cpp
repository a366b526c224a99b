#include "tools/macro/class_generator.h"

#include "runtime/whole_files.h"
#include "tools/macro/macro_file.h"

namespace qv {

void ClassGenerator::call(ClassTemplateRequest& request) {
    const std::string name(bare_file_name(request.template_file.padded()));
    auto path = runtime_.file_names.locate(name);
    if (!path) path = runtime_.file_names.locate("$QVGDIR/macros/" + name);
    const auto text = path ? read_file(runtime_.files, *path) : Result<ByteBuffer, FileStatus>(FileStatus::not_found);
    const tools::MacroValues values{
        {"CLASSNAME", std::string(trim(request.class_name.view()))},
        {"SETNAME", std::string(trim(request.screenset.view()))},
        {"PROGRAMID", FileNameParts::split(request.output_file.view()).base},
        {"PREFIX", std::string(trim(request.prefix.view()))},
    };
    const auto program = text ? tools::MacroFile(as_text(*text)).expand("CLASS", values) : std::nullopt;
    if (!program) {
        request.result = 1;
        return;
    }
    const auto output = runtime_.file_names.for_writing(bare_file_name(request.output_file.padded()));
    request.result = output && replace_file(runtime_.files, *output, as_bytes(*program)) ? 0 : 2;
}

}  // namespace qv
