#!/usr/bin/env python3
"""Writes the explanatory pictures of the special-walls dialog into data/librerias:
a section of each cavity wall (solar wall, ventilated facade, Trombe wall, dynamic wall)
and of the glazed gallery, with the part the user is editing drawn in red, as 8-bit
run-length BMPs. Cavity walls: <prefix><code>.bmp with the codes Base, EE (outer leaf),
EI (inner leaf), H (height), e (cavity width) and V (air flow); gallery:
Invernadero_<code>.bmp with base (base wall), base_suelo, muro_exterior, techo,
acristalamiento, X1, X2, Y1 and Y2. Run again after a drawing changes.

    scripts/genera-muros-especiales.py
"""
import os
import sys
import struct

ANCHO, ALTO = 260, 340
# Palette: background, outline, inner leaf, opaque outer leaf, glazing, highlight, air, floor.
PALETA = [(255, 255, 255), (40, 40, 40), (176, 120, 80), (170, 170, 170), (90, 150, 220), (220, 30, 30),
          (215, 235, 250), (200, 190, 150)]
FONDO, LINEA, LADRILLO, OPACO, VIDRIO, ROJO, AIRE, SUELO = range(8)


class Lienzo:
    def __init__(self):
        self.p = [[FONDO] * ANCHO for _ in range(ALTO)]

    def caja(self, x0, y0, x1, y1, color, borde=LINEA):
        for y in range(max(0, y0), min(ALTO, y1)):
            for x in range(max(0, x0), min(ANCHO, x1)):
                self.p[y][x] = color
        if borde is not None:
            self.linea(x0, y0, x1 - 1, y0, borde)
            self.linea(x0, y1 - 1, x1 - 1, y1 - 1, borde)
            self.linea(x0, y0, x0, y1 - 1, borde)
            self.linea(x1 - 1, y0, x1 - 1, y1 - 1, borde)

    def punto(self, x, y, color, grueso=1):
        for dy in range(grueso):
            for dx in range(grueso):
                if 0 <= x + dx < ANCHO and 0 <= y + dy < ALTO:
                    self.p[y + dy][x + dx] = color

    def linea(self, x0, y0, x1, y1, color, grueso=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.punto(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), color, grueso)

    def cota(self, x0, y0, x1, y1):
        """A red dimension line with its end ticks."""
        self.linea(x0, y0, x1, y1, ROJO, 2)
        if x0 == x1:
            self.linea(x0 - 6, y0, x0 + 6, y0, ROJO, 2)
            self.linea(x1 - 6, y1, x1 + 6, y1, ROJO, 2)
        else:
            self.linea(x0, y0 - 6, x0, y0 + 6, ROJO, 2)
            self.linea(x1, y1 - 6, x1, y1 + 6, ROJO, 2)

    def flecha(self, x, y0, y1):
        """A red arrow from y0 towards y1 (upwards when y1 < y0)."""
        self.linea(x, y0, x, y1, ROJO, 2)
        d = -6 if y1 < y0 else 6
        self.linea(x, y1, x - 6, y1 - d, ROJO, 2)
        self.linea(x, y1, x + 6, y1 - d, ROJO, 2)


# Cavity walls, in section: outside on the left, the room on the right.
ARRIBA, ABAJO = 30, 300
EXT = (70, 86)      # outer leaf
CAM = (86, 120)     # cavity
INT = (120, 170)    # inner leaf

TIPOS = {
    # prefix: (outer leaf transparent, gaps in the outer leaf, gaps in the inner leaf)
    "MuroSolar_": (True, (), ()),
    "FV_": (False, ("arriba", "abajo"), ()),
    "Trombe_": (True, (), ("arriba", "abajo")),
    "Parieto_": (True, ("abajo",), ("arriba",)),
}


def cavidad(prefijo, codigo):
    c = Lienzo()
    transparente, huecosExt, huecosInt = TIPOS[prefijo]
    c.caja(0, ABAJO, ANCHO, ABAJO + 12, SUELO)
    c.caja(CAM[0], ARRIBA, CAM[1], ABAJO, AIRE)
    c.caja(EXT[0], ARRIBA, EXT[1], ABAJO, ROJO if codigo == "EE" else (VIDRIO if transparente else OPACO))
    c.caja(INT[0], ARRIBA, INT[1], ABAJO, ROJO if codigo == "EI" else LADRILLO)
    c.caja(EXT[0], ARRIBA - 10, INT[1], ARRIBA, OPACO)
    for donde in huecosExt:
        y = ARRIBA + 10 if donde == "arriba" else ABAJO - 30
        c.caja(EXT[0], y, EXT[1], y + 20, AIRE, None)
    for donde in huecosInt:
        y = ARRIBA + 10 if donde == "arriba" else ABAJO - 30
        c.caja(INT[0], y, INT[1], y + 20, AIRE, None)
    if codigo == "H":
        c.cota(40, ARRIBA, 40, ABAJO)
    elif codigo == "e":
        c.cota(CAM[0], (ARRIBA + ABAJO) // 2, CAM[1] - 1, (ARRIBA + ABAJO) // 2)
    elif codigo == "V":
        c.flecha((CAM[0] + CAM[1]) // 2, ABAJO - 40, ARRIBA + 40)
    return c


def galeria(codigo):
    c = Lienzo()
    base = (30, 60)
    suelo, techo = 290, 60
    x1, x2 = 220, 140            # floor depth and roof depth, from the base wall's face
    y1 = 230                      # top of the opaque front
    y2 = 150                      # top of the vertical glazing
    c.caja(0, suelo, ANCHO, suelo + 14, ROJO if codigo == "base_suelo" else SUELO)
    c.caja(base[0], techo, base[1], suelo, ROJO if codigo == "base" else LADRILLO)
    c.caja(base[1], techo - 10, x2, techo, ROJO if codigo == "techo" else OPACO)
    c.caja(x1 - 12, y1, x1, suelo, ROJO if codigo == "muro_exterior" else OPACO)
    vidrio = ROJO if codigo == "acristalamiento" else VIDRIO
    c.linea(x1 - 6, y1, x1 - 6, y2, vidrio, 4)
    c.linea(x1 - 6, y2, x2, techo - 5, vidrio, 4)
    if codigo == "X1":
        c.cota(base[1], suelo + 24, x1, suelo + 24)
    elif codigo == "X2":
        c.cota(base[1], techo - 22, x2, techo - 22)
    elif codigo == "Y1":
        c.cota(x1 + 16, y1, x1 + 16, suelo)
    elif codigo == "Y2":
        c.cota(x1 + 16, y2, x1 + 16, y1)
    return c


def rle8(imagen):
    datos = bytearray()
    for fila in reversed(imagen):  # bottom row first
        x = 0
        while x < len(fila):
            n = 1
            while x + n < len(fila) and n < 255 and fila[x + n] == fila[x]:
                n += 1
            datos += bytes([n, fila[x]])
            x += n
        datos += b"\x00\x00"  # end of line
    datos[-2:] = b"\x00\x01"  # end of bitmap
    return bytes(datos)


def escribe(ruta, lienzo):
    datos = rle8(lienzo.p)
    paleta = b"".join(bytes([b, g, r, 0]) for r, g, b in PALETA)
    inicio = 14 + 40 + len(paleta)
    cabecera = struct.pack("<2sIHHI", b"BM", inicio + len(datos), 0, 0, inicio)
    info = struct.pack("<IiiHHIIiiII", 40, ANCHO, ALTO, 1, 8, 1, len(datos), 2835, 2835, len(PALETA), len(PALETA))
    with open(ruta, "wb") as f:
        f.write(cabecera + info + paleta + datos)


def main():
    carpeta = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "librerias")
    os.makedirs(carpeta, exist_ok=True)
    for prefijo in TIPOS:
        for codigo in ("Base", "EE", "EI", "H", "e", "V"):
            escribe(os.path.join(carpeta, prefijo + codigo + ".bmp"), cavidad(prefijo, codigo))
    for codigo in ("base", "base_suelo", "muro_exterior", "techo", "acristalamiento", "X1", "X2", "Y1", "Y2"):
        escribe(os.path.join(carpeta, "Invernadero_" + codigo + ".bmp"), galeria(codigo))


if __name__ == "__main__":
    if sys.argv[1:2] in (["--help"], ["-h"]):
        print(__doc__)
        sys.exit(0)
    main()
