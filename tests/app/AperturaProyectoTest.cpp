// The start-up and the open as a piece of their own, with no window and no program object:
// the installed data started over a session, the example house opened through the piece
// alone to its floors and spaces, and the refusals that leave no backup behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/AperturaProyecto.h"
#include "app/SesionProyecto.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"

namespace fs = std::filesystem;

namespace {

// The floors of the building, each with the names of its spaces, in the order read.
std::vector<std::pair<std::string, std::vector<std::string>>> plantas(Edificio& edificio) {
  std::vector<std::pair<std::string, std::vector<std::string>>> v;
  for (int i = 0; i < edificio.NumeroHijos(); ++i) {
    ObjetoBase* planta = edificio.DameHijo(i);
    std::vector<std::string> espacios;
    for (int j = 0; j < planta->NumeroHijos(); ++j) espacios.push_back(planta->DameHijo(j)->nombre);
    v.emplace_back(planta->nombre, espacios);
  }
  return v;
}

// What the open asked of its caller.
struct PasosGrabados : AperturaProyecto::Pasos {
  void ProyectoLeido() override { hechos.push_back("leido"); }
  void MuestraErrores() override { hechos.push_back("errores"); }
  void RenuevaLeido() override { hechos.push_back("renueva"); }
  std::vector<std::string> hechos;
};

class AperturaProyectoTest : public EntornoPrograma {
 protected:
  void TearDown() override {
    if (sesion_) sesion_->VaciaModelo();
    sesion_.reset();
    EntornoPrograma::TearDown();
  }
  SesionProyecto& sesion() {
    sesion_ = std::make_unique<SesionProyecto>();
    return *sesion_;
  }
  std::unique_ptr<SesionProyecto> sesion_;
};

}  // namespace

// The delivered installation starts over a session alone: libraries, bridges and the
// construction database are there, and the window's set-up is asked for by edition.
TEST_F(AperturaProyectoTest, ElArranqueDeLaInstalacionSinVentana) {
  instalaEntregada(0, {});
  SesionProyecto& s = sesion();
  SesionProyecto::PasosArranque pasos;
  std::vector<int> configuradas;
  pasos.configuraEdicion = [&](unsigned char e) { configuradas.push_back(e); };
  ASSERT_TRUE(s.Arranca(pasos)) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  EXPECT_EQ(configuradas, std::vector<int>{0});
  ASSERT_NE(s.gestorBD, nullptr);
  ASSERT_NE(s.puentesEstandar, nullptr);
  EXPECT_GT(s.puentesEstandar->NumeroHijos(), 0);
  EXPECT_NE(s.ciudad, nullptr);
  EXPECT_NE(s.condiciones, nullptr);
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

// Without a configuration nothing is loaded, and the program is told to end.
TEST_F(AperturaProyectoTest, SinConfiguracionNoSeArrancaNada) {
  instala(0, 0, false, /*conConfiguracion=*/false);
  SesionProyecto& s = sesion();
  EXPECT_FALSE(s.Arranca());
  EXPECT_EQ(s.gestorBD, nullptr);
  EXPECT_EQ(cuenta("El fichero de configuración no existe"), 1);
}

// A damaged installed file ends the start-up naming the file, under the edition's
// caption when the caller gives none.
TEST_F(AperturaProyectoTest, UnFicheroInstaladoDanadoTerminaElArranque) {
  instala(4, 0, /*copiaLibreria=*/true);
  std::ofstream(dir_ + "librerias/HDiario.bin", std::ios::app | std::ios::binary) << 'x';
  SesionProyecto& s = sesion();
  EXPECT_FALSE(s.Arranca());
  ASSERT_EQ(cuenta("HDiario.bin' esta corrupto"), 1);
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Brimsel Qyt");
}

// The example house through the piece alone: every floor and space read, the project's
// names and backup made, and the caller asked for what follows a whole read.
TEST_F(AperturaProyectoTest, LaViviendaSeAbreSinVentana) {
  instala(0, 0);
  const std::string ruta = copiaEjemplo();
  SesionProyecto& s = sesion();
  ASSERT_TRUE(s.Arranca());
  PasosGrabados pasos;
  ASSERT_TRUE(AperturaProyecto(s, pasos).Carga(ruta)) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  ASSERT_NE(s.edificio, nullptr);
  using Plantas = std::vector<std::pair<std::string, std::vector<std::string>>>;
  EXPECT_EQ(plantas(*s.edificio), (Plantas{{"P01", {"P01_E01", "P01_E02", "P01_E03", "P01_E04"}},
                                           {"P02", {"P02_E01", "P02_E02", "P02_E03"}}}));
  EXPECT_EQ(s.rutaProyecto, ruta);
  EXPECT_EQ(s.nombreProyecto, "vivienda");
  EXPECT_EQ(s.nombreObjeto, "viviendaO");
  EXPECT_TRUE(s.datosNoValidos.empty());
  EXPECT_EQ(pasos.hechos, (std::vector<std::string>{"leido", "renueva"}));
  EXPECT_EQ(prueba::lee(dir_ + "obra/vivienda.BAK"), prueba::lee(ruta));
}

// A file the dictionary refuses is refused before any reader runs, naming the file and
// the line: the model is not touched and no backup is written.
TEST_F(AperturaProyectoTest, UnProyectoQueElDiccionarioRechazaNoSeLee) {
  instala(0, 0);
  const std::string ruta = copiaEjemplo();
  std::string texto = prueba::lee(ruta);
  const std::string de = "\"P01_E02\" = SPACE";
  const size_t i = texto.find(de);
  ASSERT_NE(i, std::string::npos);
  const size_t finLinea = texto.find('\n', i);
  texto.insert(finLinea + 1, "      ALTITUD = 3\n");
  const int linea = 2 + static_cast<int>(std::count(texto.begin(), texto.begin() + static_cast<long>(i), '\n'));
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << texto;

  SesionProyecto& s = sesion();
  ASSERT_TRUE(s.Arranca());
  sumidero_->limpia();
  PasosGrabados pasos;
  EXPECT_FALSE(AperturaProyecto(s, pasos).Carga(ruta));
  EXPECT_TRUE(s.aperturaRechazada);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  const std::string& m = sumidero_->mensajes[0].texto;
  EXPECT_NE(m.find(ruta + ", línea " + std::to_string(linea)), std::string::npos) << m;
  EXPECT_NE(m.find("ALTITUD"), std::string::npos) << m;
  EXPECT_EQ(s.edificio->NumeroHijos(), 0);
  EXPECT_NE(s.rutaProyecto, ruta);
  EXPECT_TRUE(pasos.hechos.empty());
  EXPECT_FALSE(fs::exists(dir_ + "obra/vivienda.BAK"));
}
