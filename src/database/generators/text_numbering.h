// Gives the texts that a user sees the numbers under which the text resource file lists them.
#pragma once

#include <bitset>

#include "database/generators/menu_texts.h"
#include "database/generators/progress.h"
#include "store/store_client.h"

namespace qv::database {

/// When all 65,535 numbers are used, further texts get 0, which means none.
class TextNumbering {
public:
    TextNumbering(StoreClient& store, ProgramTable& programs, Progress& progress)
        : store_(store), programs_(programs), progress_(progress) {}

    /// Every text, from 1. One walk.
    DbOutcome renumber();
    /// Only the texts that have no number, with the lowest that are free. Two walks.
    DbOutcome number_new_texts();

private:
    enum class Mode { renumber, mark, fill };

    DbOutcome walk(Mode mode, Task task);
    DbOutcome visit_object(const StoredObject& object, std::span<const StoredControl> controls);
    DbOutcome visit_text_list(StoreHandle object);
    DbOutcome visit_menus(StoreHandle window);
    DbOutcome visit_controls(std::span<const StoredControl> controls);
    /// Whether the number changed.
    bool visit(BigEndian<std::uint16_t>& number);
    std::uint16_t take_number();

    StoreClient& store_;
    ProgramTable& programs_;
    Progress& progress_;
    Mode mode_ = Mode::renumber;
    std::bitset<UINT16_MAX + 1> used_;
    std::uint16_t next_ = 1;  ///< Wraps to 0 and stays there.
};

}  // namespace qv::database
