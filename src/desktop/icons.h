// The product's icons: resources/icons/tools/<name>.svg, drawn at any scale and in the colours of the desktop.
#pragma once

#include <QIcon>

#include "runtime/file_names.h"

namespace qv::desktop {

/// In the file, `currentColor` stands for the colour of text. It is read when the icon is first drawn.
QIcon tool_icon(const FileNames& names, std::string_view name);

}  // namespace qv::desktop
