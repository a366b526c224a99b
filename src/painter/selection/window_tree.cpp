/*
 * Sorts a copy of the windows by name and draws one line for each, or, for a tree view, hands the
 * copy to a drawer that first links children to parents and then walks down from the desktop.
 * While drawing, lines refer to positions in the sorted copy; at the end these are turned back
 * into positions in the caller's list.
 */
#include "painter/selection/window_tree.h"

#include <algorithm>
#include <map>

namespace qv::painter {
namespace {

constexpr std::string_view later_sibling_below = "|  ";
constexpr std::string_view no_sibling_below = "   ";
constexpr std::string_view branch = "+- ";

// Holds references to the windows and the naming function, so both must outlive it. The
// constructor does the linking, and draw moves the lines out, so it is meant to be called once.
class TreeDrawer {
public:
    TreeDrawer(const std::vector<ListedWindow>& windows, bool whole_tree,
               const std::function<std::string(ObjectKind)>& kind_name)
        : windows_(windows), whole_tree_(whole_tree), kind_name_(kind_name) {
        // Records are indexed in a pass of their own because a parent may follow its child in the
        // order of names. If a record occurs twice, the first window keeps the entry.
        for (std::size_t i = 0; i < windows.size(); ++i) by_record_.emplace(windows[i].record, i);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            // A parent that is not listed, or a window that would be its own ancestor, puts it on the desktop.
            const auto parent = by_record_.find(windows[i].parent);
            const bool under_parent = parent != by_record_.end() && !is_ancestor(i, parent->second);
            (under_parent ? children_[parent->second] : roots_).push_back(i);
        }
    }

    std::vector<WindowLine> draw() {
        draw_level(roots_, "");
        return std::move(lines_);
    }

private:
    // Climbs from `of` through the parents. If A and B name each other as parent, both count as
    // ancestors and both become roots; linked to each other, neither would be reached from the
    // desktop.
    bool is_ancestor(std::size_t window, std::size_t of) const {
        std::size_t step = of;
        for (std::size_t hops = 0; hops <= windows_.size(); ++hops) {
            if (step == window) return true;
            const auto parent = by_record_.find(windows_[step].parent);
            if (parent == by_record_.end()) return false;
            step = parent->second;
        }
        // More steps than there are windows means that the chain runs in a circle further up.
        // Saying yes makes the window a root, so it is still drawn.
        return true;
    }

    void draw_level(const std::vector<std::size_t>& level, const std::string& indent) {
        for (std::size_t i = 0; i < level.size(); ++i) {
            const bool last = i + 1 == level.size();
            lines_.push_back({line_text(indent + std::string(branch), windows_[level[i]]), level[i]});
            const auto children = children_.find(level[i]);
            // Without whole_tree_ only the windows on the desktop get lines.
            if (whole_tree_ && children != children_.end()) {
                // The indent shows whether the parent has later siblings: a child of the first of
                // two roots starts with "|  +- ", a child of the second with "   +- ".
                draw_level(children->second, indent + std::string(last ? no_sibling_below : later_sibling_below));
            }
        }
    }

    std::string line_text(std::string start, const ListedWindow& window) const {
        start += window.name;
        const std::string kind = " (" + kind_name_(window.kind) + ")";
        // The kind is added whole or not at all: a start of 250 characters and a kind of 9 would
        // make 259, over the limit of 255, so the kind is dropped. Only a start that is itself too
        // long gets cut.
        if (start.size() + kind.size() <= longest_window_line) start += kind;
        return start.substr(0, longest_window_line);
    }

    const std::vector<ListedWindow>& windows_;
    bool whole_tree_;
    const std::function<std::string(ObjectKind)>& kind_name_;
    std::map<StoreHandle, std::size_t> by_record_;
    std::vector<std::size_t> roots_;
    std::map<std::size_t, std::vector<std::size_t>> children_;
    std::vector<WindowLine> lines_;
};

}  // namespace

std::vector<WindowLine> window_lines(const std::vector<ListedWindow>& windows, pnt::ListView view,
                                     const std::function<std::string(ObjectKind)>& kind_name) {
    // Positions are sorted rather than the windows, so that the way back to the caller's list is
    // kept. The stable sort leaves windows of equal name in the caller's order.
    std::vector<std::size_t> order(windows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) -> const std::string& { return windows[i].name; });
    std::vector<ListedWindow> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(windows[i]);

    std::vector<WindowLine> lines;
    if (view == pnt::ListView::flat) {
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            std::string text = sorted[i].name;
            const std::string kind = " (" + kind_name(sorted[i].kind) + ")";
            if (text.size() + kind.size() <= longest_window_line) text += kind;
            lines.push_back({text.substr(0, longest_window_line), i});
        }
    } else {
        lines = TreeDrawer(sorted, view == pnt::ListView::tree, kind_name).draw();
    }
    // For windows named "B" and "A" the order is 1, 0. The line for "A" carries sorted position 0,
    // which becomes 1, its place in the caller's list.
    for (WindowLine& line : lines) line.window = order[line.window];
    return lines;
}

}  // namespace qv::painter
