import os
import shlex
import sys

import lit.formats

config.name = "Tavrin"
config.test_format = lit.formats.ShTest()
config.suffixes = [".mlir", ".test"]
config.test_source_root = os.path.dirname(__file__)
config.environment["PATH"] = os.pathsep.join(
    config.tool_dirs + [config.environment["PATH"]]
)

# A rewrite that never ends must fail its test rather than stall the run.
config.substitutions.append(("%{canonicalize}", "timeout 60 tavrin-opt --canonicalize"))

# Prints the test file, and fails unless that text, the generic form and both
# encodings of bytecode all read back to it.
config.substitutions.append(
    (
        "%{roundtrip}",
        "bash " + shlex.quote(os.path.join(config.test_source_root, "roundtrip.sh")),
    )
)
config.substitutions.append(("%{python}", shlex.quote(sys.executable)))
config.substitutions.append(
    ("%{root}", shlex.quote(os.path.dirname(config.test_source_root)))
)
