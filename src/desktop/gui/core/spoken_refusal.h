// How a refusal reaches a person who hears the screen: where it is shown, and by the widget where it is mended.
#pragma once

#include <QWidget>

namespace qv::desktop {

/// Raises an alert from `shown_in`, which shows the words, and gives them to `mended`, the widget that has the
/// keyboard, as its description; its focus is told again, so that a screen reader reads them at once.
void speak_refusal(QWidget& shown_in, QWidget* mended, const QString& words);

}  // namespace qv::desktop
