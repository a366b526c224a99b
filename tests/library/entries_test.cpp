// The names under which a caller outside the library reaches its programs.
#include <gmock/gmock.h>

#include "library/library.h"
#include "support/test_runtime.h"

namespace qv {
namespace {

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
    for (const std::string_view name : published) EXPECT_TRUE(runtime.programs.contains(name)) << name;
}

}  // namespace
}  // namespace qv
