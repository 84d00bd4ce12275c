# Build-wide settings and the helpers every folder uses to declare tests.
#
#   kv_test(NAME n SOURCES ... LIBS ... [NATIVE_ONLY] [WINE_ONLY] [GUI] [XVFB] [TIMEOUT s])
#     A GoogleTest program. Native builds register it as "native.<n>", the Windows builds as
#     "win64.<n>" (x86_64) and "win32.<n>" (i686), run under Wine through the emulator script.
#     GUI tests run in GUI lanes: each lane is a Wine prefix of its own (own server and desktop),
#     and a lane runs one GUI test at a time, so GUI tests in different lanes run side by side (GUI
#     tests with the same working folder still one after another: they may share files). CTest
#     hands out the lanes as the resource <prefix>_desktop when it runs with the lanes' resource file
#     (lanes.json in the top build folder; scripts/test-all.sh passes it); without it, the emulator
#     takes the first free lane itself. XVFB tests run with the X11 driver under xvfb-run on the one
#     X11 prefix, one at a time (lock "xvfb"). The top build's ctest includes the win32 tests only
#     on a machine that runs 32-bit code (CrossBuilds.cmake); elsewhere the i686 test programs are
#     compiled for their diagnostics only (-fsyntax-only: their errors are seen everywhere) and not
#     linked.
#     The test program's own sources are compiled at -O1 in the optimised builds: the code under
#     test keeps the build's level, and the tests' meaning does not depend on theirs.

option(SANITIZE "Build native code with address and undefined-behaviour sanitizers" OFF)
# Whether this build links its test programs and benchmarks: the i686 build on a machine that
# cannot run 32-bit code only compiles them (CrossBuilds.cmake).
option(KV_LINK_TESTS "Link the test programs and benchmarks" ON)
# How many GUI lanes (Wine prefixes that each run one GUI test at a time) a Windows build has.
set(KV_GUI_LANES 4 CACHE STRING "GUI lanes of a Windows build's tests")
# The 32-bit programs compute with the x87 unit, which keeps more digits than SSE; a native build
# with x87 arithmetic runs the window-free tests the same way, so a figure that differs between the
# two is caught on any machine.
option(X87_MATH "Build native code with x87 floating point (-mfpmath=387), as the i686 programs compute" OFF)

if(MSVC)
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A unity build (the test command's) compiles several files as one: a fixture of a file's own
    # (anonymous namespace) then looks to GCC like a header's.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endif()

if(WIN32)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
  set(KV_TEST_PREFIX "win64")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(KV_TEST_PREFIX "win32")
  endif()
  # Wine prefix and emulator script for this build tree. Each Windows build has prefixes of its own
  # (so a Wine server, desktop and clipboard of its own): its tests may run beside the other's.
  set(WINE_PREFIX_BASE "${CMAKE_BINARY_DIR}/wineprefix")
  # The CTest resource of this build's GUI lanes, and the variable in which CTest names the lane.
  set(KV_LANE_RESOURCE ${KV_TEST_PREFIX}_desktop)
  string(TOUPPER ${KV_LANE_RESOURCE} KV_LANE_RESOURCE_VAR)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(KV_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run.sh)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KV_WINE_RUN})
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(KV_GTEST_LIBS GTest::gtest)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
  endif()
  # The fixture that starts and stops this build's Wine servers, the main prefix's and the GUI
  # lanes' (win64.wine_start, win32.wine_start).
  set(KV_WINE_FIXTURE ${KV_TEST_PREFIX}.wine)
  add_test(NAME ${KV_TEST_PREFIX}.wine_start COMMAND ${KV_WINE_RUN} --start)
  add_test(NAME ${KV_TEST_PREFIX}.wine_stop COMMAND ${KV_WINE_RUN} --stop)
  set_tests_properties(${KV_TEST_PREFIX}.wine_start PROPERTIES FIXTURES_SETUP ${KV_WINE_FIXTURE} TIMEOUT 300)
  set_tests_properties(${KV_TEST_PREFIX}.wine_stop PROPERTIES FIXTURES_CLEANUP ${KV_WINE_FIXTURE} TIMEOUT 60)
else()
  set(KV_TEST_PREFIX "native")
  find_package(GTest REQUIRED)
  set(KV_GTEST_LIBS GTest::gtest)
  if(SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
  if(X87_MATH)
    add_compile_options(-mfpmath=387)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -mfpmath=387)
    check_cxx_source_compiles("#if __FLT_EVAL_METHOD__ != 2
                               #error no x87 arithmetic
                               #endif
                               int main() { return 0; }" KV_HAS_X87_MATH)
    unset(CMAKE_REQUIRED_FLAGS)
    if(NOT KV_HAS_X87_MATH)
      message(FATAL_ERROR "X87_MATH: this compiler does not compute with the x87 unit (-mfpmath=387)")
    endif()
  endif()
endif()

# A target of a build that does not link its test programs (KV_LINK_TESTS off): its sources are
# compiled for their diagnostics only (syntax-only.sh; an empty object file stands for each) and,
# for a program, its link step does nothing.
function(kv_compile_only target)
  set_target_properties(${target} PROPERTIES RULE_LAUNCH_COMPILE "sh ${KV_SYNTAX_ONLY}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_target_properties(${target} PROPERTIES RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E true")
  endif()
endfunction()
set(KV_SYNTAX_ONLY ${CMAKE_CURRENT_LIST_DIR}/syntax-only.sh)

# What only the tests of a build that does not link them use: the test programs' libraries
# (GoogleTest, the shared main, libraries named *_testing), the programs that link them (the test
# programs, and others found through interface libraries too) and the benchmarks.
function(kv_is_test_library lib out)
  set(${out} NO PARENT_SCOPE)
  if(NOT TARGET ${lib})
    return()
  endif()
  get_target_property(aliased ${lib} ALIASED_TARGET)
  if(aliased)
    set(lib ${aliased})
  endif()
  if(lib MATCHES "^(gtest|kv_test_main|.*_testing)$")
    set(${out} YES PARENT_SCOPE)
    return()
  endif()
  get_target_property(type ${lib} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links)
      kv_is_test_library(${l} found)
      if(found)
        set(${out} YES PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
endfunction()
function(kv_compile_only_test_code dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    kv_is_test_library(${target} test_library)
    set(uses_tests NO)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(links ${target} LINK_LIBRARIES)
      foreach(l IN LISTS links)
        kv_is_test_library(${l} found)
        if(found)
          set(uses_tests YES)
        endif()
      endforeach()
    endif()
    if((test_library AND type STREQUAL "STATIC_LIBRARY") OR uses_tests OR
       (type STREQUAL "EXECUTABLE" AND target MATCHES "_bench$"))
      kv_compile_only(${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kv_compile_only_test_code(${sub})
  endforeach()
endfunction()
if(NOT KV_LINK_TESTS)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kv_compile_only_test_code ${CMAKE_SOURCE_DIR})
endif()

function(kv_test)
  cmake_parse_arguments(T "NATIVE_ONLY;WINE_ONLY;GUI;XVFB;NO_MAIN" "NAME;TIMEOUT;WORKDIR" "SOURCES;LIBS" ${ARGN})
  if(T_NATIVE_ONLY AND WIN32)
    return()
  endif()
  if((T_WINE_ONLY OR T_GUI OR T_XVFB) AND NOT WIN32)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${KV_GTEST_LIBS})
  if(NOT T_NO_MAIN)
    target_link_libraries(${T_NAME} PRIVATE kv_test_main)
  endif()
  # The test's own code at -O1 where the build optimises (the sanitizer build's -O0 stays).
  if(NOT MSVC)
    target_compile_options(${T_NAME} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
  endif()
  # Without KV_LINK_TESTS the program is compiled for its diagnostics only (kv_compile_only_test_code
  # finds it by its libraries) and still registered (folders may set properties of their tests);
  # the top build's ctest does not include this build's tests.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(NOT T_WORKDIR)
    set(T_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(test_name ${KV_TEST_PREFIX}.${T_NAME})
  if(T_XVFB)
    add_test(NAME ${test_name}
             COMMAND xvfb-run -a -s "-screen 0 1024x768x24" env WINE_GRAPHICS=x11
                     ${KV_WINE_RUN} $<TARGET_FILE:${T_NAME}>
             WORKING_DIRECTORY ${T_WORKDIR})
    set_tests_properties(${test_name} PROPERTIES RESOURCE_LOCK xvfb)
  else()
    add_test(NAME ${test_name} COMMAND ${T_NAME} WORKING_DIRECTORY ${T_WORKDIR})
  endif()
  set_tests_properties(${test_name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(WIN32)
    set_tests_properties(${test_name} PROPERTIES FIXTURES_REQUIRED ${KV_WINE_FIXTURE})
    if(T_GUI)
      # One GUI test at a time in each lane; and one at a time in each working folder, where GUI
      # tests may keep files of the same name (the lanes' prefixes are apart, the folder is not).
      file(RELATIVE_PATH workdir ${CMAKE_BINARY_DIR} ${T_WORKDIR})
      set_tests_properties(${test_name} PROPERTIES RESOURCE_GROUPS ${KV_LANE_RESOURCE}:1
                                                   ENVIRONMENT_MODIFICATION KV_WINE_LANE=set:auto
                                                   RESOURCE_LOCK ${KV_TEST_PREFIX}.gui:${workdir})
    endif()
    if(T_GUI OR T_XVFB)
      # The long tests first on a fresh build folder (CTest knows their times after one run).
      set_tests_properties(${test_name} PROPERTIES COST ${T_TIMEOUT})
    endif()
  endif()
endfunction()
