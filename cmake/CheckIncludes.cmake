cmake_minimum_required(VERSION 3.25)
# Refuses an include that crosses the layers the wrong way. Run as a script by the build, once per
# library, before the library compiles:
#   cmake -DROOT=<src> -DFOLDER=<folder under src> -DALLOWED=<folders under src it may include>
#         -DREFUSED=<libraries whose headers it may not include> -P CheckIncludes.cmake
# Both lists are comma-separated. An include of "a/b/X.h" names the folder a/b; an include of a
# library's header (in brackets or, since the compiler finds those too, in quotes) names the
# library (AisleLibraries.cmake). Includes of folders outside src (tests' own fixtures) and of
# headers no library claims are not this check's business.
include(${CMAKE_CURRENT_LIST_DIR}/AisleLibraries.cmake)
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
string(REPLACE "," ";" REFUSED "${REFUSED}")
file(GLOB sources "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.cpp")
set(problems "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH shown "${ROOT}" "${source}")
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      set(written "\"${header}\"")
      set(folder "")
      if(header MATCHES "^(.+)/[^/]+$")
        set(folder "${CMAKE_MATCH_1}")
      endif()
      if(NOT folder STREQUAL "" AND EXISTS "${ROOT}/${folder}")
        if(NOT folder STREQUAL FOLDER AND NOT folder IN_LIST ALLOWED)
          string(APPEND problems "  ${shown}: \"${folder}/\" is not a layer ${FOLDER}/ depends on\n")
        endif()
        continue()
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      set(written "<${header}>")
    else()
      continue()
    endif()
    foreach(library IN LISTS REFUSED)
      if(header MATCHES "${AISLE_LIBRARY_${library}_HEADERS}")
        string(APPEND problems
               "  ${shown}: ${written} is a header of ${library}, which ${FOLDER}/ may not include\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes that cross the layers the wrong way:\n${problems}"
                      "Declare the dependency (a folder in DEPENDS, a library in HEADERS_OF) in "
                      "the CMakeLists.txt that declares the folder (src/platform/ for the engine, "
                      "src/ for the game), or move the code to the folder that owns it.")
endif()
