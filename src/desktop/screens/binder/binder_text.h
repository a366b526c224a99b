// The texts that the binder adds to every dialog, from resources/messages/forms.msg.
#pragma once

#include "desktop/screens/binder/words.h"

namespace qv::desktop {

enum class BinderText : std::uint16_t {
    ok = 1,
    cancel = 2,
    close = 3,
    help = 4,
    problem = 5,
    not_found = 6,
    no_picture = 7,
    preview = 8,
    none = 9,  ///< The item of a list that stands for no name.
};

}  // namespace qv::desktop
