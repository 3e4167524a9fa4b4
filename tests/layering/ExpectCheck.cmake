cmake_minimum_required(VERSION 3.25)
# Runs the include check on one folder of a small tree and holds it to what it must say:
#   cmake -DCHECK=<CheckIncludes.cmake> -DROOT=<tree> -DFOLDER=<folder> -DALLOWED=<folders>
#         -DREFUSED=<libraries> -DEXPECT=<the refused includes, one line each, split by |>
#         -P ExpectCheck.cmake
# With nothing expected the check must pass; otherwise it must stop with exactly those lines.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DFOLDER=${FOLDER} -DALLOWED=${ALLOWED}
          -DREFUSED=${REFUSED} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "|" ";" expected "${EXPECT}")
string(REGEX MATCHALL "[^\n]*(may not include|is not a layer)[^\n]*" said "${output}")
set(refused "")
foreach(line IN LISTS said)
  string(STRIP "${line}" line)
  list(APPEND refused "${line}")
endforeach()
list(SORT expected)
list(SORT refused)
if(expected AND result EQUAL 0)
  message(FATAL_ERROR "The check let ${FOLDER}/ build; it should have refused:\n${EXPECT}")
elseif(NOT expected AND NOT result EQUAL 0)
  message(FATAL_ERROR "The check stopped ${FOLDER}/, which should build:\n${output}")
elseif(NOT expected STREQUAL refused)
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "The check of ${FOLDER}/ should refuse:\n  ${expected}\nIt said:\n${output}")
endif()
