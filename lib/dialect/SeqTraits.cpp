#include "tavrin/seq/SeqTraits.h"

using namespace mlir;

LogicalResult
tavrin::seq::verifySingleValueGroups(Operation *op, StringRef kind,
                                     ArrayRef<SingleValueGroup> groups,
                                     ArrayRef<int32_t> sizes) {
  for (const SingleValueGroup &group : groups) {
    int32_t size = sizes[group.index];
    if (size != 1 && !(size == 0 && group.mayBeEmpty))
      return op->emitOpError()
             << kind << " group '" << group.name
             << "' requires exactly 1 element, but found " << size;
  }
  return success();
}
