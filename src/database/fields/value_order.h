// The canonical form of a table of allowed values: ascending, and with nothing in it twice.
#pragma once

#include "interfaces/db_pmfa_record.h"
#include "interfaces/db_pva_record.h"

namespace qv::database {

/// Drops empty values, sorts, joins ranges that overlap and drops values that a range covers. The record must not
/// claim more entries than it holds.
void order_values(DbPvaRecord& record, FieldType type);

}  // namespace qv::database
