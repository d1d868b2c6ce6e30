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

root = os.path.dirname(config.test_source_root)
config.substitutions += [
    # lit leaves its own paths unquoted, which fails in a folder with a blank.
    *((path, f"'{path}'") for path in ("%s", "%S", "%t")),
    # A rewrite that never ends must fail its test rather than stall the run.
    ("%{canonicalize}", "timeout 60 tavrin-opt --canonicalize=test-convergence"),
    ("%{roundtrip}", "bash " + shlex.quote(f"{root}/test/roundtrip.sh")),
    ("%{python}", shlex.quote(sys.executable)),
    ("%{root}", shlex.quote(root)),
    ("%{generated-docs}", shlex.quote(config.generated_docs)),
]
