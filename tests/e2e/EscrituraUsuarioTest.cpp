// What the headless run refuses before it calculates anything, as a normal user of an
// installed suite meets it: folders that are links, no home of his own, reports that
// cannot be written where they are asked for, and wrong calls, each naming its cause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EjecutaPrueba.h"
#include "FicherosPrueba.h"
#include "UsuarioNormal.h"

#ifdef CALCULA_PROYECTO_EXE

namespace fs = std::filesystem;

namespace {

class EscrituraUsuario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The normal user reaches it, and the driver's copy, whatever the checkout's parents.
    w_ = prueba::CarpetaAlcanzable("escritura");
    programa_ = prueba::ProgramaAlcanzable(CALCULA_PROYECTO_EXE);
    // An installed suite, read-only to the user: its config.ini is all a refused start reads.
    const fs::path raiz = w_ / "prefijo" / "share" / "brimsel-qyt";
    fs::create_directories(raiz);
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "config.ini", raiz / "config.ini");
    instalacion_ = raiz.string() + "/";
    for (const char* c : {"casa", "victima", "obra"}) fs::create_directories(w_ / c);
    fs::copy_file(fs::path(SUITE_EXAMPLES_DIR) / "vivienda" / "vivienda.cte", w_ / "obra" / "vivienda.cte");
  }
  // The driver as the normal user, with the environment given (HOME among it, or none).
  prueba::Salida corre(const std::string& entorno, const std::string& argumentos, uid_t uid = prueba::kUidNormal) {
    prueba::DaAlUsuario(w_ / "casa", uid);
    prueba::DaAlUsuario(w_ / "victima", uid);
    return prueba::ejecutaSinPantalla(
        prueba::ComoUsuario(uid) + "env -u HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME BRIMSEL_QYT_INSTALACION='" +
            instalacion_ + "' BRIMSEL_QYT_COMPARTIDA=1 " + entorno + " '" + programa_ + "' " + argumentos,
        w_ / "ejecucion");
  }
  std::string casa() const { return "HOME='" + (w_ / "casa").string() + "'"; }
  std::string proyecto() const { return "'" + (w_ / "obra" / "vivienda.cte").string() + "'"; }
  fs::path w_;
  std::string instalacion_, programa_;
};

// A folder of the user's that is a link (another user's planted in a shared data folder
// would be the same) stops the run before anything is read or written through it.
TEST_F(EscrituraUsuario, UnaCarpetaQueEsUnEnlaceParaElArranque) {
  const fs::path suite = w_ / "casa" / ".local" / "share" / "brimsel-qyt";
  fs::create_directories(suite);
  fs::create_directory_symlink(w_ / "victima", suite / "datos");
  const prueba::Salida s = corre(casa(), proyecto());
  EXPECT_EQ(s.codigo, 1) << s.error;
  EXPECT_NE(s.error.find("La carpeta " + (suite / "datos").string() + " es un enlace simbólico (a " +
                         (w_ / "victima").string() + "): el programa solo escribe en carpetas propias"),
            std::string::npos)
      << s.error;
  EXPECT_EQ(s.salida, "");
  EXPECT_TRUE(fs::is_empty(w_ / "victima"));
  EXPECT_TRUE(fs::is_symlink(suite / "datos"));
}

// No home of the user's own: refused before anything is read, and nothing written in a
// folder every user shares.
TEST_F(EscrituraUsuario, SinCasaPropiaNoArranca) {
  struct Caso {
    std::string entorno, motivo;
    uid_t uid;
  };
  std::vector<Caso> casos = {
      {"HOME=/tmp", "La carpeta personal HOME=/tmp no es del usuario que ejecuta el programa", prueba::kUidNormal},
      {"HOME=" + (w_ / "no-hay").string(), "La carpeta personal HOME=" + (w_ / "no-hay").string() + " no existe",
       prueba::kUidNormal}};
  // A user with no account and no HOME: the case of the shared /tmp.
  if (prueba::EsRoot())
    casos.push_back({"", "No hay carpeta personal: HOME no está definida y el usuario (uid 54321)", prueba::kUidSinCuenta});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entorno);
    const bool antes = fs::exists("/tmp/.local/share/brimsel-qyt") || fs::exists("/tmp/.config/brimsel-qyt");
    const prueba::Salida s = corre(c.entorno, proyecto(), c.uid);
    EXPECT_EQ(s.codigo, 1) << s.error;
    EXPECT_NE(s.error.find(c.motivo), std::string::npos) << s.error;
    EXPECT_EQ(s.error.find("apertura del proyecto"), std::string::npos) << s.error;
    if (!antes) EXPECT_FALSE(fs::exists("/tmp/.local/share/brimsel-qyt") || fs::exists("/tmp/.config/brimsel-qyt"));
  }
  EXPECT_TRUE(fs::is_empty(w_ / "casa"));
}

// Wrong calls and reports that cannot go where they are asked for: exit 2 at once, the
// word at fault named before the usage.
TEST_F(EscrituraUsuario, CadaLlamadaErroneaNombraSuPalabra) {
  const std::string p = proyecto(), carpeta = (w_ / "obra").string(), falta = (w_ / "no-hay" / "x.pdf").string();
  const std::pair<std::string, std::string> casos[] = {
      {"--zeta " + p, "opción desconocida: --zeta"},
      {p + " --pdf", "--pdf necesita el nombre del informe"},
      {p + " --pdf a.pdf --pdf b.pdf", "--pdf dado dos veces"},
      {"--edicion 99 " + p, "--edicion 99 no es un código de edición"},
      {"--edicion", "--edicion necesita un código de edición"},
      {p + " otro.cte", "sobra otro.cte: el proyecto es "},
      {p + " --pdf-certificacion c.pdf",
       "--pdf-certificacion es el certificado del cálculo de certificación: falta --certificacion"},
      {"", "falta el proyecto"},
      {p + " --pdf '" + carpeta + "'", "--pdf " + carpeta + " es una carpeta: dé el nombre del fichero del informe"},
      {p + " --pdf '" + falta + "'", "--pdf " + falta + ": la carpeta " + (w_ / "no-hay").string() + " no existe"},
  };
  for (const auto& [argumentos, palabra] : casos) {
    SCOPED_TRACE(argumentos);
    const prueba::Salida s = corre(casa(), argumentos);
    EXPECT_EQ(s.codigo, 2) << s.error;
    EXPECT_EQ(s.error.find("CalculaProyecto: " + palabra), 0u) << s.error;
    EXPECT_EQ(s.error.find("apertura del proyecto"), std::string::npos) << s.error;
  }
}

// What does not reach standard output (a full device) is a failed run.
TEST_F(EscrituraUsuario, LaSalidaEnUnDispositivoLlenoEsUnError) {
  const prueba::Salida s = prueba::ejecutaSinPantalla(
      "sh -c \"'" + std::string(CALCULA_PROYECTO_EXE) + "' --help > /dev/full\"", w_ / "lleno");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.error.find("no se pueden escribir"), std::string::npos) << s.error;
  EXPECT_NE(s.error.find("no queda espacio en el disco"), std::string::npos) << s.error;
}

}  // namespace

#endif
