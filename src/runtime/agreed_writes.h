// The files outside a screenset's folder that the person has agreed may be written during this run: a name that a
// screenset stores leads there only with that agreement, whereas one typed or chosen now is agreement in itself.
#pragma once

#include <set>
#include <string>

namespace qv {

class AgreedWrites {
public:
    /// `path` as `FileNames::reached` gives it: the file itself, by whatever name it was reached.
    void agree(const std::string& path) { agreed_.insert(path); }
    bool agreed(const std::string& path) const { return agreed_.contains(path); }

private:
    std::set<std::string> agreed_;
};

}  // namespace qv
