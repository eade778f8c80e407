/*
 * Describes the equipment, terminal units, demands, systems, profiles and energy types of a
 * project as constant tables of fields, and derives the rest from them. The field arrays feed
 * kClases; construyeEsquema walks it to write an XML Schema, which Esquema builds once and Fallos
 * hands to lecturaxml together with the text to check. The lookups and limit functions read the
 * same entries, so a range changed in an array changes at once in the schema, the messages and the
 * numeric limits. Listado prints the whole table as text.
 */
#include "core/CamposSistemas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/LecturaXML.h"

namespace campossistemas {

namespace {

// The physical ranges (capacities and flows in the header); water is heated below boiling.
constexpr double kCapacidad = kCapacidadMaxima;
constexpr double kCaudal = kCaudalMaximo;
constexpr double kMultiplicador = 10000;
constexpr double kVariable = 999999;  // a correction factor's variable

// The two flags of a Rango open its lower and its upper end: cerrado(0, 100) takes both 0 and 100,
// while positivo(100) refuses 0 and still takes 100.
constexpr Rango cerrado(double a, double b) { return {a, b, false, false}; }
constexpr Rango positivo(double b) { return {0, b, true, false}; }
// Placeholder for fields that are not numbers. The functions here test tipo before they use a
// range, so it does not end up as a limit in the schema or in a message.
constexpr Rango kNinguno{};

// The builders fill a Campo in order: key, type, range, unit, obligatorio, child names,
// description. They all leave obligatorio false, so campoXSD writes minOccurs 0 and a document may
// leave the field out.
constexpr Campo real(const char* c, Rango r, const char* u, const char* q) { return {c, Tipo::Real, r, u, false, "", q}; }
constexpr Campo texto(const char* c, const char* q) { return {c, Tipo::Texto, kNinguno, "", false, "", q}; }
constexpr Campo nombre(const char* c, const char* q) { return {c, Tipo::Nombre, kNinguno, "", false, "", q}; }
constexpr Campo logico(const char* c, const char* q) { return {c, Tipo::Logico, kNinguno, "", false, "", q}; }
constexpr Campo lista(const char* c, const char* q) { return {c, Tipo::Lista, kNinguno, "", false, "", q}; }
// The argument hijo holds the element names allowed inside the list, separated by a bar when there
// is more than one. campoXSD and Conocidos both split it, so a new separator has to change in
// both.
constexpr Campo nombres(const char* c, const char* hijo, const char* q) {
  return {c, Tipo::Nombres, kNinguno, "", false, hijo, q};
}
// The one integer field of the table, shared by equipment, terminal units, demands and systems.
// Multiplicador() returns this same range, so 1 to 10000 is stated once; 0 is refused and leaving
// the element out is how a document says nothing about it.
constexpr Campo kMultiplicadorCampo{"multiplicador", Tipo::Entero, cerrado(1, kMultiplicador), "", false, "",
                                    "veces que se repite"};
constexpr Campo kTermostato = real("dtTermostato", cerrado(0.1, 10), "°C", "banda del termostato");

// With divide true the lower end is open and a capacity of 0 is refused; with false, 0 is a valid
// value. The upper limit is the same in both cases.
constexpr Campo capacidad(const char* c, bool divide, const char* q) {
  return real(c, divide ? positivo(kCapacidad) : cerrado(0, kCapacidad), "kW", q);
}
constexpr Campo consumo(const char* c, const char* q) { return real(c, cerrado(0, kCapacidad), "kW", q); }
constexpr Campo caudal(const char* c, bool divide, const char* q) {
  return real(c, divide ? positivo(kCaudal) : cerrado(0, kCaudal), "m³/h", q);
}
constexpr Campo factor(const char* c) { return nombre(c, kFactor); }
constexpr Campo tImpulsion(const char* c, const char* q) { return real(c, cerrado(20, 95), "°C", q); }
constexpr Campo porcentaje(const char* c, const char* q) { return real(c, cerrado(0, 100), "%", q); }

constexpr Campo kCaldera[] = {
    capacidad("capNom", true, "capacidad nominal"),
    // A fraction on net calorific value: 0.92, never 92.
    real("renNom", {0, 1.1, true, false}, "", "rendimiento nominal, una fracción: 0.92, no 92"),
    factor("cap_T"), factor("ren_T"), factor("ren_FCP_Potencia"), factor("ren_FCP_Tiempo"),
    nombre("tipoEnergia", "tipo de energía"), kMultiplicadorCampo};
// kRelaciones refers to capTotRefNom, conRefNom, capCalNom and conCalNom of this class by their
// text. Renaming a key here needs the same change there, because the compiler does not tie the two
// together.
constexpr Campo kBombaAireAire[] = {
    capacidad("capTotRefNom", true, "capacidad total de refrigeración nominal"),
    capacidad("capSenRefNom", true, "capacidad sensible de refrigeración nominal"),
    consumo("conRefNom", "consumo de refrigeración nominal"),
    capacidad("capCalNom", true, "capacidad de calefacción nominal"),
    consumo("conCalNom", "consumo de calefacción nominal"),
    caudal("vImpulsionNom", false, "caudal de impulsión nominal"), kTermostato,
    factor("capTotRef_T"), factor("capTotRef_FCP"), factor("capSenRef_T"), factor("capCal_T"), factor("conRef_T"),
    factor("conRef_FCP"), factor("conCal_T"), factor("conCal_FCP"), nombre("tipoEnergia", "tipo de energía"),
    kMultiplicadorCampo};
constexpr Campo kSoloFrio[] = {
    capacidad("capTotRefNom", true, "capacidad total de refrigeración nominal"),
    capacidad("capSenRefNom", true, "capacidad sensible de refrigeración nominal"),
    consumo("conRefNom", "consumo de refrigeración nominal"),
    caudal("vImpulsionNom", false, "caudal de impulsión nominal"), kTermostato,
    factor("capTotRef_T"), factor("capTotRef_FCP"), factor("capSenRef_T"), factor("conRef_T"), factor("conRef_FCP"),
    nombre("tipoEnergia", "tipo de energía"), kMultiplicadorCampo};
constexpr Campo kAireAgua[] = {
    capacidad("capNom", true, "capacidad nominal"), consumo("conNom", "consumo nominal"),
    factor("cap_T"), factor("con_T"), factor("con_FCP"), nombre("tipoEnergia", "tipo de energía"),
    kMultiplicadorCampo};
constexpr Campo kElectrica[] = {
    capacidad("capNom", true, "capacidad nominal"), consumo("conNom", "consumo nominal"), kTermostato,
    factor("con_FCP"), nombre("tipoEnergia", "tipo de energía"), kMultiplicadorCampo};
// Unlike the air-to-air heat pump, the outdoor unit admits a sensible cooling capacity of 0. The
// two Equipos classes therefore disagree on the range of capSenRefNom, and RangoComun gives null
// for that key in the group.
constexpr Campo kExterior[] = {
    capacidad("capTotRefNom", true, "capacidad total de refrigeración nominal"),
    capacidad("capSenRefNom", false, "capacidad sensible de refrigeración nominal"),
    consumo("conRefNom", "consumo de refrigeración nominal"),
    capacidad("capCalNom", true, "capacidad de calefacción nominal"),
    consumo("conCalNom", "consumo de calefacción nominal"),
    factor("capTotRef_T"), factor("capTotRef_FCP"), factor("capSenRef_T"), factor("capCal_T"), factor("conRef_T"),
    factor("conRef_FCP"), factor("conCal_T"), factor("conCal_FCP"), nombre("tipoEnergia", "tipo de energía"),
    kMultiplicadorCampo};
constexpr Campo kRendimientoCte[] = {
    logico("daCal", "da calefacción"), logico("daRef", "da refrigeración"),
    // A ratio past 1 stands for a heat pump; 10 is past the best of them.
    real("renCal", {0, 10, true, false}, "", "rendimiento de calefacción"),
    real("renRef", {0, 10, true, false}, "", "rendimiento de refrigeración"),
    // Written, never read: 0 for a new equipment, the class's fixed value once set.
    real("demandaMinLimCal", cerrado(0, 10), "", "demanda mínima límite de calefacción"),
    real("demandaMinLimRef", cerrado(0, 10), "", "demanda mínima límite de refrigeración"),
    nombre("tipoEnergiaCal", "tipo de energía de calefacción"),
    nombre("tipoEnergiaRef", "tipo de energía de refrigeración"),
    caudal("vVentilacion", false, "caudal de ventilación"), kMultiplicadorCampo};
// XML names are case-sensitive, so Volumen and volumen are two separate elements and each needs
// its own entry to be accepted. Both carry the same range; a change to one belongs in the other
// too.
constexpr Campo kAcumulador[] = {
    real("Volumen", positivo(1e6), "l", "volumen"), real("volumen", positivo(1e6), "l", "volumen"),
    real("UA", cerrado(0, 1e4), "W/K", "coeficiente de pérdidas"),
    real("tConsignaBaja", cerrado(20, 100), "°C", "temperatura de consigna baja"),
    real("tConsignaAlta", cerrado(20, 100), "°C", "temperatura de consigna alta"),
    real("temperaturaEntrada", cerrado(0, 40), "°C", "temperatura del agua de entrada"),
    real("temperaturaAmbiente", cerrado(0, 50), "°C", "temperatura de los alrededores"), kMultiplicadorCampo};

constexpr Campo kAguaCaliente[] = {nombre("zona", "espacio servido"), capacidad("capNom", true, "capacidad nominal"),
                                   kTermostato, kMultiplicadorCampo};
// The supply air flow has to be above 0 here but may be 0 in the indoor unit below, so the group
// has no common range for vImpulsionNom.
constexpr Campo kImpulsion[] = {nombre("zona", "espacio servido"),
                                caudal("vImpulsionNom", true, "caudal de impulsión nominal"),
                                real("proporcionvVentilacion", cerrado(0, 1), "", "proporción del aire exterior"),
                                kTermostato, kMultiplicadorCampo};
constexpr Campo kInterior[] = {
    nombre("zona", "espacio servido"),
    capacidad("capTotRefNom", false, "capacidad total de refrigeración nominal"),
    capacidad("capSenRefNom", false, "capacidad sensible de refrigeración nominal"),
    capacidad("capCalNom", false, "capacidad de calefacción nominal"),
    caudal("vImpulsionNom", false, "caudal de impulsión nominal"), caudal("vVentilacion", false, "caudal de aire exterior"),
    kTermostato, kMultiplicadorCampo};

constexpr Campo kDemanda[] = {nombre("perfilDiario", "perfil diario"),
                              real("conACSDiario", cerrado(0, 1e7), "l/día", "consumo diario"),
                              kMultiplicadorCampo,
                              real("TUso", cerrado(30, 90), "°C", "temperatura de uso"),
                              real("TRed", cerrado(0, 30), "°C", "temperatura del agua de red")};
// The macro turns the hour into text and joins it to the prefix, so HORA(7) defines fHoraria_7.
// The 24 keys run from fHoraria_0 to fHoraria_23, each a fraction from 0 to 1, ends included.
constexpr Campo kPerfil[] = {
#define HORA(h) real("fHoraria_" #h, cerrado(0, 1), "", "fracción horaria")
    HORA(0),  HORA(1),  HORA(2),  HORA(3),  HORA(4),  HORA(5),  HORA(6),  HORA(7),
    HORA(8),  HORA(9),  HORA(10), HORA(11), HORA(12), HORA(13), HORA(14), HORA(15),
    HORA(16), HORA(17), HORA(18), HORA(19), HORA(20), HORA(21), HORA(22), HORA(23),
#undef HORA
};
// PASO writes four fields for each factor: the plain key and the same key ending in Pen, ExtPen
// and Ins, all with one range, unit and description. The key must be a string literal, since the
// endings are joined to it at compile time. Three uses give twelve fields, for instance
// precioEnergia, precioEnergiaPen, precioEnergiaExtPen and precioEnergiaIns.
constexpr Campo kTipoEnergia[] = {
// No fuel or grid is converted with more: the least efficient grid takes about 3.5 kWh
// of primary energy a kWh, and a grid of coal plants alone emits about 1.2 kg of CO2 a kWh.
#define PASO(c, m, u, q) real(c, cerrado(0, m), u, q), real(c "Pen", cerrado(0, m), u, q), \
                         real(c "ExtPen", cerrado(0, m), u, q), real(c "Ins", cerrado(0, m), u, q)
    PASO("conversionEnergiaPrimaria", 5, "", "factor de paso a energía primaria"),
    PASO("conversionEmisionesCO2", 2, "kgCO2/kWh", "factor de emisiones de CO2"),
    PASO("precioEnergia", 100, "€/kWh", "precio de la energía"),
#undef PASO
};

// Gives the three fields of one independent variable: VARIABLE(2) defines nombreVI_2, minVI_2 and
// maxVI_2. It expands to a comma-separated run of Campo values, so it only works inside an
// initializer list. The curve and the table both use it, which is why it is undefined after the
// second.
#define VARIABLE(i)                                                                 \
  texto("nombreVI_" #i, "nombre de la variable"),                                   \
      real("minVI_" #i, cerrado(-kVariable, kVariable), "", "mínimo de la variable"),   \
      real("maxVI_" #i, cerrado(-kVariable, kVariable), "", "máximo de la variable")
// Coefficients and exponents are each a single element whose text holds the whole list, checked by
// the schema type lista. The number of variables is declared as text, so the schema does not
// restrict it to 1, 2 or 3.
constexpr Campo kCurva[] = {texto("tipoObjeto", "clase del equipo"),
                            texto("tipoPropiedad", "propiedad corregida"),
                            texto("numeroVariablesIndependientes", "número de variables"),
                            logico("Modificado", "modificado por el usuario"),
                            VARIABLE(1), VARIABLE(2), VARIABLE(3),
                            lista("coeficientes", "coeficientes"),
                            lista("exponentes", "exponentes")};
// Shares its first fields with the curve and differs in the lists: one of sample values per
// variable and valoresVD for the factor. Two entries of kClases point to this array, so a field
// added here is accepted under both element names.
constexpr Campo kTabla[] = {texto("tipoObjeto", "clase del equipo"),
                            texto("tipoPropiedad", "propiedad corregida"),
                            texto("numeroVariablesIndependientes", "número de variables"),
                            logico("Modificado", "modificado por el usuario"),
                            VARIABLE(1), VARIABLE(2), VARIABLE(3),
                            lista("valoresVI_1", "valores de la variable 1"),
                            lista("valoresVI_2", "valores de la variable 2"),
                            lista("valoresVI_3", "valores de la variable 3"),
                            lista("valoresVD", "valores del factor")};
#undef VARIABLE

// What the systems share: their equipment, terminal units, zones and demands by name.
constexpr Campo kEquipo = nombre("Equipo", "equipo");
// A system can refer to equipment in two ways: Equipo is one element holding a name, Equipos is a
// list whose children are also called Equipo. In the schema the first is a plain string and the
// second a nested element with as many children as needed.
constexpr Campo kEquipos = nombres("Equipos", "Equipo", "equipos");
constexpr Campo kAcumuladorSis = nombre("EquipoAcumulador", "acumulador");
// Either child name is accepted, and one list may mix them. The keyref for terminal units in
// construyeEsquema spells out both paths, so a third name added here would have to be added there
// as well.
constexpr Campo kUnidades = nombres("UnidadesTerminales", "Terminal|UnidadTerminal", "unidades terminales");
constexpr Campo kZonas = nombres("Zonas", "Zona", "zonas");
constexpr Campo kDemandas = nombres("DemandasACS", "DemandaACS", "demandas de ACS");
constexpr Campo kZonaControl = nombre("zonaControl", "zona de control");
constexpr Campo kVentilacion = caudal("vVentilacion", false, "caudal de aire exterior");

// Equipo and equipo differ only in case and are separate elements for XML, so both spellings are
// listed to be accepted.
constexpr Campo kUnizona[] = {nombre("zona", "espacio servido"), kEquipo, nombre("equipo", "equipo"), kVentilacion,
                              kMultiplicadorCampo};
constexpr Campo kSisAcs[] = {kEquipos, kEquipo, kAcumuladorSis, kDemandas,
                             porcentaje("porcentajeES", "fracción cubierta con energía solar"),
                             porcentaje("contribucionSolarMinima", "contribución solar mínima"),
                             tImpulsion("tImpulsion", "temperatura de preparación"), kMultiplicadorCampo};
constexpr Campo kMultizonaAgua[] = {kEquipos, kEquipo, kAcumuladorSis, kUnidades, kZonas,
                                    tImpulsion("tImpulsion", "temperatura del agua de impulsión"),
                                    texto("tipoControl", "control de la impulsión"), kZonaControl, kMultiplicadorCampo};
// Joins what the hot water system and the water heating system have. The single tImpulsion of
// those two becomes tImpulsionACS and tImpulsionCal here, each from 20 to 95, because one system
// prepares water for both uses.
constexpr Campo kMixto[] = {kEquipos, kEquipo, kAcumuladorSis, kUnidades, kZonas, kDemandas,
                            porcentaje("porcentajeES", "fracción cubierta con energía solar"),
                            porcentaje("contribucionSolarMinima", "contribución solar mínima"),
                            tImpulsion("tImpulsionACS", "temperatura de preparación del agua caliente"),
                            tImpulsion("tImpulsionCal", "temperatura del agua de calefacción"),
                            texto("tipoControl", "control de la impulsión"), kZonaControl, kMultiplicadorCampo};
constexpr Campo kConductos[] = {kEquipo, kZonaControl, kVentilacion, kUnidades, kZonas, kMultiplicadorCampo};
constexpr Campo kConductos2[] = {kEquipo, kZonaControl, kVentilacion,
                                 caudal("vRetorno", false, "caudal de retorno"),
                                 texto("enfriamientoGratuito", "enfriamiento gratuito"),
                                 texto("recuperacionCalor", "recuperación de calor"),
                                 real("eficienciaRecuperador", cerrado(0, kEficienciaRecuperadorMaxima), "",
                                      "eficiencia del recuperador"),
                                 kUnidades, kZonas, kMultiplicadorCampo};
constexpr Campo kExpansion[] = {kEquipo, kVentilacion, kUnidades, kZonas, kMultiplicadorCampo};
constexpr Campo kExpansion2[] = {kEquipo, kVentilacion, texto("recuperacionCalor", "recuperación de calor"), kUnidades,
                                 kZonas, kMultiplicadorCampo};

// The names a Contenedor may take in its nombre attribute, and the group names by which kClases
// sorts its entries. The two are matched by text, so a group spelled differently in kClases would
// produce no selector for its keys and no range in RangoComun.
constexpr const char* kGrupos[] = {"FactoresDeCorreccion", "Equipos", "UnidadesTerminales", "DemandasACS",
                                   "Sistemas", "PerfilesDiarios", "TiposEnergia"};

// Each entry gives group, element name, fields and description. One new entry is enough for the
// schema, the lookups, Conocidos and Listado to know a class. Element names have to stay distinct,
// since BuscaClase stops at the first match. The field arrays have static storage, so pointers and
// references taken from here stay valid for the whole run.
constexpr Clase kClases[] = {
    {"FactoresDeCorreccion", "CurvaComportamiento", kCurva, "curva de comportamiento"},
    {"FactoresDeCorreccion", "TablaComportamiento", kTabla, "tabla de comportamiento"},
    // The name the program's own writer gives a table in the project's document.
    {"FactoresDeCorreccion", "TablaComportamiento_Niveles", kTabla, "tabla de comportamiento"},
    {"Equipos", "EQ_Caldera", kCaldera, "caldera"},
    {"Equipos", "EQ_ED_AireAire_BDC", kBombaAireAire, "bomba de calor aire-aire"},
    {"Equipos", "EQ_ED_AireAgua_BDC", kAireAgua, "bomba de calor aire-agua"},
    {"Equipos", "EQ_ED_AireAire_SF", kSoloFrio, "equipo aire-aire solo frío"},
    {"Equipos", "EQ_RendimientoCte", kRendimientoCte, "equipo de rendimiento constante"},
    {"Equipos", "EQ_CalefaccionElectrica", kElectrica, "calefacción eléctrica"},
    {"Equipos", "EQ_Acumulador_AC", kAcumulador, "acumulador de agua caliente"},
    {"Equipos", "EQ_ED_UnidadExterior", kExterior, "unidad exterior"},
    {"UnidadesTerminales", "UT_AguaCaliente", kAguaCaliente, "unidad terminal de agua caliente"},
    {"UnidadesTerminales", "UT_ImpulsionAire", kImpulsion, "unidad terminal de impulsión de aire"},
    {"UnidadesTerminales", "UT_ED_UnidadInterior", kInterior, "unidad interior"},
    {"DemandasACS", "DemandaACS", kDemanda, "demanda de ACS"},
    {"Sistemas", "SIS_UNIZONA", kUnizona, "sistema unizona"},
    {"Sistemas", "SIS_ACS", kSisAcs, "sistema de agua caliente"},
    {"Sistemas", "SIS_CAL_MULTIZONA_AGUA", kMultizonaAgua, "calefacción multizona por agua"},
    {"Sistemas", "SIS_MIXTO", kMixto, "sistema mixto"},
    {"Sistemas", "SIS_MULTIZONA_CD", kConductos, "climatización multizona por conductos"},
    {"Sistemas", "SIS_MULTIZONA_CD2", kConductos2, "climatización multizona por conductos con recuperación"},
    {"Sistemas", "SIS_MULTIZONA_ED", kExpansion, "climatización multizona de expansión directa"},
    {"Sistemas", "SIS_MULTIZONA_ED2", kExpansion2, "climatización multizona de expansión directa con recuperación"},
    {"PerfilesDiarios", "Perfil_Diario", kPerfil, "perfil diario"},
    {"TiposEnergia", "TipoEnergia", kTipoEnergia, "tipo de energía"},
};

// A vapour-compression heat pump gives at least the heat of the work it takes: a COP below
// 1 is no heat pump. 10 is past the best of them; a resistance gives its input, 5 % aside.
constexpr Relacion kRelaciones[] = {
    {"EQ_ED_AireAire_BDC", "capTotRefNom", "conRefNom", 0, 10, "el EER nominal"},
    {"EQ_ED_AireAire_BDC", "capCalNom", "conCalNom", 1, 10, "el COP nominal"},
    {"EQ_ED_AireAire_SF", "capTotRefNom", "conRefNom", 0, 10, "el EER nominal"},
    {"EQ_ED_UnidadExterior", "capTotRefNom", "conRefNom", 0, 10, "el EER nominal"},
    {"EQ_ED_UnidadExterior", "capCalNom", "conCalNom", 1, 10, "el COP nominal"},
    {"EQ_ED_AireAgua_BDC", "capNom", "conNom", 1, 10, "el COP nominal"},
    {"EQ_CalefaccionElectrica", "capNom", "conNom", 0, 1.05, "el rendimiento de la resistencia eléctrica"},
};

// Fifteen significant digits give the limits back as they were typed: 0.92 stays 0.92 instead of
// 0.92000000000000004, and 1e6 comes out as 1000000. The longest result, with sign, point and a
// three-digit exponent, is 22 characters, so the buffer suffices.
std::string cifra(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

// XML text: the table's words hold no markup but the unit's and description's letters.
std::string xml(std::string t) {
  std::string r;
  for (char c : t) r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  return r;
}

// A finite number as XML Schema writes a double: a point, digits, an optional exponent.
constexpr const char* kNumero = R"([+\-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+\-]?[0-9]+)?)";

// Writes the anonymous schema type for one field's text. For renNom, with range 0 to 1.1 and the
// lower end open, the facets are minExclusive 0 and maxInclusive 1.1.
std::string tipoSimple(const Campo& c) {
  std::string s;
  auto faceta = [&](const char* f, double v) { s += "<xs:" + std::string(f) + " value=\"" + cifra(v) + "\"/>"; };
  switch (c.tipo) {
    case Tipo::Real:
    case Tipo::Entero:
      // Real numbers restrict the schema's own type real, not xs:double, because xs:double also
      // admits INF and NaN. Integers use xs:integer, which refuses 2.0 as well as 2.5.
      s = c.tipo == Tipo::Real ? "<xs:simpleType><xs:restriction base=\"real\">"
                               : "<xs:simpleType><xs:restriction base=\"xs:integer\">";
      faceta(c.rango.minimoAbierto ? "minExclusive" : "minInclusive", c.rango.minimo);
      faceta(c.rango.maximoAbierto ? "maxExclusive" : "maxInclusive", c.rango.maximo);
      return s + "</xs:restriction></xs:simpleType>";
    case Tipo::Logico:
      // The values are listed because xs:boolean would refuse True, False and -1. The base
      // xs:token collapses surrounding blanks before comparing, so a value with spaces or line
      // breaks around it still matches.
      return "<xs:simpleType><xs:restriction base=\"xs:token\"><xs:enumeration value=\"True\"/>"
             "<xs:enumeration value=\"False\"/><xs:enumeration value=\"true\"/><xs:enumeration value=\"false\"/>"
             "<xs:enumeration value=\"1\"/><xs:enumeration value=\"0\"/><xs:enumeration value=\"-1\"/>"
             "</xs:restriction></xs:simpleType>";
    case Tipo::Lista:
      return "<xs:simpleType><xs:restriction base=\"lista\"/></xs:simpleType>";
    default:
      return "<xs:simpleType><xs:restriction base=\"xs:string\"/></xs:simpleType>";
  }
}

std::string campoXSD(const Campo& c) {
  std::string s = "<xs:element name=\"" + std::string(c.clave) + "\" minOccurs=\"" + (c.obligatorio ? "1" : "0") +
                  "\" maxOccurs=\"1\">";
  // Any type but a name list has plain text as its content, so a simple type is enough. Name lists
  // go on to a complex type with child elements.
  if (c.tipo != Tipo::Nombres) return s + tipoSimple(c) + "</xs:element>";
  // The repeated choice lets the children come in any order and number, including none, so an
  // empty list is valid.
  s += "<xs:complexType><xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">";
  std::string_view hijos = c.hijo;
  while (!hijos.empty()) {
    const size_t barra = hijos.find('|');
    s += "<xs:element name=\"" + std::string(hijos.substr(0, barra)) + "\" type=\"xs:string\"/>";
    // The end has to be tested apart: npos + 1 wraps to 0, and substr(0) would return the same
    // text forever. With "Terminal|UnidadTerminal" the first pass finds the bar at 8 and writes
    // Terminal; the second finds none, writes UnidadTerminal and empties the view.
    hijos = barra == std::string_view::npos ? std::string_view() : hijos.substr(barra + 1);
  }
  return s + "</xs:choice></xs:complexType></xs:element>";
}

std::string claseXSD(const Clase& k) {
  // xs:all lets the fields come in any order, each at most once. A repeated or unlisted element
  // makes the document invalid.
  std::string s = "<xs:element name=\"" + std::string(k.elemento) + "\"><xs:complexType><xs:all>";
  for (const Campo& c : k.campos) s += campoXSD(c);
  s += "</xs:all><xs:attribute name=\"nombre\" type=\"xs:string\" use=\"required\"/></xs:complexType>";
  // A zone is listed once in a system.
  for (const Campo& c : k.campos)
    if (std::string_view(c.clave) == "Zonas")
      s += "<xs:unique name=\"zona-repetida-" + std::string(k.elemento) +
           "\"><xs:selector xpath=\"Zonas/Zona\"/><xs:field xpath=\".\"/></xs:unique>";
  // Identity constraints must follow the complex type inside the element, so the uniqueness of
  // zones is added only after that type is closed. Its name includes the class because a schema
  // cannot hold two constraints of the same name and several systems have a Zonas list.
  return s + "</xs:element>";
}

// The selector of every class of a group, for its keys.
std::string selector(const char* grupo) {
  // Joins the paths with bars, as the selector syntax asks. For UnidadesTerminales the result is
  // Contenedor/UT_AguaCaliente | Contenedor/UT_ImpulsionAire | Contenedor/UT_ED_UnidadInterior.
  // The paths start at Edificio, the element that holds the keys; a group without classes gives an
  // empty string.
  std::string s;
  for (const Clase& k : kClases)
    if (std::string_view(k.grupo) == grupo) s += (s.empty() ? "" : " | ") + std::string("Contenedor/") + k.elemento;
  return s;
}

// Builds the schema as one string in document order: the shared simple types real, lista and
// grupo, then the nesting Definicion_Sistema, Edificio, Contenedor and the classes, and last the
// constraints of Edificio. The pieces are concatenated by hand, so each opened tag is closed in a
// later one.
std::string construyeEsquema() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
      "<xs:simpleType name=\"real\"><xs:restriction base=\"xs:double\"><xs:pattern value=\"";
  // Schema patterns must match the whole value, so the expression needs no anchors. It accepts 3,
  // -0.5, .5 and 1e-3, and refuses a decimal comma such as 0,92.
  s += kNumero;
  s += "\"/></xs:restriction></xs:simpleType>\n<xs:simpleType name=\"lista\"><xs:restriction base=\"xs:string\">"
       "<xs:pattern value=\"\\s*&quot;?(\\s*(";
  // A list is an optional quote, any number of items each ended by a semicolon or a slash, a last
  // item and an optional quote. Items may be missing, so 1;2/3, 1;;3 and an empty text all pass,
  // while 1 2 fails because a separator is needed between numbers. The quote is written as an
  // entity because it stands inside a quoted attribute.
  s += kNumero;
  s += ")?\\s*[;/])*\\s*(";
  s += kNumero;
  s += ")?\\s*&quot;?\\s*\"/></xs:restriction></xs:simpleType>\n<xs:simpleType name=\"grupo\"><xs:restriction "
       "base=\"xs:string\">";
  for (const char* g : kGrupos) s += "<xs:enumeration value=\"" + std::string(g) + "\"/>";
  s += "</xs:restriction></xs:simpleType>\n"
       "<xs:element name=\"Definicion_Sistema\"><xs:complexType><xs:sequence>"
       "<xs:element name=\"Edificio\"><xs:complexType><xs:sequence>"
       "<xs:element name=\"Contenedor\" minOccurs=\"0\" maxOccurs=\"unbounded\"><xs:complexType>"
       "<xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n";
  for (const Clase& k : kClases) s += claseXSD(k) + "\n";
  // The constraint named grupo allows each group name once per Edificio, so the entries of a group
  // cannot be spread over two Contenedor elements of the same name.
  s += "</xs:choice><xs:attribute name=\"nombre\" type=\"grupo\" use=\"required\"/></xs:complexType></xs:element>"
       "</xs:sequence><xs:attribute name=\"nombre\" type=\"xs:string\" use=\"required\"/></xs:complexType>\n"
       "<xs:unique name=\"grupo\"><xs:selector xpath=\"Contenedor\"/><xs:field xpath=\"@nombre\"/></xs:unique>\n";
  // Each name once in its group, and every list of a system naming what its group holds.
  const struct {
    // The group whose classes supply the names; selector() turns it into paths.
    const char* grupo;
    const char* clave;
    const char* referencia;  // the lists that name them
  } kClaves[] = {
      {"Equipos", "equipo", "Contenedor/*/Equipos/Equipo"},
      {"UnidadesTerminales", "unidad-terminal", "Contenedor/*/UnidadesTerminales/Terminal | Contenedor/*/UnidadesTerminales/UnidadTerminal"},
      {"DemandasACS", "demanda-de-ACS", "Contenedor/*/DemandasACS/DemandaACS"},
      {"Sistemas", "sistema", ""},
  };
  // The key makes nombre present and distinct across all classes of the group: a boiler and a heat
  // pump cannot share a name. The keyref then requires each listed name to equal one of those
  // keys. Both compare strings exactly, so case and blanks count. They sit on the same element,
  // Edificio, as a keyref has to find its key there or below.
  for (const auto& c : kClaves) {
    s += "<xs:key name=\"" + std::string(c.clave) + "\"><xs:selector xpath=\"" + selector(c.grupo) +
         "\"/><xs:field xpath=\"@nombre\"/></xs:key>\n";
    // Sistemas has an empty path because no list refers to systems; it gets the key alone.
    if (*c.referencia)
      s += "<xs:keyref name=\"ningun-" + std::string(c.clave) + "\" refer=\"" + c.clave + "\"><xs:selector xpath=\"" +
           c.referencia + "\"/><xs:field xpath=\".\"/></xs:keyref>\n";
  }
  s += "</xs:element></xs:sequence></xs:complexType></xs:element>\n</xs:schema>\n";
  return s;
}

// With no default in the switch, a compiler that checks enumerations can point out a new Tipo left
// without a name. The return after it covers values outside the enumeration.
const char* nombreTipo(Tipo t) {
  switch (t) {
    case Tipo::Real: return "número";
    case Tipo::Entero: return "número entero";
    case Tipo::Texto: return "texto";
    case Tipo::Nombre: return "nombre";
    case Tipo::Logico: return "True o False";
    case Tipo::Lista: return "lista de números separados por \";\"";
    case Tipo::Nombres: return "lista de nombres";
  }
  return "";
}

}  // namespace

// The message follows the open ends. The multiplier gives "ha de estar entre 1 y 10000", and
// renNom, open at 0, gives "ha de ser mayor que 0 y a lo sumo 1.1".
std::string Rango::Esperado() const {
  const std::string a = cifra(minimo), b = cifra(maximo);
  if (!minimoAbierto && !maximoAbierto) return "ha de estar entre " + a + " y " + b;
  return std::string("ha de ser ") + (minimoAbierto ? "mayor que " : "al menos ") + a + " y " +
         (maximoAbierto ? "menor que " : "a lo sumo ") + b;
}

std::span<const char* const> Grupos() { return kGrupos; }
std::span<const Relacion> Relaciones() { return kRelaciones; }
double EficienciaMaxima(std::string_view elemento) {
  for (const char* propio : {"renNom", "renCal", "renRef"})
    if (const Campo* c = Busca(elemento, propio)) return c->rango.maximo;
  double maximo = 0;
  for (const Relacion& r : kRelaciones)
    if (elemento == r.clase) maximo = std::max(maximo, r.maximo);
  return maximo;
}

const Rango& Multiplicador() { return kMultiplicadorCampo.rango; }
std::span<const Clase> Clases() { return kClases; }

// Exact, case-sensitive comparison over the whole table; null when no class has that element name.
const Clase* BuscaClase(std::string_view elemento) {
  for (const Clase& k : kClases)
    if (elemento == k.elemento) return &k;
  return nullptr;
}

// Null covers both an unknown class and a class without that key, so a caller that needs to tell
// them apart has to ask BuscaClase first.
const Campo* Busca(std::string_view elemento, std::string_view clave) {
  if (const Clase* k = BuscaClase(elemento))
    for (const Campo& c : k->campos)
      if (clave == c.clave) return &c;
  return nullptr;
}

// For callers that name a field known to be numeric: a misspelt name or a text field throws
// std::logic_error instead of giving a false limit. Use Busca when the field may be absent. The
// limit functions below go through here and throw in the same cases.
const Rango& RangoDe(std::string_view elemento, std::string_view clave) {
  const Campo* c = Busca(elemento, clave);
  if (!c || (c->tipo != Tipo::Real && c->tipo != Tipo::Entero))
    throw std::logic_error("campo sin rango en la tabla de sistemas: " + std::string(elemento) + " " + std::string(clave));
  return c->rango;
}

// Finds the range that holds for a key whatever the class within the group. Classes without the
// key do not count; two classes that differ, or a group where none has it, give null. For Equipos,
// dtTermostato gives 0.1 to 10.
const Rango* RangoComun(std::string_view grupo, std::string_view clave) {
  const Rango* comun = nullptr;
  for (const Clase& k : kClases) {
    if (grupo != k.grupo) continue;
    for (const Campo& c : k.campos) {
      if (clave != c.clave || (c.tipo != Tipo::Real && c.tipo != Tipo::Entero)) continue;
      const Rango& r = c.rango;
      // The open ends are compared along with the limits, since positivo and cerrado(0, ...) with
      // the same maximum differ only in whether 0 is allowed.
      if (comun && (comun->minimo != r.minimo || comun->maximo != r.maximo || comun->minimoAbierto != r.minimoAbierto ||
                    comun->maximoAbierto != r.maximoAbierto))
        return nullptr;
      comun = &r;
    }
  }
  return comun;
}

// The least float a control may offer. An open end is itself not allowed, so the next float above
// it is taken: for a capacity open at 0 that is a tiny positive number, not 0.
float MinimoReal(std::string_view elemento, std::string_view clave) {
  const Rango& r = RangoDe(elemento, clave);
  const float m = static_cast<float>(r.minimo);
  return r.minimoAbierto ? std::nextafter(m, std::numeric_limits<float>::infinity()) : m;
}

// Mirrors MinimoReal: an excluded maximum steps down to the float just below it, an included one
// is returned as converted.
float MaximoReal(std::string_view elemento, std::string_view clave) {
  const Rango& r = RangoDe(elemento, clave);
  const float m = static_cast<float>(r.maximo);
  return r.maximoAbierto ? std::nextafter(m, -std::numeric_limits<float>::infinity()) : m;
}

// At an open end, floor plus 1 skips the excluded limit, which ceil would return: open at 0 gives
// 1. At a closed end ceil stays inside the range: 1 gives 1 and 0.1 gives 1.
int MinimoEntero(std::string_view elemento, std::string_view clave) {
  const Rango& r = RangoDe(elemento, clave);
  return static_cast<int>(r.minimoAbierto ? std::floor(r.minimo) + 1 : std::ceil(r.minimo));
}

// The same reasoning from above: a closed 1.1 gives 1, and an open 10 gives 9, because ceil leaves
// 10 and the subtraction removes the excluded value.
int MaximoEntero(std::string_view elemento, std::string_view clave) {
  const Rango& r = RangoDe(elemento, clave);
  return static_cast<int>(r.maximoAbierto ? std::ceil(r.maximo) - 1 : std::floor(r.maximo));
}

// Built on the first call and kept; initialization of a local static is thread-safe, and the
// reference stays valid afterwards.
const std::string& Esquema() {
  static const std::string esquema = construyeEsquema();
  return esquema;
}

// Returns the child names that may appear inside an element, following the nesting of the schema:
// the three fixed outer levels, then the fields of a class, then the children of a name list. An
// unknown element, or a field with plain text, gives an empty vector.
std::vector<std::string> Conocidos(const std::string& elemento) {
  std::vector<std::string> v;
  if (elemento == "Definicion_Sistema") return {"Edificio"};
  if (elemento == "Edificio") return {"Contenedor"};
  if (elemento == "Contenedor") {
    for (const Clase& k : kClases) v.emplace_back(k.elemento);
    return v;
  }
  if (const Clase* k = BuscaClase(elemento)) {
    for (const Campo& c : k->campos) v.emplace_back(c.clave);
    return v;
  }
  // List fields are recognised by key in whichever class has them, so a name can repeat: Equipos
  // belongs to three systems and gives Equipo three times. Callers should treat the result as a
  // set.
  for (const Clase& k : kClases)
    for (const Campo& c : k.campos)
      if (c.tipo == Tipo::Nombres && elemento == c.clave)
        for (std::string_view h = c.hijo; !h.empty();) {
          const size_t barra = h.find('|');
          v.emplace_back(h.substr(0, barra));
          h = barra == std::string_view::npos ? std::string_view() : h.substr(barra + 1);
        }
  return v;
}

// Checks a document against the schema, with a vocabulary that supplies the known names and the
// allowed ranges. The ratios of kRelaciones are not in the schema, which tests each field alone;
// they are available through Relaciones().
std::vector<std::string> Fallos(const std::string& fichero, const std::string& texto) {
  lecturaxml::Vocabulario v;
  v.conocidos = Conocidos;
  v.esperado = [](const std::string& elemento, const std::string& campo) {
    const Campo* c = Busca(elemento, campo);
    // An empty string means that the field has no range to quote, either because it is not numeric
    // or because the class does not have it.
    return c && (c->tipo == Tipo::Real || c->tipo == Tipo::Entero) ? c->rango.Esperado() : std::string();
  };
  return lecturaxml::Fallos(fichero, texto, Esquema(), v);
}

// Writes one line per field in table order, for example "Equipos EQ_Caldera capNom: número, kW, ha
// de ser mayor que 0 y a lo sumo" followed by the limit and the description in parentheses.
std::string Listado() {
  std::string s;
  for (const Clase& k : kClases)
    for (const Campo& c : k.campos) {
      s += std::string(k.grupo) + " " + k.elemento + " " + c.clave + ": " + nombreTipo(c.tipo);
      // Fields without a unit hold an empty string, not null, so testing the first character is
      // enough to leave out the comma.
      if (*c.unidad) s += ", " + std::string(c.unidad);
      if (c.tipo == Tipo::Real || c.tipo == Tipo::Entero) s += ", " + c.rango.Esperado();
      if (c.tipo == Tipo::Nombres) s += " (" + std::string(c.hijo) + ")";
      s += c.obligatorio ? ", obligatorio" : "";
      s += " (" + std::string(c.que) + ")\n";
    }
  return s;
}

}  // namespace campossistemas
