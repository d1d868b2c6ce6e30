#ifndef TAVRIN_COMB_COMBOPS_TD
#define TAVRIN_COMB_COMBOPS_TD

include "mlir/IR/OpBase.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::tavrin::comb";
  let summary = "Combinational logic";
}

def MuxOp : Op<CombDialect, "mux",
    [Pure, AllTypesMatch<["trueValue", "falseValue", "result"]>]> {
  let summary = "Choose one of two values";
  let description = [{
    The result is `trueValue` while `cond` is 1, and `falseValue` while it is 0.

    ```mlir
    %pick = comb.mux %sel, %a, %b : i8
    ```
  }];

  let arguments = (ins I1:$cond, AnyType:$trueValue, AnyType:$falseValue);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $cond `,` $trueValue `,` $falseValue attr-dict `:` type($result)
  }];
}

#endif // TAVRIN_COMB_COMBOPS_TD
