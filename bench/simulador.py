#!/usr/bin/env python3
"""The systems simulator's year, timed.

    bench/simulador.py [PIVR2]

Two cases, each run three times (the best wall time is given):
  - "ejemplo": the bundled house's six rooms (two floors of three), one hot-water
    multizone heating system per floor with a boiler whose capacity and efficiency
    follow curves, a heat pump per room for cooling, one hot-water system with its tank;
  - "300": 300 spaces on ten floors of thirty, one multizone system per floor (boiler with
    curves and tables, thirty radiators) and one direct-expansion heat pump per space.
The zone results are written here in the engine's record layout with loads that follow
the climate year's outdoor temperature (the figures are not the point, the hours are);
the climate is the installation's data/meteo/zonaD3.bin. Environment: BUILD_DIR (default
build) when PIVR2 is not given; CONSERVA=1 keeps the scratch folder.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BYTES_REGISTRO = 285896
CARGA, TEMPERATURA, SUPERFICIE = 18914, 36434, 13
HORAS = 8760


def temperaturas_exteriores():
    """Outdoor dry-bulb of each hour (°C) from the packed climate file."""
    datos = open(os.path.join(RAIZ, "data", "meteo", "zonaD3.bin"), "rb").read()
    dias = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    t = []
    for m in range(12):
        for d in range(1, dias[m] + 1):
            registro = 2 * m if d <= 16 else 2 * m + 1
            base = registro * 6208 + 60 + ((d - 1) % 16) * 96 * 4
            for h in range(24):
                w1 = struct.unpack_from("<i", datos, base + h * 16)[0]
                t.append((w1 % 256 - 99 - 32) * 5 / 9)
    return t


def escribe_zonas(ruta, nombres, exterior):
    with open(ruta, "wb") as f:
        f.write(struct.pack("<i", len(nombres)))
        for i, nombre in enumerate(nombres):
            r = bytearray(BYTES_REGISTRO)
            r[0:len(nombre)] = nombre.encode("cp1252")
            struct.pack_into("<f", r, 4 * SUPERFICIE, 20.0)
            ua = 40.0 + i % 7
            cargas = [ua * (t - 20.0) if t < 17 else ua * (t - 24.0) if t > 25 else 0.0 for t in exterior]
            struct.pack_into("<%df" % HORAS, r, 4 * CARGA, *cargas)
            struct.pack_into("<%df" % HORAS, r, 4 * TEMPERATURA, *([20.0] * HORAS))
            f.write(r)


def curva(nombre, coeficientes, exponentes, variables=1):
    return ("<CurvaComportamiento nombre=\"%s\"><tipoObjeto>x</tipoObjeto><tipoPropiedad>x</tipoPropiedad>"
            "<numeroVariablesIndependientes>%d</numeroVariablesIndependientes><minVI_1>-20</minVI_1>"
            "<maxVI_1>90</maxVI_1><minVI_2>-20</minVI_2><maxVI_2>60</maxVI_2><coeficientes>\"%s\"</coeficientes>"
            "<exponentes>\"%s\"</exponentes></CurvaComportamiento>" % (nombre, variables, coeficientes, exponentes))


FACTORES = (curva("CapT", "1.1;-0.002", "1") + curva("RenP", "0.8;0.2", "1") +
            curva("CapCal", "0.79;0.03", "1") + curva("ConRef", "0.9;0.01;-0.001", "0/1;1/0", 2) +
            "<TablaComportamiento nombre=\"RenT\"><tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>ren_T"
            "</tipoPropiedad><numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
            "<valoresVI_1>\"40;60;80\"</valoresVI_1><valoresVD>\"1;0.96;0.9\"</valoresVD></TablaComportamiento>")


def sistema_planta(planta, zonas):
    unidades = "".join(
        "<UT_AguaCaliente nombre=\"UT_R%s\"><zona>\"%s\"</zona><capNom>4</capNom><dtTermostato>1</dtTermostato>"
        "<multiplicador>1</multiplicador></UT_AguaCaliente>" % (z, z) for z in zonas)
    return ("<SIS_CAL_MULTIZONA_AGUA nombre=\"S_Planta%d\"><tImpulsion>70</tImpulsion><multiplicador>1</multiplicador>"
            "%s<EQ_Caldera nombre=\"EQ_C%d\"><capNom>%d</capNom><renNom>0.92</renNom><ren_FCP_Potencia>\"RenP\""
            "</ren_FCP_Potencia><ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo><ren_T>\"RenT\"</ren_T>"
            "<cap_T>\"CapT\"</cap_T><tipoEnergia>\"Gas Natural\"</tipoEnergia></EQ_Caldera></SIS_CAL_MULTIZONA_AGUA>"
            % (planta, unidades, planta, 3 * len(zonas)))


def bomba(zona):
    return ("<SIS_UNIZONA nombre=\"S_F%s\"><zona>\"%s\"</zona><vVentilacion>0</vVentilacion><multiplicador>1"
            "</multiplicador><EQ_ED_AireAire_SF nombre=\"EQ_F%s\"><capTotRefNom>3</capTotRefNom><capSenRefNom>2.2"
            "</capSenRefNom><conRefNom>1.1</conRefNom><vImpulsionNom>900</vImpulsionNom><dtTermostato>1</dtTermostato>"
            "<capTotRef_T>\"Sin Definir\"</capTotRef_T><capTotRef_FCP>\"Sin Definir\"</capTotRef_FCP><capSenRef_T>"
            "\"Sin Definir\"</capSenRef_T><conRef_T>\"ConRef\"</conRef_T><conRef_FCP>\"Sin Definir\"</conRef_FCP>"
            "</EQ_ED_AireAire_SF></SIS_UNIZONA>" % (zona, zona, zona))


ACS = ("<SIS_ACS nombre=\"S_ACS\"><tImpulsion>60</tImpulsion><porcentajeES>30</porcentajeES><multiplicador>1"
       "</multiplicador><EQ_Acumulador_AC nombre=\"EQ_Dep\"><Volumen>150</Volumen><UA>1.5</UA><tConsignaBaja>60"
       "</tConsignaBaja><tConsignaAlta>80</tConsignaAlta><temperaturaEntrada>15</temperaturaEntrada>"
       "<temperaturaAmbiente>20</temperaturaAmbiente></EQ_Acumulador_AC><EQ_Caldera nombre=\"EQ_CA\"><capNom>24"
       "</capNom><renNom>0.92</renNom><ren_FCP_Potencia>\"RenP\"</ren_FCP_Potencia><ren_FCP_Tiempo>\"Sin Definir\""
       "</ren_FCP_Tiempo><ren_T>\"RenT\"</ren_T><cap_T>\"CapT\"</cap_T><tipoEnergia>\"Gas Natural\"</tipoEnergia>"
       "</EQ_Caldera><DemandaACS nombre=\"dem_V\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>120"
       "</conACSDiario><multiplicador>1</multiplicador><TUso>60</TUso><TRed>15</TRed></DemandaACS></SIS_ACS>")

PERFIL = ["0.0119", "0.0050", "0.0040", "0.0020", "0.0020", "0.0059", "0.0267", "0.0990", "0.0693", "0.0743",
          "0.0614", "0.0554", "0.0475", "0.0475", "0.0406", "0.0327", "0.0386", "0.0376", "0.0515", "0.0693",
          "0.0564", "0.0624", "0.0475", "0.0515"]


def documento(carpeta, sistemas):
    perfil = "".join("<fHoraria_%d>%s</fHoraria_%d>" % (h, f, h) for h, f in enumerate(PERFIL))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PIVR2xml nombre=\"b_DS.XML\"><Edificio nombre=\"b_DS.XML\">"
            "<pathTarvo>\"%s/\"</pathTarvo><pathMeteo>\"%s/data/meteo/\"</pathMeteo><pathSalida>\"%s/\"</pathSalida>"
            "<Contenedor nombre=\"TiposEnergia\"><TipoEnergia nombre=\"Electricidad\"><conversionEnergiaPrimaria>2.603"
            "</conversionEnergiaPrimaria><conversionEmisionesCO2>0.649</conversionEmisionesCO2></TipoEnergia>"
            "<TipoEnergia nombre=\"Gas Natural\"><conversionEnergiaPrimaria>1.011</conversionEnergiaPrimaria>"
            "<conversionEmisionesCO2>0.204</conversionEmisionesCO2></TipoEnergia></Contenedor>"
            "<Contenedor nombre=\"FactoresCorreccion\">%s</Contenedor><Contenedor nombre=\"PerfilesDiarios\">"
            "<Perfil_Diario nombre=\"Demanda_Hor\">%s</Perfil_Diario></Contenedor><Contenedor nombre=\"Localidades\">"
            "<Meteo_DOE2 nombre=\"madrid\" fichero=\"zonaD3.bin\"/></Contenedor><ordenPIVR2>cargarZonasTarvo("
            "\"bORCC.bin\")</ordenPIVR2><Contenedor nombre=\"Sistemas\">%s</Contenedor></Edificio><ordenPIVR2>simular("
            "\"madrid\")</ordenPIVR2><ordenPIVR2>escribirInforme(\"bObj.res\")</ordenPIVR2></PIVR2xml>\n"
            % (carpeta, RAIZ, carpeta, FACTORES, perfil, sistemas))


def caso(programa, carpeta, plantas, por_planta, exterior):
    os.makedirs(carpeta)
    filas = [["P%02d_E%02d" % (p + 1, e + 1) for e in range(por_planta)] for p in range(plantas)]
    escribe_zonas(os.path.join(carpeta, "bORCC.bin"), [z for fila in filas for z in fila], exterior)
    sistemas = "".join(sistema_planta(p + 1, fila) for p, fila in enumerate(filas))
    sistemas += "".join(bomba(z) for fila in filas for z in fila) + ACS
    doc = os.path.join(carpeta, "b_DS.XML")
    open(doc, "w", encoding="utf-8").write(documento(carpeta, sistemas))
    mejor = None
    for _ in range(3):
        inicio = time.perf_counter()
        r = subprocess.run([programa, doc], cwd=carpeta, stdout=subprocess.DEVNULL)
        t = time.perf_counter() - inicio
        if r.returncode != 0:
            sys.exit("simulador: PIVR2 terminó con %d (véase %s/PIVR2.log)" % (r.returncode, carpeta))
        mejor = t if mejor is None else min(mejor, t)
    return mejor, len(filas) * (por_planta + 1) + 1


def main():
    programa = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.environ.get("BUILD_DIR", os.path.join(RAIZ, "build")), "simulador", "app", "PIVR2")
    if not os.access(programa, os.X_OK):
        sys.exit("simulador: no se encuentra %s" % programa)
    exterior = temperaturas_exteriores()
    raiz = tempfile.mkdtemp(prefix="bench-simulador.")
    print("%-8s %8s %10s %8s" % ("caso", "zonas", "sistemas", "s"))
    for nombre, plantas, por_planta, limite in (("ejemplo", 2, 3, 0.5), ("300", 10, 30, 5.0)):
        t, sistemas = caso(programa, os.path.join(raiz, nombre), plantas, por_planta, exterior)
        print("%-8s %8d %10d %8.3f  (objetivo < %.1f s)" % (nombre, plantas * por_planta, sistemas, t, limite))
    if os.environ.get("CONSERVA") == "1":
        print("carpeta: " + raiz)
    else:
        shutil.rmtree(raiz)


if __name__ == "__main__":
    main()
