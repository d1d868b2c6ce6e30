// A minimal `comb` dialect: the multiplexer that `seq` recognises.

#ifndef TAVRIN_COMB_COMBOPS_H
#define TAVRIN_COMB_COMBOPS_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "tavrin/comb/CombDialect.h.inc"

#define GET_OP_CLASSES
#include "tavrin/comb/CombOps.h.inc"

#endif // TAVRIN_COMB_COMBOPS_H
