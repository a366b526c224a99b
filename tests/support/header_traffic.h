// Counts the reads and writes of the screenset's header, as the store sees them: the header is the blob that the
// screenset's data names second.
#pragma once

#include "database/header/screenset_data_block.h"
#include "store/store.h"

namespace qv::test {

class HeaderTraffic {
public:
    /// Counts from now until this object goes.
    explicit HeaderTraffic(Loadable<Store>& store) : store_(store) {
        store_->watch([this](const FsiControlBlock& request, const FsiControlBlock& answer, ConstBytes second) {
            note(request, answer, second);
        });
    }
    ~HeaderTraffic() { store_->watch({}); }
    HeaderTraffic(const HeaderTraffic&) = delete;
    HeaderTraffic& operator=(const HeaderTraffic&) = delete;

    int reads = 0;
    int writes = 0;

private:
    void note(const FsiControlBlock& request, const FsiControlBlock& answer, ConstBytes second) {
        if (answer.status != FsiStatus::ok) return;
        const auto function = static_cast<FsiFunction>(request.function.value());
        const bool names_blobs = function == FsiFunction::get_sset_data || function == FsiFunction::put_sset_data;
        if (names_blobs && std::size_t{answer.data_length} >= sizeof(database::ScreensetDataBlock)) {
            header_ = load_padded<database::ScreensetDataBlock>(second).header;
        }
        if (header_ == 0 || request.handle.value() != header_) return;
        if (function == FsiFunction::blob_read) ++reads;
        if (function == FsiFunction::blob_write) ++writes;
    }

    Loadable<Store>& store_;
    StoreHandle header_ = 0;
};

}  // namespace qv::test
