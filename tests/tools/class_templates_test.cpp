/*
 * Expands the class templates to COBOL source and has cobc check the syntax. One test takes each
 * template straight from the macro library, with and without a prefix; the other goes through the
 * class generator, which reports in its request block. Sources and compiler messages are written
 * to the test's own directory, and a failed check prints the messages from there.
 */
#include <gmock/gmock.h>

#include "interfaces/class_template_request.h"
#include "runtime/whole_files.h"
#include "support/test_runtime.h"
#include "tools/macro/class_generator.h"
#include "tools/macro/macro_file.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

/// The templates that the painter names, with the values that it gives, in both forms of the prefix.
struct ClassTemplates : ::testing::Test, TestRuntime {
    std::string installed(std::string_view name) {
        const auto path = runtime.file_names.locate("$QVGDIR/macros/" + std::string(name));
        EXPECT_TRUE(path.has_value()) << name;
        // A file that cannot be located is turned into a not_found result, so the missing path is
        // never dereferenced. The failure is recorded above and the caller goes on with an empty
        // string.
        const auto text =
            path ? read_file(runtime.files, *path) : Result<ByteBuffer, FileStatus>(FileStatus::not_found);
        return text ? std::string(as_text(*text)) : std::string();
    }

    int check(const std::string& name, const std::string& program) {
        directory.write(name, program);
        // Changing directory first lets a COPY of a file written beside the program be found, and
        // puts `errors` where directory.read() looks for it. Each run overwrites that file. The
        // result is 0 only if both the cd and the compiler succeed.
        const std::string command = "cd '" + directory.path() + "' && cobc -fsyntax-only '" + name + "' 2>errors";
        return std::system(command.c_str());
    }
};

constexpr std::string_view programs[] = {"USERDEFN", "TXTFLD", "RICHED", "SPINBTN", "DPICK",  "TPICK",    "SBAR",
                                         "TBAR",     "TVIEW",  "LVIEW",  "SLIDER",  "PRGRSS", "DALISTBX", "DAWINDOW"};
constexpr std::string_view copybooks[] = {"TBARDEFN", "TBMDIDFN"};

TEST_F(ClassTemplates, EveryTemplateGivesSourceThatTheCompilerAccepts) {
    const tools::MacroFile library(installed("programs.mac"));
    // The prefix becomes part of the generated names: the probe below uses TB-BUTTON for the empty
    // one and TBORDERS-BUTTON for the other.
    for (const std::string_view prefix : {"", "ORDERS"}) {
        const tools::MacroValues values{
            {"SETNAME", "orders"}, {"PROGRAMID", "ORDERSPROGRAM"}, {"PREFIX", std::string(prefix)}, {"MODE", "wn"}};
        for (const std::string_view name : programs) {
            SCOPED_TRACE(name);
            const auto program = library.expand(name, values);
            ASSERT_TRUE(program.has_value());
            EXPECT_EQ(check("p.cbl", *program), 0) << directory.read("errors");
        }
        // A copybook is not a program, so a small one is written around it. Displaying an item
        // with a subscript also shows that the item exists under the prefixed name and is a table.
        for (const std::string_view name : copybooks) {
            SCOPED_TRACE(name);
            const auto copybook = library.expand(name, values);
            ASSERT_TRUE(copybook.has_value());
            directory.write("tools.cpy", *copybook);
            const std::string probe =
                "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PROBE.\n       DATA DIVISION.\n"
                "       WORKING-STORAGE SECTION.\n       COPY \"tools.cpy\".\n       PROCEDURE DIVISION.\n"
                "           DISPLAY TB" +
                std::string(prefix) + "-BUTTON (1)\n           STOP RUN.\n";
            EXPECT_EQ(check("probe.cbl", probe), 0) << directory.read("errors");
        }
    }
}

TEST_F(ClassTemplates, AnActivexControlsProgramNamesItsClass) {
    ClassGenerator generator(runtime);
    ClassTemplateRequest request{.template_file = activex_template,
                                 .output_file = directory / "Calendar.cbl",
                                 .class_name = "Quovant.Calendar.1",
                                 .screenset = "orders"};
    generator.call(request);
    // The steps below read the output file, so there is no point in going on without it.
    ASSERT_EQ(request.result, 0);
    const std::string program = directory.read("Calendar.cbl");
    EXPECT_THAT(program, HasSubstr("\"Quovant.Calendar.1\""));
    EXPECT_EQ(check("Calendar.cbl", program), 0) << directory.read("errors");

    // Only the template changes in the request that has just succeeded, so the result must go from
    // 0 to 1 because of the missing file.
    request.template_file = "missing.xkl";
    generator.call(request);
    EXPECT_EQ(request.result, 1);
}

}  // namespace
}  // namespace qv::test
