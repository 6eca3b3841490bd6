# Every folder's sources are picked up by glob, so adding a file needs no edit here.
set(KAL_WARNINGS -Wall -Wextra)

function(kal_sources OUT)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${OUT} ${all} PARENT_SCOPE)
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
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;KAL_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
