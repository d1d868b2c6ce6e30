"""Prints the examples of the reference as input for --split-input-file."""

import re
import sys

# The values that an example may use without defining them.
INPUTS = """%clk: !seq.clock, %rst: i1, %en: i1, %test: i1, %sel: i1, %bit: i1,
    %d: i8, %zero: i8, %init: !seq.immutable<i8>, %addr: i4, %mask: i2"""


def make_complete(example):
    lines = example.splitlines()
    if example.startswith("!"):
        return f"func.func private @types({', '.join(lines)})"
    if example.startswith("#"):
        return f"module attributes {{example.values = [{', '.join(lines)}]}} {{}}"
    return f"hw.module @example({INPUTS}) {{\n{example}}}"


with open(sys.argv[1], encoding="utf-8") as reference:
    text = reference.read().partition("\n## Enums")[0]

for entry in text.split("\n### ")[1:]:
    examples = re.findall(r"```mlir\n(.*?)```", entry, re.DOTALL)
    if not examples:
        sys.exit(f"no example for {entry.splitlines()[0]}")
    for example in examples:
        print(make_complete(example), "// -----", sep="\n")
