# Targets are made from whole folders, so a new file needs no entry anywhere.

function(zephyrun_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Tools, tests and the back end are included from the project's root: "tools/driver/driver.h".
function(zephyrun_set_up target folder)
  if(NOT folder MATCHES "^src/")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()

# Everything in the folder but its main.cpp.
function(zephyrun_library target folder)
  zephyrun_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARGN})
  zephyrun_set_up(${target} ${folder})
endfunction()

# The main.cpp of a library's folder.
function(zephyrun_program target folder)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${target} ${folder}/main.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARGN})
    add_dependencies(${target} bake)
  endif()
endfunction()

# A program made of a whole folder.
function(zephyrun_tool target folder)
  zephyrun_sources(sources ${folder})
  if(sources)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN})
    zephyrun_set_up(${target} ${folder})
    add_dependencies(${target} bake)
  endif()
endfunction()

# zephyrun_tests(FOLDER [ALONE] LIBRARIES...): ALONE runs each of its tests while no other test runs.
function(zephyrun_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ALONE" "" "")
  zephyrun_tool(${folder}_tests tests/${folder} ${arg_UNPARSED_ARGUMENTS} zephyrun_test_support GTest::gmock_main)
  set(alone)
  if(arg_ALONE)
    set(alone RUN_SERIAL TRUE)
  endif()
  if(TARGET ${folder}_tests)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 ${alone})
  endif()
endfunction()

include(GoogleTest)
