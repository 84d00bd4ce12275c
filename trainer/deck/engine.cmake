# The study engine: shuffled random numbers, pair selection, answer recording. No window code.
add_library(kv_engine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/recording.cpp
)
target_include_directories(kv_engine PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(kv_engine PUBLIC kv_deck kv_platform)

kv_test(NAME random_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/random_test.cpp LIBS kv_engine)
kv_test(NAME selection_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/selection_test.cpp LIBS kv_engine)
kv_test(NAME recording_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/recording_test.cpp LIBS kv_engine)

# Benchmark of one selection plus one recorded answer on a deck of 5000 pairs (native only).
if(NOT WIN32)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(selection_bench ${CMAKE_CURRENT_LIST_DIR}/tests/selection_bench.cpp)
    target_link_libraries(selection_bench PRIVATE kv_engine kv_platform_testing benchmark::benchmark)
  endif()
endif()
