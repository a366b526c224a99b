// The names under which a caller outside the library reaches its programs.
#include <gmock/gmock.h>

#include "interfaces/ccp_parm_block.h"
#include "interfaces/painter/control_block.h"
#include "interfaces/painter/data_block.h"
#include "interfaces/painter/event_block.h"
#include "library/library.h"
#include "support/test_runtime.h"

namespace qv {
namespace {

// The runtime is a base, so it is there before the library is built on it and outlives it. The
// tests then reach the programs by name alone, as a caller outside the library does.
class Entries : public testing::Test, protected test::TestRuntime {
protected:
    Library library{runtime};
};

TEST_F(Entries, EveryPublishedNameIsInTheTableOfPrograms) {
    constexpr std::string_view published[] = {
        // The painter.
        "qvpaint", "PNT-TOOLS-LOAD-DLL", "PNT-EXPORT-LOAD-DLL", "picparse",
        // The database.
        "qv-db", "db-pmfa", "db-pva", "db-win", "db-gadg", "db-sset", "db-head", "db-abar", "db-name", "db-save",
        "db-dpnd", "db-vd", "db-font", "db-color", "db-pda", "db-end", "DB-LASTERR", "DB-DISP-LASTERR", "qvdbdpnd",
        "hpcopy",
        // The store.
        "fsi", "FORMS-STORAGE-INTERFACE", "fsisload", "fsissave",
        // The form editor.
        "fem", "FEM-CREATE-NAME", "FEM-UNSHOW-WINDOWS", "FEM-TEMP-DELETE-WINDOWS", "FEM-RESTORE-WINDOWS",
        // The platform services and the window procedures of painted windows.
        "LATTIS2", "SHUT-DOWN", "E-GO-WINDOWS-NT", "qvwinx", "SubWndProc", "SubButtonProc", "SubSelBtnProc",
        "SubComboBoxProc", "Sub3DComboBoxProc", "SubEditProc", "SubListBoxProc", "SubScrollBarProc", "SubStaticProc",
        "SubBitmapProc", "SubGroupBoxProc", "SubNoteBookProc", "SubCWndProc", "qvx", "PosOnScreen", "posonscreen",
        "qvoocall",
        // The bars, embedded controls and samples.
        "QVABAR", "QVPBAR", "QVTBAR", "QVSBAR", "QVAXBAR", "CQVABAR", "CQVPBAR", "CQVTBAR", "CQVSBAR", "CQVAXBAR",
        "RQVABAR", "RQVPBAR", "RQVTBAR", "RQVSBAR", "RQVAXBAR", "addocxtool", "PROGOCX", "POCXOnClosedWindow",
        "qvprpvw", "qvcombar", "ccpainter", "ccpainterClosedWindow", "ccpainterSizedWindow",
        // The auxiliary programs.
        "SHOWHTML", "HTEvent", "WIZTOOLS", "WT-LOAD-MESSAGES", "WT-SHOW-MESSAGE", "WT-BROWSE-FILES",
        "WT-BROWSE-FOLDERS", "WT-GET-DIR", "WT-WINEXEC", "qvcolor", "qvenvvar"};
    // Goes on after a missing name, so one run lists all that are missing.
    for (const std::string_view name : published) EXPECT_TRUE(runtime.programs.contains(name)) << name;
}

TEST_F(Entries, WithoutADesktopTheSamplePainterStillRefusesWhatHasNoSampleAndNamesAnUnknownFunction) {
    constexpr std::uint8_t no_sample = 0x5C;
    // These types have no sample to create, which block.result must say. The outcome called only
    // tells that the program was found and run, so both are checked.
    for (const std::uint32_t type : {0U, 1U, 13U}) {
        CcpParmBlock block{.type = static_cast<ControlClass>(type), .function = CcpFunction::create};
        ASSERT_EQ(runtime.programs.call("ccpainter", {bytes_of(block)}), CallOutcome::called);
        EXPECT_EQ(block.result, no_sample) << type;
    }
    CcpParmBlock unknown{.type = static_cast<ControlClass>(9), .function = CcpFunction{4}};
    runtime.programs.call("ccpainter", {bytes_of(unknown)});
    EXPECT_EQ(unknown.result, 0);
    // The 9 in the message is the control's type, padded to ten digits, and not the function,
    // which is 4. The message goes to the output, and the lines for reports stay empty.
    EXPECT_THAT(console.output, testing::ElementsAre("Invalid ControlType 0000000009"));
    EXPECT_THAT(console.lines, testing::IsEmpty());
}

/// The details belong to the error of the same call, so a caller that finds the error never reads one left over.
TEST_F(Entries, WithoutADesktopTheRunTimeSaysSoAndClearsTheErrorDetailsOfEveryCall) {
    // Both names must behave alike, so every check names the one that it was made for.
    for (const char* name : {"QVGRUN", "qvrun"}) {
        PntControlBlock control;
        // Stands for details left by an earlier call. With the 0 that they must come back as, a
        // run-time that never touched them would pass.
        control.error_detail = 7;
        control.second_error_detail = 9;
        PntDataBlock data;
        PntEventBlock event;
        // The three blocks go in this order. That there is no display is not a failure of the
        // call: the outcome is still called, and the reason is in the error code of the control
        // block.
        ASSERT_EQ(runtime.programs.call(name, {bytes_of(control), bytes_of(data), bytes_of(event)}),
                  CallOutcome::called);
        EXPECT_EQ(control.error_code, RunError::no_display) << name;
        EXPECT_EQ(control.error_detail, 0) << name;
        EXPECT_EQ(control.second_error_detail, 0) << name;
    }
}

}  // namespace
}  // namespace qv
