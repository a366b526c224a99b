// Names for new objects: the prefix of the kind and the smallest number that makes it unique in the screenset.
#pragma once

#include "formeditor/core/call.h"

namespace qv::formeditor {

/// Picks one of the prefixes.
using NamePrefix = FemNamePrefixes::Prefix FemNamePrefixes::*;

/// Null for a kind that has no names.
NamePrefix prefix_of(const ControlRecord& control);

class DefaultNames {
public:
    explicit DefaultNames(StoreClient& store) : store_(store) {}

    FemStatus set_prefixes(const Call& call);

    /// Blank when the prefix is, or when the caller wants no name.
    Outcome<FsiName> for_new(NamePrefix prefix, const FemParmBlock& block) const;
    /// With a blank prefix, the original's name less its number is the stem.
    Outcome<FsiName> for_copy(NamePrefix prefix, std::string_view original, const FemParmBlock& block) const;

    FemStatus make_unique(const Call& call) const;
    void create_name(FemNameRequest& request) const;

private:
    struct Search {
        FsiName name;  ///< The last one tried.
        FemStatus status = FemStatus::ok;
    };

    Search number(std::string_view stem) const;
    /// The prefix, or the suggestion when there is none. A blank prefix, or a stem that starts with a space, leaves
    /// the suggestion without its number.
    std::string_view stem_of_suggestion(NamePrefix prefix, std::string_view suggestion) const;
    Outcome<FsiName> numbered(std::string_view stem, const FemParmBlock& block) const;

    StoreClient& store_;
    FemNamePrefixes prefixes_;
};

}  // namespace qv::formeditor
