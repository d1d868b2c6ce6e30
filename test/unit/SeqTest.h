#ifndef TAVRIN_TEST_UNIT_SEQTEST_H
#define TAVRIN_TEST_UNIT_SEQTEST_H

#include "tavrin/comb/CombOps.h"
#include "tavrin/seq/SeqOps.h"

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include <gtest/gtest.h>

namespace tavrin::seq {

/// A context with the dialects loaded, and a builder inside an empty circuit.
class SeqTest : public ::testing::Test {
protected:
  SeqTest() {
    context.loadDialect<SeqDialect, hw::HWDialect, comb::CombDialect>();
    circuit = hw::HWModuleOp::create(b, "top", mlir::TypeRange());
    b.setInsertionPointToStart(circuit->getBody());
  }

  mlir::Type type(llvm::StringRef text) {
    return mlir::parseType(text, &context);
  }

  /// Adds an input of the given type to the circuit.
  mlir::Value input(llvm::StringRef typeText) {
    return circuit->getBody()->addArgument(type(typeText), b.getLoc());
  }

  /// Returns the message with which `op` fails verification, or "".
  std::string verifierError(mlir::Operation *op) {
    errors.clear();
    bool valid = succeeded(mlir::verify(op));
    EXPECT_EQ(valid, errors.empty());
    return errors;
  }

  /// Returns the operations of the circuit as text, one a line, without
  /// indentation or trailing blanks. The circuit must verify.
  std::string body() {
    EXPECT_EQ(verifierError(*circuit), "");
    mlir::AsmState state(*circuit);
    std::string text;
    for (mlir::Operation &op : circuit->getBody()->without_terminator()) {
      std::string line;
      llvm::raw_string_ostream stream(line);
      op.print(stream, state);
      text += llvm::StringRef(line).trim().str() + "\n";
    }
    return text;
  }

  static std::string print(mlir::Operation *op,
                           mlir::OpPrintingFlags flags = {}) {
    std::string text;
    llvm::raw_string_ostream stream(text);
    op->print(stream, flags.useLocalScope());
    return text;
  }

  mlir::MLIRContext context{mlir::MLIRContext::Threading::DISABLED};
  mlir::ImplicitLocOpBuilder b{mlir::UnknownLoc::get(&context), &context};
  mlir::OwningOpRef<hw::HWModuleOp> circuit;

  /// The text of the diagnostics so far.
  std::string errors;
  mlir::ScopedDiagnosticHandler handler{
      &context,
      [this](mlir::Diagnostic &diagnostic) { errors += diagnostic.str(); }};
};

} // namespace tavrin::seq

#endif // TAVRIN_TEST_UNIT_SEQTEST_H
