/*
 * Sends the alert first, then sets the description before repeating the focus event, so that a
 * reader answering it finds the new words.
 */
#include "desktop/gui/core/spoken_refusal.h"

#include <QAccessible>

namespace qv::desktop {

void speak_refusal(QWidget& shown_in, QWidget* mended, const QString& words) {
    QAccessibleEvent alert(&shown_in, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (!mended) return;
    mended->setAccessibleDescription(words);
    QAccessibleEvent again(mended, QAccessible::Focus);
    QAccessible::updateAccessibility(&again);
}

}  // namespace qv::desktop
