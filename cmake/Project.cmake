# Build-wide settings and the helpers every folder uses to declare tests.
#
#   kv_test(NAME n SOURCES ... LIBS ... [NATIVE_ONLY] [WINE_ONLY] [GUI] [XVFB] [TIMEOUT s])
#     A GoogleTest program. Native builds register it as "native.<n>", the Windows builds as
#     "win64.<n>" (x86_64) and "win32.<n>" (i686), run under Wine through the emulator script. The
#     GUI tests of a build share its Wine desktop and run one at a time; XVFB tests run with the X11
#     driver under xvfb-run, one at a time. The top build's ctest includes the win32 tests only on a
#     machine that runs 32-bit code (CrossBuilds.cmake); their programs are built everywhere.

option(SANITIZE "Build native code with address and undefined-behaviour sanitizers" OFF)
# The 32-bit programs compute with the x87 unit, which keeps more digits than SSE; a native build
# with x87 arithmetic runs the window-free tests the same way, so a figure that differs between the
# two is caught on any machine.
option(X87_MATH "Build native code with x87 floating point (-mfpmath=387), as the i686 programs compute" OFF)

if(MSVC)
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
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
  # The fixture that starts and stops this build's Wine server (win64.wine_start, win32.wine_start).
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
      # One GUI test at a time on the desktop of this build's Wine server.
      set_tests_properties(${test_name} PROPERTIES RESOURCE_LOCK ${KV_TEST_PREFIX}.desktop)
    endif()
  endif()
endfunction()
