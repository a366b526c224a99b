// The colours of the painter's current object or selection: as they are stored, and on their real windows.
#pragma once

#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/window_client.h"
#include "interfaces/color_dialog_data.h"
#include "platform/gui_client.h"
#include "platform/message_client.h"

namespace qv::colours {

/// A choice for each side. A side without one is left as it is.
struct Choices {
    std::optional<std::uint16_t> foreground;
    std::optional<std::uint16_t> background;

    std::optional<std::uint16_t> of(ColorRole role) const {
        return role == ColorRole::foreground ? foreground : background;
    }
};

/// An operation that fails has told the person why, and answers nothing or false.
class ObjectColors {
public:
    ObjectColors(Runtime& runtime, Loadable<Database>& database);

    /// Of a single object, or of the first of a selection that can have colours; defaults for one without a window.
    std::optional<Choices> read(const ColorTargetRecord& target);
    /// Whatever fails, what was stored before it stays stored.
    bool apply(const ColorTargetRecord& target, const Choices& choices, bool ask_about_portability);
    /// Gives `sample` the colour that one side of `window` has on the screen.
    bool show_sample(GuiHandle sample, GuiHandle window, ColorRole role);

    /// Whether the last `apply` stored anything.
    bool changed() const { return changed_; }

private:
    enum class Nature { window, control, text, notebook, colourless };
    struct Object {
        Nature nature;
        StoreHandle key;
        GuiHandle window;
    };
    struct Numbers {
        std::uint32_t foreground = 0;
        std::uint32_t background = 0;

        std::uint32_t& of(ColorRole role) { return role == ColorRole::foreground ? foreground : background; }
    };

    std::optional<std::vector<Object>> objects_of(const ColorTargetRecord& target);
    std::optional<Numbers> numbers_of(const Object& object);
    std::optional<std::uint16_t> choice_of(std::uint32_t number);
    bool apply_to(const Object& object, Choices choices, bool ask_about_portability);
    bool confirmed_for(ControlKind kind);
    bool store(const Object& object, ColorRole role, std::uint16_t choice, Numbers& numbers);
    bool show(GuiHandle window, const Choices& applied, Numbers numbers);

    template <typename T>
    bool succeeded(const DbResult<T>& result);
    bool succeeded(Lat2Function function, Lat2Status status);
    void tell(unsigned message, std::vector<std::string> inserts = {});

    HeapService& heaps_;
    GuiClient gui_;
    MessageClient messages_;
    WindowClient windows_;
    ControlClient controls_;
    ColorClient colors_;
    bool changed_ = false;
};

}  // namespace qv::colours
