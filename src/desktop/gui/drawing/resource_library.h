// Icons and bitmaps by name. A resource file lists them under "[win-icons]" and "[win-bitmaps]", a line for each:
//
//     ORDERS                          : pictures/orders.bmp
//
// A relative path starts at the resource file's directory. A line that begins with ";" is a comment.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "interfaces/lat2_window_records.h"
#include "runtime/runtime.h"

namespace qv::desktop {

class ResourceLibrary {
public:
    /// The product's own resources are always there, behind those of the file in use.
    explicit ResourceLibrary(Runtime& runtime);

    /// The resources of the previous file go even when this one cannot be read.
    bool use_file(std::string_view file_name);
    /// False when the line names no picture that can be read.
    bool add(ResourceKind kind, std::string_view line);
    std::vector<std::string> names(ResourceKind kind) const;

    /// The resource of that name, in any case, or else the file; null when there is neither.
    QPixmap picture(ResourceKind kind, std::string_view name) const;
    QIcon icon(std::string_view name) const;

private:
    struct Resource {
        ResourceKind kind;
        std::string name;
        std::string file;
    };

    static std::optional<Resource> parse(ResourceKind kind, std::string_view line, const std::string& directory);
    std::optional<std::vector<Resource>> read(std::string_view file_name) const;
    std::optional<std::string> path_of(ResourceKind kind, std::string_view name) const;
    QPixmap read_picture(const std::string& path) const;
    QByteArray read_contents(const std::string& path) const;

    Runtime& runtime_;
    std::vector<Resource> product_;
    std::vector<Resource> in_use_;
};

}  // namespace qv::desktop
