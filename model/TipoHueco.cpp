/*
 * Holds the library's opening types and moves them between text blocks, named properties and
 * report pages. Registration gives the factory one creator per kind; readers then fill the fields
 * from a block, and writers emit the keys those readers look for. An opening type keeps its glass
 * and frame by name only, so printing it looks both up in the standard lists and lets the elements
 * found there print their own figures. The lists are created on demand and stay alive until the
 * process ends.
 */
#include "model/TipoHueco.h"

#include <memory>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/HojaInforme.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "model/TextoReal.h"

using estadovalor::kLeido;

namespace {

// The comma expression runs Registra during static initialisation and yields true, so the kinds
// are registered without an explicit call. FabricaHijos therefore has to accept registrations
// before main starts.
const bool kRegistrado = (TipoHueco::Registra(), true);

std::string g14(float v) { return TextoRealBloque(v); }
// For display only: 2.756 becomes 2.76, so the stored value cannot be recovered from this text.
// Blocks go through g14, which keeps seven significant digits.
std::string dosDecimales(float v) { return ConfiguracionRegional::RealATextoFijo(double(v), 2); }

// A key present in the block replaces the value; no state is kept.
void leeReal(LeerBDL& l, const char* clave, float& valor) {
  float leido = 0.0f;
  // A result of 0 is taken as success; with any other the old value stays, so a frame block
  // without INF-COEF keeps the infiltracion it had.
  if (l.LeeReal(clave, leido) == 0) valor = leido;
}

}  // namespace

void TipoHueco::Registra() {
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<TipoHueco>(n); });
  FabricaHijos::registra(Caso::kTipo, [](const std::string& n) { return std::make_unique<Caso>(n); });
  FabricaHijos::registra(Vidrio::kTipo, [](const std::string& n) { return std::make_unique<Vidrio>(n); });
  FabricaHijos::registra(MarcoK::kTipo, [](const std::string& n) { return std::make_unique<MarcoK>(n); });
}

// ---- TipoHueco

TipoHueco::TipoHueco(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }
TipoHueco::~TipoHueco() = default;

// A name that matches nothing leaves v as the caller passed it, in this and the other property
// getters here.
void TipoHueco::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Vidrio") v = vidrio;
  else if (p == "Marco") v = marco;
  else if (p == "Porcentaje") v = TextoRealGeneral(porcentaje);
  else if (p == "CosteTH") v = TextoRealGeneral(costeTH);
}

void TipoHueco::DamePropiedad(const std::string& p, float& v) {
  if (p == "Porcentaje") v = porcentaje;
  else if (p == "CosteTH") v = costeTH;
}

// Setting the glass or frame by name leaves colorVidrio and colorMarco alone, whereas the two
// numbers hand their colour field to AsignaReal together with the value.
void TipoHueco::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") nombre = v;
  else if (p == "Vidrio") vidrio = v;
  else if (p == "Marco") marco = v;
  else if (p == "Porcentaje") AsignaReal(porcentaje, colorPorcentaje, v, 0.0f, 100.0f, 30.0f);
  else if (p == "CosteTH") AsignaReal(costeTH, colorCosteTH, v, 0.0f, 1000000.0f, 1.0f);
}

void TipoHueco::LeeBDL(LeerBDL& l) {
  // Set before any key is read, so the block counts as read even if it holds none of these keys.
  estadoBloque = kLeido;
  LeeCadena(&l, "GLASS-TYPE ", vidrio, colorVidrio);
  LeeCadena(&l, "NAME-FRAME ", marco, colorMarco);
  LeeReal(&l, "PORCENTAGE ", porcentaje, colorPorcentaje);
  LeeReal(&l, "COSTETH ", costeTH, colorCosteTH);
}

void TipoHueco::EscribeBDL(std::ostream& s) {
  s << '"' << nombre << "\" = TYPE-GAP\n";
  s << "     GLASS-TYPE        = \"" << vidrio << "\"\n";
  s << "     NAME-FRAME        = \"" << marco << "\"\n";
  // PORCENTAGE must stay spelled as LeeBDL asks for it, or a block written here would lose its
  // percentage when read back.
  s << "     PORCENTAGE        = " << g14(porcentaje) << '\n';
  s << "     COSTETH           = " << g14(costeTH) << '\n';
  s << "    ..\n";
}

void TipoHueco::ImprimeDescripcionPDF(DocumentoPDF& documento) {
  const std::unique_ptr<HojaInforme> d = HojaInforme::Sobre(documento);
  if (!d) return;
  d->EscribeTexto("Nombre: ", texto1252::aUtf8(nombre), 4.0f);
  // "Otro" is never looked up, even if the list had an entry of that name. A frame missing from
  // the standard list (kind 0) prints nothing, and the user list is not consulted.
  if (marco != "Otro")
    if (ObjetoBase* m = bdMarcosK::DameLista(0)->BuscaPorNombre(marco)) {
      // The name is printed here because MarcoK's own description gives just its figures; the same
      // holds for the glass below.
      d->EscribeTexto("Perfil: ", texto1252::aUtf8(marco), 5.5f);
      m->ImprimeDescripcionPDF(documento);
    }
  if (vidrio != "Otro")
    if (ObjetoBase* g = bdVidrios::DameLista(0)->BuscaPorNombre(vidrio)) {
      d->EscribeTexto("Vidrio: ", texto1252::aUtf8(vidrio), 5.5f);
      g->ImprimeDescripcionPDF(documento);
    }
}

// ---- Caso

Caso::Caso(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }
Caso::~Caso() = default;

void Caso::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "CASO1") v = casos[0];
  else if (p == "CASO2") v = casos[1];
  else if (p == "CASO3") v = casos[2];
}

void Caso::DamePropiedad(const std::string& p, int& v) {
  if (p != "NumeroDeCasos") return;
  // Empty text and "Ninguno" both mean an unused slot: casos of {"A", "Ninguno", ""} give 1. The
  // reset happens after the name check, so other properties leave v alone.
  v = 0;
  for (const std::string& c : casos)
    if (!c.empty() && c != "Ninguno") ++v;
}

void Caso::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") nombre = v;
  else if (p == "CASO1") casos[0] = v;
  else if (p == "CASO2") casos[1] = v;
  else if (p == "CASO3") casos[2] = v;
}

void Caso::LeeBDL(LeerBDL& l) {
  estadoBloque = kLeido;
  LeeCadena(&l, "CASE-1 ", casos[0], colorCasos[0]);
  LeeCadena(&l, "CASE-2 ", casos[1], colorCasos[1]);
  LeeCadena(&l, "CASE-3 ", casos[2], colorCasos[2]);
}

void Caso::EscribeBDL(std::ostream& s) {
  s << '"' << nombre << "\" = CASE-TYPE\n";
  s << "     CASE-1        = \"" << casos[0] << "\"\n";
  s << "     CASE-2        = \"" << casos[1] << "\"\n";
  s << "     CASE-3        = \"" << casos[2] << "\"\n";
  s << "    ..\n";
}

void Caso::ImprimeDescripcionPDF(DocumentoPDF&) {}

// ---- MarcoK

MarcoK::MarcoK(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }
MarcoK::~MarcoK() = default;

void MarcoK::LeeBDL(LeerBDL& l) {
  // MarcoK has no colour fields, so it reads through the local helper instead of the LeeReal that
  // takes one.
  leeReal(l, "FRAME-WIDTH ", anchoPerfil);
  leeReal(l, "FRAME-CONDUCT ", transmitancia);
  leeReal(l, "INF-COEF ", infiltracion);
}

void MarcoK::EscribeBDL(std::ostream& s) {
  s << "   \"" << nombre << "\" = FRAMEK\n";
  s << "       FRAME-WIDTH   = " << g14(anchoPerfil) << '\n';
  s << "       FRAME-CONDUCT = " << g14(transmitancia) << '\n';
  // A constant, as MarcoK has no field for it and LeeBDL does not read the key; another figure in
  // the input block is not carried over.
  s << "       FRAME-ABS     = " << g14(0.7f) << '\n';
  s << "       INF-COEF      = " << g14(infiltracion) << '\n';
  s << "       ..\n";
}

void MarcoK::ImprimeDescripcionPDF(DocumentoPDF& documento) {
  const std::unique_ptr<HojaInforme> d = HojaInforme::Sobre(documento);
  if (!d) return;
  d->EscribeTexto("Ancho del perfil: ", dosDecimales(anchoPerfil), 7.0f);
  d->EscribeTexto("Coeficiente de transferencia: ", dosDecimales(transmitancia), 7.0f);
  d->EscribeTexto("Coeficiente de infiltración: ", dosDecimales(infiltracion), 7.0f);
}

// ---- Vidrio

Vidrio::Vidrio(std::string n) : Contenedor(std::move(n)) { tipo = kTipo; }
Vidrio::~Vidrio() = default;

// Both numbers come out rounded to two decimals, unlike those of TipoHueco, whose text reads back
// as the same float.
void Vidrio::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "FACTORSOLAR") v = dosDecimales(factorSolar);
  else if (p == "U") v = dosDecimales(transmitancia);
}

void Vidrio::LeeBDL(LeerBDL& l) {
  LeeReal(&l, "SHADING-COEF ", factorSolar, colorFactorSolar);
  LeeReal(&l, "GLASS-CONDUCTANCE ", transmitancia, colorTransmitancia);
}

void Vidrio::EscribeBDL(std::ostream& s) {
  s << "   \"" << nombre << "\" = GLASS-TYPE\n";
  // TYPE and LIBRARY are fixed text that LeeBDL does not look at.
  s << "       TYPE              = SHADING-COEF\n";
  s << "       SHADING-COEF      = " << g14(factorSolar) << '\n';
  s << "       GLASS-CONDUCTANCE = " << g14(transmitancia) << '\n';
  s << "       LIBRARY           = NO\n";
  s << "        ..\n";
}

void Vidrio::ImprimeDescripcionPDF(DocumentoPDF& documento) {
  const std::unique_ptr<HojaInforme> d = HojaInforme::Sobre(documento);
  if (!d) return;
  d->EscribeTexto("Factor solar: ", dosDecimales(factorSolar), 7.0f);
  d->EscribeTexto("Coeficiente de transferencia: ", dosDecimales(transmitancia), 7.0f);
}

// ---- Lists

namespace {
template <typename Lista>
Lista* listaDe(unsigned char tipoLista) {
  // Statics of a template belong to each instantiation, so frames and glasses get separate pairs
  // although their lists share the same two names.
  static std::unique_ptr<Lista> estandar, usuario;
  // Kinds other than 0 and 2 give nullptr, which a caller passing a variable kind has to check.
  std::unique_ptr<Lista>* l = tipoLista == 0 ? &estandar : (tipoLista == 2 ? &usuario : nullptr);
  if (!l) return nullptr;
  if (!*l) *l = std::make_unique<Lista>(tipoLista == 0 ? "ListaMarEstandar" : "ListaMarUsuario");
  // Ownership stays with the static pointer; callers must not delete the list.
  return l->get();
}
}  // namespace

bdMarcosK::bdMarcosK(std::string n) : Contenedor(std::move(n)) {}
bdMarcosK::~bdMarcosK() = default;
bdMarcosK* bdMarcosK::DameLista(unsigned char tipoLista) { return listaDe<bdMarcosK>(tipoLista); }

bdVidrios::bdVidrios(std::string n) : Contenedor(std::move(n)) {}
bdVidrios::~bdVidrios() = default;
bdVidrios* bdVidrios::DameLista(unsigned char tipoLista) { return listaDe<bdVidrios>(tipoLista); }
