// What the painter hands the form editor for an object that the person is about to place: its kind, whether it is
// named, and the records that its kind starts with, each under its own name.
#pragma once

#include <optional>
#include <variant>

#include "interfaces/fem_kind_areas.h"
#include "interfaces/fem_records.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"
#include "interfaces/lat2_window_records.h"
#include "painter/state/kinds.h"

namespace qv::painter {

/// A window of any of the three kinds.
struct NewWindow {
    Lat2ObjectRecord record;
    Text<256> title;
    WindowArea attributes;
};

struct NewDialogBox {
    DialogBoxRecord record;
    Text<256> title;
    WindowArea attributes;
};

struct NewMessageBox {
    FemMessageBoxRecord record;
    Text<256> title;
    Text<255> message;
    WindowArea attributes;
};

/// A push button, radio button or check box.
struct NewButton {
    Lat2ButtonRecord record;
    Text<256> label;
};

struct NewScrollBar {
    Lat2ScrollBarRecord record;
};

struct NewText {
    Lat2TextRecord record;
    Text<256> text;
};

/// A group box or a user control, which the form editor keeps as one kind.
struct NewGroupBox {
    Lat2GroupBoxRecord record;
    Text<256> text;
};

struct NewNotebook {
    NotebookArea look;
};

struct NewNotebookPage {
    NotebookPageRecord record;
};

struct NewListBox {
    Lat2ListRecord record;
    FemItemBuffer items;
};

struct NewEntryField {
    Lat2FieldRecord record;
    FemListArea picture;
    Text<256> text;
    FieldArea format;
};

struct NewMultiLineField {
    Lat2FieldRecord record;
    Text<256> text;
    FieldArea format;
};

struct NewSelectionBox {
    Lat2SelectionBoxRecord record;
    FemListArea picture;
    FemItemBuffer items;
    FieldArea format;
};

/// An embedded object: `attributes` names its document, which the person chooses once it is placed.
struct NewOleObject {
    OleArea attributes;
    Text<128> text;
};

using NewRecords =
    std::variant<NewWindow, NewDialogBox, NewMessageBox, NewButton, NewScrollBar, NewText, NewGroupBox, NewNotebook,
                 NewNotebookPage, NewListBox, NewEntryField, NewMultiLineField, NewSelectionBox, NewOleObject>;

struct NewObject {
    ObjectKind kind = ObjectKind::unknown;
    bool named = true;                          ///< False: the form editor gives it no default name.
    std::optional<std::uint8_t> control_class;  ///< For a group box, a user control or a sample.
    NewRecords records;
};

}  // namespace qv::painter
