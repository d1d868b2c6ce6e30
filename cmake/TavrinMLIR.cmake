# Finds MLIR 22: the one in MLIR_DIR (a CMake or an environment variable) if
# that is set, and otherwise the one that llvm-config-22 belongs to.

find_program(TAVRIN_LLVM_CONFIG llvm-config-22)
if(TAVRIN_LLVM_CONFIG)
  execute_process(COMMAND ${TAVRIN_LLVM_CONFIG} --prefix
    OUTPUT_VARIABLE llvm_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
find_package(MLIR REQUIRED CONFIG HINTS ${llvm_prefix})

if(NOT LLVM_VERSION_MAJOR EQUAL 22)
  message(FATAL_ERROR
    "MLIR 22 is required, but ${MLIR_DIR} holds ${LLVM_PACKAGE_VERSION}")
endif()
if(NOT TARGET MLIR OR NOT TARGET LLVM)
  message(FATAL_ERROR "${MLIR_DIR} lacks the shared libMLIR or libLLVM")
endif()
if(NOT LLVM_ENABLE_RTTI)
  add_compile_options(-fno-rtti)
endif()
