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

    /// A screenset without an identifier gets one from the name of its file. The header is read only when the
    /// painter has not seen an identifier in it since it last read or wrote it, or a save answered it.
    /// True when it gave one.
    bool ensure_id(std::string_view base_name);
    /// Takes back the identifier that `ensure_id` gave for a save that then failed.
    void take_back_id();
    /// The header as a save has just written it: the data block shows its new save counter.
    void take_saved(const DbHeadRecord& header) { show(header); }
    /// Another program may have changed the header, its identifier too.
    void forget_id() { has_id_ = false; }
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
    /// Whether the header had an identifier when the painter last saw it. Of the programs that the painter hands the
    /// screenset to, the import can change the identifier, and so can a tool of the person's own: after those the
    /// painter forgets it.
    bool has_id_ = false;
};

}  // namespace qv::painter
