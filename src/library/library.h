// Builds the programs, connects them and enters them in the table of programs by name.
#pragma once

#include "database/database.h"
#include "formeditor/form_editor.h"
#include "formeditor/menu_bars.h"
#include "library/activex_entries.h"
#include "library/auxiliary_entries.h"
#include "library/bar_entries.h"
#include "library/ole_entries.h"
#include "library/platform_entries.h"
#include "library/sample_entries.h"
#include "painter/painter.h"
#include "runtime/runtime.h"
#include "store/store_client.h"
#include "tools/exchange/exchange_programs.h"
#include "tools/macro/class_generator.h"
#include "tools/macro/macro_processor.h"
#include "tools/menus/action_bar_service.h"

namespace qv {

/// The C entry keeps one of these; a test makes its own over a run-time that it controls. Members stand in the order
/// of the layers, so each program outlives those that call it.
class Library {
public:
    explicit Library(Runtime& runtime);
    /// The windows close first, since their closing reaches programs of every layer: bars, controls and samples.
    ~Library() { platform_.shut_down_gui(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    DesktopLoader& desktop() { return platform_.desktop(); }
    Loadable<Store>& store() { return store_; }
    Loadable<Database>& database() { return database_; }
    Loadable<FormEditor>& form_editor() { return form_editor_; }
    Loadable<Painter>& painter() { return painter_; }

private:
    Runtime& runtime_;
    Loadable<VxConfig> config_{runtime_};
    PlatformPrograms platform_{runtime_};
    Loadable<Store> store_{runtime_};
    Loadable<Database> database_{runtime_, store_};
    Loadable<MenuBars> menu_bars_{runtime_, store_};
    Loadable<FormEditor> form_editor_{runtime_, store_};
    AuxiliaryPrograms auxiliary_{runtime_, database_};
    BarPrograms bars_{runtime_, platform_.desktop()};
    ActivexPrograms activex_{runtime_, platform_.desktop()};
    SamplePrograms samples_{runtime_, platform_.desktop()};
    OlePrograms ole_{runtime_};
    Loadable<Painter> painter_{runtime_, config_, database_};
    Loadable<MacroProcessor> macros_{runtime_};
    Loadable<ClassGenerator> class_generator_{runtime_};
    Loadable<ActionBarService> action_bars_{runtime_, database_};
    Loadable<Exchange> exchange_{runtime_, database_};
};

}  // namespace qv
