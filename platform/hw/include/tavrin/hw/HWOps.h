// A minimal `hw` dialect: as much as `seq` and its tests need. This header
// gives all of it.

#ifndef TAVRIN_HW_HWOPS_H
#define TAVRIN_HW_HWOPS_H

#include "tavrin/hw/HWInnerSymbols.h"
#include "tavrin/hw/HWTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "tavrin/hw/HWDialect.h.inc"

#define GET_OP_CLASSES
#include "tavrin/hw/HWOps.h.inc"

#endif // TAVRIN_HW_HWOPS_H
