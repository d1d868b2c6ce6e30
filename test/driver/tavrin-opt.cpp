// The driver behind the tests, the examples and the benchmark.

#include "tavrin/comb/CombOps.h"
#include "tavrin/seq/SeqOps.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

using namespace mlir;
using namespace tavrin;

int main(int argc, char **argv) {
  registerCanonicalizerPass();
  registerCSEPass();

  DialectRegistry registry;
  registry.insert<seq::SeqDialect, hw::HWDialect, comb::CombDialect,
                  arith::ArithDialect, func::FuncDialect>();
  // Simplifying `seq` creates `hw` operations, even where the input has none.
  registry.addExtension(+[](MLIRContext *context, seq::SeqDialect *) {
    context->loadDialect<hw::HWDialect>();
  });

  return asMainReturnCode(
      MlirOptMain(argc, argv, "Test driver for the seq dialect\n", registry));
}
