// The split of a space in two along a cut line drawn in the 3D view, the cut points
// carried into the neighbours' outlines, and the small whole-space operations beside it.
#include <cmath>
#include <string>
#include <vector>

#include "core/HijosObjeto.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/OrigenLado.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/RadioSeleccion.h"
#include "model/TextoReal.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

constexpr std::uint8_t kInterior = 5;
constexpr std::uint8_t kTerreno = 6;
constexpr double kSeparacionMinima = 0.2;  // metres: closer points the polygon refuses
constexpr float kCoincide = 1e-3f;

using Plano = std::vector<Punto3D>;

bool lineaNoValida() {
  mensajes::muestra(
      "La línea definida no es válida.Debe tener sus extremos en el contorno del espacio a cortar",
      "Error", mensajes::Icono::Error, mensajes::Botones::Ok);
  return false;
}

float distancia(const Punto3D& a, const Punto3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The space's outline is its polygon: the cut line's points are then polygon points.
bool contornoEsPoligono(Espacio& e, Poligono& p) {
  const Coordenadas& c = e.DameCoordenadas();
  if (c.DameNumeroPuntos() != p.DameNumeroVertices()) return false;
  for (int i = 0; i < c.DameNumeroPuntos(); ++i)
    if (std::fabs(c.DameX(i) - p.DameX(i)) > kCoincide || std::fabs(c.DameY(i) - p.DameY(i)) > kCoincide)
      return false;
  return true;
}

void escribePoligono(Poligono& p, const Plano& v) {
  p.PonPropiedad("nVertices", static_cast<int>(v.size()));
  for (size_t k = 0; k < v.size(); ++k) {
    p.PonVertices("X", static_cast<int>(k), v[k].x);
    p.PonVertices("Y", static_cast<int>(k), v[k].y);
  }
}

// A polygon the split may write: three vertices or more, none within 0.2 m of another,
// no two sides crossing.
bool poligonoAdmisible(const Plano& v) {
  if (v.size() < 3) return false;
  for (size_t a = 0; a < v.size(); ++a)
    for (size_t b = a + 1; b < v.size(); ++b)
      if (distancia(v[a], v[b]) < kSeparacionMinima) return false;
  Poligono prueba("");
  escribePoligono(prueba, v);
  return !prueba.CompruebaPoligono();
}

// Where an end of the line lies on the outline.
struct Extremo {
  int indice = -1;
  bool enLado = false;
};

bool situa(const Coordenadas& c, const Punto3D& p, Extremo& e) {
  int i = -1;
  if (c.BuscaVerticeCercano(p.x, p.y, i)) {
    e = {i, false};
    return true;
  }
  int lado = -1;
  if (c.LocalizaPunto(p.x, p.y, lado) != 3 || lado < 0) return false;
  e = {lado, true};
  return true;
}

Punto3D verticeDe(const Poligono& p, int i) {
  return Punto3D{static_cast<float>(p.DameX(i)), static_cast<float>(p.DameY(i)), 0.0f};
}

// A line whose end E1 lies inside a side closes on that side when it meets it within the
// selection radius; false when E1 lies on no side.
bool cierraEnElLado(PoliLinea& linea, Poligono& pS, const Punto3D& E1, float radio) {
  int lado = -1;
  if (pS.ContienePunto(E1.x, E1.y, lado) != 3 || lado < 0) return false;
  const int nv = pS.DameNumeroVertices();
  const Punto3D P = verticeDe(pS, lado);
  const int siguiente = (lado + 1) % nv;
  const Punto3D Q = verticeDe(pS, siguiente);
  Punto3D X;
  if (IntersecaRectas(linea, P, Q, X) && distancia(X, E1) < radio) {
    linea.tipoFin = 2;
    linea.abierta = false;
  }
  return true;
}

// A notch in side i: the outline takes the line's points after vertex i, nearest end
// first; the new space is the line's own outline.
void poligonosMuesca(const Poligono& pS, const Plano& puntosLinea, int i, Plano& nuevoS, Plano& nuevoT) {
  const int nS = pS.DameNumeroVertices();
  const Punto3D E0 = puntosLinea.front();
  const Punto3D E1 = puntosLinea.back();
  const Punto3D V = verticeDe(pS, i);
  const bool d0Menor = distancia(E0, V) < distancia(E1, V);
  Plano enOrden = puntosLinea;
  if (!d0Menor) enOrden.assign(puntosLinea.rbegin(), puntosLinea.rend());
  for (int k = 0; k <= i; ++k) nuevoS.push_back(verticeDe(pS, k));
  nuevoS.insert(nuevoS.end(), enOrden.begin(), enOrden.end());
  for (int k = i + 1; k < nS; ++k) nuevoS.push_back(verticeDe(pS, k));
  nuevoT.assign(enOrden.rbegin(), enOrden.rend());
}

// A crossing: the outline with the line's ends merged in (N points, the ends at iA and iB;
// dA and dB are 1 when that end lies inside a side), cut in two along the line.
struct Cruce {
  int N = 0, iA = 0, iB = 0, dA = 0, dB = 0;
};

Cruce poligonosCruce(const Poligono& pS, const Plano& puntosLinea, const Extremo& x0, const Extremo& x1,
                     Plano& nuevoS, Plano& nuevoT) {
  const int nS = pS.DameNumeroVertices();
  const Punto3D E0 = puntosLinea.front();
  const Punto3D E1 = puntosLinea.back();
  Cruce c;
  const bool primeroE0 = x1.indice > x0.indice || (x1.indice == x0.indice && !x0.enLado);
  const Extremo A = primeroE0 ? x0 : x1;
  const Extremo B = primeroE0 ? x1 : x0;
  Plano M(puntosLinea.begin() + 1, puntosLinea.end() - 1);
  if (!primeroE0) M.assign(M.rbegin(), M.rend());
  const Punto3D pA = primeroE0 ? E0 : E1;
  const Punto3D pB = primeroE0 ? E1 : E0;
  c.dA = A.enLado ? 1 : 0;
  c.dB = B.enLado ? 1 : 0;
  Plano fusion;
  for (int k = 0; k < nS; ++k) {
    fusion.push_back(verticeDe(pS, k));
    if (A.enLado && A.indice == k) {
      c.iA = static_cast<int>(fusion.size());
      fusion.push_back(pA);
    }
    if (B.enLado && B.indice == k) {
      c.iB = static_cast<int>(fusion.size());
      fusion.push_back(pB);
    }
  }
  if (!A.enLado) c.iA = A.indice;
  if (!B.enLado) c.iB = B.indice + c.dA;
  c.N = static_cast<int>(fusion.size());
  nuevoS.push_back(fusion[static_cast<size_t>(c.iA)]);
  nuevoS.insert(nuevoS.end(), M.begin(), M.end());
  for (int k = c.iB; k != c.iA; k = (k + 1) % c.N) nuevoS.push_back(fusion[static_cast<size_t>(k)]);
  nuevoT.push_back(fusion[static_cast<size_t>(c.iB)]);
  nuevoT.insert(nuevoT.end(), M.rbegin(), M.rend());
  for (int k = c.iA; k != c.iB; k = (k + 1) % c.N) nuevoT.push_back(fusion[static_cast<size_t>(k)]);
  return c;
}

}  // namespace

void Espacio::EliminaMuros() {
  while (NumeroHijos() > 0) {
    ObjetoBase* m = DameHijo(0);
    m->Borra3D();
    EliminaMuro(m);
  }
}

void Espacio::Dibuja3DConMuros() {
  Dibuja3D();
  for (const std::string& n : hijos::Nombres(*this))
    if (auto* m = dynamic_cast<Muro*>(hijos::Llamado(*this, n))) m->CalculaGeometriaConHuecos();
}

void Espacio::InsertaVerticesEnVecinos(float px, float py) {
  ObjetoBase* planta = DamePlanta();
  if (!planta) return;
  for (const std::string& nombreVecino : hijos::Nombres(*planta)) {
    auto* U = dynamic_cast<Espacio*>(hijos::Llamado(*planta, nombreVecino));
    if (!U || U == this) continue;
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(U->poligono);
    // A neighbour placed by its own frame has no polygon point at p.
    if (!p || !contornoEsPoligono(*U, *p)) continue;
    const int j = p->BuscaLadoCercano(px, py);
    if (j < 0 || p->BuscaVerticeCercano(px, py)) continue;
    const int antes = p->DameNumeroVertices();
    p->InsertaVertice(px, py, j);
    if (p->DameNumeroVertices() == antes) continue;
    U->Dibuja3D();
    for (const std::string& nombreHijo : hijos::Nombres(*U)) {
      auto* w = dynamic_cast<Muro*>(hijos::Llamado(*U, nombreHijo));
      if (!w) continue;
      if (w->origen == "TECHO" || w->origen == "SUELO") continue;
      const int m = origenlado::Numero(w->origen);
      if (m > j + 1) {
        w->PonPropiedad("Origen", origenlado::Lado(m + 1));
        w->CalculaGeometriaConHuecos();
      } else if (m == j + 1) {
        // w keeps its number and now ends at p; a partition faces this space on the rest.
        const std::string n = U->CreaHijoConNombre(U->DameNombre() + "_PI", kInterior, true);
        auto* resto = dynamic_cast<Muro*>(hijos::Llamado(*U, n));
        w->CalculaGeometria();
        if (!resto) {
          w->CalculaGeometriaConHuecos();
          continue;
        }
        resto->ElEspacio = U->DameNombre();
        resto->LaPlanta = planta;
        resto->PonPropiedad("Construcción", textoDe(w, "Construcción"));
        resto->PonPropiedad("Origen", origenlado::Lado(m + 1));
        resto->CalculaGeometria();
        resto->PonPropiedad("Vecino", nombre);
        // The windows beyond p go with the part they stand on.
        float x0, y0, z0, x1, y1, z1;
        w->DameVertice(0, x0, y0, z0);
        w->DameVertice(1, x1, y1, z1);
        const float L = std::hypot(x1 - x0, y1 - y0);
        for (const std::string& nv : hijos::Nombres(*w)) {
          ObjetoBase* v = hijos::Llamado(*w, nv);
          float x = 0.0f;
          if (v) v->DamePropiedad("X", x);
          if (!v || x <= L) continue;
          w->Contenedor::QuitaHijo(v);
          resto->AcogeHueco(v, x - L);
        }
        w->CalculaGeometriaConHuecos();
        resto->CalculaGeometriaConHuecos();
      } else {
        w->CalculaGeometriaConHuecos();
      }
    }
  }
}

bool Espacio::Divide(PoliLinea& linea) {
  const Plano puntosLinea = linea.DamePuntos();
  const int n = static_cast<int>(puntosLinea.size());
  if (n < 2) return lineaNoValida();
  ObjetoBase* planta = DamePlanta();
  Poligono* pS = bdPoligonos::DameInstancia()->DamePoligono(poligono);
  if (!planta || !pS) return lineaNoValida();
  const float radio = static_cast<float>(RadioSeleccion::Dame());
  const Punto3D E0 = puntosLinea.front();
  const Punto3D E1 = puntosLinea.back();

  // 1. Validation; nothing of the model changes before it has passed.
  if ((linea.tipoInicio < 1 || linea.tipoFin < 1) && !cierraEnElLado(linea, *pS, E1, radio)) return lineaNoValida();
  // The line's points are written into the polygon as they are: the outline must be it.
  if (!contornoEsPoligono(*this, *pS)) return lineaNoValida();
  const Coordenadas& contornoS = *coordenadas;
  Extremo x0, x1;
  if (!situa(contornoS, E0, x0) || !situa(contornoS, E1, x1)) return lineaNoValida();
  const int nS = pS->DameNumeroVertices();

  // The two new polygons, computed before anything is written.
  const bool muesca = x0.enLado && x1.enLado && x0.indice == x1.indice;
  Plano nuevoS, nuevoT;
  int i = 0;
  Cruce cruce;
  if (muesca) {
    i = x0.indice;
    poligonosMuesca(*pS, puntosLinea, i, nuevoS, nuevoT);
  } else {
    cruce = poligonosCruce(*pS, puntosLinea, x0, x1, nuevoS, nuevoT);
  }
  // Every point kept, no point on another, no crossing: else the side numbers would not
  // match the outlines.
  const size_t esperadoS =
      muesca ? static_cast<size_t>(nS + n) : static_cast<size_t>(cruce.N - cruce.iB + cruce.iA + n - 1);
  if (nuevoS.size() != esperadoS || !poligonoAdmisible(nuevoS) || !poligonoAdmisible(nuevoT))
    return lineaNoValida();

  // 2. The cut points into the neighbours.
  if (x0.enLado) InsertaVerticesEnVecinos(E0.x, E0.y);
  if (x1.enLado) InsertaVerticesEnVecinos(E1.x, E1.y);

  // 3. The new space and its polygon.
  const std::string nombreT = padre->CreaHijo(planta->DameNombre() + "_E", kTipo);
  auto* T = dynamic_cast<Espacio*>(hijos::Llamado(*planta, nombreT));
  if (!T) return false;
  T->PonPropiedad("Altura", textoDe(planta, "AlturaEspacios"));
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  const std::string nombrePoligonoT = lista->CreaHijo(nombreT + "_Pol", Poligono::kTipo);
  Poligono* pT = bdPoligonos::DameInstancia()->DamePoligono(nombrePoligonoT);
  if (!pT) return false;
  T->PonPropiedad("Poligono", nombrePoligonoT);
  escribePoligono(*pS, nuevoS);
  escribePoligono(*pT, nuevoT);

  const bool conHijos = NumeroHijos() > 0;
  if (muesca) {
    Dibuja3D();
    T->Dibuja3D();
    if (!conHijos) return true;
    DivideMurosMuesca(*T, n, i);
    T->Dibuja3D();
    ReasignaVecinosA(*T);
    Dibuja3D();
    T->Dibuja3D();
    for (const std::string& nh : hijos::Nombres(*this)) {
      ObjetoBase* o = hijos::Llamado(*this, nh);
      if (!o || o->DameTipo() == kTerreno || !origenlado::EsSueloOrigen(textoDe(o, "Origen"))) continue;
      o->Borra3D();
      EliminaMuro(o);
    }
    RehaceForjadosTrasDividir(*T);
  } else {
    Dibuja3D();
    T->Dibuja3D();
    ReasignaVecinosA(*T);
    if (!conHijos) return true;
    DivideMurosCruce(*T, n, cruce.N, cruce.iA, cruce.iB, cruce.dA, cruce.dB);
    Dibuja3D();
    T->Dibuja3D();
    RehaceForjadosTrasDividir(*T);
  }
  Dibuja3DConMuros();
  T->Dibuja3DConMuros();
  return true;
}

void Espacio::ReasignaVecinosA(Espacio& T) {
  ObjetoBase* planta = DamePlanta();
  for (const std::string& nombreOtro : hijos::Nombres(*planta)) {
    ObjetoBase* otro = hijos::Llamado(*planta, nombreOtro);
    if (!otro || otro == this || otro == &T || !dynamic_cast<Espacio*>(otro)) continue;
    for (int h = 0; h < otro->NumeroHijos(); ++h) {
      auto* w = dynamic_cast<Muro*>(otro->DameHijo(h));
      if (!w || w->DameTipo() != kInterior || w->origen.find('V') == std::string::npos) continue;
      if (textoDe(w, "Vecino") != nombre || w->DameNumeroVertices() < 2) continue;
      float xa, ya, za, xb, yb, zb;
      w->DameVertice(0, xa, ya, za);
      w->DameVertice(1, xb, yb, zb);
      int lado = -1;
      if (T.DameCoordenadas().LocalizaPunto((xa + xb) * 0.5f, (ya + yb) * 0.5f, lado) == 3 && lado >= 0)
        w->PonPropiedad("Vecino", T.DameNombre());
    }
  }
}

void Espacio::RehaceForjadosTrasDividir(Espacio& T) {
  ObjetoBase* planta = DamePlanta();
  Edificio* edificio = DameEdificio();
  if (!edificio) edificio = Edificio::DameInstanciaExistente();
  const std::string anterior = textoDe(planta, "PlantaAnterior");
  GeneraForjadosInferiores(anterior);
  T.GeneraForjadosInferiores(anterior);

  ObjetoBase* superior = nullptr;
  if (edificio)
    for (int p = 0; p < edificio->NumeroHijos() && !superior; ++p) {
      ObjetoBase* otra = edificio->DameHijo(p);
      if (otra != planta && textoDe(otra, "PlantaAnterior") == planta->DameNombre()) superior = otra;
    }
  if (!superior) {
    // On the top floor both parts need a roof of their own; the cut took S's with it.
    for (Espacio* e : {&T, this})
      if (!e->DameTecho())
        if (Muro* techo = e->GeneraCerramientos("TechoExterior", 3)) techo->CalculaGeometria();
    return;
  }
  for (const std::string& ne : hijos::Nombres(*superior)) {
    auto* arriba = dynamic_cast<Espacio*>(hijos::Llamado(*superior, ne));
    if (!arriba) continue;
    for (const std::string& nh : hijos::Nombres(*arriba)) {
      ObjetoBase* o = hijos::Llamado(*arriba, nh);
      if (!o || !origenlado::EsSueloOrigen(textoDe(o, "Origen"))) continue;
      o->Borra3D();
      arriba->EliminaMuro(o);
    }
    arriba->GeneraForjadosInferiores(planta->DameNombre());
  }
  T.GeneraForjadosSuperiores(superior->DameNombre());
  GeneraForjadosSuperiores(superior->DameNombre());
}
