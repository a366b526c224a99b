// The data block of the painter's screenset: everything that the painter and its screens tell each other. Its fields
// are declared in data/, one header for each feature, in the namespace `qv::pnt`.
#pragma once

#include "interfaces/fields.h"

namespace qv {

using PntDataBlock = SparseBlock<28239>;

inline constexpr std::string_view painter_screenset_name = "qvpaint";
inline constexpr std::uint32_t painter_data_block_version = 5;

}  // namespace qv
