// The body of a wall's description block (the lines every wall kind shares), the objects
// written after it, its reader, and the mirror polygon of the certification export.
#include <ostream>
#include <string>
#include <utility>

#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "core/Version.h"
#include "library/bdCerramientos.h"
#include "model/Muro.h"
#include "model/Poligono.h"
#include "model/TextoReal.h"
#include "model/bdPoligonos.h"

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

// (90 - tilt) in radians, with the single-precision value of 3.141592 / 180.
constexpr float kGradoARadian = 0.017453289f;
// Kind code that CreaPoligonoEspejo passes to CreaHijo when it adds the mirror polygon.
constexpr int kTipoPoligono = 9;
// Upper limit on the names LeeBDL asks for in each of the two capacity and ventilation lists.
constexpr int kListaCapacidadesMaxima = 100;

// One process-wide pair of functions, built on first use, so the catalogue may install it even
// while static objects are still being initialised. Both members start empty, so each caller tests
// the function before calling it.
Muro::CapacidadesEspeciales& capacidades() {
  static Muro::CapacidadesEspeciales c;
  return c;
}

// The count must not be negative: the cast would turn it into an enormous length.
std::string blancos(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string real14(float v) { return TextoRealBloque(v); }
std::string comillas(const std::string& t) { return "\"" + t + "\""; }
// Both the empty text and "Ninguno" count as no value, so neither reaches a description as a
// quoted name.
bool dado(const std::string& t) { return !t.empty() && t != "Ninguno"; }
// A text shorter than the prefix gives false, since compare then sees only the characters there
// are.
bool empiezaPor(const std::string& t, const std::string& prefijo) { return t.compare(0, prefijo.size(), prefijo) == 0; }

// Model tokens as the description spells them, and back.
std::string localizacionEscrita(const std::string& o) {
  if (o == "TECHO") return "TOP";
  if (o == "SUELO") return "BOTTOM";
  // The model's side tokens ("ESPCO-V<n>") always have five leading characters to swap.
  if (!o.empty() && o[0] == 'E' && o.size() >= 5) return "SPACE" + o.substr(5);
  return o;
}

// Inverse of localizacionEscrita: "SPACE-V3" is recognised by its second letter and becomes
// "ESPCO-V3". A token already in model form, such as "ESPCO-V3", has no P in that place and is
// returned as it is.
std::string localizacionLeida(const std::string& t) {
  if (t == "TOP") return "TECHO";
  if (t == "BOTTOM") return "SUELO";
  if (t.size() >= 2 && t[1] == 'P') return "ESPCO" + (t.size() > 5 ? t.substr(5) : std::string());
  return t;
}

// A quoted list of names: the entries kept, each after a blank, separated by a comma and
// a blank; the last one kept closes the list, which is closed even when none is kept.
void escribeLista(std::ostream& s, const ListaCadenas& entradas) {
  for (size_t i = 0; i < entradas.size(); ++i) {
    s << ' ' << comillas(entradas[i]);
    s << (i + 1 == entradas.size() ? ")\n " : ", ");
  }
  if (entradas.empty()) s << ")\n ";
}

// A text value of the block that will be written back between quotes: taken only when it
// can be. A refused text leaves the field and its state word as they were.
bool leeTexto(const LeerBDL& l, const std::string& clave, std::string& valor) {
  std::string leido;
  if (l.LeeCadena(clave, leido) != 0) return false;
  Util::QuitaComillas(leido);
  if (!Muro::TextoEscribible(leido)) {
    Muro::AvisaTextoRechazado(clave, leido);
    return false;
  }
  valor = leido;
  return true;
}

// The construction, placement and size lines of a wall body, the construction under the
// name given (the engine's input inverts a floor's).
void lineasLugar(std::ostream& s, const Muro& m, const std::string& nombreConstruccion) {
  if (dado(m.construccion)) s << blancos(18) << "CONSTRUCTION  = " << comillas(nombreConstruccion) << "  \n";
  if (m.colorX != kPorDefecto) s << blancos(18) << "X             = " << real14(m.x) << '\n';
  if (m.colorY != kPorDefecto) s << blancos(18) << "Y             = " << real14(m.y) << '\n';
  if (m.colorZ != kPorDefecto) s << blancos(18) << "Z             = " << real14(m.z) << '\n';
  if (m.colorAzimuth != kPorDefecto) s << blancos(18) << "AZIMUTH       = " << real14(m.azimuth) << '\n';
  if (m.colorInclinacion != kPorDefecto) s << blancos(18) << "TILT          = " << real14(m.inclinacion) << '\n';
  if (dado(m.origen)) s << blancos(18) << "LOCATION      = " << localizacionEscrita(m.origen) << "  \n";
  // Polygon and rectangle exclude each other: HEIGHT and WIDTH appear only when no polygon is in
  // use. A polygon name whose state is still the default does not count as in use.
  if (m.poligono != "Ninguno" && m.colorPoligono != kPorDefecto) {
    s << blancos(18) << "POLYGON       = " << comillas(m.poligono) << '\n';
  } else {
    if (m.colorAltura != kPorDefecto) s << blancos(19) << "HEIGHT        = " << real14(m.altura) << '\n';
    if (m.colorAnchura != kPorDefecto) s << blancos(19) << "WIDTH         =  " << real14(m.anchura) << '\n';
  }
}

// The CONSTRUCTION object that follows a wall block.
void objetoConstruccion(std::ostream& s, const std::string& nombreConstruccion) {
  s << blancos(18) << comillas(nombreConstruccion) << " =  CONSTRUCTION\n";
  s << blancos(24) << "TYPE   = LAYERS  \n";
  s << blancos(24) << "LAYERS = " << comillas(nombreConstruccion) << " \n";
  s << blancos(24) << "..\n";
}

Poligono* poligonoDe(bdPoligonos* lista, const std::string& nombrePoligono) {
  return lista ? lista->DamePoligono(nombrePoligono) : nullptr;
}

}  // namespace

// Replaces both functions at once; whatever was installed before is dropped.
void Muro::PonCapacidadesEspeciales(CapacidadesEspeciales c) { capacidades() = std::move(c); }

// ---------------------------------------------------------------- writers

void Muro::EscribeBDL(std::ostream& s) { EscribeCuerpo(s, false); }

void Muro::EscribeBDLCerramiento(std::ostream& s) { EscribeCuerpo(s, true); }

// Writes the wall block, closes it with "..", and only then the objects that stand on their own:
// the ventilation of a Trombe element and the construction. Anything that belongs to the wall
// itself has to be written before that closing line.
void Muro::EscribeCuerpo(std::ostream& s, bool paraMotor) {
  // Worked out once and used for both the reference in the block and the object after it, so that
  // a floor's inverted name agrees in the two places. The construccion field itself is not
  // changed.
  const std::string nombreConstruccion =
      paraMotor && EsSuelo() ? bdCerramientos::NombreGemelo(bdCerramientos::DameLista(3), construccion) : construccion;
  lineasLugar(s, *this, nombreConstruccion);
  if (dado(nombreRoofPond)) s << blancos(18) << "ROOFPOND      = " << comillas(nombreRoofPond) << '\n';
  // PDEC takes precedence: with both names set, the air radiator is not written.
  if (pdec != "Ninguno") s << blancos(18) << "PDEC              = " << comillas(pdec) << '\n';
  else if (airRadiator != "Ninguno") s << blancos(18) << "AIRRADIATOR       = " << comillas(airRadiator) << '\n';
  // Area and perimeter start at -1, meaning not computed, so the test for a positive value also
  // keeps that mark out of the description.
  if (AreaSuelo > 0.0f) s << blancos(19) << "AREA          =  " << real14(AreaSuelo) << '\n';
  if (PerimetroSuelo > 0.0f) s << blancos(19) << "PERIMETRO     =  " << real14(PerimetroSuelo) << '\n';
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // The engine's input too: the capacities the wall names are those written after it,
  // which the description's catalogue holds only once the walls have generated them.
  if (edicion == Version::CapacidadesAdicionales || edicion == Version::Preprocesador)
    EscribeLineasCapacidades(s, true);
  s << blancos(24) << "..\n";
  // Must follow EscribeLineasCapacidades: in the editions that generate capacities, the flow and
  // temperature names looked up here may exist only after that call.
  if (tipoElementoCA == "Muro Trombe") EscribeVentilacionTrombe(s);
  objetoConstruccion(s, nombreConstruccion);
  CompruebaConstruccion();
}

void Muro::EscribeLineasCapacidades(std::ostream& s, bool generar) {
  if (!tipoElementoCA.empty() && tipoElementoCA != "(null)") {
    // Generation comes before the test on lCapacidades, because it hands the wall its new names; a
    // wall that had none could otherwise skip the line on its first writing.
    if (generar) GeneraCapacidades();
    s << blancos(19) << "TIPOELEMENTO_CA = " << comillas(tipoElementoCA) << "\n ";
    if (!lCapacidades.empty()) {
      // Every capacity generated for this wall, whatever the length of its name.
      const std::string propio = nombre + "_CA";
      ListaCadenas escritas;
      for (const auto& c : lCapacidades)
        if (c != "Ninguna" && empiezaPor(c, propio)) escritas.push_back(c);
      s << blancos(18) << "CAPACIDADES-ADICIONALES = ( ";
      escribeLista(s, escritas);
      // The reference is the wall's own name, the same one under which EscribeVentilacionTrombe
      // writes the SPACE-VENTILATION object.
      if (tipoElementoCA == "Muro Trombe") s << blancos(17) << "SPACE-VENTILATION = " << comillas(nombre) << '\n';
    }
  }
  if (!lVentilacion.empty()) {
    ListaCadenas escritas;
    for (const auto& v : lVentilacion)
      if (v != "Ninguna") escritas.push_back(v);
    s << blancos(17) << "VENTILATION-ELEMENT = ( ";
    escribeLista(s, escritas);
  }
}

// Area and air renewals come from the space, the wall's parent; without a parent the generator
// receives zero for both. The names it returns go to the wall first and, for a glazed gallery, in
// altered form to its windows.
void Muro::GeneraCapacidades() {
  float area = 0.0f;
  float renovaciones = 0.0f;
  if (padre) {
    padre->DamePropiedad("Área", area);
    padre->DamePropiedad("Renovaciones", renovaciones);
  }
  ListaCadenas creadas;
  if (capacidades().genera) capacidades().genera(nombre, area, renovaciones, creadas);
  // The wall takes the list as generated. The change of the last name below touches only the local
  // copy meant for the windows, so the wall keeps its absorptance capacity.
  PonLista("Capacidad", creadas);
  if (tipoElementoCA != texto1252::desdeUtf8("Galería acristalada")) return;
  // The glazing's windows take the gallery's solar-factor capacity in place of the
  // absorptance one, which comes last and is numbered one below it.
  if (!creadas.empty()) {
    const std::string ultima = creadas.back();
    const size_t abs = ultima.find("ABS");
    if (abs != std::string::npos) {
      // For example, a last name "M1_CA_ABS003" gives the number 3, and the windows receive
      // "M1_CA_SHGC004" in its place. The format pads to three digits, so the leading zeros lost
      // in the conversion come back.
      const int numero = numeroc::atoiC(std::string_view(ultima).substr(abs + 3));
      creadas.pop_back();
      creadas.push_back(ultima.substr(0, abs) + "SHGC" + numeroc::formato("%03d", numero + 1));
    }
  }
  ListaCadenas ventanas;
  DameLista("Ventanas", ventanas);
  for (const auto& v : ventanas) {
    ObjetoBase* ventana = nullptr;
    // DameLista yields only names, so each window object is found again among the children; the
    // first child with that name is taken.
    for (int i = 0; i < NumeroHijos() && !ventana; ++i)
      if (DameHijo(i)->nombre == v) ventana = DameHijo(i);
    if (!ventana) break;
    ventana->PonLista("Capacidad", creadas);
  }
}

void Muro::EscribeVentilacionTrombe(std::ostream& s) {
  const std::string prefijoCaudal = nombre + "_VENT";
  const std::string prefijoTemperatura = nombre + "_TEMP";
  // The bare prefixes serve as names when no generated capacity matches, so the object always has
  // a flow and a temperature entry.
  std::string caudal = prefijoCaudal;
  std::string temperatura = prefijoTemperatura;
  ListaCadenas generadas;
  if (capacidades().nombres) capacidades().nombres(generadas);
  // The whole list is walked without stopping, so when several names share a prefix the last one
  // wins.
  for (const auto& c : generadas) {
    if (empiezaPor(c, prefijoCaudal)) caudal = c;
    else if (empiezaPor(c, prefijoTemperatura)) temperatura = c;
  }
  s << blancos(12) << comillas(nombre) << " = SPACE-VENTILATION\n";
  s << blancos(28) << "AIR-FLOW-FROM = (" << comillas("EXTERIOR") << ")\n";
  s << blancos(28) << "AIR-FLOW-RATE = (" << comillas(caudal) << ")\n";
  s << blancos(28) << "AIR-FLOW-TEMP = (" << comillas(temperatura) << ")\n";
  s << blancos(11) << "..\n";
}

void Muro::CompruebaConstruccion() {
  FicheroLog* log = FicheroLog::DameInstancia();
  bdCerramientos* cerramientos = bdCerramientos::DameLista(3);
  ObjetoBase* cerramiento = dado(construccion) && cerramientos ? cerramientos->BuscaPorNombre(construccion) : nullptr;
  // The search may answer with the library itself, which is a container and not a construction, so
  // that result counts as not found.
  if (!cerramiento || cerramiento == cerramientos) {
    log->PonEstado(tipo, "mal");
    log->AnadeError(tipo, nombre + texto1252::desdeUtf8(" Seleccione una composición de cerramiento"));
  } else {
    log->PonEstado(tipo, "bien");
  }
}

// Differs from the other writers in the "-C" added to the construction name, in the origin filled
// in for slabs and in the azimuth, which depends on the outline. It writes no CONSTRUCTION object
// after the block.
void Muro::EscribePD2(std::ostream& s) {
  const std::string lugar = localizacionEscrita(origen);
  if (dado(construccion))
    s << blancos(18) << "CONSTRUCTION  = "
      << comillas((EsSuelo() ? bdCerramientos::NombreGemelo(bdCerramientos::DameLista(3), construccion) : construccion) +
                  "-C")
      << "  \n";
  if (colorX != kPorDefecto) s << blancos(18) << "X             = " << real14(x) << '\n';
  if (colorY != kPorDefecto) s << blancos(18) << "Y             = " << real14(y) << '\n';
  if (colorZ != kPorDefecto) s << blancos(18) << "Z             = " << real14(z) << '\n';
  if (colorInclinacion != kPorDefecto) s << blancos(18) << "TILT          = " << real14(inclinacion) << '\n';
  // X and Y are completed separately: a slab that gives X but not Y keeps its own X, written
  // above, and takes only Y from the vertex.
  if ((lugar == "BOTTOM" || lugar == "TOP") && poligono != "Ninguno" &&
      (colorX == kPorDefecto || colorY == kPorDefecto)) {
    // The slab's origin is the first vertex of its space's outline.
    std::string poligonoEspacio;
    if (padre) padre->DamePropiedad("Poligono", poligonoEspacio);
    Poligono* p = poligonoDe(bdPoligonos::DameInstancia(), poligonoEspacio);
    if (p && p->DameNumeroVertices() > 0) {
      if (colorX == kPorDefecto)
        s << blancos(18) << "X             = " << real14(static_cast<float>(p->DameX(0))) << '\n';
      if (colorY == kPorDefecto)
        s << blancos(18) << "Y             = " << real14(static_cast<float>(p->DameY(0))) << '\n';
    }
  }
  auto lineaLocalizacion = [&] {
    if (dado(origen)) s << blancos(18) << "LOCATION      = " << lugar << "  \n";
  };
  // Takes the value as a parameter because each branch adjusts the azimuth differently; an azimuth
  // in its default state is not written in any of them.
  auto lineaAzimut = [&](float valor) {
    if (colorAzimuth != kPorDefecto) s << blancos(18) << "AZIMUTH       = " << real14(valor) << '\n';
  };
  if (poligono != "Ninguno" && colorPoligono != kPorDefecto) {
    // A floor is written with its mirrored outline, and its azimuth is turned back a quarter turn
    // to go with it: 90 becomes 0. CreaPoligonoEspejo must have run before, since it is what fills
    // PoligonoMirror.
    if (lugar == "BOTTOM") {
      lineaAzimut(azimuth - 90.0f);
      lineaLocalizacion();
      s << blancos(18) << "POLYGON       = " << comillas(PoligonoMirror) << '\n';
    } else {
      float a = azimuth;
      // Takes off a single turn: 450 becomes 90 and -450 becomes -90, while exactly 360 stays as
      // it is.
      if (a > 360.0f) a -= 360.0f;
      else if (a < -360.0f) a += 360.0f;
      lineaAzimut(a);
      lineaLocalizacion();
      s << blancos(18) << "POLYGON       = " << comillas(poligono) << '\n';
    }
  } else {
    lineaAzimut(azimuth);
    lineaLocalizacion();
    if (colorAltura != kPorDefecto) s << blancos(19) << "HEIGHT        = " << real14(altura) << '\n';
    if (colorAnchura != kPorDefecto) s << blancos(19) << "WIDTH         =  " << real14(anchura) << '\n';
  }
  s << blancos(22) << "..\n";
}

// Keeps the construction name as stored, for floors too, with neither the inverted twin nor the
// "-C" ending, and leaves out the capacity and ventilation lines.
void Muro::EscribePD2Cerramiento(std::ostream& s) {
  lineasLugar(s, *this, construccion);
  s << blancos(22) << "..\n";
  objetoConstruccion(s, construccion);
  CompruebaConstruccion();
}

// ---------------------------------------------------------------- mirror polygon

void Muro::CreaPoligonoEspejo(int) {
  // The same conditions under which EscribePD2 names the mirror: a floor location and a polygon in
  // use. On this and the other early returns PoligonoMirror keeps its previous value.
  if (poligono == "Ninguno" || colorPoligono == kPorDefecto || localizacionEscrita(origen) != "BOTTOM") return;
  Poligono* fuente = poligonoDe(bdPoligonos::DameInstancia(), poligono);
  if (!fuente) return;
  bdPoligonos* programa = bdPoligonos::DameLista(bdPoligonos::kPrograma);
  // Only the last 25 characters are kept, so with "-MR" the requested name has at most 28.
  const std::string base = poligono.size() > 25 ? poligono.substr(poligono.size() - 25) : poligono;
  // CreaHijo returns the name the polygon was given. That one, not the requested text, is used to
  // find the polygon and is stored for EscribePD2.
  const std::string dadoNombre = programa->CreaHijo(base + "-MR", kTipoPoligono);
  Poligono* espejo = poligonoDe(programa, dadoNombre);
  if (!espejo) return;
  PoligonoMirror = dadoNombre;
  const int n = fuente->DameNumeroVertices();
  espejo->PonPropiedad("nVertices", n);
  // x and y exchanged; after the first vertex the order reversed, so the outline keeps
  // its sense seen from below.
  for (int i = 0; i < n; ++i) {
    // With four vertices the source order is 0, 3, 2, 1. The rectangle (0,0), (4,0), (4,3), (0,3)
    // becomes (0,0), (3,0), (3,4), (0,4): exchanging the axes alone would reverse the direction of
    // travel, and the reversed order restores it.
    const int k = i == 0 ? 0 : n - i;
    espejo->PonVertices("Y", i, static_cast<float>(fuente->DameX(k)));
    espejo->PonVertices("X", i, static_cast<float>(fuente->DameY(k)));
  }
}

// ---------------------------------------------------------------- reader

void Muro::LeeBDL(LeerBDL& l) {
  colorNombre = kLeido;

  std::string lugar;
  // The location is read before the tilt because a block without TILT takes its default from
  // origen.
  if (l.LeeCadena("LOCATION ", lugar) == 0) {
    colorOrigen = kLeido;
    Util::QuitaComillas(lugar);
    if (!TextoEscribible(lugar)) AvisaTextoRechazado("LOCATION", lugar);
    else if (!lugar.empty()) origen = localizacionLeida(lugar);
  }

  LeeReal(&l, "X ", x, colorX);
  LeeReal(&l, "Y ", y, colorY);
  LeeReal(&l, "Z ", z, colorZ);
  LeeReal(&l, "AZIMUTH ", azimuth, colorAzimuth);
  std::string textoTilt;
  double tilt = 0.0;
  if (l.LeeCadena("TILT ", textoTilt) == 0 && numeroc::leeReal(textoTilt, tilt)) {
    inclinacion = static_cast<float>(tilt);
    colorInclinacion = kLeido;
  } else {
    // Reached when TILT is absent or is not a number: a roof lies at 0, a floor at 180 and
    // anything else stands at 90. The state goes back to default, so the writers omit a tilt that
    // was only deduced.
    inclinacion = origen == "TECHO" ? 0.0f : (origen == "SUELO" ? 180.0f : 90.0f);
    colorInclinacion = kPorDefecto;
  }
  // Measured from the vertical: a wall at 90 gives 0, a roof at 0 gives about 1.571 and a floor at
  // 180 about -1.571. It must follow the tilt, whichever branch set it.
  anguloRadianes = (90.0f - inclinacion) * kGradoARadian;

  LeeReal(&l, "HEIGHT ", altura, colorAltura);
  LeeReal(&l, "WIDTH ", anchura, colorAnchura);

  std::string texto;
  if (l.LeeCadena("POLYGON =", texto) == 0) {
    if (leeTexto(l, "POLYGON =", poligono)) colorPoligono = kLeido;
  } else {
    // A block without a polygon clears the one held before, so that a second reading returns the
    // wall to its height and width. A polygon that is present but refused leaves the old one in
    // place.
    poligono = "Ninguno";
    colorPoligono = kPorDefecto;
  }

  if (leeTexto(l, "ROOFPOND ", nombreRoofPond)) colorRoofPond = kLeido;
  // These two names have no state word; EscribeCuerpo decides by comparing them with "Ninguno".
  leeTexto(l, "PDEC ", pdec);
  leeTexto(l, "AIRRADIATOR ", airRadiator);
  if (leeTexto(l, "CONSTRUCTION =", construccion)) colorConstruccion = kLeido;

  modificado = true;

  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // Brimsel reads these entries as well, although EscribeCuerpo writes them only in the other two
  // editions.
  if (edicion == Version::Brimsel || edicion == Version::CapacidadesAdicionales || edicion == Version::Preprocesador) {
    if (leeTexto(l, "TIPOELEMENTO_CA ", tipoElementoCA)) colorTipoElementoCA = kLeido;
    // The block gives the whole lists: reading it again must not repeat them.
    auto leeLista = [&](const char* clave, ListaCadenas& destino) {
      std::vector<std::string> leidas;
      const int n = l.LeeListaCadenas(clave, leidas, kListaCapacidadesMaxima);
      // Cleared even when the key yields nothing, so a block without the list leaves it empty. A
      // refused entry is reported and skipped, and the rest are still taken.
      destino.clear();
      for (int i = 0; i < n && static_cast<size_t>(i) < leidas.size(); ++i) {
        std::string e = leidas[static_cast<size_t>(i)];
        Util::QuitaComillas(e);
        if (TextoEscribible(e)) destino.push_back(e);
        else AvisaTextoRechazado(clave, e);
      }
    };
    leeLista("CAPACIDADES-ADICIONALES ", lCapacidades);
    leeLista("VENTILATION-ELEMENT ", lVentilacion);
  }
}
