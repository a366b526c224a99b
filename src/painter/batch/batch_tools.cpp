/*
 * Runs the exporter, importer, generators and converter for one batch job and reduces each outcome
 * to a single bool. Where a tool library is required, it is asked for first, and nothing is called
 * without it.
 */
#include "painter/batch/batch_tools.h"

#include "interfaces/painter/exchange_blocks.h"

namespace qv::painter {

bool BatchTools::export_text(const std::string& path) {
    if (!siblings_.require(ToolLibrary::exporters)) return false;
    ExportBlock block{.mode = ExportMode::screenset};
    ToolObjectBlock object;
    ToolFileName name = path;
    // Both must hold: the program could be called, and it left `failed` at zero in the block.
    return siblings_.call("qvexport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
           block.failed == 0;
}

bool BatchTools::import_text(const std::string& input) {
    if (!siblings_.require(ToolLibrary::importers)) return false;
    ImportBlock block;
    ToolObjectBlock object;
    ToolFileName name = input;
    return siblings_.call("qvimport", {bytes_of(tool_), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
           block.failed == 0;
}

bool BatchTools::generate_texts(DbSaveFunction function, const std::string& input) {
    return siblings_.require(ToolLibrary::tools) &&
           messages_.check_output_beside(database_.screenset.generate(function, input), input);
}

bool BatchTools::generate_macro_copybook(const std::string& path) {
    return siblings_.require(ToolLibrary::exporters) &&
           messages_.check_output(database_.screenset.generate(DbSaveFunction::write_copybook, path), path);
}

bool BatchTools::convert(const Job& job) {
    // The object name is optional and goes out empty when only one file was given. The output name
    // is taken from the third place in either case.
    ConversionRequest request{.object_name = job.files_given > 1 ? job.files[1].name : "",
                              .output_file = job.files[2].full_name()};
    return siblings_.call("QV2VXF", {bytes_of(request)});
}

bool BatchTools::not_available(Message feature) {
    // The result is false in every case, so a caller can return it as the outcome of the job.
    messages_.report_not_available(messages_.text(feature));
    return false;
}

}  // namespace qv::painter
