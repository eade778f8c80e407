#pragma once
// What the simulator tests share: a year of climate and zones made by hand, and input
// documents written from their systems and factors.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "simulador/Documento.h"
#include "simulador/Entradas.h"

namespace prueba_simulador {

// A year at one outdoor temperature (dry- and wet-bulb the same), months by day count.
inline simulador::Clima climaConstante(double seca) {
  simulador::Clima c;
  c.seca.assign(simulador::kHoras, seca);
  c.humeda.assign(simulador::kHoras, seca);
  const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) c.mes.insert(c.mes.end(), size_t(dias[m] * 24), m + 1);
  return c;
}

// A zone with the same load (W, < 0 heating) every hour at 20 °C, every hour an hour of
// the engine's heating and cooling demand.
inline simulador::ZonaTarvo zona(const std::string& nombre, double carga) {
  simulador::ZonaTarvo z;
  z.nombre = nombre;
  z.superficie = 100;
  z.carga.assign(simulador::kHoras, carga);
  z.temperatura.assign(simulador::kHoras, 20.0);
  z.calefaccion.assign(simulador::kHoras, 1);
  z.refrigeracion.assign(simulador::kHoras, 1);
  return z;
}

// The energy types a document carries (the peninsular values of the library).
inline const char* kTipos =
    "<TipoEnergia nombre=\"Electricidad\"><precioEnergia>0.15</precioEnergia>"
    "<conversionEnergiaPrimaria>2.603</conversionEnergiaPrimaria><conversionEmisionesCO2>0.649</conversionEmisionesCO2>"
    "</TipoEnergia><TipoEnergia nombre=\"Gas Natural\"><precioEnergia>0.05</precioEnergia>"
    "<conversionEnergiaPrimaria>1.011</conversionEnergiaPrimaria><conversionEmisionesCO2>0.204</conversionEmisionesCO2>"
    "</TipoEnergia><TipoEnergia nombre=\"Gasoleo\"><precioEnergia>0.08</precioEnergia>"
    "<conversionEnergiaPrimaria>1.081</conversionEnergiaPrimaria><conversionEmisionesCO2>0.287</conversionEmisionesCO2>"
    "</TipoEnergia>";

// The hot-water profile as the main program writes it.
inline std::string perfil() {
  const char* f[24] = {"0.0119", "0.0050", "0.0040", "0.0020", "0.0020", "0.0059", "0.0267", "0.0990",
                       "0.0693", "0.0743", "0.0614", "0.0554", "0.0475", "0.0475", "0.0406", "0.0327",
                       "0.0386", "0.0376", "0.0515", "0.0693", "0.0564", "0.0624", "0.0475", "0.0515"};
  std::string t = "<Perfil_Diario nombre=\"Demanda_Hor\">";
  for (int h = 0; h < 24; ++h)
    t += "<fHoraria_" + std::to_string(h) + ">" + f[h] + "</fHoraria_" + std::to_string(h) + ">";
  return t + "</Perfil_Diario>";
}

// A whole document: folders, the groups and the three orders.
inline std::string documento(const std::string& sistemas, const std::string& factores = "",
                             const std::string& temporal = "/tmp/", const std::string& meteo = "/tmp/",
                             const std::string& salida = "/tmp/", const std::string& clima = "zonaD3.bin") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PIVR2xml nombre=\"casa_DS.XML\"><Edificio nombre=\"casa_DS.XML\">"
         "<pathTarvo>\"" + temporal + "\"</pathTarvo><pathMeteo>\"" + meteo + "\"</pathMeteo><pathSalida>\"" + salida +
         "\"</pathSalida><Contenedor nombre=\"TiposEnergia\">" + kTipos +
         "</Contenedor><Contenedor nombre=\"FactoresCorreccion\">" + factores +
         "</Contenedor><Contenedor nombre=\"PerfilesDiarios\">" + perfil() +
         "</Contenedor><Contenedor nombre=\"Localidades\"><Meteo_DOE2 nombre=\"madrid\" fichero=\"" + clima +
         "\"/></Contenedor><ordenPIVR2>cargarZonasTarvo(\"casaORCC.bin\")</ordenPIVR2><Contenedor nombre=\"Sistemas\">" +
         sistemas +
         "</Contenedor></Edificio><ordenPIVR2>simular(\"madrid\")</ordenPIVR2>"
         "<ordenPIVR2>escribirInforme(\"casaObj.res\")</ordenPIVR2></PIVR2xml>\n";
}

inline simulador::Documento leeTexto(const std::string& texto, const std::string& ruta) {
  std::ofstream(ruta, std::ios::binary) << texto;
  return simulador::LeeDocumento(ruta);
}

}  // namespace prueba_simulador
