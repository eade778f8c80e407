# Fails when a source file includes a header of a folder above its own in the layer order
# of the top README's layout table, or a header of its own folder's ui/ from outside ui/
# and app/, or when a folder that holds code has no layer there.
#   cmake -DRAIZ=<source tree> -P CompruebaCapas.cmake
# Tests (tests/) may reach across layers to check how they work together.
if(NOT RAIZ)
  message(FATAL_ERROR "usage: cmake -DRAIZ=<source tree> -P CompruebaCapas.cmake")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Capas.cmake)
suite_lee_capas(${RAIZ}/README.md capas)

set(faltas "")
file(GLOB entradas LIST_DIRECTORIES true RELATIVE ${RAIZ} ${RAIZ}/*)
foreach(e IN LISTS entradas)
  # Build folders (git-ignored "build*", a copied source tree among them) are no code of ours.
  if(IS_DIRECTORY ${RAIZ}/${e} AND EXISTS ${RAIZ}/${e}/CMakeLists.txt AND NOT e STREQUAL "tests"
     AND NOT e MATCHES "^build")
    list(FIND capas ${e} i)
    if(i LESS 0)
      string(APPEND faltas "\n  ${e}/: a folder with code and no layer in README.md's layout table")
    endif()
  endif()
endforeach()

set(total 0)
list(LENGTH capas n)
math(EXPR ultimo "${n} - 1")
foreach(propia RANGE ${ultimo})
  list(GET capas ${propia} carpeta)
  file(GLOB_RECURSE fuentes RELATIVE ${RAIZ} ${RAIZ}/${carpeta}/*.h ${RAIZ}/${carpeta}/*.hpp ${RAIZ}/${carpeta}/*.cpp
       ${RAIZ}/${carpeta}/*.c)
  foreach(f IN LISTS fuentes)
    file(STRINGS ${RAIZ}/${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z0-9_]+/")
    foreach(l IN LISTS lineas)
      string(REGEX MATCH "\"([a-z0-9_]+)/[^\"]*\"" _ "${l}")
      if(NOT CMAKE_MATCH_1 STREQUAL carpeta)
        math(EXPR total "${total} + 1")
      endif()
      list(FIND capas "${CMAKE_MATCH_1}" suya)
      if(suya GREATER propia)
        string(APPEND faltas "\n  ${f}: ${CMAKE_MATCH_0} (${carpeta}/ may include only the folders below it)")
      endif()
      # A folder's windows (its ui/) stand above the rest of it: only ui/ itself and the
      # executables of app/ that open those windows include them, so a headless program
      # (app/calcula) stays headless.
      if(CMAKE_MATCH_1 STREQUAL carpeta AND CMAKE_MATCH_0 MATCHES "^\"${carpeta}/ui/"
         AND NOT f MATCHES "^${carpeta}/(ui|app)/")
        string(APPEND faltas "\n  ${f}: ${CMAKE_MATCH_0} (only ${carpeta}/ui/ and ${carpeta}/app/ include ${carpeta}/ui/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faltas)
  message(FATAL_ERROR "Includes against the layer order of README.md (lowest first: ${capas}):${faltas}")
endif()
message(STATUS "${total} includes between folders, all downward")
