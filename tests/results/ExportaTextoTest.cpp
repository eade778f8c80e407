// The text export of a space's balance and its opening in the desktop's editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EntornoResultados.h"
#include "results/AbridorDocumentos.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioKweltTarvo.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/ShellAbre.h"

#include <chrono>
#include <thread>

namespace {

// Takes the place of the desktop opener for as long as it lives and records each path instead of
// starting a program. Instala is given a bare pointer, so the destructor withdraws it before the
// object goes.
class AbridorGrabador : public AbridorDocumentos {
 public:
  AbridorGrabador() { Instala(this); }
  ~AbridorGrabador() override { Instala(nullptr); }
  bool Abre(const std::string& ruta) override {
    rutas.push_back(ruta);
    return true;
  }
  std::vector<std::string> rutas;
};

class ExportaTextoTest : public EntornoResultados {
 protected:
  // Read in binary so that the CRLF line ends take part in the comparison.
  std::string leeDocumento(const std::string& nombre) {
    std::ifstream entrada(dir_ + "documentos/" + nombre, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }
  // As a member of the fixture it is installed before SetUp runs and withdrawn after TearDown, so
  // no export in these tests reaches the desktop.
  AbridorGrabador abridor_;
};

TEST_F(ExportaTextoTest, SpaceWithoutComponentsMatchesTheGoldenFile) {
  resultado("objeto.res", "obj.res");
  resultado("referencia.res", "ref.res");
  // Both languages must produce the same golden file, although the space comes from a different
  // building class in each: ResEspacioTarvo under 0 and ResEspacioKweltTarvo under 2. The casts
  // below rely on that pairing.
  for (int idioma : {0, 2}) {
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(idioma));
    ResultadosTarvo r;
    ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
    Contenedor* edificio = idioma == 0 ? static_cast<Contenedor*>(r.DameResEdificio())
                                       : static_cast<Contenedor*>(r.DameResEdificioKwelt());
    // Children count from 0, so this is the second space of the first floor, which is exported as
    // p01_e02.
    ObjetoBase* espacio = edificio->DameHijo(0)->DameHijo(1);
    abridor_.rutas.clear();
    const bool escrito = idioma == 0 ? static_cast<ResEspacioTarvo*>(espacio)->ExportaTexto()
                                     : static_cast<ResEspacioKweltTarvo*>(espacio)->ExportaTexto();
    ASSERT_TRUE(escrito);
    EXPECT_EQ(leeDocumento("p01_e02.txt"), leeFixture("exporta_p01_e02.txt"));
    const std::string esperada =
        std::filesystem::weakly_canonical(dir_ + "documentos/p01_e02.txt").string();
    EXPECT_EQ(abridor_.rutas, (std::vector<std::string>{esperada}));
  }
}

TEST_F(ExportaTextoTest, ComponentLinesFollowTheHeaders) {
  ResEspacioTarvo e("sala");
  e.componentes.nComponentes = 1;
  e.componentes.componentes = {"muro"};
  for (auto* v : {&e.componentes.calGanancia, &e.componentes.calPerdida, &e.componentes.calNeto,
                  &e.componentes.refGanancia, &e.componentes.refPerdida, &e.componentes.refNeto})
    *v = {1.5f};
  ASSERT_TRUE(e.ExportaTexto());
  const std::string texto = leeDocumento("sala.txt");
  // The component line has its name and six values with six decimals, separated by tabs. The text
  // ends right after the last value, with no line end.
  const std::string fin = "Neto\r\nmuro\t1.500000\t1.500000\t1.500000\t1.500000\t1.500000\t1.500000";
  ASSERT_GE(texto.size(), fin.size());
  EXPECT_EQ(texto.substr(texto.size() - fin.size()), fin);
}

// A name from the results file never leads the export out of the documents folder.
TEST_F(ExportaTextoTest, NamesStayInsideTheDocumentsFolder) {
  const std::string documentos = std::filesystem::weakly_canonical(dir_ + "documentos").string();
  // The names try both kinds of slash, an absolute path and a climb from inside a subfolder. Each
  // must still give one existing file directly in the documents folder.
  for (const char* nombre : {"../x", "..\\..\\y", "/etc/z", "a/../../w"}) {
    ResEspacioTarvo e(nombre);
    abridor_.rutas.clear();
    ASSERT_TRUE(e.ExportaTexto()) << nombre;
    ASSERT_EQ(abridor_.rutas.size(), 1u);
    EXPECT_EQ(std::filesystem::path(abridor_.rutas[0]).parent_path().string(), documentos) << nombre;
    EXPECT_TRUE(std::filesystem::exists(abridor_.rutas[0]));
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ + "x.txt"));
  // These leave no usable file name, so the export fails and the opener is not called.
  for (const char* nombre : {"", ".", ".."}) {
    ResEspacioTarvo e(nombre);
    abridor_.rutas.clear();
    EXPECT_FALSE(e.ExportaTexto()) << nombre;
    EXPECT_TRUE(abridor_.rutas.empty());
  }
}

TEST_F(ExportaTextoTest, UnwritableFileOpensNothing) {
  // A folder where the file should go: it cannot be created.
  std::filesystem::create_directories(dir_ + "documentos/sala.txt");
  ResEspacioTarvo e("sala");
  EXPECT_FALSE(e.ExportaTexto());
  EXPECT_TRUE(abridor_.rutas.empty());
  // A failed export leaves no temporary file behind either.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "documentos/sala.txt.tmp"));
}

}  // namespace

namespace {

// Without an opener of its own the export goes to the desktop's editor as one argument.
TEST_F(EntornoResultados, DefaultOpenerHandsThePathToTheDesktop) {
  const std::string guion = dir_ + "abridor.sh", registro = dir_ + "abierto.txt";
  // The script notes how many arguments it got and the first of them. It writes to a .tmp file and
  // renames it, so the wait below cannot find a half-written record.
  std::ofstream(guion) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << registro << ".tmp'; mv '" << registro
                       << ".tmp' '" << registro << "'\n";
  std::filesystem::permissions(guion, std::filesystem::perms::owner_all);
  shellabre::PonAbridor(guion);
  // A shell would split this name at the blanks and the semicolon; the expected record starts with
  // 1, a single argument.
  ResEspacioTarvo e("sala; rm -rf x");
  ASSERT_TRUE(e.ExportaTexto());
  // The script may finish after ExportaTexto returns, so the test waits for its record, up to 200
  // × 10 ms = 2 s.
  for (int i = 0; i < 200 && !std::filesystem::exists(registro); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  shellabre::PonAbridor("");
  std::ifstream entrada(registro);
  std::string texto;
  std::getline(entrada, texto);
  EXPECT_EQ(texto, "1|" + std::filesystem::weakly_canonical(dir_ + "documentos/sala; rm -rf x.txt").string());
}

}  // namespace
