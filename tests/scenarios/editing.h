// The painter with somebody editing what it shows, for the scenarios about deleting, arranging and ordering objects.
#pragma once

#include "painting.h"

namespace qv::test {

class Editing : public Painting {};

}  // namespace qv::test
