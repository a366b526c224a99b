/*
 * Lays out short HTML texts in a window of twenty character cells and compares the result with
 * expected pages. format() runs format_html with a grid typesetter, and picture_of() turns the
 * records it returns into rows of characters, which expect_pages() compares case by case. What a
 * picture cannot show, such as styles, exact places and the truncation flag, is read from the
 * Document itself.
 */
#include <gmock/gmock.h>

#include "auxiliary/help/html_parser.h"
#include "support/grid_typesetter.h"

namespace qv::help {
namespace {

/// A margin and twenty cells, and a margin.
constexpr int window_width = 220;

Document format(std::string_view html) {
    test::GridTypesetter typesetter;
    return format_html(html, typesetter, window_width);
}

/// The page as a grid of characters, without the left margin and with "|" between its rows.
std::string picture_of(std::string_view html) {
    std::vector<std::string> rows;
    for (const LineRecord& record : format(html).records) {
        // Rows are 20 high below a margin of 10, columns 10 wide after one column of margin: a
        // record at x 40, y 50 lands in row 2, column 3.
        const auto row = static_cast<std::size_t>((record.y - 10) / 20);
        const auto column = static_cast<std::size_t>(record.x / 10 - 1);
        rows.resize(std::max(rows.size(), row + 1));
        // Besides padding with blanks, this cuts a row that already reaches past the column, so a
        // record that overlaps its left neighbour shows up as lost characters.
        rows[row].resize(column, ' ');
        rows[row] += record.text.empty() ? std::string(static_cast<std::size_t>(record.width / 10), '_') : record.text;
    }
    std::string page;
    for (const std::string& row : rows) page += row + '|';
    return page;
}

void expect_pages(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [html, page] : cases) EXPECT_EQ(picture_of(html), page) << html;
}

// "one two three four" takes 18 of the 20 cells and " five" would make 23. In the fifth case the
// piece behind the tag stays with "fo", although the row then takes 22.
TEST(HtmlLayout, WordsWrapAndAreNeverJoinedSplitOrLost) {
    expect_pages({
        {"", ""},
        {"  one\r\n\ttwo ", "one two |"},
        {"one two three four five six", "one two three four|five six|"},
        {"<b>one</b> <i>two</i>", "one two|"},
        {"one two three fo<b>urteen</b> x", "one two three fourteen|x|"},
        {"12345678901234567890<x>y", "12345678901234567890|y|"},
        {"a-word-that-is-wider-than-the-line b", "a-word-that-is-wider-than-the-line|b|"},
        {"a b-word-that-is-wider-than-the-line", "a|b-word-that-is-wider-than-the-line|"},
        {"<pre>a  b\n\na line that is wider than the window</pre>c", "a  b||a line that is wider than the window||c|"},
    });
}

TEST(HtmlLayout, BlocksAndListsTakeTheirLines) {
    expect_pages({
        {"<p>a<P><p>b<Br>c", "a||b|c|"},
        {"a<h2>b</h2>c", "a||b||c|"},
        {"<h2 align=right>b</h2><h3 ALIGN='Center'>cc</h3>", "                   b||         cc|"},
        {"<center>abcd</center>e<hr>", "        abcd|e|_____________________|"},
        {"<ol><li>a<ul><li>b</ul><li>c</ol>d", "  1.  a|        *   b|  2.  c||d|"},
        {"<dl><dt>a<dd>b<dt>c<dt>d</dl>", "a|      b|cd|"},
        {"</ul><li>a", "a|"},
    });
}

TEST(HtmlLayout, MarkupIsReadLenientlyAndAlwaysToItsEnd) {
    expect_pages({
        {"<head><title>t</title></HEAD >a", "a|"},
        {"<head><header>a", ""},
        {"a<!--b>c-->d<!-- e--->f", "adf|"},
        {"a < 1 <2 </ b", "a < 1 <2 </ b|"},
        {"a<p =>b<p <<= x= >c<p", "a||b||c|"},
        {"<img src=absent.gif alt=\"two words\">", "two words|"},
        {"<img alt='open>a", "opena|"},
        {"&lt;b&GT &amp;&copy;&trade;", "<b> &(C)(TM)|"},
        {"&#65;&#66x &#321; &#x41; &#;", "ABx A &#x41; &#;|"},
        {"a &nbsp;&nbsp;b &c;", "a   b &c;|"},
    });
}

TEST(HtmlLayout, ThingsOnOneLineShareItsBottom) {
    const Document page = format("<u><code><b>a</b></code></u><img src='my logo.bmp'><h1>T</h1>");
    ASSERT_EQ(page.records.size(), 3U);
    const auto& text = page.records[0];
    const auto& picture = page.records[1];

    EXPECT_EQ(text.style, Style::fixed_bold);
    EXPECT_TRUE(text.underlined);
    // A line starts at y 10, yet this text is expected at 105: the picture that follows it on the
    // line moves it down.
    EXPECT_EQ(text.y, 10 + 100 - 20 + 15);
    EXPECT_EQ(picture.text, "my logo.bmp");
    EXPECT_EQ(std::pair(picture.x, picture.y), std::pair(20, 10));
    EXPECT_EQ(page.records[2].style, Style::h1);
}

TEST(HtmlLayout, AnOverlongPictureNameFallsBackToItsText) {
    EXPECT_EQ(picture_of("<img alt=x src=" + std::string(240, 'n') + ".bmp>"), "x|");
}

TEST(HtmlLayout, ATallPageIsCutWithANoticeThatStillFits) {
    std::string html;
    // At 20 a row, 5000 rows would need a height of 100000, well past the 65535 that sixteen bits
    // can hold.
    for (int i = 0; i < 5000; ++i) html += "<ul><li>line";
    const Document page = format(html);

    EXPECT_TRUE(page.truncated);
    EXPECT_THAT(page.size.height, ::testing::AllOf(::testing::Gt(64500), ::testing::Lt(65536)));
    EXPECT_EQ(page.records.back().text, "been truncated.");
    EXPECT_FALSE(format("short").truncated);
}

}  // namespace
}  // namespace qv::help
