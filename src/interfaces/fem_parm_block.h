// The block of the form editor `fem`. A caller keeps one instance, since values travel in it from call to call.
#pragma once

#include "interfaces/fem_codes.h"
#include "interfaces/fem_kind_areas.h"

namespace qv {

/// In generic units. For a control with a base line, `y` is that line and `offset` its distance from the top.
struct FemGeometry {
    Native<std::int16_t> x;
    Native<std::int16_t> y;
    Native<std::int16_t> width;
    Native<std::int16_t> height;
    Native<std::int16_t> offset;
};

/// Where `reorder_control` puts the object, seen from the control in `parent`.
enum class OrderPlace : std::uint16_t {
    before = 0,
    before_in_its_group = 1,
    before_outside_its_group = 2,
    behind = 3,
};

/// The answer of `next_control`, and the last of them also of `reorder_control`.
enum class GroupState : std::uint16_t {
    member = 0,
    leader = 1,
    alone = 2,
    left_one_behind = 3,  ///< The control led a group, of which a single member remains.
};

/// The corner that follows the pointer when `selection_by_rectangle` drags.
enum class DragCorner : std::uint16_t { top_left = 0, bottom_right = 1, bottom_left = 2, top_right = 3 };

struct FemParmBlock {
    Native<FemFunction> function;
    Native<FemStatus> status;
    Native<std::uint32_t> ole_result;
    Native<GuiHandle> object;  ///< A drawn text has no window and is named here by its number, from 1.
    Native<GuiHandle> parent;
    Text<34> name;  ///< 30 characters count.
    Native<std::uint16_t> name_length;
    Text<30> window_name;       ///< Out: the window of a selected control, when that was not the current one.
    RecordHandle record;        ///< An object's record, or a control's slot.
    RecordHandle master_field;  ///< Out: the name record of the field that the selected control is bound to.
    Native<HeapId> heap;        ///< List columns, notebook pages, listed windows; out, the selection list.
    Native<HeapId> text_heap;   ///< Out: the text list of the current window, from offset 1.
    Native<std::uint16_t> listed_windows;  ///< `window_rebuild_listed`: the number of record handles in `heap`.
    Native<std::int16_t> first_word;       ///< See the accessors below.
    Native<std::int16_t> second_word;
    Native<std::uint16_t> select_built;  ///< `window_rebuild_listed`: 1 selects what is built.
    Native<std::uint16_t> add_only;      ///< `selection_toggle`: 1 leaves a selected object selected.
    Native<std::uint32_t> instance;      ///< `initialise`: the caller's instance of the GUI interface.
    Native<std::uint16_t> no_name;       ///< Not 0: a new object gets no default name.
    Native<FemObjectType> object_type;
    /// A `GroupState`; or 1 for yes from `is_grouped` and `selection_contains`, and from `selection_toggle` when the
    /// selection has become empty.
    Native<std::uint16_t> answer;
    Native<OrderPlace> order_place;
    /// The edges that follow the pointer, as the tracking flags of the GUI interface; 0 for right and bottom. For
    /// `selection_by_rectangle` a `DragCorner`.
    Native<std::uint16_t> size_edges;
    std::uint8_t font_index = 0;
    Reserved<1> after_font_index;
    Native<GuiHandle> dialog_reference;  ///< `initialise`: a window with the frame of a dialog box.
    char sample_character = 'X';         ///< What an entry field is measured with.
    std::uint8_t sample_length = 0;      ///< `initialise`: how many of them fill a new entry field.
    FemGeometry geometry;                ///< Out after every call. In for `initialise`, `copy_control`, `track_copy`.
    std::uint8_t control_class = 0;      ///< 0 a group box, 1 a user control, above that a sample.
    Native<std::uint32_t> saved_data_heap;  ///< A `HeapId`: an ActiveX control's data, from offset 1.
    Native<std::uint32_t> saved_data_length;
    std::uint8_t return_saved_data = 0;  ///< `group_box_get`: 1 opens a heap with it, which the caller closes.
    std::uint8_t live_activex = 0;       ///< 1: building a window also creates its ActiveX controls.
    std::array<std::uint8_t, sizeof(InitialisationArea)> kind_area{};

    /// The kind area as the function at hand lays it out.
    template <Record Area>
    Area& area() {
        static_assert(sizeof(Area) <= sizeof(kind_area));
        return *reinterpret_cast<Area*>(kind_area.data());
    }
    template <Record Area>
    const Area& area() const {
        static_assert(sizeof(Area) <= sizeof(kind_area));
        return *reinterpret_cast<const Area*>(kind_area.data());
    }

    /// An apply: 1 takes the text's number from the object, and comes back as 0.
    Native<std::int16_t>& text_changed() { return first_word; }
    /// `window_clear`: not 0 removes the texts alone.
    Native<std::int16_t>& keep_controls() { return first_word; }
    /// Out: the entries of the selection list, removed ones included.
    Native<std::int16_t>& selection_count() { return first_word; }
    /// Out of `track_copy`: how far the copy was dragged.
    Native<std::int16_t>& dragged_x() { return first_word; }
    Native<std::int16_t>& dragged_y() { return second_word; }
    /// Out of `text_select`: where the text's header lies in `text_heap`.
    Native<std::int16_t>& text_offset() { return second_word; }
    Native<std::int16_t>& height_correction() { return second_word; }
};
static_assert(sizeof(FemParmBlock) == 333 && offsetof(FemParmBlock, record) == 82 &&
              offsetof(FemParmBlock, first_word) == 96 && offsetof(FemParmBlock, object_type) == 110 &&
              offsetof(FemParmBlock, geometry) == 126 && offsetof(FemParmBlock, kind_area) == 147);

}  // namespace qv
