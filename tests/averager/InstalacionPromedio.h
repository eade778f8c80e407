#pragma once
// A scratch installation of the averaging program: config.ini with its results,
// documents, data and library folders, and projects whose two results files are written
// in the engine's layout and stamped by the main program's own results inspector.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Directorios.h"
#include "core/SelloCalculo.h"
#include "core/SelloResultados.h"
#include "core/Texto1252.h"

namespace fs = std::filesystem;

namespace promedio {

inline void escribe(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

inline std::string lee(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// An engine results file (Windows-1252, CRLF) of one zone with these annual demands per
// m² and floor area.
inline std::string resultados(const std::string& calefaccion, const std::string& refrigeracion,
                              const std::string& area) {
  std::string t =
      "RESULTADOS A NIVEL EDIFICIO\r\nCalefacción, Refrigeración anual\r\n" + calefaccion + ", " + refrigeracion +
      "\r\nCalefacción mensual\r\n-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0\r\n"
      "Refrigeración mensual\r\n1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0\r\n\r\n"
      "Numero de zonas\r\n1\r\nNombre, m2, multiplicador, Calefacción, Refrigeración\r\n"
      "P01_E01, " + area + ", 1.000000, -2.0, 1.0\r\nTOTAL, " + area + ", " + calefaccion + ", " + refrigeracion +
      "\r\n\r\nCalefacción mensual por zonas\r\n-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, "
      "-1.0\r\n\r\nRefrigeración mensual por zonas\r\n1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0\r\n";
  return texto1252::desdeUtf8(t);
}

struct Demandas {
  std::string calObjeto, refObjeto, calReferencia, refReferencia, area;
};

class InstalacionPromedio : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = fs::path(SUITE_TEST_WORK) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(raiz);
    escribe(raiz / "config.ini",
            "RES = \"Resultados\\\"\r\nDOC = \"documentos\\\"\r\nDAT = \"datos\\\"\r\nLIB = \"librerias\\\"\r\n");
    fs::create_directories(raiz / "documentos");
    fs::create_directories(raiz / "obras");
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(raiz.string());
  }
  void TearDown() override {
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }

  // The project file in obras/ (or the folder given) and its two results files in its
  // own folder of Resultados/, coded and stamped as the main program leaves them;
  // returns the project's path.
  std::string proyecto(const std::string& nombre, const Demandas& d, const std::string& extension = ".cte",
                       const std::string& carpeta = "obras", const std::string& veredicto = "CUMPLE") {
    const fs::path cte = raiz / carpeta / (nombre + extension);
    escribe(cte, "$          Datos Generales\r\n\"Defecto\" = DESCRIPTION\r\n    COMMUNITY      = \"Comunidad de Madrid\"\r\n"
                 "    LOCALITY       = \"Madrid\"\r\n    ..\r\n\"" + nombre +
                 "\" = EDIFICIO\r\n..\r\n$      Fin del Fichero de Datos\r\n");
    Directorios* dir = Directorios::DameInstancia();
    dir->PonProyecto(cte.string());
    for (const char* tipo : {"O", "R"}) {
      const bool objeto = tipo[0] == 'O';
      escribe(resultadoPropio(cte.string(), nombre + tipo + ".res"),
              resultados(objeto ? d.calObjeto : d.calReferencia, objeto ? d.refObjeto : d.refReferencia, d.area));
      inspectorResultados sello;
      sello.CalculaCodigo(nombre + tipo, cte.string(), true);
      EXPECT_TRUE(sello.EscribeCodigo()) << nombre << tipo;
    }
    // The record as the main program leaves it: its verdict, when it has one.
    const std::string registro = dir->DameRutaResultadosProyecto(nombre + ".sello");
    EXPECT_TRUE(sellocalculo::Escribe(registro, cte.string(), sellocalculo::Actuales(cte.string()), ""));
    if (!veredicto.empty()) EXPECT_TRUE(sellocalculo::Anota(registro, "VEREDICTO", veredicto));
    dir->PonProyecto("");
    return cte.string();
  }
  // A file of a project's own results folder.
  static fs::path resultadoPropio(const std::string& proyecto, const std::string& fichero) {
    return Directorios::DameInstancia()->DameRutaResultadosDe(proyecto, fichero);
  }

  fs::path raiz;
};

}  // namespace promedio
