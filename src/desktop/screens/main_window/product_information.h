// The box that names the product and its version: at the start for those who want it, and from the Help menu.
#pragma once

#include <QDialog>

#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class ProductInformation : public Screen {
public:
    explicit ProductInformation(PainterScreens& screens);

private:
    void open();
    Reply let_painter_start();

    PainterScreens& screens_;
    std::unique_ptr<QDialog> box_;
};

}  // namespace qv::desktop
