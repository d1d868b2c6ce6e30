#include "tavrin/seq/SeqOpInterfaces.h"

#include "tavrin/seq/SeqOpInterfaces.cpp.inc"
