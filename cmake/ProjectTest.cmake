# add_project_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [GUI])
#
# One GoogleTest executable per area, registered with CTest. A GUI test runs on the
# offscreen platform; every test runs with the test's own build folder as its current
# folder, and the cases make fresh temporary working folders of their own.
function(add_project_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    # Window tests get a main() that makes the QApplication first. Every source sees how
    # Qt text values print in a failure message before anything else.
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} quilbo_gui_test_support quilbo_gui_test_main
                          Qt6::Test GTest::gtest)
    target_compile_options(${T_NAME} PRIVATE
      "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/QtValuePrinters.h")
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} quilbo_test_support quilbo_test_main GTest::gtest)
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE
    QUILBO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUILBO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(T_GUI)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
