# The settings store's fallback key must be 122 lower-case letters: any other
# key would make every store call fail at run time, so it fails the configure
# step instead. The value itself is never printed.
#
# Also runs as a script: cmake -DKAL_FALLBACK_KEY=... -P KalFallbackKey.cmake
function(kal_check_fallback_key key)
  string(LENGTH "${key}" length)
  if(NOT length EQUAL 122 OR NOT key MATCHES "^[a-z]+$")
    message(FATAL_ERROR "KAL_FALLBACK_KEY must be 122 lower-case letters a-z (the value given has ${length} characters)")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  kal_check_fallback_key("${KAL_FALLBACK_KEY}")
endif()
