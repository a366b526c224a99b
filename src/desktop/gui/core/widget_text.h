// The text of a widget of any kind: a field's contents, a button's label, or else a window's title.
#pragma once

#include <QWidget>

namespace qv::desktop {

QString widget_text(const QWidget& widget);
void set_widget_text(QWidget& widget, const QString& text);
/// Whether it is a field, a list or a button rather than an area.
bool shows_own_text(const QWidget& widget);

}  // namespace qv::desktop
