#include "tavrin/seq/SeqOps.h"

#include "mlir/Analysis/TopologicalSortUtils.h"
#include "mlir/IR/RegionKindInterface.h"
#include "llvm/ADT/MapVector.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

/// Returns where in `block` one operation can stand for all of `initials`: at
/// the start, unless it has to follow an input. There is no such place if other
/// logic needs one of their results before that input is defined.
static std::optional<Block::iterator>
findMergePoint(Block *block, ArrayRef<Operation *> initials) {
  // A region of several blocks has dominance, whatever operation holds it.
  Region &region = *block->getParent();
  if (region.hasOneBlock() && mayBeGraphRegion(region))
    return block->begin();

  Operation *lastInput = nullptr;
  for (Operation *initial : initials)
    for (Value input : initial->getOperands())
      if (Operation *def = input.getDefiningOp();
          def && def->getBlock() == block && !isa<InitialOp>(def) &&
          (!lastInput || lastInput->isBeforeInBlock(def)))
        lastInput = def;
  if (!lastInput)
    return block->begin();

  for (Operation *initial : initials)
    for (Operation *user : initial->getUsers())
      if (Operation *use = block->findAncestorOpInBlock(*user);
          use && !isa<InitialOp>(use) && !lastInput->isBeforeInBlock(use))
        return std::nullopt;
  return std::next(lastInput->getIterator());
}

/// Replaces `initials`, which are in topological order, by one operation. The
/// body of the first grows into the merged body.
static InitialOp merge(OpBuilder &builder, ArrayRef<Operation *> initials) {
  auto first = cast<InitialOp>(initials.front());
  Block &body = first.getBody().front();
  Operation *yield = &body.back();
  SmallVector<Value> inputs(first.getInputs());

  // What the merged body computes for each result so far.
  llvm::MapVector<Value, Value> yielded;
  auto recordYielded = [&](Operation *initial, Operation &terminator) {
    for (auto [result, value] :
         llvm::zip(initial->getResults(), terminator.getOperands()))
      yielded.insert({result, value});
  };
  recordYielded(first, *yield);

  for (Operation *later : initials.drop_front()) {
    Block &laterBody = cast<InitialOp>(later).getBody().front();
    for (auto [input, arg] :
         llvm::zip(later->getOperands(), laterBody.getArguments())) {
      Value inside = yielded.lookup(input);
      if (!inside) {
        inside = body.addArgument(arg.getType(), input.getLoc());
        inputs.push_back(input);
      }
      arg.replaceAllUsesWith(inside);
    }
    recordYielded(later, laterBody.back());
    laterBody.back().erase();
    body.getOperations().splice(yield->getIterator(),
                                laterBody.getOperations());
  }
  yield->setOperands(llvm::to_vector(yielded.values()));

  auto merged =
      InitialOp::create(builder, first.getLoc(), yield->getOperandTypes());
  merged.getInputsMutable().append(inputs);
  merged.getBody().takeBody(first.getBody());
  for (auto [old, result] : llvm::zip(yielded.keys(), merged.getResults()))
    old.replaceAllUsesWith(result);
  for (Operation *initial : llvm::reverse(initials))
    initial->erase();
  return merged;
}

FailureOr<InitialOp> seq::mergeInitialOps(Block *block) {
  SmallVector<Operation *> initials(block->getOps<InitialOp>());
  if (initials.size() < 2)
    return initials.empty() ? InitialOp() : cast<InitialOp>(initials.front());

  std::optional<Block::iterator> point = findMergePoint(block, initials);
  if (!point || !computeTopologicalSorting(initials))
    return block->getParentOp()->emitError(
        "initial ops cannot be topologically sorted");

  OpBuilder builder(block, *point);
  return merge(builder, initials);
}
