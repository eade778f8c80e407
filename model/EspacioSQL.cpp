// The space as rows and lines for other parts of the program: its row of the project
// database, its lighting energy (summary line, annual energy and emissions, report row),
// its air changes handed to its system condition, and the ventilation flow the systems
// give it.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"
#include "core/Version.h"
#include "library/TablaInforme.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/PropiedadesDe.h"
#include "model/TextoReal.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdHorariosAnuales.h"

namespace {

using Horas = std::array<float, 12>;

// Twelve monthly figures per row, the first entry being January. They add up to 2504, 3548, 4592
// and 6680 hours a year for the 8, 12, 16 and 24 hour rows, which are the totals
// EnergiaIluminacion works with.
constexpr Horas k8h = {216, 192, 216, 200, 216, 208, 208, 216, 200, 216, 208, 208};
constexpr Horas k12h = {308, 272, 304, 284, 308, 292, 296, 308, 280, 308, 296, 292};
constexpr Horas k16h = {400, 352, 392, 368, 400, 376, 384, 400, 360, 400, 384, 376};
constexpr Horas k24h = {584, 512, 568, 536, 584, 544, 560, 584, 520, 584, 560, 544};

constexpr double kEmisionPeninsular = 0.649;  // kg CO2 per kWh of electricity
constexpr double kEmisionExtrapeninsular = 0.981;

// Reals go to the database as text with a fixed 5 decimals, and flags as "-1" or "0", so whatever
// reads a row back must take "-1", not "1", for true.
std::string cinco(float v) { return ConfiguracionRegional::RealATextoFijo(v, 5); }
std::string bandera(bool b) { return b ? "-1" : "0"; }

}  // namespace

// The row of the hours the condition's name ends with: the catalogue's "Media carga
// interna 12h" and a stored project's "Intensidad Media - 12h" alike; a name that gives
// no such hours (a residential or air-tightness condition) takes the 8-hour row.
void Espacio::DameHorasIluminacion(const std::string& condicionLuz, float horas[12]) {
  const Horas* fila = &k8h;
  // Only the last word counts: "Intensidad Media - 12h" gives "12h". A name without blanks is
  // compared whole, and one that ends in a blank gives an empty word and so keeps the 8-hour row.
  // The match is exact, capitals included.
  const size_t espacio = condicionLuz.find_last_of(' ');
  const std::string ultima = espacio == std::string::npos ? condicionLuz : condicionLuz.substr(espacio + 1);
  if (ultima == "12h") fila = &k12h;
  if (ultima == "16h") fila = &k16h;
  if (ultima == "24h") fila = &k24h;
  for (int k = 0; k < 12; ++k) horas[k] = (*fila)[static_cast<size_t>(k)];
}

// The condition's name alone does not identify an entry: "Tipo espacio" must also equal this
// space's type. The first entry that meets both is returned, still owned by the catalogue; null
// means no catalogue or no match, and callers have to test for it.
ObjetoBase* Espacio::CondicionIluminacion() {
  bdCondicionOperacion* catalogo = bdCondicionOperacion::DameInstancia(0);
  if (!catalogo) return nullptr;
  const std::string buscada = textoDe(this, "CondicionesOperacionales");
  for (int i = 0; i < catalogo->NumeroHijos(); ++i) {
    ObjetoBase* c = catalogo->DameHijo(i);
    if (textoDe(c, "NombreV") == buscada && textoDe(c, "Tipo espacio") == tipoEspacio) return c;
  }
  return nullptr;
}

double Espacio::EnergiaIluminacion(ObjetoBase& entrada) {
  float horas[12];
  DameHorasIluminacion(textoDe(&entrada, "NombreV"), horas);
  double suma = 0.0;
  for (float h : horas) suma += h;
  const double A = coordenadas->DameArea();
  return repetidor * A * (0.001 * suma * potenciaIluminacion);
}

// Same two-part match as CondicionIluminacion, but without stopping at the first hit: one line
// goes out per matching entry, and none when nothing matches.
void Espacio::EscribeCondiciones(std::ostream& salida) {
  bdCondicionOperacion* catalogo = bdCondicionOperacion::DameInstancia(0);
  if (!catalogo) return;
  const std::string buscada = textoDe(this, "CondicionesOperacionales");
  const float area = static_cast<float>(coordenadas->DameArea());
  for (int i = 0; i < catalogo->NumeroHijos(); ++i) {
    ObjetoBase* c = catalogo->DameHijo(i);
    if (textoDe(c, "NombreV") != buscada || textoDe(c, "Tipo espacio") != tipoEspacio) continue;
    float h[12];
    DameHorasIluminacion(textoDe(c, "NombreV"), h);
    float E[12];
    // January with 216 hours, 10 W/m2 and 100 m2 gives 216 kWh. The sums here are in single
    // precision and printed with %g (six significant digits), so the months may not add up exactly
    // to the double from EnergiaIluminacion.
    for (int k = 0; k < 12; ++k) E[k] = 0.001f * h[k] * potenciaIluminacion * (static_cast<float>(repetidor) * area);
    auto g = [&](int k) { return static_cast<double>(E[k]); };
    salida << numeroc::formato("%s, %g , %g , %g, %g , %g , %g, %g , %g , %g, %g , %g , %g\n", nombre.c_str(), g(0),
                               g(1), g(2), g(3), g(4), g(5), g(6), g(7), g(8), g(9), g(10), g(11));
  }
}

// Yearly emissions: primero for this space, segundo the same figure scaled by veeiRef / veeiObj.
// With primero 1000, veeiRef 5 and veeiObj 4, segundo is 1250. Without a matching condition
// neither argument is touched, so the caller must give both a starting value.
void Espacio::DameConsumoEspacios(double& primero, double& segundo) {
  ObjetoBase* c = CondicionIluminacion();
  if (!c) return;
  Edificio* edificio = DameEdificio();
  if (!edificio) edificio = Edificio::DameInstanciaExistente();
  // With no building at all the peninsular factor applies.
  const bool peninsular = edificio ? edificio->EsPeninsular() : true;
  primero = EnergiaIluminacion(*c) * (peninsular ? kEmisionPeninsular : kEmisionExtrapeninsular);
  segundo = primero * veeiRef / veeiObj;
}

// The pair of DameConsumoEspacios before the emission factor, in kWh; here too the arguments stay
// as they came when no condition matches.
void Espacio::DameConsumoEspacios2(double& primero, double& segundo) {
  ObjetoBase* c = CondicionIluminacion();
  if (!c) return;
  primero = EnergiaIluminacion(*c);
  segundo = primero * veeiRef / veeiObj;
}

void Espacio::EscribeFilaInforme(DocumentoPDF& documento) {
  TablaInforme* tabla = TablaInforme::Desde(documento);
  if (!tabla) return;
  EscribeFilaInforme(*tabla);
}

// Works on the catalogue's own objects, not on copies: a value set here is seen by whatever else
// uses the same condition or schedule. Each failed lookup of the condition ends the method with
// nothing changed.
void Espacio::AsignaRenovaciones() {
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // One number picks both catalogues, so that the condition and the schedule it names come from
  // the same set.
  std::uint8_t tipoCatalogos;
  if (edicion == Version::Hovnar)
    tipoCatalogos = 3;
  else if (edicion == 0 || edicion == 4 || edicion == 8 || edicion == 9 || edicion == 10)
    tipoCatalogos = 0;
  else
    return;  // the branded variant has no system condition catalogue of its own
  bdCondicionOperacion* condiciones = bdCondicionOperacion::DameInstancia(tipoCatalogos);
  if (!condiciones) return;
  ObjetoBase* entrada = condiciones->BuscaPorNombre(sistemaCondiciones);
  // The search can answer with the catalogue itself, which is no entry; the same test guards the
  // schedule below.
  if (!entrada || entrada == condiciones) return;
  Edificio* edificio = DameEdificio();
  const std::string tipoEdificio = textoDe(edificio, "Tipo edificio");
  bdHorariosAnuales* horarios = bdHorariosAnuales::DameInstancia(tipoCatalogos);
  const std::string nombreHorario = textoDe(entrada, "Horario Infiltración");
  ObjetoBase* horario = horarios ? horarios->BuscaPorNombre(nombreHorario) : nullptr;
  // A tertiary building gets a fixed 4 in its schedule, whatever renovaciones holds; other types
  // get the space's own value. A missing schedule does not stop the "Caudal" step.
  if (horario && horario != horarios) horario->PonPropiedad("HR", tipoEdificio == "Terciario" ? 4.0f : renovaciones);
  // The condition's real setter answers "Área" only, so this changes nothing there.
  entrada->PonPropiedad("Caudal", renovaciones);
}

// The first system adds its flow silently; a further one warns and is still added, so 0.5 and then
// 0.3 leave 0.8. Since flows accumulate, caudalVentilacion must be back at zero before the systems
// are gone through again.
void Espacio::SumaCaudalVentilacion(float caudal) {
  if (caudalVentilacion > 0.0f)
    mensajes::muestra("Existen mas de un sistema con caudal de ventilación sobre la zona: '" + nombre +
                          "' \nSe sumaran los caudales de ventilación",
                      "", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
  caudalVentilacion += caudal;
}

// Passes the marking on to the children; the space marks nothing of its own.
void Espacio::MarcaReferencias() {
  for (ObjetoBase* hijo : hijos) hijo->MarcaReferencias();
}

bool Espacio::TieneReferencia() { return !elementosVentilacion.empty(); }

std::int64_t Espacio::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // Names and values pair up by position only. A new column needs its value at the same place in
  // the second list, or every later value lands in the wrong column.
  static const std::vector<std::string> kColumnas = {
      "NivelMet",     "stpoligono",     "Multiplicado",   "tieneCalefaccion",
      "tieneRefrigeracion", "tieneACS", "vVentilacion",   "altura",
      "tipoEspacio",  "repetidor",      "plantaPesada",   "origen",
      "nPilares",     "x",              "y",              "z",
      "azimuth",      "pdec",           "spacearea",      "spacevolume",
      "x0",           "y0",             "z0",             "crear",
      "potenciaIluminacion", "VEEIObj", "VEEIRef",        "renovaciones",
      "condOper",     "systemCond",     "spaceCond",      "nLineaContorno",
      "radiacion",    "bClaseHigro",    "iClaseHigro",    "bRitmo",
      "fRitmo",       "fTasa",          "bHumedad",       "iHumedad",
      "nTecho",       "tipoCargaPunta", "temInv",         "temVer",
      "idPadre",      "nombre"};
  // Laid out in the same groups of four as the names, to be checked row against row. idPadre comes
  // from the caller, so the parent's id must be known before this row is written.
  const std::vector<std::string> valores = {
      std::to_string(nivel), poligono, std::to_string(multiplicado), bandera(marcaCalefaccion),
      bandera(marcaRefrigeracion), bandera(marcaACS), cinco(caudalVentilacion), cinco(altura),
      tipoEspacio, std::to_string(repetidor), cinco(plantaPesada), origen,
      std::to_string(pilares), cinco(x), cinco(y), cinco(z),
      cinco(azimut), pdec, cinco(area), cinco(volumen),
      cinco(x0), cinco(y0), cinco(z0), bandera(pendienteEscena),
      cinco(potenciaIluminacion), cinco(veeiObj), cinco(veeiRef), cinco(renovaciones),
      condicion, sistemaCondiciones, spaceCondiciones, std::to_string(contorno),
      radiacion, bandera(opcionClase), std::to_string(claseHigrometria), bandera(opcionRitmo),
      cinco(ritmo), cinco(tasa), bandera(opcionHumedad), std::to_string(humedad),
      std::to_string(numeroForjados), cargaPunta, cinco(temperaturaInvierno), cinco(temperaturaVerano),
      std::to_string(idPadre), nombre};
  return bd.inserta("Espacio", kColumnas, valores);
}
