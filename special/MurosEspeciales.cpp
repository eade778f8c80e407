/*
 * Gives access to a special wall's fields by property name and registers the class with the child
 * factory. Typed or read values enter through the text setter, which applies defaults, ranges and
 * the rules between fields, and updates the state words of most of them; the real setter writes
 * computed values straight into the fields. Tables of member pointers tie names to fields, and the
 * getters and the real setter share them. A name a method does not know is passed over in silence:
 * a getter leaves the caller's variable as it was, a setter changes nothing, and the base wall is
 * not asked.
 */
#include "special/MurosEspeciales.h"

#include <map>
#include <memory>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/Texto1252.h"

namespace {

// Initialising this constant is what registers the class: Registra runs during static
// initialisation, and the comma operator then yields true.
const bool kRegistrado = (MurosEspeciales::Registra(), true);

std::string fijo(float v, int decimales) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), decimales); }

using Campo = float MurosEspeciales::*;

// The reals the text getter gives with three decimals and the real getter gives as they
// are, beside those of the base wall (which the getters answer first).
const std::map<std::string, Campo>& realesLeibles() {
  // A name added here becomes readable as text and as a real at once, but can be set as a real
  // only if it is also listed in realesAsignables. Being pointers to members, the entries hold for
  // every wall, so one table serves all instances.
  static const std::map<std::string, Campo> t = {
      {"Velocidad", &MurosEspeciales::Velocidad}, {"Espesor", &MurosEspeciales::Espesor},
      {"U", &MurosEspeciales::U},                 {"Uee", &MurosEspeciales::Uee},
      {"ALPHAExt", &MurosEspeciales::ALPHAExt},   {"g", &MurosEspeciales::g},
      {"ALPHAInt", &MurosEspeciales::ALPHAInt},   {"ALPHASuelo", &MurosEspeciales::ALPHASuelo},
      {"ALPHATecho", &MurosEspeciales::ALPHATecho}, {"Ancho", &MurosEspeciales::Ancho},
      {"Ree", &MurosEspeciales::Ree},             {"Rei", &MurosEspeciales::Rei},
      {"h_r", &MurosEspeciales::h_r},             {"h_c", &MurosEspeciales::h_c},
      {"Rc", &MurosEspeciales::Rc},               {"kappa", &MurosEspeciales::kappa},
      {"R_vent", &MurosEspeciales::R_vent},       {"R_absv_ext", &MurosEspeciales::R_absv_ext},
      {"U_0", &MurosEspeciales::U_0},             {"U_cvTotal", &MurosEspeciales::U_cvTotal},
      {"A_cvTotal", &MurosEspeciales::A_cvTotal}, {"U_i", &MurosEspeciales::U_i},
      {"U_e", &MurosEspeciales::U_e},             {"R_vr", &MurosEspeciales::R_vr},
      {"FS", &MurosEspeciales::FS},               {"ReducVent", &MurosEspeciales::ReducVent},
      {"U_verano", &MurosEspeciales::U_verano},   {"As_verano", &MurosEspeciales::As_verano},
      {"h_cVerano", &MurosEspeciales::h_cVerano}, {"h_rVerano", &MurosEspeciales::h_rVerano},
      {"ALPHAVerano", &MurosEspeciales::ALPHAVerano}, {"h_rv_ext", &MurosEspeciales::h_rv_ext},
      {"h_cv_ext", &MurosEspeciales::h_cv_ext},   {"h_r0_ext", &MurosEspeciales::h_r0_ext},
      {"h_c0_ext", &MurosEspeciales::h_c0_ext},   {"Efusividad", &MurosEspeciales::Efusividad},
  };
  return t;
}

// The gallery section, answered by the text getter only.
const std::map<std::string, Campo>& realesSoloTexto() {
  static const std::map<std::string, Campo> t = {
      {"X1", &MurosEspeciales::X1}, {"X2", &MurosEspeciales::X2},
      {"Y1", &MurosEspeciales::Y1}, {"Y2", &MurosEspeciales::Y2}};
  return t;
}

// What the real setter stores unchanged.
const std::map<std::string, Campo>& realesAsignables() {
  static const std::map<std::string, Campo> t = [] {
    std::map<std::string, Campo> m;
    // Each name is looked up with at(), so one missing from realesLeibles throws std::out_of_range
    // the first time the table is built. Removing or renaming an entry there means changing this
    // list too.
    for (const char* n : {"U", "Uee", "ALPHAExt", "g", "ALPHAInt", "ALPHASuelo", "ALPHATecho", "Espesor", "Velocidad",
                          "Ancho", "Ree", "Rei", "h_r", "h_c", "Rc", "kappa", "R_vent", "R_absv_ext", "U_0",
                          "U_cvTotal", "A_cvTotal", "U_i", "U_e", "R_vr", "h_rv_ext", "h_cv_ext", "h_r0_ext",
                          "h_c0_ext", "FS", "ReducVent", "U_verano", "As_verano", "h_cVerano", "h_rVerano",
                          "ALPHAVerano", "Efusividad"})
      m[n] = realesLeibles().at(n);
    // These five have no entry in realesLeibles, so their members are named directly; the getters
    // here do not answer them.
    m["AlturaForm"] = &MurosEspeciales::AlturaForm;
    m["ALPHA_v"] = &MurosEspeciales::ALPHA_v;
    m["ALPHA_sv"] = &MurosEspeciales::ALPHA_sv;
    m["U_vent"] = &MurosEspeciales::U_vent;
    m["A_vent"] = &MurosEspeciales::A_vent;
    return m;
  }();
  return t;
}

}  // namespace

namespace tiposmuroespecial {
// The kind names are function statics, built on first call, so they can be used during the static
// initialisation of other files. The returned references stay valid until the statics are
// destroyed at exit.
const std::string& MuroSolar() {
  static const std::string s = "Muro solar";
  return s;
}
const std::string& FachadaVentilada() {
  static const std::string s = "Fachada ventilada";
  return s;
}
const std::string& MuroTrombe() {
  static const std::string s = "Muro Trombe";
  return s;
}
// The accented names are converted to Windows-1252 because they are compared byte by byte with
// tipoElementoCA, as EsGaleria does. Comparing against a plain UTF-8 literal would not match.
const std::string& Parietodinamico() {
  static const std::string s = texto1252::desdeUtf8("Parietodinámico");
  return s;
}
const std::string& GaleriaAcristalada() {
  static const std::string s = texto1252::desdeUtf8("Galería acristalada");
  return s;
}
}  // namespace tiposmuroespecial

// The leaves, colours and descriptions start as empty texts and the numbers at zero. The defaults
// and ranges of the form come in only when a value passes through the text setter.
MurosEspeciales::MurosEspeciales(std::string n) : Muro(std::move(n)) {
  tipo = kTipo;
  construccion = "Ninguno";
  colorConstruccion = estadovalor::kPorDefecto;
}

MurosEspeciales::~MurosEspeciales() = default;

// The first call happens while kRegistrado is still being initialised, so its value is discarded
// and nothing may depend on it. A later call from outside passes the same creator under the same
// number again.
void MurosEspeciales::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<MurosEspeciales>(n); });
}

// ---------------------------------------------------------------- getters

void MurosEspeciales::DamePropiedad(const std::string& p, std::string& v) {
  // The decimals depend on the property: two for height and width, three for angles and for the
  // reals in the tables, and the general form of RealATexto for the position. A height of 2.5 is
  // given with two decimals, an azimuth of 90 with three. Text taken from here and set again
  // therefore carries the rounding.
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "ConstrucciónExt") v = construccionExt;
  else if (p == "ConstrucciónInt") v = construccionInt;
  else if (p == "techo") v = techo;
  else if (p == "Suelo") v = suelo;
  else if (p == "Origen") v = origen;
  else if (p == "Altura") v = fijo(altura, 2);
  else if (p == "Anchura") v = fijo(anchura, 2);
  else if (p == "X") v = ConfiguracionRegional::RealATexto(static_cast<double>(x));
  else if (p == "Y") v = ConfiguracionRegional::RealATexto(static_cast<double>(y));
  else if (p == "Z") v = ConfiguracionRegional::RealATexto(static_cast<double>(z));
  else if (p == "Azimuth") v = fijo(azimuth, 3);
  else if (p == "Inclinación") v = fijo(inclinacion, 3);
  else if (p == "ÁnguloRadianes") v = fijo(anguloRadianes, 3);
  else if (p == "RoofPond") v = nombreRoofPond;
  else if (p == "Pdec") v = pdec;
  else if (p == "Air") v = airRadiator;
  else if (p == "TipoElementoCA") v = tipoElementoCA;
  else if (p == "colorExt") v = colorExt;
  else if (p == "colorInt") v = colorInt;
  else if (p == "colorSuelo") v = colorSueloGal;
  else if (p == "colorTecho") v = colorTechoGal;
  else if (p == "DATOSMESPECIAL") v = DATOSMESPECIAL;
  else if (p == "INFOESTANDAR") v = INFOESTANDAR;
  else if (p == "INFODETALLADA") v = INFODETALLADA;
  else if (auto i = realesLeibles().find(p); i != realesLeibles().end()) v = fijo(this->*(i->second), 3);
  else if (auto j = realesSoloTexto().find(p); j != realesSoloTexto().end()) v = fijo(this->*(j->second), 3);
}

// Gives the stored value without rounding, so calculations should read from here and not from the
// text form. AlturaEsp is answered here and not as text, while the gallery's X1, X2, Y1 and Y2 are
// answered as text and not here.
void MurosEspeciales::DamePropiedad(const std::string& p, float& v) {
  if (p == "Altura") v = altura;
  else if (p == "AlturaEsp") v = AlturaEsp;
  else if (p == "Anchura") v = anchura;
  else if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Z") v = z;
  else if (p == "Azimuth") v = azimuth;
  else if (p == "Inclinación") v = inclinacion;
  else if (p == "ÁnguloRadianes") v = anguloRadianes;
  else if (auto i = realesLeibles().find(p); i != realesLeibles().end()) v = this->*(i->second);
}

void MurosEspeciales::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Modificado") v = modificado;
  else if (p == "Transparente") v = transparente;
  else if (p == "Camara") v = camara;
  else if (p == "Conveccion") v = conveccion;
  else if (p == "LateralDerecho") v = lateralDerecho;
  else if (p == "LateralIzquierdo") v = lateralIzquierdo;
}

// What is returned is the state word of a property, not a colour to paint with. The field names
// invite confusion: colorTecho is the state of the techo construction, while the colour chosen for
// the ceiling is the text colorTechoGal, whose own state is estadoColorTecho.
void MurosEspeciales::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = colorNombre;
  else if (p == "Poligono") e = colorPoligono;
  else if (p == "ConstrucciónExt") e = colorConstruccionExt;
  else if (p == "ConstrucciónInt") e = colorConstruccionInt;
  else if (p == "techo") e = colorTecho;
  else if (p == "Suelo") e = colorSuelo;
  else if (p == "Origen") e = colorOrigen;
  else if (p == "Altura") e = colorAltura;
  else if (p == "Anchura") e = colorAnchura;
  else if (p == "X") e = colorX;
  else if (p == "Y") e = colorY;
  else if (p == "Z") e = colorZ;
  else if (p == "Azimuth") e = colorAzimuth;
  else if (p == "Inclinación") e = colorInclinacion;
  else if (p == "ÁnguloRadianes") e = colorAnguloRadianes;
  else if (p == "TipoElementoCA") e = colorTipoElementoCA;
  else if (p == "Espesor") e = colorEspesor;
  else if (p == "Velocidad") e = colorVelocidad;
  else if (p == "Uee") e = colorUee;
  else if (p == "FS") e = colorFS;
  else if (p == "ReducVent") e = colorReducVent;
}

// ---------------------------------------------------------------- setters

bool MurosEspeciales::AsignaRealConNombre(const std::string& p, const std::string& v) {
  // The members are filled by position in the table below: value, state word, minimum, maximum,
  // default. Swapping two of the floats would compile without a warning.
  struct Rango {
    float* valor;
    int* estado;
    float minimo, maximo, defecto;
  };
  // Built anew on each call because it points into this wall and some limits come from its current
  // values; a static table would freeze both. With AlturaEsp 2.5 and Y1 0.5, Y2 may reach 2.5 -
  // 0.5 = 2.0, which is also its default. So AlturaEsp has to be set before Y1, Y1 before Y2, and
  // X1 before X2. Setting one of them later does not check again those that depend on it.
  const std::map<std::string, Rango> rangos = {
      {"X1", {&X1, &colorX1, 0.0f, 10.0f, 0.5f}},
      {"X2", {&X2, &colorX2, 0.0f, X1, X1}},
      {"Y1", {&Y1, &colorY1, 0.0f, AlturaEsp, 0.5f}},
      {"Y2", {&Y2, &colorY2, 0.0f, AlturaEsp - Y1, AlturaEsp - Y1}},
      {"AlturaEsp", {&AlturaEsp, &colorAlturaEsp, 0.0f, 10.0f, 2.5f}},
      {"Anchura", {&anchura, &colorAnchura, 0.0f, 8000.0f, 0.0f}},
      {"X", {&x, &colorX, 0.0f, 8000.0f, 0.0f}},
      {"Y", {&y, &colorY, 0.0f, 8000.0f, 0.0f}},
      {"Z", {&z, &colorZ, 0.0f, 8000.0f, 0.0f}},
      {"Azimuth", {&azimuth, &colorAzimuth, -360.0f, 360.0f, 0.0f}},
      {"Inclinación", {&inclinacion, &colorInclinacion, -360.0f, 360.0f, 90.0f}},
      {"ÁnguloRadianes", {&anguloRadianes, &colorAnguloRadianes, -360.0f, 360.0f, 0.0f}},
      {"U", {&U, &colorU, 0.05f, 5.9f, 5.9f}},
      {"Uee", {&Uee, &colorUee, 0.1f, 5.9f, 5.9f}},
      {"Espesor", {&Espesor, &colorEspesor, 0.005f, 0.1f, 0.05f}},
      {"Velocidad", {&Velocidad, &colorVelocidad, 0.0f, 10.0f, 0.2f}},
      {"FS", {&FS, &colorFS, 0.0f, 1.0f, 1.0f}},
      {"ReducVent", {&ReducVent, &colorReducVent, 0.0f, 100.0f, 0.2f}},
      {"ALPHAInt", {&ALPHAInt, &colorALPHAInt, 0.0f, 1.0f, 0.8f}},
      {"ALPHAExt", {&ALPHAExt, &colorALPHAExt, 0.0f, 1.0f, 0.8f}},
      {"ALPHASuelo", {&ALPHASuelo, &colorALPHASuelo, 0.0f, 1.0f, 0.8f}},
      {"ALPHATecho", {&ALPHATecho, &colorALPHATecho, 0.0f, 1.0f, 0.8f}},
      {"g", {&g, &colorG, 0.0f, 1.0f, 0.7f}},
  };
  const auto r = rangos.find(p);
  if (r == rangos.end()) return false;
  AsignaReal(*r->second.valor, *r->second.estado, v, r->second.minimo, r->second.maximo, r->second.defecto);
  // True means that the name is in the table, not that the value was accepted.
  return true;
}

// Names with a rule of their own are handled in the chain, and whatever is left goes to
// AsignaRealConNombre, whose answer is ignored, so an unknown name has no effect. Most texts go
// through AsignaCadena or AsignaReal to keep the state word in step; the name, Pdec, Air, the kind
// and the descriptions are stored as given.
void MurosEspeciales::PonPropiedad(const std::string& p, const std::string& v) {
  const std::string kCerramiento = "DEFECTO CERRAMIENTO";
  // An empty construction or colour is the default one.
  auto nombrada = [](const std::string& t, const std::string& defecto) { return t.empty() ? defecto : t; };
  if (p == "Nombre") nombre = v;
  else if (p == "Poligono") AsignaCadena(poligono, colorPoligono, v, "Ninguno");
  else if (p == "ConstrucciónExt") AsignaCadena(construccionExt, colorConstruccionExt, nombrada(v, kCerramiento), kCerramiento);
  else if (p == "ConstrucciónInt") AsignaCadena(construccionInt, colorConstruccionInt, nombrada(v, kCerramiento), kCerramiento);
  else if (p == "Techo") AsignaCadena(techo, colorTecho, nombrada(v, kCerramiento), kCerramiento);
  else if (p == "Suelo") AsignaCadena(suelo, colorSuelo, nombrada(v, kCerramiento), kCerramiento);
  else if (p == "colorExt") AsignaCadena(colorExt, estadoColorExt, nombrada(v, "Blanco"), "Blanco");
  else if (p == "colorInt") AsignaCadena(colorInt, estadoColorInt, nombrada(v, "Blanco"), "Blanco");
  else if (p == "colorTecho") AsignaCadena(colorTechoGal, estadoColorTecho, nombrada(v, "Blanco"), "Blanco");
  else if (p == "colorSuelo") AsignaCadena(colorSueloGal, estadoColorSuelo, nombrada(v, "Blanco"), "Blanco");
  else if (p == "Origen") AsignaCadena(origen, colorOrigen, v, "Ninguno");
  else if (p == "RoofPond") AsignaCadena(nombreRoofPond, colorRoofPond, v, "Continuo");
  else if (p == "Altura") {
    // A height above the space's is the space's, without a message.
    std::string texto = v;
    // The separator is adjusted in a copy used just for the comparison, so AsignaReal still
    // receives the text as typed. Text that is not a number fails the conversion here and reaches
    // AsignaReal unchanged, to be judged there.
    std::string ajustado = v;
    ConfiguracionRegional::AjustaSeparadorDecimal(ajustado);
    double leido = 0;
    // With AlturaEsp 2.5, a typed "3" is replaced by the text of 2.5 and falls within the range
    // that follows; "2" goes through as it is. AlturaEsp must already be set when the height
    // arrives, since it is the limit, the maximum and the default at once.
    if (ConfiguracionRegional::TextoAReal(ajustado, leido) && leido > static_cast<double>(AlturaEsp))
      texto = fijo(AlturaEsp, 2);
    AsignaReal(altura, colorAltura, texto, 0.0f, AlturaEsp, AlturaEsp);
  } else if (p == "Pdec") {
    // Pdec and Air exclude each other, and the last one named wins: giving either a value puts the
    // other back to "Ninguno". Setting one to "Ninguno" leaves the other alone. An empty text is
    // different from "Ninguno", so it resets the other as well.
    pdec = v;
    if (v != "Ninguno") airRadiator = "Ninguno";
  } else if (p == "Air") {
    airRadiator = v;
    if (v != "Ninguno") pdec = "Ninguno";
  } else if (p == "TipoElementoCA") tipoElementoCA = v;
  else if (p == "INFOESTANDAR") INFOESTANDAR = v;
  else if (p == "INFODETALLADA") INFODETALLADA = v;
  else if (p == "DATOSMESPECIAL") DATOSMESPECIAL = v;
  else AsignaRealConNombre(p, v);
}

// Meant for results already computed. The height, width, position and angles are not in the table,
// so passing them as reals changes nothing; they have to be set as text.
void MurosEspeciales::PonPropiedad(const std::string& p, float v) {
  if (auto i = realesAsignables().find(p); i != realesAsignables().end()) this->*(i->second) = v;
}

// Among these overloads a bare string literal as the value selects this one, because C++ prefers
// the pointer-to-bool conversion to building a std::string. Pass a std::string when text is meant.
void MurosEspeciales::PonPropiedad(const std::string& p, bool v) {
  if (p == "Modificado") modificado = v;
  else if (p == "Transparente") transparente = v;
  else if (p == "Camara") camara = v;
  else if (p == "Conveccion") conveccion = v;
  else if (p == "LateralDerecho") lateralDerecho = v;
  else if (p == "LateralIzquierdo") lateralIzquierdo = v;
}

void MurosEspeciales::PonLista(const std::string& p, const ListaCadenas& lista) {
  if (p != "Capacidad") return;
  // The old list is cleared before the new one is read, so lista must not be the wall's own
  // lCapacidades, which would end up empty. Order and duplicates are kept; only empty names are
  // dropped.
  lCapacidades.clear();
  for (const auto& e : lista)
    if (!e.empty()) lCapacidades.push_back(e);
}

// The parent's id is not used, so the row has no link to it. INFOESTANDAR is written as it stands
// at this moment and is not rebuilt here, so a description that should be current has to be stored
// before the call.
std::int64_t MurosEspeciales::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return bd.inserta("MuroEspecial", {"INFOESTANDAR", "nombre"}, {INFOESTANDAR, nombre});
}
