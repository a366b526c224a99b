// The entries of the screenset database that the painter uses, by family: `database.names.find(name)`.
#pragma once

#include "database/client/dependency_client.h"
#include "database/client/dialog_client.h"
#include "database/client/field_client.h"
#include "database/client/font_client.h"
#include "database/client/header_client.h"
#include "database/client/name_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"

namespace qv::painter {

struct DatabaseClient {
    explicit DatabaseClient(Loadable<Database>& database) : program(database) {}

    // Has to stay declared above the clients. Members are initialised in the order of their
    // declaration, and each client below is built from this reference.
    Loadable<Database>& program;
    // The clients share the one loadable database, so the object passed to the constructor must
    // outlive this struct.
    ScreensetClient screenset{program};
    HeaderClient header{program};
    NameClient names{program};
    FieldClient fields{program};
    FontClient fonts{program};
    WindowClient windows{program};
    DialogClient dialogs{program};
    DependencyClient dependencies{program};
};

}  // namespace qv::painter
