# The Windows programs are built by a cross build of this same tree, one per architecture, each with
# its Windows test programs. This build's ctest runs them under Wine: the x86_64 tests (win64.*)
# always, the i686 tests (win32.*) on a machine that runs 32-bit code (scripts/runs-32bit.sh finds
# out; -DKV_RUNS_32BIT=yes|no forces its answer, e.g. for a dry run in a throwaway build folder).
# Where they do not run, the i686 test programs and benchmarks are compiled for their diagnostics
# only, and not linked (Project.cmake).
include(ExternalProject)
option(WITH_WIN "Cross-build the Windows programs with MinGW-w64" ON)
set(WIN_ARCHS "x86_64;i686" CACHE STRING "MinGW-w64 architectures to build")
# Release keeps the statically linked programs small and quick to link.
set(WIN_BUILD_TYPE "Release" CACHE STRING "Build type of the Windows builds")
set(KV_RUNS_32BIT "" CACHE STRING "Whether this machine runs 32-bit code: yes, no, or empty to find out")

if(WITH_WIN)
  if("i686" IN_LIST WIN_ARCHS)
    set(probe bash ${CMAKE_SOURCE_DIR}/scripts/runs-32bit.sh)
    if(KV_RUNS_32BIT)
      set(probe ${CMAKE_COMMAND} -E env KV_RUNS_32BIT=${KV_RUNS_32BIT} ${probe})
    endif()
    execute_process(COMMAND ${probe} OUTPUT_VARIABLE runs32 OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(runs32 STREQUAL "yes")
      set(win32_note "32-bit Windows tests run (win32.*)")
    else()
      set(win32_note "32-bit Windows tests not run: this machine cannot run 32-bit code")
    endif()
    message(STATUS "${win32_note}")
    # The test command repeats it after its tests.
    file(WRITE ${CMAKE_BINARY_DIR}/win32-tests.txt "${win32_note}\n")
  endif()
  # The GUI lanes of the Windows builds' tests as CTest resources (one slot each):
  #   ctest --test-dir build --resource-spec-file "$PWD/build/lanes.json" -j8
  set(lanes "")
  math(EXPR last "${KV_GUI_LANES} - 1")
  foreach(i RANGE ${last})
    if(lanes)
      string(APPEND lanes ", ")
    endif()
    string(APPEND lanes "{\"id\": \"${i}\", \"slots\": 1}")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/lanes.json
       "{\n  \"version\": {\"major\": 1, \"minor\": 0},\n  \"local\": [{\n"
       "    \"win64_desktop\": [${lanes}],\n    \"win32_desktop\": [${lanes}]\n  }]\n}\n")
  foreach(arch IN LISTS WIN_ARCHS)
    set(bin ${CMAKE_BINARY_DIR}/win-${arch})
    set(link_tests ON)
    if(arch STREQUAL "i686" AND NOT runs32 STREQUAL "yes")
      set(link_tests OFF)
    endif()
    ExternalProject_Add(win-${arch}
      SOURCE_DIR ${CMAKE_SOURCE_DIR}
      BINARY_DIR ${bin}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-${arch}.cmake
                 -DCMAKE_BUILD_TYPE=${WIN_BUILD_TYPE}
                 -DKV_ASSET_DIR=${KV_ASSET_DIR}
                 -DKV_LINK_TESTS=${link_tests}
                 -DKV_GUI_LANES=${KV_GUI_LANES}
                 -DCMAKE_UNITY_BUILD=${CMAKE_UNITY_BUILD}
                 -DCMAKE_INSTALL_PREFIX=${CMAKE_BINARY_DIR}/dist/win-${arch}
      BUILD_ALWAYS 1
      # The programs as a user gets them, each in a folder of its own with the files it ships
      # with, in dist/win-<arch> (see the install rules of the programs); no test runs there.
      INSTALL_COMMAND ${CMAKE_COMMAND} --install ${bin}
      USES_TERMINAL_BUILD 1
      DEPENDS kv_assets)
    if(arch STREQUAL "x86_64" OR (arch STREQUAL "i686" AND runs32 STREQUAL "yes"))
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
