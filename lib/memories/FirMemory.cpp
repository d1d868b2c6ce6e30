/*
 * Copies the attributes of a generated memory module into the plain fields of `FirMemory`. A
 * required attribute that is missing or of the wrong kind ends the program with a fatal error, so
 * construction never reports failure to its caller. Only `maskGran` and `writeClockIDs` may be
 * absent.
 */
#include "tavrin/seq/FirMemory.h"

using namespace mlir;
using namespace tavrin::seq;

/// Returns `attr`, which was found under `name` and must be an `AttrT`.
template <typename AttrT>
static AttrT require(Attribute attr, StringRef name) {
  if (auto typed = dyn_cast_if_present<AttrT>(attr))
    return typed;
  llvm::report_fatal_error("generated memory module: attribute '" + name +
                           "' is missing or of the wrong kind");
}

template <typename AttrT>
static auto getRequired(Operation *op, StringRef name) {
  return require<AttrT>(op->getAttr(name), name).getValue();
}

static uint64_t getLowBits(const APInt &value) {
  // `getZExtValue` asserts if the value needs more than 64 bits, so higher bits are cut off first.
  return value.zextOrTrunc(64).getZExtValue();
}

FirMemory::FirMemory(hw::HWModuleGeneratedOp op) {
  auto getUnsigned = [&](StringRef name) {
    return getLowBits(getRequired<IntegerAttr>(op, name));
  };

  // Unlike the other numbers, the depth is sign-extended: an `i8` attribute with all bits set
  // becomes 64 one bits here, where `getUnsigned` would give 255.
  depth = getLowBits(getRequired<IntegerAttr>(op, "depth").sextOrTrunc(64));
  numReadPorts = getUnsigned("numReadPorts");
  numWritePorts = getUnsigned("numWritePorts");
  numReadWritePorts = getUnsigned("numReadWritePorts");
  readLatency = getUnsigned("readLatency");
  writeLatency = getUnsigned("writeLatency");
  width = getUnsigned("width");
  auto granularity = op->getAttrOfType<IntegerAttr>("maskGran");
  // Falls back on `width`, which must therefore be read before this.
  maskGran = granularity ? getLowBits(granularity.getValue()) : width;

  readUnderWrite = getRequired<RUWAttr>(op, "readUnderWrite");
  writeUnderWrite = getRequired<WUWAttr>(op, "writeUnderWrite");
  if (auto ids = op->getAttrOfType<ArrayAttr>("writeClockIDs"))
    for (Attribute id : ids)
      writeClockIDs.push_back(static_cast<int32_t>(
          getLowBits(require<IntegerAttr>(id, "writeClockIDs").getValue())));

  initFilename = getRequired<StringAttr>(op, "initFilename");
  initIsBinary = getRequired<BoolAttr>(op, "initIsBinary");
  initIsInline = getRequired<BoolAttr>(op, "initIsInline");
}
