/*
 * Holds one table of the project language: the kinds of object, the keywords of each kind, and
 * their types, ranges, defaults and starting values. The table is built on first use and stays
 * unchanged, so the name index and the callers may keep pointers into it. A text is checked by
 * splitting it into objects with lee and running Comprobacion over the result, which gathers
 * messages in Spanish up to a limit. Readers ask the same table for declarations, defaults and
 * starting values, and may report the keywords they read through Leida. The state that changes is
 * the watch mode, an atomic, and the set of undeclared keywords already reported, which a mutex
 * guards.
 */
#include "core/DeclaracionesBDL.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/Asercion.h"
#include "core/PalabraCercana.h"
#include "core/Texto1252.h"

namespace declaracionesbdl {

namespace {

// Stands for no limit on that side. CompruebaNumero and Rango compare a bound with it, so a true
// limit must stay smaller than this in size. With 0 and kSin as bounds, a key is tested from below
// alone and Rango prints "de al menos 0".
constexpr double kSin = 1e30;
// Physical bounds shared by many keywords: a site a building stands on, the biggest
// element, the most layers of a construction, the most copies of a floor or a space.
constexpr double kCoordenada = 100000;   // m from the project's origin
constexpr double kLongitud = 10000;      // m, the longest side of any element
constexpr double kEspesorMaximo = 10;    // m, the thickest layer
constexpr double kTransmitancia = 10;    // W/m2K: a single pane of glass is about 5.8
// Limits both lists of LAYERS, MATERIAL and THICKNESS, which must be of equal length; one constant
// keeps the two limits together.
constexpr int kCapasMaximas = 100;
constexpr double kMultiplicador = 10000;
constexpr double kRenovaciones = 100;    // air changes per hour
// Bounds the four fractions of DESCRIPTION-CONDICTION too, where the unit is another, so a new
// value here moves those limits as well.
constexpr double kDensidadPotencia = 1000;  // W/m2 of lighting, equipment or people
constexpr double kVentana = 1000;        // m, the widest or tallest window
constexpr double kAlturaEspacio = 100;   // m, the tallest space (an atrium) from floor to ceiling
constexpr double kDensidadMaxima = 25000;        // kg/m3: osmium is 22 600
constexpr double kCalorEspecificoMaximo = 20000;  // J/kgK: hydrogen is 14 300

// The keyword's declaration, in short.
Clave real(const char* k, const char* u, double mn, double mx, const char* d = "") {
  // The texts are stored as pointers and not copied, which is why the callers pass literals: they
  // last as long as the table. An empty default means that none is declared, and PorDefectoTexto
  // asserts against asking for it.
  Clave c{k, Tipo::Real};
  c.unidad = u;
  c.minimo = mn;
  c.maximo = mx;
  c.defecto = d;
  return c;
}
// A number that must be above its minimum.
Clave positivo(const char* k, const char* u, double mx, const char* d = "") {
  // The minimum stays 0 but is open, so 0 itself is refused. For a height with a maximum of 100, 0
  // fails, 0.01 and 100 pass, and Rango writes "de más de 0 a 100 m".
  Clave c = real(k, u, 0, mx, d);
  c.minimoAbierto = true;
  return c;
}
// The bounds are doubles, as for a real, and the value is read as one too; CompruebaNumero then
// asks that it equal its own floor. So "3.0" is accepted as an integer and "3.5" is not.
Clave entero(const char* k, double mn, double mx, const char* d = "") {
  Clave c{k, Tipo::Entero};
  c.minimo = mn;
  c.maximo = mx;
  c.defecto = d;
  return c;
}
Clave texto(const char* k, const char* d = "") {
  Clave c{k, Tipo::Texto};
  c.defecto = d;
  return c;
}
// The set is one string with its words parted by "|", so no word may hold that sign. Words are
// compared whole and by case: "yes" is not in "YES|NO".
Clave palabra(const char* k, const char* conjunto, const char* d = "") {
  Clave c{k, Tipo::Palabra};
  c.palabras = conjunto;
  c.defecto = d;
  return c;
}
Clave siNo(const char* k, const char* d = "") { return palabra(k, "YES|NO", d); }
// Takes whatever stands to the end of the line: CompruebaValor returns without looking at it. It
// suits values that follow none of the other forms.
Clave linea(const char* k) { return Clave{k, Tipo::Linea}; }
// A name of an object of those kinds; enFichero: the file itself must hold it.
Clave referencia(const char* k, const char* clases, bool enFichero) {
  // The kinds are a set parted by "|", read with enConjunto. With enFichero false a name that no
  // object of the text bears is accepted, but a name borne there by objects of other kinds alone
  // is still refused.
  Clave c{k, Tipo::Referencia};
  c.palabras = clases;
  c.enFichero = enFichero;
  return c;
}
// A count of 0 means no limit on that side: "1, 0" is at least one value, "0, 0" any number of
// them, "4, 4" exactly four. The range and the open minimum apply to each value of the list, not
// to the list as a whole.
Clave listaReales(const char* k, const char* u, double mn, double mx, int nmin, int nmax, bool abierto = false) {
  Clave c = real(k, u, mn, mx);
  c.tipo = Tipo::ListaReales;
  c.minimoAbierto = abierto;
  c.valoresMinimos = nmin;
  c.valoresMaximos = nmax;
  return c;
}
Clave listaEnteros(const char* k, double mn, double mx, int nmin, int nmax) {
  Clave c = entero(k, mn, mx);
  c.tipo = Tipo::ListaEnteros;
  c.valoresMinimos = nmin;
  c.valoresMaximos = nmax;
  return c;
}
Clave listaTextos(const char* k, int nmin, int nmax) {
  Clave c{k, Tipo::ListaTextos};
  c.valoresMinimos = nmin;
  c.valoresMaximos = nmax;
  return c;
}
Clave listaReferencias(const char* k, const char* clases, bool enFichero, int nmin, int nmax) {
  Clave c = referencia(k, clases, enFichero);
  c.tipo = Tipo::ListaReferencias;
  c.valoresMinimos = nmin;
  c.valoresMaximos = nmax;
  return c;
}
// Wraps any other declaration, taking a copy and returning it marked. The mark is looked at when
// an object is checked; SET-DEFAULT blocks and the keys outside any object may leave the key out.
Clave requerida(Clave c) {
  c.requerida = true;
  return c;
}
// What a new object of the program holds, where it is not what a reader takes when absent.
Clave alCrear(Clave c, const char* valor) {
  // InicialTexto takes this value before the default, and PorDefectoTexto does not look at it. In
  // BUILD-PARAMETERS, CLASE-HIGROMETRIA reads as 5 when absent and starts at 3 in a new object.
  c.alCrear = valor;
  return c;
}

// Shared by the TYPE of SPACE and the TYPE of SYSTEM-CONDITIONS: a word added here is accepted in
// both.
const char* const kTiposEspacio = "CONDITIONED|UNCONDITIONED|UNHABITED";
const char* const kTiposHorario = "FRACTION|TEMPERATURE|ON/OFF|MULTIPLIER";
// A wall's CONSTRUCTION may name an object of either kind, so both count as the right kind in
// CompruebaReferencia.
const char* const kConstrucciones = "LAYERS|CONSTRUCTION";

// What every wall kind takes: its place, its construction, its own geometry.
std::vector<Clave> claveMuro(std::vector<Clave> propias) {
  // The common keys come first and the kind's own are appended. A kind's own key must not repeat a
  // common one: CompruebaObjeto takes the last declaration of a name and the index the first, so
  // the check and the defaults would follow different declarations.
  std::vector<Clave> v = {
      texto("LOCATION"),
      referencia("CONSTRUCTION", kConstrucciones, false),
      siNo("COMPROBAR-REQUISITOS-MINIMOS", "YES"),
      referencia("POLYGON", "POLYGON", true),
      real("X", "m", -kCoordenada, kCoordenada),
      real("Y", "m", -kCoordenada, kCoordenada),
      real("Z", "m", -kCoordenada, kCoordenada),
      real("AZIMUTH", "°", -360, 360),
      real("TILT", "°", 0, 180),
      // A wall stands in one space, at most as tall as the tallest.
      positivo("HEIGHT", "m", kAlturaEspacio),
      positivo("WIDTH", "m", kLongitud),
      texto("TIPOELEMENTO_CA"),
      listaReferencias("VENTILATION-ELEMENT", "VENTILATION-ELEMENT", false, 0, 0),
      texto("ROOFPOND"),
      texto("PDEC"),
      texto("AIRRADIATOR"),
      real("U-VALUE", "W/m2K", 0, kTransmitancia),
      listaTextos("CAPACIDADES-ADICIONALES", 0, 0),
      referencia("SPACE-VENTILATION", "SPACE-VENTILATION", true),
  };
  v.insert(v.end(), propias.begin(), propias.end());
  return v;
}

// The keys outside any object, the general data and the forms' defaults.
void fueraDeObjetos(std::vector<Clase>& d) {
  // Keys outside any object: the change flags, the library's origin and the engine's
  // defaults the project carries (they prevail over the installation's defaults file).
  d.push_back({"", "fuera de un objeto", {
      palabra("CAMBIO", "SI|NO|YES", "NO"), palabra("CAMBIO-BRIMSEL", "SI|NO|YES", "NO"), palabra("TEMPLARY", "USER|LIBRARY|PROYECTO|STANDARD", "USER"),
      texto("PROGRAM", "DEMANDA"),
      real("DEMANDA-MINIMA-CALEFACCION", "kWh/m2", -kSin, kSin), real("DEMANDA-MINIMA-REFRIGERACION", "kWh/m2", -kSin, kSin),
      siNo("STOP-AFTER-MINIMUM-REQUIREMENTS"), real("LONGITUD-DE-REFERENCIA", "°", -180, 180),
      positivo("ROCP", "J/m3K", 1e5, "1212"), positivo("DELTAT", "s", 86400, "3600"), positivo("FURN-CP", "J/kgK", 1e5),
      real("FURN-FRACTION", "", 0, 1), real("FURN-WEIGHT", "kg/m2", 0, 10000),
      entero("NINT-WF", 1, 100000), entero("MAX-DEN", 0, 100), entero("MIN-NUM", 0, 1000), entero("MAX-NUM", 0, 1000),
      positivo("HCINT", "W/m2K", 100), positivo("HRINT", "W/m2K", 100), positivo("HCINT-HOR", "W/m2K", 100),
      positivo("HRINT-HOR", "W/m2K", 100), real("HPINT", "", 0, 100), real("HPOUT", "", 0, 100),
      real("PERMEABILIDAD", "m3/hm2", 0, 1000), positivo("DELTAP-ENSAYO-PERMEABILIDAD", "Pa", 10000),
      real("ALTURA-FORJADO", "m", 0, kEspesorMaximo), positivo("VAPOUR-DIFFUSIVITY-FACTOR", "", 1e6),
      real("ANCHO-P", "m", 0, kLongitud), real("ALTO-P", "m", 0, kLongitud), real("ANCHO-V", "m", 0, kLongitud),
      real("ALTO-V", "m", 0, kLongitud), real("CD-P", "", 0, 1), real("CD-V", "", 0, 1), real("H0", "m", 0, kLongitud),
      real("ARF-P", "", 0, 1), real("ARF-V", "", 0, 1), real("LONG-LEAK", "m", 0, kLongitud), real("C-LEAK", "", 0, kSin),
      real("N-LEAK", "", 0, 1), real("H-LEAK", "m", 0, kLongitud), real("SUP-CR", "m2", 0, kSin), real("C-CR", "", 0, kSin),
      real("N-CR", "", 0, 1), real("H-CR", "m", 0, kLongitud), entero("NUM-HORAS", 1, 8784),
      entero("NUM-PUN-VEN", 1, 10000), entero("NUM-PUN-MUR", 1, 10000), real("FF-SKY-C", "", 0, 1),
      positivo("HCEXT", "W/m2K", 1000), positivo("HREXT", "W/m2K", 1000), entero("DISCR-FI", 1, 10000),
      entero("DISCR-TE", 1, 10000), texto("SPACER-TYPE"), real("FRAME-WIDTH", "m", 0, 5), real("FRAME-ABS", "", 0, 1),
      positivo("FRAME-CONDUCT", "W/m2K", kTransmitancia), real("RH-MAX", "%", 0, 100), real("RH-MIN", "%", 0, 100),
      entero("JET-PARTITION", 0, 1000), entero("CROSS-PARTITION", 0, 1000), positivo("AIR-TEMPERATURE", "K", 400),
      entero("X-PARTITION", 0, 1000), entero("Y-PARTITION", 0, 1000), entero("Z-PARTITION", 0, 1000),
      real("RV_PARTITION", "", 0, kSin), real("ABS-CORTA", "", 0, 1), real("EMISIVIDAD", "", 0, 1),
      entero("PILARES-POR-ZONA", 0, 100000), real("GROUND-R", "", 0, kSin), real("GROUND-REFLECTANCE", "", 0, 1),
      positivo("GROUND-RO", "kg/m3", 1e5), real("GROUND-RV", "", 0, kSin), positivo("GROUND-K", "W/mK", 100),
      real("GROUND-L", "m", 0, kLongitud), real("GROUND-L2DSTEADY", "W/mK", -kSin, kSin), positivo("GROUND-SH", "J/kgK", 1e5),
      real("GROUND-EIT", "", -kSin, kSin), real("GROUND-ZGROUND", "m", -kLongitud, kLongitud),
      real("GROUND-HEIGHT", "m", -kLongitud, kLongitud), real("TINIFINITEDIFFERENCES", "°C", -100, 100),
      positivo("TAUMUROANCHO", "s", kSin), entero("NFRMUROS", 1, 100000), positivo("EIGENRATIO", "", kSin),
      palabra("INTERNAL-PARTITIONS", "CUSTOM|DEFAULT|DEFAULT-ADDED"), real("ABS_PARTITION", "", 0, 1),
      real("EMI_PARTITION", "", 0, 1), positivo("CON_PARTITION", "W/mK", 1000), positivo("TH_PARTITION", "m", kEspesorMaximo),
      positivo("DEN_PARTITION", "kg/m3", 1e5), positivo("SH_PARTITION", "J/kgK", 1e5), real("RES_PARTITION", "m2K/W", 0, 1000),
      palabra("TYPE_PARTITION", "U-VALUE|LAYERS|PROPERTIES|RESISTANCE"), positivo("U_PARTITION", "W/m2K", 1000),
      real("LINEAR-THERMAL-TRANSMITTANCE", "W/mK", -10, 10), entero("MULTIPLICADOR-CONTORNOS", 0, 1000),
      real("TOLERANCIA-PTL", "m", 0, kLongitud), real("TOL-HOR-FRENTE-FORJADO", "°", 0, 360),
      listaTextos("NO-HABITABLES", 0, 0), siNo("AUTOMATIC-SHUTTER"),
      real("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", "", 0, 1), real("SHUTTER-CONDUCTANCE-FACTOR", "", 0, 1),
      real("SHUTTER-PERCENTAGE", "", 0, 1), texto("CALCULATION-METHOD", "INDIRECTO"), texto("BUILDING-TYPE", "OBJETO"),
      listaTextos("SISTEMAS-CALEFACCION", 0, 0), listaReales("RENDIMIENTOS-CALEFACCION", "", 0, kSin, 0, 0),
      listaTextos("COMBUSTIBLE-CALEFACCION", 0, 0), listaReales("PODER-CALORIFICO", "", 0, kSin, 0, 0),
      listaTextos("SISTEMAS-REFRIGERACION", 0, 0), listaReales("RENDIMIENTOS-REFRIGERACION", "", 0, kSin, 0, 0),
      listaTextos("COMBUSTIBLE-REFRIGERACION", 0, 0), listaEnteros("HEATING-PERIOD", 1, 12, 0, 12),
      positivo("HEIGHT", "m", kLongitud), real("AREA", "m2", 0, kSin), texto("TYPE"),
      // The wind the special elements' ventilation takes.
      listaReales("WIND-VELOCITY", "m/s", 0, 100, 1, 0), real("OUTDOOR-PRESSURE", "Pa", -kSin, kSin),
      listaReales("WIND-ANGLE", "°", -360, 360, 1, 0), linea("AMBIENT-TYPE"),
  }});
  d.push_back({"DESCRIPTION", "los datos generales", {
      texto("PROJECTNAME"), texto("COMMUNITY"), texto("LOCALITY"), texto("ADDRESS"), texto("AUTHOR"),
      texto("AUTHOR-VALUE"), texto("E-MAIL"), texto("PHONE"), texto("COMON-LOCALITY"), real("ANGLE", "°", -360, 360, "0"),
      texto("LOCALIDAD"), texto("NOMBRE-PROYECTO"), texto("ZONA-CLIMATICA"),
  }});
  {
    // The form's defaults of a new element: what each new wall, window and report takes.
    Clase c{"DEFECTOS", "los valores por defecto", {}};
    // The names in these loops are literals, so the pointer each declaration keeps stays good
    // after the loop ends; a name put together at run time would not.
    for (const char* k : {"PEConstruccionV", "PEConstruccionH", "CUConstruccion", "TEConstruccion",
                          "MedianerasConstruccion", "ParticionesInterioresConstruccion", "ForjadosExteriores",
                          "ForjadosTerreno", "VTIPO", "POSITION-LAMAS", "Moneda"})
      c.claves.push_back(texto(k));
    c.claves.push_back(real("PEInclinacion", "°", 0, 180));
    // The sign of the minimum hangs on the first two letters. VX, VY and VRetranqueo may go down
    // to -10000 m, while the names that go on with "l" after the V, and those without a V, start
    // at 0. A name added here falls on one side or the other by its spelling.
    for (const char* k : {"VX", "VY", "VRetranqueo", "VlongLD", "VlongLA", "VlongLB", "VlongLH", "VlongOD", "VlongOA",
                          "VlongOB", "VlongOW", "VlongRD", "VlongRA", "VlongRB", "VlongRH", "LAMAS-WIDTH",
                          "LAMAS-DISTANCE", "GAlturaEspacios", "Radio", "RadioSeleccion", "TamCuad", "ALTURA-FORJADO"})
      c.claves.push_back(real(k, "m", k[0] == 'V' && k[1] != 'l' ? -kLongitud : 0, kLongitud));
    for (const char* k : {"VAnchura", "VAltura"}) c.claves.push_back(real(k, "m", 0, kLongitud));
    for (const char* k : {"Vangulo", "LAMAS-ANGLE"}) c.claves.push_back(real(k, "°", -360, 360));
    for (const char* k : {"LAMAS-TRANSMISIVITY", "LAMAS-REFLECTIVITY", "ABS-CORTA", "EMISIVIDAD", "FURN-FRACTION",
                          "GROUND-REFLECTANCE"})
      c.claves.push_back(real(k, "", 0, 1));
    for (const char* k : {"ETAncho", "ETAlto"}) c.claves.push_back(positivo(k, "m", kCoordenada));
    for (const char* k : {"UCubierta", "UCExterior", "UCTerreno", "UForjado", "UMedianera"})
      c.claves.push_back(real(k, "W/m2K", 0, kTransmitancia));
    for (const char* k : {"PesoCubierta", "PesoCExterior", "PesoCTerreno", "PesoForjado", "PesoMedianera"})
      c.claves.push_back(real(k, "kg/m2", 0, 1e5));
    for (const char* k : {"PosicionCubierta", "PosicionCExterior", "PosicionCTerreno", "PosicionForjado",
                          "PosicionMedianera", "REPREEJE", "Marcar3D", "MarcarCub", "Triangular", "calDemanda",
                          "calPunta"})
      c.claves.push_back(entero(k, 0, 10));
    for (const char* k : {"cbDatosGeneralesD", "cbCarConst", "cbInformeDemanda", "cbResEdiD", "cbResPorEspD", "cbResEsp",
                          "cbDesgloseConcept", "cbDesgloseCompo", "cbInformePunta", "cbTPCal", "cbTPRef", "cbEvoCalLoc",
                          "cbEvoRefLoc", "cbEvoCalBat", "cbEvoRefBat", "cbTPCalC", "cbTPRefC", "cbEvoCalLocC",
                          "cbEvoRefLocC", "cbEvoCalBatC", "cbEvoRefBatC", "cbGraficosAd"})
      c.claves.push_back(entero(k, 0, 1));
    for (const char* k : {"COPCal", "COPRef"}) c.claves.push_back(positivo(k, "", 100));
    for (const char* k : {"CosteEnerCal", "CosteEnerRef", "CosteInstalCal", "CosteInstalRef"})
      c.claves.push_back(real(k, "", 0, kSin));
    for (const char* k : {"FSimultCal", "FSimultRef"}) c.claves.push_back(real(k, "%", 0, 100));
    c.claves.push_back(entero("NPERF", 0, 1000));
    c.claves.push_back(listaReales("CostePerfiles", "", 0, kSin, 0, 0));
    c.claves.push_back(real("DEMANDA-MINIMA-CALEFACCION", "kWh/m2", -kSin, kSin));
    c.claves.push_back(real("DEMANDA-MINIMA-REFRIGERACION", "kWh/m2", -kSin, kSin));
    c.claves.push_back(real("FURN-WEIGHT", "kg/m2", 0, 10000));
    c.claves.push_back(positivo("GROUND-K", "W/mK", 100));
    d.push_back(c);
  }
}

// The drawing's own objects: work space, background plane, auxiliary lines, shades.
void planosYSombras(std::vector<Clase>& d) {
  d.push_back({"WORK-SPACE", "el plano de trabajo", {
      positivo("WIDTH", "m", kCoordenada), positivo("HIGHT", "m", kCoordenada), real("Z", "m", -kCoordenada, kCoordenada),
      texto("BULB-TRA"), texto("BULB-REF"), real("TRAN", "", 0, 1), real("REFL", "", 0, 1),
  }});
  d.push_back({"PLANE", "el plano de fondo", {
      texto("PLANE_TYPE"), texto("FILE"), positivo("UNIT", "", kSin), real("X", "m", -kCoordenada, kCoordenada),
      real("Y", "m", -kCoordenada, kCoordenada), real("Z", "m", -kCoordenada, kCoordenada), listaTextos("ACADLAYER", 0, 0),
      real("XC1", "m", -kCoordenada, kCoordenada), real("YC1", "m", -kCoordenada, kCoordenada),
      real("XC2", "m", -kCoordenada, kCoordenada), real("YC2", "m", -kCoordenada, kCoordenada),
      palabra("FIRST", "TRUE|FALSE"),
  }});
  // The value after the keys lets the kind take corner keys V1, V2… beside those declared. The
  // rule of three corners in sequence is not applied here: CompruebaObjeto keeps it for POLYGON.
  d.push_back({"AUX-LINE", "la línea auxiliar", {
      texto("TYPE"), real("X0", "m", -kCoordenada, kCoordenada), real("Y0", "m", -kCoordenada, kCoordenada),
      real("Z0", "m", -kCoordenada, kCoordenada), real("X1", "m", -kCoordenada, kCoordenada),
      real("Y1", "m", -kCoordenada, kCoordenada), real("Z1", "m", -kCoordenada, kCoordenada), texto("OWNERF"),
      texto("OWNERS"),
  }, true});
  d.push_back({"BUILDING-SHADE", "la sombra", {
      // The engine takes "default.bulb" for an absent schedule; a new shade names "Default.bulb".
      alCrear(texto("BULB-TRA"), "Default.bulb"), alCrear(texto("BULB-REF"), "Default.bulb"), real("TRAN", "", 0, 1, "0"),
      real("REFL", "", 0, 1, "0.7"), real("X", "m", -kCoordenada, kCoordenada, "0"),
      real("Y", "m", -kCoordenada, kCoordenada, "0"), real("Z", "m", -kCoordenada, kCoordenada, "0"),
      positivo("HEIGHT", "m", kLongitud), positivo("WIDTH", "m", kLongitud), real("TILT", "°", 0, 180, "90"),
      real("AZIMUTH", "°", -360, 360, "0"), referencia("POLYGON", "POLYGON", true),
  }, true});
  // Declares no key of its own: whatever is not a corner is reported as unknown. It is also the
  // one kind held to at least three corners numbered without a gap.
  d.push_back({"POLYGON", "el polígono", {}, true});
}

// The construction library: materials, layers, glazing, frames, gaps, bridges.
void materiales(std::vector<Clase>& d) {
  d.push_back({"MATERIAL", "el material", {
      texto("NAME"), texto("GROUP"), texto("IMAGE"), texto("NAME_BRIMSEL"), siNo("LIBRARY"), siNo("UTIL"),
      siNo("OBSOLETE"), palabra("TYPE", "PROPERTIES|RESISTANCE"), positivo("THICKNESS", "m", kEspesorMaximo),
      siNo("THICKNESS_CHANGE"), real("THICKNESS_MAX", "m", 0, kEspesorMaximo), real("THICKNESS_MIN", "m", 0, kEspesorMaximo),
      real("CONDUCTIVITY", "W/mK", 0.001, 1000), positivo("DENSITY", "kg/m3", kDensidadMaxima),
      positivo("SPECIFIC-HEAT", "J/kgK", kCalorEspecificoMaximo), positivo("RESISTANCE", "m2K/W", 100), real("VAPOUR-RESISTIVITY", "", 0.055, kSin),
      // Air's is 1: no material lets vapour through more easily.
      real("VAPOUR-DIFFUSIVITY-FACTOR", "", 1, kSin),
  }});
  // The lists pair by position, a thickness for each material. Here each is checked by itself,
  // with a thickness of 0 refused by the open minimum; that both have the same length is checked
  // later in CompruebaCapas.
  d.push_back({"LAYERS", "la composición de cerramiento", {
      texto("GROUP"), texto("NAME"), texto("NAME_BRIMSEL"),
      requerida(listaReferencias("MATERIAL", "MATERIAL", false, 1, kCapasMaximas)),
      requerida(listaReales("THICKNESS", "m", 0, kEspesorMaximo, 1, kCapasMaximas, true)), siNo("LIBRARY"), siNo("UTIL"),
  }});
  // The two values at the end say that it has no corners and that it may be given again under the
  // same name, provided the lines are the same. Any other kind given twice is reported.
  d.push_back({"CONSTRUCTION", "la construcción", {
      palabra("TYPE", "LAYERS|U-VALUE"), referencia("LAYERS", "LAYERS", true), positivo("U-VALUE", "W/m2K", kTransmitancia),
  }, false, true});
  d.push_back({"GLASS-TYPE", "el vidrio", {
      texto("NAME"), texto("GROUP"), palabra("TYPE", "SHADING-COEF"), real("SHADING-COEF", "", 0, 1),
      positivo("GLASS-CONDUCTANCE", "W/m2K", kTransmitancia), texto("NAME_BRIMSEL"), siNo("LIBRARY"), siNo("UTIL"),
      siNo("CHANGE"),
  }});
  d.push_back({"NAME-FRAME", "el marco", {
      texto("NAME"), texto("GROUP"), real("FRAME-WIDTH", "m", 0, 5), positivo("FRAME-CONDUCT", "W/m2K", kTransmitancia),
      real("FRAME-ABS", "", 0, 1), texto("NAME_BRIMSEL"), siNo("LIBRARY"), siNo("UTIL"),
  }});
  d.push_back({"GAP", "el hueco", {
      texto("NAME"), texto("GROUP"), texto("GROUP-GLASS"), referencia("GLASS-TYPE", "GLASS-TYPE", false),
      texto("GROUP-FRAME"), referencia("NAME-FRAME", "NAME-FRAME", false), real("PORCENTAGE", "%", 0, 100),
      real("INF-COEF", "m3/hm2", 0, 1000), texto("NAME_BRIMSEL"), siNo("LIBRARY"), siNo("UTIL"), siNo("ISDOOR", "NO"),
      real("SHADING-COEF", "", 0, 1), positivo("GLASS-CONDUCTANCE", "W/m2K", kTransmitancia),
      positivo("FRAME-CONDUCT", "W/m2K", kTransmitancia), real("FRAME-ABS", "", 0, 1),
      listaTextos("CAPACIDADES-ADICIONALES", 0, 0),
  }});
  d.push_back({"BRIDGE", "el puente térmico de la librería", {
      texto("NAME"), texto("GROUP"), texto("IMAGE"), siNo("LIBRARY"), texto("ZONE"),
      real("FI", "W/mK", -10, 10), real("FRSI", "", 0, 1),
  }});
}

// The building: its parameters, floors, spaces, walls, windows and bridges.
void edificio(std::vector<Clase>& d) {
  // Each key is checked here by itself, so day 31 passes for any month. CompruebaHorario then
  // compares the day with the month, when the object gives both.
  d.push_back({"RUN-PERIOD-PD", "el periodo de cálculo", {
      entero("END-MONTH", 1, 12, "12"), entero("END-DAY", 1, 31, "31"),
  }});
  d.push_back({"BUILD-PARAMETERS", "los datos del edificio", {
      real("LATITUDE", "°", 26, 45), real("ALTITUDE", "m", -500, 5000), siNo("ISPENINSULAR", "YES"),
      real("AZIMUTH", "°", -360, 360, "0"), alCrear(entero("CLASE-HIGROMETRIA", 1, 5, "5"), "3"),
      real("ANGLE", "°", -360, 360, "0"),
      listaEnteros("HEATING-PERIOD", 1, 12, 0, 12), listaEnteros("COOLING-PERIOD", 1, 12, 0, 12),
      palabra("INTERNAL-PARTITIONS", "CUSTOM|DEFAULT|DEFAULT-ADDED"),
      palabra("TYPE-BUILD", "Unifamiliar|Bloque|Terciario|Vivienda", "Unifamiliar"),
      real("HR", "1/h", 0, kRenovaciones, "1"), siNo("STOP-AFTER-MINIMUM-REQUIREMENTS", "YES"), texto("REFCATASTRAL", "-"),
      entero("EDIFICIONUEVO", 0, 1, "0"), texto("NOMBRE"), texto("LOCALIDAD"), texto("ZONE"), texto("COND-OPER"),
      texto("TYPE-OPER"), real("X-REF", "m", -kCoordenada, kCoordenada, "0"),
      real("Y-REF", "m", -kCoordenada, kCoordenada, "0"), alCrear(entero("END-MONTH", 1, 12), "1"),
      alCrear(entero("END-DAY", 1, 31), "1"), real("D-AISLAMIENTO-PERIMETRAL", "m", 0, kLongitud, "0"),
      real("RA-AISLAMIENTO-PERIMETRAL", "m2K/W", 0, 1000, "0"), real("LONGITUD-DE-REFERENCIA", "°", -180, 180),
  }});
  d.push_back({"BUILDING", "el edificio", {real("ALTITUD", "m", -500, 5000)}});
  // PREVIOUS must name a floor of the same text. A circle of floors passes that test, since every
  // name exists, so CompruebaCadenas looks for circles after all the objects have been checked.
  d.push_back({"FLOOR", "la planta", {
      real("Z", "m", -kCoordenada, kCoordenada, "0"), referencia("POLYGON", "POLYGON", true),
      // Its spaces take the floor's height: at most the tallest space's.
      positivo("FLOOR-HEIGHT", "m", kAlturaEspacio, "3"),
      // A block without it reads 0 (the next write asks for it); a new floor's spaces are 3 m.
      alCrear(positivo("SPACE-HEIGHT", "m", kAlturaEspacio, "0"), "3"),
      entero("MULTIPLIER", 1, kMultiplicador, "1"), palabra("SHAPE", "POLYGON", "POLYGON"),
      referencia("PREVIOUS", "FLOOR", true), real("X", "m", -kCoordenada, kCoordenada, "0"),
      real("Y", "m", -kCoordenada, kCoordenada, "0"), real("AZIMUTH", "°", -360, 360, "0"),
  }});
  d.push_back({"SPACE", "el espacio", {
      positivo("HEIGHT", "m", kAlturaEspacio), palabra("SHAPE", "POLYGON", "POLYGON"), referencia("POLYGON", "POLYGON", true),
      palabra("TYPE", kTiposEspacio), referencia("SPACE-TYPE", "SPACE-CONDITIONS", false),
      referencia("SYSTEM-CONDITIONS", "SYSTEM-CONDITIONS", false),
      referencia("SPACE-CONDITIONS", "SPACE-CONDITIONS", false), real("FLOOR-WEIGHT", "kg/m2", 0, 1e5, "0"),
      entero("MULTIPLIER", 1, kMultiplicador, "1"), entero("MULTIPLIED", 0, 1, "0"),
      entero("PILLARS-NUMBERS", 0, 100000, "0"),
      alCrear(palabra("INTERIOR-RADIATION", "SIMPLIFIED|CALCULATED|APPROACHED|FIXED"), "FIXED"),
      alCrear(real("POWER", "W/m2", 0, 100), "4.4"), alCrear(real("VEEI-OBJ", "W/m2", 0, 20), "7"),
      alCrear(real("VEEI-REF", "W/m2", 0, 20), "10"), alCrear(real("AIR-CHANGES/HR", "1/h", 0, kRenovaciones), "1"),
      texto("LOCATION"), real("AZIMUTH", "°", -360, 360, "0"),
      real("X", "m", -kCoordenada, kCoordenada, "0"), real("Y", "m", -kCoordenada, kCoordenada, "0"),
      real("Z", "m", -kCoordenada, kCoordenada, "0"), alCrear(real("AREA", "m2", 0, 1e7), "0"),
      alCrear(real("VOLUME", "m3", 0, 1e8), "0"), alCrear(entero("CLASE-HIGROMETRIA", 1, 5), "3"),
      alCrear(real("HIGROMETRIA-G", "kg/h", 0, kSin), "10"), alCrear(real("HIGROMETRIA-n", "1/h", 0, kRenovaciones), "2"),
      alCrear(real("HIGROMETRIA-HR", "%", 0, 100), "65"), texto("PDEC"), listaReferencias("VENTILATION-ELEMENT", "VENTILATION-ELEMENT", false, 0, 0),
      texto("RADIANTE-ELEMENT"), texto("NOMBRE"), listaTextos("DIAS", 0, 7),
  }});
  d.push_back({"EXTERIOR-WALL", "el cerramiento exterior", claveMuro({
      real("ABSORPTANCE", "", 0, 1, "0.6"), referencia("NEXT-TO", "SPACE", true),
  })});
  d.push_back({"ROOF", "la cubierta", claveMuro({real("ABSORPTANCE", "", 0, 1, "0.6")})});
  d.push_back({"INTERIOR-WALL", "el cerramiento interior", claveMuro({
      palabra("INT-WALL-TYPE", "STANDARD|PARTY_WALL|PARTY-WALL|ADIABATIC|AIR", "STANDARD"),
      referencia("NEXT-TO", "SPACE", true), real("ABSORPTANCE", "", 0, 1),
  })});
  d.push_back({"UNDERGROUND-WALL", "el cerramiento en contacto con el terreno", claveMuro({
      real("Z-GROUND", "m", -kLongitud, kLongitud, "0"), real("AREA", "m2", 0, 1e7), real("PERIMETRO", "m", 0, 1e6),
      real("D-AISLAMIENTO-PERIMETRAL", "m", 0, kLongitud), real("RA-AISLAMIENTO-PERIMETRAL", "m2K/W", 0, 1000),
      real("ABSORPTANCE", "", 0, 1),
  })});
  d.push_back({"TROMBE-WALL", "el muro Trombe", claveMuro({
      // The engine takes no flow when a Trombe wall gives none; a new wall starts at 2 m3/h.
      real("ABSORPTANCE", "", 0, 1, "0.7"), alCrear(real("AIR-FLOW-RATE", "m3/h", 0, 1e6, "0"), "2"),
      referencia("GLASS-TYPE", "GLASS-TYPE", false), palabra("TYPE-TROMBE", "IN-IN|IN-OUT|OUT-IN|OUT-OUT", "IN-IN"),
  })});
  // Height and width are the keys a window can't leave out. COEFF, when given, takes exactly four
  // values from 0 to 1: a list of three is reported by its count before its values are read.
  d.push_back({"WINDOW", "la ventana", {
      real("X", "m", -kLongitud, kLongitud, "0"), real("Y", "m", -kLongitud, kLongitud, "0"),
      real("SETBACK", "m", 0, kEspesorMaximo, "0"),
      requerida(positivo("HEIGHT", "m", kVentana)), requerida(positivo("WIDTH", "m", kVentana)),
      referencia("GAP", "GAP", false), listaReales("COEFF", "", 0, 1, 4, 4),
      referencia("GLASS-TYPE", "GLASS-TYPE", false), real("FRAME-WIDTH", "m", 0, 5),
      positivo("FRAME-CONDUCT", "W/m2K", kTransmitancia), real("FRAME-ABS", "", 0, 1), real("INF-COEF", "m3/hm2", 0, 1000),
      real("OVERHANG-A", "m", 0, kLongitud, "0"), real("OVERHANG-B", "m", -kLongitud, kLongitud, "0"),
      real("OVERHANG-W", "m", 0, kLongitud, "0"), real("OVERHANG-D", "m", 0, kLongitud, "0"),
      real("OVERHANG-ANGLE", "°", 0, 180, "0"), real("LEFT-FIN-A", "m", 0, kLongitud, "0"),
      real("LEFT-FIN-B", "m", -kLongitud, kLongitud, "0"), real("LEFT-FIN-H", "m", 0, kLongitud, "0"),
      real("LEFT-FIN-D", "m", 0, kLongitud, "0"), real("RIGHT-FIN-A", "m", 0, kLongitud, "0"),
      real("RIGHT-FIN-B", "m", -kLongitud, kLongitud, "0"), real("RIGHT-FIN-H", "m", 0, kLongitud, "0"),
      real("RIGHT-FIN-D", "m", 0, kLongitud, "0"), palabra("POSITION-LAMAS", "Ninguno|HORIZONTAL|VERTICAL", "Ninguno"),
      real("LAMAS-WIDTH", "m", 0, kLongitud, "0"), real("LAMAS-DISTANCE", "m", 0, kLongitud, "0"),
      real("LAMAS-ANGLE", "°", -180, 180, "0"), real("LAMAS-TRANSMISIVITY", "", 0, 1, "0"),
      real("LAMAS-REFLECTIVITY", "", 0, 1, "0"), texto("LINEW"),
      referencia("NAME-FRAME", "NAME-FRAME", false), texto("TIPOELEMENTO_CA"),
      listaTextos("CAPACIDADES-ADICIONALES", 0, 0),
  }});
  d.push_back({"DOOR", "la puerta", {
      texto("CONSTRUCTION"), real("X", "m", -kLongitud, kLongitud), positivo("HEIGHT", "m", kVentana),
      positivo("WIDTH", "m", kVentana),
  }});
  d.push_back({"THERMAL-BRIDGE", "el puente térmico", {
      texto("BRIDGE-NAME"), real("TTL", "W/mK", -10, 10), real("FRSI", "", 0, 1), real("ANGLE-MIN", "°", 0, 360),
      real("ANGLE-MAX", "°", 0, 360), texto("TYPE"), palabra("PARTITION", "YES|NO|BOTH"), real("EFE", "", 0, kSin),
  }});
}

// The operating conditions and the schedules.
void condiciones(std::vector<Clase>& d) {
  // The operating conditions and the schedules the project carries: its own copy of the
  // library's, compared with the library's when the calculation runs. The defaults are
  // what the engine takes for an absent keyword (a space without gains); a new condition
  // of the program starts from a residential use instead (per person and in %, as the
  // library writes them), which its reader keeps for an absent keyword.
  d.push_back({"SPACE-CONDITIONS", "las condiciones operacionales del espacio", {
      texto("NAME"), real("TEMPERATURE", "°C", -60, 100, "22"), referencia("PEOPLE-SCHEDULE", "SCHEDULE-PD", true),
      alCrear(real("PEOPLE-HG-LAT", "W/m2", 0, kDensidadPotencia, "0"), "45.42"),
      alCrear(real("PEOPLE-HG-SENS", "W/m2", 0, kDensidadPotencia, "0"), "90"),
      alCrear(real("PEOPLE-SPLIT-CR", "", 0, 1), "0.3"), referencia("LIGHTING-SCHEDULE", "SCHEDULE-PD", true),
      positivo("AREA/PERSON", "m2", 1e6), palabra("LIGHTING-TYPE", "SUS-FLUOR|REC-FLUOR-NV|REC-FLUOR-RV|REC-FLUOR-RSV|INCAND", "SUS-FLUOR"),
      real("LIGHTING-W/AREA", "W/m2", 0, kDensidadPotencia, "0"), alCrear(real("LIGHTING-SPLIT-CR", "", 0, 1), "0.2"),
      referencia("EQUIP-SCHEDULE", "SCHEDULE-PD", true), real("EQUIP-SENSIBLE", "", 0, 100, "1"),
      alCrear(real("EQUIP-LATENT", "", 0, 100, "0"), "10"), real("EQUIPMENT-SPLIT-CR", "", 0, 1),
      real("EQUIPMENT-W/AREA", "W/m2", 0, kDensidadPotencia, "0"), alCrear(real("FURN-FRACTION", "", 0, 1), "0.5"),
      alCrear(real("FURN-WEIGHT", "kg/m2", 0, 10000), "0"), alCrear(real("FRACCION-SOLAR-SUELO", "", 0, 1, "0"), "0.6"),
      referencia("INF-SCHEDULE", "SCHEDULE-PD", true), alCrear(real("AIR-CHANGES/HR", "1/h", 0, kRenovaciones, "0"), "0.5"),
      alCrear(palabra("INF-METHOD", "AIR-CHANGE|CRACK|CRACK-AIR-CHANGE"), "CRACK"),
      alCrear(palabra("PEAK-LOAD-TYPE", "CONDITIONED|UNCONDITIONED|CONDITIONED-TI|CONDITIONED-TM|CONDITIONED-TP"), "CONDITIONED"),
      real("HEATING-PONDERATION", "", 0, 100, "1"), real("COOLING-PONDERATION", "", 0, 100, "1"),
      entero("MET-LEVEL", 1, 3, "1"), alCrear(real("NUMBER-OF-PEOPLE", "", 0, 1e6), "1"),
      alCrear(texto("PEOPLE-DESCRIPTION"), "Definido por usuario"), alCrear(texto("EQUIPMENT-DESCRIPTION"), "Definido por usuario"),
      alCrear(real("LIGHTING-HOURS-ON", "h", 0, 24), "0"), alCrear(real("LIGHTING-KW", "kW", 0, 1e6), "0.05"),
      alCrear(real("EQUIPMENT-KW", "kW", 0, 1e6), "0.05"), alCrear(real("INF-FLOW/AREA", "m3/hm2", 0, 1000), "0"),
      alCrear(real("PEAK-LOAD-TEMP-S", "°C", -50, 100), "30"), alCrear(real("PEAK-LOAD-TEMP-W", "°C", -50, 100), "10"),
      texto("COMENTARIO"), real("EQUIPMENT-SENSIBLE", "", 0, 100),
  }});
  // The long set of words is two literals that the language joins into one. The "|" that ends the
  // first half is what parts SISTEMA-IDEAL-PDEC from FULLY-MIXED; without it they would become a
  // single word and neither would be accepted.
  d.push_back({"SYSTEM-CONDITIONS", "las condiciones de los sistemas", {
      texto("NAME"), palabra("ZONAL-ZONE-METHOD", "ZONAL-MODEL|FULLY-MIXED-FREE-COOLING|FULLY-MIXED-PDEC|SISTEMA-IDEAL-PDEC|"
                                                  "FULLY-MIXED|SISTEMA-IDEAL|FULLY-MIXED-AIR-RADIATOR|SISTEMA-IDEAL-AIR-RADIATOR",
                                         "SISTEMA-IDEAL"),
      referencia("HEAT-TEMP-SCH", "SCHEDULE-PD", true), referencia("COOL-TEMP-SCH", "SCHEDULE-PD", true),
      alCrear(palabra("TYPE", kTiposEspacio), "CONDITIONED"), real("MAX-HEAT-RATE", "W", -1e20, 1e20, "0"), real("MAX-COOL-RATE", "W", -1e20, 1e20, "0"),
      referencia("HEATING-SCHEDULE", "SCHEDULE-PD", true), referencia("COOLING-SCHEDULE", "SCHEDULE-PD", true),
      real("FLOW/AREA", "m3/hm2", 0, 1e4, "0"), referencia("FAN-SCHEDULE", "SCHEDULE-PD", true),
      referencia("SEASON-SCH", "SCHEDULE-PD", true), real("OUTSIDE-AIR-FLOW", "m3/hm2", 0, 1e4, "0"),
      real("RECOV-TEMP", "°C", -50, 100, "0"), real("RECOV-KW", "kW", 0, 1e6, "0"), real("RECOV-EFF", "", 0, 0.95, "0"),
      real("THROTTLING-RANGE", "K", 0, 50, "0"), palabra("OA-CONTROL", "TEMP|ENTHALPY", "TEMP"),
      real("SUMMER-INTERNAL-TEMPERATURE", "°C", -100, 100), real("WINTER-INTERNAL-TEMPERATURE", "°C", -100, 100),
  }});
  d.push_back({"DESCRIPTION-CONDICTION", "la descripción de la condición", {
      // W a person for the occupants (heavy work gives off 425), % for the equipment.
      texto("TYPE"), real("FRACTION-LATENT", "", 0, kDensidadPotencia), real("FRACTION-SENSIBLE", "", 0, kDensidadPotencia),
      real("FRACTION-CONVECTIVE", "", 0, kDensidadPotencia), real("FRACTION-RADIANT", "", 0, kDensidadPotencia),
  }});
  // The count asks here for one value or more; that a day gives 24, or a single one, is checked in
  // CompruebaDia. The range is open on both sides because it depends on TYPE: a FRACTION is held
  // to 0 to 1 there.
  d.push_back({"DAY-SCHEDULE-PD", "el horario diario", {
      palabra("TYPE", kTiposHorario), texto("GROUP"), entero("INDEX", 0, 1e6),
      requerida(listaReales("VALUES", "", -kSin, kSin, 1, 0)),
  }});
  // The count from 1 to 7 is the outer limit. CompruebaCapas narrows it to 1 or 7, so a week of
  // five days passes here and is reported there.
  d.push_back({"WEEK-SCHEDULE-PD", "el horario semanal", {
      palabra("TYPE", kTiposHorario), texto("GROUP"),
      requerida(listaReferencias("DAY-SCHEDULES", "DAY-SCHEDULE-PD", true, 1, 7)),
  }});
  // The three lists run in parallel: element i of each gives the month and day on which period i
  // ends and the week it uses. Equal lengths, order and the end of the year are checked in
  // CompruebaHorario, once each value has passed by itself.
  d.push_back({"SCHEDULE-PD", "el horario anual", {
      palabra("TYPE", kTiposHorario), texto("GROUP"), requerida(listaEnteros("MONTH", 1, 12, 1, 366)),
      requerida(listaEnteros("DAY", 1, 31, 1, 366)),
      requerida(listaReferencias("WEEK-SCHEDULES", "WEEK-SCHEDULE-PD", true, 1, 366)),
      // A space ventilation schedule's flow, which the program writes with it.
      real("CAUDAL", "m3/h", 0, 1e6),
  }});
}

// Space unions, ventilation and the special walls.
void especiales(std::vector<Clase>& d) {
  d.push_back({"SPC-UNION", "la unión de espacios", {
      texto("UNION-TYPE"), listaReferencias("MEMBER-SPACES", "SPACE", true, 1, 0),
  }});
  // What a new element of the program starts from (a door of 2 by 1 m).
  d.push_back({"VENTILATION-ELEMENT", "el elemento de ventilación", {
      alCrear(texto("TYPE"), "OPENDOOR"), alCrear(real("Y", "m", -kLongitud, kLongitud), "0"),
      alCrear(positivo("HEIGHT", "m", kLongitud), "2"), alCrear(positivo("WIDTH", "m", kLongitud), "1"),
      alCrear(real("DISCHARGE-COEF", "", 0, 1), "0.6"), alCrear(real("AREA-FACTOR", "", 0, 1), "0.9"),
      alCrear(real("LENGTH", "m", 0, kLongitud), "1.2"), alCrear(real("AREA", "m2", 0, 1e7), "0.25"),
      alCrear(real("COEF-C", "", 0, kSin), "0.6"), alCrear(real("COEF-N", "", 0, 1), "0.5"), texto("FLOW-SCH"),
  }});
  d.push_back({"SPACE-VENTILATION", "la ventilación del muro especial", {
      listaTextos("AIR-FLOW-FROM", 0, 0), listaTextos("AIR-FLOW-RATE", 0, 0), listaTextos("AIR-FLOW-TEMP", 0, 0),
  }});
  {
    Clase c{"CAPACIDAD-ADICIONAL", "la capacidad adicional", {
        texto("TYPE"), texto("VARIABLE"), texto("VALUE"), texto("VARIABLE-INDEPENDIENTE"),
        listaReales("X", "", -kSin, kSin, 0, 0), listaReales("Y", "", -kSin, kSin, 0, 0),
        listaTextos("VARIABLES-INDEPENDIENTES", 0, 0), listaTextos("ELEMENT", 0, 0),
        listaReales("TIMESTEP", "", -kSin, kSin, 0, 0), texto("CALCULATE"), siNo("UTIL"),
    }};
    // X1, X2, X12 and so on are accepted with any value and without a declaration. Plain X isn't
    // one of them: it needs a digit after the prefix, and goes through its own declaration as a
    // list.
    c.numeradas = "X";
    d.push_back(c);
  }
  {
    // A special wall's description and the equivalent parameters the program derives.
    Clase c{"DESCRIP_CAPACIDAD_ADICIONAL", "el muro especial", {
        texto("TYPE"), linea("INFO-MUROESPECIAL"), linea("INFO-ESTANDAR"), linea("INFO-DETALLADA"),
        palabra("TIPO_HOJA_EXTERIOR", "TRANSP|OPACA"), palabra("TIPO_HOJA_INTERIOR", "TRANSP|OPACA"), texto("GAP"),
        texto("LAYERS"), texto("COLOR_E_EXT"), texto("COLOR_E_INT"), texto("FS_E_INT"),
        palabra("CONVECCION", "LIBRE|MECANICA"), palabra("CAMARA", "ABIERTA|CERRADA"), texto("OPACO_EXTERIOR_GAL"),
        texto("SUELO_GAL"), texto("TECHO_GAL"), texto("SEMITRANSPARENTE_GAL"), texto("COLOR_EXTERIOR_GAL"),
        texto("COLOR_SUELO_GAL"), texto("COLOR_TECHO_GAL"), texto("COLOR_INTERIOR_GAL"),
        palabra("LATERAL_DERECHO_GAL", "SI|NO"), palabra("LATERAL_IZQUIERDO_GAL", "SI|NO"),
        positivo("HEIGHT_SPACE", "m", kLongitud), positivo("HEIGHT", "m", kLongitud), positivo("WIDTH", "m", kLongitud),
        real("TILT", "°", 0, 180), real("AZIMUTH", "°", -360, 360),
    }};
    // The maximum is chosen by the first letter: PORCENTAJE, the one name here with a P, goes to
    // 100 and the others to 1. Another name with that initial would take 100 as well.
    for (const char* k : {"FS_E_EXT", "ABS_E_EXT", "ABS_E_INT", "FS_VERANO", "PORCENTAJE", "G_SEMITRANSP_GAL",
                          "ABS_EXTERIOR_GAL", "ABS_SUELO_GAL", "ABS_TECHO_GAL", "ABS_INTERIOR_GAL", "FS_GAL"})
      c.claves.push_back(real(k, "", 0, k[0] == 'P' ? 100 : 1));
    for (const char* k : {"U_E_EXT", "U_E_INT", "UEE_SEMITRANSP_GAL"}) c.claves.push_back(real(k, "W/m2K", 0, 1000));
    for (const char* k : {"ESPESOR", "VELOCIDAD", "X1_GAL", "X2_GAL", "Y1_GAL", "Y2_GAL"})
      c.claves.push_back(real(k, "", 0, kLongitud));
    for (const char* k : {"U_COND_SV", "U_COND_V", "U_VENT", "U_VERANO", "AS_COND_SV", "AS_COND_V", "AS_VENT", "AS_VERANO",
                          "H_CV_EXT", "H_RV_EXT", "ALPHA_V", "H_C0_EXT", "H_R0_EXT", "ALPHA_SV", "H_CVERANO", "H_RVERANO",
                          "ALPHAVerano", "H_CV_EXT_GAL", "H_RV_EXT_GAL", "ALPHA_V_GAL", "R_EV_GAL", "R_MURO_BASE",
                          "R_VENTANA_BASE", "B_ALPHA_V", "FI_1_ALPHA_V", "FI_2_ALPHA_V", "H_OP_ALPHA_V"})
      c.claves.push_back(real(k, "", -kSin, kSin));
    d.push_back(c);
  }
  d.push_back({"RADIANTE-ELEMENT", "el elemento radiante", {
      alCrear(real("TEMP-SUPERFICIAL", "°C", -50, 200), "15"), alCrear(real("TEMP-EXTERIOR", "°C", -50, 200), "20"),
      alCrear(real("DEMANDA", "W", -kSin, kSin), "100"),
  }});
}

// What the engine's reader also takes in its own input, each with the engine's default
// when absent: lighting bulbs, radiant points, virtual surfaces and spaces, film
// coefficient functions, the run's own period and options. The program never writes them
// in a project, and the open refuses them there.
void delMotor(std::vector<Clase>& d) {
  const char* const kMuro = "ABS|TRA|REF|BULB-TRA|BULB-REF|RADIANT-POINTS|VIRTUAL-SURFACE|INSIDE-SOL-ABS|"
                            "ABSORPTANCE-FUNCTION|OUTSIDE-FILM-CONV-COEF-FUNCTION|OUTSIDE-FILM-RAD-COEF-FUNCTION|"
                            "AIR-RADIATOR|INT-WALL-TYPE|NEXT-TO|EDGE-INSU-TRANSM";
  // The map lasts for this call alone, but its values are literals, so the pointers copied into
  // the kinds stay good. The empty key stands for the keys outside any object. The check of a
  // project does not read these words; declaradaEn and Listado do.
  const std::map<std::string, const char*> propias = {
      {"", "MAX-INTERNAL-TEMPERATURE-SCH|MIN-INTERNAL-TEMPERATURE-SCH|SEVERAL-OPTIONS|START-DAY|START-MONTH|TIME-STEP"},
      {"BUILD-PARAMETERS", "DAYLIGHTING|HIGROMETRIA-G|HIGROMETRIA-HR"},
      {"BUILDING-SHADE", "ABS|TRA|REF"},
      {"EXTERIOR-WALL", kMuro}, {"ROOF", kMuro}, {"INTERIOR-WALL", kMuro}, {"UNDERGROUND-WALL", kMuro},
      {"WINDOW", "ABS|TRA|REF|BULB-TRA|BULB-REF|RADIANT-POINTS|VIRTUAL-SURFACE|CONDUCT-SCH|SHADING-SCH|SPACER-TYPE|"
                 "OUTSIDE-FILM-CONV-COEF-FUNCTION|OUTSIDE-FILM-RAD-COEF-FUNCTION|FICH-RESULTADOS"},
      {"MATERIAL", "VAPOUR-RESISTANCE"},
      {"GLASS-TYPE", "SHADING-COEF-SUMMER"},
      // The engine's input names a space's pillars PILLARS-NUMBER (its reader finds the
      // project's PILLARS-NUMBERS by the same words).
      {"SPACE", "AIR-FLOW-RATE|INF-FLOW/AREA|RANGO-CONFORT|VIRTUAL-SPACE|PILLARS-NUMBER"},
      {"SPACE-CONDITIONS", "PEAK-LOAD-SOURCE-S|PEAK-LOAD-SOURCE-W|RH-SCHEDULE"},
  };
  // Goes over the kinds already in the table, so a kind added after this call would get no engine
  // keywords. A word of the map that matches no kind is passed over in silence.
  for (Clase& c : d)
    if (auto it = propias.find(c.palabra); it != propias.end()) c.delMotor = it->second;
}

// The order of these calls is the order in which Listado prints the kinds and in which messages
// name them. The last call must stay last, as it fills in kinds the others have added.
std::vector<Clase> construye() {
  std::vector<Clase> d;
  fueraDeObjetos(d);
  planosYSombras(d);
  materiales(d);
  edificio(d);
  condiciones(d);
  especiales(d);
  delMotor(d);
  return d;
}

const std::vector<Clase>& diccionario() {
  // Built on the first call, and the language makes that happen once even with several threads. It
  // must not be changed afterwards: the index holds views and pointers into these vectors, which a
  // push_back could leave dangling.
  static const std::vector<Clase> d = construye();
  return d;
}

// Takes blanks and tabs from both ends, and "\r" from the end alone, so a text with Windows line
// ends reads like any other: " 3.5\r" gives "3.5". The result is a view into the argument, whose
// text must outlive it.
std::string_view recorta(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// Empty pieces are kept: "a,,b" gives three, "1," gives two, and an empty text gives one empty
// piece, not none. A caller for whom an empty list means zero values must test for it before
// calling.
std::vector<std::string> trozos(std::string_view t, char separador) {
  std::vector<std::string> v;
  for (size_t p = 0; p <= t.size();) {
    size_t q = t.find(separador, p);
    if (q == std::string_view::npos) q = t.size();
    v.emplace_back(t.substr(p, q - p));
    p = q + 1;
  }
  return v;
}

// A number as the readers take it: a point, no comma, no unit, nothing after it.
bool numero(std::string_view t, double& v) {
  // from_chars takes no leading "+", so it is removed first. The whole text must be used up: "3,5"
  // stops at the comma and "3.5 m" at the blank, and both fail; "inf" parses but is not finite. On
  // failure v may already hold the part that was read, so the result must be looked at before v.
  t = recorta(t);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size() && std::isfinite(v);
}

// Ten digits keep the bounds in plain figures: 1000000 prints as such, where "%g" would give
// "1e+06", and 0.1 shows no rounding noise. From 1e15 on the short form is used.
std::string formatoNumero(double v) {
  if (std::fabs(v) >= 1e15) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
  }
  char b[32];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// Needs two characters, or a single quote mark would count as both the opening and the closing
// one.
bool entreComillas(std::string_view t) { return t.size() >= 2 && t.front() == '"' && t.back() == '"'; }
// Trims outside the quotes and takes off one pair, leaving blanks within them as they are. A value
// without quotes comes back trimmed, so YES and "YES" read the same.
std::string sinComillas(std::string_view t) {
  t = recorta(t);
  return std::string(entreComillas(t) ? t.substr(1, t.size() - 2) : t);
}

// One object of the text as written: its name, kind and lines.
struct Linea {
  // The value is kept as written, trimmed, with any lines it goes on over joined to it. The number
  // is that of the line where the key stands, counted from 1, and the messages point to it.
  std::string clave, valor;
  int numero = 0;
};
// The line is where the object opens, used for messages about the object as a whole, such as a
// missing key. The name stays empty in a SET-DEFAULT block, and cerrado becomes true when its ".."
// is found.
struct Objeto {
  std::string nombre, palabra;
  int linea = 0;
  bool cerrado = false;
  bool defectos = false;  // a "SET-DEFAULT FOR" block
  std::vector<Linea> lineas;
};

// The first object is the one lee makes for the keys outside any object, whether the text has such
// keys or not. The stray lines keep their number, as they belong to no object.
struct Lectura {
  std::vector<Objeto> objetos;
  std::vector<std::pair<int, std::string>> sinSentido;  // lines that are no keyword nor object
};

// A word the language declares: an object kind or a keyword of any kind.
bool declarada(const std::string& w) {
  // Walks the whole table, which is affordable because lee asks just for a line without "="
  // outside any object.
  for (const Clase& c : diccionario()) {
    if (*c.palabra && w == c.palabra) return true;
    for (const Clave& k : c.claves)
      if (w == k.clave) return true;
  }
  return false;
}

Lectura lee(const std::string& t) {
  // Reads line by line with three pieces of state: the object that receives the keys, and the list
  // or the quoted text still open from an earlier line. It reports nothing itself: what it can't
  // place goes to sinSentido, and an object without its end keeps cerrado false, for Comprobacion
  // to tell.
  Lectura r;
  r.objetos.push_back({"", "", 0, true, false, {}});  // the keys outside any object
  // Points into a vector that grows: a push_back may move the objects, so this pointer is set
  // again right after each one. The two pointers below aim at the value of the last line added,
  // and no line or object is added while one of them is set.
  Objeto* actual = &r.objetos.front();
  std::string* abierta = nullptr;  // a list's value that goes on past its line
  std::string* abiertaTexto = nullptr;  // a quoted text that does
  int linea = 0;
  for (size_t inicio = 0; inicio < t.size(); ) {
    ++linea;
    size_t fin = t.find('\n', inicio);
    if (fin == std::string::npos) fin = t.size();
    const std::string_view l = recorta(std::string_view(t).substr(inicio, fin - inicio));
    inicio = fin + 1;
    // Must come before the tests for comments and ends of object: within a quoted text a line that
    // begins with "$" or ".." is text. Lines are joined with a line break. An odd number of quote
    // marks ends the text, so a line with a quoted word inside, two marks, leaves it open.
    if (abiertaTexto) {
      *abiertaTexto += '\n';
      *abiertaTexto += l;
      if (std::count(l.begin(), l.end(), '"') % 2 == 1) abiertaTexto = nullptr;
      continue;
    }
    // A list goes on until a line that holds ")". Comment lines in between are dropped and the
    // rest are joined with a blank: "( 1, 2," followed by "3 )" gives "( 1, 2, 3 )".
    if (abierta) {
      if (!l.empty() && l.front() == '$') continue;
      *abierta += ' ';
      *abierta += l;
      if (l.find(')') != std::string_view::npos) abierta = nullptr;
      continue;
    }
    if (l.empty() || l.front() == '$') continue;
    // Any line that begins with two dots ends the open object, and the keys after it go to the
    // outside object. A ".." with no object open changes nothing, since the outside object counts
    // as closed from the start.
    if (l.substr(0, 2) == "..") {
      if (r.objetos.size() > 1 || !actual->palabra.empty()) actual->cerrado = true;
      actual = &r.objetos.front();
      continue;
    }
    // The 16 characters include the blank after FOR; the rest of the line, trimmed, is the kind.
    // The block takes part in the check as an object with defectos set, which frees it from the
    // rules on repeated and missing keys.
    if (l.substr(0, 16) == "SET-DEFAULT FOR ") {
      r.objetos.push_back({"", std::string(recorta(l.substr(16))), linea, false, true, {}});
      actual = &r.objetos.back();
      continue;
    }
    // Cut at the first "=", so a value may hold more of them.
    const size_t igual = l.find('=');
    if (igual == std::string_view::npos) {
      // Outside an object the writers' banners ("++++", "MARCOS") are inert; a keyword
      // without its "=" is not: a reader would take the next line's value for it.
      if (actual != &r.objetos.front() || declarada(std::string(l.substr(0, l.find_first_of(" \t")))))
        r.sinSentido.emplace_back(linea, std::string(l));
      continue;
    }
    // Both are views into the text being read; what must last is copied into strings below. Of an
    // object's right side its first word alone is taken as the kind.
    const std::string_view izquierda = recorta(l.substr(0, igual)), derecha = recorta(l.substr(igual + 1));
    if (izquierda.size() >= 2 && izquierda.front() == '"' && izquierda.back() == '"') {
      // "name" = KEYWORD: an object that opens while another is open leaves that one without its "..".
      std::string palabraObjeto(derecha.substr(0, derecha.find_first_of(" \t")));
      r.objetos.push_back({std::string(izquierda.substr(1, izquierda.size() - 2)), palabraObjeto, linea, false, false, {}});
      actual = &r.objetos.back();
      continue;
    }
    // The line is stored first because the pointers below need its final place. A value opens a
    // list when it begins with "(" and has no ")" on the line, and a text when it begins with a
    // quote mark and holds an odd number of them; the first character differs, so both are never
    // open at once.
    actual->lineas.push_back({std::string(izquierda), std::string(derecha), linea});
    if (!derecha.empty() && derecha.front() == '(' && derecha.find(')') == std::string_view::npos)
      abierta = &actual->lineas.back().valor;
    // A text in double quotes may go on past its line (a description in HTML).
    if (derecha.size() >= 1 && derecha.front() == '"' && std::count(derecha.begin(), derecha.end(), '"') % 2 == 1)
      abiertaTexto = &actual->lineas.back().valor;
  }
  return r;
}

// Compares keys and trimmed values as text and in order: the same keys in another order, or "1.0"
// against "1", make two objects different. The line numbers are left out, as they always differ.
bool mismas(const Objeto& a, const Objeto& b) {
  if (a.lineas.size() != b.lineas.size()) return false;
  for (size_t i = 0; i < a.lineas.size(); ++i)
    if (a.lineas[i].clave != b.lineas[i].clave || recorta(a.lineas[i].valor) != recorta(b.lineas[i].valor)) return false;
  return true;
}

// The caller must pass a prefix that isn't empty, as CompruebaObjeto does by testing numeradas
// first: with an empty one, any name made of digits would match. With "X", both X1 and X12 match,
// while X and X1a do not.
bool numerada(const std::string& k, const std::string& prefijo) {
  return k.size() > prefijo.size() && k.compare(0, prefijo.size(), prefijo) == 0 &&
         k.find_first_not_of("0123456789", prefijo.size()) == std::string::npos;
}

// V1 and V10 are corners; V, V0 and V01 are not. Refusing a leading zero gives each corner one
// spelling, on which the count of consecutive corners in CompruebaObjeto relies.
bool esVertice(const std::string& k) {
  return k.size() >= 2 && k[0] == 'V' && k.find_first_not_of("0123456789", 1) == std::string::npos && k[1] != '0';
}

// Without splitting the set: it is looked up for every value and every reference.
bool enConjunto(std::string_view v, std::string_view conjunto) {
  // Compares whole words between the bars, so LAYER is not found in "LAYERS|CONSTRUCTION", as a
  // plain search in the string would.
  for (size_t p = 0; p <= conjunto.size();) {
    size_t q = conjunto.find('|', p);
    if (q == std::string_view::npos) q = conjunto.size();
    if (conjunto.substr(p, q - p) == v) return true;
    p = q + 1;
  }
  return false;
}

// Indexed by month less one, and February has 28 days, so 29/2 is refused as the end of a period.
// Callers test that the month is from 1 to 12 before they use it.
const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Checks one text: the names and the messages pile up in the object, so each text takes a new one.
// It keeps a reference to the file's name, which must outlive it, and the views in nombres point
// into the Lectura given to Hazla. Any names for fuera must be put in before Hazla is called.
class Comprobacion {
 public:
  Comprobacion(const std::string& f, size_t m) : fichero(f), maximo(m) {}
  // Names a reference may give that another file holds.
  std::set<std::string> fuera;

  // The names of all objects are gathered before anything is checked, so a reference may name an
  // object that comes later in the text. Then come the stray lines, each object by itself, and
  // last the chain of floors, which needs all of them. The messages follow that order and not
  // strictly that of the lines.
  std::vector<std::string> Hazla(const Lectura& r) {
    for (const Objeto& o : r.objetos)
      if (!o.defectos && !o.palabra.empty()) {
        // Each kind once: a construction the writer repeats for every wall is one entry.
        std::vector<std::string_view>& clases = nombres[o.nombre];
        if (std::find(clases.begin(), clases.end(), o.palabra) == clases.end()) clases.emplace_back(o.palabra);
      }
    for (const auto& [n, l] : r.sinSentido)
      falla(fichero + ", línea " + std::to_string(n) + ": \"" + texto1252::aUtf8(l) +
            "\" no es ni un objeto (\"nombre\" = TIPO), ni una clave (CLAVE = valor), ni el fin de un objeto (..)");
    // The key joins kind and name, so a floor and its polygon may bear the same name without
    // counting as repeated. emplace keeps the first object, and later ones are compared with that
    // one.
    std::map<std::pair<std::string, std::string>, const Objeto*> vistos;
    for (const Objeto& o : r.objetos) {
      if (fallos.size() >= maximo) break;
      const Clase* clase = DameClase(o.palabra);
      // With no declaration to check against, an object of an unknown kind gives one message and
      // its keys are left alone, rather than one message for each of them. The outside object does
      // not end here, as the table declares the empty kind.
      if (!clase) {
        std::vector<std::string> conocidas;
        for (const Clase& c : diccionario())
          if (*c.palabra) conocidas.emplace_back(c.palabra);
        const std::string cerca = palabracercana::Cercana(o.palabra, conocidas);
        falla(cabeza(o, o.linea) + "\"" + texto1252::aUtf8(o.nombre) + "\" = " + texto1252::aUtf8(o.palabra) +
              ": no hay objetos " + texto1252::aUtf8(o.palabra) + " en el lenguaje del proyecto" +
              (cerca.empty() ? "" : "; ¿quería decir " + cerca + "?"));
        continue;
      }
      // SET-DEFAULT blocks need their ".." as objects do; the outside object has none to give.
      if (!o.palabra.empty() && !o.cerrado)
        falla(cabeza(o, o.linea) + "el objeto no se cierra: le falta su línea \"..\" antes del objeto siguiente");
      if (!o.defectos && !o.palabra.empty()) {
        auto [it, nuevo] = vistos.emplace(std::make_pair(o.palabra, o.nombre), &o);
        // The writer gives a construction once for each wall that takes it: the same.
        if (!nuevo && !(clase->repiteIgual && mismas(*it->second, o)))
          falla(cabeza(o, o.linea) + "el objeto se da otra vez (antes en la línea " + std::to_string(it->second->linea) +
                "), y cada objeto se da una sola vez");
      }
      CompruebaObjeto(o, *clase);
    }
    CompruebaCadenas(r);
    return fallos;
  }

 private:
  // Every message goes through here, so the limit holds wherever it comes from: further ones are
  // dropped without a trace. The loops also test the limit themselves, to save the work of
  // preparing messages nobody would see.
  void falla(std::string m) {
    if (fallos.size() < maximo) fallos.push_back(std::move(m));
  }

  std::string cabeza(const Objeto& o, int linea) const {
    std::string c = fichero + ", línea " + std::to_string(linea) + ", ";
    if (o.defectos) return c + "valores por defecto de " + o.palabra + ": ";
    if (o.palabra.empty()) return c + "fuera de un objeto: ";
    return c + "objeto \"" + texto1252::aUtf8(o.nombre) + "\" (" + o.palabra + "): ";
  }

  // Each line is checked by itself first, then what the object lacks, then the rules that bind
  // several keys. The rules on several keys run just when the first part added no message, so they
  // may count on well-formed lists and numbers.
  void CompruebaObjeto(const Objeto& o, const Clase& clase) {
    const size_t antes = fallos.size();
    std::map<std::string, const Linea*> dadas;
    for (const Linea& l : o.lineas) {
      if (fallos.size() >= maximo) return;  // enough said: the nearest word costs its time
      const std::string lugar = cabeza(o, l.numero) + texto1252::aUtf8(l.clave) + " = " + texto1252::aUtf8(l.valor) + ": ";
      // The first line of a key is the one kept for the rules below. A repeated one is reported
      // and its value is not checked.
      if (auto [it, nueva] = dadas.emplace(l.clave, &l); !nueva) {
        falla(lugar + "la clave ya se da en la línea " + std::to_string(it->second->numero) +
              ", y cada clave se da una sola vez en un objeto");
        continue;
      }
      // Corners come before the declared keys because no kind lists them: in a kind without
      // corners, V1 falls through and is reported as unknown.
      if (clase.vertices && esVertice(l.clave)) {
        CompruebaVertice(lugar, l.valor);
        continue;
      }
      if (*clase.numeradas && numerada(l.clave, clase.numeradas)) continue;
      const Clave* c = nullptr;
      for (const Clave& k : clase.claves)
        if (l.clave == k.clave) c = &k;
      if (!c) {
        falla(lugar + Desconocida(l.clave, clase));
        continue;
      }
      CompruebaValor(lugar, o, *c, l.valor);
    }
    // A block of defaults and the keys outside any object are partial by nature, so they are not
    // asked for required keys, corners or matching lists.
    if (o.defectos || o.palabra.empty()) return;
    // What binds one keyword to another is judged on values sound each on its own.
    const bool sanos = fallos.size() == antes;
    for (const Clave& k : clase.claves)
      if (k.requerida && !dadas.count(k.clave))
        falla(cabeza(o, o.linea) + "falta la clave " + k.clave + ", que " + clase.que + " requiere");
    if (clase.vertices && (o.palabra == "POLYGON")) {
      // n counts up from V1 until a number is missing, and total counts all corners. V1, V2 and V4
      // give n = 2 and total = 3, reported as out of sequence; V1 and V2 give 2 and 2, reported
      // for being fewer than three. The order of the lines in the text plays no part, as the keys
      // are looked up by name.
      int n = 0;
      while (dadas.count("V" + std::to_string(n + 1))) ++n;
      int total = 0;
      for (const auto& [k, l] : dadas) total += esVertice(k);
      if (n < 3 || total != n)
        falla(cabeza(o, o.linea) + "un polígono da sus vértices V1, V2, V3… seguidos, al menos tres, y da " +
              std::to_string(total) + (total != n ? " sin seguir ese orden" : ""));
    }
    // sanos was taken before the search for missing keys, so an object that lacks a required one
    // still gets here. That is why the three checks below look for their keys before using them.
    if (!sanos) return;
    CompruebaHorario(o, dadas);
    CompruebaDia(o, dadas);
    CompruebaCapas(o, dadas);
  }

  std::string Desconocida(const std::string& clave, const Clase& clase) {
    // Gives one of two hints. If other kinds declare the key, it names those, since the key is
    // likely in the wrong object; otherwise it offers the nearest key of this kind, if there is
    // one. Kinds are told apart by address, which works because clase is a reference into the same
    // table.
    std::vector<std::string> propias;
    for (const Clave& k : clase.claves) propias.emplace_back(k.clave);
    std::string otras;
    for (const Clase& c : diccionario())
      for (const Clave& k : c.claves)
        if (clave == k.clave && &c != &clase && *c.palabra) otras += std::string(otras.empty() ? "" : ", ") + c.palabra;
    std::string m = texto1252::aUtf8(clave) + " no es una clave de " + (*clase.palabra ? clase.palabra : "fuera de un objeto");
    if (!otras.empty()) return m + " (es una clave de " + otras + ")";
    const std::string cerca = palabracercana::Cercana(clave, propias);
    return m + (cerca.empty() ? "" : "; ¿quería decir " + cerca + "?");
  }

  void CompruebaVertice(const std::string& lugar, const std::string& valor) {
    const std::string_view v = recorta(valor);
    if (v.size() < 2 || v.front() != '(' || v.back() != ')') {
      falla(lugar + "un vértice es ( x, y ) o ( x, y, z ), en metros");
      return;
    }
    // The number of pieces decides: "( 3.5, 2 )" gives two and "( 3.5, 2, 0 )" three, and both are
    // corners; one or four are reported with their count.
    const auto partes = trozos(v.substr(1, v.size() - 2), ',');
    double x = 0;
    if (partes.size() < 2 || partes.size() > 3) {
      falla(lugar + "un vértice es ( x, y ) o ( x, y, z ), en metros, y da " + std::to_string(partes.size()) + " valores");
      return;
    }
    // The same limit of 100000 m either way holds for x, y and z. The first bad coordinate ends
    // the check, so a corner gives at most one message.
    for (const std::string& p : partes)
      if (!numero(p, x) || std::fabs(x) > kCoordenada) {
        falla(lugar + "\"" + std::string(recorta(p)) + "\" no es una coordenada: un número con punto, sin unidad, de " +
              formatoNumero(-kCoordenada) + " a " + formatoNumero(kCoordenada) + " m");
        return;
      }
  }

  // One value against its declaration; what was expected is said in full.
  void CompruebaValor(const std::string& lugar, const Objeto& o, const Clave& c, const std::string& valor) {
    // Single values are settled inside the switch, each case returning; the list types reach the
    // default and go on below it. A new single type needs its own case, or it would be read as a
    // list in parentheses.
    const std::string_view v = recorta(valor);
    switch (c.tipo) {
      case Tipo::Real:
      case Tipo::Entero:
        CompruebaNumero(lugar, c, v, "");
        return;
      // Quotes may be left out when the text is one word: DEMANDA passes, two words without quotes
      // do not, and neither does an empty value. An empty text has to be written as a pair of
      // quotes.
      case Tipo::Texto:
        if (!entreComillas(v) && (v.empty() || v.find_first_of(" \t\"") != std::string_view::npos))
          falla(lugar + "se espera un texto entre comillas dobles");
        return;
      // The word may come with quotes or without them, but in the declared case.
      case Tipo::Palabra: {
        const std::string w = sinComillas(v);
        if (!enConjunto(w, c.palabras)) {
          const std::string cerca = palabracercana::Cercana(w, trozos(c.palabras, '|'));
          std::string conjunto = c.palabras;
          std::replace(conjunto.begin(), conjunto.end(), '|', ',');
          falla(lugar + "se espera una de estas palabras: " + conjunto + (cerca.empty() ? "" : "; ¿quería decir " + cerca + "?"));
        }
        return;
      }
      case Tipo::Referencia:
        // A name in double quotes, or one word.
        if (!entreComillas(v) && (v.empty() || v.find_first_of(" \t\"") != std::string_view::npos)) {
          falla(lugar + "se espera el nombre de " + DeQue(c) + " entre comillas dobles");
          return;
        }
        CompruebaReferencia(lugar, o, c, sinComillas(v));
        return;
      case Tipo::Vertice:
        CompruebaVertice(lugar, valor);
        return;
      case Tipo::Linea:
        return;
      default:
        break;
    }
    // A list.
    if (v.size() < 2 || v.front() != '(' || v.back() != ')') {
      falla(lugar + "se espera una lista entre paréntesis, sus valores separados por comas");
      return;
    }
    const std::string_view dentro = recorta(v.substr(1, v.size() - 2));
    std::vector<std::string> partes;
    // trozos would give one empty piece for "()", so the list is left with none. That is how a
    // list declared with a minimum of 0 may be empty.
    if (!dentro.empty()) partes = trozos(dentro, ',');
    const int n = static_cast<int>(partes.size());
    // A limit of 0 is not tested. The message has three forms: "4" when both limits are equal, "de
    // 1 a 7" for a range, and "al menos 1" when there is no maximum.
    if ((c.valoresMinimos && n < c.valoresMinimos) || (c.valoresMaximos && n > c.valoresMaximos)) {
      const std::string cuantos = c.valoresMinimos == c.valoresMaximos ? std::to_string(c.valoresMinimos)
                                  : c.valoresMaximos ? "de " + std::to_string(c.valoresMinimos) + " a " +
                                                           std::to_string(c.valoresMaximos)
                                                     : "al menos " + std::to_string(c.valoresMinimos);
      falla(lugar + "da " + std::to_string(n) + " valores, y la lista lleva " + cuantos);
      return;
    }
    for (int i = 0; i < n; ++i) {
      // Values are checked in order and the first bad one ends the list, so a list in the wrong
      // unit gives one message and not one for each value. The message tells its position, counted
      // from 1.
      const std::string_view p = recorta(partes[i]);
      const std::string cual = "el valor " + std::to_string(i + 1) + " (" + texto1252::aUtf8(std::string(p)) + ") ";
      if (c.tipo == Tipo::ListaReales || c.tipo == Tipo::ListaEnteros) {
        // A schedule repeats the value before it with &D; the first has none to repeat.
        if (o.palabra == "DAY-SCHEDULE-PD" && (p == "&D" || p == "&d")) {
          if (i == 0) {
            falla(lugar + cual + "repite el valor anterior, y el primero no tiene anterior");
            return;
          }
          continue;
        }
        if (!CompruebaNumero(lugar, c, p, cual)) return;
        continue;
      }
      // Inside a list quotes are required, even for one word. This also catches the empty piece
      // that a comma before the closing parenthesis leaves.
      if (!entreComillas(p)) {
        falla(lugar + cual + "se espera un nombre entre comillas dobles");
        return;
      }
      if (c.tipo == Tipo::ListaReferencias && !CompruebaReferencia(lugar + cual, o, c, sinComillas(p))) return;
    }
  }

  // Serves single values and the elements of lists; cual is empty for the first and tells the
  // position for the second. The tests go from form to value: a number, then a whole one if so
  // declared, then in range, and the first that fails gives the message. The result matters to the
  // lists, which stop on false.
  bool CompruebaNumero(const std::string& lugar, const Clave& c, std::string_view v, const std::string& cual) {
    double x = 0;
    const bool esEntero = c.tipo == Tipo::Entero || c.tipo == Tipo::ListaEnteros;
    const std::string unidad = *c.unidad ? std::string(" ") + c.unidad : "";
    if (!numero(v, x)) {
      // Guesses the slip for the message: "2,5" is told to use a point, "2.5 m" to drop the unit,
      // and a word with no digits gets no hint.
      std::string por;
      if (v.find(',') != std::string_view::npos) por = " (los decimales van con punto, no con coma)";
      else if (!v.empty() && v.find_first_of("0123456789") != std::string_view::npos) por = " (sin unidad ni otro texto)";
      falla(lugar + cual + "no es un número" + por + ": se espera " + (esEntero ? "un número entero " : "un número ") +
            Rango(c));
      return false;
    }
    if (esEntero && x != std::floor(x)) {
      falla(lugar + cual + "se espera un número entero " + Rango(c));
      return false;
    }
    // No test from below when the minimum is -kSin or less. An open minimum refuses the bound
    // itself, while the maximum is always included: from 0 open to 10, 0 fails and 10 passes.
    const bool bajo = c.minimo > -kSin && !(c.minimoAbierto ? x > c.minimo : x >= c.minimo);
    if (bajo || (c.maximo < kSin && x > c.maximo)) {
      falla(lugar + cual + "fuera de su rango: se espera " + Rango(c));
      return false;
    }
    return true;
  }

  std::string DeQue(const Clave& c) const {
    // Joins the kinds with " o ", each with its description: for a wall's CONSTRUCTION, la
    // composición de cerramiento (LAYERS) o la construcción (CONSTRUCTION). A kind the table
    // doesn't hold is named by its word.
    std::string m;
    for (const std::string& p : trozos(c.palabras, '|')) {
      const Clase* k = DameClase(p);
      m += std::string(m.empty() ? "" : " o ") + (k ? k->que : p) + " (" + p + ")";
    }
    return m;
  }

  bool CompruebaReferencia(const std::string& lugar, const Objeto& o, const Clave& c, const std::string& nombre) {
    // An empty name, "Ninguno" and the like name nothing: the reader takes none.
    if (nombre.empty() || nombre == "Ninguno" || nombre == "Ninguna") return true;
    // A name has three outcomes. Borne by an object of a kind asked for, it passes, even if other
    // kinds bear it too. Borne by other kinds alone, it fails whatever enFichero says: a
    // CONSTRUCTION naming what is just a MATERIAL is reported. Borne by nobody, it fails when the
    // text must hold it and fuera does not list it.
    const auto it = nombres.find(nombre);
    bool delTipo = false;
    std::string otros;
    if (it != nombres.end())
      for (const std::string_view palabra : it->second) {
        if (enConjunto(palabra, c.palabras)) delTipo = true;
        else if (otros.find(palabra) == std::string::npos) otros += std::string(otros.empty() ? "" : ", ") + std::string(palabra);
      }
    if (delTipo) return true;
    if (!otros.empty()) {
      falla(lugar + "\"" + texto1252::aUtf8(nombre) + "\" es " + otros + ", y se espera el nombre de " + DeQue(c));
      return false;
    }
    if (c.enFichero && !fuera.count(nombre)) {
      falla(lugar + "el fichero no tiene " + DeQue(c) + " con ese nombre");
      return false;
    }
    (void)o;
    return true;
  }

  // A year schedule's periods: ends in order, real dates, the last one 31 December.
  void CompruebaHorario(const Objeto& o, const std::map<std::string, const Linea*>& dadas) {
    if (o.palabra == "RUN-PERIOD-PD") {
      const auto m = dadas.find("END-MONTH"), d = dadas.find("END-DAY");
      double mes = 0, dia = 0;
      // Both keys must be given; the table's own defaults are not put in for a missing one. The
      // month's range is tested before it is used as an index. Month 2 with day 30 is reported
      // with the 28 days of that month.
      if (m != dadas.end() && d != dadas.end() && numero(m->second->valor, mes) && numero(d->second->valor, dia) &&
          mes >= 1 && mes <= 12 && dia > kDiasMes[int(mes) - 1])
        falla(cabeza(o, d->second->numero) + "END-DAY = " + d->second->valor + ": el mes " + formatoNumero(mes) +
              " tiene " + std::to_string(kDiasMes[int(mes) - 1]) + " días");
      return;
    }
    if (o.palabra != "SCHEDULE-PD") return;
    const auto m = dadas.find("MONTH"), d = dadas.find("DAY"), s = dadas.find("WEEK-SCHEDULES");
    // A missing list has already been reported as a required key, so there is nothing to compare.
    if (m == dadas.end() || d == dadas.end() || s == dadas.end()) return;
    // Takes off the first and the last character without looking at them: CompruebaValor has
    // already seen that they are parentheses, as this runs on sound values.
    auto lista = [](const std::string& v) {
      std::string_view t = recorta(v);
      if (t.size() >= 2) t = t.substr(1, t.size() - 2);
      return trozos(t, ',');
    };
    const auto meses = lista(m->second->valor), dias = lista(d->second->valor), semanas = lista(s->second->valor);
    if (meses.size() != dias.size() || meses.size() != semanas.size()) {
      falla(cabeza(o, o.linea) + "MONTH, DAY y WEEK-SCHEDULES dan " + std::to_string(meses.size()) + ", " +
            std::to_string(dias.size()) + " y " + std::to_string(semanas.size()) +
            " valores: cada periodo lleva su mes, su día y su horario semanal");
      return;
    }
    // Starts below any date, the lowest being 101 for 1 January, so the first period always comes
    // after it.
    int anterior = 0;
    for (size_t i = 0; i < meses.size(); ++i) {
      double mes = 0, dia = 0;
      if (!numero(meses[i], mes) || !numero(dias[i], dia) || mes < 1 || mes > 12 || dia < 1) return;  // said above
      const int im = int(mes), id = int(dia);
      const std::string periodo = "el periodo " + std::to_string(i + 1) + " acaba el " + std::to_string(id) + "/" +
                                  std::to_string(im);
      if (id > kDiasMes[im - 1]) {
        falla(cabeza(o, d->second->numero) + "DAY = " + d->second->valor + ": " + periodo + ", y el mes " +
              std::to_string(im) + " tiene " + std::to_string(kDiasMes[im - 1]) + " días");
        return;
      }
      // Month times 100 plus day grows with the calendar: 31/1 is 131, 28/2 is 228, 31/12 is 1231.
      // Months (6, 12) with days (30, 31) give 630 and then 1231, in order. Equal dates are
      // refused too, as the second period would have no days.
      const int fecha = im * 100 + id;
      if (fecha <= anterior) {
        falla(cabeza(o, m->second->numero) + "MONTH = " + m->second->valor + ": " + periodo +
              ", no después del anterior: los periodos van en orden");
        return;
      }
      anterior = fecha;
    }
    // The last period must end on 31 December, 1231. A schedule whose last end is 1130 is reported
    // as ending on 30/11, got back from the number by remainder and division.
    if (anterior != 1231)
      falla(cabeza(o, m->second->numero) + "MONTH = " + m->second->valor + ": el último periodo acaba el " +
            std::to_string(anterior % 100) + "/" + std::to_string(anterior / 100) +
            ", y el horario anual cubre el año hasta el 31/12");
  }

  // A day gives its 24 hours (or one value for the whole day), a fraction from 0 to 1.
  void CompruebaDia(const Objeto& o, const std::map<std::string, const Linea*>& dadas) {
    const auto v = dadas.find("VALUES");
    if (o.palabra != "DAY-SCHEDULE-PD" || v == dadas.end()) return;
    std::string_view t = recorta(v->second->valor);
    // Relies on the parentheses already checked, as the week and year schedules do. A "&D" counts
    // as one value here, and is not a number, so the test of fractions below passes over it.
    const auto valores = trozos(recorta(t.substr(1, t.size() - 2)), ',');
    const std::string lugar = cabeza(o, v->second->numero) + "VALUES: ";
    if (valores.size() != 24 && valores.size() != 1) {
      falla(lugar + "el horario da " + std::to_string(valores.size()) + " valores, y un día tiene 24 horas");
      return;
    }
    const auto tipo = dadas.find("TYPE");
    // Just a FRACTION is held to 0 to 1; a temperature or a multiplier may go beyond. Without TYPE
    // the values are left as they are. The quotes are taken off because both ways of writing the
    // word are accepted.
    if (tipo == dadas.end() || sinComillas(tipo->second->valor) != "FRACTION") return;
    for (size_t h = 0; h < valores.size(); ++h) {
      double x = 0;
      if (numero(valores[h], x) && (x < 0 || x > 1)) {
        falla(lugar + "el valor " + std::to_string(h + 1) + ", " + std::string(recorta(valores[h])) +
              ", es una fracción y va de 0 a 1");
        return;
      }
    }
  }

  // A week of one day serves every day; otherwise a week has its seven days.
  void CompruebaCapas(const Objeto& o, const std::map<std::string, const Linea*>& dadas) {
    // Gives -1 when the key is missing, 0 for an empty list and otherwise the number of values, so
    // the callers can tell "not given", which they leave alone, from "too few".
    auto cuenta = [&](const char* k) -> int {
      const auto it = dadas.find(k);
      if (it == dadas.end()) return -1;
      std::string_view t = recorta(it->second->valor);
      if (t.size() < 2) return -1;
      t = recorta(t.substr(1, t.size() - 2));
      return t.empty() ? 0 : int(trozos(t, ',').size());
    };
    if (o.palabra == "WEEK-SCHEDULE-PD") {
      // The declaration has already limited the list to between 1 and 7, so what is reported here
      // is a week of 2 to 6 days.
      const int n = cuenta("DAY-SCHEDULES");
      if (n > 1 && n != 7)
        falla(cabeza(o, dadas.at("DAY-SCHEDULES")->numero) + "DAY-SCHEDULES: la semana da " + std::to_string(n) +
              " días, y lleva 7 (o uno solo, que sirve todos los días)");
    }
    if (o.palabra == "LAYERS") {
      // Compared when both lists are given: 3 materials with 2 thicknesses are reported at the
      // THICKNESS line. A missing one has its own message as a required key.
      const int m = cuenta("MATERIAL"), e = cuenta("THICKNESS");
      if (m >= 0 && e >= 0 && m != e)
        falla(cabeza(o, dadas.at("THICKNESS")->numero) + "THICKNESS da " + std::to_string(e) + " espesores para " +
              std::to_string(m) + " materiales (MATERIAL): cada capa lleva el suyo");
    }
  }

  // The floors' PREVIOUS: a chain that comes back to where it began has no first floor.
  void CompruebaCadenas(const Lectura& r) {
    // Maps each floor to the one it names and to its object. A floor names at most one, so from
    // any floor there is a single path to follow.
    std::map<std::string, std::pair<std::string, const Objeto*>> anterior;
    for (const Objeto& o : r.objetos)
      if (o.palabra == "FLOOR" && !o.defectos)
        for (const Linea& l : o.lineas)
          if (l.clave == "PREVIOUS") anterior[o.nombre] = {sinComillas(l.valor), &o};
    // Every floor of a circle would find the same circle again, so a circle is remembered by its
    // smallest name and told once. With A before B and B before A, the walk from A reports it; the
    // one from B finds A as the smallest again and stays silent.
    std::set<std::string> dichos;
    for (const auto& [inicio, par] : anterior) {
      std::vector<std::string> camino{inicio};
      std::string n = par.first;
      // The walk ends at a floor without PREVIOUS, at a name that is no such floor, or after more
      // steps than there are floors. This last limit is for a floor that leads into a circle
      // without being part of it: if C goes to A, and A and B form a circle, the walk from C never
      // comes back to C.
      while (!n.empty() && anterior.count(n) && camino.size() <= anterior.size()) {
        if (n == inicio) {
          std::string cadena;
          for (const std::string& p : camino) cadena += "\"" + texto1252::aUtf8(p) + "\" → ";
          if (dichos.insert(*std::min_element(camino.begin(), camino.end())).second)
            falla(cabeza(*par.second, par.second->linea) + "PREVIOUS: las plantas se preceden en círculo (" + cadena +
                  "\"" + texto1252::aUtf8(inicio) + "\"), y la primera no tiene anterior");
          break;
        }
        camino.push_back(n);
        n = anterior[n].first;
      }
    }
  }

  const std::string& fichero;
  size_t maximo;
  std::vector<std::string> fallos;
  // For each name, the kinds of the objects that bear it, in the order first given.
  std::map<std::string, std::vector<std::string_view>> nombres;
};

}  // namespace

const std::vector<Clase>& Diccionario() { return diccionario(); }

namespace {

// The readers ask for a declaration at every value they read (thousands of times for a
// large building): the kinds and their keywords by name, the first of a name as the
// dictionary lists them.
struct Indice {
  // Keys are views and values pointers into the dictionary, with nothing copied. They hold because
  // that table lives to the end of the program and is not changed after it is built.
  struct DeClase {
    const Clase* clase;
    std::unordered_map<std::string_view, const Clave*> claves;
  };
  std::unordered_map<std::string_view, DeClase> clases;
};

const Indice& indice() {
  // Built on the first lookup and once, like the table; asking for it builds the table first if
  // need be.
  static const Indice i = [] {
    Indice r;
    for (const Clase& c : diccionario()) {
      // emplace keeps the entry already there, so of two kinds with one name the first counts, and
      // the keys of the second are not mixed into it.
      auto [it, nueva] = r.clases.emplace(std::string_view(c.palabra), Indice::DeClase{&c, {}});
      if (!nueva) continue;
      for (const Clave& x : c.claves) it->second.claves.emplace(std::string_view(x.clave), &x);
    }
    return r;
  }();
  return i;
}

const Indice::DeClase* deClase(std::string_view palabra) {
  const auto& clases = indice().clases;
  const auto it = clases.find(palabra);
  return it == clases.end() ? nullptr : &it->second;
}

}  // namespace

// Null for a kind the table does not declare. The empty word is a declared kind, that of the keys
// outside any object, so it gives a result. The pointer stays good to the end of the program.
const Clase* DameClase(const std::string& palabra) {
  const Indice::DeClase* c = deClase(palabra);
  return c ? c->clase : nullptr;
}

const Clave* DameClave(const std::string& palabra, const std::string& clave) {
  // Null for an unknown kind or an undeclared key. "HEIGHT =" is looked up as HEIGHT. Just the
  // declared keys are found: corners, numbered keys and the engine's own words give null, while
  // declaradaEn knows them.
  const Indice::DeClase* c = deClase(palabra);
  if (!c) return nullptr;
  // A reader's key may carry the blanks and the "=" that place it in the text.
  std::string_view t = recorta(clave);
  if (!t.empty() && t.back() == '=') t = recorta(t.substr(0, t.size() - 1));
  const auto it = c->claves.find(t);
  return it == c->claves.end() ? nullptr : it->second;
}

const Clave& Declarada(const std::string& palabra, const std::string& clave) {
  // For callers that name a key in their own code, where a missing declaration is an error of the
  // program and not of the text read. The reference returned depends on the assertion having held.
  const Clave* c = DameClave(palabra, clave);
  SUITE_ASERCION(c, "una clave que el diccionario del proyecto no declara para su clase");
  return *c;
}

std::string PorDefectoTexto(const std::string& palabra, const std::string& clave) {
  // Both steps assert: the key must be declared and must have a default. An empty default can't be
  // told from none. For MULTIPLIER of FLOOR the result is "1".
  const Clave& c = Declarada(palabra, clave);
  SUITE_ASERCION(*c.defecto, "una clave sin valor por defecto en el diccionario del proyecto");
  return c.defecto;
}

namespace {

// Stricter than the reader of the text: no blanks and no "+" are allowed, since these values come
// from the table above. A default that is a word, such as "SUS-FLUOR", fails the assertion, so
// words must be asked for through the functions that return text.
double numero(const std::string& d) {
  double v = 0;
  const auto r = std::from_chars(d.data(), d.data() + d.size(), v);
  SUITE_ASERCION(r.ec == std::errc() && r.ptr == d.data() + d.size(),
                 "un valor por defecto que no es un número en el diccionario del proyecto");
  return v;
}

}  // namespace

double PorDefecto(const std::string& palabra, const std::string& clave) {
  return numero(PorDefectoTexto(palabra, clave));
}

std::string InicialTexto(const std::string& palabra, const std::string& clave) {
  // The value for a new object goes first, then the default, and one of them must exist.
  // AIR-FLOW-RATE of TROMBE-WALL starts at 2 while an absent one reads as 0; ABSORPTANCE there has
  // just a default, so both ways give 0.7.
  const Clave& c = Declarada(palabra, clave);
  if (*c.alCrear) return c.alCrear;
  SUITE_ASERCION(*c.defecto, "una clave sin valor inicial ni por defecto en el diccionario del proyecto");
  return c.defecto;
}

double Inicial(const std::string& palabra, const std::string& clave) { return numero(InicialTexto(palabra, clave)); }

namespace {

// Any value from 0 up is a mode already settled, so the values of Vigilancia must not be negative.
std::atomic<int> modoVigilancia{-1};  // -1: the environment not read yet
std::mutex cerrojoVigilancia;
// Kept inside a function so that it exists from its first use, even during the start of the
// program. Both callers hold cerrojoVigilancia while they touch it, and new ones must do the same.
std::set<std::string>& noDeclaradas() {
  static std::set<std::string> s;
  return s;
}

Vigilancia modoActual() {
  // The usual path is this one load, as the readers come here for each key they report. No other
  // data hangs on the mode, so no ordering is needed.
  int m = modoVigilancia.load(std::memory_order_relaxed);
  if (m >= 0) return static_cast<Vigilancia>(m);
  // Unset, empty or "0" leaves the watch off, "anota" notes the keys, and any other text makes the
  // first undeclared key abort the program.
  const char* e = std::getenv("BDL_ESTRICTO");
  Vigilancia v = Vigilancia::Nada;
  if (e && std::string_view(e) == "anota") v = Vigilancia::Anota;
  else if (e && *e && std::string_view(e) != "0") v = Vigilancia::Aborta;
  // Stores the mode just if it is still unread, so a call to Vigila from another thread in the
  // meantime is not overwritten. The value is then read again, to return the one that stayed.
  int esperado = -1;
  modoVigilancia.compare_exchange_strong(esperado, static_cast<int>(v));
  return static_cast<Vigilancia>(modoVigilancia.load());
}

bool numerada(std::string_view k, std::string_view prefijo) {
  // An empty prefix matches nothing, which lets declaradaEn pass numeradas as it is for the kinds
  // that have no numbered keys.
  if (prefijo.empty() || k.size() <= prefijo.size() || k.substr(0, prefijo.size()) != prefijo) return false;
  return std::all_of(k.begin() + static_cast<std::ptrdiff_t>(prefijo.size()), k.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// Wider than DameClave: it accepts corners, numbered keys and the words of the engine's own input
// too, since a reader of either text may ask for them.
bool declaradaEn(const Clase& c, std::string_view k) {
  if (c.vertices && numerada(k, "V")) return true;
  if (numerada(k, c.numeradas)) return true;
  // Walks the set without copying it. At the last word barra is npos, substr takes all that is
  // left, and the rest becomes empty, which ends the loop.
  for (std::string_view m = c.delMotor; !m.empty();) {
    const size_t barra = m.find('|');
    if (m.substr(0, barra) == k) return true;
    m = barra == std::string_view::npos ? std::string_view() : m.substr(barra + 1);
  }
  return std::any_of(c.claves.begin(), c.claves.end(), [&](const Clave& x) { return k == x.clave; });
}

}  // namespace

bool FicheroDelLenguaje(std::string_view ruta) {
  // Judges by the name alone and opens nothing. Both kinds of slash are accepted and letter case
  // is ignored, so "C:\\obra\\Casa.CTE" is one of these files. A .dat file is taken just under the
  // full name vdef.dat.
  const size_t barra = ruta.find_last_of("/\\");
  std::string nombre(barra == std::string_view::npos ? ruta : ruta.substr(barra + 1));
  for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t punto = nombre.rfind('.');
  const std::string ext = punto == std::string::npos ? "" : nombre.substr(punto + 1);
  return ext == "cte" || ext == "inp" || ext == "inp2" || ext == "lib" || ext == "bdc" || nombre == "vdef.dat";
}

// Prevails over the environment: once a mode is stored here, modoActual no longer reads the
// variable.
void Vigila(Vigilancia modo) { modoVigilancia.store(static_cast<int>(modo)); }

// Returns the keys in alphabetical order and empties the set, so a key told before is noted and
// printed again if it is read after this call.
std::vector<std::string> NoDeclaradas() {
  std::lock_guard<std::mutex> l(cerrojoVigilancia);
  std::vector<std::string> v(noDeclaradas().begin(), noDeclaradas().end());
  noDeclaradas().clear();
  return v;
}

void Leida(std::string_view clase, std::string_view clave) {
  const Vigilancia modo = modoActual();
  // Leaves at once when the watch is off, before any text is handled, so the call costs next to
  // nothing in normal use.
  if (modo == Vigilancia::Nada) return;
  // The key may come as the reader searches for it, with blanks and "=" around it; both are taken
  // off, and if nothing is left there is nothing to judge.
  std::string_view k = recorta(clave);
  while (!k.empty() && k.back() == '=') k = recorta(k.substr(0, k.size() - 1));
  if (k.empty()) return;
  bool declarada = false;
  if (!clase.empty()) {
    const Clase* c = DameClase(std::string(clase));
    if (!c) return;  // an object of another language (the limit tables' zones)
    declarada = declaradaEn(*c, k);
  } else {
    // No one object's text: declared for some kind, or the text's kind is unknown.
    for (const Clase& x : diccionario()) declarada = declarada || declaradaEn(x, k);
  }
  if (declarada) return;
  const std::string que = (clase.empty() ? std::string("(sin objeto)") : std::string(clase)) + " " + std::string(k);
  {
    std::lock_guard<std::mutex> l(cerrojoVigilancia);
    // Each pair of kind and key is printed once, however often it is read. The block ends before
    // the printing, so the lock is not held while the message goes out.
    if (!noDeclaradas().insert(que).second) return;
  }
  std::fprintf(stderr, "Lectura de una clave que el diccionario del proyecto no declara: %s\n", que.c_str());
  if (modo == Vigilancia::Aborta) std::abort();
}

std::string Rango(const Clave& c) {
  // Puts a range into words, with the same reading of kSin and of the open minimum as
  // CompruebaNumero, so the two must change together. Examples: "cualquiera" with no bounds,
  // "mayor que 0" with an open minimum alone, "de 0 a 180 °" with both, "de más de 0 a 100 m" when
  // the lower one is open.
  const std::string unidad = *c.unidad ? std::string(" ") + c.unidad : "";
  const bool sinMinimo = c.minimo <= -kSin, sinMaximo = c.maximo >= kSin;
  if (sinMinimo && sinMaximo) return "cualquiera" + unidad;
  if (sinMaximo) return (c.minimoAbierto ? "mayor que " : "de al menos ") + formatoNumero(c.minimo) + unidad;
  if (sinMinimo) return "de a lo sumo " + formatoNumero(c.maximo) + unidad;
  return std::string(c.minimoAbierto ? "de más de " : "de ") + formatoNumero(c.minimo) + " a " +
         formatoNumero(c.maximo) + unidad;
}

// An empty result means that nothing was found against the declarations. At most maximo messages
// come back, so a full list may not be the whole of it, and with a maximo of 0 it is empty
// whatever the text holds.
std::vector<std::string> Comprueba(const std::string& fichero, const std::string& texto, size_t maximo) {
  // Byte 26 ends the text, as the reader takes it.
  return Comprobacion(fichero, maximo).Hazla(lee(texto.substr(0, texto.find('\x1a'))));
}

// Two of the names differ just in the case of their first letter, so where the file system ignores
// case they lead to the same file.
const std::vector<const char*>& FicherosInstalacion() {
  // defectos.inp is the engine's defaults, which an installation keeps beside the others.
  static const std::vector<const char*> f = {"COF.LIB",     "CONDCL.LIB", "FueInt.lib",  "BDCATALOGO.BDC",
                                             "Defectos.inp", "Puentes.inp", "VDef.dat", "defectos.inp"};
  return f;
}

std::vector<std::string> CompruebaLibreria(const std::string& fichero, const std::string& texto, size_t maximo) {
  // The same check as Comprueba, but the object needs a name of its own here: fuera must be filled
  // before Hazla looks at the references.
  Comprobacion c(fichero, maximo);
  // The season schedule is in every project, which the library's system conditions name.
  c.fuera.insert("SSHA");
  return c.Hazla(lee(texto.substr(0, texto.find('\x1a'))));
}

// Lists what the project says otherwise than the library, for the kinds asked for. It goes one
// way: objects that the library lacks are passed over, and so are keywords that just the library
// gives.
std::vector<std::string> Distintas(const std::string& proyecto, const std::string& libreria,
                                   const std::vector<std::string>& clases) {
  // Both readings must outlive the map below, which points to the library's objects. If the
  // library gives an object twice, emplace keeps the first.
  const Lectura p = lee(proyecto.substr(0, proyecto.find('\x1a'))), l = lee(libreria.substr(0, libreria.find('\x1a')));
  std::map<std::pair<std::string, std::string>, const Objeto*> deLibreria;
  for (const Objeto& o : l.objetos)
    if (!o.defectos) deLibreria.emplace(std::make_pair(o.palabra, o.nombre), &o);
  // Two values are the same when they read the same: numbers by value, texts without quotes.
  auto iguales = [](const std::string& a, const std::string& b) {
    // Makes a single value a list of one, so both forms go through the same comparison. Quotes are
    // taken off piece by piece.
    auto partes = [](std::string_view t) {
      t = recorta(t);
      if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
      std::vector<std::string> v;
      for (const std::string& x : trozos(t, ',')) v.push_back(sinComillas(x));
      return v;
    };
    const auto x = partes(a), y = partes(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
      double u = 0, w = 0;
      // Compared as numbers when both are numbers, otherwise as text: "( 1.0, 2 )" equals
      // "(1,2.00)", and YES differs from Yes. The && binds before the ?, so the choice hangs on
      // both conversions having worked.
      if (numero(x[i], u) && numero(y[i], w) ? u != w : x[i] != y[i]) return false;
    }
    return true;
  };
  std::vector<std::string> v;
  for (const Objeto& o : p.objetos) {
    if (o.defectos || std::find(clases.begin(), clases.end(), o.palabra) == clases.end()) continue;
    const auto it = deLibreria.find({o.palabra, o.nombre});
    if (it == deLibreria.end()) continue;
    std::map<std::string, std::string> suyas;
    for (const Linea& x : it->second->lineas) suyas.emplace(x.clave, x.valor);
    const std::string cabeza = "\"" + texto1252::aUtf8(o.nombre) + "\" (" + o.palabra + "): ";
    for (const Linea& x : o.lineas) {
      // The message tells what the calculation takes: the library's value, or the declared default
      // marked as such, or a general phrase when neither is known. A keyword that the library's
      // object does not give is listed whatever its value in the project.
      const auto s = suyas.find(x.clave);
      const Clave* c = DameClave(o.palabra, x.clave);
      const std::string usado = s != suyas.end() ? texto1252::aUtf8(std::string(recorta(s->second)))
                                : c && *c->defecto ? std::string(c->defecto) + " (el valor por defecto)"
                                                   : std::string("el de los valores por defecto (la librería no lo da)");
      if (s == suyas.end() || !iguales(x.valor, s->second))
        v.push_back(cabeza + texto1252::aUtf8(x.clave) + " = " + texto1252::aUtf8(std::string(recorta(x.valor))) +
                    " en el proyecto; se calcula con " + usado);
    }
  }
  return v;
}

std::string Listado() {
  // As in CompruebaValor, single types return from the switch and lists go on below it, where the
  // count is put before the element's own description.
  auto tipo = [](const Clave& c) -> std::string {
    switch (c.tipo) {
      case Tipo::Real: return "número " + Rango(c);
      case Tipo::Entero: return "entero " + Rango(c);
      case Tipo::Texto: return "texto";
      case Tipo::Palabra: return std::string("palabra: ") + c.palabras;
      case Tipo::Referencia: return std::string("nombre de ") + c.palabras + (c.enFichero ? " del fichero" : "");
      case Tipo::Vertice: return "vértice ( x, y )";
      case Tipo::Linea: return "texto hasta el fin de la línea";
      default: break;
    }
    // Writes the count as "4" when both limits are equal, "1–366" for a range and "1+" with no
    // maximum. With both at 0 the limits are equal as well, so the minimum is tested too, and the
    // result is "0+" rather than "0".
    std::string n = c.valoresMinimos == c.valoresMaximos && c.valoresMinimos
                        ? std::to_string(c.valoresMinimos)
                        : std::to_string(c.valoresMinimos) + (c.valoresMaximos ? "–" + std::to_string(c.valoresMaximos) : "+");
    if (c.tipo == Tipo::ListaReales) return "lista de " + n + " números, cada uno " + Rango(c);
    if (c.tipo == Tipo::ListaEnteros) return "lista de " + n + " enteros, cada uno " + Rango(c);
    if (c.tipo == Tipo::ListaReferencias)
      return "lista de " + n + " nombres de " + c.palabras + (c.enFichero ? " del fichero" : "");
    return "lista de " + n + " textos";
  };
  std::string s;
  for (const Clase& k : diccionario()) {
    s += std::string(*k.palabra ? k.palabra : "(fuera de un objeto)") + " — " + k.que + "\n";
    if (k.vertices) s += "    V1, V2, …  vértice ( x, y ) o ( x, y, z ), en m\n";
    for (const Clave& c : k.claves) {
      s += "    " + std::string(c.clave) + "  " + tipo(c);
      if (c.requerida) s += "; requerida";
      if (*c.defecto) s += std::string("; por defecto ") + c.defecto;
      if (*c.alCrear) s += std::string("; al crearlo en el programa ") + c.alCrear;
      s += "\n";
    }
    if (*k.delMotor) s += "    solo en la entrada del motor: " + std::string(k.delMotor) + "\n";
  }
  return s;
}

}  // namespace declaracionesbdl
