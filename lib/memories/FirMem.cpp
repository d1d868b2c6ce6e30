#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

void FirMemOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  if (StringAttr name = getNameAttr(); name && !name.empty())
    setName(getMemory(), name.getValue());
}

std::optional<size_t> FirMemOp::getTargetResultIndex() { return 0; }

/// What is written to a memory that is never read cannot be observed.
static LogicalResult eraseUnread(FirMemOp memory, PatternRewriter &rewriter) {
  if (!llvm::all_of(memory->getUsers(), llvm::IsaPred<FirMemWriteOp>))
    return failure();
  for (Operation *port : llvm::make_early_inc_range(memory->getUsers()))
    rewriter.eraseOp(port);
  rewriter.eraseOp(memory);
  return success();
}

/// A memory that is neither written nor initialised holds undefined words,
/// which may as well be zero.
static LogicalResult replaceUnwrittenByZero(FirMemOp memory,
                                            PatternRewriter &rewriter) {
  if (memory.getInitAttr() ||
      !llvm::all_of(memory->getUsers(), llvm::IsaPred<FirMemReadOp>))
    return failure();
  // The data of a port is a signless integer, so the zero needs no bitcast.
  for (Operation *port : llvm::make_early_inc_range(memory->getUsers()))
    rewriter.replaceOpWithNewOp<hw::ConstantOp>(
        port, APInt::getZero(hw::getBitWidth(port->getResult(0).getType())));
  rewriter.eraseOp(memory);
  return success();
}

LogicalResult FirMemOp::canonicalize(FirMemOp memory,
                                     PatternRewriter &rewriter) {
  // Other IR may read or write a memory that has a symbol.
  if (memory.getInnerSymAttr())
    return failure();
  return success(succeeded(eraseUnread(memory, rewriter)) ||
                 succeeded(replaceUnwrittenByZero(memory, rewriter)));
}
