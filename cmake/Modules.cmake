# One folder, one static library of plain computation (its *.cpp files), and the
# main window's methods of that subsystem in its form/ subfolder, which all go
# into the single kvl_form library (the main window is one class).

function(kvl_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# The form sources of every subsystem folder, and the shell's panels.
function(kvl_form_sources out)
  set(all)
  foreach(dir app astro spaceweather globe satellites stars skyviews)
    file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/form/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/form/*.h)
    list(APPEND all ${s})
  endforeach()
  # The shell's own panels: app/form is the window that wires them.
  file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/panels/*.cpp ${PROJECT_SOURCE_DIR}/app/panels/*.h)
  list(APPEND all ${s})
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A test program per folder of tests/, its tests discovered when CTest runs
# (under the X server), each test in its own process.
function(kvl_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE kvl_testsupport ${ARG_DEPS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()
