#ifndef TAVRIN_SEQ_SEQOPINTERFACES_TD
#define TAVRIN_SEQ_SEQOPINTERFACES_TD

include "mlir/IR/Interfaces.td"

def Clocked : OpInterface<"Clocked"> {
  let cppNamespace = "::tavrin::seq";
  let description = [{
    An operation that acts on the ticks of one clock. The registers,
    `seq.hlmem` and the three ports of `seq.firmem` implement it.
  }];

  let methods = [
    InterfaceMethod<"Returns the clock.", "::mlir::Value", "getClk">
  ];
}

def Resettable : OpInterface<"Resettable"> {
  let cppNamespace = "::tavrin::seq";
  let description = [{
    An operation whose state a signal may reset to a given value. The registers
    implement it.
  }];

  let methods = [
    InterfaceMethod<"Returns the reset signal, or null if there is none.",
                    "::mlir::Value", "getReset">,
    InterfaceMethod<"Returns the value after a reset, or null if there is none.",
                    "::mlir::Value", "getResetValue">
  ];
}

#endif // TAVRIN_SEQ_SEQOPINTERFACES_TD
