// What one kind of control does differently from the others. The road that they all share is in `ControlBuilder` and
// `ControlFunctions`.
#pragma once

#include "formeditor/core/surface.h"

namespace qv::formeditor {

/// How a changed control gets onto the surface.
enum class Showing { in_place, anew };

class Kind {
public:
    explicit Kind(Surface& surface) : surface_(surface) {}
    virtual ~Kind() = default;
    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;

    /// Lets the person place a new control in the current window, and returns its record and data, not yet stored.
    virtual Outcome<Control> draft(const Call& call) = 0;

    /// The control's font is current. The record may be brought in line with what is shown. No window and no failure
    /// means that this installation cannot show the kind.
    virtual Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) = 0;
    /// Gives a stored control's new window what belongs inside it. Another window's table may be open afterwards.
    virtual FemStatus furnish(const Control& /*control*/, GuiHandle /*parent*/) { return FemStatus::ok; }
    virtual void destroy_window(const StoredControl& control) { surface_.gui.controls.destroy(window_of(control)); }
    /// Deletes the records that exist only for this control.
    virtual FemStatus delete_parts(const StoredControl& /*control*/) { return FemStatus::ok; }
    /// Makes a copy's data independent of the original's.
    virtual void detach_copy(Control& /*copy*/) {}

    /// Fills the caller's records.
    virtual FemStatus describe(const Control& control, const Call& call) = 0;
    /// What the caller learns when the control is selected, and when it was created or changed.
    virtual void answer_selected(const Control& /*control*/, const Call& /*call*/) {}
    virtual void answer_changed(const Control& /*control*/, const Call& /*call*/) {}

    /// Takes the caller's records into the control's record and data, which are then stored.
    virtual Outcome<Showing> amend(Control& control, const Call& call) = 0;
    /// After that, amends the records that exist only for this control.
    virtual FemStatus amend_parts(const Control& /*control*/, const Call& /*call*/) { return FemStatus::ok; }
    virtual FemStatus show_amended(const Control& /*control*/) { return FemStatus::ok; }

    /// The stored position, with the size that the window has.
    GuiRect box(const Control& control) const;
    /// The same by the record alone, which for a control that fits its content may not be so.
    virtual GuiRect stored_box(const Control& control) const;
    virtual void set_box(Control& control, GuiRect box) const;
    /// Gives the window the geometry of the record.
    virtual FemStatus show_box(const Control& control);
    /// From the top edge down to the stored y.
    virtual int offset(const Control& control) const;
    /// How far right of its stored x the window lies.
    virtual int inset(const Control& /*control*/) const { return 0; }
    /// How far below a grid line the control is kept, so that it lines up with the texts beside it.
    virtual int height_correction(const ControlRecord& /*control*/) const { return 0; }
    /// The room that the control takes in a column.
    virtual int stacking_height(const Control& control) const { return box(control).height; }

    virtual bool is_movable(const ControlRecord& /*control*/) const { return true; }
    virtual bool is_sizeable(const ControlRecord& /*control*/) const { return true; }
    /// The control's size comes from what it holds: its handles cannot size it and arranging leaves its size, though
    /// sizing it on its own still does.
    virtual bool follows_content_size(const ControlRecord& /*control*/) const { return false; }
    /// The size from which a sizing starts.
    virtual GuiSize size_on_grid(GuiSize size) const { return size; }
    /// Lets the person size the control as it is shown.
    virtual std::optional<GuiRect> track_size(const Control& control, std::uint16_t edges);

    /// Once a window's controls were built from the store, for each kind of which some were made.
    virtual void window_built() {}

    virtual bool takes_font() const { return true; }
    /// The window has the control's new font; adjusts the record to it.
    virtual void fit_to_font(Control& /*control*/, std::uint8_t /*old_font*/, const Call& /*call*/) {}
    /// A control that has just become of this kind keeps its box, unless what it shows would then be cut off.
    virtual void make_room_for_content(Control& /*control*/) {}

protected:
    /// For the kinds that the person draws out to a size.
    static constexpr GuiSize first_outline{256, 256};

    virtual GuiSize least_size() const;

    /// A control of this kind that lies in `where`.
    Control drafted(ControlKind kind, ControlStyles style, GuiRect where) const;
    /// The window that the GUI interface made, now watched as part of the design.
    Outcome<GuiHandle> adopted(const GuiResult<GuiHandle>& window) const;
    /// Where the window goes.
    Lat2Bounds bounds_for(const Control& control) const;
    /// Counts up through all the controls of this kind.
    std::uint16_t next_id() { return next_id_++; }
    /// The caller's style, with the bits that the form editor keeps for itself as they are stored.
    static std::uint32_t style_keeping(std::uint32_t kept_bits, const Control& control, ControlStyles callers_style);

    Surface& surface_;

private:
    std::uint16_t next_id_ = 0;
};

}  // namespace qv::formeditor
