// The controller's panel and tree operations: the window holds the widgets and does
// the work; without a window there is nothing to build or show.
#include "systems/SIS_Acs.h"
#include "systems/vistaGeneral.h"

bool vistaGeneral::CargaSeccion(const std::string& seccion) { return ventana_ && ventana_->CargaSeccion(seccion); }

void vistaGeneral::ActualizaPanel() {
  if (ventana_) ventana_->ActualizaPanel();
}

void vistaGeneral::VaciaPanel() {
  if (ventana_) ventana_->VaciaPanel();
}

void vistaGeneral::CambiaSeccion(const std::string& seccion) {
  if (ventana_ && ventana_->CambiaSeccion(seccion)) seccion_ = seccion;
}

float vistaGeneral::EvaluaExpresion(const std::string& expresion) {
  return ventana_ ? ventana_->EvaluaExpresion(expresion) : 0.0f;
}

bool vistaGeneral::EvaluaCondicion(const std::string& condicion) {
  return ventana_ ? ventana_->EvaluaCondicion(condicion) : true;
}

void vistaGeneral::ActualizaArbolLibreria() {
  if (ventana_) ventana_->ActualizaArbolLibreria();
}

void vistaGeneral::ActualizaArbolProyecto() {
  if (ventana_) ventana_->ActualizaArbolProyecto();
}

void vistaGeneral::OcultaPaneles() {
  if (ventana_) ventana_->OcultaPaneles();
}

void vistaGeneral::HabilitaMenusSistemas() {
  if (ventana_) ventana_->HabilitaMenusSistemas();
}

float vistaGeneral::DameContribucionSolarMinima() { return static_cast<float>(SIS_Acs::DameContribucionSolarMinima()); }

std::string vistaGeneral::DameNombreTipoEquipo(const std::string& clase) {
  static const char* const kPares[][2] = {
      {"EQ_CalefaccionElectrica", "Calefacci\xC3\xB3n el\xC3\xA9" "ctrica unizona"},
      {"EQ_ED_AireAire_SF", "Expansi\xC3\xB3n directa aire-aire s\xC3\xB3lo frio"},
      {"EQ_ED_AireAire_BDC", "Expansi\xC3\xB3n directa aire-aire bomba de calor"},
      {"EQ_Caldera", "Caldera el\xC3\xA9" "ctrica o de combustible"},
      {"EQ_ED_AireAgua_BDC", "Expansi\xC3\xB3n directa bomba de calor aire-agua"},
      {"EQ_ED_UnidadExterior", "Unidad exterior en expansi\xC3\xB3n directa"},
  };
  for (const auto& par : kPares)
    if (clase == par[0]) return par[1];
  return {};
}
