#ifndef TAVRIN_SEQ_FIRMEMORY_H
#define TAVRIN_SEQ_FIRMEMORY_H

#include "tavrin/hw/HWOps.h"
#include "tavrin/seq/SeqAttributes.h"

namespace tavrin::seq {

/// A summary of a generated module that stands for a FIRRTL-flavoured memory.
struct FirMemory {
  /// Fills each field from the attribute of the same name.
  ///
  /// The module must carry every one of them but `maskGran` and
  /// `writeClockIDs`, each of the kind that suits its field, and an array under
  /// `writeClockIDs` must hold integers. This is asserted in every build: a
  /// violation ends the process with a message that names the attribute.
  FirMemory(hw::HWModuleGeneratedOp op);

  uint64_t numReadPorts;
  uint64_t numWritePorts;
  uint64_t numReadWritePorts;
  uint64_t width;
  /// The only attribute that is sign-extended.
  uint64_t depth;
  /// The same as `width`, unless an integer attribute gives it.
  uint64_t maskGran;
  uint64_t readLatency;
  uint64_t writeLatency;
  RUW readUnderWrite;
  WUW writeUnderWrite;
  /// The low 32 bits of each element. Empty unless the attribute is an array.
  llvm::SmallVector<int32_t, 12> writeClockIDs;
  /// Points into the context.
  llvm::StringRef initFilename;
  bool initIsBinary;
  bool initIsInline;
};

} // namespace tavrin::seq

#endif // TAVRIN_SEQ_FIRMEMORY_H
