// The engine's inputs and the project file written from a session alone, with no window
// and no main program object: the example house opened over the session and written
// byte for byte as the main program writes it after its own open.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/AperturaProyecto.h"
#include "app/EntradaMotor.h"
#include "app/ProgramaPrincipal.h"
#include "app/SesionProyecto.h"

namespace {

class EntradaMotorTest : public EntornoPrograma {
 protected:
  // The three forms (project file, engine input, generator input), each by its writer.
  template <class Escritor>
  std::map<std::string, std::string> escribe(Escritor& escritor) {
    const std::string motor = Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp");
    const std::string generador = Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp2");
    const std::string proyecto = dir_ + "obra/copia.cte";
    std::map<std::string, std::string> textos;
    for (const auto& [forma, ruta] : {std::pair{"proyecto", proyecto}, {"motor", motor}, {"generador", generador}}) {
      const bool generadorPedido = std::string(forma) == "generador";
      EXPECT_TRUE(generadorPedido ? escritor.EscribeBDL2(ruta, 0) : escritor.EscribeBDL(ruta, 0)) << forma;
      textos[forma] = prueba::lee(ruta);
    }
    return textos;
  }
  // Between the two opens every process-wide object goes, as between two runs.
  void empiezaDeNuevo() {
    liberaTodo();
    Directorios::PonDirectorioPrograma(dir_);
    Directorios::AplicaEdicionIdioma();
  }
};

}  // namespace

TEST_F(EntradaMotorTest, LaViviendaSeEscribeSinVentanaComoLaEscribeElPrograma) {
  instala(0, 0);
  const std::string ruta = copiaEjemplo();

  std::map<std::string, std::string> delPrograma;
  {
    VentanaDoble ventana;
    ProgramaPrincipal p(ventana);
    ASSERT_TRUE(p.FormCreate());
    p.CargaProyecto(ruta);
    ASSERT_EQ(p.rutaProyecto, ruta);
    delPrograma = escribe(p);
    p.LimpiaModelo();
  }
  empiezaDeNuevo();

  SesionProyecto sesion;
  ASSERT_TRUE(sesion.Arranca());
  AperturaProyecto::Pasos pasos;
  ASSERT_TRUE(AperturaProyecto(sesion, pasos).Carga(ruta));
  EntradaMotor entrada(sesion);
  const std::map<std::string, std::string> deLaSesion = escribe(entrada);
  sesion.VaciaModelo();

  for (const auto& [forma, texto] : delPrograma) {
    SCOPED_TRACE(forma);
    // The house itself, not an empty model, on both sides.
    EXPECT_NE(texto.find("\"P02_E03\" = SPACE"), std::string::npos);
    EXPECT_EQ(deLaSesion.at(forma), texto);
  }
}
