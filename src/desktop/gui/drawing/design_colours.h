// The colours of what the painter draws around a design, as opposed to the design's own.
#pragma once

#include <QColor>

namespace qv::desktop::design_colours {

inline constexpr QColor accent{0x2F, 0x6F, 0xDE};
inline constexpr QColor workspace{0xD9, 0xDD, 0xE4};
inline constexpr QColor dark_workspace{0x1B, 0x1D, 0x21};
inline constexpr QColor active_frame{0x4A, 0x56, 0x6B};
inline constexpr QColor idle_frame{0xB9, 0xC0, 0xCC};
inline constexpr QColor idle_title{0x33, 0x3B, 0x48};
inline constexpr QColor thin_border{0x8A, 0x93, 0xA3};
inline constexpr QColor grey_handle{0x80, 0x80, 0x80};

}  // namespace qv::desktop::design_colours
