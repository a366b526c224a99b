// The editors of the data block, the dialog and the menus, each opened on a screenset as the painter opens it, and
// what a person finds in the editor that is up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <gmock/gmock.h>

#include "database/client/field_client.h"
#include "database/client/header_client.h"
#include "database/client/screenset_client.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/painter/tool_block.h"

namespace qv::test {

struct Editors : ::testing::Test, TestDesktop {
    Editors() { EXPECT_TRUE(screenset.open({}, "3.0.01")); }

    static QMainWindow* editor() { return first_shown<QMainWindow>(); }
    template <typename W>
    static W& part(const char* name) {
        // An editor must be up, since editor() is null otherwise. A wrong name throws, because a
        // reference has no way to say that nothing was found.
        W* const found = editor()->findChild<W*>(name);
        if (!found) throw std::runtime_error(std::string("no ") + name);
        return *found;
    }
    // Clicks at once, so it belongs inside a step of the person, when the editor is on the screen.
    // A missing label fails the test but does not stop the step.
    static void press(const char* label) {
        for (auto* const button : editor()->findChildren<QPushButton*>()) {
            if (button->text().remove('&') == label) return button->click();
        }
        ADD_FAILURE() << "no button " << label;
    }
    static void choose(const char* label) {
        for (auto* const action : editor()->findChildren<QAction*>()) {
            if (action->text().remove('&') == label) return action->trigger();
        }
        ADD_FAILURE() << "no menu item " << label;
    }
    // The message is recognized by its form, as the first visible label that wraps its words.
    // Without one the result is empty, so a check that some text is absent also passes when no
    // message is shown.
    static std::string message() {
        for (auto* const label : editor()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap()) return label->text().toStdString();
        }
        return {};
    }

    ScreensetClient screenset{library.database()};
    StoreClient store{library.store()};
    HeaderClient header{library.database()};
    FieldClient fields{library.database()};
    PntToolBlock tool;
};

}  // namespace qv::test
