// Which mouse button selects, moves and sizes: by a named scheme, or button by button.
#pragma once

#include "interfaces/painter/data/mouse_buttons.h"
#include "painter/messages/labels.h"
#include "painter/settings/config_file.h"

namespace qv::painter {

enum class MouseButton { none, left, middle, right };

enum class ButtonRole { none, select, move, size };

class MouseButtons {
public:
    MouseButtons(PntDataBlock& data, const Labels& labels) : data_(data), labels_(labels) {}

    ButtonRole role_of(MouseButton button) const;

    void read(const ConfigEntries& section);
    ConfigEntries entries() const;

    /// A name that is no scheme's gives the usual one of the system.
    void set_scheme(std::string_view name);
    /// Without a scheme named, the buttons work as the first scheme has them, and that is the scheme shown; buttons
    /// that the configuration gives no action are shown with the scheme's.
    void start_unless_named();
    /// Takes the scheme and the buttons' actions from the data block.
    void build_map();
    /// After the dialog: the map, and the buttons' actions as a named scheme has them.
    void take_scheme();
    void prepare_dialog();

private:
    struct Map {
        MouseButton select;
        MouseButton move;
        MouseButton size;
    };
    struct Scheme;

    static const Scheme* find(pnt::MouseScheme scheme);
    Map user_defined_map() const;

    PntDataBlock& data_;
    const Labels& labels_;
    Map map_{MouseButton::none, MouseButton::left, MouseButton::right};
    bool named_ = false;

    static const Scheme schemes[4];
};

}  // namespace qv::painter
