/*
 * Computes new boxes for a set of pieces without touching any window. The pieces are first put in
 * order, then their common extent is measured once, and then they are laid down one by one. The
 * layout carries the running position from piece to piece, so the order of the pieces decides the
 * result. Sizes are made equal before anything is placed, and snapping to the grid comes last.
 */
#include "formeditor/selection/arrangement.h"

#include <climits>

namespace qv::formeditor {
namespace {

/// Between columns, and between the objects of a row that is packed with one step.
constexpr int cells_between = 3;

struct Extent {
    explicit Extent(const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            const int piece_top = piece.box.y - piece.offset;
            // Must run before `top` is lowered, since it compares with the highest piece so far.
            if (piece_top < top) top_offset = piece.offset;
            left = std::min(left, std::max(piece.box.x, 0));
            top = std::min(top, std::max(piece_top, 0));
            right = std::max(right, piece.box.x + piece.box.width);
            bottom = std::max(bottom, piece_top + piece.stacking_height);
            largest = {std::max(largest.width, piece.box.width), std::max(largest.height, piece.stacking_height)};
            sum = {sum.width + piece.box.width, sum.height + piece.stacking_height};
        }
    }

    int left = INT_MAX;
    int top = INT_MAX;
    int right = 0;
    int bottom = 0;
    int top_offset = 0;
    GuiSize largest;
    GuiSize sum;
};

void sort(std::vector<Piece>& pieces, ArrangeDirection direction) {
    if (direction == ArrangeDirection::column || direction == ArrangeDirection::both) {
        // For `both`, the second stable sort makes x the main key and leaves y to settle ties:
        // (10,5), (0,9), (10,2) becomes (0,9), (10,2), (10,5).
        std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.box.y; });
    }
    if (direction == ArrangeDirection::row || direction == ArrangeDirection::both) {
        std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.box.x; });
    }
}

/// Lays pieces down one after another, in lines that are columns or rows.
class Layout {
public:
    // Needs at least one piece, because the first one's offset sets the base line of a row. The
    // members are initialised in the order of their declaration, so `extent_` and `in_row_` must
    // stay declared before `next_` and `line_`. The request and the grid are held by reference and
    // must outlive the layout.
    Layout(const std::vector<Piece>& pieces, const ArrangeArea& request, const Grid& grid)
        : request_(request),
          grid_(grid),
          extent_(pieces),
          in_column_(request.direction == ArrangeDirection::column),
          in_row_(request.direction == ArrangeDirection::row),
          stacked_(request.spacing >= ArrangeSpacing::even && request.spacing <= ArrangeSpacing::one_step),
          next_(in_row_ ? extent_.left : extent_.top),
          line_(in_row_ ? extent_.top + pieces.front().offset : extent_.left) {
        share_out_room(static_cast<int>(pieces.size()));
    }

    void lay_down(Piece& piece) {
        // The steps build on each other: stacking and aligning use the size set here, a new line
        // resets `next_` before the piece takes it, and `keep_in_line` may override the alignment.
        equalise(piece);
        if (request_.per_line != 0 && (in_column_ || in_row_) && count_ == request_.per_line) start_line(piece);
        if (stacked_ && in_column_) stack_in_column(piece);
        if (stacked_ && in_row_) stack_in_row(piece);
        if (request_.direction != ArrangeDirection::none && first_line_) align(piece);
        if (request_.per_line != 0) keep_in_line(piece);
        if (request_.snap == 1) move_to(piece.box, grid_.snap(piece.box.position()));
        ++count_;
        line_breadth_ = std::max(line_breadth_, in_row_ ? piece.stacking_height : piece.box.width);
    }

private:
    void share_out_room(int count) {
        if (request_.spacing != ArrangeSpacing::even) return;
        const int length = in_row_ ? extent_.right - extent_.left : extent_.bottom - extent_.top;
        const int taken = request_.per_line != 0 ? 0 : in_row_ ? extent_.sum.width : extent_.sum.height;
        const int gaps = std::max(request_.per_line != 0 ? int{request_.per_line} : count - 1, 1);
        // Three pieces 20 high between 0 and 100 get (100 - 60) / 2 = 20, and so start at 0, 40
        // and 80.
        gap_ = (length - taken) / gaps;
        overlapping_ = gap_ < 0;
        // Three pieces 50 high in the same room would need a gap of -25. The starts are spread
        // instead, (100 - 50) / 2 = 25 apart, so the pieces overlap evenly at 0, 25 and 50 and
        // still end at 100.
        if (overlapping_) gap_ = (length - (in_row_ ? extent_.largest.width : extent_.largest.height)) / gaps;
    }

    void equalise(Piece& piece) const {
        if (!piece.sizeable || request_.same_size.empty()) return;
        piece.sized = true;
        if (request_.same_size.has(SameSize::width)) piece.box.width = extent_.largest.width;
        if (request_.same_size.has(SameSize::height)) {
            // Grows the box by the difference in stacking height, so a part that is not counted in
            // a column keeps its size: a box of 120 that stacks as 20 becomes 130 when the largest
            // is 30.
            piece.box.height += extent_.largest.height - piece.stacking_height;
            piece.stacking_height = extent_.largest.height;
        }
    }

    void start_line(const Piece& first) {
        const int between = in_row_ ? grid_.cell().height : cells_between * grid_.cell().width;
        line_ += line_breadth_ + (request_.spacing == ArrangeSpacing::even ? between : 0);
        // Taking off the offset that stacking adds again puts the first box of a later column at
        // the `box.y` of the topmost piece, whatever its own offset is.
        next_ = in_row_ ? extent_.left : extent_.top + extent_.top_offset - first.offset;
        line_breadth_ = 0;
        count_ = 0;
        first_line_ = false;
    }

    void stack_in_column(Piece& piece) {
        piece.box.y = next_ + piece.offset;
        next_ += gap_ + (overlapping_ ? 0 : piece.stacking_height);
        if (request_.spacing == ArrangeSpacing::packed) next_ += piece.packing_gap;
        // Snaps the running position too, so that the next piece is stacked from a place on the
        // grid.
        if (request_.snap == 1) next_ = grid_.snap(GuiPoint{0, next_}).y;
        if (request_.spacing == ArrangeSpacing::one_step && request_.per_line == 0) next_ += grid_.cell().height;
    }

    void stack_in_row(Piece& piece) {
        piece.box.x = next_;
        next_ += gap_ + (overlapping_ ? 0 : piece.box.width);
        if (request_.spacing == ArrangeSpacing::one_step) next_ += cells_between * grid_.cell().width;
    }

    void align(Piece& piece) const {
        GuiRect& box = piece.box;
        // A length of 30 between 0 and 100 starts at 0 + 50 - 15 = 35.
        const auto centred = [](int from, int to, int length) { return from + (to - from) / 2 - length / 2; };
        switch (request_.alignment) {
        case ArrangeAlignment::left: box.x = extent_.left; break;
        case ArrangeAlignment::right: box.x = extent_.right - box.width; break;
        case ArrangeAlignment::top: box.y = extent_.top + piece.offset; break;
        case ArrangeAlignment::bottom: box.y = extent_.bottom - piece.stacking_height + piece.offset; break;
        case ArrangeAlignment::centres:
            if (in_row_) {
                box.y = centred(extent_.top, extent_.bottom, piece.stacking_height) + piece.offset;
            } else {
                box.x = centred(extent_.left, extent_.right, box.width);
            }
            break;
        default: break;
        }
    }

    void keep_in_line(Piece& piece) const {
        if (in_row_) piece.box.y = line_;
        // With spacing kept, the first column retains the x that it had or that the alignment gave
        // it. Later columns have no such place and take the line's edge.
        if (in_column_ && (request_.spacing != ArrangeSpacing::keep || !first_line_)) piece.box.x = line_;
    }

    const ArrangeArea& request_;
    const Grid& grid_;
    const Extent extent_;
    const bool in_column_;
    const bool in_row_;
    const bool stacked_;
    int gap_ = 0;
    bool overlapping_ = false;  ///< The gap then lies between the starts of the pieces.
    int next_;                  ///< Along the line: where the next piece starts.
    int line_;                  ///< Across it: a column's left edge, a row's base line.
    int line_breadth_ = 0;
    unsigned count_ = 0;
    bool first_line_ = true;
};

}  // namespace

std::vector<Piece> arrange(std::vector<Piece> pieces, const ArrangeArea& request, const Grid& grid) {
    if (pieces.empty()) return pieces;
    std::vector<Piece> places = pieces;
    // For `sorted_places` with the selection order kept, the places are sorted and the pieces are
    // not: if the first selected stands at x 50 and the second at 10, the first gets 10 and the
    // second 50.
    if (request.keep_selection_order != 0) {
        sort(places, ArrangeDirection::both);
    } else {
        sort(pieces, request.direction);
    }

    // Built after the sort, as it reads the first piece, and before any piece is moved, so the
    // extent is that of the old places.
    Layout layout(pieces, request, grid);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (request.spacing == ArrangeSpacing::sorted_places) move_to(pieces[i].box, places[i].box.position());
        layout.lay_down(pieces[i]);
    }
    return pieces;
}

}  // namespace qv::formeditor
