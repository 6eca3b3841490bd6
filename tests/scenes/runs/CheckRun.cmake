# Runs the executable with a script and a trace, then checks the trace:
# every entry of EXPECT appears, in that order (plain text, '|' between
# entries); none of FORBID appears; the exit status is 0. With CHAIN_IF set,
# the entries of CHAIN are required after EXPECT when the trace holds CHAIN_IF,
# and ELSE otherwise.
file(REMOVE ${TRACE})
execute_process(
  COMMAND ${EXE} --headless --size 1032x774 --resources ${RES} --script ${SCRIPT} --trace ${TRACE} --quit-after ${QUIT}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
file(READ ${TRACE} trace)

function(expect_in_order list)
  string(REPLACE "|" ";" items "${list}")
  set(rest "${trace}")
  foreach(item IN LISTS items)
    string(FIND "${rest}" "${item}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "not in the trace (in this order): ${item}")
    endif()
    string(LENGTH "${item}" n)
    math(EXPR at "${at} + ${n}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
  set(rest "${rest}" PARENT_SCOPE)
endfunction()

expect_in_order("${EXPECT}")
if(DEFINED CHAIN_IF)
  string(FIND "${trace}" "${CHAIN_IF}" found)
  if(found EQUAL -1)
    expect_in_order("${EXPECT}|${ELSE}")
  else()
    expect_in_order("${EXPECT}|${CHAIN}")
  endif()
endif()
string(REPLACE "|" ";" forbidden "${FORBID}")
foreach(item IN LISTS forbidden)
  string(FIND "${trace}" "${item}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "in the trace: ${item}")
  endif()
endforeach()
if(DEFINED LAST_BEFORE)
  # The run ended by itself: its last event comes before LAST_BEFORE seconds.
  string(REGEX MATCH "([0-9.]+) [^\n]*\n?$" last "${trace}")
  if(CMAKE_MATCH_1 GREATER_EQUAL ${LAST_BEFORE})
    message(FATAL_ERROR "the run went on until ${CMAKE_MATCH_1} s")
  endif()
endif()
message(STATUS "trace checked: ${TRACE}")
