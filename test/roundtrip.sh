# Prints the IR in the file $1, and fails unless nothing is lost on the way
# through the custom form, the generic form and bytecode. Version 5 is the last
# to store segment sizes as an attribute.
set -euo pipefail

generic=$(tavrin-opt "$1" --mlir-print-op-generic)
for form in "" --mlir-print-op-generic --emit-bytecode \
  "--emit-bytecode --emit-bytecode-version=5"; do
  tavrin-opt "$1" $form | tavrin-opt --mlir-print-op-generic |
    diff -u --label original --label "after ${form:-the custom form}" \
      <(printf '%s\n\n' "$generic") - >&2
done
tavrin-opt "$1"
