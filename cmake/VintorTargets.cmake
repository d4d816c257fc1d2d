# Helpers shared by every folder: warnings, precompiled Qt headers, tests.

set(VINTOR_WARNINGS -Wall -Wextra)

# vintor_library(NAME SOURCES ... [LIBS ...] [NO_QT_PCH])
function(vintor_library name)
  cmake_parse_arguments(A "NO_QT_PCH" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VINTOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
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

# vintor_test(NAME SOURCES ... [LIBS ...] [SERVER] [LABELS ...])
# A GoogleTest executable registered with CTest. SERVER marks tests that start the
# development server: they get its path in VINTOR_DEVSERVER.
function(vintor_test name)
  cmake_parse_arguments(A "SERVER" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VINTOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vintor_testsupport GTest::gtest GTest::gmock)
  vintor_qt_pch(${name})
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
