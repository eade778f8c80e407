// The walls on the sides of a space's plan contour: generated from where each side lies
// on the floor's outline, found again by name, renumbered after a vertex is deleted, and
// paired with the neighbouring spaces that share a side.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"
#include "model/PropiedadesDe.h"

namespace {

constexpr std::uint8_t kExterior = 3;
constexpr std::uint8_t kInterior = 5;
constexpr std::uint8_t kTerreno = 6;
constexpr std::uint8_t kTrombe = 41;
constexpr float kSobreRasante = 0.01f;

std::string dosDecimales(float v) { return ConfiguracionRegional::RealATextoFijo(v, 2); }

// The decimal number that starts at a position of the text; -1 when no digit stands there.
int numeroDesde(const std::string& texto, size_t desde) {
  if (desde >= texto.size() || !std::isdigit(static_cast<unsigned char>(texto[desde]))) return -1;
  int v = 0;
  for (size_t i = desde; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
    v = v * 10 + (texto[i] - '0');
    if (v > 1000000) return -1;
  }
  return v;
}

// The side number (from 1) of a side origin "ESPCO-V<n>"; -1 for any other origin.
int numeroDeLado(const std::string& origen) {
  static const std::string kPrefijo = "ESPCO-V";
  if (origen.compare(0, kPrefijo.size(), kPrefijo) != 0) return -1;
  const int n = numeroDesde(origen, kPrefijo.size());
  return n >= 1 ? n : -1;
}

std::string origenDeLado(int numero) { return "ESPCO-V" + std::to_string(numero); }

bool esParedDeLado(std::uint8_t tipo) {
  return tipo == kExterior || tipo == kInterior || tipo == kTerreno || tipo == kTrombe;
}

// The side of a neighbour nearest to a point of a wall. Wall vertices stand in building
// coordinates, so the neighbour's outline, placed the same way, is searched (its points
// are its polygon's vertices in order); its plan polygon only while it has no outline.
int ladoCercano(Espacio& vecino, Poligono& poligonoVecino, float x, float y) {
  const Coordenadas& c = vecino.DameCoordenadas();
  const int n = c.DameNumeroPuntos();
  if (n < 3 || n != poligonoVecino.DameNumeroVertices()) return poligonoVecino.BuscaLadoCercano(x, y);
  Poligono colocado("");
  colocado.PonPropiedad("nVertices", n);
  for (int i = 0; i < n; ++i) {
    colocado.PonVertices("X", i, c.DameX(i));
    colocado.PonVertices("Y", i, c.DameY(i));
  }
  return colocado.BuscaLadoCercano(x, y);
}

// A wall whose base has its midpoint at the point (a wall not yet placed counts as there).
bool mismaBase(const Muro& m, float mx, float my) {
  if (m.DameNumeroVertices() < 2) return true;
  float x0, y0, z0, x1, y1, z1;
  m.DameVertice(0, x0, y0, z0);
  m.DameVertice(1, x1, y1, z1);
  return std::hypot((x0 + x1) / 2.0f - mx, (y0 + y1) / 2.0f - my) < 0.05f;
}

// A side whose two ends stand at one point.
bool ladoNulo(const Poligono& p, int lado) {
  const int n = p.DameNumeroVertices(), j = (lado + 1) % n;
  return std::hypot(p.DameX(lado) - p.DameX(j), p.DameY(lado) - p.DameY(j)) < 0.001;
}

// Where a vertex of the space stands against the floor's outline.
struct Vertice {
  int sobre = -1;     // 1 on the outline
  int saliendo = -1;  // floor side along which a side leaving the vertex runs
  int llegando = -1;  // floor side along which a side arriving at the vertex runs
};

Vertice verticeSobre(Poligono& planta, double x, double y) {
  Vertice v;
  const int j = planta.BuscaLadoCercano(x, y);
  if (j >= 0) v = {1, j, j};
  int esquina = -1;
  if (planta.BuscaVerticeExacto(x, y, esquina)) {
    v.saliendo = esquina;
    v.llegando = esquina == 0 ? planta.DameNumeroVertices() - 1 : esquina - 1;
  }
  return v;
}

// A side from vertex a to vertex b runs along one side of the floor's outline.
bool sigueContorno(const Vertice& a, const Vertice& b) {
  return a.sobre == 1 && b.sobre == 1 && a.saliendo == b.llegando;
}

}  // namespace

void Espacio::GeneraMurosExteriores(int lado) {
  const float z0 = realDe(DamePlanta(), "Z") + realDe(this, "Z");
  const float h = realDe(this, "Altura");
  contorno = lado;
  if (z0 >= 0.0f) {
    if (Muro* m = GeneraCerramientos("ParedExterior", kExterior)) m->CalculaGeometria();
  } else if (z0 + h > kSobreRasante) {
    Muro* exterior = GeneraCerramientos("ParedExterior", kExterior);
    if (exterior) {
      exterior->PonPropiedad("Altura", dosDecimales(z0 + h));
      exterior->PonPropiedad("Z", dosDecimales(-z0));
    }
    Muro* terreno = GeneraCerramientos("ContactoTerreno", kTerreno);
    if (terreno) {
      terreno->PonPropiedad("Altura", dosDecimales(-z0));
      terreno->CalculaGeometria();
    }
    if (exterior) exterior->CalculaGeometria();
  } else {
    if (Muro* m = GeneraCerramientos("ContactoTerreno", kTerreno)) m->CalculaGeometria();
  }
}

void Espacio::GeneraMurosConInteriores(bool interiores) {
  ObjetoBase* planta = DamePlanta();
  if (!planta) return;
  // Without the floor's polygon no side can be placed on the outline.
  Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(planta->DameEtiqueta());
  if (!p) return;
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  if (!s) return;
  const int n = s->DameNumeroVertices();
  if (n <= 0) return;

  std::vector<Vertice> registros(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) registros[static_cast<size_t>(i)] = verticeSobre(*p, s->DameX(i), s->DameY(i));

  // Walls made before for sides the outline no longer has (a vertex taken away, or a
  // side of no length) go, so that a second pass leaves one wall set for the outline.
  std::vector<int> perdidos;
  for (ObjetoBase* h : hijos::Todos(this)) {
    const int lado = esParedDeLado(h->DameTipo()) ? numeroDeLado(textoDe(h, "Origen")) : -1;
    if (lado >= 1 && (lado > n || ladoNulo(*s, lado - 1))) perdidos.push_back(lado - 1);
  }
  for (int lado : perdidos) QuitaMurosDeLado(lado);
  const float z0 = realDe(planta, "Z") + realDe(this, "Z");
  const TramoLado anterior = tramo;
  for (int k = 0; k < n; ++k) {
    if (ladoNulo(*s, k)) continue;
    const Vertice& a = registros[static_cast<size_t>(k)];
    const Vertice& b = registros[static_cast<size_t>((k + 1) % n)];
    const bool enContorno = sigueContorno(a, b);
    // A side along the floor's outline is one wall; a side inside it is cut where other
    // spaces (or the outline) meet it, one wall per stretch. A side not cut keeps the
    // one wall it has, wherever the user put it; the pieces of a cut made before go.
    // The windows of the walls that go join the walls made for the side.
    std::vector<TramoLado> tramos = enContorno ? std::vector<TramoLado>{TramoLado{}} : TramosDeLado(k);
    std::vector<HuecoSuelto> sueltos;
    if (!enContorno && (tramos.size() > 1 || MurosDeLado(k) > 1)) QuitaMurosFueraDeTramos(k, tramos, sueltos);
    if (tramos.size() == 1) tramos = {TramoLado::Libre()};
    for (const TramoLado& t : tramos) {
      tramo = t;
      PuntoPlano desde, hasta;
      bool fuera = enContorno;
      if (!t.Entero() && ExtremosDeTramo(k, t, desde, hasta)) {
        const Vertice va = verticeSobre(*p, desde.x, desde.y), vb = verticeSobre(*p, hasta.x, hasta.y);
        fuera = sigueContorno(va, vb);
      }
      if (fuera) {
        // A party wall, or a wall against the ground above it, on the floor's outline was
        // the user's choice for that side: it stays.
        if (tieneParedDeLado(k, kInterior) || (z0 >= 0.0f && tieneParedDeLado(k, kTerreno))) continue;
        GeneraMurosExteriores(k);
      } else if (interiores) {
        // A side inside the floor's outline is a partition, whatever it was made before.
        std::vector<Muro*> quitar;
        for (ObjetoBase* h : hijos::Todos(this))
          if (auto* m = dynamic_cast<Muro*>(h); m && m->DameTipo() != kInterior && esParedDeLado(m->DameTipo()) &&
                                                textoDe(m, "Origen") == origenDeLado(k + 1) && EnTramo(*m, k, t))
            quitar.push_back(m);
        for (Muro* m : quitar) {
          SueltaHuecos(*m, k, sueltos);
          quitaPared(*m);
        }
        contorno = k;
        if (Muro* w = GeneraCerramientos("ParedInterior", kInterior)) w->CalculaGeometria();
      }
    }
    RecogeHuecos(k, sueltos);
  }
  tramo = anterior;
}

int Espacio::MurosDeLado(int lado) {
  int n = 0;
  for (ObjetoBase* h : hijos::Todos(this))
    n += esParedDeLado(h->DameTipo()) && textoDe(h, "Origen") == origenDeLado(lado + 1) ? 1 : 0;
  return n;
}

void Espacio::QuitaMurosFueraDeTramos(int lado, const std::vector<TramoLado>& tramos,
                                      std::vector<HuecoSuelto>& sueltos) {
  std::vector<Muro*> quitar;
  for (ObjetoBase* h : hijos::Todos(this)) {
    auto* m = dynamic_cast<Muro*>(h);
    if (!m || !esParedDeLado(m->DameTipo()) || textoDe(m, "Origen") != origenDeLado(lado + 1)) continue;
    if (std::none_of(tramos.begin(), tramos.end(), [&](const TramoLado& t) { return EnTramo(*m, lado, t); }))
      quitar.push_back(m);
  }
  for (Muro* m : quitar) {
    SueltaHuecos(*m, lado, sueltos);
    quitaPared(*m);
  }
}

bool Espacio::EsParedDeLado(std::uint8_t tipo) { return esParedDeLado(tipo); }

bool Espacio::LadoSobreContorno(int lado) {
  ObjetoBase* planta = DamePlanta();
  Poligono* p = planta ? bdPoligonos::DameInstancia()->DamePoligono(planta->DameEtiqueta()) : nullptr;
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  if (!p || !s || lado < 0 || lado >= s->DameNumeroVertices()) return false;
  const int j = (lado + 1) % s->DameNumeroVertices();
  return sigueContorno(verticeSobre(*p, s->DameX(lado), s->DameY(lado)), verticeSobre(*p, s->DameX(j), s->DameY(j)));
}

bool Espacio::tieneParedDeLado(int lado, std::uint8_t tipo) {
  for (ObjetoBase* h : hijos::Todos(this))
    if (auto* m = dynamic_cast<Muro*>(h);
        m && m->DameTipo() == tipo && textoDe(m, "Origen") == origenDeLado(lado + 1) && EnTramo(*m, lado, tramo))
      return true;
  return false;
}

void Espacio::quitaPared(Muro& m) {
  for (ObjetoBase* h : hijos::Todos(&m)) {
    if (auto* v = dynamic_cast<Ventana*>(h)) v->QuitaLinea();
    h->Borra3D();
  }
  m.Borra3D();
  QuitaHijo(&m);
}

bool Espacio::GeneraMurosPlanta(ObjetoBase& planta) {
  const std::string partida = HuecoQueNoCabe(planta);
  if (!partida.empty()) {
    mensajes::muestra("No se crean los muros: la ventana " + partida +
                          " quedaría entre dos tramos del lado, que se corta donde lo tocan otros espacios, "
                          "y no cabe entera en ninguno. Muévala o estréchela y vuelva a crear los muros.",
                      "Crear Muros", mensajes::Icono::Aviso, mensajes::Botones::Ok);
    return false;
  }
  const std::vector<HuecoDibujado> dibujados = HuecosDibujados(planta);
  const std::vector<std::string> l = hijos::Nombres(planta);
  const size_t n = l.size();
  auto espacio = [&](const std::string& nombreEspacio) {
    return dynamic_cast<Espacio*>(hijos::Llamado(planta, nombreEspacio));
  };
  auto multiplicado = [](Espacio* e) { return e->multiplicado != 0; };
  // After each space's walls every space pairs its interior walls with the spaces after it
  // (and with the multiplied ones before it), so a shared side keeps one wall.
  for (size_t a = 0; a < n; ++a) {
    if (Espacio* e = espacio(l[a])) {
      Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(e->poligono);
      if (p && p->DameNumeroVertices() >= 3 && !multiplicado(e)) e->GeneraMurosConInteriores(true);
    }
    for (size_t b = 0; b < n; ++b) {
      Espacio* e = espacio(l[b]);
      if (!e || multiplicado(e)) continue;
      ListaCadenas vecinos(l.begin() + static_cast<long>(b) + 1, l.end());
      for (size_t i = 0; i < b; ++i)
        if (Espacio* x = espacio(l[i]);
            x && multiplicado(x) && std::find(vecinos.begin(), vecinos.end(), l[i]) == vecinos.end())
          vecinos.push_back(l[i]);
      e->RegeneraMuros(vecinos);
    }
  }
  for (const std::string& nombreEspacio : l)
    if (Espacio* e = espacio(nombreEspacio); e && e->tipoEspacio == "No habitable") e->ActualizaMurosVecinos();
  RecolocaHuecos(planta, dibujados);
  return true;
}

// A partition shared with a space names it; towards a multiplied space, which is no
// space to look into, it is an adiabatic face of its own space.
void Espacio::NombraVecino(Muro& muro, Espacio& vecino) {
  if (vecino.multiplicado == 0) {
    muro.PonPropiedad("Vecino", textoDe(&vecino, "Nombre"));
    muro.PonPropiedad("TipoParamento", std::string("ESTANDAR"));
  } else {
    muro.PonPropiedad("TipoParamento", std::string("ADIABATICO"));
    muro.PonPropiedad("Vecino", nombre);
  }
}

Espacio* Espacio::VecinoDeLado(int lado, int& ladoVecino) {
  ladoVecino = -1;
  ObjetoBase* planta = DamePlanta();
  Poligono* s = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  if (!planta || !s || lado < 0 || lado >= s->DameNumeroVertices()) return nullptr;
  const int n = s->DameNumeroVertices();
  const double mx = (s->DameX(lado) + s->DameX((lado + 1) % n)) / 2.0;
  const double my = (s->DameY(lado) + s->DameY((lado + 1) % n)) / 2.0;
  for (ObjetoBase* h : hijos::Todos(planta)) {
    auto* otro = dynamic_cast<Espacio*>(h);
    if (!otro || otro == this) continue;
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(otro->poligono);
    if (!p || p->DameNumeroVertices() < 3) continue;
    const int l = p->BuscaLadoCercano(mx, my);
    if (l < 0) continue;
    ladoVecino = l;
    return otro;
  }
  return nullptr;
}

Espacio* Espacio::VecinoDeMuro(const ObjetoBase& muro, int& ladoVecino) {
  ladoVecino = -1;
  if (muro.DamePadre() != this) return nullptr;
  const int n = numeroDeLado(textoDe(const_cast<ObjetoBase*>(&muro), "Origen"));
  return n < 1 ? nullptr : VecinoDeLado(n - 1, ladoVecino);
}

std::vector<const ObjetoBase*> Espacio::QuitaMurosDeLado(int lado) {
  std::vector<const ObjetoBase*> quitados;
  const std::string origen = origenDeLado(lado + 1);
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* m = dynamic_cast<Muro*>(BuscaPorNombre(n));
    if (!m || m->DamePadre() != this || !esParedDeLado(m->DameTipo()) || textoDe(m, "Origen") != origen) continue;
    quitados.push_back(m);
    quitaPared(*m);
  }
  return quitados;
}

Muro* Espacio::ParticionDeLado(int lado) {
  int ladoVecino = -1;
  Espacio* vecino = VecinoDeLado(lado, ladoVecino);
  if (!vecino) return nullptr;
  QuitaMurosDeLado(lado);
  vecino->QuitaMurosDeLado(ladoVecino);
  const int anterior = contorno;
  contorno = lado;
  Muro* muro = GeneraCerramientos("ParedInterior", kInterior);
  contorno = anterior;
  if (!muro) return nullptr;
  muro->CalculaGeometria();
  NombraVecino(*muro, *vecino);
  return muro;
}

Muro* Espacio::BuscaMuroGenerado() {
  const std::string c = std::to_string(contorno);
  for (const char* sufijo : {"_MED", "_PCT", "_PE"})
    if (auto* m = dynamic_cast<Muro*>(BuscaPorNombre(nombre + sufijo + c))) return m;
  // Walls named by the element factory end in a counter: find them by their side.
  return GeneraCerramientos("Pared", kExterior);
}

void Espacio::EliminaVertice(float px, float py, float tolerancia) {
  Poligono* p = poligonoActual ? poligonoActual : bdPoligonos::DameInstancia()->DamePoligono(poligono);
  if (!p) return;
  const int i = p->EliminaVerticeCercano(px, py, tolerancia);
  if (i < 0) return;
  ActualizaTrasEliminarVertice(i);
}

std::vector<Muro*> Espacio::ParedesDelLado(int numero) {
  std::vector<Muro*> r;
  for (ObjetoBase* h : hijos::Todos(this))
    if (auto* m = dynamic_cast<Muro*>(h);
        m && esParedDeLado(m->DameTipo()) && numeroDeLado(textoDe(m, "Origen")) == numero)
      r.push_back(m);
  return r;
}

bool Espacio::ConfirmaQuitarVentanas(const std::vector<Muro*>& muros, const std::string& que,
                                     const std::string& pregunta) {
  std::string nombres;
  for (Muro* m : muros)
    for (ObjetoBase* h : m ? hijos::Todos(m) : std::vector<ObjetoBase*>{})
      if (dynamic_cast<Ventana*>(h))
        nombres += "\n  " + texto1252::aUtf8(h->DameNombre()) + " (" + texto1252::aUtf8(m->DameNombre()) + ")";
  if (nombres.empty()) return true;
  return mensajes::muestra(que + nombres + "\n" + pregunta, "Confirmación", mensajes::Icono::Pregunta,
                           mensajes::Botones::SiNo) == mensajes::Respuesta::Si;
}

void Espacio::ActualizaTrasEliminarVertice(int i) {
  // The sides that met at vertex i become one: it keeps number i, so the elements of
  // side i + 1 (the side that began at vertex i) go, of every kind, their windows' lines
  // with them.
  const int desaparecido = i + 1;
  for (Muro* m : ParedesDelLado(desaparecido)) quitaPared(*m);

  // Later sides move down by one, whatever their kind; names stay, so none can collide.
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* m = dynamic_cast<Muro*>(BuscaPorNombre(n));
    if (!m || m->DamePadre() != this) continue;
    // Roof elements keep the outline they were drawn with.
    if (m->DameTipo() == 8) continue;
    const int d = numeroDeLado(textoDe(m, "Origen"));
    if (esParedDeLado(m->DameTipo()) && d > desaparecido) m->PonPropiedad("Origen", origenDeLado(d - 1));
    // Floors and tops follow the new outline too.
    m->CalculaGeometriaConHuecos();
  }
}

void Espacio::RegeneraMuros(const ListaCadenas& candidatos) {
  ObjetoBase* planta = DamePlanta();
  // Walls are removed and created on the way: walk the names as they were.
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& nombreMuro : nombres) {
    ObjetoBase* o = BuscaPorNombre(nombreMuro);
    auto* muro = dynamic_cast<Muro*>(o);
    if (!muro || muro->DamePadre() != this || muro->DameTipo() != kInterior) continue;
    int estadoInclinacion = estadovalor::kTecleado;
    muro->DameColor("Inclinación", estadoInclinacion);
    if (estadoInclinacion != estadovalor::kPorDefecto) continue;
    if (textoDe(muro, "Poligono") != "Ninguno") continue;
    const std::string origenMuro = textoDe(muro, "Origen");
    if (origenMuro == "TECHO" || origenMuro == "SUELO") continue;
    if (muro->EsSuelo()) continue;
    // A wall without a face cannot be matched; the others still are.
    if (muro->DameNumeroVertices() < 3) continue;

    float x0, y0, z0, x1, y1, z1;
    muro->DameVertice(0, x0, y0, z0);
    muro->DameVertice(1, x1, y1, z1);
    const float mx = (x0 + x1) / 2.0f, my = (y0 + y1) / 2.0f;

    bool encontrado = false;
    for (const std::string& candidato : candidatos) {
      Espacio* vecino = nullptr;
      if (planta)
        for (int k = 0; k < planta->NumeroHijos() && !vecino; ++k) {
          ObjetoBase* h = planta->DameHijo(k);
          if (h->nombre == candidato) vecino = dynamic_cast<Espacio*>(h);
        }
      if (!vecino || vecino == this) continue;
      Poligono* pv = bdPoligonos::DameInstancia()->DamePoligono(vecino->poligono);
      if (!pv) continue;
      const int lado = ladoCercano(*vecino, *pv, mx, my);
      if (lado < 0) continue;

      // The neighbour's copy is its partition on that side standing where this one does.
      // Its windows stay where they stand, on this wall, which runs the other way.
      const std::string espejo = origenDeLado(lado + 1);
      const float largo = std::hypot(x1 - x0, y1 - y0);
      for (ObjetoBase* h : vecino->hijos)
        if (auto* copia = dynamic_cast<Muro*>(h); copia && copia->DameTipo() == kInterior &&
                                                   textoDe(copia, "Origen") == espejo && mismaBase(*copia, mx, my)) {
          for (ObjetoBase* hueco : hijos::Todos(copia)) {
            copia->Contenedor::QuitaHijo(hueco);
            muro->AcogeHueco(hueco, std::max(0.0f, largo - realDe(hueco, "X") - realDe(hueco, "Anchura")));
          }
          h->Borra3D();
          vecino->QuitaHijo(h);
          break;
        }

      NombraVecino(*muro, *vecino);
      encontrado = true;
    }
    if (textoDe(muro, "TipoParamento") == "ADIABATICO") encontrado = true;
    if (encontrado) continue;

    // The side lost its neighbour. A wall whose origin names no side cannot be placed
    // again, so it stays rather than being lost.
    const size_t v = origenMuro.find('V');
    const int numero = v == std::string::npos ? -1 : numeroDesde(origenMuro, v + 1);
    if (numero < 1) continue;
    const TramoLado suyo = TramoDeMuro(*muro, numero - 1);
    std::vector<HuecoSuelto> sueltos;
    SueltaHuecos(*muro, numero - 1, sueltos);
    muro->Borra3D();
    QuitaHijo(muro);
    const int anterior = contorno;
    const TramoLado tramoAnterior = tramo;
    tramo = suyo;
    GeneraMurosExteriores(numero - 1);
    RecogeHuecos(numero - 1, sueltos);
    contorno = anterior;
    tramo = tramoAnterior;
  }
}
