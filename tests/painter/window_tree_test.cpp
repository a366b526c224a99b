/*
 * Checks how a flat list of windows becomes the indented lines of a tree. Windows refer to their
 * parent by record number, and the tests cover sorting, indentation, the way back from a line to
 * its window, and parents that cannot be followed.
 */
#include "painter/selection/window_tree.h"

#include <gmock/gmock.h>

namespace qv::painter {
namespace {

using testing::ElementsAre;
using testing::Field;

std::string kind_name(ObjectKind kind) {
    return kind == ObjectKind::dialog_box ? "Dialog box" : "Window";
}

std::vector<std::string> texts(const std::vector<WindowLine>& lines) {
    std::vector<std::string> all;
    for (const WindowLine& line : lines) all.push_back(line.text);
    return all;
}

TEST(WindowTree, DrawsChildrenInNameOrderUnderTheirParents) {
    // Each entry is a name, its own record and its parent's record, where 0 means no parent. DEEP
    // names record 3 and so lands under ASK, with a bar beside it because ZED still follows at
    // ASK's level.
    const std::vector<ListedWindow> windows{
        {"MAIN", 1, 0}, {"ZED", 2, 1}, {"ASK", 3, 1, ObjectKind::dialog_box}, {"DEEP", 4, 3}, {"LAST", 5, 0}};
    const auto lines = window_lines(windows, pnt::ListView::tree, kind_name);
    EXPECT_THAT(texts(lines), ElementsAre("+- LAST (Window)", "+- MAIN (Window)", "   +- ASK (Dialog box)",
                                          "   |  +- DEEP (Window)", "   +- ZED (Window)"));
    // Each line leads back to its window.
    EXPECT_THAT(lines,
                ElementsAre(Field(&WindowLine::window, 4), Field(&WindowLine::window, 0), Field(&WindowLine::window, 2),
                            Field(&WindowLine::window, 3), Field(&WindowLine::window, 1)));
    EXPECT_THAT(texts(window_lines(windows, pnt::ListView::top_level, kind_name)),
                ElementsAre("+- LAST (Window)", "+- MAIN (Window)"));
}

TEST(WindowTree, PutsWindowsWhoseParentsLeadInACircleOnTheDesktop) {
    // Such a file could only come from elsewhere, but it must not make the list endless.
    const std::vector<ListedWindow> windows{{"A", 1, 2}, {"B", 2, 1}, {"C", 3, 3}, {"D", 4, 99}};
    EXPECT_THAT(texts(window_lines(windows, pnt::ListView::tree, kind_name)),
                ElementsAre("+- A (Window)", "+- B (Window)", "+- C (Window)", "+- D (Window)"));
}

}  // namespace
}  // namespace qv::painter
