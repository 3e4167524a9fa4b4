# The libraries the game is built on, each by the headers it is included through (a regex of the
# name inside the brackets). The layer rules (AisleLayers.cmake) say which folder may include
# which; the include check (CheckIncludes.cmake) reads the same table, so a header is known by one
# name in both. A header no library here claims (the C and C++ libraries, POSIX) is anyone's.

set(AISLE_LIBRARIES SDL OpenGL ImGui stb fontconfig FriBiDi HarfBuzz ICU OpenAL Bullet Detour
                    SQLite curl spdlog glm nlohmann GoogleTest Benchmark)
set(AISLE_LIBRARY_SDL_HEADERS "^SDL")
set(AISLE_LIBRARY_OpenGL_HEADERS "^(GL/|GLES|KHR/|epoxy/)")
set(AISLE_LIBRARY_ImGui_HEADERS "^(imgui|backends/imgui)")
set(AISLE_LIBRARY_stb_HEADERS "^(stb/|stb_)")
set(AISLE_LIBRARY_fontconfig_HEADERS "^fontconfig/")
set(AISLE_LIBRARY_FriBiDi_HEADERS "^fribidi")
set(AISLE_LIBRARY_HarfBuzz_HEADERS "^(harfbuzz/|hb[.-])")
set(AISLE_LIBRARY_ICU_HEADERS "^unicode/")
set(AISLE_LIBRARY_OpenAL_HEADERS "^AL/")
set(AISLE_LIBRARY_Bullet_HEADERS "^(Bullet|bt|LinearMath/)")
set(AISLE_LIBRARY_Detour_HEADERS "^(Recast|Detour|DebugUtils/|recastnavigation/)")
set(AISLE_LIBRARY_SQLite_HEADERS "^sqlite3")
set(AISLE_LIBRARY_curl_HEADERS "^curl/")
set(AISLE_LIBRARY_spdlog_HEADERS "^spdlog/")
set(AISLE_LIBRARY_glm_HEADERS "^glm/")
set(AISLE_LIBRARY_nlohmann_HEADERS "^nlohmann/")
set(AISLE_LIBRARY_GoogleTest_HEADERS "^(gtest|gmock)/")
set(AISLE_LIBRARY_Benchmark_HEADERS "^benchmark/")

# The engine's common vocabulary (vectors, JSON values, log formatting): every folder from
# platform/core up may include these.
set(AISLE_COMMON_LIBRARIES spdlog glm nlohmann)

# Sets `out` to the libraries whose headers a folder that may include `allowed` (and the common
# vocabulary) may not include; stops the configure on a name the table does not know.
function(aisle_libraries_refused allowed out)
  foreach(library IN LISTS allowed)
    if(NOT library IN_LIST AISLE_LIBRARIES)
      message(FATAL_ERROR "No library \"${library}\" in cmake/AisleLibraries.cmake; the known ones "
                          "are ${AISLE_LIBRARIES}")
    endif()
  endforeach()
  set(refused ${AISLE_LIBRARIES})
  list(REMOVE_ITEM refused ${allowed} ${AISLE_COMMON_LIBRARIES})
  set(${out} "${refused}" PARENT_SCOPE)
endfunction()
