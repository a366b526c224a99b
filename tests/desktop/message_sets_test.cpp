// Every number that the code can show as a message, a title or a note has a text in its set. The numbers are read from
// the enumerations in the sources, so a message added to the code without its text fails here.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "database/generators/progress.h"
#include "desktop/classes/embedded_text.h"
#include "desktop/editors/editor_text.h"
#include "desktop/player/player_text.h"
#include "desktop/screens/auxiliary/auxiliary_text.h"
#include "desktop/screens/binder/binder_text.h"
#include "desktop/screens/editing/editing_text.h"
#include "desktop/screens/painter/screen_text.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/db_control_block.h"
#include "interfaces/fem_codes.h"
#include "painter/messages/messages.h"
#include "painter/properties/portability.h"
#include "platform/ole/ole_container.h"
#include "platform/platform_messages.h"
#include "support/test_runtime.h"
#include "tools/exchange/form_faults.h"
#include "tools/exchange/text_export.h"

namespace qv {
namespace {

struct Enumerator {
    std::string name;
    long value;
};

// Reads a source file at run time, with the path relative to QV_SOURCE_DIR. A file that cannot be
// opened gives an empty text and no error, so a moved source shows up later as an enumeration that
// was not found.
std::string contents_of(const std::string& source) {
    std::ifstream file(std::string(QV_SOURCE_DIR) + '/' + source);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Strips // comments and leaves block comments alone. Without this a comma in a comment would
// split an entry, and a closing brace there would end the body too early.
std::string without_comments(const std::string& text) {
    return std::regex_replace(text, std::regex("//[^\n]*"), "");
}

/// The enumerators of `enum class <name>`, or the constants of `namespace <name>`, in the source file. Values that
/// are left out count on from the one before, as the compiler counts them.
std::vector<Enumerator> enumerators_of(const std::string& source, const std::string& name) {
    const std::string text = without_comments(contents_of(source));
    std::smatch opening;
    // The word boundary keeps Message from matching a longer name that begins with it. An
    // underlying type may stand before the brace but a semicolon may not, so a forward declaration
    // is passed over.
    const std::regex heading("(enum\\s+class|namespace)\\s+" + name + "\\b[^{;]*\\{");
    if (!std::regex_search(text, opening, heading)) return {};
    const auto body_start = opening.suffix().first;
    // The body ends at the first closing brace, so its entries must not hold braces of their own.
    // opening keeps iterators into text, which therefore has to stay unchanged until here.
    const std::string body(body_start, std::find(body_start, text.cend(), '}'));

    std::vector<Enumerator> found;
    // Matches a bare name, a name with a number, or the same after constexpr and a type of one
    // word. Numbers are decimal or hexadecimal; an expression, a negative number or the name of
    // another constant does not match.
    const std::regex entry("^\\s*(?:constexpr\\s+\\w+\\s+)?(\\w+)\\s*(?:=\\s*(0x[0-9A-Fa-f]+|[0-9]+))?\\s*$");
    // Constants of a namespace end in semicolons; turned into commas, they go through the same
    // loop as enumerators.
    std::istringstream pieces(std::regex_replace(body, std::regex(";"), ","));
    long next = 0;
    for (std::string piece; std::getline(pieces, piece, ',');) {
        if (piece.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        std::smatch parts;
        if (!std::regex_match(piece, parts, entry)) {
            // An unreadable entry is a failure, because its number would otherwise go unchecked
            // without notice. The loop goes on, so one run reports all such entries of the block.
            ADD_FAILURE() << source << ": " << name << " has an entry that this test cannot read: " << piece;
            continue;
        }
        // Base 0 lets the prefix decide, as it does in the language. The entries a, b = 0x10, c
        // get the values 0, 16 and 17.
        const long value = parts[2].matched ? std::stol(parts[2].str(), nullptr, 0) : next;
        found.push_back({parts[1].str(), value});
        next = value + 1;
    }
    return found;
}

// One block of the sources and the set in which its numbers are looked up. Several blocks may
// share a set, and one block may be listed under two sets.
struct MessageEnumeration {
    const char* source;
    const char* name;
    const char* set;
    long witness;  ///< A value of the enumeration as compiled, to show that the right block was read; -1: none.
    std::vector<std::string> silent = {};  ///< Values that report nothing, so have no text.
    long last = LONG_MAX;                  ///< Above this, values belong to another set.
};

// A new enumeration has to be added here by hand; the tests find new entries only in the blocks
// listed. File and name are both needed, since several files have a block called Message.
const MessageEnumeration enumerations[] = {
    {"src/painter/messages/messages.h", "Message", "qvpaint", number_of(painter::Message::save_question)},
    {"src/painter/messages/messages.h", "GeneralMessage", "qv", number_of(painter::GeneralMessage::program_missing)},
    {"src/painter/messages/labels.h", "Label", "qvpaint", number_of(painter::Label::window)},
    {"src/painter/properties/portability.h",
     "Unportable",
     "generic",
     number_of(painter::Unportable::notebook),
     {"nothing"}},
    {"src/desktop/screens/painter/screen_text.h", "ScreenText", "screens", number_of(desktop::ScreenText::not_saved)},
    {"src/desktop/player/player_text.h", "PlayerText", "player", number_of(desktop::PlayerText::no_sign)},
    {"src/desktop/screens/binder/binder_text.h", "BinderText", "forms", number_of(desktop::BinderText::cancel)},
    {"src/desktop/screens/properties/property_text.h", "PropertyText", "forms",
     number_of(desktop::PropertyText::first_window)},
    {"src/desktop/screens/editing/editing_text.h", "EditingText", "forms", number_of(desktop::EditingText::tab_order)},
    {"src/desktop/screens/auxiliary/auxiliary_text.h", "AuxiliaryText", "forms",
     number_of(desktop::AuxiliaryText::colours)},
    {"src/desktop/editors/editor_text.h", "EditorText", "editors", number_of(desktop::EditorText::repeats)},
    {"src/desktop/classes/embedded_text.h", "EmbeddedText", "activex", number_of(desktop::EmbeddedText::add_a_row)},
    {"src/platform/platform_messages.h", "Message", "platform", number_of(platform::Message::no_display)},
    {"src/interfaces/db_control_block.h", "DbError", "qv-db", number_of(DbError::heap_not_written), {"none"}},
    // The database passes a status of the store on under the store's number.
    {"src/interfaces/fsi_control_block.h", "FsiStatus", "qv-db", number_of(FsiStatus::file_locked), {"ok"}},
    {"src/interfaces/fsi_control_block.h", "FsiStatus", "fsi", number_of(FsiStatus::file_locked), {"ok"}},
    {"src/interfaces/fem_codes.h", "FemStatus", "fem", number_of(FemStatus::nothing_current), {"ok", "cancelled"}, 100},
    {"src/formeditor/core/gui_failures.cpp", "Message", "fem", -1},
    {"src/database/generators/progress.h", "Task", "qvdbtask", number_of(database::Task::writing_copybook)},
    {"src/tools/macro/macro_processor.h", "Message", "qvmacro", -1},
    {"src/tools/exchange/exchange_programs.h", "Message", "qvexchange", -1},
    {"src/library/c_entry.cpp", "Message", "qv", -1},
    {"src/auxiliary/help/help_browser.h", "Text", "help", -1},
    {"src/tools/exchange/form_faults.h", "FormFault", "qvexchange", number_of(tools::FormFault::name_taken), {"none"}},
    {"src/tools/exchange/text_export.h", "Kind", "qvexchange", number_of(tools::ExportChange::blob_written_empty)},
    {"src/auxiliary/editors/editor_messages.h", "EditorMessage", "editors", -1},
    {"src/controls/bars/bar_texts.h", "BarWarning", "bars", -1},
    {"src/controls/bars/bar_texts.h", "BarTitle", "bars", -1},
    {"src/controls/bars/bar_texts.h", "BarNote", "bars", -1},
    {"src/controls/activex/activex_texts.h", "ActivexText", "activex", -1},
    {"src/auxiliary/colours/object_colors.cpp", "message", "qvcolor", -1},
    {"src/auxiliary/colours/object_colors.cpp", "title", "qvcolor-names", -1},
    {"src/auxiliary/colours/color_dialog.cpp", "message", "qvcolor", -1},
    {"src/platform/ole/ole_container.h", "OleResult", "ole", number_of(OleResult::incomplete_data), {"done"}},
};

/// Sets whose numbers are data or a single constant, not an enumeration of messages.
const std::set<std::string> sets_without_enumeration = {"default-msgs", "qvcolor-names", "qvenvvar"};

struct MessageSets : ::testing::Test, test::TestRuntime {};

// Goes from the files back to the table. A set is named by its file without the extension, so a
// new file fails here until a row of the table or the list of exceptions names it.
TEST_F(MessageSets, EverySetIsCheckedOrHasNoEnumeration) {
    for (const auto& file : std::filesystem::directory_iterator(std::string(QV_SOURCE_DIR) + "/resources/messages")) {
        const std::string set = file.path().stem().string();
        const bool checked = std::ranges::any_of(enumerations, [&](const auto& each) { return each.set == set; });
        EXPECT_TRUE(checked || sets_without_enumeration.contains(set)) << "Nothing checks the messages of " << set;
    }
}

TEST_F(MessageSets, EveryMessageOfTheCodeHasATextInItsSet) {
    for (const MessageEnumeration& enumeration : enumerations) {
        SCOPED_TRACE(std::string(enumeration.source) + ": " + enumeration.name);
        const std::vector<Enumerator> values = enumerators_of(enumeration.source, enumeration.name);
        // Without entries the checks below would pass with nothing looked at. The assertion ends
        // the whole test, so the rows after this one are not checked in that run.
        ASSERT_FALSE(values.empty()) << "The enumeration was not found.";
        if (enumeration.witness >= 0) {
            // One compiled value among those read is enough. This guards against a block of the
            // same name further up in the file, which the search would find first.
            EXPECT_TRUE(std::ranges::any_of(values, [&](const Enumerator& each) {
                return each.value == enumeration.witness;
            })) << "The block read is not the enumeration that the code compiles.";
        }
        for (const Enumerator& each : values) {
            // Silent entries are known by name, so one whose number changes stays exempt.
            if (std::ranges::find(enumeration.silent, each.name) != enumeration.silent.end()) continue;
            // With last at 100, an entry of 100 is looked up and one of 101 is not.
            if (each.value > enumeration.last) continue;
            const auto text = runtime.messages.text(enumeration.set, static_cast<unsigned>(each.value));
            EXPECT_TRUE(text && !text->empty())
                << each.name << " (" << each.value << ") has no text in the set " << enumeration.set;
        }
    }
}

/// A number given twice shows one of its two messages with the other's text.
TEST_F(MessageSets, NoNumberStandsForTwoMessages) {
    // First the files, where a number may begin only one line. This cannot show two enumerators
    // with the same value, as they share that line, so the second half compares the numbers in the
    // code.
    for (const auto& file : std::filesystem::directory_iterator(std::string(QV_SOURCE_DIR) + "/resources/messages")) {
        std::ifstream lines(file.path());
        std::set<long> seen;
        // Lines that do not begin with a number and a blank start no message and are skipped.
        const std::regex numbered("^([0-9]+) ");
        for (std::string line; std::getline(lines, line);) {
            std::smatch number;
            if (!std::regex_search(line, number, numbered)) continue;
            // insert() gives false for a number seen before in this file. Values are compared, not
            // spellings, so 7 and 007 count as the same.
            EXPECT_TRUE(seen.insert(std::stol(number[1].str())).second)
                << file.path().filename() << " gives " << number[1] << " twice";
        }
    }

    // For each set, its numbers with the name that was found first. BarWarning, BarTitle and
    // BarNote share the set "bars", so they are compared with one another too.
    std::map<std::string, std::map<long, std::string>> named;
    for (const MessageEnumeration& enumeration : enumerations) {
        if (enumeration.set == std::string("qv-db")) continue;  // Takes the store's statuses under their own numbers.
        for (const Enumerator& each : enumerators_of(enumeration.source, enumeration.name)) {
            if (std::ranges::find(enumeration.silent, each.name) != enumeration.silent.end()) continue;
            if (each.value > enumeration.last) continue;
            const std::string name = std::string(enumeration.name) + "::" + each.name;
            // emplace() leaves an existing entry alone and returns it, so the failure can name
            // both holders of the number.
            const auto [at, added] = named[enumeration.set].emplace(each.value, name);
            EXPECT_TRUE(added) << enumeration.set << " " << each.value << " is both " << at->second << " and " << name;
        }
    }
}

}  // namespace
}  // namespace qv
