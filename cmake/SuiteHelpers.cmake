# suite_library(<name> [DEPS lib...] [PUBLIC_DEPS lib...] [SOURCES file...])
# A static library from every .cpp directly in the calling folder, or from the SOURCES
# given (a folder that holds two libraries).
function(suite_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_DEPS;SOURCES" ${ARGN})
  # A folder's targets link only the targets of its own folder and the folders below it.
  file(RELATIVE_PATH _ruta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" _carpeta "${_ruta}")
  list(FIND SUITE_FOLDERS "${_carpeta}" _propia)
  foreach(_dep IN LISTS ARG_PUBLIC_DEPS ARG_DEPS)
    string(REGEX REPLACE "_.*" "" _otra "${_dep}")
    list(FIND SUITE_FOLDERS "${_otra}" _suya)
    if(_propia GREATER_EQUAL 0 AND _suya GREATER _propia)
      message(FATAL_ERROR "${name} (${_carpeta}/) links ${_dep} of ${_otra}/, a folder above it in README.md's layout table")
    endif()
  endforeach()
  if(ARG_SOURCES)
    set(_srcs ${ARG_SOURCES})
  else()
    file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  suite_compilacion_rapida(${name} suite_pch_bibliotecas)
  if(ARG_PUBLIC_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS})
  endif()
  if(ARG_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  endif()
endfunction()

# suite_tests(<name> DEPS lib... [LABELS l...] [WIDGETS] [HOST_PRELOAD] [FIXTURES f...])
# One test executable from every .cpp in the calling tests folder, discovered into CTest.
# WIDGETS: the tests drive Qt widgets; their own main holds the QApplication, and they
# carry the label "widgets" (scripts/test.sh runs them offscreen and under a real X server).
# HOST_PRELOAD: the tests start an outside host that loads our libraries (a C program, the
# Java VM); in a sanitizer build the hosts start with the sanitizer runtime preloaded, so
# that they check our libraries. FIXTURES: the ctest fixtures the tests require.
function(suite_tests name)
  cmake_parse_arguments(ARG "WIDGETS;HOST_PRELOAD" "" "DEPS;LABELS;FIXTURES" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_srcs} ${PROJECT_SOURCE_DIR}/tests/support/TrabajoPrueba.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_options(${name} PRIVATE ${SUITE_PRUEBAS_OPTIMIZACION})
  # The shared precompiled header holds TrabajoPrueba.h; without it, each source gets it.
  if(NOT SUITE_PCH)
    target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/TrabajoPrueba.h)
  endif()
  if(ARG_WIDGETS)
    find_package(Qt5 REQUIRED COMPONENTS Widgets)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/PrincipalQt.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest Qt5::Widgets)
    list(APPEND ARG_LABELS widgets)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    SUITE_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    SUITE_DATA_DIR="${SUITE_DATA_DIR}"
    SUITE_EXAMPLES_DIR="${SUITE_EXAMPLES_DIR}"
    SUITE_TEST_WORK_BASE="${CMAKE_CURRENT_BINARY_DIR}/work")
  # The tests' own desktop opener comes first on PATH (and so for the programs they
  # start): nothing a test hands to the desktop reaches the tester's.
  set(_props ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${PROJECT_SOURCE_DIR}/tests/support/escritorio")
  if(ARG_LABELS)
    list(APPEND _props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_FIXTURES)
    list(APPEND _props FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  if(SUITE_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/SupresionesLsan.cpp)
    # Qt's and fontconfig's own one-off allocations at exit, nothing of ours; the
    # programs a test starts inherit it.
    list(APPEND _props ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan-qt.supp")
  endif()
  if(ARG_HOST_PRELOAD)
    # Only the host gets it, on its own command line (tests/support/Hospedador.h): the
    # test and the shell that starts the host are built or left as they are.
    target_compile_definitions(${name} PRIVATE SUITE_SANITIZER_PRELOAD="${SUITE_SANITIZER_PRELOAD}")
  endif()
  if(_props)
    set(_props PROPERTIES ${_props})
  endif()
  suite_compilacion_rapida(${name} suite_pch_pruebas)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${_props})
endfunction()

# The leak suppressions of a sanitizer build, built into each test from the same list.
if(SUITE_SANITIZE)
  # A host built without the sanitizers loads an instrumented library only when the
  # runtime comes first: the compiler's own runtimes, as it links them.
  set(SUITE_SANITIZER_PRELOAD "")
  foreach(_runtime libasan.so libubsan.so)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_runtime}
                    OUTPUT_VARIABLE _ruta OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_ruta}" OR NOT EXISTS "${_ruta}")
      message(FATAL_ERROR "SUITE_SANITIZE: ${CMAKE_CXX_COMPILER} does not find ${_runtime}")
    endif()
    get_filename_component(_ruta "${_ruta}" REALPATH)
    list(APPEND SUITE_SANITIZER_PRELOAD "${_ruta}")
  endforeach()
  list(JOIN SUITE_SANITIZER_PRELOAD ":" SUITE_SANITIZER_PRELOAD)
  file(STRINGS ${PROJECT_SOURCE_DIR}/tests/support/lsan-qt.supp _supresiones REGEX "^leak:")
  list(JOIN _supresiones "\\n" SUITE_LSAN_SUPRESIONES)
  configure_file(${PROJECT_SOURCE_DIR}/tests/support/SupresionesLsan.cpp.in
                 ${PROJECT_BINARY_DIR}/SupresionesLsan.cpp @ONLY)
endif()
