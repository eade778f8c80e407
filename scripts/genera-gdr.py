#!/usr/bin/env python3
"""Writes data/librerias/GDR.TXT, the design-day table, from data/meteo/normales.csv.

Eight localities, seven lines each: the header (name, kind, latitude, longitude,
altitude, years of statistics), then twelve monthly values of the mean daily maximum,
the mean daily minimum, the standard deviations of both, the mean daily global
irradiation (kJ/m2 per day) and the mean humidity ratio (g/kg). The deviations are
estimates (see data/README); the rest follows from the normals.

    scripts/genera-gdr.py [destination]
"""
import csv
import math
import sys
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
ELEGIDAS = [("Almeria", "COSTA"), ("Malaga", "COSTA"), ("Valencia", "COSTA"), ("Barcelona", "COSTA"),
            ("Bilbao", "COSTA"), ("Sevilla", "INTERIOR"), ("Madrid", "INTERIOR"), ("Burgos", "INTERIOR")]
ANOS = 30  # the normals 1981-2010


def lee_normales():
    zonas = {}
    actual = None
    with open(RAIZ / "data/meteo/normales.csv", newline="") as f:
        for fila in csv.reader(f):
            if not fila or fila[0].startswith("#"):
                continue
            if fila[0] == "zona":
                actual = {"lat": float(fila[3]), "lon": float(fila[4]), "alt": float(fila[5])}
                zonas[fila[2]] = actual
            else:
                actual[fila[0]] = [float(v) for v in fila[1:13]]
    return zonas


def razon_humedad(t, hr, altitud):
    psat = 0.6112 * math.exp(17.62 * t / (243.12 + t))  # kPa, Magnus over water
    p = 101.325 * (1.0 - 2.25577e-5 * altitud) ** 5.2559  # standard atmosphere
    pv = hr / 100.0 * psat
    return 622.0 * pv / (p - pv)


def linea(valores, decimales):
    return " ".join(f"{v:.{decimales}f}" for v in valores)


def main():
    zonas = lee_normales()
    salida = []
    for nombre, tipo in ELEGIDAS:
        z = zonas[nombre]
        t, osc, h, hr = z["T"], z["osc"], z["H"], z["HR"]
        tmax = [a + b / 2 for a, b in zip(t, osc)]
        tmin = [a - b / 2 for a, b in zip(t, osc)]
        # Day-to-day spread of the extremes: wider where the daily range is wide.
        sdmax = [1.2 + 0.18 * b for b in osc]
        sdmin = [1.0 + 0.16 * b for b in osc]
        irradiacion = [v * 3600.0 for v in h]  # kWh/m2 -> kJ/m2 per day
        humedad = [razon_humedad(a, b, z["alt"]) for a, b in zip(t, hr)]
        salida.append(f"{nombre.upper()} {tipo} {z['lat']:.2f} {z['lon']:.2f} {z['alt']:.0f} {ANOS}")
        salida.append(linea(tmax, 1))
        salida.append(linea(tmin, 1))
        salida.append(linea(sdmax, 2))
        salida.append(linea(sdmin, 2))
        salida.append(linea(irradiacion, 0))
        salida.append(linea(humedad, 2))
    destino = Path(sys.argv[1]) if len(sys.argv) > 1 else RAIZ / "data/librerias/GDR.TXT"
    destino.write_bytes(("\r\n".join(salida) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    if sys.argv[1:2] in (["--help"], ["-h"]):
        print(__doc__)
        sys.exit(0)
    main()
