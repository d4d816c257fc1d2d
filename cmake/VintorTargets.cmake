# Helpers shared by every folder: warnings, precompiled Qt headers, tests.

set(VINTOR_WARNINGS -Wall -Wextra)

# Libraries compile as a few large sources each: most of a source's cost is the headers it
# parses, so one pass over them for several files roughly halves a whole build.
option(VINTOR_UNITY "Compile the libraries' sources in batches" ON)

# vintor_library(NAME SOURCES ... [LIBS ...] [NO_QT_PCH])
function(vintor_library name)
  cmake_parse_arguments(A "NO_QT_PCH" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VINTOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(VINTOR_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  if(NOT A_NO_QT_PCH)
    vintor_qt_pch(${name})
  endif()
endfunction()

# One shared precompiled header of the Qt headers most targets include.
function(vintor_qt_pch target)
  if(NOT TARGET vintor_pch_anchor)
    file(WRITE ${CMAKE_BINARY_DIR}/pch_anchor.cpp "// anchor for the shared precompiled header\n")
    add_library(vintor_pch_anchor STATIC ${CMAKE_BINARY_DIR}/pch_anchor.cpp)
    target_link_libraries(vintor_pch_anchor PUBLIC Qt6::Widgets)
    target_precompile_headers(vintor_pch_anchor PRIVATE
      <QtCore/QString> <QtCore/QByteArray> <QtCore/QList> <QtCore/QObject>
      <QtWidgets/QWidget> <string> <vector> <memory> <functional>)
  endif()
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  target_precompile_headers(${target} REUSE_FROM vintor_pch_anchor)
endfunction()

# Tests parse GoogleTest and GoogleMock in every source: they share a header of their own
# with those and the Qt headers above. Their own code is optimised only lightly: the assertion
# macros make large functions that take long to optimise and run once.
set(VINTOR_TEST_OPTIMIZE -Og)
function(vintor_test_pch target)
  if(NOT TARGET vintor_test_pch_anchor)
    file(WRITE ${CMAKE_BINARY_DIR}/test_pch_anchor.cpp "// anchor for the tests' precompiled header\n")
    add_library(vintor_test_pch_anchor STATIC ${CMAKE_BINARY_DIR}/test_pch_anchor.cpp)
    target_link_libraries(vintor_test_pch_anchor PUBLIC Qt6::Widgets GTest::gtest GTest::gmock)
    target_compile_options(vintor_test_pch_anchor PRIVATE ${VINTOR_TEST_OPTIMIZE})
    target_precompile_headers(vintor_test_pch_anchor PRIVATE
      <QtCore/QString> <QtCore/QByteArray> <QtCore/QList> <QtCore/QObject>
      <QtWidgets/QWidget> <string> <vector> <memory> <functional>
      <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_link_libraries(${target} PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
  target_compile_options(${target} PRIVATE ${VINTOR_TEST_OPTIMIZE})
  target_precompile_headers(${target} REUSE_FROM vintor_test_pch_anchor)
  # Most tests' moc collections are empty: loading the header would be all their cost.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Windows under test load the picture and skin resource files the build makes, from the paths
# in VINTOR_RESOURCE_LIBRARY and VINTOR_SKIN_LIBRARY.
function(vintor_test_form_files target)
  target_compile_definitions(${target} PRIVATE
    VINTOR_RESOURCE_LIBRARY="${VINTOR_RESOURCE_LIBRARY}" VINTOR_SKIN_LIBRARY="${VINTOR_SKIN_LIBRARY}")
  add_dependencies(${target} vintor_resources vintor_forms_files)
endfunction()

# vintor_test(NAME SOURCES ... [LIBS ...] [SERVER] [FORMS] [LABELS ...])
# A GoogleTest executable registered with CTest. SERVER marks tests that start the
# development server: they get its path in VINTOR_DEVSERVER. FORMS: see vintor_test_form_files.
function(vintor_test name)
  cmake_parse_arguments(A "SERVER;FORMS" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VINTOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vintor_testsupport GTest::gtest GTest::gmock)
  vintor_test_pch(${name})
  if(A_FORMS)
    vintor_test_form_files(${name})
  endif()
  set(env "QT_QPA_PLATFORM=offscreen" ${VINTOR_SANITIZER_ENV})
  if(A_SERVER)
    add_dependencies(${name} vintor-devserver)
    list(APPEND env "VINTOR_DEVSERVER=$<TARGET_FILE:vintor-devserver>")
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${A_TIMEOUT} LABELS "${A_LABELS}")
endfunction()

# vintor_screens_test(NAME SCREEN WxH SOURCES ... [LIBS ...] [FORMS])
# A GoogleTest program run on a virtual X display of that size (xvfb-run, Qt's xcb platform).
# The pictures it takes go to screens/ in its build folder (VINTOR_SCREENS_DIR; SaveScreen of
# tests/support/ScreenShots.h) for a person to look at. LIBS gives its main() too: its own or
# vintor_testsupport's. FORMS: see vintor_test_form_files.
function(vintor_screens_test name)
  cmake_parse_arguments(A "FORMS" "SCREEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VINTOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  vintor_test_pch(${name})
  target_compile_definitions(${name} PRIVATE VINTOR_SCREENS_DIR="${CMAKE_CURRENT_BINARY_DIR}/screens")
  if(A_FORMS)
    vintor_test_form_files(${name})
  endif()
  find_program(XVFB_RUN xvfb-run REQUIRED)
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} -a -s "-screen 0 ${A_SCREEN}x24 -noreset" $<TARGET_FILE:${name}> --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=xcb;${VINTOR_SANITIZER_ENV}")
endfunction()
