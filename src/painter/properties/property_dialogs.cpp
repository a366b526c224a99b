#include "painter/properties/property_dialogs.h"

namespace qv::painter {

bool PropertyDialogs::amend() {
    messages_.report_not_available("Changing an object's properties");
    return true;
}

}  // namespace qv::painter
