# The layers of the game and its engine, each a folder under src/ and a static library, with the
# folders it may include declared once. The build checks every folder's includes against them
# (CheckIncludes.cmake) before it compiles, so an include that crosses a layer the wrong way stops
# the build with the file and the folder it named.

set(AISLE_SOURCE_ROOT "${CMAKE_SOURCE_DIR}/src")

# The headers of the libraries under the engine: only platform/ may include them.
set(AISLE_ENGINE_HEADERS
    "^(SDL|SDL2/|GL/|epoxy/|imgui|backends/imgui|stb/|fontconfig/|fribidi|harfbuzz/|hb|unicode/|AL/|Bullet|bt|LinearMath/|Recast|Detour|recastnavigation/|sqlite3|curl/)")

function(aisle_layer_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "aisle_${name}" PARENT_SCOPE)
endfunction()

# Runs the include check of one folder before `target` compiles.
function(aisle_check_includes target folder allowed forbidden)
  string(REPLACE ";" "," allowed_arg "${allowed}")
  string(REPLACE "/" "_" check "${folder}")
  add_custom_target(layering_${check}
    COMMAND ${CMAKE_COMMAND} -DROOT=${AISLE_SOURCE_ROOT} -DFOLDER=${folder}
            -DALLOWED=${allowed_arg} -DFORBIDDEN=${forbidden}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_dependencies(${target} layering_${check})
endfunction()

# aisle_engine_layer(<folder> [DEPENDS <folders>...] [PUBLIC <targets>...] [PRIVATE <targets>...])
# An engine folder: a library of its own that may include itself and what it depends on (and what
# those depend on).
function(aisle_engine_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PUBLIC;PRIVATE" ${ARGN})
  aisle_layer_name(${folder} target)
  file(GLOB sources CONFIGURE_DEPENDS "${AISLE_SOURCE_ROOT}/${folder}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${AISLE_SOURCE_ROOT})
  target_compile_definitions(${target} PRIVATE AISLE_ASSETS_DIR="${AISLE_ASSETS_DIR}")
  set(allowed "")
  foreach(dependency IN LISTS ARG_DEPENDS)
    aisle_layer_name(${dependency} dependency_target)
    target_link_libraries(${target} PUBLIC ${dependency_target})
    get_property(inherited GLOBAL PROPERTY ${dependency_target}_ALLOWED)
    list(APPEND allowed ${dependency} ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY ${target}_ALLOWED "${allowed}")
  set_property(GLOBAL APPEND PROPERTY AISLE_ENGINE_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY AISLE_ENGINE_TARGETS ${target})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  aisle_check_includes(${target} ${folder} "${allowed}" "")
endfunction()
