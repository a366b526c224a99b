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

/// The header's map of numbers follows the objects that exist. Those of a screenset that is opened hold the numbers
/// that its map names, in the order of their names; whatever is deleted, however, gives its number back; and an object
/// that came by a copy or got another name holds one too.
class OleNumbers {
public:
    OleNumbers(DatabaseClient& database, Messages& messages, Screens& screens, Notices& notices);

    /// None when the screenset has no number left, or the store failed; the person has been told.
    std::optional<OleDocument> take();
    void give_back(std::uint32_t number);

    /// The object of that name holds the number from now on.
    void keep(const std::string& object, std::uint32_t number) { held_[object] = number; }
    void release(const std::string& object);

    static std::string document_name(std::string_view prefix, std::uint32_t number);

private:
    std::vector<std::string> objects() const;
    /// Gives back what no object holds any longer, and gives those that hold nothing a number.
    void follow_objects();
    void adopt_opened();

    DatabaseClient& database_;
    Messages& messages_;
    Screens& screens_;
    std::map<std::string, std::uint32_t> held_;
};

}  // namespace qv::painter
