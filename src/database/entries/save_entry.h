// `db-save`: loads and saves the screenset, builds its image for a test run, and starts the generators.
#pragma once

#include "database/image/image_builder.h"
#include "database/screenset_hold.h"
#include "interfaces/db_save_record.h"

namespace qv::database {

class SaveEntry {
public:
    SaveEntry(Runtime& runtime, StoreClient& store)
        : runtime_(runtime), store_(store), hold_(runtime.files, runtime.file_names) {}

    /// That of the running painter, which each save records.
    void set_version(const VersionText& version) { version_ = version; }

    /// A save to a file that succeeds answers in `saved_header`, when it holds a record, the header as the file has it.
    DbOutcome call(const DbControlBlock& block, const DbSaveRecord& record, Bytes saved_header = {});

private:
    DbOutcome load(std::string_view file_name);
    DbOutcome save(std::string_view file_name, const DbSaveRecord& record, Bytes saved_header);
    DbOutcome deliver_image(const DbSaveRecord& record);
    DbOutcome generate(DbSaveFunction function, std::string_view file_name);

    /// The header as a save or a test run reads it, once: its record, decoded, beside the image that keeps its texts.
    /// The record is what changes; it goes back into the image when the header is stored.
    struct Header {
        HeaderImage image;
        DbHeadRecord record;
    };

    DbResult<Header> header_for_image();
    DbOutcome store_header(Header& header);
    DbResult<RunTimeImage> build_image(const Header& header);
    DbOutcome write_font_file_for_save(std::string_view file_name, const HeaderImage& header);
    VersionText stamp(DbHeadRecord& record) const;
    template <typename Work>
    DbOutcome keeping_current_object(Work work);

    Runtime& runtime_;
    StoreClient& store_;
    ScreensetHold hold_;
    VersionText version_;
};

}  // namespace qv::database
