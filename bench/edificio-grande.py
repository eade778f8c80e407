#!/usr/bin/env python3
"""Writes large test buildings for the engine's timing runs.

    bench/edificio-grande.py SALIDA --plantas F --espacios R [--filas K] [--ejemplo CARPETA]
    bench/edificio-grande.py SALIDA --muros W [--ejemplo CARPETA]
    bench/edificio-grande.py SALIDA --proyecto ... (either form)

The first form repeats the first room of the example (examples/vivienda by default, a
4 x 8 m conditioned room with south, north and west windows) in a grid of F floors of R
rooms each: rooms side by side along x, floors stacked. Each room names the next one as
its neighbour (an interior wall at its east side, an interior floor slab to the room
above), the ends of a row are exterior walls, the ground floor rests on the ground and
the top floor has the example's roof. F x R conditioned spaces. With --filas K each
floor holds K such rows one behind the other along y (an interior wall at a room's
north side to the room behind it; the south and north faces of the floor are the
example's exterior walls, windows on the south face only): F x K x R spaces, and
--espacios 2K rooms of 4 x 8 m make square floors.

The second form writes one conditioned space whose plan is a regular W-sided polygon of
about 4 m per side, every side an exterior wall (every fifth with the example's south
window), with the roof and the ground floor: a space of W walls.

Everything else (materials, constructions, schedules, conditions, the neighbouring
building's shade) is the example's own text. SALIDA receives NewBDL.inp in the
example's encoding (Windows-1252, CRLF).

With --proyecto the same building is written as a project file for the main program
(SALIDA/edificio.cte, from the example's project vivienda.cte, the first .cte of the
folder), which scripts/calculate.sh calculates from file to report. The example's
"$CODE = " stamp is left out: it would not match the new text.
"""
import argparse
import math
import os
import re
import sys

CODIFICACION = 'cp1252'


def lee_lineas(ruta):
    with open(ruta, 'rb') as f:
        return f.read().decode(CODIFICACION).replace('\r\n', '\n').split('\n')


def bloque(lineas, inicio, fin_pred):
    """Lines from inicio up to (not including) the first later line for which fin_pred holds."""
    j = inicio + 1
    while j < len(lineas) and not fin_pred(lineas[j]):
        j += 1
    return lineas[inicio:j], j


def partes_ejemplo(lineas):
    """The example's text around its geometry and the blocks of its first rooms."""
    def indice(patron, desde=0):
        r = re.compile(patron)
        for i in range(desde, len(lineas)):
            if r.search(lineas[i]):
                return i
        sys.exit('edificio-grande: el ejemplo no tiene una línea que case con %r' % patron)

    # Polygons: from the first POLYGON object to the line before the database section.
    p0 = indice(r'= POLYGON\s*$')
    p1 = p0
    while p1 < len(lineas) and not lineas[p1].startswith('$ ---'):
        p1 += 1
    primera_planta = indice(r'^\s*"[^"]+" = FLOOR\s*$')
    condiciones = indice(r'= SPACE-CONDITIONS\s*$')
    # The comment lines just above the conditions belong to them.
    while condiciones > 0 and lineas[condiciones - 1].startswith('$'):
        condiciones -= 1
    cabecera = lineas[:p0]
    entre = lineas[p1:primera_planta]
    cola = lineas[condiciones:]

    planta, _ = bloque(lineas, primera_planta, lambda l: re.match(r'^\s*"[^"]+" = SPACE\s*$', l))

    def espacio(nombre):
        i = indice(r'^\s*"%s" = SPACE\s*$' % re.escape(nombre))
        cuerpo, fin = bloque(lineas, i, lambda l: re.match(r'^\s*"[^"]+" = (SPACE|FLOOR)\s*$', l) or
                             l.startswith('$ ---'))
        # The space's own keys end at its first "..", the walls follow.
        k = next(n for n, l in enumerate(cuerpo) if l.strip() == '..')
        cabeza, resto = cuerpo[:k + 1], cuerpo[k + 1:]
        muros = {}
        inicio = None
        for n, l in enumerate(resto + ['            "FIN" = FIN']):
            m = re.match(r'^ {12}"([^"]+)" = ', l)
            if m:
                if inicio is not None:
                    nombre_muro = re.match(r'^ {12}"([^"]+)"', resto[inicio]).group(1)
                    muros[nombre_muro[len(nombre):]] = resto[inicio:n]
                inicio = n
        return cabeza, muros

    return cabecera, entre, cola, planta, espacio


def renombra(texto, viejo, nuevo):
    return [l.replace('"%s' % viejo, '"%s' % nuevo) for l in texto]


def con_vecino(texto, vecino):
    return [re.sub(r'(NEXT-TO\s*= )"[^"]*"', r'\1"%s"' % vecino, l) for l in texto]


def poligono(nombre, vertices):
    out = ['"%s" = POLYGON' % nombre]
    for k, (x, y) in enumerate(vertices, 1):
        out.append('           V%-2d = ( %s, %s )' % (k, numero(x), numero(y)))
    out.append('           ..')
    return out


def numero(v):
    return ('%.6f' % v).rstrip('0').rstrip('.') if v != int(v) else str(int(v))


def planta_texto(plantilla, nombre, z, nombre_poligono):
    out = renombra(plantilla, 'P01', nombre)
    out = [re.sub(r'(^\s*Z\s*= *)\S+', lambda m: m.group(1) + numero(z), l) for l in out]
    return [re.sub(r'(POLYGON\s*= )"[^"]*"', r'\1"%s"' % nombre_poligono, l) for l in out]


def rejilla(args, cabecera, entre, cola, planta, espacio):
    cabeza, muros = espacio('P01_E01')
    _, muros_arriba = espacio('P02_E01')
    _, muros_extremo = espacio('P01_E04')
    for clave, d in (('_MS', muros), ('_MN', muros), ('_MO', muros), ('_MI', muros), ('_FO', muros),
                     ('_SO', muros), ('_CU', muros_arriba), ('_ME', muros_extremo)):
        if clave not in d:
            sys.exit('edificio-grande: el ejemplo no tiene el muro %s' % clave)
    F, R, K = args.plantas, args.espacios, args.filas
    ancho, fondo, alto = 4.0, 8.0, 3.0
    poligonos, geometria = [], []

    def nombre_de(f, k, c):
        return '%s_E%03d' % ('P%02d' % (f + 1), k * R + c + 1)

    for f in range(F):
        nombre_planta = 'P%02d' % (f + 1)
        poligonos += poligono(nombre_planta + '_POL', [(0, 0), (ancho * R, 0), (ancho * R, fondo * K), (0, fondo * K)])
        geometria += planta_texto(planta, nombre_planta, alto * f, nombre_planta + '_POL')
        for k in range(K):
            for c in range(R):
                nombre = nombre_de(f, k, c)
                x0, y0 = ancho * c, fondo * k
                poligonos += poligono(nombre + '_POL', [(x0, y0), (x0 + ancho, y0), (x0 + ancho, y0 + fondo),
                                                        (x0, y0 + fondo)])
                texto = [re.sub(r'(POLYGON\s*= )"[^"]*"', r'\1"%s_POL"' % nombre, l)
                         for l in renombra(cabeza, 'P01_E01', nombre)]
                # South and north: the row's outer faces, or an interior wall to the room behind.
                if k == 0:
                    texto += renombra(muros['_MS'], 'P01_E01', nombre)
                if k < K - 1:
                    norte = [l.replace('"P01_E01_MI"', '"P01_E01_MJ"') for l in muros['_MI']]
                    norte = [re.sub(r'(LOCATION\s*= )SPACE-V2', r'\1SPACE-V3', l) for l in norte]
                    texto += con_vecino(renombra(norte, 'P01_E01', nombre), nombre_de(f, k + 1, c))
                else:
                    texto += renombra(muros['_MN'], 'P01_E01', nombre)
                if c == 0:
                    texto += renombra(muros['_MO'], 'P01_E01', nombre)
                if c < R - 1:
                    texto += con_vecino(renombra(muros['_MI'], 'P01_E01', nombre), nombre_de(f, k, c + 1))
                else:
                    texto += renombra(muros_extremo['_ME'], 'P01_E04', nombre)
                if f < F - 1:
                    texto += con_vecino(renombra(muros['_FO'], 'P01_E01', nombre), nombre_de(f + 1, k, c))
                else:
                    texto += renombra(muros_arriba['_CU'], 'P02_E01', nombre)
                if f == 0:
                    texto += renombra(muros['_SO'], 'P01_E01', nombre)
                geometria += texto
    return poligonos, geometria


def muros_n(args, cabecera, entre, cola, planta, espacio):
    cabeza, muros = espacio('P01_E01')
    _, muros_arriba = espacio('P02_E01')
    W = args.muros
    lado = 4.0
    radio = lado / (2.0 * math.sin(math.pi / W))
    # The first side runs along +x at the bottom, as the example's SPACE-V1 (south).
    vertices = []
    for k in range(W):
        a = -math.pi / 2 - math.pi / W + 2.0 * math.pi * k / W
        vertices.append((round(radio * math.cos(a) + radio, 4), round(radio * math.sin(a) + radio, 4)))
    poligonos = poligono('P01_POL', vertices) + poligono('P01_E01_POL', vertices)
    geometria = planta_texto(planta, 'P01', 0.0, 'P01_POL')
    geometria += cabeza
    sur = muros['_MS']
    pared = [l for l in sur]
    # The wall block without its window: up to the window's header.
    k = next(n for n, l in enumerate(pared) if re.match(r'^ {18}"[^"]+" = WINDOW', l))
    opaco = pared[:k]
    for w in range(W):
        nombre = 'P01_E01_M%03d' % (w + 1)
        texto = opaco if w % 5 else sur
        texto = [l.replace('"P01_E01_MS"', '"%s"' % nombre).replace('"P01_E01_VS"', '"P01_E01_V%03d"' % (w + 1))
                 for l in texto]
        texto = [re.sub(r'(LOCATION\s*= )SPACE-V\d+', r'\1SPACE-V%d' % (w + 1), l) for l in texto]
        geometria += texto
    geometria += renombra(muros_arriba['_CU'], 'P02_E01', 'P01_E01')
    geometria += muros['_SO']
    return poligonos, geometria


def main():
    p = argparse.ArgumentParser(description='Edificios grandes de prueba para el motor.')
    p.add_argument('salida')
    p.add_argument('--plantas', type=int)
    p.add_argument('--espacios', type=int)
    p.add_argument('--filas', type=int, default=1)
    p.add_argument('--muros', type=int)
    p.add_argument('--proyecto', action='store_true')
    p.add_argument('--ejemplo', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                      'examples', 'vivienda'))
    args = p.parse_args()
    rejilla_pedida = args.plantas is not None or args.espacios is not None
    if rejilla_pedida == (args.muros is not None):
        p.error('o bien --plantas y --espacios, o bien --muros')
    if rejilla_pedida and not (args.plantas and args.espacios and args.plantas > 0 and args.espacios > 0):
        p.error('--plantas y --espacios deben ser enteros positivos')
    if args.filas < 1:
        p.error('--filas debe ser un entero positivo')
    if args.muros is not None and args.muros < 3:
        p.error('--muros debe ser al menos 3')

    if args.proyecto:
        ctes = sorted(f for f in os.listdir(args.ejemplo) if f.endswith('.cte'))
        if not ctes:
            sys.exit('edificio-grande: el ejemplo %s no tiene un proyecto .cte' % args.ejemplo)
        origen, nombre_salida = os.path.join(args.ejemplo, ctes[0]), 'edificio.cte'
    else:
        origen, nombre_salida = os.path.join(args.ejemplo, 'NewBDL.inp'), 'NewBDL.inp'
    lineas = lee_lineas(origen)
    if args.proyecto:
        lineas = [l for l in lineas if not l.startswith('$CODE = ')]
    cabecera, entre, cola, planta, espacio = partes_ejemplo(lineas)
    hacer = rejilla if rejilla_pedida else muros_n
    poligonos, geometria = hacer(args, cabecera, entre, cola, planta, espacio)
    texto = cabecera + poligonos + entre + geometria + cola
    os.makedirs(args.salida, exist_ok=True)
    destino = os.path.join(args.salida, nombre_salida)
    temporal = destino + '.tmp'
    with open(temporal, 'wb') as f:
        f.write('\r\n'.join(texto).encode(CODIFICACION))
    os.replace(temporal, destino)


if __name__ == '__main__':
    main()
