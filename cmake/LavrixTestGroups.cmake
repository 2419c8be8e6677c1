# lavrix_discover_test_groups(target [TIMEOUT seconds] [GROUP_SIZE n])
#
# Registers a test program's tests with ctest in groups: the tests of one
# suite on one engine (Engines/X.*/sqlite, Engines/X.*/postgres, or X.* for a
# suite without engines), at most GROUP_SIZE to an entry, each entry one
# process. A test program's start (the libraries' loading, the headless
# application, its fonts and style) is most of a small test's CPU time, so
# one start serves the group. Every test still gets a fresh database of its
# own (the fixtures) and a temporary folder of its own (the test main). The
# list is read when ctest runs, whenever the program is newer than it, as
# gtest_discover_tests(... DISCOVERY_MODE PRE_TEST) does; a disabled test is
# an entry of its own, marked disabled.
set(LAVRIX_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LavrixTestGroupsAdd.cmake)

function(lavrix_discover_test_groups target)
  cmake_parse_arguments(G "" "TIMEOUT;GROUP_SIZE" "" ${ARGN})
  if(NOT G_TIMEOUT)
    set(G_TIMEOUT 300)
  endif()
  if(NOT G_GROUP_SIZE)
    set(G_GROUP_SIZE 16)
  endif()
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake")
  set(script "${LAVRIX_TEST_GROUPS_SCRIPT}")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS \"$<TARGET_FILE:${target}>\")
  if(NOT EXISTS \"${ctest_file}\" OR
     NOT \"${ctest_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR
     NOT \"${ctest_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR
     NOT \"${ctest_file}\" IS_NEWER_THAN \"${script}\")
    include(\"${script}\")
    lavrix_write_test_groups(
      EXECUTABLE \"$<TARGET_FILE:${target}>\"
      WORKING_DIR \"${CMAKE_CURRENT_BINARY_DIR}\"
      CTEST_FILE \"${ctest_file}\"
      TIMEOUT ${G_TIMEOUT}
      GROUP_SIZE ${G_GROUP_SIZE})
  endif()
  include(\"${ctest_file}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
