// The wall's fields, named properties, lists and copy.
#include "model/Muro.h"

#include <utility>

#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/Unicodigo.h"
#include "core/Util.h"
#include "model/Coordenadas.h"
#include "model/TextoReal.h"
#include "platform/Mensajes.h"

namespace {

using estadovalor::kPorDefecto;

std::string general(float v) { return TextoRealGeneral(v); }

}  // namespace

// The one test for texts the wall stores, shared by the setter and the file reader through
// TextoAdmitido. A quotation mark or a line break makes a text unfit.
bool Muro::TextoEscribible(const std::string& s) { return Util::CabeEntreComillas(s); }

// The layer-type list is filled here once; PonLista has no key for it, so callers can read it
// through "TipoCapa" but not replace it that way.
Muro::Muro(std::string n)
    : Contenedor(std::move(n)),
      coordenadas(std::make_unique<Coordenadas>()),
      lTiposCapacidad{"ABS", "HCEXT", "HCINT", "HREXT", "HRINT"},
      catalogo(Error::DameInstancia()) {
  // Each wall draws its own code when built, and Copia leaves it alone, so a copy keeps a distinct
  // 3D identity.
  identificador3D = DameCodigoUnico();
}

// Defined here, where Coordenadas is a complete type, as deleting the owned object requires.
Muro::~Muro() = default;

// An unknown key leaves v unchanged, so callers should initialise it. Numbers come out as text
// through TextoRealGeneral; the float overload gives them unformatted.
void Muro::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "Construcción") v = construccion;
  else if (p == "Origen") v = origen;
  else if (p == "Altura") v = general(altura);
  else if (p == "Anchura") v = general(anchura);
  else if (p == "X") v = general(x);
  else if (p == "Y") v = general(y);
  else if (p == "Z") v = general(z);
  else if (p == "Azimuth") v = general(azimuth);
  else if (p == "Inclinación") v = general(inclinacion);
  else if (p == "ÁnguloRadianes") v = general(anguloRadianes);
  else if (p == "RoofPond") v = nombreRoofPond;
  else if (p == "Pdec") v = pdec;
  else if (p == "Air") v = airRadiator;
  else if (p == "TipoElementoCA") v = tipoElementoCA;
}

void Muro::DamePropiedad(const std::string& p, float& v) {
  if (p == "Altura") v = altura;
  else if (p == "Anchura") v = anchura;
  else if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Z") v = z;
  else if (p == "Azimuth") v = azimuth;
  else if (p == "Inclinación") v = inclinacion;
  else if (p == "ÁnguloRadianes") v = anguloRadianes;
}

void Muro::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Modificado") v = modificado;
}

// Gives the colour field kept beside each value. "RoofPond", "Pdec" and "Air" have no entry here,
// so e keeps the caller's value for them.
void Muro::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = colorNombre;
  else if (p == "Poligono") e = colorPoligono;
  else if (p == "Construcción") e = colorConstruccion;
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
}

void Muro::DameLista(const std::string& p, ListaCadenas& lista) {
  const ListaCadenas* origenLista = nullptr;
  if (p == "Capacidad") origenLista = &lCapacidades;
  else if (p == "TipoCapa") origenLista = &lTiposCapacidad;
  else if (p == "Ventilacion") origenLista = &lVentilacion;
  // Appended after what the caller's list already holds; an unknown key adds nothing.
  if (origenLista) lista.insert(lista.end(), origenLista->begin(), origenLista->end());
}

// A false result tells the caller to leave its field as it was. The rejection also sets
// conErrores, which nothing here clears again, and shows a message to the user.
bool Muro::TextoAdmitido(const std::string& clave, const std::string& v) {
  if (TextoEscribible(v)) return true;
  conErrores = true;
  AvisaTextoRechazado(clave, v);
  return false;
}

void Muro::AvisaTextoRechazado(const std::string& clave, const std::string& v) {
  // The stored text is Windows-1252 and the message box takes UTF-8, so the value is converted
  // before it is shown.
  mensajes::muestra(clave + ": \"" + texto1252::aUtf8(v) +
                        "\"\nEl texto no puede contener comillas ni saltos de línea.",
                    "Error", mensajes::Icono::Error);
}

// False covers both a missing key and a rejected text. In either case valor and estado keep what
// they had, so a default set beforehand survives.
bool Muro::LeeTextoPropio(const LeerBDL& l, const std::string& clave, std::string& valor, int& estado) {
  std::string leido;
  if (l.LeeCadena(clave, leido) != 0) return false;
  // The enclosing quotes must go before the check, which would otherwise reject every quoted text:
  // "Muro 1" in quotes is stored as Muro 1 without them.
  Util::QuitaComillas(leido);
  if (!TextoAdmitido(clave, leido)) return false;
  valor = leido;
  estado = estadovalor::kLeido;
  return true;
}

void Muro::PonPropiedad(const std::string& p, const std::string& v) {
  static const char* const kTextos[] = {"Nombre", "Poligono", "Construcción", "Origen", "RoofPond",
                                        "Pdec",   "Air",      "TipoElementoCA"};
  // Texts are checked before any branch assigns, so a rejected one changes no field. Numeric keys
  // are not in the table and go straight to their own assignment. A new text property must be
  // added to the table as well as to the chain below, or it is stored unchecked.
  for (const char* clave : kTextos)
    if (p == clave && !TextoAdmitido(p, v)) return;
  if (p == "Nombre") nombre = v;
  else if (p == "Poligono") AsignaCadena(poligono, colorPoligono, v, "Ninguno");
  else if (p == "Construcción") AsignaCadena(construccion, colorConstruccion, v, "DEFECTO CERRAMIENTO");
  else if (p == "Origen") AsignaCadena(origen, colorOrigen, v, "Ninguno");
  // Every wall kind declares the same rectangle.
  else if (p == "Altura") AsignaDeclarado(altura, colorAltura, v, "EXTERIOR-WALL", "HEIGHT", 3.0f);
  else if (p == "Anchura") AsignaDeclarado(anchura, colorAnchura, v, "EXTERIOR-WALL", "WIDTH", 0.0f);
  else if (p == "X") AsignaDeclarado(x, colorX, v, "EXTERIOR-WALL", "X", 0.0f);
  else if (p == "Y") AsignaDeclarado(y, colorY, v, "EXTERIOR-WALL", "Y", 0.0f);
  else if (p == "Z") AsignaDeclarado(z, colorZ, v, "EXTERIOR-WALL", "Z", 0.0f);
  else if (p == "Azimuth") AsignaDeclarado(azimuth, colorAzimuth, v, "EXTERIOR-WALL", "AZIMUTH", 0.0f);
  else if (p == "Inclinación") AsignaDeclarado(inclinacion, colorInclinacion, v, "EXTERIOR-WALL", "TILT", 90.0f);
  else if (p == "ÁnguloRadianes") AsignaReal(anguloRadianes, colorAnguloRadianes, v, -360.0f, 360.0f, 0.0f);
  else if (p == "RoofPond") AsignaCadena(nombreRoofPond, colorRoofPond, v, "Continuo");
  else if (p == "Pdec") {
    pdec = v;
    // "Pdec" and "Air" exclude each other: naming one resets the other to "Ninguno". With Air at
    // "A", setting Pdec to "B" leaves Pdec "B" and Air "Ninguno". Setting either to "Ninguno" does
    // not touch its partner.
    if (v != "Ninguno") airRadiator = "Ninguno";
  } else if (p == "Air") {
    airRadiator = v;
    if (v != "Ninguno") pdec = "Ninguno";
  } else if (p == "TipoElementoCA") {
    tipoElementoCA = v;
  }
}

void Muro::PonPropiedad(const std::string& p, bool v) {
  if (p == "Modificado") modificado = v;
}

// Replaces the whole list and drops empty entries: "A", "", "B" is stored as "A", "B". An unknown
// key returns before anything is cleared.
void Muro::PonLista(const std::string& p, const ListaCadenas& lista) {
  ListaCadenas* destino = nullptr;
  if (p == "Capacidad") destino = &lCapacidades;
  else if (p == "Ventilacion") destino = &lVentilacion;
  if (!destino) return;
  destino->clear();
  for (const auto& e : lista)
    if (!e.empty()) destino->push_back(e);
}

// Keys here carry the prefix "color" and their own spelling: "colorPolígono" has an accent, while
// the property is "Poligono". A key that is not listed brings up a message, where the other
// setters ignore it.
void Muro::AsignaColorPropiedad(const std::string& p, int valor) {
  if (p == "colorX") colorX = valor;
  else if (p == "colorY") colorY = valor;
  else if (p == "colorZ") colorZ = valor;
  else if (p == "colorInclinación") colorInclinacion = valor;
  else if (p == "colorAzimuth") colorAzimuth = valor;
  else if (p == "colorPolígono") colorPoligono = valor;
  else if (p == "TipoElementoCA") tipoElementoCA = std::to_string(valor);
  else
    mensajes::muestra("Se intenta poner un atributo no definido en un muro", "Confirmación",
                      mensajes::Icono::Ninguno, mensajes::Botones::Ok);
}

// Takes over the properties but not the name, the 3D identifier, the lists or the coordinates.
// Values are written straight into the fields, so the setters' text check and the exclusion
// between "Pdec" and "Air" do not run again. A null source changes nothing, not even modificado.
void Muro::Copia(ObjetoBase* o) {
  if (!o) return;
  o->DamePropiedad("Poligono", poligono);
  o->DameColor("Poligono", colorPoligono);
  o->DamePropiedad("Construcción", construccion);
  o->DameColor("Construcción", colorConstruccion);
  o->DameColor("Origen", colorOrigen);
  o->DamePropiedad("Origen", origen);
  // Copies a number together with its colour, so the two stay matched. The float overload is used,
  // which avoids rounding through text.
  auto real = [o](const char* clave, float& valor, int& estado) {
    o->DamePropiedad(clave, valor);
    o->DameColor(clave, estado);
  };
  real("Altura", altura, colorAltura);
  real("Anchura", anchura, colorAnchura);
  real("X", x, colorX);
  real("Y", y, colorY);
  real("Z", z, colorZ);
  real("Azimuth", azimuth, colorAzimuth);
  real("Inclinación", inclinacion, colorInclinacion);
  real("ÁnguloRadianes", anguloRadianes, colorAnguloRadianes);
  o->DamePropiedad("RoofPond", nombreRoofPond);
  o->DamePropiedad("Pdec", pdec);
  o->DamePropiedad("Air", airRadiator);
  o->DamePropiedad("TipoElementoCA", tipoElementoCA);
  // Set last and regardless of whether a value really changed; the source's own flag is not
  // copied.
  modificado = true;
}

int Muro::DameNumeroVertices() const { return coordenadas->DameNumeroPuntos(); }

// The index goes on without a check here; valid ones run from 0 to DameNumeroVertices() - 1.
void Muro::DameVertice(int i, float& px, float& py, float& pz) const { coordenadas->DamePunto(i, px, py, pz); }
