/*
 * Holds the operating conditions of a space (occupancy, lighting, equipment, infiltration,
 * schedules, temperatures) and opens them to the rest of the program by text keys. Text given to
 * PonPropiedad goes to the Asigna helpers together with the field and its entry in estados, and
 * DameColor later hands out that entry under the same key. Getters leave the caller's variable
 * alone when they don't know a key, and Copia relies on this. The constructor starts from codes
 * declared in declaracionesbdl, turning some into labels. Heat totals are fields of their own, so
 * after changing a part call SumaPotencias.
 */
#include "schedules/CondicionOperacion.h"

#include <ostream>

#include "core/ConfiguracionRegional.h"
#include "core/DeclaracionesBDL.h"
#include "schedules/FormularioCondicion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"

namespace {

// Model texts (Windows-1252).
const char kNinguno[] = "Ninguno";
// A hex escape takes in each hex digit that follows it. It ends here because "n" is not one; a
// text with a letter from a to f right after the accent would have to be split into two literals.
const char kConInfiltracion[] = "Con Infiltraci\xf3n";
const char kSinInfiltracion[] = "Sin Infiltraci\xf3n";
const char kAcondicionado[] = "Acondicionado";

// Pairs the label kept in tipoIluminacion with the code of the LIGHTING-TYPE keyword.
struct Luminaria {
  const char* etiqueta;
  const char* codigo;
};
// The order matters: RepartoLuminaria takes the first four entries as the fluorescent ones. A new
// fluorescent type goes before the incandescent entry, and the limit of that loop has to grow with
// it.
const Luminaria kLuminarias[] = {
    {"Fluorescente suspendida", "SUS-FLUOR"},
    {"Fluorescente empotrada no ventilada", "REC-FLUOR-NV"},
    {"Fluor. emp. vent. hacia aire de retorno", "REC-FLUOR-RV"},
    {"Fluor. emp. vent. hacia aire de impulsi\xf3n y retorno", "REC-FLUOR-RSV"},
    {"Incandescente o hal\xf3gena", "INCAND"},
};

// For the text getters only; the float getters give the value without rounding.
std::string fijo2(float v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

}  // namespace

CondicionOperacion::CondicionOperacion(std::string nombreCondicion) : ObjetoBase(std::move(nombreCondicion)) {
  tipo = kTipo;
  // The parameter has already been moved into the base, so its text must be taken from nombre.
  // Space and system start with the condition's own name and can be changed separately later.
  nombreEspacio = nombre;
  nombreSistema = nombre;
  horarioOcupacion = kNinguno;
  descripcionOcupacion = declaracionesbdl::InicialTexto(kEspacio, "PEOPLE-DESCRIPTION");
  horarioIluminacion = kNinguno;
  // A declared code that is not in kLuminarias leaves this label empty.
  tipoIluminacion = EtiquetaLuminaria(declaracionesbdl::InicialTexto(kEspacio, "LIGHTING-TYPE"));
  horarioEquipo = kNinguno;
  descripcionEquipo = declaracionesbdl::InicialTexto(kEspacio, "EQUIPMENT-DESCRIPTION");
  horarioInfiltracion = kNinguno;
  // The exact label, so a fresh condition is written with the code it was made from.
  metodoInfiltracion = EtiquetaMetodo(declaracionesbdl::InicialTexto(kEspacio, "INF-METHOD"));
  horarioMaximo = kNinguno;
  horarioMinimo = kNinguno;
  horarioFuncionamiento = kNinguno;
  // The label is stored here, whereas cargaPunta below keeps the bare code: CONDITIONED becomes
  // "Acondicionado" in the first and would stay CONDITIONED in the second.
  tipoEspacio = TipoEspacioDelCodigo(declaracionesbdl::InicialTexto(kSistema, "TYPE"));
  condicionCTE = "Residencial";
  cargaPunta = declaracionesbdl::InicialTexto(kEspacio, "PEAK-LOAD-TYPE");
  // The values above are written straight to the fields, so their states have to be set by hand;
  // in PonPropiedad the Asigna helpers receive the state along with the field.
  for (int& e : estados) e = estadovalor::kPorDefecto;
  utilizado = false;
  horariosAnuales = bdHorariosAnuales::DameInstancia(3);
  descripciones = bdDescripcionCondicion::DameInstancia();
}

CondicionOperacion::~CondicionOperacion() = default;

// Any label outside the table, the empty one included, gives INCAND. An unknown code therefore
// does not survive the round trip: EtiquetaLuminaria makes it "" and this function makes that
// INCAND.
std::string CondicionOperacion::CodigoLuminaria(const std::string& etiqueta) {
  for (const Luminaria& l : kLuminarias)
    if (etiqueta == l.etiqueta) return l.codigo;
  return "INCAND";
}

// Reverse of CodigoLuminaria for the five codes of the table, compared exactly; no match gives an
// empty text and not a default lamp.
std::string CondicionOperacion::EtiquetaLuminaria(const std::string& codigo) {
  for (const Luminaria& l : kLuminarias)
    if (codigo == l.codigo) return l.etiqueta;
  return "";
}

// Gives 0.5 for the four fluorescent labels and 0.2 for anything else, unknown or empty labels
// included. It expects the label, not the code: "SUS-FLUOR" would give 0.2.
float CondicionOperacion::RepartoLuminaria(const std::string& etiqueta) {
  for (int i = 0; i < 4; ++i)
    if (etiqueta == kLuminarias[i].etiqueta) return 0.5f;
  return 0.2f;
}

// Only the two exact labels have a code of their own. Every other text, "Ninguno" among them, is
// taken as the combined method.
std::string CondicionOperacion::CodigoMetodo(const std::string& etiqueta) {
  if (etiqueta == kConInfiltracion) return "CRACK";
  if (etiqueta == kSinInfiltracion) return "AIR-CHANGE";
  return "CRACK-AIR-CHANGE";
}

// Mirrors CodigoMetodo, so the three codes CRACK, AIR-CHANGE and CRACK-AIR-CHANGE come back
// unchanged after a trip through their labels. An unknown code gets the label of the combined
// method.
std::string CondicionOperacion::EtiquetaMetodo(const std::string& codigo) {
  if (codigo == "CRACK") return kConInfiltracion;
  if (codigo == "AIR-CHANGE") return kSinInfiltracion;
  return "Vent/Inf seg\xfan Ocupaci\xf3n";
}

// Codes are compared letter for letter; one that is not listed gives "Ninguno", not an empty text.
std::string CondicionOperacion::TipoEspacioDelCodigo(const std::string& codigo) {
  if (codigo == "CONDITIONED") return kAcondicionado;
  if (codigo == "UNCONDITIONED") return "No acondicionado";
  if (codigo == "UNHABITED") return "No habitable";
  return kNinguno;
}

// ---------------------------------------------------------------- window

void CondicionOperacion::Muestra() {
  // With no form instance the call does nothing, and so do Actualiza and PintaFormulario. The form
  // receives this very object, not a copy.
  if (FormularioCondicion* f = FormularioCondicion::DameInstancia()) f->Muestra(*this);
}

void CondicionOperacion::Actualiza() {
  if (FormularioCondicion* f = FormularioCondicion::DameInstancia()) f->Actualiza(*this);
}

void CondicionOperacion::PintaFormulario() {
  if (FormularioCondicion* f = FormularioCondicion::DameInstancia()) f->PintaFormulario(*this);
}

// ---------------------------------------------------------------- properties

void CondicionOperacion::DamePropiedad(const std::string& p, std::string& v) {
  // Keys are compared byte for byte, accents included, and the same spelling has to be kept in the
  // setters, in kClaves and in Copia. An unknown key leaves v as it was, so callers should give it
  // a value first. Numbers come out rounded for display: occupancy with no decimals, the others
  // with two.
  if (p == "Nombre") v = nombre;
  else if (p == "Nombre espacio") v = nombreEspacio;
  else if (p == "Nombre sistema") v = nombreSistema;
  else if (p == "NombreV") v = nombreV;
  else if (p == "Horario Ocupación") v = horarioOcupacion;
  else if (p == "Descripción Ocupación") v = descripcionOcupacion;
  else if (p == "Valor Ocupación") v = ConfiguracionRegional::RealATextoFijo(valorOcupacion, 0);
  else if (p == "Latente Ocupación") v = fijo2(latenteOcupacion);
  else if (p == "Convectivo Ocupación") v = fijo2(convectivoOcupacion);
  else if (p == "Radiante Ocupación") v = fijo2(radianteOcupacion);
  else if (p == "Potencia Ocupación") v = fijo2(potenciaOcupacion);
  else if (p == "Horario Iluminación") v = horarioIluminacion;
  else if (p == "Tipo Iluminación") v = tipoIluminacion;
  else if (p == "Valor Iluminación") v = fijo2(valorIluminacion);
  else if (p == "Horario Equipo") v = horarioEquipo;
  else if (p == "Descripción Equipo") v = descripcionEquipo;
  else if (p == "Valor Equipo") v = fijo2(valorEquipo);
  else if (p == "Potencia Equipo") v = fijo2(potenciaEquipo);
  else if (p == "Latente Equipo") v = fijo2(latenteEquipo);
  else if (p == "Convectivo Equipo") v = fijo2(convectivoEquipo);
  else if (p == "Radiante Equipo") v = fijo2(radianteEquipo);
  else if (p == "Peso Mobiliario") v = fijo2(pesoMobiliario);
  else if (p == "Horario Infiltración") v = horarioInfiltracion;
  else if (p == "Renovación") v = fijo2(renovacion);
  else if (p == "Caudal") v = fijo2(caudalInfiltracion);
  else if (p == "Método Infiltración") v = metodoInfiltracion;
  else if (p == "Fracción solar") v = fijo2(fraccionSolar);
  else if (p == "Horario máximo") v = horarioMaximo;
  else if (p == "Horario mínimo") v = horarioMinimo;
  else if (p == "Horario funcionamiento") v = horarioFuncionamiento;
  else if (p == "Tipo espacio") v = tipoEspacio;
  else if (p == "Condición CTE") v = condicionCTE;
  else if (p == "Carga punta") v = cargaPunta;
  else if (p == "Temperatura verano") v = fijo2(temperaturaVerano);
  else if (p == "Temperatura invierno") v = fijo2(temperaturaInvierno);
  else if (p == "Calefación") v = fijo2(calefaccion);
  else if (p == "Refrigeración") v = fijo2(refrigeracion);
}

// Gives the stored numbers at full precision. "Área", "Horas Iluminación" and "Mobiliario" can be
// read only through this overload; the text one ignores them.
void CondicionOperacion::DamePropiedad(const std::string& p, float& v) {
  if (p == "Área") v = area;
  else if (p == "Valor Ocupación") v = valorOcupacion;
  else if (p == "Latente Ocupación") v = latenteOcupacion;
  else if (p == "Convectivo Ocupación") v = convectivoOcupacion;
  else if (p == "Radiante Ocupación") v = radianteOcupacion;
  else if (p == "Potencia Ocupación") v = potenciaOcupacion;
  else if (p == "Valor Iluminación") v = valorIluminacion;
  else if (p == "Horas Iluminación") v = horasIluminacion;
  else if (p == "Valor Equipo") v = valorEquipo;
  else if (p == "Potencia Equipo") v = potenciaEquipo;
  else if (p == "Latente Equipo") v = latenteEquipo;
  else if (p == "Convectivo Equipo") v = convectivoEquipo;
  else if (p == "Radiante Equipo") v = radianteEquipo;
  else if (p == "Mobiliario") v = mobiliario;
  else if (p == "Peso Mobiliario") v = pesoMobiliario;
  else if (p == "Renovación") v = renovacion;
  else if (p == "Caudal") v = caudalInfiltracion;
  else if (p == "Fracción solar") v = fraccionSolar;
  else if (p == "Temperatura verano") v = temperaturaVerano;
  else if (p == "Temperatura invierno") v = temperaturaInvierno;
  else if (p == "Calefación") v = calefaccion;
  else if (p == "Refrigeración") v = refrigeracion;
}

void CondicionOperacion::DamePropiedad(const std::string& p, int& v) {
  if (p == "Nivel") v = nivel;
}

// The first three flags tell in which unit the matching value is held: persona chooses between a
// number of people and an area per person, kwIlu and kwEqu between kW and W per area.
void CondicionOperacion::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Persona") v = persona;
  else if (p == "KW ilu") v = kwIlu;
  else if (p == "KW equ") v = kwEqu;
  else if (p == "Utilizado") v = utilizado;
}

// Returns the state of a field, not a colour value. An unknown key leaves e untouched.
void CondicionOperacion::DameColor(const std::string& p, int& e) {
  // A key's position is its index in estados and must agree with the Estado enumerators
  // PonPropiedad uses: "Valor Ocupación" is at position 3, so eValorOcupacion must be 3. The empty
  // slot at position 11 keeps the later keys in step.
  static const char* const kClaves[] = {
      "Nombre", "Horario Ocupación", "Descripción Ocupación", "Valor Ocupación", "Latente Ocupación",
      "Convectivo Ocupación", "Radiante Ocupación", "Potencia Ocupación", "Horario Iluminación",
      "Valor Iluminación", "Tipo Iluminación", nullptr /* lighting share: no key */, "Horario Equipo",
      "Descripción Equipo", "Valor Equipo", "Potencia Equipo", "Latente Equipo", "Convectivo Equipo",
      "Radiante Equipo", "Peso Mobiliario", "Horario Infiltración", "Renovación", "Caudal",
      "Método Infiltración", "Fracción solar", "Horario funcionamiento", "Horario máximo", "Horario mínimo",
      "Tipo espacio", "Condición CTE", "Carga punta", "Temperatura invierno", "Temperatura verano",
      "Calefación", "Refrigeración"};
  // Catches a key added or removed on one side only; two keys swapped would still pass, so check
  // the order by hand.
  static_assert(sizeof(kClaves) / sizeof(kClaves[0]) == kEstados);
  for (int i = 0; i < kEstados; ++i)
    if (kClaves[i] && p == kClaves[i]) {
      // The null test in the condition has to come first, as a std::string must not be compared
      // with a null pointer.
      e = estados[i];
      return;
    }
}

// Takes every value as text, numbers too. The names are stored directly with no state, most other
// keys go through one of the three helpers below, and an unknown key is dropped silently.
void CondicionOperacion::PonPropiedad(const std::string& p, const std::string& v) {
  auto texto = [&](std::string& campo, Estado e, const char* defecto) { AsignaCadena(campo, estados[e], v, defecto); };
  auto real = [&](float& campo, Estado e, float minimo, float maximo, float defecto) {
    AsignaReal(campo, estados[e], v, minimo, maximo, defecto);
  };
  // A value the blocks write goes in the range the dictionary declares for its keyword.
  auto clave = [&](float& campo, Estado e, const char* palabra, float defecto) {
    // The range is looked up by keyword on each call, so a change in the dictionary takes effect
    // here without touching this code.
    AsignaDeclarado(campo, estados[e], v, "SPACE-CONDITIONS", palabra, defecto);
  };
  // Set persona, kwIlu and kwEqu before the value they belong to, because they choose the keyword
  // whose range applies: with persona true an occupancy is held to NUMBER-OF-PEOPLE, otherwise to
  // AREA/PERSON. Convective and radiant parts share one keyword, but each is held to its range
  // separately, not their sum. Setting a part does not refresh its total.
  if (p == "Nombre") nombre = v;
  else if (p == "Nombre espacio") nombreEspacio = v;
  else if (p == "Nombre sistema") nombreSistema = v;
  else if (p == "Horario Ocupación") texto(horarioOcupacion, eHorarioOcupacion, kNinguno);
  else if (p == "Descripción Ocupación") texto(descripcionOcupacion, eDescripcionOcupacion, kNinguno);
  else if (p == "Valor Ocupación") clave(valorOcupacion, eValorOcupacion, persona ? "NUMBER-OF-PEOPLE" : "AREA/PERSON", 0);
  else if (p == "Latente Ocupación") clave(latenteOcupacion, eLatenteOcupacion, "PEOPLE-HG-LAT", 45.42f);
  else if (p == "Convectivo Ocupación") clave(convectivoOcupacion, eConvectivoOcupacion, "PEOPLE-HG-SENS", 40.79f);
  else if (p == "Radiante Ocupación") clave(radianteOcupacion, eRadianteOcupacion, "PEOPLE-HG-SENS", 31);
  // The totals take the window's range, so a condition's own total is never refused.
  else if (p == "Potencia Ocupación") real(potenciaOcupacion, ePotenciaOcupacion, 0, 500, 117.21f);
  else if (p == "Horario Iluminación") texto(horarioIluminacion, eHorarioIluminacion, kNinguno);
  else if (p == "Tipo Iluminación") texto(tipoIluminacion, eTipoIluminacion, "Fluorescente suspendida");
  else if (p == "Valor Iluminación") clave(valorIluminacion, eValorIluminacion, kwIlu ? "LIGHTING-KW" : "LIGHTING-W/AREA", 4.4f);
  else if (p == "Horario Equipo") texto(horarioEquipo, eHorarioEquipo, kNinguno);
  else if (p == "Descripción Equipo") texto(descripcionEquipo, eDescripcionEquipo, kNinguno);
  else if (p == "Valor Equipo") clave(valorEquipo, eValorEquipo, kwEqu ? "EQUIPMENT-KW" : "EQUIPMENT-W/AREA", 4.4f);
  else if (p == "Potencia Equipo") real(potenciaEquipo, ePotenciaEquipo, 0, 500, 5);
  else if (p == "Latente Equipo") clave(latenteEquipo, eLatenteEquipo, "EQUIP-LATENT", 10);
  else if (p == "Convectivo Equipo") clave(convectivoEquipo, eConvectivoEquipo, "EQUIP-SENSIBLE", 30);
  else if (p == "Radiante Equipo") clave(radianteEquipo, eRadianteEquipo, "EQUIP-SENSIBLE", 60);
  else if (p == "Peso Mobiliario") clave(pesoMobiliario, ePesoMobiliario, "FURN-WEIGHT", 0);
  else if (p == "Horario Infiltración") texto(horarioInfiltracion, eHorarioInfiltracion, kNinguno);
  else if (p == "Renovación") clave(renovacion, eRenovacion, "AIR-CHANGES/HR", 3);
  else if (p == "Caudal") clave(caudalInfiltracion, eCaudal, "INF-FLOW/AREA", 3);
  else if (p == "Método Infiltración") texto(metodoInfiltracion, eMetodoInfiltracion, kNinguno);
  else if (p == "Fracción solar") clave(fraccionSolar, eFraccionSolar, "FRACCION-SOLAR-SUELO", 0);
  else if (p == "Horario máximo") texto(horarioMaximo, eHorarioMaximo, kNinguno);
  else if (p == "Horario mínimo") texto(horarioMinimo, eHorarioMinimo, kNinguno);
  else if (p == "Horario funcionamiento") texto(horarioFuncionamiento, eHorarioFuncionamiento, kNinguno);
  else if (p == "Tipo espacio") texto(tipoEspacio, eTipoEspacio, kAcondicionado);
  else if (p == "Condición CTE") texto(condicionCTE, eCondicionCTE, "Baja carga interna");
  else if (p == "Carga punta") texto(cargaPunta, eCargaPunta, "CONDITIONED");
  else if (p == "Temperatura verano") clave(temperaturaVerano, eTemperaturaVerano, "PEAK-LOAD-TEMP-S", 30);
  else if (p == "Temperatura invierno") clave(temperaturaInvierno, eTemperaturaInvierno, "PEAK-LOAD-TEMP-W", 10);
  else if (p == "Calefación") clave(calefaccion, eCalefaccion, "HEATING-PONDERATION", 1);
  else if (p == "Refrigeración") clave(refrigeracion, eRefrigeracion, "COOLING-PONDERATION", 1);
  else if (p == "Nivel") {
    // The level has no entry in estados; this local only fills the helper's parameter and its
    // result is discarded.
    int sinEstado = 0;
    const auto& n = declaracionesbdl::Declarada("SPACE-CONDITIONS", "MET-LEVEL");
    // The declared limits are cut to whole numbers for the integer helper; 1 is the default.
    AsignaEntero(nivel, sinEstado, v, static_cast<int>(n.minimo), static_cast<int>(n.maximo), 1);
  }
}

// Only the area is set as a number, with no range and no state. Any other key is ignored here, so
// the remaining values must be passed as text.
void CondicionOperacion::PonPropiedad(const std::string& p, float v) {
  if (p == "Área") area = v;
}

// A string literal given as the value would land in this overload, since C++ prefers pointer to
// bool over building a std::string. Pass a std::string to reach the text setter.
void CondicionOperacion::PonPropiedad(const std::string& p, bool v) {
  if (p == "Utilizado") utilizado = v;
}

// Reads the source through its getters, so it accepts any ObjetoBase; a key the source does not
// know leaves the field here as it was. Values are written without range checks and estados is not
// touched. Space and system names, area, lighting hours and the used flag also keep this object's
// values.
void CondicionOperacion::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  // The type of the field picks the getter, so each field must be passed with its own type.
  // Numbers have to use the float one: through text an occupancy of 12.4 would arrive as 12.
  auto t = [&](const char* clave, auto& campo) { origen->DamePropiedad(clave, campo); };
  auto r = [&](const char* clave, float& campo) { origen->DamePropiedad(clave, campo); };
  auto l = [&](const char* clave, bool& campo) { origen->DamePropiedad(clave, campo); };
  // The name is copied as well, so a caller who wants a copy under another name must set it
  // afterwards.
  t("Nombre", nombre);
  t("NombreV", nombreV);
  t("Horario Ocupación", horarioOcupacion);
  t("Descripción Ocupación", descripcionOcupacion);
  r("Valor Ocupación", valorOcupacion);
  r("Latente Ocupación", latenteOcupacion);
  r("Convectivo Ocupación", convectivoOcupacion);
  r("Radiante Ocupación", radianteOcupacion);
  r("Potencia Ocupación", potenciaOcupacion);
  l("Persona", persona);
  t("Horario Iluminación", horarioIluminacion);
  t("Tipo Iluminación", tipoIluminacion);
  r("Valor Iluminación", valorIluminacion);
  l("KW ilu", kwIlu);
  t("Horario Equipo", horarioEquipo);
  t("Descripción Equipo", descripcionEquipo);
  r("Valor Equipo", valorEquipo);
  r("Potencia Equipo", potenciaEquipo);
  r("Latente Equipo", latenteEquipo);
  r("Convectivo Equipo", convectivoEquipo);
  r("Radiante Equipo", radianteEquipo);
  l("KW equ", kwEqu);
  r("Mobiliario", mobiliario);
  r("Peso Mobiliario", pesoMobiliario);
  t("Horario Infiltración", horarioInfiltracion);
  r("Renovación", renovacion);
  r("Caudal", caudalInfiltracion);
  t("Método Infiltración", metodoInfiltracion);
  r("Fracción solar", fraccionSolar);
  t("Horario máximo", horarioMaximo);
  t("Horario mínimo", horarioMinimo);
  t("Horario funcionamiento", horarioFuncionamiento);
  t("Tipo espacio", tipoEspacio);
  t("Condición CTE", condicionCTE);
  t("Carga punta", cargaPunta);
  r("Temperatura verano", temperaturaVerano);
  r("Temperatura invierno", temperaturaInvierno);
  r("Calefación", calefaccion);
  r("Refrigeración", refrigeracion);
  origen->DamePropiedad("Nivel", nivel);
}

// Adds the three parts straight into the total, with no range check and no change of state,
// replacing a total entered by hand. With the occupancy defaults of PonPropiedad, 45.42 + 31 +
// 40.79 gives 117.21, the default of that total. Any other part name does nothing.
void CondicionOperacion::SumaPotencias(const std::string& parte) {
  if (parte == "Ocupación")
    potenciaOcupacion = latenteOcupacion + radianteOcupacion + convectivoOcupacion;
  else if (parte == "Equipo")
    potenciaEquipo = latenteEquipo + radianteEquipo + convectivoEquipo;
}
