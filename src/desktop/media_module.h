// The face of the media module, which is loaded only when a sound or a movie is wanted: its libraries are large.
#pragma once

#include <functional>

#include "interfaces/media.h"

class QWidget;

namespace qv::desktop {

/// The client area of a window, or null for a dead handle.
using ClientFinder = std::function<QWidget*(GuiHandle)>;

/// The type of `qv_create_media`. The caller owns the result.
using CreateMedia = Media*(const ClientFinder&);

}  // namespace qv::desktop
