// The space's SPACE block, its checks and its outline.
#include <ostream>
#include <vector>

#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "libmanager/Espacio.h"

namespace kalp {

namespace {

using colocacion::kSinValor;
using colocacion::Punto2;

// The text of a key that starts a word: "TYPE " must not take the value of
// "SPACE-TYPE " or "ZONE-TYPE " when these come first in the block.
int leeCadenaPalabra(const LeerBDL& lector, const std::string& clave, std::string& valor) {
  const std::string& t = lector.Texto();
  for (size_t p = t.find(clave); p != std::string::npos; p = t.find(clave, p + 1)) {
    // A hit inside a longer key is preceded by a character such as '-', so the search goes on one
    // position later. At the very start of the text there is nothing before it and the hit counts.
    if (p > 0 && t[p - 1] != ' ' && t[p - 1] != '\n' && t[p - 1] != '\t' && t[p - 1] != '\r') continue;
    // Reading from a copy that starts at the hit keeps the earlier, longer keys out of the
    // reader's sight.
    LeerBDL resto = LeerBDL::DesdeTexto(t.substr(p));
    return resto.LeeCadena(clave, valor);
  }
  return -1;
}

}  // namespace

// Fills the space from its block. Keys are looked up by name, but the outline comes last because
// it needs the polygon, place, position and azimuth read before it.
void Espacio::LeeBDL(LeerBDL& lector) {
  estado = estadovalor::kLeido;
  std::string t;
  if (lector.LeeCadena("POLYGON =", t) == 0) {
    Util::QuitaComillas(t);
    poligono = t;
    estadoPoligono = estadovalor::kLeido;
  } else {
    poligono = "Ninguno";
    estadoPoligono = estadovalor::kPorDefecto;
  }
  LeeEntero(&lector, "MULTIPLIER ", repetidor, estadoRepetidor);
  std::string tipoLeido;
  if (leeCadenaPalabra(lector, "TYPE ", tipoLeido) == 0) {
    Util::QuitaComillas(tipoLeido);
    estadoTipoEspacio = estadovalor::kLeido;
  }
  // A missing TYPE leaves tipoLeido empty and so ends as "NO HABITADO", the same as
  // "UNCONDITIONED".
  tipoEspacio = tipoLeido == "CONDITIONED" ? "HABITADO" : tipoLeido == "UNHABITED" ? "NO HABITABLE" : "NO HABITADO";
  LeeCadena(&lector, "SPACE-TYPE ", condicionesOperacionales, estadoCondicion);
  if (!condicionesOperacionales.empty() && condicionesOperacionales[0] == '#')
    condicionesOperacionales.erase(0, 1);
  // The two condition names have no state field of their own, so this local only satisfies the
  // call and is dropped.
  int sinEstado = 0;
  LeeCadena(&lector, "SPACE-CONDITIONS ", condicionesEspacio, sinEstado);
  LeeCadena(&lector, "SYSTEM-CONDITIONS ", sistemaCondiciones, sinEstado);
  std::string lugar;
  int estadoLugar = estadovalor::kPorDefecto;
  LeeCadena(&lector, "LOCATION ", lugar, estadoLugar);
  if (estadoLugar == estadovalor::kLeido) {
    // The file's "FLOOR" prefix is held in memory as "PLNTA", with the rest kept from the sixth
    // character: "FLOOR-V3" becomes "PLNTA-V3". Escribe makes the opposite change.
    if (lugar.size() > 1 && lugar[1] == 'L') lugar = "PLNTA" + (lugar.size() > 5 ? lugar.substr(5) : std::string());
    origen = lugar;
    estadoOrigen = estadovalor::kLeido;
  }
  LeeReal(&lector, "FLOOR-WEIGHT ", plantaPesada, estadoPlantaPesada);
  LeeEntero(&lector, "PILLARS-NUMBERS ", pilares, estadoPilares);
  // The state is reset before each read, so a key absent from this block gives 0 with the default
  // state instead of keeping what an earlier read left.
  auto posicion = [&](const std::string& clave, float& v, int& e) {
    e = estadovalor::kPorDefecto;
    LeeReal(&lector, clave, v, e);
    if (e == estadovalor::kPorDefecto) v = 0.0f;
  };
  posicion("X ", x, estadoX);
  posicion("Y ", y, estadoY);
  posicion("Z ", z, estadoZ);
  LeeReal(&lector, "AZIMUTH ", azimuth, estadoAzimuth);
  LeeReal(&lector, "HEIGHT ", altura, estadoAltura);
  LeeReal(&lector, "AREA ", area, estadoArea);
  LeeReal(&lector, "VOLUME ", volumen, estadoVolumen);
  // Without a HEIGHT the floor's common height is used. The state stays at its default, so Escribe
  // doesn't write the inherited height as if it were the space's own.
  if (estadoAltura == estadovalor::kPorDefecto && padre) padre->DamePropiedad("AlturaEspacios", altura);
  if (EsValidoPlanta()) CalculaCoordenadas();
}

// Silent test used before placing the outline: it needs a valid floor, a named polygon that exists
// and at least one point in it.
bool Espacio::EsValidoPlanta() {
  if (!padre || !padre->EsValidoPlanta()) return false;
  if (poligono == "Ninguno") return false;
  ObjetoBase* p = colocacion::BuscaPoligono(poligono);
  return p && colocacion::PuntosPoligono(p) != 0;
}

bool Espacio::CompruebaPoligono() {
  // A bad floor fails the space without a message from here. Unlike EsValidoPlanta, a space
  // without a parent goes on to have its polygon checked.
  if (padre && !padre->EsValidoPlanta()) return false;
  if (poligono == "Ninguno") {
    ::Error::DameInstancia()->Muestra(8, poligono);
    return false;
  }
  ObjetoBase* p = colocacion::BuscaPoligono(poligono);
  if (!p) {
    ::Error::DameInstancia()->MuestraReferenciaInexistente(kTipo, 9, nombre, poligono);
    return false;
  }
  return colocacion::PuntosPoligono(p) != 0;
}

// The result goes to the log only: Escribe calls this first and then writes the block whether it
// ended "bien" or "mal".
void Espacio::Comprueba() {
  FicheroLog* log = FicheroLog::DameInstancia();
  if (!CompruebaPoligono()) {
    log->PonEstado(kTipo, "mal");
    return;
  }
  if (condicionesOperacionales == "Ninguno" || condicionesOperacionales.empty()) {
    log->PonEstado(kTipo, "mal");
    ::Error::DameInstancia()->MuestraReferenciaInexistente(kTipo, 14, nombre, condicionesOperacionales);
    return;
  }
  log->PonEstado(kTipo, "bien");
}

// One writer serves both forms; pd2 leaves out height, shape, type, conditions, multiplier,
// pillars, area and volume. Position, azimuth and polygon are skipped while their state is the
// default, so a value never given isn't written as a real 0.
void Espacio::Escribe(std::ostream& s, bool pd2) {
  Comprueba();
  auto real = [](float v) { return numeroc::formato("%14.7g", static_cast<double>(v)); };
  const int d = estadovalor::kPorDefecto;
  const std::string sangria = "            ";
  s << "    \"" << nombre << "\" = SPACE\n";
  if (estadoX != d) s << sangria << "X                 = " << real(x) << "\n";
  if (estadoZ != d) s << sangria << "Z                 = " << real(z) << "\n";
  if (estadoY != d) s << sangria << "Y                 = " << real(y) << "\n";
  if (!pd2 && estadoAltura != d) s << sangria << "HEIGHT            = " << real(altura) << "\n";
  if (estadoAzimuth != d) s << sangria << "AZIMUTH           = " << real(azimuth) << "\n";
  if (!pd2) s << sangria << "SHAPE             = POLYGON \n";
  if (estadoPoligono != d) s << sangria << "POLYGON           = \"" << poligono << "\"\n";
  if (!pd2) {
    const char* t = tipoEspacio == "HABITADO"      ? "CONDITIONED"
                    : tipoEspacio == "NO HABITADO" ? "UNCONDITIONED"
                                                   : "UNHABITED";
    s << sangria << "TYPE              = " << t << "\n";
  }
  if (!origen.empty() && origen != "Ninguno") {
    const std::string lugar = "FLOOR" + (origen.size() > 5 ? origen.substr(5) : std::string());
    s << sangria << "LOCATION          = " << lugar << "  \n";
  }
  if (pd2 && tipoEspacio == "No acondicionado") s << sangria << "ZONE-TYPE              = UNCONDITIONED\n";
  if (!pd2) {
    s << sangria << "SYSTEM-CONDITIONS = \"" << sistemaCondiciones << "\"\n";
    s << sangria << "SPACE-CONDITIONS  = \"" << condicionesEspacio << "\"\n";
  }
  s << sangria << "FLOOR-WEIGHT      = " << real(plantaPesada) << "\n";
  if (!pd2) {
    s << sangria << "MULTIPLIER        = " << repetidor << "\n";
    s << sangria << "PILLARS-NUMBERS   = " << pilares << "\n";
    if (estadoArea != d) s << sangria << "AREA              = " << real(area) << "\n";
    if (estadoVolumen != d) s << sangria << "VOLUME            = " << real(volumen) << "\n";
  }
  s << sangria << "..\n";
}

void Espacio::EscribeBDL(std::ostream& salida) { Escribe(salida, false); }
void Espacio::EscribePD2Libreria(std::ostream& salida) { Escribe(salida, true); }

// Places the polygon in steps that must keep their order: on the floor's side or on the plain
// axis, then with the floor's own placement, then turned with the building, and last shifted to
// the building's reference point. Each step rewrites the same array, three floats per vertex.
void Espacio::CalculaCoordenadas() {
  const int d = estadovalor::kPorDefecto;
  const float az = estadoAzimuth == d ? kSinValor : azimuth;
  const float px = estadoX == d ? kSinValor : x;
  const float py = estadoY == d ? kSinValor : y;
  // An unset Z counts as 0 because it is added to the floor's height: a floor at 3 and a Z of 0.5
  // give 3.5. The other three pass the "no value" mark on to the placing call.
  const float pz = estadoZ == d ? 0.0f : z;

  // The floor vertex the space stands on; 0 for a free space.
  std::string cifras;
  if (origen == "FLOOR-SPACE")
    cifras = "1";
  else if (!origen.empty() && origen[0] == 'P' && origen.size() >= 8)
    cifras = origen.size() > 8 ? origen.substr(7, 2) : origen.substr(7, 1);
  const bool sobreVertice = !cifras.empty();

  ObjetoBase* propio = colocacion::BuscaPoligono(poligono);
  if (!propio || !padre) return;
  std::string poligonoPlanta;
  padre->DamePropiedad("Poligono", poligonoPlanta);
  ObjetoBase* dePlanta = colocacion::BuscaPoligono(poligonoPlanta);
  const int n = colocacion::PuntosPoligono(propio);
  // A stop leaves the outline as it was.
  if (!dePlanta || n < 2) return;

  float zPlanta = 0.0f;
  padre->DamePropiedad("Z", zPlanta);
  std::vector<float> p(static_cast<size_t>(n) * 3);
  for (int i = 0; i < n; ++i) {
    colocacion::VerticePoligono(propio, i, p[i * 3], p[i * 3 + 1]);
    p[i * 3 + 2] = zPlanta + pz;
  }
  const Punto2 a0{0.0f, 0.0f}, b0{1.0f, 0.0f};
  if (sobreVertice)
    ColocaSobreLado(poligonoPlanta, "V" + cifras, az, px, py, n, p.data(), p.data());
  else
    ColocaSobreEje(a0, b0, az, px, py, n, p.data(), p.data());
  // Only a space on a vertex takes the floor's azimuth and position here, since its points are
  // still relative to the floor's polygon. A free space skips this step.
  if (sobreVertice) {
    float azP = 0.0f, xP = 0.0f, yP = 0.0f;
    padre->DamePropiedad("Azimuth", azP);
    padre->DamePropiedad("X", xP);
    padre->DamePropiedad("Y", yP);
    ColocaSobreEje(a0, b0, azP, xP, yP, n, p.data(), p.data());
  }
  float azE = 0.0f, xRef = 0.0f, yRef = 0.0f;
  // With no building above the floor the angle and reference stay 0, so the last two steps change
  // nothing.
  if (ObjetoBase* edificio = padre->DamePadre()) {
    edificio->DamePropiedad("Azimuth", azE);
    edificio->DamePropiedad("XRef", xRef);
    edificio->DamePropiedad("YRef", yRef);
  }
  TransformaPuntos(a0, b0, a0, b0, azE, 0.0f, 0.0f, n, p.data(), p.data());
  coordenadas.DimensionaPuntos(n);
  // The reference offset is added after the turn, so it isn't rotated with the building.
  for (int i = 0; i < n; ++i) coordenadas.AsignaPunto(i, p[i * 3] + xRef, p[i * 3 + 1] + yRef, p[i * 3 + 2]);
  // Reached only when the outline was really stored; the early returns above leave the flag as it
  // was.
  geometriaPendiente = false;
}

}  // namespace kalp
