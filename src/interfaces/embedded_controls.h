// Controls of other makers' classes that a painted window can hold. On the design surface they stay inert: the
// painter selects, moves and sizes them, and only their properties and verbs are reached from here. The desktop
// implements it with a few classes of its own; data of any other class is kept as it came.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "interfaces/bytes.h"
#include "interfaces/class_library.h"
#include "interfaces/fields.h"

namespace qv {

/// `icon` is a picture of the product's bitmap library, for the class's tool.
struct EmbeddedClass {
    std::string identifier;
    std::string name;
    std::uint32_t icon = 0;
};

using PropertyValue = std::variant<std::int32_t, std::string>;

struct EmbeddedProperty {
    std::string name;
    PropertyValue value;
};

/// One column of a grid, as it is defined before the grid is shown. The data type and length mean nothing to the
/// grid itself; they are kept for the program that will fill it.
struct GridColumn {
    unsigned index = 0;
    std::int32_t width = 0;
    std::uint8_t data_type = 0;
    std::int32_t data_length = 0;
    std::string heading;
};

/// A person's change in the property viewer. Number properties take a number, text properties the text.
struct PropertyChange {
    enum class Kind : std::uint8_t { none = 0, number = 1, text = 2 };

    Native<ObjectRef> control;
    Text<64> name;
    Kind kind = Kind::none;
    Native<std::int32_t> number;
    Text<256> text;
};
static_assert(sizeof(PropertyChange) == 329);

/// The small window beside the main window that lists one control's properties. It applies nothing itself: each
/// change calls the entry `change_entry` with a `PropertyChange`, and the list is then read again.
class PropertyViewerWindow {
public:
    static constexpr std::string_view change_entry = "qvprpdlgOnPropChanged";

    virtual ~PropertyViewerWindow() = default;

    /// False when the owner is not a window.
    virtual bool create(GuiHandle owner) = 0;
    /// The first time it is shown it is placed beside the owner; later it stays where the person put it. It does
    /// not take the focus.
    virtual void show(ObjectRef control, std::string_view title, std::string_view empty_text, bool place) = 0;
    virtual void hide() = 0;
    virtual void disable() = 0;
};

class EmbeddedControls {
public:
    virtual ~EmbeddedControls() = default;

    /// The classes that can be inserted, in the order in which a person is offered them.
    virtual std::vector<EmbeddedClass> classes() = 0;

    /// A control of the class inside `window`, whose whole client area it takes and follows. A class that is not
    /// known here gives a placeholder that shows its identifier. None when the window is gone.
    virtual ObjectRef create(GuiHandle window, std::string_view identifier) = 0;
    /// A control whose class and state are read from what `save` gave. Contents that no class here wrote give a
    /// placeholder, which saves them back unchanged.
    virtual ObjectRef load(GuiHandle window, ConstBytes contents) = 0;
    /// None when the control is gone.
    virtual std::optional<ByteBuffer> save(ObjectRef control) = 0;
    /// Empty for a placeholder.
    virtual std::string identifier(ObjectRef control) = 0;

    virtual void show(ObjectRef control) = 0;
    /// Redraws it, and the window that holds it.
    virtual void repaint(ObjectRef control) = 0;

    virtual std::vector<EmbeddedProperty> properties(ObjectRef control) = 0;
    /// False when the control has no such property, or the value is of another kind.
    virtual bool set_property(ObjectRef control, std::string_view name, const PropertyValue& value) = 0;

    virtual std::vector<std::string> verbs(ObjectRef control) = 0;
    /// A verb that the control does not have does nothing.
    virtual void do_verb(ObjectRef control, int verb) = 0;

    /// For a grid: the settings that suit a grid whose rows the application fills, and its columns one at a time.
    /// False for a control of another class.
    virtual bool set_up_grid(ObjectRef control) = 0;
    virtual bool define_grid_column(ObjectRef control, const GridColumn& column) = 0;

    /// Removes it from its window. A control goes by itself when its window closes.
    virtual void release(ObjectRef control) = 0;

    virtual PropertyViewerWindow& viewer() = 0;
    /// The identifier of the class that the person picked, or none when they cancelled.
    virtual std::optional<std::string> choose_class(GuiHandle owner, std::string_view title) = 0;
};

}  // namespace qv
