// The painter with a window and a data block, for the scenarios about properties.
#pragma once

#include "database/client/field_client.h"
#include "dialog_driver.h"
#include "runtime/whole_files.h"

namespace qv::test {

class Amending : public Painting {
public:
    /// WINDOW1 is current.
    void start_with_window() {
        start();
        draw_window();
        FieldClient fields(library.database());
        ASSERT_TRUE(fields.add({FieldType::signed_numeric, 7, 2}, "AMOUNT"));
        ASSERT_TRUE(fields.add({FieldType::alphanumeric, 300}, "REMARKS"));
        ASSERT_TRUE(fields.add({FieldType::object_reference, 4}, "WIDGET"));
        const StoreHandle lines = *fields.add_group(5, "LINES");
        ASSERT_TRUE(fields.add({FieldType::alphanumeric, 5}, "ITEM", 0, lines));
        ASSERT_TRUE(fields.add({FieldType::alphanumeric, 4}, "UNIT", 0, lines));
    }

    /// Places one in WINDOW1, at the same point whatever it is.
    void place(const std::string& item, QSize size = {}) { draw(item, "WINDOW1", {40, 60}, size); }

    /// An embedded object in WINDOW1, whose bytes are those of a file of this size, confirmed as it is.
    void insert_object(std::size_t size = 64) {
        const std::string file = directory / "drawing.pic";
        ASSERT_TRUE(replace_file(runtime.files, file, ByteBuffer(size, 0x5A)));
        choose("Create", "OLE Object");
        const QPoint corner = at(handle_of("WINDOW1"), 40, 60);
        person.drag(corner, corner + QPoint(120, 80));
        person.choose_file(file);
        settle();
        if (dialog_is_up()) dialog.ok();
        settle();
    }

    DialogDriver& properties() {
        if (!dialog_is_up()) choose("Edit", "Properties");
        return dialog;
    }

    void save_and_reopen() {
        save_as("x");
        choose("File", "New");
        open("x.gs");
    }

    std::string message(unsigned number, std::initializer_list<std::string_view> inserts = {}) {
        return runtime.messages.text("qvpaint", number, inserts).value();
    }
    /// Confirms the dialog, and reads the message with which that is refused.
    std::string refusal() {
        dialog.ok();
        return answer(QMessageBox::Ok);
    }

    DialogDriver dialog{*this};
};

}  // namespace qv::test
