// The partitions the building finds between spaces that meet on a floor edge without a
// declared wall, the partition file the main program reads back, the order of the
// element registry space by space and the numbers of the walls.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CarasElemento.h"
#include "engine/Directorios.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/Global2.h"
#include "engine/Muro1D.h"
#include "engine/PoliArea.h"
#include "engine/Zona.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"

namespace motor {

namespace {

void comprueba(bool ok, const std::string& mensaje) {
  if (Global2* g = Global2::DameInstancia())
    g->Comprobar(ok, mensaje);
  else if (!ok)
    Global2::FallaFatal(mensaje);
}

bool paredMedianera(const Elemento& e) { return caras::entreEspacios(e) && e.tipo == "PARTY-WALL"; }

bool horizontal(const Punto& n, float tol) { return std::fabs(n.x) <= tol && std::fabs(n.y) <= tol; }

// A floor of some space: a horizontal chosen face that is neither a roof nor the top of
// a party wall.
bool candidatoSuelo(const Elemento& e, float tol) {
  const int lado = caras::ladoElegido(e);
  const Punto n = caras::normal(e, lado);
  if (!horizontal(n, tol)) return false;
  if (caras::ladoExterior(e) >= 0 && n.z >= 0.0f) return false;
  if (paredMedianera(e) && caras::normal(e, 0).z >= 0.0f) return false;
  return true;
}

float alturaMedia(const ElementContour& s) { return (s.extremoA[2] + s.extremoB[2]) / 2.0f; }

// The two spaces of a segment that yields a partition; false when it yields none. Three
// spaces or more stop the run.
bool espaciosParticion(const ElementContour& s, int& a, int& b) {
  const int n = s.NumeroZonas();
  comprueba(n < 3, texto1252::desdeUtf8("Error Grave de Definición Geométrica. Provoca que: el numero de zonas que "
                                        "separa el segmento-particion es tres o mas."));
  if (n == 1) {
    a = b = s.DameZona(0);
    return true;
  }
  if (n == 2 && s.DameZona(0) != s.DameZona(1) && !s.EstaMarcado()) {
    a = s.DameZona(0);
    b = s.DameZona(1);
    return true;
  }
  return false;
}

}  // namespace

void Edificio::QuitaCerramientosInteriores(int& numero, std::vector<Elemento*>& lista) {
  if (!particionesSobrescritas) return;
  for (int i = 0; i < numero;) {
    Elemento* e = lista[size_t(i)];
    bool quita = false;
    if (e && caras::entreEspacios(*e)) {
      const Punto n = caras::normal(*e, 0);
      const bool pared = std::fabs(n.x) >= 0.001f || std::fabs(n.y) >= 0.001f;
      quita = pared && !(e->clase == "onedimensional_wall" && e->tipo == "PARTY-WALL");
    }
    if (!quita) {
      ++i;
      continue;
    }
    delete e;
    lista.erase(lista.begin() + i);
    lista.push_back(nullptr);
    if (&lista == &elementos && size_t(i) < sueloElemento.size()) sueloElemento.erase(sueloElemento.begin() + i);
    --numero;
  }
}

int Edificio::BuscaSegmentosParticion(std::vector<ElementContour>& segmentos) {
  segmentos.clear();
  segmentos.reserve(size_t(std::max(maximoContornos, 0)));
  int numero = 0;
  std::vector<unsigned char> suelo(size_t(numeroElementos), 0);
  for (int i = 0; i < numeroElementos; ++i) {
    const Elemento* e = elementos[size_t(i)];
    if (!e || !candidatoSuelo(*e, tolerancia)) continue;
    suelo[size_t(i)] = 1;
    for (const ElementContour& s : caras::segmentos(caras::contorno(*e, caras::ladoElegido(*e))))
      FusionaContorno(segmentos, s, numero, i);
  }
  segmentos.resize(size_t(numero));

  for (int i = 0; i < numeroElementos; ++i) {
    const Elemento* e = elementos[size_t(i)];
    if (!e || suelo[size_t(i)]) continue;
    const std::vector<Punto> v = caras::contorno(*e, 0);
    if (v.empty()) continue;
    float zmax = v[0].z;
    for (const Punto& p : v) zmax = std::max(zmax, p.z);
    const std::vector<ElementContour> S = caras::segmentos(v);
    auto pisa = [&](const ElementContour& p) {
      if (!(alturaMedia(p) + tolerancia < zmax)) return false;
      for (const ElementContour& s : S)
        if (s.Solapa(p)) return true;
      return false;
    };
    const bool medianera = paredMedianera(*e);
    if (caras::entreEspacios(*e) && !medianera) {
      // A declared interior wall keeps its edge from a partition only in the added mode.
      if (particionesSobrescritas || !particionesAnadidas) continue;
      for (ElementContour& p : segmentos)
        if (pisa(p)) p.Marca();
    } else {
      // Walls toward the outside and party walls close their edge.
      for (size_t k = 0; k < segmentos.size();) {
        if (pisa(segmentos[k]))
          segmentos.erase(segmentos.begin() + long(k));
        else
          ++k;
      }
    }
  }
  return int(segmentos.size());
}

void Edificio::EspaciosSegmento(std::vector<ElementContour>& segmentos, int indice,
                                const std::vector<Elemento*>& lista) {
  ElementContour& s = segmentos[size_t(indice)];
  std::vector<int> espacios;
  for (int j = 0; j < s.NumeroElementos(); ++j) {
    const Elemento* e = lista[size_t(s.DameElemento(j))];
    if (!e) continue;
    const int c0 = caras::codigo(*e, 0), c1 = caras::codigo(*e, 1);
    if (c0 < 0 && caras::normal(*e, 0).z > 0.0f) espacios.push_back(-c0 - 1);
    if (c1 < 0 && caras::normal(*e, 1).z > 0.0f) espacios.push_back(-c1 - 1);
  }
  s.PonZonas(int(espacios.size()), espacios.data());
}

int Edificio::CuentaParticiones() {
  int n = 0;
  for (int k = 0; k < numeroSegmentosParticion; ++k) {
    int a = 0, b = 0;
    if (espaciosParticion(segmentosParticion[size_t(k)], a, b)) ++n;
  }
  return n;
}

void Edificio::CreaParticiones() {
  Global2* g = Global2::DameInstancia();
  std::string texto;
  int lineas = 0;
  for (int k = 0; k < numeroSegmentosParticion; ++k) {
    const ElementContour& s = segmentosParticion[size_t(k)];
    int a = 0, b = 0;
    if (!espaciosParticion(s, a, b)) continue;
    // A multiplied copy has no zone: its height is the space's own.
    auto altura = [&](int m) {
      const Zona* z = size_t(m) < zonas.size() ? zonas[size_t(m)].get() : nullptr;
      return z ? z->altura : alturaEfectivaEspacio[size_t(m)];
    };
    auto nombreZona = [&](int m) {
      const Zona* z = size_t(m) < zonas.size() ? zonas[size_t(m)].get() : nullptr;
      return z ? z->nombre : nombresEspacio[size_t(m)];
    };
    const float h = a == b ? altura(a) : (altura(a) + altura(b)) / 2.0f;
    const Punto SB = s.puntoA, EB = s.puntoB;
    const Punto ST{SB.x, SB.y, SB.z + h}, ET{EB.x, EB.y, EB.z + h};
    float L = 0.0f;
    s.Longitud(&L);
    const float valores[2] = {L * h, 2.0f * (L + h)};
    const int codigos[2] = {-1 - a, -1 - b};

    // Face B runs SB, EB, ET, ST: face A reversed from the same first corner.
    std::unique_ptr<PoliArea> caraA, caraB, sinUso;
    const Punto esquinas[4] = {SB, ST, ET, EB}, inversa[4] = {SB, EB, ET, ST};
    CreaCaras("TOP", 4, esquinas, caraA, sinUso);
    CreaCaras("TOP", 4, inversa, caraB, sinUso);
    PoliArea* pa = GuardaCara(std::move(caraA));
    PoliArea* pb = GuardaCara(std::move(caraB));

    const int numero = g ? g->SiguienteNumeroMuro() : 0;
    auto muro = std::make_unique<Muro1D>(numero, 2, valores, codigos);
    muro->PonCaraA(pa, pb);
    muro->PonCaraB(pa, pb);
    const std::string nombre = muro->nombre;
    AnadeElemento(std::move(muro));
    if (sueloElemento.size() < size_t(numeroElementos)) sueloElemento.resize(size_t(numeroElementos), 0);

    texto += nombre + "*" + nombrePlantaDeEspacio[size_t(a)] + "*" + nombreZona(a) + "*" +
             numeroc::formato("%d %d %d ", 4, 0, 4);
    for (const Punto& p : {SB, ST, ET, EB})
      texto += numeroc::formato("%f %f %f ", double(p.x), double(p.y), double(p.z));
    texto += "\n";
    ++lineas;
  }
  texto += numeroc::formato("\n%d", lineas);
  const std::string ruta = DameDirectorios()->DameRutaTmp("Particio.dat");
  const bool escrito = ficheros::escribeFicheroAtomico(ruta, texto);
  comprueba(escrito, escrito ? "" : texto1252::desdeUtf8(ficheros::noSeEscribe(ruta, errno)));
}

void Edificio::OrdenaElementos(int numero, std::vector<Elemento*>& lista) {
  std::vector<Elemento*> orden;
  std::vector<unsigned char> suelos;
  std::vector<unsigned char> tomado(size_t(numero), 0);
  auto toma = [&](int i) {
    orden.push_back(lista[size_t(i)]);
    suelos.push_back(size_t(i) < sueloElemento.size() ? sueloElemento[size_t(i)] : 0);
    tomado[size_t(i)] = 1;
  };
  // Each element goes to the first simulated space either face names (code -1 - m),
  // then each space takes its own in list order, those on the ground last: one pass
  // over the list, not one per space.
  std::vector<std::vector<int>> deEspacio(size_t(std::max(numeroEspacios, 0)));
  auto espacioDe = [&](const Elemento& e, int cara) {
    const int m = -1 - caras::codigo(e, cara);
    return m >= 0 && m < numeroEspacios && Simulado(m) ? m : numeroEspacios;
  };
  for (int i = 0; i < numero; ++i)
    if (const Elemento* e = lista[size_t(i)]) {
      const int m = std::min(espacioDe(*e, 0), espacioDe(*e, 1));
      if (m < numeroEspacios) deEspacio[size_t(m)].push_back(i);
    }
  for (const std::vector<int>& propios : deEspacio)
    for (bool terreno : {false, true})
      for (int i : propios)
        if ((lista[size_t(i)]->clase == "underground_wall") == terreno) toma(i);
  // Elements of no simulated space keep their old order behind the others, so that the
  // registry still owns every one of them.
  for (int i = 0; i < numero; ++i)
    if (!tomado[size_t(i)] && lista[size_t(i)]) toma(i);
  const int vivos = int(orden.size());
  std::copy(orden.begin(), orden.end(), lista.begin());
  std::fill(lista.begin() + vivos, lista.begin() + numero, nullptr);
  if (&lista == &elementos) {
    numeroElementos = vivos;
    suelos.resize(sueloElemento.size(), 0);
    sueloElemento = suelos;
  }
}

void Edificio::NumeraMuros() {
  int n = 0;
  for (int i = 0; i < numeroElementos; ++i)
    if (Elemento* e = elementos[size_t(i)]; e && (e->clase == "onedimensional_wall" || e->clase == "underground_wall"))
      e->PonNumero(++n);
}

}  // namespace motor
