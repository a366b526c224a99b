/*
 * Creates a uniquely named directory under the system's temporary one, offers whole-file reads and
 * writes inside it, and deletes it on destruction.
 */
#include "support/temporary_directory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv::test {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() : path_(fs::canonical(fs::temp_directory_path()) / "quovant-XXXXXX") {
    // mkdtemp replaces the six X characters within path_ itself, so path_ holds the real name from
    // here on.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // would end the process if it left a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryDirectory::write(std::string_view name, std::string_view contents) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the contents are written out
    // before the caller gets the path.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string TemporaryDirectory::read(std::string_view name) const {
    std::ostringstream contents;
    contents << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> TemporaryDirectory::names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qv::test
