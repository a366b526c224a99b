// The list of a window's controls in the order in which Tab visits them, with its groups in brackets. The person
// picks an entry to select its control, and moves entries to change the order. It needs eleven collaborators because
// the list is a window of its own (the interface, the painter's screens and the help) that both follows and sets the
// current object and the window and control selections, and a move changes the form editor's order, the stored
// records and the file state at once; the questions and the kinds' names come besides.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/help.h"
#include "painter/clients/kept_place.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class ControlOrder {
public:
    ControlOrder(Clients& clients, Messaging& messaging, Selection& selection, FileState& file, Help& help);

    /// What the control-order window asks for.
    void serve();
    /// Makes the controls in a rectangle that the person draws a group.
    void form_group();

    /// Where its window stood when the painter last ended, and whether it was open.
    void restore(const SavedRectangle& place, bool open);
    /// Opens its window again, when it was open when the painter last ended and a window is current to list.
    void reopen();
    /// Where its window stands, or stood when it was last closed.
    SavedRectangle place();

private:
    /// A control, or one of the brackets around a group. Both brackets carry the handle of the group's first member.
    struct Entry {
        ObjectKind kind = ObjectKind::unknown;
        GuiHandle handle{};
        bool in_group = false;
        bool starts_group = false;
        bool ends_group = false;

        bool is_bracket() const { return starts_group || ends_group; }
    };

    void open();
    void close();
    /// Follows the current object, and its window when that has changed.
    void refresh();
    void rebuild();
    /// `slot` is that of a control's record.
    void add(Entry entry, const std::string& name, StoreHandle slot, GuiHandle window);
    std::string describe(const Entry& entry, const std::string& name, const ControlRecord& record, GuiHandle window);
    void pick(std::uint16_t position);
    void move(std::uint16_t moved, std::uint16_t target);
    /// The entry that moves, and the one in front of which it goes.
    struct Step {
        std::size_t from = 0;
        std::size_t to = 0;
    };
    /// Of the entries that the person numbered from 1; nothing when the move changes nothing or is refused.
    std::optional<Step> step_of(std::uint16_t moved, std::uint16_t target);
    std::optional<Message> refusal(std::size_t moved, std::size_t target) const;
    /// A group taken up or down steps past its neighbour, which may be a whole group, rather than into itself or
    /// into the group above. Positions count from 0; `start` is the group's opening bracket.
    std::size_t step_of_group(std::size_t start, std::size_t to) const;
    void ungroup();
    std::optional<std::size_t> position_of(GuiHandle handle) const;

    Clients& clients_;
    Messaging& messaging_;
    Selection& selection_;
    FileState& file_;
    Help& help_;

    KeptPlace place_;
    bool reopen_ = false;
    GuiHandle listed_window_{};  ///< None: the list is to be built afresh.
    std::vector<Entry> entries_;
    std::uint16_t last_picked_ = 0;
};

}  // namespace qv::painter
