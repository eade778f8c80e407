// A result belongs to the project file it was computed from: the bundled office
// certified through the real programs (scripts/calculate.sh --certificacion, then the
// installation's own CalculaProyecto), as two projects of one name in two folders, twice
// unchanged, edited after its calculation, and without its run log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

#include "EjecutaPrueba.h"
#include "FicherosPrueba.h"

#if defined(CALCULA_PROYECTO_EXE) && defined(SIMULADOR_SISTEMAS_EXE)

namespace fs = std::filesystem;

namespace {

using prueba::Salida;
const auto ejecuta = prueba::ejecutaSinPantalla;

// The figures a consultant reads: every line between the project's path and the reports'.
std::string cifras(const std::string& salida) {
  const size_t a = salida.find('\n') + 1;
  const size_t b = std::min(salida.find("Informe de certificaci"), salida.find("Informe:"));
  return salida.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The opens of one file while this lives, as the kernel tells the watch on its folder
// (a file written through a temporary name and renamed is still seen by its name).
class Aperturas {
 public:
  explicit Aperturas(const fs::path& fichero) : nombre_(fichero.filename().string()), fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, fichero.parent_path().c_str(), IN_OPEN) < 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~Aperturas() {
    if (fd_ >= 0) close(fd_);
  }
  Aperturas(const Aperturas&) = delete;
  Aperturas& operator=(const Aperturas&) = delete;
  bool Vigila() const { return fd_ >= 0; }
  // The opens seen so far; -1 when the kernel dropped events.
  int Cuenta() {
    alignas(inotify_event) char buf[64 * 1024];
    for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;)
      for (char* p = buf; p < buf + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->mask & IN_Q_OVERFLOW) perdidas_ = true;
        if (e->len > 0 && nombre_ == e->name) ++cuenta_;
        p += sizeof(inotify_event) + e->len;
      }
    return perdidas_ ? -1 : cuenta_;
  }

 private:
  std::string nombre_;
  int fd_;
  int cuenta_ = 0;
  bool perdidas_ = false;
};

bool arrancaElMotor(const Salida& s) { return s.error.find("Zembra newBDL.inp") != std::string::npos; }

// The office turned 90 degrees: the same file name, another building.
std::string girada(std::string cte) {
  const std::string angulo = "           ANGLE              = 0.000000";
  const size_t p = cte.find(angulo);
  if (p == std::string::npos) return {};
  return cte.replace(p, angulo.size(), "           ANGLE              = 90.000000");
}

class ResultadosPropios : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = fs::path(SUITE_TEST_WORK) / ("ResultadosPropios_" +
                                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(w_);
    fs::create_directories(w_);
    // The first certification makes the installation, in the certification edition.
    primera_ = ejecuta("BUILD_DIR='" + std::string(SUITE_BUILD_DIR) + "' bash '" + SUITE_SOURCE_DIR +
                           "/scripts/calculate.sh' --certificacion '" + (ejemplo() / "oficina.cte").string() + "' '" +
                           (w_ / "calculo").string() + "'",
                       w_ / "primera");
    ASSERT_EQ(primera_.codigo, 0) << primera_.salida << primera_.error;
  }
  static fs::path ejemplo() { return fs::path(SUITE_EXAMPLES_DIR) / "oficina"; }
  fs::path instalacion() const { return w_ / "calculo" / "instalacion"; }
  // The project as a user keeps it: its file and its systems file in a folder.
  fs::path obra(const std::string& carpeta, const std::string& cte) const {
    fs::create_directories(w_ / carpeta);
    std::ofstream(w_ / carpeta / "oficina.cte", std::ios::binary) << cte;
    fs::copy_file(ejemplo() / "oficina.xml", w_ / carpeta / "oficina.xml", fs::copy_options::overwrite_existing);
    return w_ / carpeta / "oficina.cte";
  }
  Salida certifica(const fs::path& proyecto, const std::string& que, const std::string& informes = "") const {
    return ejecuta("'" + (instalacion() / "CalculaProyecto").string() + "' --certificacion '" + proyecto.string() + "'" +
                       informes,
                   w_ / que);
  }
  fs::path w_;
  Salida primera_;
};

// Two projects named oficina.cte in two folders, calculated one after the other in one
// installation: each gets its own figures, and each reuses only its own.
TEST_F(ResultadosPropios, DosProyectosDeUnNombreEnDosCarpetas) {
  const std::string cte = prueba::lee(ejemplo() / "oficina.cte");
  const fs::path rot = obra("rot", girada(cte)), win = obra("win", cte);
  const Salida r = certifica(rot, "rot"), v = certifica(win, "win");
  ASSERT_EQ(r.codigo, 0) << r.salida << r.error;
  ASSERT_EQ(v.codigo, 0) << v.salida << v.error;
  EXPECT_TRUE(arrancaElMotor(v)) << "the other folder's results are not this project's";
  EXPECT_EQ(cifras(v.salida), cifras(primera_.salida)) << "the office as bundled";
  EXPECT_NE(cifras(r.salida), cifras(v.salida)) << "the turned office is another building";
  // Each again: its own results, reused.
  for (const auto& [proyecto, antes] : {std::pair{rot, r}, std::pair{win, v}}) {
    const Salida otra = certifica(proyecto, "otra");
    ASSERT_EQ(otra.codigo, 0) << otra.error;
    EXPECT_FALSE(arrancaElMotor(otra)) << proyecto;
    EXPECT_EQ(cifras(otra.salida), cifras(antes.salida)) << proyecto;
  }
}

// The same project certified a second time, unchanged: the first one's verdict, letters
// and figures, both reports, no warning, the engine not run again, and the record of the
// calculation opened once, to be read.
TEST_F(ResultadosPropios, SegundaCertificacionDeUnProyectoSinCambios) {
  const fs::path proyecto = w_ / "calculo" / "proyecto" / "oficina.cte";
  const fs::path sello = prueba::propio(instalacion() / "resultados", "oficina", "oficina.sello");
  ASSERT_TRUE(fs::is_regular_file(sello));
  Aperturas aperturas(sello);
  ASSERT_TRUE(aperturas.Vigila());
  const Salida s = certifica(proyecto, "segunda",
                             " --pdf '" + (w_ / "otra.pdf").string() + "' --pdf-certificacion '" +
                                 (w_ / "otraBRM.pdf").string() + "'");
  ASSERT_EQ(s.codigo, 0) << s.salida << s.error;
  EXPECT_EQ(aperturas.Cuenta(), 1);
  EXPECT_EQ(cifras(s.salida), cifras(primera_.salida));
  EXPECT_NE(s.salida.find("Veredicto: CUMPLE\n"), std::string::npos) << s.salida;
  EXPECT_FALSE(arrancaElMotor(s));
  EXPECT_EQ(s.error.find("registro del cálculo"), std::string::npos) << s.error;
  EXPECT_EQ(s.error.find("Aviso"), std::string::npos) << s.error;
  for (const char* pdf : {"otra.pdf", "otraBRM.pdf"}) EXPECT_GT(fs::file_size(w_ / pdf), 0u) << pdf;
}

// Edited after its calculation (its file, then only its systems file): the old results
// are not its own any more, and the next calculation is a fresh one.
TEST_F(ResultadosPropios, UnProyectoEditadoTrasCalcularseSeCalculaDeNuevo) {
  const fs::path proyecto = w_ / "calculo" / "proyecto" / "oficina.cte";
  const std::string otra = girada(prueba::lee(proyecto));
  ASSERT_FALSE(otra.empty());
  std::ofstream(proyecto, std::ios::binary) << otra;
  const Salida editado = certifica(proyecto, "editado");
  ASSERT_EQ(editado.codigo, 0) << editado.error;
  EXPECT_TRUE(arrancaElMotor(editado));
  EXPECT_NE(cifras(editado.salida), cifras(primera_.salida));
  const Salida girado = certifica(obra("girada", girada(prueba::lee(ejemplo() / "oficina.cte"))), "girada");
  EXPECT_EQ(cifras(editado.salida), cifras(girado.salida)) << "the edited file's own figures";

  std::ofstream(proyecto.parent_path() / "oficina.xml", std::ios::binary | std::ios::app) << "\n";
  const Salida sistemas = certifica(proyecto, "sistemas");
  ASSERT_EQ(sistemas.codigo, 0) << sistemas.error;
  EXPECT_TRUE(arrancaElMotor(sistemas)) << "a changed systems file is a changed project";
  EXPECT_EQ(cifras(sistemas.salida), cifras(editado.salida));
}

// Without its run log a calculation has no verdict: a log that cannot be read stops the
// run with no report; a deleted one makes the results incomplete, so they are
// calculated again.
TEST_F(ResultadosPropios, SinElRegistroDelCalculoNoHayVeredicto) {
  const fs::path proyecto = w_ / "calculo" / "proyecto" / "oficina.cte";
  const fs::path registro = prueba::propio(instalacion() / "temporal", "oficina", "oficina.log");
  ASSERT_TRUE(fs::is_regular_file(registro));
  fs::remove(registro);
  const Salida borrado = certifica(proyecto, "borrado");
  ASSERT_EQ(borrado.codigo, 0) << borrado.error;
  EXPECT_TRUE(arrancaElMotor(borrado));
  EXPECT_EQ(cifras(borrado.salida), cifras(primera_.salida));

  // In its place a folder nobody can replace with a file: the run cannot write it.
  fs::remove(registro);
  fs::create_directories(registro / "ocupado");
  const Salida ilegible = certifica(proyecto, "ilegible",
                                    " --pdf '" + (w_ / "sin.pdf").string() + "' --pdf-certificacion '" +
                                        (w_ / "sinBRM.pdf").string() + "'");
  EXPECT_EQ(ilegible.codigo, 1) << ilegible.salida;
  EXPECT_EQ(ilegible.salida.find("Veredicto"), std::string::npos) << ilegible.salida;
  EXPECT_NE(ilegible.error.find(registro.string() + " no declara ninguno"), std::string::npos) << ilegible.error;
  EXPECT_NE(ilegible.error.find("Calcule el proyecto de nuevo"), std::string::npos) << ilegible.error;
  EXPECT_FALSE(fs::exists(w_ / "sin.pdf"));
  EXPECT_FALSE(fs::exists(w_ / "sinBRM.pdf"));
}

}  // namespace

#endif
