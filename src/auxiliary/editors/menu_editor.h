// The program that edits a window's menus for `qvactbar`: a tree of menus and items, each with its text and the name
// by which the dialog knows it. Nothing is stored until the person confirms the whole.
#pragma once

#include "auxiliary/editors/editor_messages.h"
#include "auxiliary/editors/editor_screen.h"
#include "database/client/action_bar_client.h"
#include "interfaces/actbar_call_block.h"

namespace qv {

class MenuEditor {
public:
    MenuEditor(Runtime& runtime, Loadable<Database>& database) : runtime_(runtime), menus_(database) {}

    void call(const ActbarCallBlock& block, PntToolBlock& tool);

private:
    using Next = std::optional<std::string_view>;

    Next store(PntToolBlock& tool);
    std::vector<MenuItem> items_from_rows(std::string& refusal) const;
    DbOutcome store_names(std::span<const MenuItem> items);
    Next refuse(const std::string& text);

    Runtime& runtime_;
    ActionBarClient menus_;
    StoreHandle window_ = 0;
    std::vector<MenuItem> stored_;
    MenuEditorData data_;
    ScopedHeap heap_;  ///< The rows, while the screen is open.
    editors::EditorScreen screen_{runtime_, menu_editor_screenset, menu_editor_data_version, bytes_of(data_),
                                  data_.event};
};

}  // namespace qv
