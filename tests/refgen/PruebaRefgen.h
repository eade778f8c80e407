#pragma once
// Helpers of the generator's tests: scratch files, element tables and the end of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "core/Texto1252.h"
#include "refgen/Global2.h"

namespace prueba {

inline std::string ruta(const std::string& nombre) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  return std::string(SUITE_TEST_WORK) + "/" + nombre;
}

inline std::string escribe(const std::string& nombre, const std::string& texto) {
  const std::string r = ruta(nombre);
  std::filesystem::create_directories(std::filesystem::path(r).parent_path());
  std::ofstream(r, std::ios::binary) << texto;
  return r;
}

using prueba::lee;

// Limit tables with every orientation object of the zone: those the text lacks are added
// without keys, in the text's own line ends.
inline std::string conOrientaciones(const std::string& tablas, const std::string& zona) {
  const std::string fin = tablas.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::string t = tablas;
  for (const char* prefijo : {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"}) {
    const std::string cabecera = "\"" + std::string(prefijo) + zona + "\" = ORIENTACION";
    if (t.find(cabecera) == std::string::npos) t += cabecera + fin + "  .." + fin;
  }
  return t;
}

// One element of an element table.
struct Elem {
  std::string nombre;
  double a, u, p, f, fv, az, tilt;
  int tipo, c0, c1;
};
struct Esp {
  std::string nombre;
  int acondicionado;
  double area, densidad;
};

// The element table as the engine writes it.
inline std::string tabla(const std::vector<Elem>& elementos, const std::vector<Esp>& espacios) {
  std::ostringstream t;
  t << "Nombre\r\n A U p f fv angNorte tilt tipo codigo0 codigo1\r\n"
    << elementos.size() << " " << espacios.size() << "\r\n";
  for (const Elem& e : elementos)
    t << e.nombre << "\r\n " << e.a << " " << e.u << " " << e.p << " " << e.f << " " << e.fv << " " << e.az << " "
      << e.tilt << " " << e.tipo << " " << e.c0 << " " << e.c1 << "\r\n";
  for (const Esp& s : espacios)
    t << s.nombre << "\r\n0 " << s.acondicionado << " " << s.area << " " << s.densidad << "\r\n";
  return t.str();
}

}  // namespace prueba

// Runs a statement that must end the run, and checks the exit code and the message
// (UTF-8 here; the generator carries Windows-1252 bytes).
#define EXPECT_TERMINA(sentencia, codigoEsperado, textoEsperado)                              \
  do {                                                                                       \
    bool termino_ = false;                                                                   \
    try {                                                                                    \
      sentencia;                                                                             \
    } catch (const refgen::FinEjecucion& fin_) {                                             \
      termino_ = true;                                                                       \
      EXPECT_EQ(fin_.codigo, codigoEsperado);                                                \
      EXPECT_NE(fin_.mensaje.find(texto1252::desdeUtf8(textoEsperado)), std::string::npos)    \
          << texto1252::aUtf8(fin_.mensaje);                                                 \
    }                                                                                        \
    EXPECT_TRUE(termino_) << "the run did not end";                                          \
  } while (0)

namespace prueba {

// A text climate year: values(hour, T, direct, diffuse, zenith) fills each hour.
template <typename F>
std::string clima(const std::string& nombre, F valores, int horas = 8760) {
  std::ostringstream t;
  t << "Clima de prueba\r\n40.0\r\n";
  for (int h = 0; h < horas; ++h) {
    double T = 20, directa = 0, difusa = 0, cenit = 90;
    valores(h, T, directa, difusa, cenit);
    t << 1 << " " << 1 << " " << h % 24 + 1 << " " << T << " 0.5 " << directa << " " << difusa
      << " 0.008 0 0 0 180 " << cenit << "\r\n";
  }
  return escribe(nombre, t.str());
}

}  // namespace prueba
