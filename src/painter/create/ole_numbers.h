// The numbers of embedded objects' documents. A screenset holds at most 128 objects; each takes the lowest free
// number while it exists, and its document is named after it: the screenset's prefix, three digits and ".ole".
#pragma once

#include <map>

#include "painter/clients/database_client.h"
#include "painter/clients/screens.h"
#include "painter/messages/messages.h"
#include "painter/state/notices.h"

namespace qv::painter {

struct OleDocument {
    std::uint32_t number = 0;
    std::string name;
};

class OleNumbers {
public:
    OleNumbers(DatabaseClient& database, Messages& messages, Screens& screens, Notices& notices);

    /// None when the screenset has no number left, or the store failed; the person has been told.
    std::optional<OleDocument> take();
    void give_back(std::uint32_t number);

    /// The object in the site holds the number until it, or its window, is deleted.
    void keep(GuiHandle window, GuiHandle site, std::uint32_t number) { held_[site] = {window, number}; }
    void release(GuiHandle site);
    /// For each object of the window.
    void release_all_in(GuiHandle window);

    static std::string document_name(std::string_view prefix, std::uint32_t number);

private:
    DatabaseClient& database_;
    Messages& messages_;
    Screens& screens_;
    struct Held {
        GuiHandle window = GuiHandle::none;
        std::uint32_t number = 0;
    };
    std::map<GuiHandle, Held> held_;
};

}  // namespace qv::painter
