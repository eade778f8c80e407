#!/usr/bin/env bash
# The suite installed as a user installs it: cmake --install into a fresh prefix, then
# the installed programs run without a display, each user with a fresh HOME.
#
#   instalacion.sh BUILD WORK instala|escritorio|calculo|edicion|kalp|tolvane|arbol|limpia
#
# "instala" makes WORK/prefijo, read-only (the other steps use it); "limpia" removes it.
set -euo pipefail

build=$1
trabajo=$2
paso=$3
prefijo=$trabajo/prefijo
compartida=$prefijo/share/brimsel-qyt

falla() {
  echo "FALLO: $*" >&2
  exit 1
}

# A program of the installation as a user with HOME $1 starts it, with no display and
# no variable of ours; the rest are the program and its arguments.
sin_pantalla() {
  local casa=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CACHE_HOME \
    -u XDG_CONFIG_HOME -u BRIMSEL_QYT_INSTALACION -u BRIMSEL_QYT_COMPARTIDA HOME="$casa" "$@"
}

casa_nueva() {
  rm -rf "$trabajo/$1"
  mkdir -p "$trabajo/$1"
  echo "$trabajo/$1"
}

case $paso in
instala)
  [ ! -e "$prefijo" ] || chmod -R u+w "$prefijo"
  rm -rf "$prefijo"
  cmake --install "$build" --prefix "$prefijo" > "$trabajo/instala.log" || falla "cmake --install"
  for p in Brimsel_Qyt Zembra Falmet Kalp Tolvane PIVR2 CalculaProyecto; do
    [ -x "$prefijo/bin/$p" ] || falla "no se instaló bin/$p"
  done
  # The installation is read-only for its users (root writes anyway: there the check
  # that nothing in it changed is the one that counts).
  chmod -R a-w "$prefijo"
  touch "$trabajo/instalado.marca"
  for f in config.ini librerias/BDCATALOGO.BDC 'librerias/Tablas(Plox).dat' librerias/defectos.inp \
    meteo/Localidades ejemplos/vivienda/vivienda.cte; do
    [ -f "$compartida/$f" ] || falla "no se instaló share/brimsel-qyt/$f"
  done
  # The installed guide shows every picture it names.
  for pagina in "$compartida"/ayuda/*.html; do
    for imagen in $(grep -o 'src="[^"]*"' "$pagina" | sed 's/^src="//; s/"$//'); do
      [ -f "$compartida/ayuda/$imagen" ] || falla "la guía instalada ($(basename "$pagina")) muestra $imagen, que no se instaló"
    done
  done
  [ -n "$(find "$compartida/ayuda/imagenes" -name '*.png' 2> /dev/null | head -1)" ] ||
    falla "la guía se instaló sin sus imágenes"
  ;;

escritorio)
  for d in brimsel-qyt kalp tolvane; do
    desktop-file-validate "$prefijo/share/applications/$d.desktop" || falla "$d.desktop no es válida"
    [ -f "$prefijo/share/icons/hicolor/scalable/apps/$d.svg" ] || falla "falta el icono $d.svg"
    grep -qx "Icon=$d" "$prefijo/share/applications/$d.desktop" || falla "$d.desktop no nombra su icono"
  done
  grep -q 'MimeType=application/x-brimsel-proyecto;' "$prefijo/share/applications/brimsel-qyt.desktop" ||
    falla "Brimsel_Qyt no abre proyectos"
  grep -q 'MimeType=application/x-brimsel-libreria;' "$prefijo/share/applications/kalp.desktop" ||
    falla "Kalp no abre librerías"
  xmllint --noout "$prefijo/share/mime/packages/brimsel-qyt.xml" || falla "tipos MIME mal formados"
  # The install brought the prefix's databases up to date: the desktop knows the types
  # and which program opens each.
  for g in '\*\.cte' '\*\.cdp' '\*\.bdc'; do
    grep -q ":$g$" "$prefijo/share/mime/globs2" 2> /dev/null || falla "la instalación no actualizó la base MIME ($g)"
  done
  grep -q '^application/x-brimsel-proyecto=.*brimsel-qyt.desktop' "$prefijo/share/applications/mimeinfo.cache" ||
    falla "la instalación no actualizó la base de las entradas del escritorio"
  # "xdg-open" of a project starts the program of its desktop entry (here a stand-in of
  # that name on PATH that notes what it was given), as a user's session of that prefix.
  if command -v xdg-open > /dev/null; then
    puesto=$(casa_nueva casa-xdg)
    mkdir -p "$puesto/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/abierto"\n' "$puesto" > "$puesto/bin/Brimsel_Qyt"
    chmod +x "$puesto/bin/Brimsel_Qyt"
    cp "$compartida/ejemplos/vivienda/vivienda.cte" "$puesto/casa.cte"
    env -i HOME="$puesto" PATH="$puesto/bin:/usr/bin:/bin" DISPLAY=:0 XDG_DATA_HOME="$prefijo/share" \
      XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME="$puesto/.config" xdg-open "$puesto/casa.cte" \
      > "$puesto/xdg.log" 2>&1 || { cat "$puesto/xdg.log" >&2; falla "xdg-open no abre un proyecto"; }
    for _ in $(seq 50); do [ -s "$puesto/abierto" ] && break; sleep 0.1; done
    grep -qx "$puesto/casa.cte" "$puesto/abierto" 2> /dev/null ||
      falla "xdg-open no abre el proyecto con Brimsel_Qyt: $(cat "$puesto/xdg.log")"
  fi

  # --help: the usage in Spanish on standard output, exit 0; an option that is none: 2.
  casa=$(casa_nueva casa-ayuda)
  for p in Brimsel_Qyt Zembra Falmet Kalp Tolvane PIVR2 CalculaProyecto; do
    salida=$(sin_pantalla "$casa" "$prefijo/bin/$p" --help) || falla "$p --help no termina con 0"
    case $salida in "uso: $p"*) ;; *) falla "$p --help no da su uso: $salida" ;; esac
    codigo=0
    sin_pantalla "$casa" "$prefijo/bin/$p" --no-existe > /dev/null 2> "$trabajo/uso.err" || codigo=$?
    [ "$codigo" = 2 ] || falla "$p --no-existe termina con $codigo, no con 2"
    grep -q "^uso: $p" "$trabajo/uso.err" || falla "$p --no-existe no da su uso"
    version=$(sin_pantalla "$casa" "$prefijo/bin/$p" --version) || falla "$p --version no termina con 0"
    [[ $version =~ ^$p\ [0-9]+\.[0-9]+ ]] || falla "$p --version da \"$version\""
  done
  # The engine and the generator with nothing to do are a wrong call; the main program
  # and the library manager with a file that is not there say so and end with 1.
  for p in Zembra Falmet; do
    codigo=0
    sin_pantalla "$casa" "$prefijo/bin/$p" > /dev/null 2> "$trabajo/uso.err" || codigo=$?
    [ "$codigo" = 2 ] || falla "$p sin argumentos termina con $codigo, no con 2"
    grep -q "^uso: $p" "$trabajo/uso.err" || falla "$p sin argumentos no da su uso"
  done
  for p in Brimsel_Qyt Kalp; do
    codigo=0
    (cd "$casa" && sin_pantalla "$casa" "$prefijo/bin/$p" "$casa/no-existe.cte") > /dev/null 2> "$trabajo/falta.err" ||
      codigo=$?
    [ "$codigo" = 1 ] || falla "$p con un fichero que no existe termina con $codigo, no con 1"
    grep -q "no-existe.cte" "$trabajo/falta.err" || falla "$p no nombra el fichero que falta: $(cat "$trabajo/falta.err")"
  done
  ;;

calculo)
  # Two users calculate at once on the one installation the house's demand limitation
  # and then the office's certification chain (engine, generator, systems simulator,
  # rating): each gets the verdicts, the rating, the reports and the results in his own
  # folders. Ana calculates copies of the examples, Luis the installed examples where
  # they are: nothing (no backup, no summary) is written beside them.
  pids=()
  for u in ana luis; do
    casa=$(casa_nueva "casa-$u")
    mkdir -p "$casa/obras"
    vivienda=obras/vivienda.cte oficina=obras/oficina.cte
    if [ "$u" = luis ]; then
      vivienda=$compartida/ejemplos/vivienda/vivienda.cte oficina=$compartida/ejemplos/oficina/oficina.cte
    else
      cp "$compartida/ejemplos/vivienda/vivienda.cte" "$compartida/ejemplos/oficina/oficina.cte" \
        "$compartida/ejemplos/oficina/oficina.xml" "$casa/obras/"
      chmod u+w "$casa/obras/"*
    fi
    (cd "$casa" && sin_pantalla "$casa" "$prefijo/bin/CalculaProyecto" "$vivienda" --pdf obras/vivienda.pdf \
      > "$casa/salida.txt" 2> "$casa/error.txt" &&
      sin_pantalla "$casa" "$prefijo/bin/CalculaProyecto" --certificacion "$oficina" \
        --pdf-certificacion obras/oficinaBRM.pdf > "$casa/certificacion.txt" 2> "$casa/certificacion.err") &
    pids+=($!)
  done
  for i in 0 1; do wait "${pids[$i]}" || true; done
  for u in ana luis; do
    casa=$trabajo/casa-$u
    grep -qx "Veredicto: CUMPLE" "$casa/salida.txt" || { cat "$casa/error.txt" >&2; falla "$u: el ejemplo no da CUMPLE"; }
    [ -s "$casa/obras/vivienda.pdf" ] || falla "$u: no hay informe"
    ls "$casa/.local/share/brimsel-qyt/resultados/"vivienda-*/ | grep -qi '^viviendaO.res$' ||
      falla "$u: los resultados no están en su carpeta"
    [ -d "$casa/.cache/brimsel-qyt/temporal" ] || falla "$u: sin carpeta temporal propia"
    grep -q "^Calificación energética (" "$casa/certificacion.txt" ||
      { cat "$casa/certificacion.err" >&2; falla "$u: la oficina no se calificó"; }
    [ -s "$casa/obras/oficinaBRM.pdf" ] || falla "$u: no hay informe de certificación"
    ls "$casa/.local/share/brimsel-qyt/resultados/"oficina-*/oficinaObj.res > /dev/null 2>&1 ||
      falla "$u: el informe del simulador no está en su carpeta"
    grep -q "terminada en" "$casa/.cache/brimsel-qyt/temporal/"oficina-*/PIVR2.log ||
      falla "$u: el registro del simulador no está en la carpeta temporal del proyecto"
  done
  grep -q "no se hace su copia de seguridad ni su resumen .pcal.*se propone" "$trabajo/casa-luis/error.txt" ||
    falla "luis: no se dice dónde iría la copia del ejemplo instalado"
  grep -q "No se escribe el resumen $compartida/ejemplos/oficina/oficina.pcal" "$trabajo/casa-luis/certificacion.err" ||
    falla "luis: no se dice que el resumen del ejemplo instalado no se escribe"
  for f in salida.txt certificacion.txt; do
    [ "$(grep -Ev '^(Informe|Proyecto)' "$trabajo/casa-ana/$f")" = "$(grep -Ev '^(Informe|Proyecto)' "$trabajo/casa-luis/$f")" ] ||
      falla "los dos usuarios no dan las mismas cifras ($f)"
  done
  # Nothing was written into the installation, its programs' folder included.
  cambiado=$(find "$prefijo" -newer "$trabajo/instalado.marca")
  [ -z "$cambiado" ] || falla "se escribió en la instalación: $cambiado"
  ;;

edicion)
  # A user of the read-only installation works in the certification edition, which the
  # installed config.ini does not name: by his own config.ini, by "--edicion 4" and by
  # the desktop entry's action; the batch line calculates the office's certification
  # only in that edition.
  casa=$(casa_nueva casa-edicion)
  mkdir -p "$casa/obras"
  cp "$compartida/ejemplos/oficina/oficina.cte" "$compartida/ejemplos/oficina/oficina.xml" "$casa/obras/"
  chmod u+w "$casa/obras/"*
  grep -q '^EDICION = 0' "$compartida/config.ini" || falla "la instalación no trae la limitación de demanda"
  lote() {  # lote RESUMEN PROGRAMA [ARGUMENTOS...]: the batch form, exit code in $codigo
    local resumen=$1
    shift
    codigo=0
    (cd "$casa" && sin_pantalla "$casa" "$@" obras/oficina.cte obras/oficina.xml "$resumen") \
      > /dev/null 2> "$casa/$resumen.err" || codigo=$?
  }
  lote sin-edicion.txt "$prefijo/bin/Brimsel_Qyt"
  [ "$codigo" = 1 ] || falla "sin la edición de certificación el lote termina con $codigo, no con 1"
  grep -q "EDICION = 4" "$casa/sin-edicion.txt.err" || falla "el lote no dice cómo llegar a la certificación"

  # The user's own config.ini, key by key in front of the installed one.
  mkdir -p "$casa/.config/brimsel-qyt"
  printf '$ mi edici\xf3n\r\nEDICION = 4\r\n' > "$casa/.config/brimsel-qyt/config.ini"
  lote propia.txt "$prefijo/bin/Brimsel_Qyt"
  [ "$codigo" = 0 ] || { cat "$casa/propia.txt.err" >&2; falla "con EDICION = 4 propio el lote termina con $codigo"; }
  # The summary's first block: the office's CO2 per m² and its letter.
  grep -qP '^\t\t[0-9.]+\t\t\t[A-G]\r$' "$casa/propia.txt" || falla "el resumen del lote no tiene la calificación"
  ! grep -qx 'Error' "$casa/propia.txt" || falla "el resumen del lote dice Error"
  rm "$casa/.config/brimsel-qyt/config.ini"

  # The desktop action's own command line, with the batch arguments in place of %f.
  accion=$(sed -n '/^\[Desktop Action certificacion\]/,/^\[/s/^Exec=//p' "$prefijo/share/applications/brimsel-qyt.desktop")
  [ "$accion" = "Brimsel_Qyt --edicion 4 %f" ] || falla "la acción de certificación es \"$accion\""
  grep -q '^Actions=certificacion;' "$prefijo/share/applications/brimsel-qyt.desktop" ||
    falla "la entrada no ofrece la acción de certificación"
  lote accion.txt "$prefijo/bin/Brimsel_Qyt" --edicion 4
  [ "$codigo" = 0 ] || { cat "$casa/accion.txt.err" >&2; falla "con --edicion 4 el lote termina con $codigo"; }
  cmp -s "$casa/propia.txt" "$casa/accion.txt" || falla "--edicion 4 y el config.ini propio no dan el mismo resumen"

  # A code that is no edition is a wrong call, for every program.
  for p in Brimsel_Qyt Zembra Falmet Kalp Tolvane PIVR2 CalculaProyecto; do
    codigo=0
    sin_pantalla "$casa" "$prefijo/bin/$p" --edicion 5 > /dev/null 2>&1 || codigo=$?
    [ "$codigo" = 2 ] || falla "$p --edicion 5 termina con $codigo, no con 2"
    sin_pantalla "$casa" "$prefijo/bin/$p" --help | grep -q -- "--edicion N" || falla "$p --help no dice --edicion"
  done
  cambiado=$(find "$prefijo" -newer "$trabajo/instalado.marca")
  [ -z "$cambiado" ] || falla "se escribió en la instalación: $cambiado"
  ;;

kalp)
  # The installed library manager reads a library with the installed catalogue; a copy
  # of it where no catalogue can be found refuses with the path and leaves the file.
  casa=$(casa_nueva casa-kalp)
  biblioteca=$casa/proyecto.bdc
  printf '$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n\r\nCAMBIO = NO\r\n' > "$biblioteca"
  sed 's/TEMPLARY = USER/TEMPLARY = STANDARD/' "$4" >> "$biblioteca"
  cp "$biblioteca" "$casa/antes.bdc"
  sin_pantalla "$casa" "$prefijo/bin/Kalp" "$biblioteca" > /dev/null 2> "$casa/error.txt" || falla "Kalp no termina con 0"
  grep -q "La librería proyecto es estándar." "$casa/error.txt" || { cat "$casa/error.txt" >&2; falla "Kalp no leyó la librería"; }
  cmp -s "$biblioteca" "$casa/antes.bdc" || falla "Kalp cambió la librería"

  sin=$casa/sin-catalogo
  mkdir -p "$sin/ejecutables" "$sin/librerias"
  cp "$compartida/config.ini" "$sin/"
  ln -f "$prefijo/bin/Kalp" "$sin/ejecutables/" 2>/dev/null || cp "$prefijo/bin/Kalp" "$sin/ejecutables/"
  # Started by a main program of that installation, which hands it down.
  BRIMSEL_QYT_INSTALACION=$sin/ HOME=$casa env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$sin/ejecutables/Kalp" "$biblioteca" > /dev/null 2> "$casa/error.txt" || falla "Kalp no termina con 0"
  grep -q "No se encuentra el catálogo de la librería $sin/librerias/BDCatalogo.bdc" "$casa/error.txt" ||
    { cat "$casa/error.txt" >&2; falla "Kalp sin catálogo no dice dónde lo buscó"; }
  ! grep -q "es estándar" "$casa/error.txt" || falla "Kalp sin catálogo abrió la librería"
  cmp -s "$biblioteca" "$casa/antes.bdc" || falla "Kalp sin catálogo cambió la librería"
  ;;

tolvane)
  # Started from any folder, the averaging program finds its installation.
  casa=$(casa_nueva casa-tolvane)
  (cd / && sin_pantalla "$casa" "$prefijo/bin/Tolvane") 2> "$casa/error.txt" || falla "Tolvane no termina con 0"
  [ -d "$casa/.local/share/brimsel-qyt/resultados" ] || falla "Tolvane no buscó los resultados del usuario"
  # A copy of a program away from any installation says where it looked and stops.
  solo=$casa/solo
  mkdir -p "$solo"
  for p in Tolvane Kalp Brimsel_Qyt; do
    ln -f "$prefijo/bin/$p" "$solo/" 2>/dev/null || cp "$prefijo/bin/$p" "$solo/"
    codigo=0
    (cd / && sin_pantalla "$casa" "$solo/$p") > /dev/null 2> "$casa/solo.err" || codigo=$?
    [ "$codigo" = 1 ] || falla "$p sin instalación termina con $codigo, no con 1"
    grep -q "Se ha buscado en: $solo/config.ini, " "$casa/solo.err" ||
      { cat "$casa/solo.err" >&2; falla "$p sin instalación no dice dónde la buscó"; }
  done
  # The systems simulator, run by hand away from any installation, says so and leaves
  # its log in the current folder.
  ln -f "$prefijo/bin/PIVR2" "$solo/" 2>/dev/null || cp "$prefijo/bin/PIVR2" "$solo/"
  printf '<PIVR2xml/>\n' > "$solo/malo.xml"
  codigo=0
  (cd "$solo" && sin_pantalla "$casa" "$solo/PIVR2" malo.xml) > /dev/null 2> "$casa/solo.err" || codigo=$?
  [ "$codigo" = 1 ] || falla "PIVR2 sin instalación termina con $codigo, no con 1"
  grep -q "se ha buscado en: $solo/config.ini, .*el registro va a $solo/PIVR2.log" "$casa/solo.err" ||
    { cat "$casa/solo.err" >&2; falla "PIVR2 sin instalación no dice dónde la buscó"; }
  grep -q "abortado" "$solo/PIVR2.log" || falla "PIVR2 sin instalación no deja su registro"
  ;;

arbol)
  # The build tree laid out as an installation: the headless chain started from its bin/
  # finds the tree's data and keeps what it writes in the user's folders, as the README
  # tells a developer to run it.
  casa=$(casa_nueva casa-arbol)
  cp "$build/share/brimsel-qyt/ejemplos/vivienda/vivienda.cte" "$casa/"
  (cd "$casa" && sin_pantalla "$casa" "$build/bin/CalculaProyecto" vivienda.cte > "$casa/salida.txt" 2> "$casa/error.txt") ||
    { cat "$casa/error.txt" >&2; falla "bin/CalculaProyecto del árbol de compilación no termina con 0"; }
  grep -qx "Veredicto: CUMPLE" "$casa/salida.txt" || falla "bin/CalculaProyecto del árbol: el ejemplo no da CUMPLE"
  ls "$casa/.local/share/brimsel-qyt/resultados/"vivienda-*/ | grep -qi '^viviendaO.res$' ||
    falla "bin/CalculaProyecto del árbol: los resultados no están en la carpeta del usuario"
  ;;

limpia)
  # The installed programs carry their debug information: the prefix goes when done.
  [ ! -e "$prefijo" ] || chmod -R u+w "$prefijo"
  rm -rf "$prefijo"
  ;;

*)
  falla "paso desconocido $paso"
  ;;
esac
echo "bien: $paso"
