// The rating with no program object and no window: only results that are the project's are
// rated, by the building's kind; what its systems leave unmet is said once for each record;
// the record's line gives the total CO2 letter and value, or says there is none.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "EntornoPrograma.h"
#include "app/CalificacionProyecto.h"
#include "app/FabricaResultadosPrograma.h"
#include "model/Edificio.h"
#include "results/VistaResultadosTB.h"

namespace {

// The rating's figures as a house's or an office's reports would give them: class B at
// 12.46 kgCO2/m², and a fifth of the heating left unmet.
class VistaCalifica : public VistaResultadosTB {
 public:
  explicit VistaCalifica(std::string& pedido) : pedido_(pedido) {}
  bool CalculaResidencial(const std::string& nombre) override { return califica("residencial " + nombre); }
  bool CalculaTerciario(const std::string& nombre) override { return califica("terciario " + nombre); }

 private:
  bool califica(const std::string& que) {
    pedido_ = que;
    totalEmisionesObjeto.clase = "B";
    totalEmisionesObjeto.valor = 12.46f;
    demandaSistemas[0] = 1000.0f;
    noCubierta[0] = 200.0f;
    return true;
  }
  std::string& pedido_;
};

class Fabrica : public FabricaResultadosPrograma {
 public:
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override { return std::make_unique<VistaCalifica>(pedido); }
  std::string pedido;
};

class CalificacionProyectoTest : public EntornoPrograma {
 protected:
  CalificacionProyecto calificacion(bool propios, const std::string& sello = "a/vivienda.sello") {
    CalificacionProyecto::Proyecto p;
    p.fabrica = &fabrica_;
    p.edificio = Edificio::DameInstancia("Vivienda");
    p.propios = propios;
    p.sello = sello;
    return CalificacionProyecto(std::move(p), {vista_, dichos_});
  }
  Fabrica fabrica_;
  std::unique_ptr<VistaResultadosTB> vista_;
  std::set<std::string> dichos_;
};

TEST_F(CalificacionProyectoTest, SoloLosResultadosDelProyectoSeCalificanYSusAvisosSeDicenUnaVez) {
  // Results the record does not give as the project's are not rated.
  EXPECT_FALSE(calificacion(false).Califica("vivienda"));
  EXPECT_TRUE(fabrica_.pedido.empty());
  EXPECT_EQ(calificacion(false).Anotacion(false), "NINGUNO");

  CalificacionProyecto c = calificacion(true);
  ASSERT_TRUE(c.Califica("vivienda"));
  EXPECT_EQ(fabrica_.pedido, "residencial vivienda");
  EXPECT_EQ(c.Anotacion(true), "B 12.5");
  EXPECT_EQ(cuenta("dejan sin cubrir el 20.0 % de la demanda de calefacción"), 1);

  // Rated again for the same record (the open, then the calculation reusing the results):
  // said once; for another record, said again.
  ASSERT_TRUE(calificacion(true).Califica("vivienda"));
  EXPECT_EQ(cuenta("dejan sin cubrir"), 1);
  ASSERT_TRUE(calificacion(true, "b/vivienda.sello").Califica("vivienda"));
  EXPECT_EQ(cuenta("dejan sin cubrir"), 2);

  // Figures without letters (a locality the rating scale lacks).
  vista_->QuitaCalificacion("la localidad no tiene valores de la escala");
  EXPECT_EQ(calificacion(true).Anotacion(true), "SIN LETRA 12.5");

  Edificio::DameInstancia("Vivienda")->PonPropiedad("Tipo edificio", "Terciario");
  ASSERT_TRUE(calificacion(true).Califica("oficina"));
  EXPECT_EQ(fabrica_.pedido, "terciario oficina");
}

}  // namespace
