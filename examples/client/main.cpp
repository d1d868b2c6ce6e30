// Builds, verifies and prints a register that starts at 42.

#include "tavrin/hw/HWOps.h"
#include "tavrin/seq/SeqOps.h"

#include "mlir/IR/OwningOpRef.h"
#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace tavrin;

int main() {
  MLIRContext context;
  // `seq` creates `hw` operations, but leaves loading `hw` to its client.
  context.loadDialect<seq::SeqDialect, hw::HWDialect>();

  ImplicitLocOpBuilder builder(UnknownLoc::get(&context), &context);
  Type inputs[] = {builder.getI8Type(), builder.getType<seq::ClockType>()};
  OwningOpRef<hw::HWModuleOp> circuit =
      hw::HWModuleOp::create(builder, "delay", inputs);
  Block *body = circuit->getBody();
  builder.setInsertionPointToStart(body);

  Value start = seq::createConstantInitialValue(builder, builder.getLoc(),
                                                builder.getI8IntegerAttr(42));
  Value data = seq::CompRegOp::create(builder, body->getArgument(0),
                                      body->getArgument(1), /*reset=*/Value(),
                                      /*resetValue=*/Value(), "data", start);
  body->getTerminator()->setOperands(data);

  if (failed(verify(*circuit)))
    return 1;
  circuit->print(llvm::outs());
  return 0;
}
