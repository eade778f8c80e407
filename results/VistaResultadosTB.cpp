/*
 * Rates a building's energy use with letters from the simulator's reports, the demand results and
 * the locality's reference figures. CalculaResidencial and CalculaTerciario load the zone data,
 * check the useful area, read the reports and fill the indices and letters; QuitaCalificacion runs
 * last, since it wipes letters already set. The energy and CO2 arrays share one layout: 0 to 2 are
 * the building's heating, cooling and hot water, 3 to 5 those of its reference building. Mostrar
 * and Refresca then complete, write out and display what the calculation left in the members.
 */
#include "results/VistaResultadosTB.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/ObjetoBase.h"
#include "core/TextoBDL.h"
#include "core/Texto1252.h"
#include "core/ValidacionSistemas.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "results/PatronTarvo.h"
#include "results/ResultadosTarvo.h"
#include "site/Ciudad.h"
#include "site/ContribucionSolar.h"

namespace certificacion {
namespace {
// The three accessors here keep their value in a function-local static, built on first use, so a
// registration made while another file's statics are initialised does not depend on link order.
CreaFormulario& creaFormulario() {
  static CreaFormulario crea;
  return crea;
}
CatalogosCertificacion*& catalogos() {
  static CatalogosCertificacion* c = nullptr;
  return c;
}
std::function<void()>& procesaMensajes() {
  static std::function<void()> p;
  return p;
}
}  // namespace

void PonCreaFormulario(CreaFormulario crea) { creaFormulario() = std::move(crea); }
// The pointer is kept as given and not owned. While it is null, recorreDemandasACS visits nothing
// and every hot water sum stays at zero.
void PonCatalogos(CatalogosCertificacion* c) { catalogos() = c; }
CatalogosCertificacion* DameCatalogos() { return catalogos(); }
void PonProcesaMensajes(std::function<void()> procesa) { procesaMensajes() = std::move(procesa); }
}  // namespace certificacion

namespace {

using Real = long double;

// Column of R in the parameter rows; I follows it.
constexpr int kCal = 0, kRef = 2, kAcs = 4;
// Rows of the parameter tables.
constexpr int kC1Obj = 0, kC1Ref = 1, kC2Obj = 2, kC2Ref = 3;

// Over a zero reference value an index is "not applicable" when the building's own value
// is above zero (no letter rather than the worst), and that of a ratio of 0 when it is 0.
float indice(Real v, Real i, Real r, Real desplazamiento) {
  if (i == 0.0L) {
    if (v > 0.0L) return VistaResultadosTB::kNoAplica;
    v = 0.0L;
    i = 1.0L;
  }
  // With v equal to i the fraction is (r - 1) / (2 (r - 1)) = 0.5 whatever r is, so C1 is 1.1
  // (letter D) and C2 is 1.0, where F begins. With v = 0 and r = 1.5, C1 is -1 + 0.6 = -0.4, an A.
  // An r of 1 would divide by zero, so the callers test the cooling ratio for 1 before coming
  // here.
  return static_cast<float>(((v / i) * r - 1.0L) / (2.0L * (r - 1.0L)) + desplazamiento);
}
float indiceC1(Real v, Real i, Real r) { return indice(v, i, r, 0.6L); }
float indiceC2(Real v, Real i, Real r) { return indice(v, i, r, 0.5L); }

void procesaMensajes() {
  // An empty function means nobody registered a message pump, as in a run without windows, and the
  // call does nothing.
  if (auto& p = certificacion::procesaMensajes(); p) p();
}

// The results files name their objects in Windows-1252, as every model text is held.
const std::string& nombreFinal() {
  static const std::string n = texto1252::desdeUtf8("Global Energía Final");
  return n;
}
const std::string& nombrePrimaria() {
  static const std::string n = texto1252::desdeUtf8("Global Energía Primaria");
  return n;
}
const std::string kNombreEmisiones = "Global Emisiones CO2";
// What the systems were asked and left unmet (kWh), and the substitute system's share.
const std::string& nombreDemanda() {
  static const std::string n = "Global Demanda";
  return n;
}
const std::string& nombreAireExterior() {
  static const std::string n = "Global Aire Exterior";
  return n;
}
const std::string& nombreCaudalAireExterior() {
  static const std::string n = "Global Caudal Aire Exterior";
  return n;
}
const std::string& nombreNoCubierta() {
  static const std::string n = texto1252::desdeUtf8("Global Energía No Cubierta");
  return n;
}
const std::string& nombreSustitucionFinal() {
  static const std::string n = texto1252::desdeUtf8("Sustitución Energía Final");
  return n;
}
const std::string& nombreSustitucionPrimaria() {
  static const std::string n = texto1252::desdeUtf8("Sustitución Energía Primaria");
  return n;
}
const std::string& nombreSustitucionEmisiones() {
  static const std::string n = texto1252::desdeUtf8("Sustitución Emisiones CO2");
  return n;
}

// Heating, cooling and DHW of the winter letters A to E by type (Unifamiliar, Bloque):
// R demand, R CO2 (C1); R' demand, R' CO2, R' primary energy (C2).
struct RazonesInvierno {
  char letra;
  float uni[5];
  float blo[5];
};
constexpr RazonesInvierno kInvierno[] = {
    {'A', {1.7f, 1.7f, 1.4f, 1.4f, 1.3f}, {1.7f, 1.7f, 1.1f, 1.2f, 1.2f}},
    {'B', {1.6f, 1.6f, 1.3f, 1.3f, 1.3f}, {1.7f, 1.6f, 1.1f, 1.2f, 1.2f}},
    {'C', {1.5f, 1.5f, 1.2f, 1.4f, 1.3f}, {1.7f, 1.6f, 1.1f, 1.2f, 1.2f}},
    {'D', {1.5f, 1.5f, 1.2f, 1.4f, 1.3f}, {1.7f, 1.6f, 1.1f, 1.2f, 1.2f}},
    {'E', {1.4f, 1.4f, 1.2f, 1.2f, 1.2f}, {1.7f, 1.5f, 1.1f, 1.2f, 1.2f}},
};

// Totals by zone: R (C1), R' CO2, R' primary energy.
struct RazonesTotales {
  const char* zona;
  float uni[3];
  float blo[3];
};
constexpr RazonesTotales kTotales[] = {
    {"A3", {1.6f, 1.25f, 1.2f}, {1.6f, 1.15f, 1.1f}},   {"A4", {1.6f, 1.1f, 1.1f}, {1.6f, 1.1f, 1.1f}},
    {"B3", {1.6f, 1.2f, 1.2f}, {1.6f, 1.15f, 1.1f}},    {"B4", {1.55f, 1.3f, 1.25f}, {1.55f, 1.1f, 1.1f}},
    {"C1", {1.5f, 1.35f, 1.25f}, {1.5f, 1.25f, 1.15f}}, {"C2", {1.5f, 1.25f, 1.2f}, {1.5f, 1.2f, 1.15f}},
    {"C3", {1.55f, 1.4f, 1.35f}, {1.55f, 1.15f, 1.1f}}, {"C4", {1.55f, 1.3f, 1.35f}, {1.55f, 1.15f, 1.15f}},
    {"D1", {1.45f, 1.3f, 1.3f}, {1.45f, 1.25f, 1.2f}},  {"D2", {1.5f, 1.45f, 1.4f}, {1.5f, 1.2f, 1.2f}},
    {"D3", {1.5f, 1.25f, 1.35f}, {1.5f, 1.25f, 1.15f}}, {"E1", {1.45f, 1.2f, 1.2f}, {1.45f, 1.2f, 1.2f}},
};

// Cooling by summer digit 1 to 4: R (C1), R' (C2).
constexpr float kVeranoUni[4][2] = {{1.0f, 1.0f}, {1.5f, 1.3f}, {1.4f, 1.3f}, {1.4f, 1.3f}};
constexpr float kVeranoBlo[4][2] = {{1.0f, 1.0f}, {1.6f, 1.3f}, {1.5f, 1.3f}, {1.5f, 1.3f}};

const RazonesTotales* totalesDe(const std::string& zona) {
  // The first two characters decide, winter letter and summer digit, so anything after them is
  // ignored. A shorter text has no row, and neither has a pair missing from the table, such as
  // "A1".
  if (zona.size() < 2) return nullptr;
  for (const auto& t : kTotales)
    if (zona.compare(0, 2, t.zona) == 0) return &t;
  return nullptr;
}

float real(ObjetoBase& objeto, const std::string& propiedad) {
  // Starts at 0 so that a property that leaves the variable untouched adds nothing to the sums
  // built from it.
  float v = 0.0f;
  objeto.DamePropiedad(propiedad, v);
  return v;
}

// A ratio of object to reference; over a zero reference 0 when the object is 0 as well,
// "not applicable" when it is not (a best class would be plainly wrong).
float razon(float objeto, float referencia) {
  if (referencia == 0.0f) return objeto > 0.0f ? VistaResultadosTB::kNoAplica : 0.0f;
  // For example 45 against 60 gives 0.75, a C in DameClaseTerciario. A reference that is not a
  // number fails the test above and passes through as not a number.
  return objeto / referencia;
}

}  // namespace

VistaResultadosTB::VistaResultadosTB()
    : mensajes(Error::DameInstancia()), directorios(Directorios::DameInstancia()) {
  // The factory is asked once, here, so PonCreaFormulario has to be called before the view is
  // built. Without a factory the view has no form: it still calculates and writes the summary, and
  // the display steps are skipped.
  if (auto& crea = certificacion::creaFormulario(); crea) formulario = crea(*this);
}

VistaResultadosTB::~VistaResultadosTB() = default;

// Not owned: the results must stay alive for as long as a calculation may read them. With null,
// CalculaDemandas and CalculaIndicadoresTerciario work on the demands already in the members.
void VistaResultadosTB::PonResultadosDemanda(ResultadosTarvo* resultados) { resultadosDemanda = resultados; }

void VistaResultadosTB::Mostrar() {
  // The data is completed and handed to the form before the modal call, so that the window opens
  // already filled. The summary file is written on this path even when there is no form.
  CargaDatos();
  procesaMensajes();
  if (formulario) {
    formulario->MuestraModal();
    formulario->TraeAlFrente();
  }
}

void VistaResultadosTB::CargaDatos() {
  // The order matters: Completa settles the last figures, Muestra sends them to the form and to
  // the summary file, and the labels are drawn from the same members.
  Completa();
  Muestra();
  DibujaEtiquetas();
}

void VistaResultadosTB::Completa() {
  // The reference's hot water shown is the one rated: a tertiary building's is its
  // reference building's (CalculaACS), never the residential formula's, and a rated
  // residential one keeps the value its letter was made from.
  const float acsReferencia = emisiones[5];
  const bool calificado = !claseEmisiones[5].empty();
  if (tipoEdificio != "Terciario") CalculaDemandaACS();
  // CalculaDemandaACS has just written the unrounded figure over the rated one, say 3.14 over 3.1,
  // and the total already shown was added up from 3.1. The test on the letter, taken before that
  // call, tells whether a rated value was there to keep.
  if (calificado) emisiones[5] = acsReferencia;
  DameValoresReferenciaTipo(zona);
  DameCoeficientes(sevInv, sevVer);
}

void VistaResultadosTB::Refresca() {
  CargaDatos();
  procesaMensajes();
}

void VistaResultadosTB::Muestra() {
  if (formulario) formulario->Muestra(*this);
  const std::string resumen = directorios->DameRutaResultadosProyecto("resumenresultados.txt");
  // No message for the user here, but a summary left unwritten is worth a trace.
  if (!EscribeResumen(resumen)) std::cerr << "No se pudo escribir el resumen de resultados \"" << resumen << "\"\n";
}

void VistaResultadosTB::DibujaEtiquetas() {
  if (formulario) formulario->DibujaEtiquetas(*this);
}

float VistaResultadosTB::Redondea(float x, int n) {
  // The rule is applied to the magnitude so that a negative value rounds like its opposite.
  const bool negativo = x < 0.0f;
  const float a = std::fabs(x);
  // The whole part and the scaled decimals are handled apart, and a remainder above 0.444444445
  // rounds up instead of the usual half. With x = 1.245 and n = 1: p = 10, e = 1, f = 2.45, whose
  // remainder 0.45 lifts f to 3, and the result is 13 / 10 = 1.3. With x = 1.243 the remainder is
  // 0.43 and the result is 1.2.
  const int p = static_cast<int>(std::pow(10.0, n));
  const float e = std::trunc(a);
  float f = p * a - e * p;
  f = (f - std::trunc(f) > 0.444444445f) ? std::floor(f) + 1.0f : std::floor(f);
  const float r = (e * p + f) / p;
  return negativo ? -r : r;
}

// Infinities and not-a-number values pass through unchanged, so a figure that is not available
// stays recognisable. Halves round away from zero: 0.25 becomes 0.3 and -0.25 becomes -0.3.
double VistaResultadosTB::UnaDecima(double v) { return std::isfinite(v) ? std::round(v * 10.0) / 10.0 : v; }

float VistaResultadosTB::redondeaTexto(float valor) {
  double v = 0.0;
  // The value is written with one decimal and read back, so the number used in the sums is the
  // very one the text shows. A text that cannot be read back leaves the value unrounded.
  if (!ConfiguracionRegional::TextoAReal(patrontarvo::Formatea(valor, 1), v)) return valor;
  return static_cast<float>(v);
}

// ---- Simulator result files ------------------------------------------------------------

bool VistaResultadosTB::LeeResultados(const std::string& nombre, bool referencia) {
  // Reads the building's report ("Obj.res") or its reference's ("Ref.res"), block by block. On
  // failure it returns false and leaves the reason in motivoSinResultados_, which the two rating
  // methods empty before they start.
  nombreResultados = nombre;
  // Nothing of an earlier run's unmet energy stands for this one's.
  for (std::array<float, 6>* a : {&demandaSistemas, &noCubierta, &aireExterior, &finalSustitucion,
                                  &primariaSustitucion, &emisionesSustitucion})
    for (size_t s = 0; s < 3; ++s) (*a)[s + (referencia ? 3 : 0)] = 0.0f;
  // Cleared only for the building's own report. CalculaTerciario reads the reference's report
  // straight afterwards, and clearing them again there would lose what the first read stored.
  if (!referencia) sistemasObjeto.clear(), caudalAireExterior = 0.0;
  const std::string ruta = directorios->DameRutaResultadosProyecto(nombre + (referencia ? "Ref.res" : "Obj.res"));
  auto sinResultados = [&](const char* que) {
    motivoSinResultados_ = "el informe del simulador de sistemas " + ruta + " " + que;
    return false;
  };
  // The overload with an error code reports an unreachable path as "not a file" instead of
  // throwing, so it ends in the same message as a missing report.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return sinResultados("no existe");
  LeerBDL lector(ruta);
  if (!lector.TieneTexto()) return sinResultados("está vacío o no se puede leer");
  const int n = lector.CuentaObjetos("INFORME");
  // Counting moves the reader through the text, so it goes back to the start before the objects
  // are read one by one.
  lector.Rebobina();
  if (n == 0) return sinResultados("no tiene ningún INFORME");
  int usados = 0;
  for (int k = 0; k < n; ++k) {
    std::string nombreObjeto;
    if (!lector.LeeSiguienteObjeto("INFORME", nombreObjeto)) break;
    // The block from this object's keyword on, so that a repeated name reads its own block.
    const size_t desde = lector.DamePosicion() - 1;
    // When no end is found the block runs to the end of the text, so the last object of the report
    // is still read whole.
    const size_t hasta = textobdl::finObjeto(lector.Texto(), desde);
    LeerBDL bloque = LeerBDL::DesdeTexto(
        lector.Texto().substr(desde, (hasta == std::string::npos ? lector.Texto().size() : hasta) - desde));
    // Only blocks with a rated result count. A report holding just climate, system or unmet-energy
    // blocks gives usados = 0 and is rejected below.
    if (LeeBloquesGlobales(bloque, nombreObjeto, referencia)) ++usados;
  }
  // A file without any of the three objects rates nothing.
  if (usados == 0) return sinResultados("no tiene ninguno de los resultados que se califican");
  return true;
}

bool VistaResultadosTB::LeeBloquesGlobales(const LeerBDL& bloque, const std::string& nombreObjeto,
                                           bool referencia) {
  // The climate block holds inputs, not results, so it returns false and is not counted. Its
  // temperatures feed the hot water formulas: the mean one in CalculaDemandaACS, the mains one in
  // CalculaACS. A missing or unreadable value leaves the member as it was.
  if (nombreObjeto == "Global Clima") {
    auto lee = [&](const char* clave, float& destino) {
      std::string texto;
      double v = 0.0;
      if (bloque.LeeCadena(std::string(clave) + " ", texto) != 0) return;
      ConfiguracionRegional::AjustaSeparadorDecimal(texto);
      if (ConfiguracionRegional::TextoAReal(texto, v)) destino = static_cast<float>(v);
    };
    lee("TEMPERATURA_MEDIA", temperaturaMedia);
    lee("TEMPERATURA_RED_MEDIA", temperaturaRed);
    return false;
  }
  // The per-system blocks are taken from the building's report only. A block accepted here is
  // finished with and does not count as a rated result.
  if (!referencia && LeeSistemaInforme(bloque, nombreObjeto)) return false;
  if (nombreObjeto == nombreCaudalAireExterior()) {
    std::string texto;
    double v = 0.0;
    if (!referencia && bloque.LeeCadena("CAUDAL ", texto) == 0) {
      ConfiguracionRegional::AjustaSeparadorDecimal(texto);
      // A text that reads as infinite or not a number is dropped, so the flow keeps the 0 set by
      // LeeResultados and AvisosNoCubierta never compares against such a value.
      if (ConfiguracionRegional::TextoAReal(texto, v) && std::isfinite(v)) caudalAireExterior = v;
    }
    return false;
  }
  // The unmet energy's objects: by service, kWh or per m².
  std::array<float, 6>* apartado = nullptr;
  // Demand, unmet energy and outdoor air stay in kWh for the whole building, because
  // AvisosNoCubierta quotes them that way. The three substitution objects are divided by the
  // useful area like the rated figures: 5000 kWh over 200 m² is kept as 25.
  bool porMetro = true;
  if (nombreObjeto == nombreDemanda())
    apartado = &demandaSistemas, porMetro = false;
  else if (nombreObjeto == nombreNoCubierta())
    apartado = &noCubierta, porMetro = false;
  else if (nombreObjeto == nombreAireExterior())
    apartado = &aireExterior, porMetro = false;
  else if (nombreObjeto == nombreSustitucionFinal())
    apartado = &finalSustitucion;
  else if (nombreObjeto == nombreSustitucionPrimaria())
    apartado = &primariaSustitucion;
  else if (nombreObjeto == nombreSustitucionEmisiones())
    apartado = &emisionesSustitucion;
  if (apartado) {
    const char* claves[3] = {"CAL", "REF", "ACS"};
    for (size_t s = 0; s < 3; ++s) {
      std::string texto;
      double v = 0.0;
      (*apartado)[s + (referencia ? 3 : 0)] = 0.0f;
      // The slot was set to 0 just above, so a service missing from the block counts as none. The
      // rated figures further down behave differently and keep their old value.
      if (bloque.LeeCadena(std::string(claves[s]) + " ", texto) != 0) continue;
      ConfiguracionRegional::AjustaSeparadorDecimal(texto);
      if (ConfiguracionRegional::TextoAReal(texto, v))
        (*apartado)[s + (referencia ? 3 : 0)] = static_cast<float>(porMetro ? v / superficieUtil : v);
    }
    return false;
  }
  std::array<float, 8>* destino = nullptr;
  if (nombreObjeto == nombreFinal())
    destino = &energiaFinal;
  else if (nombreObjeto == nombrePrimaria())
    destino = &energiaPrimaria;
  else if (nombreObjeto == kNombreEmisiones)
    destino = &emisiones;
  // Any other object name is skipped without an error, so a report may carry blocks this view does
  // not use.
  if (!destino) return false;
  auto lee = [&](const char* clave, int indice) {
    // The simulator writes the regional decimal separator. Only a value just read is
    // turned into a value per m²; a missing or unreadable one stays as it was.
    std::string texto;
    if (bloque.LeeCadena(std::string(clave) + " ", texto) != 0) return;
    ConfiguracionRegional::AjustaSeparadorDecimal(texto);
    double v = 0.0;
    if (ConfiguracionRegional::TextoAReal(texto, v)) (*destino)[size_t(indice)] = static_cast<float>(v / superficieUtil);
  };
  // Slots 0 to 2 take the building's heating, cooling and hot water and slot 6 its total; the
  // reference's heating, cooling and total go to 3, 4 and 7. The totals for the letters are added
  // up from the services elsewhere, not taken from slots 6 and 7.
  if (!referencia) {
    lee("CAL", 0);
    lee("REF", 1);
    lee("ACS", 2);
    lee("TOT", 6);
  } else {
    // The reference's hot water is computed, not read: CalculaACS fills slot 5 of final energy,
    // primary energy and CO2 together. It runs again for each rated object in the report, which is
    // harmless because it rebuilds its sums from zero.
    CalculaACS();
    lee("REF", 4);
    lee("CAL", 3);
    lee("TOT", 7);
  }
  return true;
}

// ---- Climate zone and reference values ----------------------------------------------------

void VistaResultadosTB::LeeDatosZona() {
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  Ciudad* ciudad = Ciudad::DameInstancia();
  if (ciudad) {
    ciudad->DameValorReal("Sev inv", sevInv);
    ciudad->DameValorReal("Sev ver", sevVer);
    ciudad->DameValorCadena("Zona", zona);
    ciudad->DameValorEntero("Zona climática", zonaClimatica);
    ciudad->DameValorReal("demCalUni", demandaTabulada[0]);
    ciudad->DameValorReal("demRefUni", demandaTabulada[1]);
    ciudad->DameValorReal("demCalBlo", demandaTabulada[2]);
    ciudad->DameValorReal("demRefBlo", demandaTabulada[3]);
    ciudad->DameValorReal("limFGUni", limFGUni);
    ciudad->DameValorReal("limFGBlo", limFGBlo);
  }
  edificio->DamePropiedad("Tipo edificio", tipoEdificio);
  if (ciudad) {
    // Any type other than "Unifamiliar" reads the "Blo" keys, a tertiary building included. The
    // medians go to the odd columns of the C2 row, because each service takes a pair: R first,
    // then I.
    const std::string s = tipoEdificio == "Unifamiliar" ? "Uni" : "Blo";
    ciudad->DameValorReal("medCalDemObj2" + s, parametrosDemanda[kC2Obj][kCal + 1]);
    ciudad->DameValorReal("medRefDemObj2" + s, parametrosDemanda[kC2Obj][kRef + 1]);
    ciudad->DameValorReal("medCalEmiObj2" + s, parametrosEmisiones[kC2Obj][kCal + 1]);
    ciudad->DameValorReal("medRefEmiObj2" + s, parametrosEmisiones[kC2Obj][kRef + 1]);
    ciudad->DameValorReal("medAcsEmiObj2" + s, parametrosEmisiones[kC2Obj][kAcs + 1]);
    const float media = parametrosEmisiones[kC2Obj][kCal + 1] + parametrosEmisiones[kC2Obj][kRef + 1] +
                        parametrosEmisiones[kC2Obj][kAcs + 1];
    // The second index of the totals is measured against the sum of the three services: 8 for
    // heating, 3 for cooling and 2 for hot water give 13. The same sum is kept by building type,
    // for DameValoresReferenciaTipo to use as the limit between E and F.
    totalEmisionesObjeto.i2 = media;
    (s == "Uni" ? mediaEmisionesUni : mediaEmisionesBlo) = media;
    ciudad->DameValorReal("medCalConPriObj2" + s, parametrosPrimariaC2.iCal);
    ciudad->DameValorReal("medRefConPriObj2" + s, parametrosPrimariaC2.iRef);
    ciudad->DameValorReal("medAcsConPriObj2" + s, parametrosPrimariaC2.iAcs);
    totalPrimariaObjeto.i2 = parametrosPrimariaC2.iCal + parametrosPrimariaC2.iRef + parametrosPrimariaC2.iAcs;
  }
  // The reference building is rated on the same second scale, so its row copies the building's.
  // Ratios copied here are replaced later by DameValoresReferenciaTipo when the zone has them.
  for (int c = 0; c < 6; ++c) {
    parametrosDemanda[kC2Ref][c] = parametrosDemanda[kC2Obj][c];
    parametrosEmisiones[kC2Ref][c] = parametrosEmisiones[kC2Obj][c];
  }
  mediaPrimariaReferencia = {parametrosPrimariaC2.iCal, parametrosPrimariaC2.iRef, parametrosPrimariaC2.iAcs};
  totalEmisionesReferencia.i2 = totalEmisionesObjeto.i2;
  totalPrimariaReferencia.i2 = totalPrimariaObjeto.i2;

  // This flag chooses between the two sets of conversion factors in every later step, so
  // LeeDatosZona has to run before any figure is calculated.
  peninsular = edificio->EsPeninsular();
  ventilacionEspacios = edificio->DameVentilacionEspacios();
  superficie = static_cast<float>(edificio->DameSuperficie());
  // This area, not the total one above, is the divisor of the figures per m². It is stored before
  // any check, so the rating methods call compruebaSuperficie right after this method and before
  // reading a report.
  superficieUtil = static_cast<float>(edificio->DameSuperficieHabitable());
  // The lighting's CO2 as every other figure per m²: the lighting's final energy per m²
  // of useful area times the site's electricity factor, as the results form and the
  // summary show it.
  double objeto = 0.0, referencia = 0.0;
  edificio->DameConsumoEspacios2(objeto, referencia);
  float fPrimaria = 0.0f, fCo2 = peninsular ? 0.649f : 0.981f;
  DameFactoresElectricidad(fPrimaria, fCo2);
  iluminacionEmisiones = {static_cast<float>(objeto) * fCo2, static_cast<float>(referencia) * fCo2};
}

void VistaResultadosTB::DameValoresReferenciaTipo(const std::string& zonaTexto) {
  const bool uni = tipoEdificio == "Unifamiliar";
  const bool tabulado = uni || tipoEdificio == "Bloque";
  // A tertiary building is rated by plain ratios to its reference, so the residential tables are
  // not applied and the parameters stay as they are.
  if (!tabulado) return;
  const char letra = zonaTexto.empty() ? '\0' : zonaTexto[0];
  for (const auto& z : kInvierno) {
    if (z.letra != letra) continue;
    const float* v = uni ? z.uni : z.blo;
    // Zone "D3" for a "Unifamiliar" building, traced: row D gives heating R = 1.5 for demand and
    // for CO2, then 1.2, 1.4 and 1.3 for the second index of demand, CO2 and primary energy. The
    // totals row "D3" gives 1.5 for both totals, then 1.25 for CO2 and 1.35 for primary energy.
    parametrosDemanda[kC1Obj][kCal] = parametrosDemanda[kC1Ref][kCal] = v[0];
    parametrosEmisiones[kC1Obj][kCal] = parametrosEmisiones[kC1Ref][kCal] = v[1];
    parametrosDemanda[kC2Obj][kCal] = parametrosDemanda[kC2Ref][kCal] = v[2];
    parametrosEmisiones[kC2Obj][kCal] = parametrosEmisiones[kC2Ref][kCal] = v[3];
    parametrosPrimariaC2.rCal = parametrosPrimariaC2.rCalReferencia = v[4];
    if (const RazonesTotales* t = totalesDe(zonaTexto)) {
      const float* w = uni ? t->uni : t->blo;
      totalEmisionesObjeto.r = totalEmisionesReferencia.r = w[0];
      totalPrimariaObjeto.r = totalPrimariaReferencia.r = w[0];
      totalEmisionesObjeto.r2 = totalEmisionesReferencia.r2 = w[1];
      totalPrimariaObjeto.r2 = totalPrimariaReferencia.r2 = w[2];
    }
    // The limit between E and F is the mean CO2 total stored by LeeDatosZona: at that value C2 is
    // exactly 1, where DameClaseResidencial passes from E to F. That method must therefore have
    // run for the same building type.
    limiteEF = uni ? mediaEmisionesUni : mediaEmisionesBlo;
    limiteFG = uni ? limFGUni : limFGBlo;
    limiteClase[4] = limiteEF;
    limiteClase[5] = limiteFG;
  }
  // The second character picks the cooling row: '3' is row 2, which gives 1.4 and 1.3 for
  // "Unifamiliar". Digit '1' gives ratios of 1.0, which CalculaDemandas takes as "cooling is not
  // rated". Outside '1' to '4' the cooling ratios are left alone, and the check also keeps the
  // table index in range.
  if (zonaTexto.size() >= 2 && zonaTexto[1] >= '1' && zonaTexto[1] <= '4') {
    const float* v = (uni ? kVeranoUni : kVeranoBlo)[zonaTexto[1] - '1'];
    for (float(*p)[6] : {parametrosDemanda, parametrosEmisiones}) {
      p[kC1Obj][kRef] = p[kC1Ref][kRef] = v[0];
      p[kC2Obj][kRef] = p[kC2Ref][kRef] = v[1];
    }
  }
}

bool VistaResultadosTB::ZonaTabulada() const {
  // CalculaResidencial asks this before it reads any report. Both the winter letter and the summer
  // digit must exist as a pair in the totals table; a letter alone is not enough.
  if (tipoEdificio != "Unifamiliar" && tipoEdificio != "Bloque") return false;
  return totalesDe(zona) != nullptr;
}

void VistaResultadosTB::DameCoeficientes(float, float) {
  // The severities do not enter: the zone's tabulated demands stand for them.
  if (tipoEdificio == "Unifamiliar" || tipoEdificio == "Bloque") {
    // demandaTabulada holds heating and cooling for "Unifamiliar" in 0 and 1, and for "Bloque" in
    // 2 and 3, so k is the heating slot and k + 1 the cooling one.
    const int k = tipoEdificio == "Unifamiliar" ? 0 : 2;
    for (int fila : {kC1Obj, kC1Ref}) {
      parametrosDemanda[fila][kCal + 1] = demandaTabulada[size_t(k)];
      parametrosDemanda[fila][kRef + 1] = demandaTabulada[size_t(k + 1)];
    }
  }
  const float co2Cal = peninsular ? 0.32f : 0.38f;
  const float co2Ref = peninsular ? 0.25f : 0.38f;
  const float priCal = peninsular ? 4.52f : 4.06f;
  const float priRef = peninsular ? 4.06f : 3.41f;
  for (int fila : {kC1Obj, kC1Ref}) {
    parametrosEmisiones[fila][kCal + 1] = co2Cal * parametrosDemanda[fila][kCal + 1];
    parametrosEmisiones[fila][kRef + 1] = co2Ref * parametrosDemanda[fila][kRef + 1];
  }
  parametrosPrimaria[1][kCal + 1] = priCal * parametrosEmisiones[kC1Ref][kCal + 1];
  parametrosPrimaria[1][kRef + 1] = priRef * parametrosEmisiones[kC1Ref][kRef + 1];
  parametrosPrimaria[0][kCal + 1] = parametrosPrimaria[1][kCal + 1];
  parametrosPrimaria[0][kRef + 1] = parametrosPrimaria[1][kRef + 1];

  const auto& e = parametrosEmisiones;
  const auto& p = parametrosPrimaria;
  // The hot water terms were written by CalculaDemandaACS, so that method has to run before this
  // one, as both callers do. The building's total takes the hot water of the reference row, which
  // holds the same value as its own.
  totalEmisionesObjeto.i = e[kC1Obj][kCal + 1] + e[kC1Obj][kRef + 1] + e[kC1Ref][kAcs + 1];
  totalEmisionesReferencia.i = e[kC1Ref][kCal + 1] + e[kC1Ref][kRef + 1] + e[kC1Ref][kAcs + 1];
  totalPrimariaObjeto.i = p[0][kCal + 1] + p[0][kRef + 1] + p[0][kAcs + 1];
  totalPrimariaReferencia.i = p[1][kCal + 1] + p[1][kRef + 1] + p[1][kAcs + 1];
}

// ---- Rating paths -------------------------------------------------------------------------

bool VistaResultadosTB::compruebaSuperficie() {
  // Nearly every later figure is divided by this area, so a zero or negative one stops the rating
  // here, with a message, before any division. An area that is not a number fails the test as
  // well.
  if (superficieUtil > 0.0f) return true;
  mensajes::muestra("El edificio no tiene superficie útil: no se puede calificar.", "Error",
                    mensajes::Icono::Error);
  return false;
}

// Returns false, without a rating, when the area, the zone or the report is missing. It returns
// true once the figures are calculated, even if the letters had to be withdrawn;
// motivoSinCalificacion then says why.
bool VistaResultadosTB::CalculaResidencial(const std::string& nombre) {
  // A reason of an earlier calculation is not this one's.
  motivoSinCalificacion.clear();
  motivoSinResultados_.clear();
  LeeDatosZona();
  if (!compruebaSuperficie()) return false;
  if (!ZonaTabulada()) {
    mensajes::muestra("No hay valores de referencia para la zona climática \"" + texto1252::aUtf8(zona) +
                          "\" y el tipo de edificio \"" + texto1252::aUtf8(tipoEdificio) +
                          "\": no se puede calificar.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  // Only the building's own report is needed. The residential reference gets its consumption from
  // its demands, in CalculaDemandas.
  const bool leido = LeeResultados(nombre, false);
  if (!leido) return false;
  // The scale's reference values are the locality catalogue's, which holds only published
  // ones: without them the figures are all there (demands, energy, CO2, primary energy of
  // the building and of its reference) but no letter is, and the reason goes with them.
  const size_t k = tipoEdificio == "Unifamiliar" ? 0 : 2;
  // Must come before the two checks below: it writes the letters, and would put back those that
  // QuitaCalificacion had just removed.
  CalculaIndicadoresResidencial();
  // The scale counts as missing only when both heating and cooling are zero. A zero in just one is
  // accepted, and that service's first index is then handled by the zero case of indice.
  if (demandaTabulada[k] == 0.0f && demandaTabulada[k + 1] == 0.0f) {
    std::string localidad;
    if (Ciudad* ciudad = Ciudad::DameInstancia()) ciudad->DameValorCadena("Localidad", localidad);
    QuitaCalificacion("La localidad \"" + texto1252::aUtf8(localidad) +
                      "\" no tiene todavía los valores de la escala de calificación de los "
                      "edificios residenciales, que solo pueden venir de la escala publicada: la "
                      "calificación energética no está disponible, y los valores del edificio "
                      "y de su referencia se dan sin letra.");
  }
  // Both reasons can apply to the same building; QuitaCalificacion then joins the two texts with a
  // space.
  if (const std::string motivo = MotivoSinACSReferencia(); !motivo.empty()) QuitaCalificacion(motivo);
  return true;
}

void VistaResultadosTB::QuitaCalificacion(const std::string& motivo) {
  // The search stops the same reason from being added twice when the method is called again with
  // it. The letters and indices are cleared every time; the energy, demand and CO2 figures are not
  // touched, so they can still be shown.
  if (motivoSinCalificacion.find(motivo) == std::string::npos)
    motivoSinCalificacion += (motivoSinCalificacion.empty() ? "" : " ") + motivo;
  std::fill(claseDemanda.begin(), claseDemanda.end(), kSinLetra);
  std::fill(clasePrimaria.begin(), clasePrimaria.end(), kSinLetra);
  std::fill(claseEmisiones.begin(), claseEmisiones.end(), kSinLetra);
  claseIluminacionEmisiones = claseIluminacionPrimaria = kSinLetra;
  for (IndicadorTotal* t : {&totalEmisionesObjeto, &totalEmisionesReferencia, &totalPrimariaObjeto,
                            &totalPrimariaReferencia}) {
    t->clase = kSinLetra;
    t->c1 = t->c2 = kNoAplica;
  }
  for (std::array<float, 4>* v : {&c1Demanda, &c2Demanda}) v->fill(kNoAplica);
  for (std::array<float, 6>* v : {&c1Primaria, &c1Emisiones, &c2Emisiones}) v->fill(kNoAplica);
  limiteClase = {};
}

bool VistaResultadosTB::CalculaTerciario(const std::string& nombre) {
  // A reason of an earlier calculation is not this one's.
  motivoSinCalificacion.clear();
  motivoSinResultados_.clear();
  LeeDatosZona();
  if (!compruebaSuperficie()) return false;
  bool leido = LeeResultados(nombre, false);
  if (leido) {
    // A tertiary rating compares two simulations, so both reports must be readable. If the
    // reference's fails, the method returns false and no index is calculated, though the
    // building's figures have already been loaded.
    leido = LeeResultados(nombre, true);
    if (leido) {
      tipoEdificio = "Terciario";
      CalculaIndicadoresTerciario();
      if (const std::string motivo = MotivoSinACSReferencia(); !motivo.empty()) QuitaCalificacion(motivo);
    }
  }
  return leido;
}

// Visits the hot water and mixed systems of the catalogue, and calls porDemanda for each
// associated demand that is found by name, before porSistema for the system itself. CalculaACS
// relies on that order to multiply a system's sum once it is complete. porSistema may be empty;
// porDemanda is called without a test, so a real function must be given.
void VistaResultadosTB::recorreDemandasACS(const std::function<void(ObjetoBase&)>& porSistema,
                                           const std::function<void(ObjetoBase&, ObjetoBase&)>& porDemanda) const {
  CatalogosCertificacion* catalogos = certificacion::DameCatalogos();
  if (!catalogos) return;
  Contenedor* sistemas = catalogos->DameSistemas();
  Contenedor* demandas = catalogos->DameDemandasACS();
  if (!sistemas) return;
  ListaCadenas nombres;
  sistemas->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* sistema = sistemas->BuscaPorNombre(n);
    if (!sistema || (sistema->DameTipo() != kSisAcs && sistema->DameTipo() != kSisMixto)) continue;
    const int cuantas = sistema->DameObjetoAsociado();
    // Without a demand catalogue no demand is visited, but the system's own call is still made.
    // Names that match no demand are passed over.
    for (int k = 0; k < cuantas && demandas; ++k)
      if (ObjetoBase* d = demandas->BuscaPorNombre(sistema->DameNombreAsociado(k))) porDemanda(*sistema, *d);
    if (porSistema) porSistema(*sistema);
  }
}

std::string VistaResultadosTB::MotivoSinACSReferencia() const {
  // An empty answer means that the reference's hot water can be calculated: either the minimum
  // solar share is known, or the building uses no hot water and the share does not matter.
  if (contribucionsolar::Minima()) return {};
  Real litros = 0.0L;
  recorreDemandasACS(nullptr, [&](ObjetoBase&, ObjetoBase& d) {
    litros += Real(real(d, "conACSDiario")) * real(d, "multiplicador");
  });
  return litros > 0.0L ? contribucionsolar::MotivoSinMinima() : std::string();
}

void VistaResultadosTB::CalculaIndicadoresResidencial() {
  Real numerador = 0.0L, denominador = 0.0L;
  recorreDemandasACS(nullptr, [&](ObjetoBase& sistema, ObjetoBase& d) {
    const Real cm = Real(real(d, "conACSDiario")) * real(d, "multiplicador");
    numerador += real(sistema, "contribucionSolarMinima") * cm;
    denominador += cm;
  });
  // The mean share is weighted by daily consumption: 60 % on 100 litres and 30 % on 300 litres
  // give (6000 + 9000) / 400 = 37.5 %. With no consumption it is 0, which avoids 0 / 0.
  contribucionSolarMinima = denominador != 0.0L ? static_cast<float>(numerador / denominador) : 0.0f;
  CalculaDemandaACS();
  DameValoresReferenciaTipo(zona);
  // Follows CalculaDemandaACS because its totals include the hot water I, and precedes
  // CalculaDemandas, which measures every index against these parameters.
  DameCoeficientes(sevInv, sevVer);
  CalculaDemandas();
  CalculaLimitesClase();
}

void VistaResultadosTB::CalculaDemandaACS() {
  const Real litros = tipoEdificio == "Unifamiliar" ? 30.0L : tipoEdificio == "Bloque" ? 22.0L : 55.0L;
  // The daily litres depend on the building type, and the mean temperature comes from the report's
  // climate block. For "Unifamiliar" at 15 degrees this gives 30 × 4.182 × 45 × 365 / 3600 × 0.03,
  // about 17.17. With a minimum solar share of 60 % the reference keeps 0.4 of that, about 6.87.
  const Real base = litros * 4.182L * (60.0L - temperaturaMedia) * 365.0L / 3600.0L * 3.0L * 0.01L;
  Real objeto = 0.0L, suma = 0.0L;
  parametrosDemanda[kC1Obj][kAcs + 1] = 0.0f;
  parametrosDemanda[kC1Ref][kAcs + 1] = 0.0f;
  recorreDemandasACS(nullptr, [&](ObjetoBase& sistema, ObjetoBase& d) {
    const Real m = real(d, "multiplicador");
    objeto += (1.0L - 0.01L * real(sistema, "porcentajesES")) * m * base;
    suma += m;
    // Written inside the walk, though the value is the same for each demand, so that a building
    // without any hot water demand keeps the 0 set above.
    parametrosDemanda[kC1Ref][kAcs + 1] = static_cast<float>((1.0L - 0.01L * contribucionSolarMinima) * base);
  });
  // Without the minimum solar share the reference's hot water is not computed: every
  // figure made from it stays not a number, and the outputs say "no disponible".
  if (!MotivoSinACSReferencia().empty()) parametrosDemanda[kC1Ref][kAcs + 1] = NAN;
  // No demand served: no DHW, rather than 0 / 0.
  parametrosDemanda[kC1Obj][kAcs + 1] = suma != 0.0L ? static_cast<float>(objeto / suma) : 0.0f;
  const float iRef = parametrosDemanda[kC1Ref][kAcs + 1];
  // Both hot water demands, the building's and the reference's, take the reference's figure, as do
  // the CO2 and primary energy parameters of both rows below. The building's own value after solar
  // contribution stays only in its row of parametrosDemanda.
  demanda[4] = demanda[5] = iRef;
  const float co2 = peninsular ? 0.38f : 0.45f;
  const float pri = peninsular ? 4.11f : 3.68f;
  for (int fila : {kC1Obj, kC1Ref}) {
    parametrosEmisiones[fila][kAcs + 1] = co2 * iRef;
    parametrosPrimaria[fila][kAcs + 1] = pri * parametrosEmisiones[fila][kAcs + 1];
  }
  emisiones[5] = iRef * co2;
  if (tipoEdificio == "Unifamiliar" || tipoEdificio == "Bloque") {
    parametrosDemanda[kC1Obj][kAcs] = parametrosDemanda[kC1Ref][kAcs] = 1.0f;
    parametrosEmisiones[kC1Obj][kAcs] = parametrosEmisiones[kC1Ref][kAcs] = 1.2f;
    parametrosEmisiones[kC2Obj][kAcs] = parametrosEmisiones[kC2Ref][kAcs] = 1.2f;
  }
  parametrosPrimariaC2.rAcs = parametrosPrimariaC2.rAcsReferencia = 1.1f;
}

void VistaResultadosTB::CalculaDemandas() {
  if (resultadosDemanda) {
    resultadosDemanda->DamePropiedad("CalTotal", demanda[0]);
    resultadosDemanda->DamePropiedad("RefTotal", demanda[1]);
    resultadosDemanda->DamePropiedad("CalTotal referencia", demanda[2]);
    resultadosDemanda->DamePropiedad("RefTotal referencia", demanda[3]);
  }
  // Only the size of the heating demand is used, so a total that arrives with a negative sign is
  // turned positive before it is compared with the scale. Cooling is taken as it comes.
  demanda[0] = std::fabs(demanda[0]);
  demanda[2] = std::fabs(demanda[2]);

  const auto& pd = parametrosDemanda;
  // Demand: object (0, 1) and reference (2, 3).
  for (int edificio = 0; edificio < 2; ++edificio) {
    const int f1 = edificio == 0 ? kC1Obj : kC1Ref, f2 = edificio == 0 ? kC2Obj : kC2Ref;
    const size_t cal = size_t(2 * edificio), ref = cal + 1;
    c1Demanda[cal] = indiceC1(demanda[cal], pd[f1][kCal + 1], pd[f1][kCal]);
    c2Demanda[cal] = indiceC2(demanda[cal], pd[f2][kCal + 1], pd[f2][kCal]);
    // A ratio of exactly 1 marks a summer zone without a cooling scale; the index formula would
    // divide by r - 1 = 0. The second index is left as it was, which does no harm because
    // DameClaseResidencial answers "-" on the first alone.
    if (pd[f1][kRef] == 1.0f) {
      c1Demanda[ref] = kNoAplica;
    } else {
      c1Demanda[ref] = indiceC1(demanda[ref], pd[f1][kRef + 1], pd[f1][kRef]);
      c2Demanda[ref] = indiceC2(demanda[ref], pd[f2][kRef + 1], pd[f2][kRef]);
    }
  }
  for (size_t k = 0; k < 4; ++k) claseDemanda[k] = DameClaseResidencial(c1Demanda[k], c2Demanda[k]);

  // The reference building's use from its demands.
  const float final[3] = {1.336541032f, 0.5882352941f, 1.789228842f};
  const float primaria[3] = {peninsular ? 1.45f : 1.55f, peninsular ? 1.56f : 1.99f, peninsular ? 1.57f : 1.65f};
  const float co2[3] = {peninsular ? 0.32f : 0.38f, peninsular ? 0.382f : 0.58f, peninsular ? 0.38f : 0.45f};
  // The indices jump from 3 to 5 because the demands are stored in pairs: 2 and 3 are the
  // reference's heating and cooling, while 5 is its hot water.
  const float demandaReferencia[3] = {demanda[2], demanda[3], demanda[5]};
  for (size_t s = 0; s < 3; ++s) {
    energiaFinal[3 + s] = demandaReferencia[s] * final[s];
    energiaPrimaria[3 + s] = demandaReferencia[s] * primaria[s];
    emisiones[3 + s] = demandaReferencia[s] * co2[s];
  }
  // The exact values are copied before the rounding that follows. The CO2 totals then add rounded
  // services, so that they match the figures shown: 3.14, 1.14 and 2.14 give 3.1 + 1.1 + 2.1 =
  // 6.3, not 6.4. Primary energy is added without rounding.
  emisionesExactas = emisiones;
  for (size_t k = 0; k < 6; ++k) emisiones[k] = redondeaTexto(emisiones[k]);
  totalEmisionesObjeto.valor = emisiones[0] + emisiones[1] + emisiones[2];
  totalEmisionesReferencia.valor = emisiones[3] + emisiones[4] + emisiones[5];
  totalPrimariaObjeto.valor = energiaPrimaria[0] + energiaPrimaria[1] + energiaPrimaria[2];
  totalPrimariaReferencia.valor = energiaPrimaria[3] + energiaPrimaria[4] + energiaPrimaria[5];

  // CO2 by service.
  const auto& pe = parametrosEmisiones;
  for (int edificio = 0; edificio < 2; ++edificio) {
    const int f1 = edificio == 0 ? kC1Obj : kC1Ref, f2 = edificio == 0 ? kC2Obj : kC2Ref;
    const size_t b = size_t(3 * edificio);
    c1Emisiones[b] = indiceC1(emisiones[b], pe[f1][kCal + 1], pe[f1][kCal]);
    c2Emisiones[b] = indiceC2(emisiones[b], pe[f2][kCal + 1], pe[f2][kCal]);
    if (pe[f1][kRef] == 1.0f) {
      c1Emisiones[b + 1] = kNoAplica;
    } else {
      c1Emisiones[b + 1] = indiceC1(emisiones[b + 1], pe[f1][kRef + 1], pe[f1][kRef]);
      c2Emisiones[b + 1] = indiceC2(emisiones[b + 1], pe[f2][kRef + 1], pe[f2][kRef]);
    }
    c1Emisiones[b + 2] = indiceC1(emisiones[b + 2], pe[f1][kAcs + 1], pe[f1][kAcs]);
    c2Emisiones[b + 2] = indiceC2(emisiones[b + 2], pe[f2][kAcs + 1], pe[f2][kAcs]);
  }
  for (size_t k = 0; k < 6; ++k) claseEmisiones[k] = DameClaseResidencial(c1Emisiones[k], c2Emisiones[k]);

  for (IndicadorTotal* t : {&totalEmisionesObjeto, &totalEmisionesReferencia}) {
    // The building and its reference are both measured with the reference's parameters, so equal
    // totals always get equal letters.
    const IndicadorTotal& p = totalEmisionesReferencia;
    t->c1 = indiceC1(t->valor, p.i, p.r);
    t->c2 = indiceC2(t->valor, p.i2, p.r2);
    t->clase = DameClaseResidencial(t->c1, t->c2);
  }

  // Primary energy by service, against the CO2 parameters.
  const float f[3] = {peninsular ? 4.52f : 4.06f, peninsular ? 4.06f : 3.41f, peninsular ? 4.13f : 3.68f};
  for (int edificio = 0; edificio < 2; ++edificio) {
    const int f1 = edificio == 0 ? kC1Obj : kC1Ref, f2 = edificio == 0 ? kC2Obj : kC2Ref;
    const size_t b = size_t(3 * edificio);
    const bool obj = edificio == 0;
    const float r2[3] = {obj ? parametrosPrimariaC2.rCal : parametrosPrimariaC2.rCalReferencia, pe[f2][kRef],
                         obj ? parametrosPrimariaC2.rAcs : parametrosPrimariaC2.rAcsReferencia};
    const float i2[3] = {obj ? parametrosPrimariaC2.iCal : mediaPrimariaReferencia[0],
                         obj ? parametrosPrimariaC2.iRef : mediaPrimariaReferencia[1],
                         obj ? parametrosPrimariaC2.iAcs : mediaPrimariaReferencia[2]};
    for (int s = 0; s < 3; ++s) {
      const float rCo2 = pe[f1][2 * s], iCo2 = pe[f1][2 * s + 1];
      const float v = energiaPrimaria[b + size_t(s)];
      float c2 = 0.0f;
      // Cooling without a scale is recognised by the CO2 ratio, as above, since primary energy has
      // no first ratio of its own. The second index is not stored here; it only serves to choose
      // among E, F and G.
      if (s == 1 && rCo2 == 1.0f) {
        c1Primaria[b + 1] = kNoAplica;
      } else {
        c1Primaria[b + size_t(s)] = indiceC1(v, Real(iCo2) * f[s], rCo2);
        c2 = indiceC2(v, i2[s], r2[s]);
      }
      clasePrimaria[b + size_t(s)] = DameClaseResidencial(c1Primaria[b + size_t(s)], c2);
    }
  }
  for (auto [t, e] : {std::pair{&totalPrimariaObjeto, &totalEmisionesObjeto},
                      std::pair{&totalPrimariaReferencia, &totalEmisionesReferencia}}) {
    t->c1 = indiceC1(t->valor, t->i, e->r);
    t->c2 = indiceC2(t->valor, t->i2, t->r2);
    t->clase = DameClaseResidencial(t->c1, t->c2);
  }
}

void VistaResultadosTB::CalculaLimitesClase() {
  // A tertiary building's limits are ratios to its reference, the same steps as in
  // DameClaseTerciario, and not CO2 per m² like the residential ones below.
  if (tipoEdificio == "Terciario") {
    limiteClase = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
    return;
  }
  const Real r = totalEmisionesObjeto.r, i = totalEmisionesReferencia.i;
  // These are the C1 steps of DameClaseResidencial, and the loop solves the index formula for the
  // CO2 value at each one. With r = 1.5 and i = 30 the limits are 11, 18, 28 and 43. If the steps
  // change in one of the two places they must change in the other.
  const Real x[4] = {0.15L, 0.5L, 1.0L, 1.75L};
  for (size_t k = 0; k < 4; ++k)
    limiteClase[k] = static_cast<float>(((x[k] - 0.6L) * 2.0L * (r - 1.0L) + 1.0L) * i / r);
  limiteClase[4] = limiteEF;
  limiteClase[5] = limiteFG;
}

std::string VistaResultadosTB::DameClaseResidencial(float c1, float c2) {
  // C1 decides A to D; from 1.75 on, C2 decides among E, F and G, and is not looked at before
  // that. Each limit belongs to the worse letter: exactly 1.0 is a D. A value that is not a number
  // fails every comparison and ends as G, so the rating methods withdraw the letters when the
  // reference's hot water could not be calculated.
  if (c1 == kNoAplica) return "-";
  if (c1 < 0.15f) return "A";
  if (c1 < 0.5f) return "B";
  if (c1 < 1.0f) return "C";
  if (c1 < 1.75f) return "D";
  if (c2 == kNoAplica) return "-";
  if (c2 < 1.0f) return "E";
  if (c2 < 1.5f) return "F";
  return "G";
}

std::string VistaResultadosTB::DameClaseTerciario(float r) {
  // The ratio is the building's value over its reference's, so a building equal to its reference
  // gets 1.0 and a D. As in the residential scale, a value that is not a number would end as G.
  if (r == kNoAplica) return "-";
  if (r < 0.4f) return "A";
  if (r < 0.65f) return "B";
  if (r < 1.0f) return "C";
  if (r < 1.3f) return "D";
  if (r < 1.6f) return "E";
  if (r < 2.0f) return "F";
  return "G";
}

// ---- Tertiary rating ------------------------------------------------------------------------

void VistaResultadosTB::CalculaACS() {
  // The reference's hot water less the minimum solar share of the locality's solar zone,
  // whatever share a system kept from another locality.
  const std::optional<int> minima = contribucionsolar::Minima();
  // The minimum share is averaged twice: a / w weights it by energy and reduces the reference's
  // demand, while b / v weights it by litres and is the share kept in contribucionSolarMinima.
  // sistemaSuma holds the demand of the system being visited and goes back to zero after each one.
  Real total = 0.0L, a = 0.0L, w = 0.0L, b = 0.0L, v = 0.0L, sistemaSuma = 0.0L;
  recorreDemandasACS(
      [&](ObjetoBase& sistema) {
        // Each system's multiplier applies to its own demands only.
        total += Real(real(sistema, "multiplicador")) * sistemaSuma;
        sistemaSuma = 0.0L;
      },
      [&](ObjetoBase& sistema, ObjetoBase& d) {
        const Real s = minima ? Real(*minima) : Real(real(sistema, "contribucionSolarMinima"));
        const Real c = real(d, "conACSDiario"), m = real(d, "multiplicador");
        // The mains water of the climate year, as the systems simulator heats it.
        const Real red = std::isfinite(temperaturaRed) ? Real(temperaturaRed) : Real(real(d, "Tred"));
        // For 100 litres a day, a multiplier of 1, use at 60 degrees and mains water at 15: 100 ×
        // 4.182 × 365 / 3600 × 45, about 1908 a year.
        const Real e = c * m * 4.182L * 365.0L / 3600.0L * (Real(real(d, "TUso")) - red);
        sistemaSuma += e;
        a += e * s;
        w += e;
        b += s * c * m;
        v += c * m;
      });
  const Real media = w != 0.0L ? a / w : 0.0L;
  if (v != 0.0L) contribucionSolarMinima = static_cast<float>(b / v);
  // Continuing with 1908 and a share of 60 %, 763.2 are left. Over 100 m² on a peninsular site
  // that is 7.63 of final energy and 7.632 × 0.649 = 4.95 of CO2. Without any demand the whole
  // chain is 0.
  const Real final = (1.0L - 0.01L * media) * total;
  energiaFinal[5] = static_cast<float>(final / superficieUtil);
  energiaPrimaria[5] = static_cast<float>(final * (peninsular ? 2.603L : 3.347L) / superficieUtil);
  emisiones[5] = static_cast<float>(final * (peninsular ? 0.649L : 0.981L) / superficieUtil);
  // Without the minimum solar share the reference's hot water is not computed.
  if (!MotivoSinACSReferencia().empty()) energiaFinal[5] = energiaPrimaria[5] = emisiones[5] = NAN;
}

void VistaResultadosTB::CalculaIndicadoresTerciario() {
  totalEmisionesObjeto.valor = 0.0f;
  totalEmisionesReferencia.valor = 0.0f;
  if (resultadosDemanda) {
    resultadosDemanda->DamePropiedad("CalTotal", demanda[0]);
    resultadosDemanda->DamePropiedad("RefTotal", demanda[1]);
    resultadosDemanda->DamePropiedad("CalTotal referencia", demanda[2]);
    resultadosDemanda->DamePropiedad("RefTotal referencia", demanda[3]);
  }
  demanda[0] = std::fabs(demanda[0]);
  demanda[2] = std::fabs(demanda[2]);
  c1Demanda[0] = razon(demanda[0], demanda[2]);
  c1Demanda[1] = razon(demanda[1], demanda[3]);
  claseDemanda[0] = DameClaseTerciario(c1Demanda[0]);
  claseDemanda[1] = DameClaseTerciario(c1Demanda[1]);

  for (size_t k = 0; k < 3; ++k) {
    // The letters by service come from unrounded figures, so this loop has to stay ahead of the
    // rounding further down.
    c1Emisiones[k] = razon(emisiones[k], emisiones[k + 3]);
    claseEmisiones[k] = DameClaseTerciario(c1Emisiones[k]);
  }
  // A building without hot water (none used by it nor by its reference) has no letter for
  // it: an A would rate a service it lacks.
  const bool sinACS = emisiones[2] == 0.0f && emisiones[5] == 0.0f;
  razonIluminacionEmisiones = razon(iluminacionEmisiones[0], iluminacionEmisiones[1]);
  claseIluminacionEmisiones = DameClaseTerciario(razonIluminacionEmisiones);
  for (size_t k = 0; k < 3; ++k) {
    c1Primaria[k] = razon(energiaPrimaria[k], energiaPrimaria[k + 3]);
    clasePrimaria[k] = DameClaseTerciario(c1Primaria[k]);
  }
  // Comes after both loops because they have just given these two slots a letter: 0 over 0 is a
  // ratio of 0 in razon, and so an A.
  if (sinACS) claseEmisiones[2] = clasePrimaria[2] = kSinLetra;

  double objeto = 0.0, referencia = 0.0;
  if (Edificio* edificio = Edificio::DameInstanciaExistente()) edificio->DameConsumoEspacios2(objeto, referencia);
  // Electricity's primary factor of the site; the public one when the catalogue lacks it.
  float factor = peninsular ? 2.603f : 3.347f;
  if (CatalogosCertificacion* c = certificacion::DameCatalogos()) {
    if (ObjetoBase* electricidad = c->DameTipoEnergia("Electricidad")) {
      std::string texto;
      electricidad->DamePropiedad(peninsular ? "conversionEnergiaPrimariaPen" : "conversionEnergiaPrimariaIns",
                                  texto);
      double v = 0.0;
      if (ConfiguracionRegional::TextoAReal(texto, v)) factor = static_cast<float>(v);
    }
  }
  // Lighting goes from final to primary energy with the same factor for both buildings, so the
  // factor changes the amounts and their weight in the total, but not the lighting's own ratio.
  iluminacionPrimaria = {static_cast<float>(objeto) * factor, static_cast<float>(referencia) * factor};
  razonIluminacionPrimaria = razon(iluminacionPrimaria[0], iluminacionPrimaria[1]);
  claseIluminacionPrimaria = DameClaseTerciario(razonIluminacionPrimaria);

  emisionesExactas = emisiones;
  iluminacionEmisionesExacta = iluminacionEmisiones[0];
  // Only the building's own figures are rounded, because they are the ones added up into its
  // total. The reference's stay exact, so the total's ratio compares a sum of rounded values with
  // one of unrounded values.
  for (size_t k = 0; k < 3; ++k) emisiones[k] = redondeaTexto(emisiones[k]);
  iluminacionEmisiones[0] = redondeaTexto(iluminacionEmisiones[0]);

  totalEmisionesObjeto.valor = emisiones[0] + emisiones[1] + emisiones[2] + iluminacionEmisiones[0];
  totalEmisionesObjeto.c1 =
      razon(totalEmisionesObjeto.valor, emisiones[3] + emisiones[4] + emisiones[5] + iluminacionEmisiones[1]);
  totalEmisionesObjeto.clase = DameClaseTerciario(totalEmisionesObjeto.c1);
  totalPrimariaObjeto.valor = energiaPrimaria[0] + energiaPrimaria[1] + energiaPrimaria[2] + iluminacionPrimaria[0];
  totalPrimariaObjeto.c1 = razon(totalPrimariaObjeto.valor, energiaPrimaria[3] + energiaPrimaria[4] +
                                                                energiaPrimaria[5] + iluminacionPrimaria[1]);
  totalPrimariaObjeto.clase = DameClaseTerciario(totalPrimariaObjeto.c1);
}

std::vector<std::string> VistaResultadosTB::AvisosNoCubierta() const {
  std::vector<std::string> avisos;
  const char* servicios[3] = {"calefacción", "refrigeración", "ACS"};
  for (size_t k = 0; k < 6; ++k) {
    const float d = demandaSistemas[k], n = noCubierta[k];
    // Written with negations so that values that are not a number are skipped too. The first test
    // also keeps zero out of the division by d below: 100 kWh unmet of 1000 is reported as 10.0 %.
    if (!(d > 0.0f) || !(n > kUmbralAvisoNoCubierta * d)) continue;
    // Which demand: the spaces' and the outdoor air the systems bring.
    char deQue[160] = "";
    if (aireExterior[k] > 0.0f)
      std::snprintf(deQue, sizeof deQue, ": %.0f de los espacios y %.0f del aire exterior que traen los sistemas",
                    double(d - aireExterior[k]), double(aireExterior[k]));
    char b[480];
    std::snprintf(b, sizeof b,
                  "Los sistemas del edificio %s dejan sin cubrir el %.1f %% de la demanda de %s (%.0f de %.0f kWh "
                  "al año%s): esa energía se carga al sistema sustitutivo en su consumo y sus emisiones.",
                  k < 3 ? "objeto" : "de referencia", 100.0 * n / d, servicios[k % 3], double(n), double(d), deQue);
    avisos.emplace_back(b);
  }
  // A tertiary building's systems that bring less outdoor air than its spaces' own
  // ventilation, however little: what they do not bring is in neither its figures nor its
  // reference's, which takes the same flows.
  if (tipoEdificio == "Terciario" && demandaSistemas[0] + demandaSistemas[1] > 0.0f && ventilacionEspacios > 0.0 &&
      validacionsistemas::Supera(ventilacionEspacios, caudalAireExterior))
    avisos.push_back(numeroc::formato(
        "Los sistemas del edificio objeto traen %.1f m³/h de aire exterior, menos que los %.1f m³/h de la ventilación "
        "de sus espacios (las renovaciones hora que requieren por su volumen): ni su calificación ni la del edificio "
        "de referencia, que toma los mismos caudales, cuentan la energía de ventilar lo que falta.",
        caudalAireExterior, ventilacionEspacios));
  // The automatic notices go last, after those worked out here, and are moved out of a temporary
  // list.
  for (std::string& aviso : AvisosAutomaticos()) avisos.push_back(std::move(aviso));
  return avisos;
}
