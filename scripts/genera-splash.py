#!/usr/bin/env python3
"""Writes the start-up splash pictures data/libreria/*.BMP: a plain field with the
edition's title in a 5x7 block font and a band below it, as 8-bit run-length BMPs
(a few kilobytes each). Run again after a title or a size changes.

    scripts/genera-splash.py
"""
import os
import sys
import struct

FUENTE = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ' ': ["00000"] * 7,
}

# Palette: field, band, letters.
PALETA = [(32, 52, 96), (230, 180, 40), (250, 250, 250)]

# Edition pictures: file, width, height, title (the main window's title of the edition).
PIEZAS = [
    ("VLogo.BMP", 720, 453, "TARVO"),
    ("VKwelt.bmp", 510, 319, "PLOX-KW"),
    ("logoC.bmp", 720, 586, "BRIMSEL QYT"),
    ("Vcapa.BMP", 720, 453, "BRIMSEL-CA"),
    ("VLogoCmp.BMP", 720, 453, "PREBRIMSEL"),
]


def filas(ancho, alto, titulo):
    escala = max(1, min(ancho * 3 // 4 // (6 * len(titulo)), alto // 4 // 7))
    ancho_texto = (6 * len(titulo) - 1) * escala
    x0, y0 = (ancho - ancho_texto) // 2, alto * 2 // 5 - 7 * escala // 2
    banda = (y0 + 9 * escala, y0 + 9 * escala + max(4, alto // 60))
    imagen = []
    for y in range(alto):
        fila = [1 if banda[0] <= y < banda[1] else 0] * ancho
        fy = (y - y0) // escala
        if 0 <= y - y0 < 7 * escala:
            for i, letra in enumerate(titulo):
                for fx, bit in enumerate(FUENTE[letra][fy]):
                    if bit == "1":
                        xi = x0 + (6 * i + fx) * escala
                        fila[xi:xi + escala] = [2] * escala
        imagen.append(fila)
    return imagen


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


def escribe(ruta, ancho, alto, titulo):
    datos = rle8(filas(ancho, alto, titulo))
    paleta = b"".join(bytes([b, g, r, 0]) for r, g, b in PALETA)
    inicio = 14 + 40 + len(paleta)
    cabecera = struct.pack("<2sIHHI", b"BM", inicio + len(datos), 0, 0, inicio)
    info = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, 8, 1, len(datos), 2835, 2835, len(PALETA), len(PALETA))
    with open(ruta, "wb") as f:
        f.write(cabecera + info + paleta + datos)


def main():
    carpeta = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "libreria")
    os.makedirs(carpeta, exist_ok=True)
    for fichero, ancho, alto, titulo in PIEZAS:
        escribe(os.path.join(carpeta, fichero), ancho, alto, titulo)


if __name__ == "__main__":
    if sys.argv[1:2] in (["--help"], ["-h"]):
        print(__doc__)
        sys.exit(0)
    main()
