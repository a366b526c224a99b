/*
 * Appends one directory to the `COBDIR` list, separated by a semicolon.
 */
#include "painter/startup/search_path.h"

namespace qv::painter {

bool add_to_search_path(Runtime& runtime, std::string directory) {
    constexpr std::string_view variable = "COBDIR";
    if (directory == "*NO_TARGET_DIR*") return true;
    if (directory.starts_with("./") || directory.starts_with(".\\"))
        directory = runtime.file_names.absolute(directory.substr(2));

    std::string path(trim_right(runtime.environment.get(variable).value_or("")));
    if (!path.empty() && !path.ends_with(';')) path += ';';
    path += directory;
    // Checked on the finished list, before the environment is touched; `A;B` plus `C` is measured
    // as `A;B;C`.
    if (!Text<255>::holds(path)) return false;
    runtime.environment.set(variable, path);
    return true;
}

}  // namespace qv::painter
