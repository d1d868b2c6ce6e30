/*
 * Builds and verifies `seq.initial`, whose body computes values that leave it wrapped in an
 * immutable type. Inside the body the plain types are used: result types are wrapped on the way
 * out, and inputs appear unwrapped as block arguments. The helpers at the end create such an
 * operation around a constant or a cloned operation, and look up the plain value behind a result.
 */
#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

void InitialOp::build(OpBuilder &builder, OperationState &state,
                      TypeRange innerTypes, std::function<void()> buildBody) {
  // `createBlock` moves the builder into the new block, so that `buildBody` fills it. The guard
  // then puts the insertion point back. A callback that creates operations must use this same
  // builder.
  OpBuilder::InsertionGuard guard(builder);
  builder.createBlock(state.addRegion());
  for (Type type : innerTypes)
    state.addTypes(ImmutableType::get(type));
  if (buildBody)
    buildBody();
}

static Type getInnerType(Value value) {
  return cast<ImmutableType>(value.getType()).getInnerType();
}

LogicalResult InitialOp::verify() {
  auto expectType = [&](Type expected, Type actual) -> LogicalResult {
    if (expected != actual)
      return emitError() << expected << " is expected but got " << actual;
    return success();
  };

  // That the last operation is a `seq.yield` is checked later, with the body.
  Block &body = getBody().front();
  OperandRange yielded = body.back().getOperands();
  // The counts must be compared first, because `zip_equal` requires ranges of equal length. The
  // same holds for the block arguments below.
  if (yielded.size() != getNumResults())
    return emitError("result type doesn't match with the terminator");
  // A result of immutable `i8` needs a yielded `i8`.
  for (auto [result, value] : llvm::zip_equal(getResults(), yielded))
    if (failed(expectType(getInnerType(result), value.getType())))
      return failure();

  if (body.getNumArguments() != getInputs().size())
    return emitError("operand type doesn't match with the block arg");
  for (auto [arg, input] : llvm::zip_equal(body.getArguments(), getInputs()))
    if (failed(expectType(arg.getType(), getInnerType(input))))
      return failure();
  return success();
}

/// Creates a `seq.initial` that yields the results, of the given types, of the
/// operation that `createValues` makes in its body.
static TypedValue<ImmutableType>
createInitialValue(OpBuilder &builder, Location loc, TypeRange types,
                   function_ref<Operation *()> createValues) {
  auto initial = InitialOp::create(builder, loc, types, [&] {
    YieldOp::create(builder, loc, createValues()->getResults());
  });
  // Only the first result is returned, even if the operation in the body has several and the
  // `seq.initial` therefore has as many.
  return cast<TypedValue<ImmutableType>>(initial.getResult(0));
}

TypedValue<ImmutableType> seq::createConstantInitialValue(OpBuilder builder,
                                                          Location loc,
                                                          IntegerAttr value) {
  return createInitialValue(builder, loc, value.getType(), [&] {
    return hw::ConstantOp::create(builder, loc, value);
  });
}

TypedValue<ImmutableType> seq::createConstantInitialValue(OpBuilder builder,
                                                          Operation *op) {
  // Without a result, `getResult(0)` in `createInitialValue` would be out of range.
  assert(op->getNumResults() != 0 && "an initial value needs a result");
  return createInitialValue(builder, op->getLoc(), op->getResultTypes(),
                            [&] { return builder.clone(*op); });
}

Value seq::unwrapImmutableValue(TypedValue<ImmutableType> value) {
  // Both casts are preconditions: the value must be a result of a `seq.initial`, not a block
  // argument.
  auto result = cast<OpResult>(value);
  Block &body = cast<InitialOp>(result.getOwner()).getBody().front();
  // Result n is operand n of the terminator, the pairing that `verify` checks.
  return body.back().getOperand(result.getResultNumber());
}
