// The controller's panel and tree operations: the window holds the widgets and does
// the work; without a window there is nothing to build or show.
#include "core/ConfiguracionRegional.h"
#include "systems/SIS_Acs.h"
#include "systems/vistaGeneral.h"

// Forwards panel, tree and section requests to the window, and builds the opening screens for new
// systems from those same small steps. Each forwarding method tests the window itself, so the
// NuevoSistema methods can chain them without checks of their own. These methods first hide the
// open panels, then change section, then fill and show what the system kind needs. The curve
// formula writer and the equipment captions use no window and work on their arguments alone.
bool vistaGeneral::CargaSeccion(const std::string& seccion) { return ventana_ && ventana_->CargaSeccion(seccion); }

void vistaGeneral::ActualizaPanel() {
  if (ventana_) ventana_->ActualizaPanel();
}

void vistaGeneral::VaciaPanel() {
  if (ventana_) ventana_->VaciaPanel();
}

// seccion_ changes only when the window accepts the section, so without a window or after a
// refusal it still names the previous one.
void vistaGeneral::CambiaSeccion(const std::string& seccion) {
  if (ventana_ && ventana_->CambiaSeccion(seccion)) seccion_ = seccion;
}

float vistaGeneral::EvaluaExpresion(const std::string& expresion) {
  return ventana_ ? ventana_->EvaluaExpresion(expresion) : 0.0f;
}

// Without a window a condition counts as met, whereas an expression evaluates to 0.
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

// The comparison is exact and case-sensitive, and a class outside the table gives an empty text.
std::string vistaGeneral::DameNombreTipoEquipo(const std::string& clase) {
  static const char* const kPares[][2] = {
      {"EQ_CalefaccionElectrica", "Calefacción eléctrica unizona"},
      {"EQ_ED_AireAire_SF", "Expansión directa aire-aire sólo frío"},
      {"EQ_ED_AireAire_BDC", "Expansión directa aire-aire bomba de calor"},
      {"EQ_Caldera", "Caldera eléctrica o de combustible"},
      {"EQ_ED_AireAgua_BDC", "Expansión directa bomba de calor aire-agua"},
      {"EQ_ED_UnidadExterior", "Unidad exterior en expansión directa"},
  };
  for (const auto& par : kPares)
    if (clase == par[0]) return par[1];
  return {};
}

// ---------------------------------------------------------------- system panels

void vistaGeneral::LlenaPanel(const std::string& sistema, const std::string& origen) {
  if (!ventana_) return;
  ventana_->LlenaPanel(sistema, origen);
}

void vistaGeneral::ValidaValores() {
  if (ventana_) ventana_->ValidaValores();
}

void vistaGeneral::LeePanel(const std::string& sistema) {
  if (ventana_) ventana_->LeePanel(sistema);
}

void vistaGeneral::CreaSistema() {
  if (ventana_) ventana_->CreaSistema();
}

// The text argument is ignored; the window works from its own controls. Without a window the
// result is false.
bool vistaGeneral::AceptaSistema(const std::string& /*texto*/) { return ventana_ && ventana_->AceptaSistema(); }

bool vistaGeneral::CompruebaPanelSistema() { return ventana_ && ventana_->CompruebaPanelSistema(); }

void vistaGeneral::PreparaPanelDemandas(bool /*indicador*/) {
  if (ventana_) ventana_->PreparaPanelDemandas();
}

void vistaGeneral::PreparaPanelGeneradores() {
  if (ventana_) ventana_->PreparaPanelGeneradores();
}

void vistaGeneral::CambiaPestana(const std::string& titulo) {
  if (ventana_) ventana_->CambiaPestana(titulo);
}

void vistaGeneral::LlenaZonasYTerminales(const std::string& etiqueta) {
  if (ventana_) ventana_->LlenaZonasYTerminales(etiqueta);
}

void vistaGeneral::MuestraPanel(const std::string& nombre) {
  if (ventana_) ventana_->MuestraPanel(nombre);
}

void vistaGeneral::NuevoSistemaUnizona(bool, const std::string&) {
  OcultaPaneles();
  CambiaSeccion("SIS_EDUnizona");
  MuestraPanel("PanelSistemaPie");
}

// Shared by the four multizone variants, which differ only in the section and in the label of the
// terminal units. The result of the section change is not examined, so the panels are shown even
// if the window refuses it.
void vistaGeneral::NuevoSistemaMultizona(const std::string& seccion, const std::string& etiqueta) {
  OcultaPaneles();
  CambiaSeccion(seccion);
  MuestraPanel("PanelSistemaPie");
  MuestraPanel("PanelSISMultizona");
  LlenaZonasYTerminales(etiqueta);
}

void vistaGeneral::NuevoSistemaMultizonaCD(bool, const std::string&) {
  NuevoSistemaMultizona("SIS_MULTIZONA_CD", "U.T. De impulsión de aire");
}

void vistaGeneral::NuevoSistemaMultizonaCD2(bool, const std::string&) {
  NuevoSistemaMultizona("SIS_MULTIZONA_CD2", "U.T. De impulsión de aire");
}

void vistaGeneral::NuevoSistemaMultizonaED(bool, const std::string&) {
  NuevoSistemaMultizona("SIS_MULTIZONA_ED", "U.T. Unidad Interior");
}

void vistaGeneral::NuevoSistemaMultizonaED2(bool, const std::string&) {
  NuevoSistemaMultizona("SIS_MULTIZONA_ED2", "U.T. Unidad Interior");
}

void vistaGeneral::NuevoSistemaACS(bool, const std::string&) {
  OcultaPaneles();
  CambiaSeccion("SIS_ACS");
  PreparaPanelDemandas(false);
  PreparaPanelGeneradores();
  MuestraPanel("PanelSistemaPie");
}

// Combines the steps of the multizone and hot-water screens: zones and terminals, generators and
// demands.
void vistaGeneral::NuevoSistemaMixto(bool, const std::string&) {
  OcultaPaneles();
  CambiaSeccion("SIS_MIXTO");
  MuestraPanel("PanelSISMultizona");
  LlenaZonasYTerminales("U.T. De Agua Caliente");
  PreparaPanelGeneradores();
  PreparaPanelDemandas(false);
  MuestraPanel("PanelSistemaPie");
}

void vistaGeneral::NuevoSistemaCalMultizonaAgua(bool, const std::string&) {
  OcultaPaneles();
  CambiaSeccion("SIS_CAL_MULTIZONA_AGUA");
  LlenaZonasYTerminales("U.T. De Agua Caliente");
  PreparaPanelGeneradores();
  MuestraPanel("PanelSistemaPie");
}

namespace {

// An exponent as the formula shows it: 0 (or an empty cell) left out, 1 bare, 2 and 3 as
// superscripts, any other as "^x" (a text that is no number as it was typed).
std::string Exponente(const std::string& texto) {
  // A cell holding only spaces counts as empty. This is decided before the conversion, so it does
  // not depend on how a blank text would be read as a number.
  if (texto.find_first_not_of(' ') == std::string::npos) return {};
  double e = 0;
  const bool numero = ConfiguracionRegional::TextoAReal(texto, e);
  if (numero && e == 0) return {};
  // Returns "1" and not an empty text, because empty tells the caller to drop the variable. The
  // caller then writes the variable without an exponent.
  if (numero && e == 1) return "1";
  if (numero && e == 2) return "²";
  if (numero && e == 3) return "³";
  return "^" + texto;
}

}  // namespace

// Each inner list is a coefficient followed by the exponents of VI1, VI2 and so on. The terms
// {"2", "1", "0"} and {"-3", "0", "2"} first give "2 VI1 + -3 VI2² + ", then lose the last
// separator, and end as "2 VI1 - 3 VI2²".
std::string vistaGeneral::EscribeFormulaCurva(const std::vector<std::vector<std::string>>& terminos) {
  std::string formula;
  for (const auto& t : terminos) {
    if (t.empty()) continue;
    // A term of coefficient 0 adds nothing: "0 VI1 + 1 VI1" reads as the curve it is not.
    double c = 0;
    // A coefficient that cannot be read as a number does not count as 0, so its term is shown as
    // typed.
    if (ConfiguracionRegional::TextoAReal(t[0], c) && c == 0) continue;
    std::string termino = t[0];
    // The index is also the variable's number, since position 0 is the coefficient. It hides the
    // outer c, which is no longer needed here.
    for (size_t c = 1; c < t.size(); ++c) {
      const std::string e = Exponente(t[c]);
      if (e.empty()) continue;
      termino += " VI" + std::to_string(c) + (e == "1" ? std::string() : e);
    }
    formula += termino + " + ";
  }
  // Every written term ends in the three characters " + ", so a shorter text means no term was
  // written. If terms were given but all dropped, the curve reads "0"; with no terms at all the
  // formula stays empty.
  if (formula.size() >= 3) formula.erase(formula.size() - 3);
  else if (!terminos.empty()) formula = "0";
  // Each replacement shortens the text by one character, so the loop ends.
  for (size_t p; (p = formula.find(" + -")) != std::string::npos;) formula.replace(p, 4, " - ");
  return formula;
}
