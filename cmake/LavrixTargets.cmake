# Helpers that keep the build files free of source lists.

# The structure and program-objects scripts, embedded as resources. The
# loader concatenates the files of each folder in name order.
file(GLOB LAVRIX_DB_SCRIPTS CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/db/structure/*.sql
  ${CMAKE_SOURCE_DIR}/db/objects/*.sql)

set(LAVRIX_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/lavrix_empty.cpp)
file(WRITE ${LAVRIX_EMPTY_SOURCE} "// A library whose folders hold no source yet.\n")

# lavrix_library(name DIRS dir... LIBS lib...)
# A static library of every .cpp/.h/.ui/.qrc under the given folders.
function(lavrix_library name)
  cmake_parse_arguments(L "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_SOURCE_DIR}/${dir}/*.h
      ${CMAKE_SOURCE_DIR}/${dir}/*.ui
      ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(sources ${LAVRIX_EMPTY_SOURCE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()

# lavrix_subsystem(name [TOOL] DEPENDS sub... LIBS lib...)
# The subsystem folder src/<name>/ as the static library lavrix_<name>, linking
# the subsystems it declares (by folder name) and any other libraries. The
# declarations form a graph without cycles: a subsystem reaches a later one's
# screens through the screen registry and its services through an interface
# that the later one installs at start. TOOL marks the libraries of the small
# deliverables, which the main program does not link.
function(lavrix_subsystem name)
  cmake_parse_arguments(S "TOOL" "" "DEPENDS;LIBS" ${ARGN})
  set(libs ${S_LIBS})
  set(closure)
  foreach(dep IN LISTS S_DEPENDS)
    if(NOT TARGET lavrix_${dep})
      message(FATAL_ERROR "Subsystem ${name} depends on ${dep}, which is not declared before it")
    endif()
    list(APPEND libs lavrix_${dep})
    get_property(below GLOBAL PROPERTY LAVRIX_CLOSURE_${dep})
    list(APPEND closure ${dep} ${below})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  # Every subsystem below this one, for the tests (screen support or not).
  set_property(GLOBAL PROPERTY LAVRIX_CLOSURE_${name} ${closure})
  lavrix_library(lavrix_${name} DIRS src/${name} LIBS ${libs})
  set_property(GLOBAL APPEND PROPERTY LAVRIX_SUBSYSTEMS ${name})
  if(NOT S_TOOL)
    set_property(GLOBAL APPEND PROPERTY LAVRIX_PROGRAM_SUBSYSTEMS ${name})
  endif()
endfunction()

# Every folder of src/ must be a declared subsystem.
function(lavrix_check_subsystems)
  get_property(declared GLOBAL PROPERTY LAVRIX_SUBSYSTEMS)
  file(GLOB children RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${child} AND NOT child IN_LIST declared)
      message(FATAL_ERROR "src/${child} is not declared in cmake/subsystems.cmake")
    endif()
  endforeach()
endfunction()

# lavrix_app(name SOURCES ... LIBS ...)
function(lavrix_app name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
