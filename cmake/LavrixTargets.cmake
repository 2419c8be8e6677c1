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

# Every folder under src/ that belongs to the main program's library.
function(lavrix_app_dirs out)
  file(GLOB children RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
  set(dirs)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${child}
       AND NOT child MATCHES "^(platform|core|mail|config_tools|db_updaters|mail_service)$")
      list(APPEND dirs src/${child})
    endif()
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# lavrix_app(name SOURCES ... LIBS ...)
function(lavrix_app name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
