// The menu that the right button opens for what is current.
#pragma once

#include "painter/clients/screens.h"
#include "painter/state/current_object.h"

namespace qv::painter {

/// An OLE object, and several objects together, have none.
void show_context_menu(Screens& screens, const CurrentObject& current);

}  // namespace qv::painter
