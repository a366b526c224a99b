// The desktop's style with our own scalable pictures for message boxes, choosers and the buttons that show what a bar
// has no room for, and none on dialog buttons. On a desktop without an icon theme Qt would otherwise fall back on small
// bitmaps, which it reads at every size as each bar is made.
#pragma once

#include <QProxyStyle>

namespace qv::desktop {

class ProductStyle : public QProxyStyle {
public:
    explicit ProductStyle(QString icon_directory) : icon_directory_(std::move(icon_directory)) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;

private:
    QString icon_directory_;
};

}  // namespace qv::desktop
