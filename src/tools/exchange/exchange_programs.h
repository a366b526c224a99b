// The programs `qvexport` and `qvimport`: a screenset, or the painter's current object, to the text form and back.
// A whole screenset goes to and comes from a file; a copied object travels in a heap that the painter keeps.
#pragma once

#include "database/database.h"
#include "interfaces/file_chooser_block.h"
#include "interfaces/painter/exchange_blocks.h"
#include "platform/message_client.h"
#include "tools/exchange/text_export.h"
#include "tools/exchange/text_import.h"

namespace qv {

class Exchange {
public:
    Exchange(Runtime& runtime, Loadable<Database>& database)
        : runtime_(runtime), database_(database), messages_(runtime) {}

    void export_text(ExportBlock& block, const ToolObjectBlock& object, const ToolFileName& file_name);
    void import_text(ImportBlock& block, const ToolObjectBlock& object, const ToolFileName& file_name,
                     bool batch = false);

private:
    /// The numbers of the message set "qvexchange".
    enum class Message : unsigned {
        not_written = 1,
        not_read = 2,
        bad_line = 3,
        bad_line_in_batch = 33,
        refused = 4,
        not_exported = 5,
        exported_with_changes = 6,
        not_written_earlier_kept = 24,
        refused_in_words = 26,
        import_title = 180,
        export_title = 181,
        copied_object = 182,  ///< Where an import read its text, when not from a file.
    };

    /// A text to import, and where it comes from, for a message.
    struct Source {
        std::string name;
        std::string_view text;
    };

    std::optional<Source> copied_text(const ImportBlock& block);
    std::optional<FieldFormat> read_picture(std::string_view picture);
    tools::PictureReader picture_reader();
    /// The text of the file that the person names or chooses, read into `file`.
    std::optional<Source> file_text(ImportBlock& block, const ToolFileName& file_name, ByteBuffer& file);
    /// A batch run names the file and line as tools that read its report expect them.
    void report_fault(const std::string& source, const tools::ImportFault& fault, bool batch);
    /// The name as given, or the one that the person chooses when it is a pattern or blank.
    std::optional<std::string> file_for(ChooserMode mode, const ToolFileName& file_name);
    bool export_object(ExportBlock& block, const ToolObjectBlock& object);
    std::vector<StoreHandle> selected_slots(const ExportBlock& block);
    void list_windows(ImportBlock& block, std::span<const StoreHandle> windows);
    void show(Message message, std::vector<std::string> inserts);
    /// The text of the message set's number, with up to four inserts; `as_given` keeps their blanks at the end, as
    /// for values that came from a line of text.
    std::string text_of(unsigned number, std::vector<std::string> inserts = {}, bool as_given = false);
    void report_changes(const std::string& path, const std::vector<tools::ExportChange>& changes);

    Runtime& runtime_;
    Loadable<Database>& database_;
    MessageClient messages_;
};

}  // namespace qv
