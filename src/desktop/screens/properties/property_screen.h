// The procedures of the property dialogs, of which one is open at a time.
#pragma once

#include "desktop/screens/binder/dialog_slot.h"
#include "desktop/screens/painter/painter_screens.h"

class QListWidget;

namespace qv::desktop {

class PropertyScreen : public Screen {
public:
    explicit PropertyScreen(PainterScreens& screens);

private:
    using FormMaker = Form (*)();

    void add_followers();
    void prepare(FormMaker form);
    void open(FormMaker form);
    void reload();
    QListWidget* page_list() const;
    void append_pages();

    PainterScreens& screens_;
    DialogSlot slot_;
    FormMaker prepared_ = nullptr;  ///< Built for the painter to fill its lists, and not yet shown.
};

}  // namespace qv::desktop
