# The layers of the game and its engine, each a folder under src/ and a static library, with the
# folders it may include declared once. The build checks every folder's includes against them
# (CheckIncludes.cmake) before it compiles, so an include that crosses a layer the wrong way stops
# the build with the file and the folder it named. Each folder also names the libraries whose
# headers it may include; a header of any other library stops the build the same way.

set(AISLE_SOURCE_ROOT "${CMAKE_SOURCE_DIR}/src")
include(${CMAKE_CURRENT_LIST_DIR}/AisleLibraries.cmake)

# The libraries under the engine, whose headers only platform/ includes: every one but the common
# vocabulary. The game's folders, content and the app are refused these.
aisle_libraries_refused("" AISLE_ENGINE_HEADERS)

function(aisle_layer_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "aisle_${name}" PARENT_SCOPE)
endfunction()

# Runs the include check of one folder before `target` compiles: it may include the folders
# `allowed` and no header of the libraries `refused`. The two lists are kept on the folder
# (AISLE_CHECK_<folder>_ALLOWED, _REFUSED) for the tests of the check.
function(aisle_check_includes target folder allowed refused)
  set_property(GLOBAL PROPERTY AISLE_CHECK_${folder}_ALLOWED "${allowed}")
  set_property(GLOBAL PROPERTY AISLE_CHECK_${folder}_REFUSED "${refused}")
  string(REPLACE ";" "," allowed_arg "${allowed}")
  string(REPLACE ";" "," refused_arg "${refused}")
  string(REPLACE "/" "_" check "${folder}")
  add_custom_target(layering_${check}
    COMMAND ${CMAKE_COMMAND} -DROOT=${AISLE_SOURCE_ROOT} -DFOLDER=${folder}
            -DALLOWED=${allowed_arg} -DREFUSED=${refused_arg}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_dependencies(${target} layering_${check})
endfunction()

# The two lists a declared folder's check was given, into `allowed_out` and `refused_out`; a
# folder not declared (yet) stops the configure with `complaint`.
function(aisle_declared_layer folder complaint allowed_out refused_out)
  get_property(declared GLOBAL PROPERTY AISLE_CHECK_${folder}_ALLOWED SET)
  if(NOT declared)
    message(FATAL_ERROR "${complaint}")
  endif()
  get_property(allowed GLOBAL PROPERTY AISLE_CHECK_${folder}_ALLOWED)
  get_property(refused GLOBAL PROPERTY AISLE_CHECK_${folder}_REFUSED)
  set(${allowed_out} "${allowed}" PARENT_SCOPE)
  set(${refused_out} "${refused}" PARENT_SCOPE)
endfunction()

# The folders a layer may include: those it depends on and what each of those may include. A
# layer can depend only on layers declared before it, so no two can include each other.
function(aisle_layer_allowed folder dependencies out)
  set(allowed "")
  foreach(dependency IN LISTS dependencies)
    aisle_declared_layer(${dependency}
      "${folder}/ depends on ${dependency}/, which is not declared before it: declare the lower folder first"
      inherited unused)
    list(APPEND allowed ${dependency} ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# aisle_engine_layer(<folder> [DEPENDS <folders>...] [HEADERS_OF <libraries>...]
#                    [PUBLIC <targets>...] [PRIVATE <targets>...])
# An engine folder: a library of its own that may include itself and what it depends on (and what
# those depend on), and the headers of the libraries HEADERS_OF names (AisleLibraries.cmake) and
# of the common vocabulary. Libraries are not inherited: render's OpenGL is not input's.
function(aisle_engine_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;HEADERS_OF;PUBLIC;PRIVATE" ${ARGN})
  aisle_layer_name(${folder} target)
  file(GLOB sources CONFIGURE_DEPENDS "${AISLE_SOURCE_ROOT}/${folder}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${AISLE_SOURCE_ROOT})
  target_compile_definitions(${target} PRIVATE AISLE_ASSETS_DIR="${AISLE_ASSETS_DIR}")
  foreach(dependency IN LISTS ARG_DEPENDS)
    aisle_layer_name(${dependency} dependency_target)
    target_link_libraries(${target} PUBLIC ${dependency_target})
  endforeach()
  aisle_layer_allowed(${folder} "${ARG_DEPENDS}" allowed)
  set_property(GLOBAL APPEND PROPERTY AISLE_ENGINE_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY AISLE_ENGINE_TARGETS ${target})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  aisle_libraries_refused("${ARG_HEADERS_OF}" refused)
  aisle_check_includes(${target} ${folder} "${allowed}" "${refused}")
endfunction()

# aisle_game_layer(<folder> [DEPENDS <game folders>...])
# A game folder: its sources join the one game library, aisle_game, and its includes are checked
# like an engine folder's. It may include the whole engine, itself and the game folders it depends
# on (and what those depend on), never a library under the engine. The folders declared so far are
# kept in AISLE_GAME_FOLDERS, for content and the app, which may include them all.
function(aisle_game_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${AISLE_SOURCE_ROOT}/${folder}/*.cpp")
  target_sources(aisle_game PRIVATE ${sources})
  get_property(engine_folders GLOBAL PROPERTY AISLE_ENGINE_FOLDERS)
  aisle_layer_allowed(${folder} "${ARG_DEPENDS}" allowed)
  set_property(GLOBAL APPEND PROPERTY AISLE_GAME_FOLDERS ${folder})
  aisle_check_includes(aisle_game ${folder} "${engine_folders};${allowed}" "${AISLE_ENGINE_HEADERS}")
endfunction()
