// The export for the outside certification program: the check, the project folder, the
// project file from the template and the building file's sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "model/bdPoligonos.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Counts the places where trozo starts, moving on by one character after each hit, so overlapping
// hits count too: "aa" is found twice in "aaa". trozo must not be empty, since an empty text
// matches at every position.
int cuentaEn(const std::string& texto, const std::string& trozo) {
  int n = 0;
  for (size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
  return n;
}

const std::string kD66 = "$ ------------------------------------------------------------------";
const std::string kD35 = "$ -----------------------------------";
const std::string kD57 = "$ ---------------------------------------------------------";

// Each test opens a project with arranca, exports it with exporta and compares the written files
// byte by byte. carpeta_ keeps the last chosen folder, whose name is also the stem of the .PD2 and
// .INP files inside it.
class ExportaPD2Test : public EntornoPrograma {
 protected:
  void arranca(int edicion) {
    // The tests overwrite and delete librerias/PD2.PD2 under dir_, so this fixture asks for a
    // library copy.
    instala(edicion, 0, /*copiaLibreria=*/true);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    const std::string ruta = dir_ + "obra/Vivienda.cte";
    fs::create_directories(dir_ + "obra");
    // The example's longer names are shortened everywhere they appear, so that the model
    // passes the outside program's check. A catalogue material with a long name comes
    // into the project first, with its catalogue values, so that the short name finds it.
    std::string texto = lee(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte");
    const std::string catalogo = lee(std::string(SUITE_DATA_DIR) + "/librerias/BDCATALOGO.BDC");
    const std::regex listaMateriales("MATERIAL +=[^\r\n]*");
    // Matches a quoted name of 31 characters or more, one above the 30 that the export check
    // accepts. The capture leaves out the quotes.
    const std::regex largo("\"([^\"\r\n]{31,})\"");
    std::string propios;
    // The default-built fin is the end mark of both this loop and the inner one.
    for (std::sregex_iterator i(texto.begin(), texto.end(), listaMateriales), fin; i != fin; ++i) {
      // The inner iterator keeps positions inside this string, so it needs a named copy that
      // outlives the loop; a temporary would leave it dangling.
      const std::string lista = i->str();
      for (std::sregex_iterator j(lista.begin(), lista.end(), largo); j != fin; ++j) {
        const std::string cabecera = "\"" + (*j)[1].str() + "\" = MATERIAL";
        const size_t a = catalogo.find(cabecera);
        ASSERT_NE(a, std::string::npos) << cabecera;
        // A definition runs from its header to the first ".." after it. The + 2 takes in both
        // dots: with a = 100 and b = 180, 82 characters are copied before the line end is added.
        const size_t b = catalogo.find("..", a);
        ASSERT_NE(b, std::string::npos);
        const std::string bloque = catalogo.substr(a, b + 2 - a) + "\r\n";
        // A material listed by several closures is copied once, so the project does not define it
        // twice.
        if (propios.find(bloque) == std::string::npos) propios += bloque;
      }
    }
    const std::string seccion = "$           MATERIALES\r\n";
    ASSERT_NE(texto.find(seccion), std::string::npos);
    texto.insert(texto.find(seccion) + seccion.size(), propios);
    // Collected after the insertion, so the names in the copied definitions are included. Each
    // name is kept once, in order of appearance, and its position gives the short name: the third
    // becomes Corto2.
    std::vector<std::string> largos;
    for (std::sregex_iterator i(texto.begin(), texto.end(), largo), fin; i != fin; ++i)
      if (std::find(largos.begin(), largos.end(), (*i)[1].str()) == largos.end()) largos.push_back((*i)[1].str());
    // The replacement works on plain text, so definitions and references change together. The
    // search resumes at the replaced spot and still ends, because a short name cannot contain a
    // name of 31 characters or more.
    for (size_t k = 0; k < largos.size(); ++k)
      for (size_t p = texto.find(largos[k]); p != std::string::npos; p = texto.find(largos[k], p))
        texto.replace(p, largos[k].size(), "Corto" + std::to_string(k));
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before AbrirProyecto reads it. Binary mode keeps the \r\n line ends as they are.
    std::ofstream(ruta, std::ios::binary) << texto;
    ASSERT_TRUE(p->AbrirProyecto(ruta)) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
    v.dialogos.clear();
    v.listas.clear();
    sumidero_->limpia();
  }
  void TearDown() override {
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  // Exports into <dir>/exportado/<nombre> and gives the building file.
  std::string exporta(const std::string& nombre = "Casa") {
    carpeta_ = dir_ + "exportado/" + nombre;
    v.elegidos = {carpeta_};
    p->btnExportarClick();
    return lee(carpeta_ + "/" + nombre + ".INP");
  }
  void plantilla(const std::string& texto) { std::ofstream(dir_ + "librerias/PD2.PD2", std::ios::binary) << texto; }

  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
  std::string carpeta_;
};

TEST_F(ExportaPD2Test, ElFicheroDelEdificioSigueElOrdenDeSusSecciones) {
  arranca(0);
  const std::string inp = exporta();
  ASSERT_EQ(v.dialogos.size(), 1u);
  EXPECT_EQ(v.dialogos[0].titulo, "Guardar Fichero CTE");
  EXPECT_EQ(v.dialogos[0].filtro, "Proyectos|*.");
  EXPECT_EQ(v.dialogos[0].extension, "cte");
  EXPECT_EQ(v.dialogos[0].directorio, Directorios::DameInstancia()->DameRutaBrimselGT("Proyectos"));

  // rfind with position 0 can only match at the very start, so this checks that the file begins
  // with this text.
  EXPECT_EQ(inp.rfind("INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\r\n" + kD66 +
                          "\r\n$ Fichero de entrada de Brimsel Generado por Tarvo\r\n" + kD66 + "\r\n$\r\n" + kD35 +
                          "\r\n$          Datos Generales\r\n" + kD35 + "\r\n$\r\n",
                      0),
            0u);
  // The database banner twice in a row: the export's own, then the database's.
  const std::string banner = "\r\n$\r\n" + kD35 + "\r\n$      Datos de Base de Datos\r\n" + kD35;
  EXPECT_NE(inp.find(banner + "\r\n$" + banner + "\r\n$\r\n"), std::string::npos);
  EXPECT_NE(inp.find("$ Final de la base de datos "), std::string::npos);
  // Meters, exactly.
  EXPECT_NE(inp.find(kD57 + "\r\n$              Electric Meters\r\n" + kD57 + "\r\n\r\n\"Electricidad\" = ELEC-METER\r\n" +
                     "   TYPE             = UTILITY\r\n   ..\r\n\r\n\r\n" + kD57 + "\r\n$              Fuel Meters\r\n" +
                     kD57 + "\r\n\r\n\"Gas Natural\" = FUEL-METER\r\n   TYPE             = NATURAL-GAS\r\n" +
                     "   C-C-COEF-CO2     = 2\r\n   C-C-COSTE        = 0.06\r\n   ..\r\n\"Gas\xF3leo\" = FUEL-METER"),
            std::string::npos);
  // Every one of these six fuel meters is typed NATURAL-GAS, Biomasa included. What tells them
  // apart is the C-C-COEF-CO2 code, from 2 for Gas Natural to 7 for Biomasa, each used once.
  EXPECT_EQ(cuentaEn(inp, "= FUEL-METER\r\n   TYPE             = NATURAL-GAS\r\n"), 6);
  for (int codigo = 2; codigo <= 7; ++codigo)
    EXPECT_EQ(cuentaEn(inp, "   C-C-COEF-CO2     = " + std::to_string(codigo) + "\r\n"), 1) << codigo;
  EXPECT_NE(inp.find("\"Biomasa\" = FUEL-METER\r\n   TYPE             = NATURAL-GAS\r\n   C-C-COEF-CO2     = 7\r\n"
                     "   C-C-COSTE        = 0.06\r\n   ..\r\n\r\n\r\n" + kD57 + "\r\n$              Master Meters\r\n" +
                     kD57 + "\r\n\r\n\"Contador Central\" = MASTER-METERS\r\n   MSTR-ELEC-METER  = \"Electricidad\"\r\n" +
                     "   MSTR-FUEL-METER  = \"Gas Natural\"\r\n   ..\r\n\r\n"),
            std::string::npos);
  const std::string fin = "\r\n" + kD66 + "\r\n$ Final del fichero \r\n" + kD66 + "\r\n" + kD35 +
                          "\r\n$      Fin del Fichero de Datos\r\n" + kD35 + "\r\nEND ..\r\n\r\nCOMPUTE ..\r\n\r\nSTOP ..\r\n";
  // Without this guard a shorter file would make the unsigned subtraction below wrap round, and
  // substr would throw instead of failing the test.
  ASSERT_GE(inp.size(), fin.size());
  EXPECT_EQ(inp.substr(inp.size() - fin.size()), fin);

  // The sections in their order.
  const char* const orden[] = {"= COMPLIANCE",   "= RUN-PERIOD-PD",        "= BUILD-PARAMETERS",
                               "Datos de Base de Datos", "$             POLIGONOS", "$         Sombras exteriores",
                               "$         Sombras Del Edificio", "$ DATOS GEOM\xC9TRICOS ", "= FLOOR",
                               "= SPACE",        "Electric Meters",        "Master Meters",
                               "= ZONE",         "$ Final del fichero ",   "END .."};
  size_t anterior = 0;
  for (const char* trozo : orden) {
    // Each search starts at the top of the file, so first appearances are compared. A stray "END
    // .." before the closing banner would therefore fail here, even with the right one still at
    // the end.
    const size_t donde = inp.find(trozo);
    ASSERT_NE(donde, std::string::npos) << trozo;
    EXPECT_GE(donde, anterior) << trozo;
    anterior = donde;
  }
  // Edition 0 writes the geometry banner but no schedules, unlike edition 1, which writes both,
  // and edition 4, which writes neither.
  EXPECT_EQ(cuentaEn(inp, "$             HORARIOS"), 0);
  // No message tells success; the ill-defined list is shown only when it has lines.
  EXPECT_EQ(cuenta("No se puede crear"), 0);
}

// The schedules and the geometry banner by edition; floors and spaces always.
void compruebaSecciones(const std::string& inp, bool horarios, bool geometricos) {
  EXPECT_EQ(cuentaEn(inp, "\r\n$             HORARIOS\r\n"), horarios ? 1 : 0);
  // \xC9 is É in the single-byte Latin-1 coding of the file. The escape ends at the T, which is
  // not a hexadecimal digit, so the literal needs no split.
  EXPECT_EQ(cuentaEn(inp, "\r\n$ DATOS GEOM\xC9TRICOS \r\n"), geometricos ? 1 : 0);
  EXPECT_NE(inp.find("= FLOOR"), std::string::npos);
  EXPECT_NE(inp.find("= SPACE"), std::string::npos);
}

TEST_F(ExportaPD2Test, LaEdicionDeCargasEscribeHorariosYGeometria) {
  arranca(1);
  compruebaSecciones(exporta(), true, true);
}

TEST_F(ExportaPD2Test, LaEdicionDeCertificacionNoEscribeHorariosNiBannerGeometrico) {
  arranca(4);
  compruebaSecciones(exporta(), false, false);
}

TEST_F(ExportaPD2Test, ElFicheroDeProyectoEsLaLineaProjYLaPlantillaDesdeSuSegundaLinea) {
  arranca(0);
  struct Caso {
    std::string plantilla, esperado;
  };
  // The template's first line is dropped and the Proj line takes its place, so a template with
  // just a header gives the Proj line alone. The 450-character line must come through uncut.
  const Caso casos[] = {
      {"cabecera\r\n", "Proj   \"Casa\"\r\n"},
      {"cabecera\r\nlinea 2\r\n   ..\r\n", "Proj   \"Casa\"\r\nlinea 2\r\n   ..\r\n"},
      // A last line without its line end is copied too.
      {"cabecera\r\nlinea 2\r\nsin fin", "Proj   \"Casa\"\r\nlinea 2\r\nsin fin"},
      {"cabecera\r\n" + std::string(450, 'x') + "\r\n", "Proj   \"Casa\"\r\n" + std::string(450, 'x') + "\r\n"},
  };
  // All the cases export into the same folder, so each pass also has to replace the files of the
  // one before.
  for (const Caso& c : casos) {
    plantilla(c.plantilla);
    exporta();
    EXPECT_EQ(lee(carpeta_ + "/Casa.PD2"), c.esperado);
  }
  // Exported twice into the same folder, both files are replaced.
  plantilla("uno\r\ndos\r\n");
  const std::string inp = exporta();
  EXPECT_EQ(lee(carpeta_ + "/Casa.PD2"), "Proj   \"Casa\"\r\ndos\r\n");
  // This is the fifth export into the folder; a building file opened for appending would hold the
  // opening line five times.
  EXPECT_EQ(cuentaEn(inp, "INPUT BDL"), 1);
}

// The project file is handled before the building file, so a missing template ends the export
// before the .INP is created.
TEST_F(ExportaPD2Test, SinPlantillaElProyectoQuedaVacioYNoHayEdificio) {
  arranca(0);
  fs::remove(dir_ + "librerias/PD2.PD2");
  exporta();
  EXPECT_EQ(cuenta("No se encuentra el archivo de librería pd2.pd2"), 1);
  EXPECT_EQ(lee(carpeta_ + "/Casa.PD2"), "");
  EXPECT_FALSE(fs::exists(carpeta_ + "/Casa.INP"));
}

TEST_F(ExportaPD2Test, ElNombreEsElUltimoComponenteEnteroDeLaRuta) {
  arranca(0);
  // At well over 30 characters, this name also shows that the limit on element names does not
  // apply to the project's own name.
  const std::string nombre = "UnaCarpetaDeNombreMuchoMasLargoQueElRestoDeLaRutaElegidaPorElUsuario";
  exporta(nombre);
  EXPECT_EQ(lee(carpeta_ + "/" + nombre + ".PD2").rfind("Proj   \"" + nombre + "\"\r\n", 0), 0u);
  EXPECT_TRUE(fs::exists(carpeta_ + "/" + nombre + ".INP"));
}

TEST_F(ExportaPD2Test, UnErrorDeLaComprobacionDetieneLaExportacion) {
  arranca(0);
  // A polygon whose name the outside program cannot take.
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  // The name returned by CreaHijo is used from here on, since the message and the lookup must
  // match what the model holds.
  const std::string nombre = poligonos->CreaHijo(std::string(35, 'P'), 9);
  exporta();
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_EQ(v.listas[0].titulo, "Información");
  EXPECT_EQ(v.listas[0].cabecera, "No se puede exportar. Los siguientes elementos no son compatibles con Brimsel GT");
  EXPECT_NE(std::find(v.listas[0].lineas.begin(), v.listas[0].lineas.end(),
                      "El elemento: " + nombre + " tiene mas de 30 caracteres"),
            v.listas[0].lineas.end());
  // The check runs before the save dialog, so the user is not asked for a folder when the export
  // cannot go ahead.
  EXPECT_TRUE(v.dialogos.empty());
  EXPECT_FALSE(fs::exists(carpeta_));

  ObjetoBase* largo = poligonos->BuscaPorNombre(nombre);
  ASSERT_NE(largo, nullptr);
  // The polygon is detached before it is deleted, so that its container does not keep a pointer to
  // freed memory. Exporting the same model again then shows that this name alone had blocked it.
  poligonos->QuitaHijo(largo);
  delete largo;
  v.listas.clear();
  exporta();
  EXPECT_TRUE(fs::exists(carpeta_ + "/Casa.INP"));
}

// The bundled examples, built from the catalogue, pass the outside program's check as
// they are: every closure, glazing and material name it receives fits.
TEST_F(ExportaPD2Test, LosEjemplosSeExportanComoSon) {
  // arranca is not used here because it shortens the long names, and this test needs the examples
  // with their names untouched.
  instala(0, 0, /*copiaLibreria=*/true);
  for (const char* ejemplo : {"vivienda/vivienda.cte", "pareada/pareada.cte", "oficina/oficina.cte"}) {
    SCOPED_TRACE(ejemplo);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    const std::string ruta = dir_ + "obra/" + fs::path(ejemplo).filename().string();
    fs::create_directories(dir_ + "obra");
    fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/" + ejemplo, ruta, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(p->AbrirProyecto(ruta)) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
    v.listas.clear();
    // The stem names both folder and files: "pareada/pareada.cte" is exported to
    // exportado/pareada/pareada.INP.
    const std::string nombre = fs::path(ejemplo).stem().string();
    exporta(nombre);
    // Warnings may inform; nothing may stop the export.
    for (const auto& lista : v.listas)
      if (lista.cabecera.rfind("No se puede exportar", 0) == 0)
        for (const std::string& l : lista.lineas) ADD_FAILURE() << l;
    EXPECT_TRUE(fs::exists(carpeta_ + "/" + nombre + ".INP"));
    // Model classes such as bdPoligonos are reached through DameInstancia and not through p, so
    // the model is emptied before the next example gets a new program.
    p->LimpiaModelo();
    p.reset();
  }
}

TEST_F(ExportaPD2Test, UnDialogoCanceladoNoCreaNada) {
  arranca(0);
  // With no choice queued the dialog counts as cancelled. It still opens once, because the model
  // has passed the check by then, and not even the parent folder exportado may appear.
  v.elegidos.clear();
  p->btnExportarClick();
  EXPECT_EQ(v.dialogos.size(), 1u);
  EXPECT_FALSE(fs::exists(dir_ + "exportado"));
}

}  // namespace
