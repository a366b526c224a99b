// Notes the texts that programs draw, on their way to the real GUI back end.
#pragma once

#include <map>

#include "interfaces/lat2_parm_block.h"
#include "interfaces/lat2_text_records.h"
#include "runtime/program_table.h"

namespace qv::test {

// Registers itself in the program table as "LATTIS2", passes each call on to "E-GO-WINDOWS-NT" and
// then keeps a list of the texts now drawn. A draw adds an entry with the font last set for its
// window, and an erase takes away the entries at the same window and place. The registered
// function refers to this object and to the table, so both must exist for as long as the entry can
// be called.
class WindowSpy {
public:
    struct DrawnText {
        GuiHandle window;
        GuiPoint place;
        std::string text;
        Lat2FontRecord font;
    };

    /// The interface must have been initialised.
    explicit WindowSpy(ProgramTable& programs) {
        programs.add("LATTIS2", [this, &programs](Arguments arguments) {
            const CallOutcome outcome = programs.call("E-GO-WINDOWS-NT", arguments);
            // The block is read after the call, because note() goes by the status that it then
            // holds and skips calls that did not succeed.
            note(load_padded<Lat2ParmBlock>(arguments.front()), arguments.subspan(1));
            return outcome;
        });
    }

    std::vector<std::string> words() const {
        std::vector<std::string> words;
        for (const DrawnText& drawn : texts) words.push_back(drawn.text);
        return words;
    }

    /// Those that have not been erased again.
    std::vector<DrawnText> texts;

private:
    void note(const Lat2ParmBlock& block, Arguments records) {
        if (block.status != Lat2Status::ok || records.empty()) return;
        // Fonts are kept by window and copied into each text as it is drawn, so a later change of
        // font leaves earlier entries alone. A window with no font set yet gets a default record.
        if (block.function == Lat2Function::set_font) fonts_[block.handle] = load_padded<Lat2FontRecord>(records[0]);

        const auto record = load_padded<Lat2TextRecord>(records[0]);
        const GuiPoint place{record.x, record.y};
        if (block.function == Lat2Function::draw_text) {
            texts.push_back({block.handle, place, std::string(as_text(records[1])), fonts_[block.handle]});
        } else if (block.function == Lat2Function::erase_text) {
            // The match is by place and not by wording, so two texts drawn at one place both go.
            std::erase_if(texts,
                          [&](const DrawnText& drawn) { return drawn.window == block.handle && drawn.place == place; });
        }
    }

    std::map<GuiHandle, Lat2FontRecord> fonts_;
};

}  // namespace qv::test
