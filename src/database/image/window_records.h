// Turns a stored window, dialog box, page or message box into its entry and record in the run-time image.
#pragma once

#include "database/image/image_limits.h"
#include "database/image/image_object_list.h"
#include "store/store_client.h"

namespace qv::database {

/// All but its name and its links to other objects.
ImageObject image_object_of(const StoredObject& object);

class WindowRecords {
public:
    WindowRecords(StoreClient& store, ImageLimits& limits, ByteBuffer& area)
        : store_(store), limits_(limits), area_(area) {}

    /// Appends the record and its texts, and notes the dialog and the length of the menus in `image`.
    DbOutcome append(const StoredObject& object, ImageObject& image);

private:
    void append_window(const StoredObject& object, const VariableData& data, ConstBytes text_list, ImageObject& image);
    void append_tab(const FsiObjectBlock& page, const VariableData& data);
    void append_message_box(const FsiObjectBlock& block, ConstBytes texts);
    /// The offset from `record` at which the part lies; 0 for an empty one.
    std::uint16_t append_part(std::size_t record, ConstBytes part);

    StoreClient& store_;
    ImageLimits& limits_;
    ByteBuffer& area_;
};

}  // namespace qv::database
