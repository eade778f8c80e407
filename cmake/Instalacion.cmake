# The suite as Linux programs are installed (cmake --install BUILD --prefix PREFIX):
#   PREFIX/bin/                     the programs
#   PREFIX/lib/                     libWriter.so, libJorvel.so
#   PREFIX/share/brimsel-qyt/       data/ with config.ini (read-only), ejemplos/
#   PREFIX/share/applications/      the desktop entries of the three desktop programs
#   PREFIX/share/icons/hicolor/     their icons
#   PREFIX/share/mime/packages/     the project (.cte, .cdp) and library (.bdc) types
# The build tree is laid out the same way (BUILD/bin, BUILD/share/brimsel-qyt, links to
# the built programs and to the source tree's data/), and each desktop program of the
# build tree finds it through "arbol-compilacion.ini" beside it, so the window starts
# from the build tree as it does installed.
set(SUITE_NOMBRE brimsel-qyt)
set(SUITE_COMPARTIDA share/${SUITE_NOMBRE})

# The limit tables and the engine's defaults are read from the library folder; data/
# keeps them at its top.
set(_suite_en_librerias "${SUITE_DATA_DIR}/Tablas(Plox).dat" "${SUITE_DATA_DIR}/Tablas(Kwelt).dat"
                        "${SUITE_DATA_DIR}/defectos.inp")

set(_suite_programas Brimsel_Qyt Zembra Falmet Kalp Tolvane PIVR2 CalculaProyecto)
# The programs a user starts: from the build tree they find its prefix by a marker beside them.
set(_suite_escritorio Brimsel_Qyt Kalp Tolvane CalculaProyecto)
set(_suite_hay)
foreach(_p IN LISTS _suite_programas)
  if(TARGET ${_p})
    list(APPEND _suite_hay ${_p})
  endif()
endforeach()

# Every program and library an installation holds, without the tests:
#   cmake --build BUILD --target programas
add_custom_target(programas)
foreach(_p IN LISTS _suite_hay ITEMS Writer Jorvel)
  if(TARGET ${_p})
    add_dependencies(programas ${_p})
  endif()
endforeach()
# An install from a tree whose programs are not all built (scripts/calculate.sh builds
# only the calculation's four) says which one is missing and what builds it, before
# CMake's own "cannot find" error.
set(_suite_instalables)
foreach(_p IN LISTS _suite_hay ITEMS Writer Jorvel)
  if(TARGET ${_p})
    list(APPEND _suite_instalables "$<TARGET_FILE:${_p}>")
  endif()
endforeach()
install(CODE "
  foreach(_f IN ITEMS ${_suite_instalables})
    if(NOT EXISTS \"\${_f}\")
      message(FATAL_ERROR \"No se puede instalar: falta \${_f}. Todos los programas se compilan con\n  cmake --build ${CMAKE_BINARY_DIR} --target programas\")
    endif()
  endforeach()")

set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")
foreach(_p IN LISTS _suite_hay)
  set_target_properties(${_p} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
endforeach()
install(TARGETS ${_suite_hay} RUNTIME DESTINATION bin)
# A sanitizer build's programs carry the tests' leak suppressions (what Qt and Mesa keep
# to exit), wherever they run: started by a test, by another program, installed or by hand.
if(SUITE_SANITIZE)
  foreach(_p IN LISTS _suite_hay)
    target_sources(${_p} PRIVATE ${PROJECT_BINARY_DIR}/SupresionesLsan.cpp)
  endforeach()
endif()
foreach(_l Writer Jorvel)
  if(TARGET ${_l})
    install(TARGETS ${_l} LIBRARY DESTINATION lib)
  endif()
endforeach()

# The guide's pictures are taken from this build's windows (the target guia, or its
# tests): an install from a tree where they were never taken takes them first, so that
# the installed guide shows every picture it names.
if(TARGET guia)
  install(CODE "
    file(GLOB_RECURSE _fotos \"${SUITE_DATA_DIR}/ayuda/imagenes/*.png\")
    if(NOT _fotos)
      message(STATUS \"Las imágenes de la guía se toman de las ventanas: cmake --build ${CMAKE_BINARY_DIR} --target guia\")
      execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target guia
                      RESULT_VARIABLE _r OUTPUT_QUIET)
      if(NOT _r EQUAL 0)
        message(FATAL_ERROR \"No se instala una guía sin sus imágenes: falló cmake --build ${CMAKE_BINARY_DIR} --target guia\")
      endif()
    endif()")
endif()
install(DIRECTORY ${SUITE_DATA_DIR}/ DESTINATION ${SUITE_COMPARTIDA}
        PATTERN escritorio EXCLUDE)
install(FILES ${_suite_en_librerias} DESTINATION ${SUITE_COMPARTIDA}/librerias)
install(DIRECTORY ${SUITE_EXAMPLES_DIR}/ DESTINATION ${SUITE_COMPARTIDA}/ejemplos)
if(TARGET Brimsel_Qyt)
  install(FILES ${SUITE_DATA_DIR}/escritorio/brimsel-qyt.desktop ${SUITE_DATA_DIR}/escritorio/kalp.desktop
                ${SUITE_DATA_DIR}/escritorio/tolvane.desktop DESTINATION share/applications)
  foreach(_icono brimsel-qyt kalp tolvane)
    install(FILES ${SUITE_DATA_DIR}/iconos/aplicaciones/${_icono}.svg DESTINATION share/icons/hicolor/scalable/apps)
  endforeach()
  install(FILES ${SUITE_DATA_DIR}/escritorio/brimsel-qyt-mime.xml DESTINATION share/mime/packages
          RENAME ${SUITE_NOMBRE}.xml)
  # The prefix's MIME and desktop databases, or the commands that update them.
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/BasesEscritorio.cmake)
endif()

# The build tree as a prefix: links to the source tree's data (the library folder a
# folder of links, with the three files above added) and to the built programs.
set(_suite_arbol ${CMAKE_BINARY_DIR}/${SUITE_COMPARTIDA})
file(GLOB _suite_datos CONFIGURE_DEPENDS RELATIVE ${SUITE_DATA_DIR} ${SUITE_DATA_DIR}/*)
file(MAKE_DIRECTORY ${_suite_arbol}/librerias ${CMAKE_BINARY_DIR}/bin)
foreach(_d IN LISTS _suite_datos)
  if(NOT _d STREQUAL "librerias" AND NOT _d STREQUAL "escritorio")
    file(CREATE_LINK ${SUITE_DATA_DIR}/${_d} ${_suite_arbol}/${_d} SYMBOLIC)
  endif()
endforeach()
file(GLOB _suite_librerias CONFIGURE_DEPENDS ${SUITE_DATA_DIR}/librerias/*)
foreach(_f IN LISTS _suite_librerias _suite_en_librerias)
  get_filename_component(_n "${_f}" NAME)
  file(CREATE_LINK "${_f}" "${_suite_arbol}/librerias/${_n}" SYMBOLIC)
endforeach()
file(CREATE_LINK ${SUITE_EXAMPLES_DIR} ${_suite_arbol}/ejemplos SYMBOLIC)
foreach(_p IN LISTS _suite_hay)
  get_target_property(_carpeta ${_p} BINARY_DIR)
  file(CREATE_LINK ${_carpeta}/${_p} ${CMAKE_BINARY_DIR}/bin/${_p} SYMBOLIC)
  if(_p IN_LIST _suite_escritorio)
    file(WRITE ${_carpeta}/arbol-compilacion.ini
         "$ instalacion del arbol de compilacion: bin/ y share/${SUITE_NOMBRE}/ de esta carpeta\n"
         "PREFIJO = \"${CMAKE_BINARY_DIR}/\"\n")
  endif()
endforeach()
