/*
 * Checks segment sizes against the groups that an operation declares, and reports the first single
 * group that does not hold one value.
 */
#include "tavrin/seq/SeqTraits.h"

using namespace mlir;

LogicalResult tavrin::seq::verifySingleValueGroups(Operation *op,
                                                   StringRef kind,
                                                   ArrayRef<ValueGroup> groups,
                                                   ArrayRef<int32_t> sizes) {
  // Both arrays must have the same length. A count of 2 fails even where `mayBeEmpty` lets 0 pass.
  for (auto [group, size] : llvm::zip_equal(groups, sizes))
    if (group.isSingle && size != 1 && !(size == 0 && group.mayBeEmpty))
      return op->emitOpError()
             << kind << " group '" << group.name
             << "' requires exactly 1 element, but found " << size;
  return success();
}
