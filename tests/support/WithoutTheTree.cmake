# Runs a test executable where the generated tree is missing: the cases that
# read it fail with their fixture's message, and the run ends as a failed
# run, not killed by a signal.
#   cmake -DEXE=... -P WithoutTheTree.cmake   (from a folder without the tree)
execute_process(COMMAND ${EXE} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "1")
  message(FATAL_ERROR "the run ended with ${code}, not as a failed run\n${out}\n${err}")
endif()
if(NOT out MATCHES "build the placeholder_resources target")
  message(FATAL_ERROR "no case asked for the tree\n${out}")
endif()
