// The join of two spaces of one floor: the base space takes the merged outline and the
// other space's walls, the other space goes.
#include <cmath>
#include <string>
#include <vector>

#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/OrigenLado.h"
#include "model/Poligono.h"
#include "model/PropiedadesDe.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

constexpr std::uint8_t kExterior = 3;
constexpr std::uint8_t kInterior = 5;
constexpr std::uint8_t kTerreno = 6;
constexpr std::uint8_t kTrombe = 41;

const char* const kNoSeUnen = "No se pueden unir los espacios. ¿Desea unirlos de virtualmente?";
const char* const kTodosComunesUnir =
    "Todos los vértices del espacio a unir son comunes. No se pueden unir los espacios. ¿"
    "Desea unirlos de virtualmente?";
const char* const kTodosComunesBase =
    "Todos los vértices del espacio Base son comunes. No se pueden unir los espacios. ¿"
    "Desea unirlos de virtualmente?";

// Yes asks for the virtual join (false); No leaves everything as it was (true).
bool rechaza(const char* texto) {
  return mensajes::muestra(texto, "Información", mensajes::Icono::Pregunta, mensajes::Botones::SiNo) !=
         mensajes::Respuesta::Si;
}

struct Tramo {
  int s = -1;
  int e = -1;
  int comunes = 0;
  bool envuelve = false;
  bool seguido = true;  // the shared vertices form one run, cyclically
};

Tramo tramoComun(const std::vector<int>& c) {
  Tramo t;
  const int L = static_cast<int>(c.size());
  for (int v : c) t.comunes += v >= 0 ? 1 : 0;
  if (L == 0 || t.comunes == 0) return t;
  if (c[0] >= 0 && c[static_cast<size_t>(L - 1)] >= 0) {
    t.envuelve = true;
    t.s = L - 1;
    while (t.s > 0 && c[static_cast<size_t>(t.s - 1)] >= 0) --t.s;
    t.e = 0;
    for (int i = t.s - 1; i >= 0; --i)
      if (c[static_cast<size_t>(i)] >= 0) {
        t.e = i;
        break;
      }
    const int largo = t.s == 0 ? L : L - t.s + t.e + 1;
    t.seguido = largo == t.comunes;
  } else {
    for (int i = 0; i < L; ++i)
      if (c[static_cast<size_t>(i)] >= 0) {
        if (t.s < 0) t.s = i;
        if (i > t.s) t.e = i;
      }
    const int largo = t.e < 0 ? 1 : t.e - t.s + 1;
    t.seguido = largo == t.comunes;
  }
  return t;
}

// A space whose outline is its polygon carried by its floor and the building only: two
// such spaces of one floor share one frame, so their polygons merge as their outlines do.
bool mismaColocacion(const Espacio& a, const Espacio& b) {
  using estadovalor::kPorDefecto;
  auto propia = [](const Espacio& e) {
    return e.estadoX != kPorDefecto || e.estadoY != kPorDefecto || e.estadoAzimut != kPorDefecto;
  };
  return !propia(a) && !propia(b) && a.origen == b.origen;
}

Poligono* poligonoDe(const Espacio& e) {
  if (e.poligonoActual) return e.poligonoActual;
  return bdPoligonos::DameInstancia()->DamePoligono(e.poligono);
}

void borra(Espacio& espacio, ObjetoBase* elemento) {
  elemento->Borra3D();
  espacio.EliminaMuro(elemento);
}

// The element leaves its space for another with its windows and every property; it keeps
// its name unless the other space already holds that name.
void mueve(Espacio& de, Espacio& a, Muro* m) {
  de.Contenedor::QuitaHijo(m);
  if (a.BuscaPorNombre(m->nombre)) {
    const char* sufijo = m->DameTipo() == kExterior   ? "_PE"
                         : m->DameTipo() == kInterior ? "_PI"
                         : m->DameTipo() == kTerreno  ? "_PCT"
                         : m->DameTipo() == kTrombe   ? "_MT"
                                                      : "_MCP";
    std::string candidato;
    do candidato = a.NombrePorDefecto(a.DameNombre() + sufijo, m->DameTipo());
    while (a.BuscaPorNombre(candidato));
    m->nombre = candidato;
  }
  a.AnadeHijo(m);
  m->ElEspacio = a.DameNombre();
  m->LaPlanta = a.DamePlanta();
}

bool esInteriorHacia(ObjetoBase* o, const std::string& vecino) {
  return o->DameTipo() == kInterior && textoDe(o, "Vecino") == vecino;
}

bool esSueloOTecho(ObjetoBase* o) {
  if (origenlado::EsHorizontal(textoDe(o, "Origen"))) return true;
  auto* m = dynamic_cast<Muro*>(o);
  return m && (m->EsSuelo() || m->EsTecho());
}

int enteroDe(ObjetoBase* o, const std::string& clave, int inicial) {
  int v = inicial;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

ObjetoBase* plantaLlamada(Edificio* edificio, const std::string& nombre) {
  if (!edificio || nombre.empty()) return nullptr;
  for (int i = 0; i < edificio->NumeroHijos(); ++i)
    if (edificio->DameHijo(i)->DameNombre() == nombre) return edificio->DameHijo(i);
  return nullptr;
}

// U's run, read along B's shared run, goes backwards (both outlines turning the same way).
bool recorreAlReves(const std::vector<int>& a, int inicio, int c, int n, int m) {
  for (int k = inicio, paso = 0; paso < c - 1; ++paso, k = (k + 1) % n) {
    const int siguiente = (k + 1) % n;
    if (a[static_cast<size_t>(siguiente)] != (a[static_cast<size_t>(k)] - 1 + m) % m) return false;
  }
  return true;
}

// B's head (from the end of its shared run round to its start) and U's tail (what U has
// outside the shared run).
void contornoUnido(const Poligono& poligonoB, const Poligono& poligonoU, const Tramo& tA, const Tramo& tB, int n,
                   int m, std::vector<Poligono::Vertice>& cabeza, std::vector<Poligono::Vertice>& cola) {
  auto vU = [&](int j) { return Poligono::Vertice{poligonoU.DameX(j), poligonoU.DameY(j), 0.0}; };
  auto vB = [&](int i) { return Poligono::Vertice{poligonoB.DameX(i), poligonoB.DameY(i), 0.0}; };
  if (tB.s < tB.e) {
    for (int j = tB.e + 1; j < m; ++j) cola.push_back(vU(j));
    for (int j = 0; j < tB.s; ++j) cola.push_back(vU(j));
  } else {
    for (int j = tB.e + 1; j < tB.s; ++j) cola.push_back(vU(j));
  }
  if (tA.s < tA.e) {
    for (int i = tA.e; i < n; ++i) cabeza.push_back(vB(i));
    for (int i = 0; i <= tA.s; ++i) cabeza.push_back(vB(i));
  } else {
    for (int i = tA.e; i <= tA.s; ++i) cabeza.push_back(vB(i));
  }
}

// The base space's elements follow the merged outline; those of the shared sides, the
// floors and tops and the walls facing the joined space go.
void sigueContornoUnido(Espacio& B, const std::string& unido, const Tramo& tA, int n) {
  for (const std::string& nombreHijo : hijos::Nombres(B)) {
    ObjetoBase* o = hijos::Llamado(B, nombreHijo);
    if (!o) continue;
    if (esSueloOTecho(o) || esInteriorHacia(o, unido)) {
      borra(B, o);
      continue;
    }
    const int lado = origenlado::Numero(textoDe(o, "Origen"));
    auto* w = dynamic_cast<Muro*>(o);
    // Free elements and those of no side of the outline stay as they are.
    if (!w || lado < 1 || lado > n) continue;
    const int i = lado - 1;
    int nuevo;
    if (tA.s < tA.e) {
      if (i >= tA.s && i < tA.e) {
        borra(B, o);
        continue;
      }
      nuevo = i < tA.s ? i - tA.e + n + 1 : i - tA.e + 1;
    } else {
      if (i >= tA.s || i < tA.e) {
        borra(B, o);
        continue;
      }
      nuevo = i - tA.e + 1;
    }
    w->PonPropiedad("Origen", origenlado::Lado(nuevo));
    w->CalculaGeometriaConHuecos();
  }
}

// The joined space's elements move to the base space, their sides counted after B's head
// of q vertices, but for the shared sides and the floors and tops.
void traeElementosDelUnido(Espacio& U, Espacio& B, const Tramo& tB, int m, int q) {
  for (const std::string& nombreHijo : hijos::Nombres(U)) {
    ObjetoBase* o = hijos::Llamado(U, nombreHijo);
    if (!o) continue;
    if (esSueloOTecho(o) || esInteriorHacia(o, B.DameNombre())) {
      borra(U, o);
      continue;
    }
    auto* w = dynamic_cast<Muro*>(o);
    if (!w) continue;
    const int lado = origenlado::Numero(textoDe(o, "Origen"));
    if (lado >= 1 && lado <= m) {
      const int i = lado - 1;
      const bool compartido = tB.s < tB.e ? (i >= tB.s && i < tB.e) : (i >= tB.s || i < tB.e);
      if (compartido) {
        borra(U, o);
        continue;
      }
      const int nuevo = (tB.s < tB.e && i < tB.s) ? q + m + i - tB.e : q + i - tB.e;
      mueve(U, B, w);
      w->PonPropiedad("Origen", origenlado::Lado(nuevo));
    } else {
      mueve(U, B, w);
    }
    w->CalculaGeometriaConHuecos();
  }
}

// Every interior wall of the building facing the joined space U now faces the base space.
void apuntaVecinosA(Edificio* edificio, const Espacio* U, const std::string& base) {
  if (!edificio) return;
  for (int p = 0; p < edificio->NumeroHijos(); ++p) {
    ObjetoBase* pl = edificio->DameHijo(p);
    for (int s = 0; s < pl->NumeroHijos(); ++s) {
      ObjetoBase* e = pl->DameHijo(s);
      if (e == U || !dynamic_cast<Espacio*>(e)) continue;
      for (int h = 0; h < e->NumeroHijos(); ++h)
        if (esInteriorHacia(e->DameHijo(h), U->DameNombre())) e->DameHijo(h)->PonPropiedad("Vecino", base);
    }
  }
}

void borraPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  ObjetoBase* p = lista->BuscaPorNombre(nombre);
  if (p && p != lista) {
    lista->QuitaHijo(p);
    delete p;
  }
}

// The floor above covers the merged space again, or an exterior roof does.
void cubreTrasUnir(Espacio& B, ObjetoBase& planta, Edificio* edificio) {
  const std::string nombrePlanta = planta.DameNombre();
  std::string superior;
  if (edificio)
    for (int p = 0; p < edificio->NumeroHijos() && superior.empty(); ++p) {
      ObjetoBase* otra = edificio->DameHijo(p);
      if (otra != &planta && textoDe(otra, "PlantaAnterior") == nombrePlanta) superior = otra->DameNombre();
    }
  if (!superior.empty()) {
    B.GeneraForjadosSuperiores(superior);
  } else if (Muro* techo = B.GeneraCerramientos("TechoExterior", kExterior)) {
    techo->CalculaGeometria();
  }
}

// The merged space's floor: a floor over the floor below, an adiabatic one where either
// floor is multiplied, and without a floor below one over outdoor air or the ground.
void rehaceSueloTrasUnir(Espacio& B, ObjetoBase& planta, Edificio* edificio) {
  const std::string anterior = textoDe(&planta, "PlantaAnterior");
  ObjetoBase* inferior = plantaLlamada(edificio, anterior);
  if (inferior) {
    if (enteroDe(&planta, "Multiplicador", 1) > 1 || enteroDe(inferior, "Multiplicador", 1) > 1) {
      if (Muro* suelo = B.GeneraCerramientos("SueloInterior", kInterior)) {
        std::string construccion;
        Defectos::DameInstancia()->DamePropiedad("PEConstruccionH", construccion);
        suelo->PonPropiedad("Construcción", construccion);
        suelo->PonPropiedad("TipoParamento", "ADIABATICO");
        suelo->inclinacion = 0.0f;
        suelo->colorInclinacion = estadovalor::kPorDefecto;
        suelo->CalculaGeometria();
      }
    } else if (!B.DameSuelo()) {
      B.GeneraForjadosInferiores(anterior);
    }
    if (B.tipoEspacio == "No habitable") {
      B.ActualizaVecinos();
      B.ActualizaMurosVecinos();
    }
  } else {
    // Without a floor below: a floor over outdoor air above ground, a ground floor else.
    B.GeneraForjadosInferiores("");
  }
}

}  // namespace

bool Espacio::Une(Espacio* U) {
  Espacio& B = *this;
  ObjetoBase* planta = DamePlanta();
  if (!U || U == this || !planta || U->DamePlanta() != planta) return rechaza(kNoSeUnen);
  Poligono* poligonoB = poligonoDe(B);
  Poligono* poligonoU = poligonoDe(*U);
  const Coordenadas& cB = B.DameCoordenadas();
  const Coordenadas& cU = U->DameCoordenadas();
  const int n = cB.DameNumeroPuntos();
  const int m = cU.DameNumeroPuntos();
  // The merged polygon is written in plan coordinates: both outlines must be their
  // polygons in one frame.
  if (!poligonoB || !poligonoU || poligonoB->DameNumeroVertices() != n || poligonoU->DameNumeroVertices() != m ||
      !mismaColocacion(B, *U))
    return rechaza(kNoSeUnen);

  // Step 1: coincident vertices and the shared runs.
  std::vector<int> a(static_cast<size_t>(n), -1), b(static_cast<size_t>(m), -1);
  for (int i = 0; i < n; ++i) cU.BuscaVerticeCercano(cB.DameX(i), cB.DameY(i), a[static_cast<size_t>(i)]);
  for (int j = 0; j < m; ++j) cB.BuscaVerticeCercano(cU.DameX(j), cU.DameY(j), b[static_cast<size_t>(j)]);
  const Tramo tA = tramoComun(a);
  const Tramo tB = tramoComun(b);
  if (tA.comunes < 2 || tB.comunes < 2 || tA.comunes != tB.comunes) return rechaza(kNoSeUnen);
  const int c = tA.comunes;
  if (tB.s == tB.e) return rechaza(kTodosComunesUnir);
  if (tA.s == tA.e) return rechaza(kTodosComunesBase);
  // One run on each outline, U's running backwards along B's (both outlines turning the
  // same way); anything else has no merged outline.
  if (!tA.seguido || !tB.seguido) return rechaza(kNoSeUnen);
  if (!recorreAlReves(a, tA.s, c, n, m)) return rechaza(kNoSeUnen);

  // Step 2: the merged outline, U's tail after B's head.
  std::vector<Poligono::Vertice> cola, cabeza;
  contornoUnido(*poligonoB, *poligonoU, tA, tB, n, m, cabeza, cola);
  const int total = n + m - 2 * c + 2;
  if (total < 4) return rechaza(kNoSeUnen);
  const int q = static_cast<int>(cabeza.size());

  // From here on the join runs to its end.
  poligonoB->PonPropiedad("nVertices", total);
  int k = 0;
  for (const auto* lista : {&cabeza, &cola})
    for (const auto& v : *lista) {
      poligonoB->PonVertices("X", k, static_cast<float>(v[0]));
      poligonoB->PonVertices("Y", k, static_cast<float>(v[1]));
      ++k;
    }
  Dibuja3D();

  // Step 3: the base space's elements follow the merged outline.
  sigueContornoUnido(B, U->DameNombre(), tA, n);

  // Step 4: the joined space's elements move to the base space, but for the shared sides
  // and the floors and tops.
  traeElementosDelUnido(*U, B, tB, m, q);

  // Step 5: whatever faced the joined space now faces the base space.
  Edificio* edificio = DameEdificio();
  if (!edificio) edificio = Edificio::DameInstanciaExistente();
  apuntaVecinosA(edificio, U, nombre);

  // Step 6: the joined space goes, with its polygon when nothing else uses it.
  const std::string poligonoUnido = U->poligono;
  U->Borra3D();
  planta->QuitaHijo(U);
  delete U;
  if (poligonoUnido != poligono && (!edificio || edificio->CuentaUsosPoligono(poligonoUnido) == 0))
    borraPoligono(poligonoUnido);

  // The tops went with both spaces: the floor above covers the merged space again, or
  // an exterior roof does.
  cubreTrasUnir(B, *planta, edificio);

  // Step 7: the floor.
  if (multiplicado != 0) return true;
  rehaceSueloTrasUnir(B, *planta, edificio);
  return true;
}
