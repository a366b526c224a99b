// Alt with a letter that no control of a window answers is a mnemonic that missed. It must not reach the field that
// has the keyboard, where a list would choose an item by that letter and a text field would take it as typed.
#pragma once

#include <QWidget>

namespace qv::desktop {

/// For the painter's own dialogs and editors; the design surface passes such keys to the painter instead.
void keep_missed_mnemonics_from_fields(QWidget& window);

}  // namespace qv::desktop
