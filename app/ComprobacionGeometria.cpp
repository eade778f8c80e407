/*
 * Checks the geometry of a loaded building and appends one readable fault, placed in its source
 * text, for each problem found. Comprueba runs the floors first, with their spaces, windows and
 * overlaps, and that pass gathers the building's extent and the set of spaces with a sound
 * outline. The shading devices are then measured against that extent, and the checks of floor
 * support, neighbouring spaces, building shades and climate zone follow. Spaces whose outline is
 * defective are told once and left out of the later geometric tests. EspaciosSinTecho stands apart
 * and returns names instead of faults.
 */
#include "app/ComprobacionGeometria.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "model/AreaBooleana.h"
#include "model/Coordenadas.h"
#include "model/DefectoPoligono.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "site/Ciudad.h"

namespace comprobaciongeometria {

namespace {

// Lengths closer than this are equal (the files carry centimetres).
constexpr double kTolerancia = 1e-3;
// Two spaces that share less than this (m²) only touch.
constexpr double kSolapeMinimo = 0.01;

// Up to six significant digits without trailing zeros, so 2.70 is told as 2.7.
std::string cifra(double v) { return numeroc::formato("%g", v); }

// A number of a text read from the file: the whole text, finite.
bool numero(std::string t, double& v) {
  Util::QuitaComillas(t);
  t.erase(0, t.find_first_not_of(" \t\r\n"));
  t.erase(t.find_last_not_of(" \t\r\n") + 1);
  const char* fin = t.data() + t.size();
  const auto [p, ec] = std::from_chars(t.data(), fin, v);
  return !t.empty() && ec == std::errc() && p == fin && std::isfinite(v);
}

// An extent that starts inside out, its minimums at the largest double and its maximums at the
// lowest. The first Suma therefore sets both ends, and Vacia holds until then.
struct Caja {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, z0 = x0;
  double x1 = -x0, y1 = -x0, z1 = -x0;
  void Suma(double x, double y, double z) {
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
    z0 = std::min(z0, z), z1 = std::max(z1, z);
  }
  bool Vacia() const { return x0 > x1; }
  // Compares the plan only, not the heights. Boxes that merely share an edge do not cross: for 0
  // to 5 and 5 to 9, the test 5 < 5 - 0.001 is false.
  bool SeCruzaCon(const Caja& o) const {
    return x0 < o.x1 - kTolerancia && o.x0 < x1 - kTolerancia && y0 < o.y1 - kTolerancia && o.y0 < y1 - kTolerancia;
  }
  // A box of 3 by 4 by 12 m gives 13 m; an empty one gives 0, which Dispositivos takes as no
  // extent to compare with.
  double Diagonal() const { return Vacia() ? 0 : std::hypot(x1 - x0, y1 - y0, z1 - z0); }
};

// Carries the state the checks share: the fault list, the texts used to place each fault, and what
// the floor pass learns about the spaces. It keeps references to the caller's vectors, so both
// must outlive it.
class Comprobacion {
 public:
  Comprobacion(const std::vector<compruebalibreria::Fuente>& fuentes, std::vector<std::string>& fallos)
      : fuentes_(fuentes), fallos_(fallos) {}

  void Fallo(const std::string& nombre, const char* palabra, const std::string& clave, const std::string& que) {
    fallos_.push_back(compruebalibreria::Lugar(fuentes_, nombre, palabra, clave) + que);
  }

  // A value read that must be a finite number (a file may say "nan").
  bool Finito(const std::string& nombre, const char* palabra, const char* clave, double v) {
    if (std::isfinite(v)) return true;
    Fallo(nombre, palabra, clave, std::string(clave) + " = " + cifra(v) + ": no es un número");
    return false;
  }

  // The floor's or space's outline as the engine takes it: of three vertices or more,
  // none repeated, with an area, no spike and no side crossing another. True when it is not.
  bool Contorno(const std::string& n, const char* palabra, const std::string& poligono) {
    // The defect text is converted to UTF-8 before its start is compared with the UTF-8 prefix
    // below. An empty text means a sound outline.
    const std::string defecto = texto1252::aUtf8(DefectoPoligono(poligono));
    if (defecto.empty()) return false;
    const std::string suyo = ": su polígono " + poligono;
    // The fault already opens with the polygon's name, so a defect that starts by naming it again
    // has that part replaced. Full stops at the end are cut as well.
    const std::string que = defecto.rfind(suyo, 0) == 0 ? "el polígono" + defecto.substr(suyo.size()) : defecto;
    Fallo(n, palabra, "POLYGON", "POLYGON = \"" + poligono + "\": " + que.substr(0, que.find_last_not_of('.') + 1));
    return true;
  }

  void CompruebaPlanta(Planta& p) {
    const std::string& n = p.DameNombre();
    // The result is not used: a floor with a bad outline still has its heights, level and spaces
    // checked.
    Contorno(n, "FLOOR", textoDe(&p, "Poligono"));
    const double planta = realDe(&p, "AlturaPlanta"), espacios = realDe(&p, "AlturaEspacios");
    // A floor's spaces' height left out reads 0, and the floor's own check says so.
    for (const auto& [clave, v, ceroDado] : {std::tuple{"FLOOR-HEIGHT", planta, true}, std::tuple{"SPACE-HEIGHT", espacios, false}})
      if (Finito(n, "FLOOR", clave, v) && (v < 0 || (ceroDado && v == 0)))
        Fallo(n, "FLOOR", clave, std::string(clave) + " = " + cifra(v) + ": la altura ha de ser mayor que 0 m");
    Finito(n, "FLOOR", "Z", realDe(&p, "Z"));
    std::vector<Espacio*> lista;
    for (int j = 0; j < p.NumeroHijos(); ++j)
      if (auto* e = dynamic_cast<Espacio*>(p.DameHijo(j))) {
        CompruebaEspacio(*e, planta);
        lista.push_back(e);
      }
    // Has to follow the loop above, because Solapes compares only spaces that CompruebaEspacio has
    // entered in sanos_.
    Solapes(lista);
  }

  // The building's extent: what no shading device of it can exceed.
  double Extension() const { return edificio_.Diagonal(); }

  // Once every floor is checked.
  void Dispositivos(Espacio& e) {
    const double limite = Extension();
    // With no sound space the extent is 0 and any device would exceed it, so nothing is judged.
    // The negated comparison also stops on NaN.
    if (!(limite > 0)) return;
    static const std::pair<const char*, const char*> kMedidas[] = {
        {"longOW", "OVERHANG-W"},   {"longOD", "OVERHANG-D"},   {"longOA", "OVERHANG-A"},   {"longOB", "OVERHANG-B"},
        {"longLH", "LEFT-FIN-H"},   {"longLD", "LEFT-FIN-D"},   {"longLA", "LEFT-FIN-A"},   {"longLB", "LEFT-FIN-B"},
        {"longRH", "RIGHT-FIN-H"},  {"longRD", "RIGHT-FIN-D"},  {"longRA", "RIGHT-FIN-A"},  {"longRB", "RIGHT-FIN-B"}};
    for (int i = 0; i < e.NumeroHijos(); ++i) {
      auto* m = dynamic_cast<Muro*>(e.DameHijo(i));
      if (!m) continue;
      for (int k = 0; k < m->NumeroHijos(); ++k) {
        auto* v = dynamic_cast<Ventana*>(m->DameHijo(k));
        if (!v) continue;
        for (const auto& [propiedad, clave] : kMedidas) {
          const double medida = realDe(v, propiedad);
          // The size is compared without its sign, so -40 is refused in a building 30 m across
          // just as 40 is. The message rounds the limit to centimetres, for example 12.3456 to
          // 12.35.
          if (Finito(v->DameNombre(), "WINDOW", clave, medida) && std::abs(medida) > limite)
            Fallo(v->DameNombre(), "WINDOW", clave,
                  std::string(clave) + " = " + cifra(medida) + ": el dispositivo de sombra es mayor que el edificio, de " +
                      cifra(std::round(limite * 100) / 100) + " m de extremo a extremo");
        }
      }
    }
  }

 private:
  void CompruebaEspacio(Espacio& e, double alturaPlanta) {
    const std::string& n = e.DameNombre();
    const double altura = realDe(&e, "Altura");
    // A height of 0 raises no fault here. The comparison with the floor needs a floor height above
    // 0 and allows the tolerance: under a 3 m floor, 3.0005 passes and 3.01 is refused.
    if (Finito(n, "SPACE", "HEIGHT", altura)) {
      if (altura < 0)
        Fallo(n, "SPACE", "HEIGHT", "HEIGHT = " + cifra(altura) + ": la altura ha de ser mayor que 0 m");
      else if (alturaPlanta > 0 && altura > alturaPlanta + kTolerancia)
        Fallo(n, "SPACE", "HEIGHT",
              "HEIGHT = " + cifra(altura) + ": el espacio es más alto que su planta, de " + cifra(alturaPlanta) + " m");
    }
    // An outline the engine cannot take is refused here, naming what is wrong with it.
    if (Contorno(n, "SPACE", textoDe(&e, "Poligono"))) return;
    // Reached only with a sound outline. A space that returned above adds nothing to the
    // building's extent, and neither its windows nor its overlaps are checked.
    sanos_.insert(&e);
    for (int i = 0; i < e.NumeroHijos(); ++i)
      if (auto* w = dynamic_cast<ParedInterior*>(e.DameHijo(i)); w && w->vecino == n)
        Fallo(w->DameNombre(), "INTERIOR-WALL", "NEXT-TO",
              "NEXT-TO = \"" + w->vecino + "\": el muro interior linda con su propio espacio, y ha de lindar con otro");
    const Coordenadas& c = e.DameCoordenadas();
    for (int i = 0; i < c.DameNumeroPuntos(); ++i) {
      edificio_.Suma(c.DameX(i), c.DameY(i), c.DameZ(i));
      // The argument order matters: std::max(0.0, altura) gives 0.0 for a NaN height as well as
      // for a negative one, so neither spoils the extent.
      edificio_.Suma(c.DameX(i), c.DameY(i), c.DameZ(i) + std::max(0.0, altura));
    }
    for (int i = 0; i < e.NumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e.DameHijo(i))) Ventanas(e, *m, altura);
  }

  // A window lies on its wall: a wall on a side of its space's outline is that side long
  // and the space high.
  void Ventanas(Espacio& e, Muro& m, double alturaEspacio) {
    // LOCATION = SPACE-V<n>, kept by the model as "ESPCO-V<n>".
    const std::string origen = textoDe(&m, "Origen");
    // Only a wall placed on a numbered side of the outline has a length that can be worked out
    // here; walls placed in another way are left alone.
    if (origen.rfind("ESPCO-V", 0) != 0) return;
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(textoDe(&e, "Poligono"));
    if (!p) return;
    int lado = 0;
    const std::string k = origen.substr(7);
    if (std::from_chars(k.data(), k.data() + k.size(), lado).ec != std::errc() || lado < 1 ||
        lado > p->DameNumeroVertices())
      return;
    // Sides count from 1 and vertices from 0, so side 2 runs from vertex 1 to vertex 2. In an
    // outline of four vertices, side 4 runs from vertex 3 back to vertex 0.
    const int siguiente = lado == p->DameNumeroVertices() ? 0 : lado;
    const double largo =
        std::hypot(p->DameX(siguiente) - p->DameX(lado - 1), p->DameY(siguiente) - p->DameY(lado - 1));
    // A wall with no positive height of its own takes the height of its space.
    const double alto = realDe(&m, "Altura") > 0 ? realDe(&m, "Altura") : alturaEspacio;
    // The windows already seen on this wall, as name, X, Y, width and height. Two overlap when
    // they share more than the tolerance in both directions: spans 1 to 3 and 2.5 to 4 share 0.5
    // m, while 1 to 3 and 3 to 4 share none.
    std::vector<std::tuple<std::string, double, double, double, double>> puestas;
    for (int i = 0; i < m.NumeroHijos(); ++i) {
      auto* v = dynamic_cast<Ventana*>(m.DameHijo(i));
      if (!v) continue;
      const std::string& n = v->DameNombre();
      const double x = realDe(v, "X"), y = realDe(v, "Y"), ancho = realDe(v, "Anchura"), altura = realDe(v, "Altura");
      // In the loop below Finito stands before the && so that it runs for each of the four keys;
      // the other way round, the first bad value would hide the rest.
      bool finitos = true;
      for (const auto& [clave, valor] : {std::pair{"X", x}, std::pair{"Y", y}, std::pair{"WIDTH", ancho},
                                         std::pair{"HEIGHT", altura}})
        finitos = Finito(n, "WINDOW", clave, valor) && finitos;
      if (!finitos) continue;
      const std::string muro = "muro \"" + m.DameNombre() + "\", de " + cifra(largo) + " m de largo y " +
                               cifra(alto) + " m de alto";
      // Height and position form one chain, so a window that is too tall is not also told as
      // sticking out. On a wall 2.7 m high, a window of 1.2 m at Y = 1.6 ends at 2.8 and is
      // refused for its Y.
      if (altura > alto + kTolerancia)
        Fallo(n, "WINDOW", "HEIGHT", "HEIGHT = " + cifra(altura) + ": la ventana es más alta que el " + muro);
      else if (y < -kTolerancia || y + altura > alto + kTolerancia)
        Fallo(n, "WINDOW", "Y", "Y = " + cifra(y) + ": la ventana, de " + cifra(altura) + " m de alto, se sale del " + muro);
      // Tested apart from the vertical fit, so one window can have a fault in each direction.
      if (ancho > largo + kTolerancia)
        Fallo(n, "WINDOW", "WIDTH", "WIDTH = " + cifra(ancho) + ": la ventana es más ancha que el " + muro);
      else if (x < -kTolerancia || x + ancho > largo + kTolerancia)
        Fallo(n, "WINDOW", "X", "X = " + cifra(x) + ": la ventana, de " + cifra(ancho) + " m de ancho, se sale del " + muro);
      // Two windows never take one place of a wall.
      for (const auto& [otra, x0, y0, a0, h0] : puestas)
        if (std::min(x + ancho, x0 + a0) - std::max(x, x0) > kTolerancia &&
            std::min(y + altura, y0 + h0) - std::max(y, y0) > kTolerancia) {
          Fallo(n, "WINDOW", "X", "X = " + cifra(x) + ", Y = " + cifra(y) + ": la ventana se solapa con la ventana \"" +
                                      otra + "\" del mismo muro");
          // One overlap is enough for a window, even if it covers several others.
          break;
        }
      // A window that failed a test above is still entered, so later windows are compared with it
      // too.
      puestas.emplace_back(n, x, y, ancho, altura);
    }
  }

  // Spaces of one floor share no area: each pair whose outlines overlap is told once.
  void Solapes(const std::vector<Espacio*>& espacios) {
    // Both lists run parallel to espacios, index by index. A null area marks a space that takes no
    // part in the comparison.
    std::vector<std::unique_ptr<AreaBooleana>> areas;
    std::vector<Caja> cajas;
    for (Espacio* e : espacios) {
      const Coordenadas& c = e->DameCoordenadas();
      if (!sanos_.count(e)) {
        // Placeholders for a space with an unsound outline: skipping it without them would shift
        // the indices of the spaces after it.
        areas.push_back(nullptr);
        cajas.emplace_back();
        continue;
      }
      AreaBooleana::Contorno contorno;
      Caja caja;
      for (int i = 0; i < c.DameNumeroPuntos(); ++i) {
        contorno.push_back({AreaBooleana::ARejilla(c.DameX(i)), AreaBooleana::ARejilla(c.DameY(i))});
        caja.Suma(c.DameX(i), c.DameY(i), 0);
      }
      areas.push_back(contorno.size() >= 3 ? std::make_unique<AreaBooleana>(contorno) : nullptr);
      cajas.push_back(caja);
    }
    for (size_t i = 0; i < espacios.size(); ++i)
      for (size_t j = i + 1; j < espacios.size(); ++j) {
        // The box test comes before the intersection, which is thus computed only for pairs whose
        // extents cross in plan.
        if (!areas[i] || !areas[j] || !areas[i]->DentroDeRango() || !areas[j]->DentroDeRango() ||
            !cajas[i].SeCruzaCon(cajas[j]))
          continue;
        bool rechazada = false;
        const auto comun = AreaBooleana::Interseccion(areas[i].get(), areas[j].get(), &rechazada);
        const double area = comun ? std::abs(comun->DameAreaMetros()) : 0.0;
        // A rejected intersection says nothing about the spaces, so it is not told as a fault. A
        // shared strip of 0.2 by 0.04 m is 0.008 m² and counts as touching.
        if (rechazada || area < kSolapeMinimo) continue;
        // The fault is placed on the later space of the pair and names the earlier one; j always
        // starts after i, so no pair comes up twice.
        Fallo(espacios[j]->DameNombre(), "SPACE", "POLYGON",
              "POLYGON = \"" + textoDe(espacios[j], "Poligono") + "\": el espacio se solapa con el espacio \"" +
                  espacios[i]->DameNombre() + "\" de su planta en " + cifra(std::round(area * 100) / 100) + " m²");
      }
  }

  const std::vector<compruebalibreria::Fuente>& fuentes_;
  std::vector<std::string>& fallos_;
  Caja edificio_;  // of the spaces checked so far
  std::set<const Espacio*> sanos_;  // those whose outline is sound
};

// The outline of a named polygon as grid points; empty when there is none.
AreaBooleana::Contorno contornoDe(const std::string& poligono) {
  AreaBooleana::Contorno c;
  if (Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(poligono))
    for (int i = 0; i < p->DameNumeroVertices(); ++i)
      c.push_back({AreaBooleana::ARejilla(float(p->DameX(i))), AreaBooleana::ARejilla(float(p->DameY(i)))});
  return c;
}

// Every floor above the lowest rests on another: its level is where one below ends.
void Apoyos(Edificio& edificio, Comprobacion& c) {
  std::vector<Planta*> plantas;
  for (int i = 0; i < edificio.NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio.DameHijo(i))) plantas.push_back(p);
  double baja = std::numeric_limits<double>::max();
  // The argument order keeps a NaN level out of the minimum, since std::min then returns baja.
  // Such a level has its own fault from CompruebaPlanta.
  for (Planta* p : plantas) baja = std::min(baja, double(realDe(p, "Z")));
  for (Planta* p : plantas) {
    const double z = realDe(p, "Z");
    // Floors at the lowest level, within the tolerance, rest on the ground and need no other floor
    // below them.
    if (!std::isfinite(z) || z <= baja + kTolerancia) continue;
    bool apoyada = false;
    std::string fines;
    for (Planta* q : plantas) {
      if (q == p) continue;
      // A floor may end at two levels, with its repetitions or as a single one, and another may
      // rest on either. With Z = 0, a height of 3 and a multiplier of 4 these are 12 and 3. A
      // multiplier under 1 counts as 1.
      const double fin = realDe(q, "Z") + realDe(q, "AlturaPlanta") * std::max(1.0f, realDe(q, "Multiplicador"));
      const double finUna = realDe(q, "Z") + realDe(q, "AlturaPlanta");
      apoyada = apoyada || std::abs(fin - z) < kTolerancia || std::abs(finUna - z) < kTolerancia;
      // Gathers, for the message only, the floors whose single height ends below this level, so
      // the user sees which gap is left.
      if (finUna < z) fines += (fines.empty() ? "" : ", ") + q->DameNombre() + " acaba a " + cifra(finUna) + " m";
    }
    if (!apoyada)
      c.Fallo(p->DameNombre(), "FLOOR", "Z",
              "Z = " + cifra(z) + ": la planta no descansa sobre ninguna otra" + (fines.empty() ? "" : " (" + fines + ")"));
  }
}

// A space lies on its floor's outline, and a vertical interior wall lies against the
// space it is next to: another space of its floor that shares a stretch of that side.
void Vecinos(Edificio& edificio, Comprobacion& c) {
  // Holds the spaces of all the floors, not just one, so that a neighbour on another floor is
  // found and can be told as such. If two spaces share a name, the later one replaces the earlier.
  std::map<std::string, std::pair<Espacio*, Planta*>> espacios;
  for (int i = 0; i < edificio.NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio.DameHijo(i)))
      for (int j = 0; j < p->NumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p->DameHijo(j))) espacios[e->DameNombre()] = {e, p};
  for (const auto& [nombre, par] : espacios) {
    auto [e, planta] = par;
    const std::string poligono = textoDe(e, "Poligono");
    // A defective outline already has its fault from CompruebaEspacio, and the tests below need a
    // sound one.
    if (!DefectoPoligono(poligono).empty()) continue;
    const AreaBooleana::Contorno suyo = contornoDe(poligono), dePlanta = contornoDe(textoDe(planta, "Poligono"));
    if (suyo.size() >= 3 && dePlanta.size() >= 3 && DefectoPoligono(textoDe(planta, "Poligono")).empty()) {
      AreaBooleana a(suyo), b(dePlanta);
      bool rechazada = false;
      const auto comun = a.DentroDeRango() && b.DentroDeRango() ? AreaBooleana::Interseccion(&a, &b, &rechazada) : nullptr;
      // Only a space with practically nothing over its floor is refused; one that lies partly
      // outside passes. A null intersection that was not rejected means no area in common.
      if (!rechazada && a.DentroDeRango() && b.DentroDeRango() && (!comun || std::abs(comun->DameAreaMetros()) < kSolapeMinimo))
        c.Fallo(nombre, "SPACE", "POLYGON",
                "POLYGON = \"" + poligono + "\": el espacio queda entero fuera del polígono de su planta \"" +
                    planta->DameNombre() + "\"");
    }
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(poligono);
    if (!p) continue;
    for (int i = 0; i < e->NumeroHijos(); ++i) {
      auto* w = dynamic_cast<ParedInterior*>(e->DameHijo(i));
      // A wall next to its own space is told in CompruebaEspacio, so it is passed over here, as is
      // a wall that names no neighbour.
      if (!w || w->vecino == nombre || w->vecino.empty() || w->vecino == "Ninguno") continue;
      const std::string origen = textoDe(w, "Origen");
      int lado = 0;
      // A wall with another kind of origin gives an empty text, from_chars fails on it, and the
      // wall is skipped.
      const std::string k = origen.rfind("ESPCO-V", 0) == 0 ? origen.substr(7) : "";
      if (std::from_chars(k.data(), k.data() + k.size(), lado).ec != std::errc() || lado < 1 || lado > p->DameNumeroVertices())
        continue;
      const auto otro = espacios.find(w->vecino);
      if (otro == espacios.end()) continue;  // a name that finds nothing is the names' check
      const int sig = lado == p->DameNumeroVertices() ? 0 : lado;
      const double ax = p->DameX(lado - 1), ay = p->DameY(lado - 1), bx = p->DameX(sig), by = p->DameY(sig);
      const double largo = std::hypot(bx - ax, by - ay);
      bool toca = false;
      Poligono* q = bdPoligonos::DameInstancia()->DamePoligono(textoDe(otro->second.first, "Poligono"));
      // toca stays false when the neighbour is on another floor, whatever its outline, and the
      // message then adds that reason. The length test also protects the divisions by largo below.
      if (q && otro->second.second == planta && largo > kTolerancia)
        for (int v = 0; v < q->DameNumeroVertices() && !toca; ++v) {
          const int w2 = v + 1 == q->DameNumeroVertices() ? 0 : v + 1;
          // Both ends of the other's side on this side's line, and a stretch in common.
          auto distancia = [&](double x, double y) { return std::abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / largo; };
          // Metres along this side from its first vertex, by the dot product; distancia is the
          // perpendicular distance to the side's line, by the cross product.
          auto avance = [&](double x, double y) { return ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / largo; };
          if (distancia(q->DameX(v), q->DameY(v)) > kTolerancia * 10 || distancia(q->DameX(w2), q->DameY(w2)) > kTolerancia * 10)
            continue;
          // The neighbour's side may run either way, hence the min and max. On a side 5 m long, a
          // projection from 7 to 3 shares min(5, 7) - max(0, 3) = 2 m and touches; one from 5 to 8
          // shares 0, only a corner.
          const double t0 = avance(q->DameX(v), q->DameY(v)), t1 = avance(q->DameX(w2), q->DameY(w2));
          toca = std::min(largo, std::max(t0, t1)) - std::max(0.0, std::min(t0, t1)) > kTolerancia;
        }
      if (!toca)
        c.Fallo(w->DameNombre(), "INTERIOR-WALL", "NEXT-TO",
                "NEXT-TO = \"" + w->vecino + "\": el muro, en el lado " + std::to_string(lado) + " del espacio \"" + nombre +
                    "\", no toca el espacio \"" + w->vecino + "\"" +
                    (otro->second.second == planta ? "" : ", que es de otra planta"));
    }
  }
}

// Whether (x, y) lies inside the outline and farther than the tolerance from its sides.
bool dentroDe(const std::vector<std::array<double, 2>>& q, double x, double y) {
  bool dentro = false;
  // j trails i by one and starts at the last vertex, so the closing side is included. An empty
  // outline never enters the loop.
  for (size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) {
    const auto& a = q[i];
    const auto& b = q[j];
    const double dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
    // The point of the side nearest to (x, y), as a fraction of its length held between 0 and 1. A
    // side of zero length takes its first end, which avoids dividing by 0.
    const double t = l2 > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / l2, 0.0, 1.0) : 0.0;
    if (std::hypot(x - a[0] - t * dx, y - a[1] - t * dy) < kTolerancia * 10) return false;
    // Counts the sides crossed by a ray towards greater x; an odd count means inside. In a square
    // from 0 to 4 the point (2, 1) crosses only the side at x = 4. The two comparisons differ only
    // when the ends have different y, so dy is never 0 in the division.
    if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * dx / dy) dentro = !dentro;
  }
  return dentro;
}

// A building shade never passes through a space: a horizontal one at a level inside the
// space over part of its plan, a vertical one across its plan at the space's heights.
void Sombras(Edificio& edificio, Comprobacion& c) {
  if (!bdBuildingShades::Existe()) return;
  // A space taken as an upright prism: its plan, from its lowest point up to that point plus its
  // height.
  struct Prisma {
    std::string nombre;
    std::vector<std::array<double, 2>> planta;
    double z0, z1;
  };
  std::vector<Prisma> prismas;
  for (int i = 0; i < edificio.NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio.DameHijo(i)))
      for (int j = 0; j < p->NumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p->DameHijo(j))) {
          const Coordenadas& k = e->DameCoordenadas();
          if (k.DameNumeroPuntos() < 3 || !DefectoPoligono(textoDe(e, "Poligono")).empty()) continue;
          Prisma x{e->DameNombre(), {}, std::numeric_limits<double>::max(), 0};
          for (int v = 0; v < k.DameNumeroPuntos(); ++v) {
            x.planta.push_back({k.DameX(v), k.DameY(v)});
            x.z0 = std::min(x.z0, double(k.DameZ(v)));
          }
          x.z1 = x.z0 + realDe(e, "Altura");
          // A height that is 0, negative or NaN fails this comparison and leaves the space without
          // a prism.
          if (x.z1 > x.z0) prismas.push_back(std::move(x));
        }
  bdBuildingShades* sombras = bdBuildingShades::DameLista();
  for (int i = 0; i < sombras->NumeroHijos(); ++i) {
    auto* s = dynamic_cast<Sombra*>(sombras->DameHijo(i));
    if (!s) continue;
    const Coordenadas& k = s->DameCoordenadas();
    const int n = k.DameNumeroPuntos();
    if (n < 3) continue;
    double zmin = k.DameZ(0), zmax = zmin;
    for (int v = 1; v < n; ++v) zmin = std::min(zmin, double(k.DameZ(v))), zmax = std::max(zmax, double(k.DameZ(v)));
    for (const Prisma& x : prismas) {
      bool cruza = false;
      // A shade counts as horizontal when its points differ in level by less than the tolerance.
      // It must lie strictly inside the heights: for a space from 0 to 3 m, a shade at 3 rests on
      // top and passes, while one at 2.5 goes on to the plan test.
      if (zmax - zmin < kTolerancia) {
        // Horizontal: a lid inside the space's height over part of its plan.
        if (zmin > x.z0 + kTolerancia && zmin < x.z1 - kTolerancia) {
          // Points of the space's plan, on a grid over its extent, under the lid.
          std::vector<std::array<double, 2>> tapa;
          for (int v = 0; v < n; ++v) tapa.push_back({k.DameX(v), k.DameY(v)});
          Caja caja;
          for (const auto& p : x.planta) caja.Suma(p[0], p[1], 0);
          for (int u = 1; u < 20 && !cruza; ++u)
            for (int v = 1; v < 20 && !cruza; ++v) {
              // The divisors leave out the edges of the box: 19 by 19 inner points, which in a
              // plan 10 m wide stand 0.5 m apart.
              const double px = caja.x0 + (caja.x1 - caja.x0) * u / 20, py = caja.y0 + (caja.y1 - caja.y0) * v / 20;
              cruza = dentroDe(x.planta, px, py) && dentroDe(tapa, px, py);
            }
        }
      } else {
        // Vertical (its points on one line of the plan): a wall across the space's plan.
        int a = 0, b = 0;
        // The two points farthest apart in plan give the line of the shade. Taking the longest
        // pair keeps the division by lejos well away from 0.
        double lejos = 0;
        for (int u = 0; u < n; ++u)
          for (int v = u + 1; v < n; ++v)
            if (const double d = std::hypot(k.DameX(u) - k.DameX(v), k.DameY(u) - k.DameY(v)); d > lejos) lejos = d, a = u, b = v;
        bool plano = lejos > kTolerancia;
        for (int v = 0; v < n && plano; ++v) {
          // The cross product over the length is the distance of each point from that line; beyond
          // 1 cm the shade is not upright and this test does not judge it.
          const double cruz = (k.DameX(b) - k.DameX(a)) * (k.DameY(v) - k.DameY(a)) - (k.DameY(b) - k.DameY(a)) * (k.DameX(v) - k.DameX(a));
          plano = std::abs(cruz) / lejos < kTolerancia * 10;
        }
        // The shade and the space must also share some height: a shade from 3 to 5 m over a space
        // from 0 to 3 m shares none.
        if (!plano || std::min(zmax, x.z1) - std::max(zmin, x.z0) <= kTolerancia) continue;
        for (int t = 1; t < 200 && !cruza; ++t) {
          const double f = t / 200.0;
          // Walks 199 inner points of the line, 5 cm apart on a shade 10 m long. dentroDe refuses
          // points within 1 cm of a side, so a shade lying along the facade does not count as
          // crossing.
          cruza = dentroDe(x.planta, k.DameX(a) + f * (k.DameX(b) - k.DameX(a)), k.DameY(a) + f * (k.DameY(b) - k.DameY(a)));
        }
      }
      if (!cruza) continue;
      c.Fallo(s->DameNombre(), "BUILDING-SHADE", "X",
              "la sombra atraviesa el espacio \"" + x.nombre + "\", y una sombra del edificio queda fuera de sus espacios");
      // One fault for each shade, naming the first space it crosses.
      break;
    }
  }
}

// The building's place: the climate zone of its locality.
void Lugar(Edificio& edificio, const compruebalibreria::Fuente& proyecto, Comprobacion& c) {
  const char* palabra = "BUILD-PARAMETERS";
  LeerBDL l = LeerBDL::DesdeTexto(proyecto.texto);
  std::string nombre;
  // The block is read from the project's text for its name, which places the fault; without one
  // there is nothing to compare.
  if (l.CuentaObjetos(palabra) < 1 || !l.LeeSiguienteObjeto(palabra, nombre)) return;
  bool ok = false;
  const LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(l, palabra, "\"" + nombre + "\"", ok);
  if (!ok) return;
  // The latitude, altitude and angles are numbers in their ranges: the dictionary saw to it.
  const std::string localidad = textoDe(&edificio, "Localidad"), zona = textoDe(&edificio, "Zona");
  if (localidad.empty() || localidad == "Ninguno" || zona.empty() || zona == "Ninguno" || zona == "Ninguna" ||
      zona == "-- Todas --")
    return;
  // Only a locality the catalogue holds has a zone to compare.
  Ciudad* ciudad = Ciudad::DameInstancia();
  // The locality has to be set before its latitude and zone are read. Ciudad is a shared instance
  // and is left set to this locality.
  ciudad->AsignaValorCadena("Ciudad", localidad);
  // Starts at the value that means no locality, so a lookup that leaves it untouched is treated as
  // a place the catalogue does not hold.
  float latitud = Ciudad::kSinLocalidad;
  ciudad->DameValorReal("Latitud", latitud);
  std::string suya;
  ciudad->DameValorCadena("Zona", suya);
  if (latitud != Ciudad::kSinLocalidad && !suya.empty() && zona != suya)
    c.Fallo(nombre, palabra, "ZONE",
            "ZONE = \"" + zona + "\": la zona climática de " + localidad + " es " + suya);
}

bool esTecho(const std::string& origen) { return origen == "TECHO" || origen == "TOP" || origen == "Techo"; }

}  // namespace

std::vector<std::string> EspaciosSinTecho(Edificio& edificio) {
  std::vector<Espacio*> espacios;
  for (int i = 0; i < edificio.NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio.DameHijo(i)))
      for (int j = 0; j < p->NumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p->DameHijo(j))) espacios.push_back(e);
  // Names of the spaces closed from above, by a roof of their own or by the floor of another
  // space. The whole building is gone through before the open ones are listed, because the space
  // that closes one may come later.
  std::set<std::string> cubiertos;
  for (Espacio* e : espacios) {
    ObjetoBase* planta = e->DamePadre();
    const double alto = realDe(e, "Altura") > 0 ? realDe(e, "Altura") : realDe(planta, "AlturaEspacios");
    // Half-way up the space: with the floor at 3 m, the space at 0 and a height of 3, this is 4.5.
    // A sloping or flat element with a mean level of 6 is then a roof, and one at 3 a floor.
    const double mitad = realDe(planta, "Z") + realDe(e, "Z") + alto / 2;
    for (int k = 0; k < e->NumeroHijos(); ++k) {
      auto* m = dynamic_cast<Muro*>(e->DameHijo(k));
      if (!m) continue;
      // A roof or ceiling by its place in the space, or by its shape: not upright and
      // above the space's mid-height (a pitched roof stands above the space's top).
      bool arriba = esTecho(textoDe(m, "Origen")), abajo = false;
      // The shape is asked only when the origin does not name a roof. An element with fewer than
      // three points or without a normal is left as neither roof nor floor by this test.
      if (!arriba)
        if (Coordenadas* c = m->DameCoordenadas(); c && c->DameNumeroPuntos() >= 3)
          if (const Punto3D* n = c->CalculaNormal(); n && std::fabs(n->z) > 0.1f) {
            arriba = c->DameZMedia() > mitad;
            abajo = !arriba;
          }
      const std::string origen = textoDe(m, "Origen");
      abajo = abajo || origen == "SUELO" || origen == "BOTTOM" || origen == "Suelo";
      if (arriba) cubiertos.insert(e->DameNombre());
      // A floor over another space closes that space.
      else if (const std::string vecino = textoDe(m, "Vecino"); abajo && !vecino.empty() && vecino != "Ninguno")
        cubiertos.insert(vecino);
    }
  }
  std::vector<std::string> abiertos;
  for (Espacio* e : espacios)
    if (!cubiertos.count(e->DameNombre())) abiertos.push_back(e->DameNombre());
  return abiertos;
}

void Comprueba(Edificio& edificio, const std::vector<compruebalibreria::Fuente>& fuentes,
               std::vector<std::string>& fallos) {
  // Without source texts there is nowhere to place a fault, and the last check reads the first of
  // them.
  if (fuentes.empty()) return;
  Comprobacion c(fuentes, fallos);
  std::vector<Espacio*> espacios;
  for (int i = 0; i < edificio.NumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio.DameHijo(i))) {
      c.CompruebaPlanta(*p);
      for (int j = 0; j < p->NumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p->DameHijo(j))) espacios.push_back(e);
    }
  // A second pass, because a window on the lowest floor is measured against the extent of the
  // whole building, which is complete only after the loop above.
  for (Espacio* e : espacios) c.Dispositivos(*e);
  Apoyos(edificio, c);
  Vecinos(edificio, c);
  Sombras(edificio, c);
  Lugar(edificio, fuentes[0], c);
}

}  // namespace comprobaciongeometria
