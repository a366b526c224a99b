// The header of the screenset under design, and its copy in the data block. Failures are shown.
#pragma once

#include "interfaces/painter/data_block.h"
#include "painter/clients/database_client.h"
#include "painter/messages/messages.h"

namespace qv::painter {

/// The first eight letters and digits of a name, in upper case.
std::string derive_screenset_id(std::string_view name);

class Header {
public:
    Header(DatabaseClient& database, PntDataBlock& data, Messages& messages)
        : database_(database), data_(data), messages_(messages) {}

    /// Also brings the data block up to date.
    std::optional<DbHeadRecord> read();
    /// Writes nothing when the header cannot be read.
    bool update(const std::function<void(DbHeadRecord&)>& change);

    /// A screenset without an identifier gets one from the name of its file.
    void ensure_id(std::string_view base_name);
    bool check_id(std::string_view id);

    /// A screenset that has copybook options of its own overrides the painter's.
    void take_copybook_options(const DbHeadRecord& header);
    /// Puts the names of the resource files, or the emulation, into the data block.
    void read_file_names();
    void read_emulation();
    /// The emulation as last read or written, all six characters of it: the header keeps only those up to the first
    /// space, but the dialog shows it whole again.
    void keep_emulation();
    void show_kept_emulation();

private:
    /// Brings the data block up to date with what the header now holds.
    void show(const DbHeadRecord& header);
    bool write(const DbHeadRecord& header);
    std::string text(HeaderText which);

    DatabaseClient& database_;
    PntDataBlock& data_;
    Messages& messages_;
    std::string emulation_;
};

}  // namespace qv::painter
