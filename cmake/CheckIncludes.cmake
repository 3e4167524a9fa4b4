cmake_minimum_required(VERSION 3.25)
# Refuses an include that crosses the layers the wrong way. Run as a script by the build, once per
# library, before the library compiles:
#   cmake -DROOT=<src> -DFOLDER=<folder under src> -DALLOWED=<folders under src it may include>
#         -DFORBIDDEN=<regex of system headers it may not include> -P CheckIncludes.cmake
# An include of "a/b/X.h" names the folder a/b; includes of folders outside src (tests' own
# fixtures) are not this check's business.
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
file(GLOB sources "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.cpp")
set(problems "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)/[^/\"]+\"")
      set(folder "${CMAKE_MATCH_1}")
      if(NOT EXISTS "${ROOT}/${folder}")
        continue()
      endif()
      if(NOT folder STREQUAL FOLDER AND NOT folder IN_LIST ALLOWED)
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        string(APPEND problems "  ${shown}: \"${folder}/\" is not a layer ${FOLDER}/ depends on\n")
      endif()
    elseif(FORBIDDEN AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      if(CMAKE_MATCH_1 MATCHES "${FORBIDDEN}")
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        string(APPEND problems "  ${shown}: <${CMAKE_MATCH_1}> belongs behind platform/\n")
      endif()
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes that cross the layers the wrong way:\n${problems}"
                      "Declare the dependency in the folder's CMakeLists.txt, or move the code.")
endif()
