// The certification summary beside the project: its identification lines, areas and
// type, the rating's coefficient lines and the spaces of a tertiary building.
#include <ctime>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "EntornoPrograma.h"
#include "UsuarioNormal.h"
#include "platform/Instalacion.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "results/VistaResultadosTB.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

// A rated view without the simulator: the rating only takes the area.
class VistaCalificada : public VistaResultadosTB {
 public:
  bool CalculaResidencial(const std::string&) override { return califica(); }
  bool CalculaTerciario(const std::string&) override { return califica(); }

 private:
  bool califica() {
    superficieUtil = 87.25f;
    return true;
  }
};

class FabricaCalificada : public FabricaResultados {
 public:
  std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() override { return nullptr; }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo&) override { return nullptr; }
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override { return std::make_unique<VistaCalificada>(); }
};

// The project description's texts, as the reader would hand them on.
class DescripcionDoble : public ObjetoBase {
 public:
  DescripcionDoble() : ObjetoBase("Defecto") {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "NombreProyecto") v = "Casa de prueba";
    else if (p == "Comunidad") v = "Madrid";
    else if (p == "Localidad") v = "Madrid";
    else if (p == "Autor") v = "Estudio";
  }
};

class LectoresDobles : public LectoresProyecto {
 public:
  void LeeEspacioTrabajo(LeerBDL&) override {}
  void PonZEspacioTrabajo(float) override {}
  void RellenaPuentes() override {}
  void AsignaZonaPuentes(const std::string&) override {}
  void LeePuentesTermicos(LeerBDL&, BaseDatosSQLite*) override {}
  void RellenaArbolHorarios() override {}
  void LeeCapacidades(LeerBDL&, BaseDatosSQLite*) override {}
  ObjetoBase* DameDescripcion() override { return &descripcion; }
  DescripcionDoble descripcion;
};

class ExportaPcalTest : public EntornoPrograma {
 protected:
  // The project in obra_ (the test's folder obra/ unless the test gave another).
  void arranca() {
    if (obra_.empty()) obra_ = dir_ + "obra/";
    instala(4, 0);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    const std::string ruta = obra_ + "vivienda.cte";
    fs::create_directories(obra_);
    fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ruta);
    ASSERT_TRUE(p->AbrirProyecto(ruta));
    subsistemas::PonFabricaResultados(&fabrica);
    subsistemas::PonLectoresProyecto(&lectores);
    p->directorioProyecto = obra_;
    p->SellaResultados();
    p->CalculaCalificacion(p->nombreObjeto);
    ASSERT_NE(p->DameVistaResultadosTB(), nullptr);
  }
  void TearDown() override {
    subsistemas::PonLectoresProyecto(nullptr);
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  std::string pcal() const { return lee(dir_ + "obra/vivienda.pcal"); }
  std::string obra_;
  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
  FabricaCalificada fabrica;
  LectoresDobles lectores;
};

std::string numero(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

TEST_F(ExportaPcalTest, ViviendaTerminaEnLosLimitesDeClase) {
  arranca();
  Edificio* e = Edificio::DameInstanciaExistente();
  const double h = e->DameSuperficieHabitable(), t = e->DameSuperficie();
  std::string tipo;
  e->DamePropiedad("Tipo edificio", tipo);
  ASSERT_TRUE(tipo == "Unifamiliar" || tipo == "Bloque") << tipo;
  const auto hoy = [] {
    const std::time_t ahora = std::time(nullptr);
    std::tm dia{};
    localtime_r(&ahora, &dia);
    char fecha[16];
    std::strftime(fecha, sizeof fecha, "%d/%m/%y", &dia);
    return std::string(fecha);
  };
  const std::string antes = hoy();
  p->ExportaPcal(p->nombreProyecto);
  std::string texto = pcal();
  // The rating's day (the day before, should it run across midnight).
  if (const std::string dicho = "fechaOriginal, " + antes + "\n"; texto.find(dicho) != std::string::npos)
    texto.replace(texto.find(dicho), dicho.size(), "fechaOriginal, " + hoy() + "\n");
  const std::string cabecera = "nombreProyOriginal, Casa de prueba \ncomunidadAutonoma, Madrid \nlocalidad, Madrid\n"
                               "fechaOriginal, " + hoy() + "\nareaAcondicionada, " + numero(static_cast<float>(h)) +
                               "\nareaNoAcondicionada, " + numero(static_cast<float>(t) - static_cast<float>(h)) +
                               "\nautorCalificacion, Estudio\ntipoEdificio, " +
                               (tipo == "Unifamiliar" ? "Vivienda unifamiliar" : "Vivienda en bloque") + "\n";
  ASSERT_EQ(texto.substr(0, cabecera.size()), cabecera);
  std::ostringstream coeficientes;
  p->DameVistaResultadosTB()->EscribeCoeficientes(coeficientes);
  EXPECT_EQ(texto.substr(cabecera.size()), coeficientes.str());
  EXPECT_NE(texto.find("\nareaSuelo, 87.25 \n"), std::string::npos);
  EXPECT_EQ(texto.find('\r'), std::string::npos);
  EXPECT_EQ(texto.rfind("limEtiqueta, ", texto.size()), texto.rfind('\n', texto.size() - 2) + 1);
}

TEST_F(ExportaPcalTest, TerciarioTerminaEnFinEspaciosSinSaltoDeLinea) {
  arranca();
  Edificio* e = Edificio::DameInstanciaExistente();
  e->PonPropiedad("Tipo edificio", std::string("Terciario"));
  // The spaces write their own condition lines; a marked line shows where they go.
  const Planta::OperacionesEspacio antes = Planta::DameOperacionesEspacio();
  Planta::OperacionesEspacio ops = antes;
  ops.escribeCondiciones = [](ObjetoBase& o, std::ostream& s) { s << "COND " << o.nombre << '\n'; };
  Planta::PonOperacionesEspacio(ops);
  p->ExportaPcal(p->nombreProyecto);
  Planta::PonOperacionesEspacio(antes);
  const std::string texto = pcal();
  EXPECT_NE(texto.find("tipoEdificio, Terciario\ncoefPriElec, "), std::string::npos);
  const size_t espacios = texto.find("\nEspacios\nCOND ");
  ASSERT_NE(espacios, std::string::npos);
  EXPECT_EQ(texto.substr(texto.size() - 12), "\nFinEspacios");
  EXPECT_GT(texto.find("limEtiqueta, "), texto.find("coefPriElec, "));
  EXPECT_LT(texto.find("limEtiqueta, "), espacios);
}

// Without a rating there are no coefficient lines to write: no half file is left, nor
// one of an earlier calculation.
TEST_F(ExportaPcalTest, SinCalificacionNoQuedaFichero) {
  arranca();
  std::ofstream(dir_ + "obra/vivienda.pcal") << "de un cálculo anterior";
  subsistemas::PonFabricaResultados(nullptr);
  p->CalculaCalificacion(p->nombreObjeto);
  p->ExportaPcal(p->nombreProyecto);
  EXPECT_FALSE(fs::exists(dir_ + "obra/vivienda.pcal"));
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

// A summary that cannot be rewritten is an error naming it; what an earlier calculation
// left there goes, or is said to be stale when it cannot go either. Nothing half written.
TEST_F(ExportaPcalTest, UnResumenQueNoSePuedeReescribirEsUnError) {
  // The normal user reaches the project's folder whatever the checkout's parents.
  obra_ = prueba::CarpetaAlcanzable("obra").string() + "/";
  arranca();
  const std::string ruta = obra_ + "vivienda.pcal";
  // A full disk (here a file-size limit of 0): the old summary goes with the error.
  std::ofstream(ruta) << "viejo";
  const std::string lleno = prueba::EnHijoComoUsuario(
      [&] {
        const rlimit cero{0, 0};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &cero);
        return std::to_string(p->ExportaPcal(p->nombreProyecto)) + p->DameResumenNoEscrito();
      },
      geteuid());
  EXPECT_EQ(lleno.find("0No se puede escribir el fichero " + ruta + ": el fichero supera el tamaño"), 0u) << lleno;
  EXPECT_EQ(lleno.find("anterior"), std::string::npos) << lleno;
  EXPECT_FALSE(fs::exists(ruta)) << "no stale summary is left";
  // A folder the user cannot write into: the old summary stays, said to be stale.
  std::ofstream(ruta) << "viejo";
  fs::permissions(obra_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string soloLectura = prueba::EnHijoComoUsuario([&] {
    return std::to_string(p->ExportaPcal(p->nombreProyecto)) + p->DameResumenNoEscrito();
  });
  fs::permissions(obra_, fs::perms::owner_all);
  EXPECT_EQ(soloLectura.find("0No se puede escribir el fichero " + ruta + ": no hay permiso"), 0u) << soloLectura;
  EXPECT_NE(soloLectura.find("El resumen que hay en " + ruta + " es de un cálculo anterior"), std::string::npos)
      << soloLectura;
  EXPECT_EQ(lee(ruta), "viejo");
  for (const auto& e : fs::directory_iterator(obra_))
    EXPECT_EQ(e.path().filename().string().find(".vivienda.pcal"), std::string::npos) << e.path();
}

// An example opened from the installation gets neither a backup nor a summary beside it:
// the program says so once, and where a copy of the user's would go.
TEST_F(ExportaPcalTest, UnEjemploInstaladoNoRecibeCopiaNiResumen) {
  instala(4, 0);
  const std::string usuario = std::string(SUITE_TEST_WORK) + "/usuario-instalado/";
  fs::remove_all(usuario);
  setenv("BRIMSEL_QYT_INSTALACION", dir_.c_str(), 1);
  setenv("BRIMSEL_QYT_COMPARTIDA", "1", 1);
  setenv("XDG_DATA_HOME", (usuario + "datos").c_str(), 1);
  setenv("XDG_CACHE_HOME", (usuario + "cache").c_str(), 1);
  struct Limpia {
    ~Limpia() {
      for (const char* v : {"BRIMSEL_QYT_INSTALACION", "BRIMSEL_QYT_COMPARTIDA", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        unsetenv(v);
    }
  } limpia;
  Directorios::PonDirectorioPrograma("");
  Directorios::Libera();
  Directorios::AplicaEdicionIdioma();
  ASSERT_TRUE(Directorios::DameInstancia()->Compartida());
  p = std::make_unique<ProgramaPrincipal>(v);
  ASSERT_TRUE(p->FormCreate());
  const std::string ejemplo = dir_ + "ejemplos/vivienda/vivienda.cte";
  fs::create_directories(dir_ + "ejemplos/vivienda");
  fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", ejemplo);
  sumidero_->limpia();
  p->CargaProyecto(ejemplo);
  ASSERT_EQ(p->rutaProyecto, ejemplo);
  EXPECT_FALSE(fs::exists(dir_ + "ejemplos/vivienda/vivienda.BAK"));
  ASSERT_EQ(cuenta("es de la instalación, donde el programa no escribe"), 1);
  EXPECT_EQ(cuenta("(se propone " + buscainstalacion::CarpetaDocumentosUsuario() + "vivienda.cte)"), 1);
  p->directorioProyecto = dir_ + "ejemplos/vivienda/";
  EXPECT_TRUE(p->ExportaPcal(p->nombreProyecto));
  EXPECT_FALSE(fs::exists(dir_ + "ejemplos/vivienda/vivienda.pcal"));
  EXPECT_EQ(cuenta("No se escribe el resumen " + dir_ + "ejemplos/vivienda/vivienda.pcal junto al proyecto de la instalación"), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "ejemplos/vivienda"), fs::directory_iterator()), 1);
}

TEST(NumerosPcal, PuntoDecimalYSeisCifras) {
  struct Caso {
    float valor;
    const char* texto;
  } casos[] = {{150.0f, "150"}, {87.25f, "87.25"}, {1234567.0f, "1.23457e+06"}, {0.0f, "0"}, {-3.5f, "-3.5"}};
  for (const Caso& c : casos) EXPECT_EQ(ProgramaPrincipal::RealATextoPcal(c.valor), c.texto) << c.valor;
  // A regional separator becomes a point; only the first comma is a decimal separator.
  EXPECT_EQ(ProgramaPrincipal::FormateaNumeroPcal("87,25"), "87.25");
  EXPECT_EQ(ProgramaPrincipal::FormateaNumeroPcal("1,5,2"), "1.5,2");
  EXPECT_EQ(ProgramaPrincipal::FormateaNumeroPcal("150"), "150");
}

}  // namespace
