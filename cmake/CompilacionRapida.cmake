# How the build is kept cheap: unity builds, precompiled headers shared between targets
# of the same kind, less debug information, a faster linker, no unused shared libraries
# in the executables and less of the compiler's garbage collection. None of it changes
# the generated code: the -O level and the floating-point flags stay those of the build
# type.
#
#   SUITE_UNITY           several sources of a target compiled as one (ON)
#   SUITE_UNITY_BATCH     sources per unity file (8)
#   SUITE_PCH             shared precompiled headers (ON; OFF with clang but in the fuzz
#                         build)
#   SUITE_DEBUG_INFO      full | lines | none: -g, -g1 or -g0 in RelWithDebInfo (lines;
#                         full in the sanitizer build, whose reports are read in a
#                         debugger; the fuzz build's stack traces need only the lines)
#   SUITE_LINKER          mold | lld | default (the fastest found)
#
# A source that cannot join its neighbours (file-local names it must keep, its own
# compile options) is left out of its unity file with
#   set_source_files_properties(X.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# and a whole target with set_target_properties(T PROPERTIES UNITY_BUILD OFF).

option(SUITE_UNITY "Compile several sources of a target as one" ON)
set(SUITE_UNITY_BATCH 8 CACHE STRING "Sources per unity file")
if(SUITE_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(_SUITE_GRUPOS_UNIDAD ${CMAKE_CURRENT_LIST_DIR}/grupos-unidad.py)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR (SUITE_FUZZ AND NOT SUITE_BUILD_UI))
  set(_pch_defecto ON)
else()
  # clang refuses a precompiled header that gives a macro another value; of its builds
  # only the fuzz build, without the Qt layers, has been seen to take the shared ones.
  set(_pch_defecto OFF)
endif()
option(SUITE_PCH "Shared precompiled headers" ${_pch_defecto})

if(SUITE_SANITIZE)
  set(_depuracion_defecto full)
else()
  set(_depuracion_defecto lines)
endif()
set(SUITE_DEBUG_INFO ${_depuracion_defecto} CACHE STRING "Debug information: full, lines or none")
set_property(CACHE SUITE_DEBUG_INFO PROPERTY STRINGS full lines none)
# Appended after the build type's -g, so it wins; debug information never changes the code.
if(SUITE_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
elseif(SUITE_DEBUG_INFO STREQUAL "none")
  add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-g0>)
elseif(NOT SUITE_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "SUITE_DEBUG_INFO is full, lines or none, not '${SUITE_DEBUG_INFO}'")
endif()

if(NOT DEFINED SUITE_LINKER)
  find_program(_mold NAMES ld.mold)
  find_program(_lld NAMES ld.lld)
  if(_mold)
    set(_enlazador mold)
  elseif(_lld)
    set(_enlazador lld)
  else()
    set(_enlazador default)
  endif()
  set(SUITE_LINKER ${_enlazador} CACHE STRING "Linker: mold, lld or default")
endif()
if(NOT SUITE_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${SUITE_LINKER})
endif()
# A program or test loads only the shared libraries it calls: each test case is its own
# process, so every library left out is start-up time saved thousands of times.
add_link_options(LINKER:--as-needed)
# The compiler's stages talk through pipes, not temporary files: no assembler file of
# tens of megabytes written and read back per unit, nor a build stopped by a full /tmp.
add_compile_options(-pipe)
# GCC collects its own garbage once its heap passes 128 MB (with 1 GB of memory or more);
# a unity unit's heap reaches 300 MB to 1 GB: collecting from 512 MB on saves about 4 %
# of the build's CPU (20.3 CPU-minutes instead of 21.1 on two cores), and the code is the
# same (the debug information records the option).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:--param=ggc-min-heapsize=524288>)
endif()

# The headers every target of a kind parses: compiled once, used by all of that kind.
set(_pch_std <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <set> <sstream> <string> <string_view> <utility> <vector>)

# The test executables' own code is compiled at -O0 in an optimised build: its objects are
# most of the build, about 30 % cheaper at -O0 than at -O1, and the tests run no slower (the
# code they call in the libraries and programs is theirs, built at the build type's
# level). Without -ffast-math or contraction (ISO C++, no -march) the
# floating-point results are the same at either level.
set(SUITE_PRUEBAS_OPTIMIZACION $<$<CONFIG:RelWithDebInfo,Release>:-O0>)

# suite_compilacion_rapida(<target> <pch host>): the unity build and the host's shared
# precompiled header for one of the suite's libraries or test executables.
# Call it once the target has its sources: grupos-unidad.py groups them so that no two of
# a unity file declare the same file-local name (sources added later compile alone).
function(suite_compilacion_rapida name anfitrion)
  if(SUITE_UNITY)
    get_target_property(_fuentes ${name} SOURCES)
    set(_cpp "")
    foreach(_f IN LISTS _fuentes)
      get_filename_component(_abs ${_f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      string(FIND "${_abs}" "${PROJECT_BINARY_DIR}/" _generado)
      if(_abs MATCHES "\\.cpp$" AND NOT _generado EQUAL 0)
        list(APPEND _cpp ${_abs})
      endif()
    endforeach()
    if(_cpp)
      # Grouped with every other target's sources in one run of the script, at the end.
      set_property(GLOBAL APPEND PROPERTY SUITE_UNIDAD_OBJETIVOS ${name})
      set_property(GLOBAL PROPERTY SUITE_UNIDAD_FUENTES_${name} "${_cpp}")
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_SUITE_GRUPOS_UNIDAD})
    endif()
  endif()
  if(SUITE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A type of a source's anonymous namespace is no less file-local in a unity file.
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
  if(SUITE_PCH)
    # The header is chosen once every target has its libraries: a target that uses Qt
    # Widgets, directly or through a library, takes the host of its kind that holds Qt.
    # (EVAL: a deferred call reads its arguments' variables only when it runs.)
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _suite_elige_pch ${name} ${anfitrion})")
    get_target_property(_tipo ${name} TYPE)
    if(_tipo STREQUAL "EXECUTABLE")
      # Qt asks its users for -fPIC; an executable otherwise gets -fPIE: one setting for
      # all, or the shared header is refused.
      target_compile_options(${name} PRIVATE -fPIC)
    endif()
  endif()
endfunction()

# The unity groups of every target that asked for them, from one run of grupos-unidad.py
# (a run per target spent most of the configuration starting Python and reading the same
# headers again). Each source's group is set in its target's folder, target by target in
# the order they asked, as a call per target would.
function(_suite_agrupa_unidades)
  get_property(_objetivos GLOBAL PROPERTY SUITE_UNIDAD_OBJETIVOS)
  if(NOT _objetivos)
    return()
  endif()
  set(_lista "")
  foreach(_t IN LISTS _objetivos)
    get_property(_cpp GLOBAL PROPERTY SUITE_UNIDAD_FUENTES_${_t})
    string(APPEND _lista "${_t}\t${SUITE_UNITY_BATCH}\t${_cpp}\n")
  endforeach()
  set(_fichero ${PROJECT_BINARY_DIR}/grupos-unidad.txt)
  file(WRITE ${_fichero} "${_lista}")
  execute_process(COMMAND ${Python3_EXECUTABLE} -S ${_SUITE_GRUPOS_UNIDAD} --lista ${_fichero}
                  OUTPUT_VARIABLE _salida RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "grupos-unidad.py failed (${_rc}) on ${_fichero}")
  endif()
  string(REPLACE "\n" ";" _lineas "${_salida}")
  foreach(_linea IN LISTS _lineas)
    if(NOT _linea MATCHES "^([^\t]+)\t(.*)$")
      continue()
    endif()
    set(_t ${CMAKE_MATCH_1})
    string(REPLACE "," ";" _grupos "${CMAKE_MATCH_2}")
    get_property(_cpp GLOBAL PROPERTY SUITE_UNIDAD_FUENTES_${_t})
    foreach(_f _g IN ZIP_LISTS _cpp _grupos)
      set_property(SOURCE ${_f} TARGET_DIRECTORY ${_t} PROPERTY UNITY_GROUP ${_t}_${_g})
    endforeach()
  endforeach()
endfunction()
if(SUITE_UNITY)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _suite_agrupa_unidades)
endif()

# Whether <target> links Qt Widgets, directly or through the libraries it links.
function(_suite_usa_qt objetivo salida)
  set(_pendientes ${objetivo})
  set(_vistos "")
  set(_qt OFF)
  while(_pendientes AND NOT _qt)
    list(POP_FRONT _pendientes _t)
    # By name: the imported targets of a package found in a folder are not seen here.
    if(_t MATCHES "^(Qt5::Widgets|VTK::GUISupportQt)$")
      set(_qt ON)
      break()
    endif()
    if(_t IN_LIST _vistos OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _vistos ${_t})
    set(_libs "")
    get_target_property(_tipo ${_t} TYPE)
    if(NOT _tipo STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_propias ${_t} LINK_LIBRARIES)
      if(_propias)
        list(APPEND _libs ${_propias})
      endif()
    endif()
    get_target_property(_interfaz ${_t} INTERFACE_LINK_LIBRARIES)
    if(_interfaz)
      list(APPEND _libs ${_interfaz})
    endif()
    foreach(_l IN LISTS _libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
      list(APPEND _pendientes ${_l})
    endforeach()
  endwhile()
  set(${salida} ${_qt} PARENT_SCOPE)
endfunction()

# A target whose options change what the headers define (SUITE_PCH_PROPIO: the engine's
# -fno-math-errno defines __NO_MATH_ERRNO__) cannot take a shared header: it makes its own.
function(_suite_elige_pch name anfitrion)
  get_target_property(_propio ${name} SUITE_PCH_PROPIO)
  if(_propio)
    target_precompile_headers(${name} PRIVATE ${_pch_std})
    return()
  endif()
  _suite_usa_qt(${name} _qt)
  if(_qt)
    set(anfitrion ${anfitrion}_qt)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${anfitrion})
endfunction()

# The Qt headers most of the suite's windows and widget tests include. QtCore, QtGui and
# QtWidgets test none of the QT_*_LIB definitions, which differ between targets, so one
# header serves every target that uses Qt Widgets. QtTest stays out (it tests
# QT_TESTCASE_BUILDDIR, defined only where Qt Test is linked), and so does VTK, whose
# module initialisation is a definition of its own in each target.
set(_pch_qt <QApplication> <QLabel> <QLineEdit> <QPushButton> <QComboBox> <QToolButton>
    <QTableWidget> <QMenu> <QTreeWidget> <QAction> <QVBoxLayout> <QHBoxLayout> <QGridLayout>
    <QTabWidget> <QDialog> <QRadioButton> <QCheckBox> <QGroupBox> <QListWidget> <QFrame>
    <QMdiArea> <QMdiSubWindow> <QFileDialog> <QHeaderView> <QPlainTextEdit> <QPainter>
    <QPixmap> <QImage> <QTimer> <QMouseEvent> <QKeyEvent> <QDir> <QString> <QStringList>
    <QPointer>)

# Hosts of the shared headers: compiled with the flags of their kind (-fPIC libraries,
# -fPIE executables), or the compiler refuses to use them.
if(SUITE_PCH)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  set(_dir_pch ${PROJECT_BINARY_DIR}/pch)
  file(WRITE ${_dir_pch}/vacio.cpp.in "// The host of a shared precompiled header.\n")
  configure_file(${_dir_pch}/vacio.cpp.in ${_dir_pch}/vacio.cpp COPYONLY)
  file(WRITE ${_dir_pch}/principal.cpp.in "int main() { return 0; }\n")
  configure_file(${_dir_pch}/principal.cpp.in ${_dir_pch}/principal.cpp COPYONLY)

  add_library(suite_pch_bibliotecas STATIC ${_dir_pch}/vacio.cpp)
  target_precompile_headers(suite_pch_bibliotecas PRIVATE ${_pch_std})

  add_executable(suite_pch_pruebas ${_dir_pch}/principal.cpp)
  target_link_libraries(suite_pch_pruebas PRIVATE GTest::gtest)
  target_compile_options(suite_pch_pruebas PRIVATE -fPIC ${SUITE_PRUEBAS_OPTIMIZACION})
  target_precompile_headers(suite_pch_pruebas PRIVATE ${_pch_std} <gtest/gtest.h>
                            ${PROJECT_SOURCE_DIR}/tests/support/TrabajoPrueba.h)

  if(SUITE_BUILD_UI)
    find_package(Qt5 REQUIRED COMPONENTS Widgets)
    add_library(suite_pch_bibliotecas_qt STATIC ${_dir_pch}/vacio.cpp)
    target_link_libraries(suite_pch_bibliotecas_qt PRIVATE Qt5::Widgets)
    target_precompile_headers(suite_pch_bibliotecas_qt PRIVATE ${_pch_std} ${_pch_qt})

    add_executable(suite_pch_pruebas_qt ${_dir_pch}/principal.cpp)
    target_link_libraries(suite_pch_pruebas_qt PRIVATE GTest::gtest Qt5::Widgets)
    target_compile_options(suite_pch_pruebas_qt PRIVATE -fPIC ${SUITE_PRUEBAS_OPTIMIZACION})
    target_precompile_headers(suite_pch_pruebas_qt PRIVATE ${_pch_std} <gtest/gtest.h>
                              ${PROJECT_SOURCE_DIR}/tests/support/TrabajoPrueba.h ${_pch_qt})
  endif()
endif()
