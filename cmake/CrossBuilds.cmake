# The Windows programs are built by a cross build of this same tree, one per architecture.
# x86_64 is tested under 64-bit Wine from this build's ctest; i686 is built (and checked for its
# imports) only, since this kind of machine cannot run 32-bit code.
include(ExternalProject)
option(WITH_WIN "Cross-build the Windows programs with MinGW-w64" ON)
set(WIN_ARCHS "x86_64;i686" CACHE STRING "MinGW-w64 architectures to build")
# Release keeps the statically linked programs small and quick to link.
set(WIN_BUILD_TYPE "Release" CACHE STRING "Build type of the Windows builds")

if(WITH_WIN)
  foreach(arch IN LISTS WIN_ARCHS)
    set(bin ${CMAKE_BINARY_DIR}/win-${arch})
    ExternalProject_Add(win-${arch}
      SOURCE_DIR ${CMAKE_SOURCE_DIR}
      BINARY_DIR ${bin}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-${arch}.cmake
                 -DCMAKE_BUILD_TYPE=${WIN_BUILD_TYPE}
                 -DKV_ASSET_DIR=${KV_ASSET_DIR}
      BUILD_ALWAYS 1
      INSTALL_COMMAND ""
      USES_TERMINAL_BUILD 1
      DEPENDS kv_assets)
    if(arch STREQUAL "x86_64")
      file(WRITE ${CMAKE_BINARY_DIR}/win-${arch}-tests.cmake "subdirs(\"${bin}\")\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/win-${arch}-tests.cmake)
    endif()
  endforeach()
endif()

if(WITH_WIN)
  add_test(NAME native.windows_imports
           COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check-imports.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(native.windows_imports PROPERTIES TIMEOUT 120)
endif()
