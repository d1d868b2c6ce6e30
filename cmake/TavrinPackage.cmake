# Installs what `find_package(Tavrin)` reads.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tavrin)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TavrinConfig.cmake.in
  package/TavrinConfig.cmake @ONLY)
write_basic_package_version_file(package/TavrinConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)

install(DIRECTORY ${PROJECT_BINARY_DIR}/package/ DESTINATION ${package_dir})
install(EXPORT TavrinTargets NAMESPACE Tavrin:: DESTINATION ${package_dir})
