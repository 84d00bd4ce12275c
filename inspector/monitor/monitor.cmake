# ---- Sysvane's monitor window, refresh logic and tray (included from CMakeLists.txt) ----------------
include_guard(GLOBAL)
set(_sysv_dir ${CMAKE_CURRENT_LIST_DIR})

# Window-free logic: figures, the refresh pass, the modes and the tray's system commands.
add_library(sysv_monitor_logic STATIC ${_sysv_dir}/src/figures.cpp ${_sysv_dir}/src/refresh.cpp
            ${_sysv_dir}/src/modes.cpp ${_sysv_dir}/src/tray_logic.cpp ${_sysv_dir}/src/fallback_stats.cpp)
target_include_directories(sysv_monitor_logic PUBLIC ${_sysv_dir}/include)
target_link_libraries(sysv_monitor_logic PUBLIC kv_platform)

kv_test(NAME sysv_monitor
        SOURCES ${_sysv_dir}/tests/figures_test.cpp ${_sysv_dir}/tests/refresh_test.cpp
                ${_sysv_dir}/tests/modes_test.cpp ${_sysv_dir}/tests/tray_logic_test.cpp
                ${_sysv_dir}/tests/fallback_stats_test.cpp ${_sysv_dir}/tests/fakes.h
        LIBS sysv_monitor_logic)

if(WIN32)
  # The monitor and tray windows.
  add_library(sysv_monitor_win STATIC ${_sysv_dir}/win/system_stats.cpp
              ${_sysv_dir}/win/panels.cpp ${_sysv_dir}/win/tray_form.cpp ${_sysv_dir}/win/monitor_form.cpp)
  target_include_directories(sysv_monitor_win PUBLIC ${_sysv_dir}/win)
  target_link_libraries(sysv_monitor_win PUBLIC sysv_monitor_logic insp_utils insp_display insp_display_tk kv_toolkit shell32 psapi)

  # The three tray icons, for the test programs (Sysvane.exe has them in its own resources).
  set(_sysv_icons_rc ${CMAKE_CURRENT_BINARY_DIR}/sysv_icons.rc)
  file(WRITE ${_sysv_icons_rc}
       "101 ICON \"${KV_ASSET_DIR}/sysv_wide.ico\"\n102 ICON \"${KV_ASSET_DIR}/sysv_half.ico\"\n103 ICON \"${KV_ASSET_DIR}/sysv_closed.ico\"\n")
  set(SYSV_ICONS_RC ${_sysv_icons_rc} CACHE INTERNAL "tray icon resources")

  kv_test(NAME sysv_monitor_gui GUI
          SOURCES ${_sysv_dir}/tests/monitor_gui_test.cpp ${_sysv_dir}/tests/fakes.h ${_sysv_icons_rc}
          LIBS sysv_monitor_win kv_toolkit_testing)
  kv_test(NAME sysv_tray_xvfb XVFB
          SOURCES ${_sysv_dir}/tests/tray_xvfb_test.cpp ${_sysv_dir}/tests/fakes.h ${_sysv_icons_rc}
          LIBS sysv_monitor_win kv_toolkit_testing)

  # A timed benchmark of one refresh pass (not a test): sysv_refresh_bench [passes]
  add_executable(sysv_refresh_bench ${_sysv_dir}/tests/refresh_bench.cpp ${_sysv_icons_rc})
  target_link_libraries(sysv_refresh_bench PRIVATE sysv_monitor_win)
endif()
