// A new screenset made by a data-access wizard, a program of its own: the painter imports what the wizard left,
// completes the screenset from the wizard's block, saves it with the files that go with it, and then tells the
// wizard that it may go on.
#pragma once

#include "painter/exchange/generators.h"
#include "painter/files/first_window.h"
#include "painter/files/opener.h"
#include "painter/files/saver.h"
#include "painter/wizard/class_generation.h"
#include "painter/wizard/wizard_grid.h"
#include "painter/wizard/wizard_link.h"

namespace qv::painter {

/// Where the wizard leaves the new screenset's windows, in the text form, for the painter to import.
inline constexpr std::string_view wizard_screenset_base = "qvwizard";

class HandOver {
public:
    HandOver(Runtime& runtime, Screens& screens, DatabaseClient& database, ToolCalls& tools, SiblingPrograms& siblings,
             FormEditorClient& editor, Pointer& pointer, PntToolBlock& tool, const Options& options, FileState& file,
             ScreensetFile& screenset, Opener& opener, ScreensetView& view, FirstWindow& first_window, Saver& saver,
             FileDisplay& display, Generators& generators, const CurrentObject& current, WizardGrid& grid,
             ClassGeneration& classes, Messages& messages)
        : runtime_(runtime),
          screens_(screens),
          database_(database),
          tools_(tools),
          siblings_(siblings),
          editor_(editor),
          pointer_(pointer),
          tool_(tool),
          options_(options),
          file_(file),
          screenset_(screenset),
          opener_(opener),
          view_(view),
          first_window_(first_window),
          saver_(saver),
          display_(display),
          generators_(generators),
          current_(current),
          grid_(grid),
          classes_(classes),
          messages_(messages) {}

    /// The New command: a fresh screenset, and the wizard if the object server starts one.
    void offer();
    /// For a wizard that started the painter with these words on its command line.
    void take_over(std::span<const FileArgument> words);

private:
    void run(std::optional<WizardNumbers> numbers);
    bool import();
    void complete(WizardLink& link);
    void write_data_copybook();

    Runtime& runtime_;
    Screens& screens_;
    DatabaseClient& database_;
    ToolCalls& tools_;
    SiblingPrograms& siblings_;
    FormEditorClient& editor_;
    Pointer& pointer_;
    PntToolBlock& tool_;
    const Options& options_;
    FileState& file_;
    ScreensetFile& screenset_;
    Opener& opener_;
    ScreensetView& view_;
    FirstWindow& first_window_;
    Saver& saver_;
    FileDisplay& display_;
    Generators& generators_;
    const CurrentObject& current_;
    WizardGrid& grid_;
    ClassGeneration& classes_;
    Messages& messages_;
    GenerationServer server_{runtime_.programs};
    ScopedHeap windows_{runtime_.heaps};
    bool imported_windows_ = false;
};

}  // namespace qv::painter
