# Helpers that keep the build files free of source lists.

# The structure and program-objects scripts, embedded as resources. The
# loader concatenates the files of each folder in name order.
file(GLOB LAVRIX_DB_SCRIPTS CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/db/structure/*.sql
  ${CMAKE_SOURCE_DIR}/db/objects/*.sql)

# Unity builds: each library and test program compiles its sources in
# batches of LAVRIX_UNITY_BATCH files per compiler run, so the Qt and test
# headers are parsed and their inline code emitted once per batch instead of
# once per file. The files of one batch share one translation unit: helpers
# of internal linkage (anonymous namespace, static) must have names unique
# within their library or test program. -DLAVRIX_UNITY=OFF builds file by file.
option(LAVRIX_UNITY "Compile the libraries and test programs in unity batches" ON)
set(LAVRIX_UNITY_BATCH 16 CACHE STRING "Source files per unity batch")

# lavrix_unity(target): the target compiles in unity batches.
function(lavrix_unity target)
  if(LAVRIX_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${LAVRIX_UNITY_BATCH})
  endif()
endfunction()

# The precompiled headers: the Qt, standard and test headers most sources
# include. lavrix_platform builds the libraries' one and every other library
# reuses it; lavrix_test_support builds the tests' one (the same headers and
# the test frameworks') and every test program reuses that.
set(LAVRIX_PCH_HEADERS
  <functional> <memory> <optional> <stdexcept> <algorithm> <vector>
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QList> <QSet>
  <QObject> <QPointer> <QDir> <QFile> <QFileInfo> <QRegularExpression>
  <QSqlDatabase> <QSqlQuery>
  <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
  <QCheckBox> <QRadioButton> <QGroupBox> <QTabWidget> <QPlainTextEdit> <QTableView>
  <QHeaderView> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QFormLayout>)
set(LAVRIX_TEST_PCH_HEADERS ${LAVRIX_PCH_HEADERS}
  <gtest/gtest.h> <QTemporaryDir> <QProcess> <QTest> <QTimer> <QJsonDocument> <QJsonArray>)

set(LAVRIX_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/lavrix_empty.cpp)
file(WRITE ${LAVRIX_EMPTY_SOURCE} "// A library whose folders hold no source yet.\n")

# lavrix_library(name DIRS dir... | SOURCES file... LIBS lib...)
# A static library of every .cpp/.h/.ui/.qrc under the given folders (or of
# the given files).
function(lavrix_library name)
  cmake_parse_arguments(L "" "" "DIRS;SOURCES;LIBS" ${ARGN})
  set(sources ${L_SOURCES})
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
  lavrix_unity(${name})
  if(name STREQUAL "lavrix_platform")
    target_precompile_headers(${name} PRIVATE ${LAVRIX_PCH_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM lavrix_platform)
  endif()
endfunction()

# The model floor of a subsystem: its record/, rules/ and data/ folders build
# as lavrix_<name>_model, which must not include a widget header nor the
# screens. Its precompiled header holds no widget header either, so a widget
# used in a rule without its include does not compile. The check runs at
# configure time and names the offending line.
set(LAVRIX_MODEL_DIRS record rules data)
set(LAVRIX_MODEL_PCH_HEADERS
  <functional> <memory> <optional> <stdexcept> <algorithm> <vector>
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QList> <QSet>
  <QObject> <QPointer> <QDir> <QFile> <QFileInfo> <QRegularExpression>
  <QSqlDatabase> <QSqlQuery>)

function(lavrix_check_model name)
  set(widgetHeaders)
  foreach(inc IN LISTS Qt6Widgets_INCLUDE_DIRS)
    if(NOT inc MATCHES "QtWidgets$")
      continue()
    endif()
    file(GLOB found RELATIVE ${inc} ${inc}/Q*)
    list(APPEND widgetHeaders ${found})
  endforeach()
  list(REMOVE_DUPLICATES widgetHeaders)
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
      string(REGEX REPLACE "^QtWidgets/" "" bare "${header}")
      if(bare IN_LIST widgetHeaders OR header MATCHES "(^|/)(screens?|panels|ui_common)/")
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
        message(FATAL_ERROR "${rel}: the model of ${name} must not include ${header}")
      endif()
    endforeach()
  endforeach()
endfunction()

# lavrix_subsystem(name [TOOL] [MODEL] DEPENDS sub... LIBS lib...)
# The subsystem folder src/<name>/ as the static library lavrix_<name>, linking
# the subsystems it declares (by folder name) and any other libraries. The
# declarations form a graph without cycles: a subsystem reaches a later one's
# screens through the screen registry and its services through an interface
# that the later one installs at start. TOOL marks the libraries of the small
# deliverables, which the main program does not link. MODEL splits the
# subsystem in two: lavrix_<name>_model (record/, rules/, data/, no widgets)
# and lavrix_<name> with the screens over it.
function(lavrix_subsystem name)
  cmake_parse_arguments(S "TOOL;MODEL" "" "DEPENDS;LIBS" ${ARGN})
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
  if(S_MODEL)
    set(modelSources)
    foreach(dir IN LISTS LAVRIX_MODEL_DIRS)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${name}/${dir}/*.cpp
        ${CMAKE_SOURCE_DIR}/src/${name}/${dir}/*.h)
      list(APPEND modelSources ${found})
    endforeach()
    lavrix_check_model(${name} ${modelSources})
    if(NOT modelSources)
      set(modelSources ${LAVRIX_EMPTY_SOURCE})
    endif()
    add_library(lavrix_${name}_model STATIC ${modelSources})
    target_include_directories(lavrix_${name}_model PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(lavrix_${name}_model PUBLIC ${libs})
    lavrix_unity(lavrix_${name}_model)
    get_property(modelPch GLOBAL PROPERTY LAVRIX_MODEL_PCH_TARGET)
    if(modelPch)
      target_precompile_headers(lavrix_${name}_model REUSE_FROM ${modelPch})
    else()
      target_precompile_headers(lavrix_${name}_model PRIVATE ${LAVRIX_MODEL_PCH_HEADERS})
      set_property(GLOBAL PROPERTY LAVRIX_MODEL_PCH_TARGET lavrix_${name}_model)
    endif()
    set(screenSources)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp
      ${CMAKE_SOURCE_DIR}/src/${name}/*.h
      ${CMAKE_SOURCE_DIR}/src/${name}/*.ui
      ${CMAKE_SOURCE_DIR}/src/${name}/*.qrc)
    foreach(f IN LISTS all)
      if(NOT f IN_LIST modelSources)
        list(APPEND screenSources ${f})
      endif()
    endforeach()
    lavrix_library(lavrix_${name} SOURCES ${screenSources} LIBS lavrix_${name}_model ${libs})
  else()
    lavrix_library(lavrix_${name} DIRS src/${name} LIBS ${libs})
  endif()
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
