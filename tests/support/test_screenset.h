// A library with a new screenset open, and short ways to fill it as the painter would. A step that fails throws.
#pragma once

#include "database/client/action_bar_client.h"
#include "database/client/control_client.h"
#include "database/client/field_client.h"
#include "database/client/header_client.h"
#include "database/client/name_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"
#include "database/dialog/dialog_owner.h"
#include "interfaces/stored_items.h"
#include "library/library.h"
#include "support/test_runtime.h"

namespace qv::test {

/// The error code of a result as the number that a message would have; 0 for success.
template <typename T>
int code_of(const DbResult<T>& result) {
    return number_of(result.error().code);
}

struct TestScreenset : TestRuntime {
    explicit TestScreenset(const VersionText& version = "3.0.01");

    StoreHandle add_field(const DbName& name, FieldType type = FieldType::alphanumeric, std::uint16_t size = 10,
                          StoreHandle group = 0);
    /// Becomes the current object.
    StoreHandle add_window(const DbName& name, ObjectClass object_class = ObjectClass::window, StoreHandle parent = 0);
    /// To the current object, whose controls are then stored.
    StoreHandle add_control(const DbName& name, const ControlRecord& record, const VariableData& data = {},
                            StoreHandle group = 0);
    StoreHandle add_button(const DbName& name, const std::string& label = "OK");
    /// A list box in a control group that is bound to `group`, with a column for each field.
    StoreHandle add_list_with_columns(const DbName& name, const DbName& group, const std::vector<DbName>& columns);
    /// A notebook page of `window` with its tab text; it becomes the current object.
    StoreHandle add_page(const DbName& name, StoreHandle window, const std::string& tab_text);
    /// In the current window, with a tab for each page.
    StoreHandle add_notebook(const DbName& name, const std::vector<DbName>& pages);
    void put_menus(StoreHandle window, const std::vector<MenuItem>& items);
    void put_texts(StoreHandle window, const std::vector<std::string>& texts);
    void put_dialog(const dialog::DialogOwner& owner, const std::vector<std::string>& lines);
    void change_header(const std::function<void(DbHeadRecord&)>& change);

    StoreHandle name_handle(const DbName& name) { return names.find(name)->handle; }
    /// Of the current object's controls.
    std::vector<std::string> control_names();

    /// Calls an entry by its name with `block` and returns the error code.
    template <typename Function, typename... Records>
    int call(std::string_view entry, Function function, Records&... records) {
        block.function = static_cast<std::uint16_t>(function);
        const CallOutcome outcome = runtime.programs.call(entry, {bytes_of(block), bytes_of(records)...});
        return outcome == CallOutcome::called ? number_of(block.error_code.value()) : number_of(outcome);
    }

    Library library{runtime};
    StoreClient store{library.store()};
    ScreensetClient screenset{library.database()};
    HeaderClient header{library.database()};
    NameClient names{library.database()};
    FieldClient fields{library.database()};
    WindowClient windows{library.database()};
    ControlClient controls{library.database()};
    ActionBarClient menus{library.database()};
    DbControlBlock block;
};

}  // namespace qv::test
