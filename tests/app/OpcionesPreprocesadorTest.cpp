// The preprocessor edition's calculate button: the rating options decide which batch
// calculations and reports run; the comparison is shown in every case.
#include <gtest/gtest.h>

#include <filesystem>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the rating options dialog. It writes the three choices even when acepta is false,
// as a cancelled dialog may hold ticked boxes, so the caller has to heed the return value and not
// the choices.
class VentanaOpciones : public VentanaDoble {
 public:
  bool OpcionesPreprocesador(bool& b, bool& m, bool& p) override {
    ++preguntas;
    b = base;
    m = modificada;
    p = pdf;
    return acepta;
  }
  bool base = false, modificada = false, pdf = false, acepta = true;
  int preguntas = 0;
};

struct ComparacionContada : ComparacionProyectos {
  void Mostrar() override { ++veces; }
  int veces = 0;
};

// Reports a single child, so a pass over the walls raises a counter by exactly one; summary and
// detailed reports are counted apart to show which kind was asked for.
struct MurosContados : MurosEspecialesInforme {
  int NumeroHijos() override { return 1; }
  void DameDescripcionElemento(DocumentoPDFTarvo&, int) override {}
  void DameInformeDetallado(DocumentoPDFTarvo&, int) override { ++detallados; }
  void DameInformeResumido(DocumentoPDFTarvo&, int) override { ++resumidos; }
  int detallados = 0, resumidos = 0;
};

// Hands out a pointer to its own muros member, which therefore lives exactly as long as this
// object.
struct CapacidadesContadas : ListasCapacidades {
  MurosEspecialesInforme* DameMurosEspeciales() override { return &muros; }
  Contenedor* DameVentilacion() override { return nullptr; }
  void VaciaListas() override {}
  void VaciaAlCerrar() override {}
  void VaciaListaCapa() override {}
  void EscribeCapacidades(std::ostream&) override {}
  MurosContados muros;
};

using OpcionesPreprocesadorTest = EntornoPrograma;

// Each case fixes the dialog's answers and the traces expected from them. In "modificada e
// informe", base is false, so casa.cmp1 must be absent, while casa.cmp2 must exist and one summary
// report must be counted.
TEST_F(OpcionesPreprocesadorTest, CadaOpcionSuCalculoYSiempreLaComparacion) {
  struct Caso {
    const char* que;
    bool base, modificada, pdf, acepta;
    bool resumenBase, resumenCapacidades;
    int resumidos;
  } casos[] = {
      {"solo informe", false, false, true, true, false, false, 1},
      {"base", true, false, false, true, true, false, 0},
      {"modificada e informe", false, true, true, true, false, true, 1},
      {"cancelado", true, true, true, false, false, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The framework has already run SetUp once, so each pass first undoes the previous environment
    // and then builds a new one. Without this, a summary file left by one case would satisfy or
    // spoil the next; the framework's own TearDown closes the last pass.
    TearDown();
    SetUp();
    instala(9, 0);
    VentanaOpciones v;
    v.base = c.base;
    v.modificada = c.modificada;
    v.pdf = c.pdf;
    v.acepta = c.acepta;
    ProgramaPrincipal p(v);
    ASSERT_TRUE(p.FormCreate());
    ComparacionContada comparacion;
    CapacidadesContadas capacidades;
    subsistemas::PonComparacionProyectos(&comparacion);
    subsistemas::PonListasCapacidades(&capacidades);
    p.ficheroBase = dir_ + "obra/casa.cte";
    p.ficheroCapacidades = dir_ + "obra/casa_CA.cte";
    p.ficheroSistemas = dir_ + "obra/casa.xml";
    p.ficheroComparacion1 = dir_ + "casa.cmp1";
    p.ficheroComparacion2 = dir_ + "casa.cmp2";
    p.btnCalcularClick();
    EXPECT_EQ(v.preguntas, 1);
    // Each batch calculation leaves its summary (here "Error": the projects do not exist).
    EXPECT_EQ(fs::exists(p.ficheroComparacion1), c.resumenBase);
    EXPECT_EQ(fs::exists(p.ficheroComparacion2), c.resumenCapacidades);
    EXPECT_EQ(capacidades.muros.resumidos, c.resumidos);
    EXPECT_EQ(capacidades.muros.detallados, 0);
    EXPECT_EQ(comparacion.veces, 1);
    // comparacion is a local of this pass, so its registration is withdrawn before it is
    // destroyed.
    subsistemas::PonComparacionProyectos(nullptr);
  }
}

}  // namespace
