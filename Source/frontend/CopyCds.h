#pragma once

#include <tavernwick/platform/data/ClientDataSet.h>

namespace tavernwick {

/// Makes `dest` an open, writable copy of the structure and the records of `source`, without indexes. No
/// handler of `dest` runs, and `source` returns to its record. False, with nothing touched, when `source` is
/// closed. The flag has no effect.
bool CopyCds(TDataSet& source, TClientDataSet& dest, bool flag = false);

} // namespace tavernwick
