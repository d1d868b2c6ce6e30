#include "dialect/Simplify.h"
#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin::seq;

/// An enable or a mask that is all ones holds nothing back, just like none.
static bool dropIfAllOnes(Operation *port, MutableOperandRange optional,
                          PatternRewriter &rewriter) {
  if (optional.empty() || !isConstantAllOnes(optional[0].get()))
    return false;
  rewriter.modifyOpInPlace(port, [&] { optional.clear(); });
  return true;
}

template <typename WritingPortOp>
static LogicalResult dropTrueEnableAndMask(WritingPortOp port,
                                           PatternRewriter &rewriter) {
  bool droppedEnable = dropIfAllOnes(port, port.getEnableMutable(), rewriter);
  bool droppedMask = dropIfAllOnes(port, port.getMaskMutable(), rewriter);
  return success(droppedEnable || droppedMask);
}

/// Returns true if the port is disabled, masks every bit, or never ticks.
template <typename WritingPortOp>
static bool neverWrites(WritingPortOp port) {
  return isConstantZero(port.getEnable()) || isConstantZero(port.getMask()) ||
         port.getClk().template getDefiningOp<ConstClockOp>();
}

/// A write port that never writes does nothing. It still stays with a memory
/// that has a symbol, or that is declared out of sight, since other IR may
/// count on the ports of that memory.
static LogicalResult eraseIdleWritePort(FirMemWriteOp port,
                                        PatternRewriter &rewriter) {
  auto memory = port.getMemory().getDefiningOp<FirMemOp>();
  if (!memory || memory.getInnerSymAttr())
    return failure();
  rewriter.eraseOp(port);
  return success();
}

/// A read-write port that never writes only reads.
static LogicalResult replaceByReadPort(FirMemReadWriteOp port,
                                       PatternRewriter &rewriter) {
  DictionaryAttr attrs = port->getDiscardableAttrDictionary();
  auto read = rewriter.replaceOpWithNewOp<FirMemReadOp>(
      port, port.getMemory(), port.getAddress(), port.getClk(),
      port.getEnable());
  rewriter.modifyOpInPlace(read, [&] { read->setDiscardableAttrs(attrs); });
  return success();
}

LogicalResult FirMemReadOp::canonicalize(FirMemReadOp port,
                                         PatternRewriter &rewriter) {
  return success(dropIfAllOnes(port, port.getEnableMutable(), rewriter));
}

LogicalResult FirMemWriteOp::canonicalize(FirMemWriteOp port,
                                          PatternRewriter &rewriter) {
  if (neverWrites(port))
    return eraseIdleWritePort(port, rewriter);
  return dropTrueEnableAndMask(port, rewriter);
}

LogicalResult FirMemReadWriteOp::canonicalize(FirMemReadWriteOp port,
                                              PatternRewriter &rewriter) {
  if (neverWrites(port) || isConstantZero(port.getMode()))
    return replaceByReadPort(port, rewriter);
  return dropTrueEnableAndMask(port, rewriter);
}
