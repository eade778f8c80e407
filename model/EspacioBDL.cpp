// The space's SPACE blocks (project, engine input, other edition, outside export), its
// ZONE and SYSTEM blocks, its reader and the operating-condition upkeep around them.
#include <ostream>
#include <string>

#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/TextoReal.h"
#include "schedules/bdCondicionOperacion.h"
#include "model/PropiedadesDe.h"

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;

// Both helpers return text ready to stream: `g14` leaves the format to `TextoRealBloque`, while
// `f` fixes six decimals, so 0.5 comes out as "0.500000". The key being written decides which one
// is used.
std::string g14(float v) { return TextoRealBloque(v); }
std::string f(float v) { return numeroc::formato("%f", static_cast<double>(v)); }

// Empty and "Ninguno" both mean unset. `EscribeBloque` applies the same test to `origen`, so
// changing it also changes when LOCATION is written.
bool sinCondicion(const std::string& s) { return s.empty() || s == "Ninguno"; }

bool edicionCTE(unsigned char e) { return e == 0 || e == 4 || e == 8 || e == 9 || e == 10; }

unsigned char edicionActual() { return Version::DameInstancia()->DameVersion(); }

// Accepts the Spanish name held in memory as well as the BDL token. The other methods compare
// `tipoEspacio` with the Spanish names only, which is what `LeeBDL` stores.
bool acondicionado(const std::string& tipo) { return tipo == "Acondicionado" || tipo == "CONDITIONED"; }

// The condition library the running edition uses; null in the editions that have none.
bdCondicionOperacion* libreriaCondiciones() {
  const unsigned char e = edicionActual();
  if (e == Version::Hovnar) return bdCondicionOperacion::DameInstancia(3);
  if (edicionCTE(e)) return bdCondicionOperacion::DameInstancia(0);
  return nullptr;
}

// The installed condition a space of kind `tipo` takes for the visible name `visible`.
ObjetoBase* condicionEstandar(const std::string& visible, const std::string& tipo) {
  // Searches library 0 whatever the running edition is. Name and kind must both match, because the
  // same visible name may exist for another kind of space; the first match wins and null means
  // there is none.
  bdCondicionOperacion* estandar = bdCondicionOperacion::DameInstancia(0);
  if (!estandar) return nullptr;
  for (int i = 0; i < estandar->NumeroHijos(); ++i) {
    ObjetoBase* c = estandar->DameHijo(i);
    if (c && textoDe(c, "NombreV") == visible && textoDe(c, "Tipo espacio") == tipo) return c;
  }
  return nullptr;
}

// One list line: the indent and the opening, then each name in quotes, all on one line.
void escribeLista(std::ostream& s, const char* cabecera, const ListaCadenas& lista) {
  // An empty list writes nothing, so the key never appears with an open parenthesis. The last name
  // brings the closing one: for A and B the line ends in "A", then padding, then "B") and the line
  // break. `cabecera` therefore has to contain the opening parenthesis.
  if (lista.empty()) return;
  const std::string sangria(17, ' ');
  s << sangria << cabecera;
  for (size_t i = 0; i < lista.size(); ++i) {
    s << sangria << '"' << lista[i] << '"' << (i + 1 < lista.size() ? "," : ")\n");
  }
}

}  // namespace

// ---------------------------------------------------------------- Zone and system blocks

void Espacio::EscribeZona(std::ostream& s) {
  // The "Z_" prefix ties three blocks together: SPACE must repeat the name `EscribeBloque` gives
  // the space, and CONTROL-ZONE in `EscribeSistema` must repeat this zone name. Change the prefix
  // in both methods or neither.
  s << "    \"Z_" << nombre << "\" = ZONE\n";
  s << (acondicionado(tipoEspacio) ? "            TYPE  = CONDITIONED\n" : "            TYPE  = UNCONDITIONED\n");
  s << "            SPACE = \"" << nombre << "\"\n";
  s << "   C-C-ASSIG-FLOW = 10\n";
  s << "..\n";
}

// Returns whether a block was written. An unconditioned space leaves the stream untouched and
// gives false. Apart from the zone name, the values are constants that do not depend on the space.
bool Espacio::EscribeSistema(std::ostream& s) {
  if (!acondicionado(tipoEspacio)) return false;
  s << " \"Borrar\" = SYSTEM\n";
  s << "   TYPE             = PSZ\n";
  s << "   CONTROL-ZONE     = \"Z_" << nombre << "\"\n";
  s << "   C-C-SUPPLY-KW    = 1\n";
  s << "   C-C-COOL-CAP     = 100\n";
  s << "   C-C-COOL-SH-CAP  = 100\n";
  s << "   C-C-HEAT-CAP     = 100\n";
  s << "   C-C-HEAT-SOURCE  = 1\n";
  s << "   C-C-SUPPLY-FLOW  = 1000\n";
  s << "   ..\n";
  return true;
}

// ---------------------------------------------------------------- Operating condition

void Espacio::ActualizaAreaCondicion() {
  // Looks the space's condition up by name and stores the space's area on that library object, not
  // on the space. No library, no name or no match leaves everything as it was; a lookup that
  // returns the library itself counts as no match. `coordenadas` must be set once a condition is
  // found.
  bdCondicionOperacion* libreria = libreriaCondiciones();
  if (!libreria) return;
  const std::string nombreCondicion = textoDe(this, "CondicionesOperacionales");
  if (nombreCondicion.empty()) return;
  ObjetoBase* c = libreria->BuscaPorNombre(nombreCondicion);
  if (!c || c == libreria) return;
  c->PonPropiedad("Área", static_cast<float>(coordenadas->DameArea()));
}

// Replaces the condition on reading only in the cases let through below, and logs each
// replacement. It judges by `tipoEspacio`, `condicion` and the building's type, so those must
// already be loaded; that is why `LeeBDL` calls it last.
void Espacio::CorrigeCondicionObsoleta() {
  bdCondicionOperacion* libreria = libreriaCondiciones();
  if (!libreria) return;
  ListaCadenas nombres;
  libreria->DameNombreV(nombres);
  const std::string actual = textoDe(this, "CondicionesOperacionales");
  for (const std::string& n : nombres)
    if (n == actual) return;

  const std::string tipoEdificio = textoDe(DameEdificio(), "Tipo edificio");
  // A name the installation's conditions lack is kept, and the open refuses it: no other
  // condition stands in for a missing one. A space that cannot be lived in has one
  // condition whatever its label (the engine's input names it "No habitable"), and the
  // retired "Baja carga interna" has a known successor.
  const bool sucesorConocido =
      tipoEspacio == "No habitable" || (tipoEdificio == "Terciario" && condicion == "Baja carga interna");
  // (An installation without conditions for its language keeps the replacement.)
  if (!sinCondicion(actual) && !sucesorConocido && !nombres.empty()) return;
  // Reached with an unset condition, with a known successor, or when the library offers no names
  // at all.
  std::string nueva;
  // Outside "Terciario" buildings this also changes the kind of space: "No acondicionado" becomes
  // "Acondicionado" together with the condition "Residencial". Any other kind, "Multiplicado"
  // included, keeps its kind and gets "Nivel de estanqueidad 1".
  if (tipoEdificio != "Terciario") {
    if (tipoEspacio == "No acondicionado" || tipoEspacio == "Acondicionado") {
      tipoEspacio = "Acondicionado";
      nueva = "Residencial";
    } else {
      nueva = "Nivel de estanqueidad 1";
    }
  } else if (tipoEspacio == "No habitable") {
    nueva = "Nivel de estanqueidad 1";
  } else {
    nueva = condicion == "Baja carga interna" ? "Residencial" : "Intensidad Alta - 12h";
  }
  // The three names move together because `EscribeCondiciones` can write each of them on its own
  // line; updating one alone would leave the old name in the block.
  condicion = nueva;
  sistemaCondiciones = nueva;
  spaceCondiciones = nueva;
  // `nombre` is appended as it is, since it is already held in the 1252 code page; only the
  // literal, which is UTF-8 in the source, needs converting.
  std::string aviso = "El espacio ";
  aviso.append(nombre);
  aviso.append(texto1252::desdeUtf8(" utiliza una condición operacional obsoleta. Ha sido modificada. "));
  FicheroLog::DameInstancia()->AnadeError(kTipo, aviso);
}

// Stores the inherited condition in the space itself, so writing or checking a space can modify
// it. Once a real name is stored, later calls return at once and no longer follow the inherited
// value. An empty result leaves `condicion` unset.
void Espacio::ResuelveCondicion() {
  if (!sinCondicion(condicion)) return;
  const std::string heredada = CondicionEfectiva();
  if (!heredada.empty()) condicion = heredada;
}

// ---------------------------------------------------------------- SPACE block

void Espacio::EscribeCondiciones(std::ostream& s, bool variante2, unsigned char e) {
  // Here the three names are written without consulting a library. The second variant repeats
  // `condicion` on all three lines, while the plain one writes the stored system and space names.
  if (e == Version::Hovnar) {
    ResuelveCondicion();
    s << "            SPACE-TYPE        = \"" << condicion << "\"\n";
    s << "            SYSTEM-CONDITIONS = \"" << (variante2 ? condicion : sistemaCondiciones) << "\"\n";
    s << "            SPACE-CONDITIONS  = \"" << (variante2 ? condicion : spaceCondiciones) << "\"\n";
    return;
  }
  if (!edicionCTE(e)) return;
  ResuelveCondicion();
  std::string buscada = condicion;
  // Happens when the running edition is Hovnar but the block is written for another one, through
  // `EscribeBDLEspacio2`. `buscada` is cleared first, so a condition without a counterpart gives
  // an empty SPACE-TYPE instead of a name from the wrong library.
  if (variante2 && edicionActual() == Version::Hovnar) {
    // The demand and peak-load condition names its counterpart of the standard library.
    buscada.clear();
    bdCondicionOperacion* programa = bdCondicionOperacion::DameInstancia(3);
    ObjetoBase* c = programa ? programa->BuscaPorNombre(condicion) : nullptr;
    if (c && c != programa) c->DamePropiedad("Condición CTE", buscada);
  }
  s << "            SPACE-TYPE        = \"" << buscada << "\"\n";
  // The pair must match `tipoEspacio` too. Without a match the block keeps SPACE-TYPE but has no
  // SYSTEM-CONDITIONS or SPACE-CONDITIONS line, and the stored names stay unchanged.
  ObjetoBase* c = condicionEstandar(buscada, tipoEspacio);
  if (!c) return;
  const std::string n = c->DameNombre();
  s << "            SYSTEM-CONDITIONS = \"" << n << "\"\n";
  s << "            SPACE-CONDITIONS  = \"" << n << "\"\n";
  // Library 0 cannot be null here, because `condicionEstandar` has just found `c` in it. The name
  // is registered as used, and the members take the library's internal name rather than the
  // visible one.
  bdCondicionOperacion::DameInstancia(0)->AnadeNombreUsado(n);
  sistemaCondiciones = n;
  spaceCondiciones = n;
}

// Returns an empty string when there is nothing to report, otherwise a UTF-8 message for the user.
// It uses the same lookup as `EscribeCondiciones`, so it finds beforehand the spaces whose
// condition lines would be left out. Multiplied spaces are exempt.
std::string Espacio::SinCondicionDeSuTipo() {
  if (!edicionCTE(edicionActual()) || multiplicado != 0 || tipoEspacio == "Multiplicado") return {};
  ResuelveCondicion();
  if (condicionEstandar(condicion, tipoEspacio)) return {};
  const std::string espacio = "El espacio \"" + texto1252::aUtf8(nombre) + "\" (" + texto1252::aUtf8(tipoEspacio) + ")";
  const std::string cual = sinCondicion(condicion)
                               ? " no tiene \"Tipo de uso\""
                               : " tiene como \"Tipo de uso\" \"" + texto1252::aUtf8(condicion) +
                                     "\", que no es de ese tipo de espacio";
  return espacio + cual + ". Elija su \"Tipo de uso\" en el diálogo del espacio.";
}

// Updates `renovaciones` and tells whether to write it, so call it before streaming the value. In
// a "Terciario" building a space with its own 1.5 keeps 1.5 and one in default state takes the
// building's figure; in other buildings the building's figure always replaces it. "No habitable"
// gives false, even though the member may have changed.
bool Espacio::RenovacionesAEscribir() {
  Edificio* edificio = DameEdificio();
  float delEdificio = renovaciones;
  if (edificio) edificio->DamePropiedad("Renovaciones", delEdificio);
  if (textoDe(edificio, "Tipo edificio") != "Terciario") renovaciones = delEdificio;
  if (tipoEspacio == "No habitable") return false;
  if (estadoRenovaciones == kPorDefecto) renovaciones = delEdificio;
  return true;
}

// Air changes per hour times volume, following the same choice of rate as `RenovacionesAEscribir`
// but without modifying the space. A positive volume that is not in default state wins over
// surface times height: 0.5 changes with 20 of surface and a height of 3 give 30, while an
// explicit volume of 50 gives 25. A height in default state is taken from the storey.
double Espacio::VentilacionPropia() {
  if (tipoEspacio != "Acondicionado" || multiplicado != 0) return 0.0;
  Edificio* edificio = DameEdificio();
  float renovacionesHora = renovaciones;
  if (edificio && (textoDe(edificio, "Tipo edificio") != "Terciario" || estadoRenovaciones == kPorDefecto))
    edificio->DamePropiedad("Renovaciones", renovacionesHora);
  float h = altura;
  if (estadoAltura == kPorDefecto)
    if (ObjetoBase* planta = DamePlanta()) planta->DamePropiedad("AlturaEspacios", h);
  const double v = estadoVolumen != kPorDefecto && volumen > 0.0f ? double(volumen) : DameSuperficie() * double(h);
  return double(renovacionesHora) * v;
}

// Only "Terciario" buildings write the space's own lighting power; the rest get the fixed 4.4. For
// editions outside the CTE group it returns before touching the air changes.
void Espacio::EscribeIluminacion(std::ostream& s, unsigned char e) {
  if (!edicionCTE(e)) return;
  const bool terciario = textoDe(DameEdificio(), "Tipo edificio") == "Terciario";
  if (terciario)
    s << "           POWER     = " << f(potenciaIluminacion) << '\n';
  else
    s << "           POWER     = 4.4\n";
  s << "           VEEI-OBJ  = " << f(veeiObj) << '\n';
  s << "           VEEI-REF  = " << f(veeiRef) << '\n';
  if (RenovacionesAEscribir()) s << "           AIR-CHANGES/HR        = " << f(renovaciones) << '\n';
  AsignaRenovaciones();
}

// `e` is the edition the block is written for, which may differ from the running one. Values in
// default state are omitted rather than written out, so a later read finds no key and can keep
// treating them as defaults.
void Espacio::EscribeBloque(std::ostream& s, bool variante2, unsigned char e) {
  s << "    \"" << nombre << "\" = SPACE\n";
  if (estadoX != kPorDefecto) s << "            X                 = " << g14(x) << '\n';
  if (estadoZ != kPorDefecto) s << "            Z                 = " << g14(z) << '\n';
  if (estadoY != kPorDefecto) s << "            Y                 = " << g14(y) << '\n';
  if (estadoAzimut != kPorDefecto) s << "            AZIMUTH           = " << g14(azimut) << '\n';
  if (estadoAltura != kPorDefecto)
    s << std::string(variante2 ? 13 : 14, ' ') << "HEIGHT        = " << g14(altura) << '\n';
  s << "            SHAPE             = POLYGON \n";
  if (estadoPoligono != kPorDefecto) s << "            POLYGON           = \"" << poligono << "\"\n";
  // A floor location is held as PLNTA-...; the file says FLOOR-...
  const bool conLugar = !sinCondicion(origen);
  // Swaps the first five characters, whatever they are: PLNTA-E01 becomes FLOOR-E01. `LeeBDL`
  // makes the opposite change.
  std::string lugar = origen;
  if (lugar.size() >= 5) lugar.replace(0, 5, "FLOOR");
  const auto escribeLugar = [&] {
    if (conLugar) s << "            LOCATION          = " << lugar << "  \n";
  };
  escribeLugar();
  // "Multiplicado" has no token of its own and goes out as UNHABITED; the MULTIPLIED line below is
  // what lets `LeeBDL` restore it.
  s << "            TYPE              = "
    << (tipoEspacio == "Acondicionado"      ? "CONDITIONED"
        : tipoEspacio == "No acondicionado" ? "UNCONDITIONED"
                                            : "UNHABITED")
    << '\n';
  // The second variant has LOCATION both before and after TYPE.
  if (variante2) escribeLugar();
  EscribeCondiciones(s, variante2, e);
  s << "            FLOOR-WEIGHT      = " << g14(plantaPesada) << '\n';
  s << "            MULTIPLIER        = " << repetidor << '\n';
  s << "            MULTIPLIED        = " << multiplicado << '\n';
  s << "            PILLARS-NUMBERS   = " << pilares << '\n';
  if (pdec != "Ninguno") s << "            PDEC              = \"" << pdec << "\"\n";
  if (estadoArea != kPorDefecto) s << "            AREA        = " << g14(area) << '\n';
  if (estadoVolumen != kPorDefecto) s << "            VOLUME        = " << g14(volumen) << '\n';
  ActualizaAreaCondicion();
  s << "           INTERIOR-RADIATION  = " << radiacion << '\n';
  // At most one way of giving the hygrometry is written, with the class first, then the G and n
  // pair, then the relative humidity. When it is the default nothing is written, but the member
  // takes the building's class.
  if (!HigrometriaPorDefecto()) {
    if (opcionClase) {
      s << "           CLASE-HIGROMETRIA  = " << claseHigrometria << '\n';
    } else if (opcionRitmo) {
      s << "           HIGROMETRIA-G  = " << f(ritmo) << '\n';
      s << "           HIGROMETRIA-n  = " << f(tasa) << '\n';
    } else if (opcionHumedad) {
      s << "           HIGROMETRIA-HR  = " << humedad << '\n';
    }
  } else if (Edificio* edificio = DameEdificio()) {
    edificio->DamePropiedad("Clase higrometría", claseHigrometria);
  }
  EscribeIluminacion(s, e);
  // Tests the running edition, not `e`, so the target edition has no say in whether these lists
  // appear.
  const unsigned char actual = edicionActual();
  if (actual == 8 || actual == 9 || actual == 10) {
    escribeLista(s, "VENTILATION-ELEMENT = (", elementosVentilacion);
    escribeLista(s, "RADIANTE-ELEMENT = (", elementosRadiantes);
  }
  s << "            ..\n";
  if (repetidor == 1) Comprueba();
}

void Espacio::EscribeBDL(std::ostream& s) { EscribeBloque(s, false, edicionActual()); }

void Espacio::EscribeBDLEspacio2(std::ostream& s, unsigned char edicion) { EscribeBloque(s, true, edicion); }

// Unlike `EscribeBloque`, it skips multiplied spaces, writes the position even in default state
// and always gives a zero azimuth. ZONE-TYPE has two values, so "No habitable" goes out as
// UNCONDITIONED.
void Espacio::EscribePD2(std::ostream& s) {
  if (multiplicado != 0) return;
  Comprueba();
  s << "    \"" << nombre << "\" = SPACE\n";
  s << "            X                 = " << g14(x) << '\n';
  s << "            Z                 = " << g14(z) << '\n';
  s << "            Y                 = " << g14(y) << '\n';
  s << "            AZIMUTH           = " << g14(0.0f) << '\n';
  // Takes off the average slab thickness, using element 0 as the total: height 3, total 0.6 and
  // two slabs give 2.7. With no slabs the full height is kept, which also avoids dividing by zero.
  const float libre =
      numeroForjados > 0 ? altura - espesorForjados[0] / static_cast<float>(numeroForjados) : altura;
  s << "                   HEIGHT        = " << g14(libre) << '\n';
  if (estadoPoligono != kPorDefecto) s << "            POLYGON           = \"" << poligono << "\"\n";
  s << "            ZONE-TYPE         = " << (tipoEspacio == "Acondicionado" ? "CONDITIONED" : "UNCONDITIONED")
    << '\n';
  s << "            MULTIPLIER        = " << repetidor << '\n';
  s << "            LIGHTING-W/AREA   = (" << g14(potenciaIluminacion) << ")\n";
  s << "            C-C-REND-LUM      = " << g14(veeiObj) << '\n';
  s << "            C-AREA            = " << g14(veeiRef) << '\n';
  if (RenovacionesAEscribir()) s << "           AIR-CHANGES/HR        = " << f(renovaciones) << '\n';
  s << "            ..\n";
}

// ---------------------------------------------------------------- Reader

void Espacio::LeeBDL(LeerBDL& l) {
  estadoNombre = kLeido;
  std::string leido;
  if (l.LeeCadena("POLYGON =", leido) == 0) {
    Util::QuitaComillas(leido);
    poligono = leido;
    estadoPoligono = kLeido;
  } else {
    poligono = "Ninguno";
    estadoPoligono = kPorDefecto;
  }
  LeeEntero(&l, "MULTIPLIER ", repetidor, estadoRepetidor);
  LeeCadena(&l, "TYPE ", tipoEspacio, estadoTipoEspacio);
  // Anything but the two known tokens ends as "No acondicionado", even a Spanish name already in
  // the field.
  tipoEspacio = tipoEspacio == "CONDITIONED" ? "Acondicionado"
                : tipoEspacio == "UNHABITED" ? "No habitable"
                                             : "No acondicionado";
  // Receives the state of keys whose origin is not tracked; its value is never consulted.
  int sinEstado = kPorDefecto;
  LeeEntero(&l, "MULTIPLIED ", multiplicado, sinEstado);
  // Must come after the TYPE conversion, which would otherwise overwrite "Multiplicado".
  if (multiplicado == 1) tipoEspacio = "Multiplicado";
  LeeCadena(&l, "SPACE-TYPE ", condicion, estadoCondicion);
  if (!condicion.empty() && condicion[0] == '#') condicion.erase(0, 1);
  LeeCadena(&l, "SPACE-CONDITIONS ", spaceCondiciones, sinEstado);
  LeeCadena(&l, "SYSTEM-CONDITIONS ", sistemaCondiciones, sinEstado);
  std::string lugar;
  int estadoLugar = kPorDefecto;
  LeeCadena(&l, "LOCATION ", lugar, estadoLugar);
  // Without a LOCATION key the previous `origen` stays. Testing only the second letter accepts
  // both spellings: FLOOR-E01 becomes PLNTA-E01, and PLNTA-E01 is left the same.
  if (estadoLugar != kPorDefecto) {
    if (lugar.size() >= 5 && lugar[1] == 'L') lugar.replace(0, 5, "PLNTA");
    origen = lugar;
    estadoOrigen = estadoLugar;
  }
  LeeReal(&l, "FLOOR-WEIGHT ", plantaPesada, estadoPlantaPesada);
  LeeEntero(&l, "PILLARS-NUMBERS ", pilares, estadoPilares);
  // Resets value and state before reading, so a coordinate from an earlier read cannot survive
  // when its key is absent.
  const auto leePosicion = [&](const char* clave, float& valor, int& estado) {
    estado = kPorDefecto;
    valor = static_cast<float>(declaracionesbdl::PorDefecto("SPACE", clave));
    LeeReal(&l, clave, valor, estado);
  };
  leePosicion("X ", x, estadoX);
  leePosicion("Y ", y, estadoY);
  leePosicion("Z ", z, estadoZ);
  LeeReal(&l, "AZIMUTH ", azimut, estadoAzimut);
  estadoAltura = kPorDefecto;
  LeeReal(&l, "HEIGHT ", altura, estadoAltura);
  // The storey's height fills the member for use in calculations, but the state stays at default
  // so that `EscribeBloque` does not turn it into an explicit HEIGHT. Without a storey the height
  // is 0.
  if (estadoAltura == kPorDefecto) {
    float deLaPlanta = 0.0f;
    if (ObjetoBase* planta = DamePlanta()) planta->DamePropiedad("AlturaEspacios", deLaPlanta);
    altura = deLaPlanta;
  }
  LeeReal(&l, "AREA ", area, estadoArea);
  LeeReal(&l, "VOLUME ", volumen, estadoVolumen);
  LeeCadena(&l, "INTERIOR-RADIATION ", radiacion, estadoRadiacion);
  // Written whenever it names something, so it is read back as well.
  LeeCadena(&l, "PDEC ", pdec, estadoPdec);

  LeeEntero(&l, "CLASE-HIGROMETRIA ", claseHigrometria, estadoClaseHigrometria);
  opcionClase = estadoClaseHigrometria != kPorDefecto;
  // G and n share one state and one option flag, as they are also written together.
  LeeReal(&l, "HIGROMETRIA-G ", ritmo, estadoRitmo);
  LeeReal(&l, "HIGROMETRIA-n ", tasa, estadoRitmo);
  opcionRitmo = estadoRitmo != kPorDefecto;
  LeeEntero(&l, "HIGROMETRIA-HR ", humedad, estadoHumedad);
  opcionHumedad = estadoHumedad != kPorDefecto;
  // Keeps at least one option selected; the class is the fallback when the block has no hygrometry
  // key.
  if (!opcionClase && !opcionRitmo && !opcionHumedad) opcionClase = true;

  LeeReal(&l, "POWER ", potenciaIluminacion, estadoPotenciaIluminacion);
  LeeReal(&l, "VEEI-OBJ ", veeiObj, estadoVeeiObj);
  LeeReal(&l, "VEEI-REF ", veeiRef, estadoVeeiRef);
  LeeReal(&l, "AIR-CHANGES/HR ", renovaciones, estadoRenovaciones);

  const unsigned char e = edicionActual();
  if (e == 4 || e == 8 || e == 9 || e == 10) {
    LeeListaCadenas(&l, "VENTILATION-ELEMENT ", elementosVentilacion, sinEstado);
    LeeListaCadenas(&l, "RADIANTE-ELEMENT ", elementosRadiantes, sinEstado);
  }
  CorrigeCondicionObsoleta();
}
