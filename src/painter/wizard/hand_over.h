// A new screenset made by a data-access wizard, a program of its own: the painter imports what the wizard left,
// completes the screenset from the wizard's block, saves it with the files that go with it, and then tells the
// wizard that it may go on.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/document.h"
#include "painter/core/siblings.h"
#include "painter/exchange/data_copybook.h"
#include "painter/files/files.h"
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
    HandOver(Runtime& runtime, Clients& clients, Siblings& siblings, Document& document, Files& files,
             DataCopybook& data_copybook, const CurrentObject& current, WizardGrid& grid, ClassGeneration& classes,
             Messages& messages)
        : runtime_(runtime),
          clients_(clients),
          siblings_(siblings),
          document_(document),
          files_(files),
          data_copybook_(data_copybook),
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
    Clients& clients_;
    Siblings& siblings_;
    Document& document_;
    Files& files_;
    DataCopybook& data_copybook_;
    const CurrentObject& current_;
    WizardGrid& grid_;
    ClassGeneration& classes_;
    Messages& messages_;
    GenerationServer server_{runtime_.programs};
    ScopedHeap windows_{runtime_.heaps};
    bool imported_windows_ = false;
};

}  // namespace qv::painter
