# Every folder's sources are picked up by glob, so adding a file needs no edit here.
# Warnings count in our own targets only: the packages' headers come in as
# system headers through their imported targets.
option(KAL_WERROR "Fail the build on a compiler warning in our targets" OFF)
set(KAL_WARNINGS -Wall -Wextra)
if(KAL_WERROR)
  list(APPEND KAL_WARNINGS -Werror)
endif()

function(kal_sources OUT)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${OUT} ${all} PARENT_SCOPE)
endfunction()

# One layer (cmake/KalLayers.cmake): a static library of its folders' sources
# on the layer below it, which it links and exports; nothing above it is
# reachable, so a call upward fails to link in the layer's own tests.
#   kal_layer(NAME DIRS folder... [BELOW target] [EXCLUDE file...])
function(kal_layer NAME)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BELOW" "DIRS;EXCLUDE")
  kal_sources(srcs ${arg_DIRS})
  if(arg_EXCLUDE)
    list(REMOVE_ITEM srcs ${arg_EXCLUDE})
  endif()
  add_library(${NAME} STATIC ${srcs})
  target_compile_options(${NAME} PRIVATE ${KAL_WARNINGS})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  if(arg_BELOW)
    target_link_libraries(${NAME} PUBLIC ${arg_BELOW})
  endif()
endfunction()

# The environment of a test executable's cases: no display or sound device,
# and a temporary folder, home, configuration and runtime folder of its own
# under the build tree, so the suite leaves nothing in the user's. The data
# folder is inside the temporary one, where the stores' test resets reach;
# DATA names another folder there, for cases that keep their data apart.
function(kal_test_environment OUT NAME)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DATA" "")
  set(base ${CMAKE_BINARY_DIR}/test-env/${NAME})
  set(data ${base}/tmp/data)
  if(arg_DATA)
    set(data ${base}/tmp/${arg_DATA})
  endif()
  file(MAKE_DIRECTORY ${base}/tmp ${data} ${base}/home ${base}/config ${base}/runtime)
  file(CHMOD ${base}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TMPDIR=${base}/tmp XDG_DATA_HOME=${data}
    HOME=${base}/home XDG_CONFIG_HOME=${base}/config XDG_RUNTIME_DIR=${base}/runtime)
  set(${OUT} "${env}" PARENT_SCOPE)
endfunction()

# One test executable per folder under tests/, discovered case by case.
function(kal_test NAME DIR)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${NAME} ${srcs})
  target_compile_options(${NAME} PRIVATE ${KAL_WARNINGS})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${NAME}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
  # Set on the discovered cases once they are read: the discovery writes each
  # list item of its PROPERTIES as a property of its own, so an environment
  # of several variables passed there keeps only its first.
  kal_test_environment(env ${NAME})
  list(APPEND env KAL_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR})
  set(envFile ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_environment.cmake)
  file(WRITE ${envFile}
    "if(${NAME}_TESTS)\n"
    "  set_tests_properties(\${${NAME}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envFile})
endfunction()
