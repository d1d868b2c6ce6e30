#ifndef TAVRIN_HW_HWDIALECT_TD
#define TAVRIN_HW_HWDIALECT_TD

include "mlir/IR/DialectBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::tavrin::hw";
  let summary = "Hardware modules, constants, arrays and inner symbols";

  let hasConstantMaterializer = 1;
  let useDefaultAttributePrinterParser = 1;
  let useDefaultTypePrinterParser = 1;
  let extraClassDeclaration = [{
  private:
    void registerAttributes();
    void registerTypes();
  }];
}

#endif // TAVRIN_HW_HWDIALECT_TD
