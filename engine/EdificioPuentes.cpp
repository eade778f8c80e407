// The linear thermal bridges of the envelope: the outlines of the faces that look to the
// outside or the ground are cut into segments, the coincident segments of different
// elements merged into contours, every contour classified against the THERMAL-BRIDGE
// rows of the defaults and its transmittance shared among the elements along it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Texto1252.h"
#include "engine/CarasElemento.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/RejillaContornos.h"
#include "engine/LeerBDL.h"
#include "engine/Underground.h"
#include "engine/ValoresPorDefecto.h"

namespace motor {

namespace {

constexpr double kGrados = 57.29577951308232;

void comprueba(bool ok, const std::string& mensaje) {
  if (Global2* g = Global2::DameInstancia())
    g->Comprobar(ok, mensaje);
  else if (!ok)
    Global2::FallaFatal(mensaje);
}

// The first vertex of a face off the contour line, as a unit direction from P.
Punto direccionCara(const std::vector<Punto>& v, const Punto& P, const Punto& d, float tol) {
  for (const Punto& q : v) {
    const Punto r = caras::resta(q, P);
    if (caras::longitud(r) <= tol) continue;
    const Punto u = caras::unitario(r);
    if (std::fabs(caras::producto(u, d) - 1.0f) >= tol) return u;
  }
  if (v.empty()) return {0.0f, 0.0f, 0.0f};
  return caras::unitario(caras::resta(v.back(), P));
}

// The row of the thermal-bridge types for a junction of two faces at angle theta: by how
// many of its elements are buried, else by its direction and whether a partition meets
// it; with several options the row of the larger transmittance of the first and last.
int filaPorAngulo(const std::vector<ValoresPorDefecto::PuenteTermico>& filas, double theta, int enterrados,
                  bool vertical, bool forjadoHorizontal, bool interior, double tolAngulo, bool variasOpciones) {
  std::vector<int> candidatas;
  for (size_t r = 0; r < filas.size(); ++r) {
    const ValoresPorDefecto::PuenteTermico& f = filas[r];
    const double minimo = f.anguloMinimo, maximo = f.anguloMaximo;
    bool vale = false;
    if (enterrados == 1) {
      vale = f.tipo == "UNDER-EXT" && minimo - tolAngulo <= theta && theta <= maximo + tolAngulo;
    } else if (enterrados >= 2) {
      vale = f.tipo == "UNDERGROUND" && minimo <= theta && theta <= maximo;
    } else {
      const bool tipoVale = vertical ? f.tipo == "MASONRY"
                                     : f.tipo == "SLAB" || (forjadoHorizontal && f.tipo == "HORIZONTAL-SLAB");
      const bool particionVale =
          f.particion == "BOTH" || (f.particion == "YES" && interior) || (f.particion == "NO" && !interior);
      vale = tipoVale && particionVale && minimo - tolAngulo <= theta && theta <= maximo + tolAngulo;
    }
    if (vale) candidatas.push_back(int(r));
  }
  if (candidatas.empty()) return -1;
  int fila = candidatas.front();
  if (variasOpciones && filas[size_t(candidatas.back())].ttl > filas[size_t(fila)].ttl) fila = candidatas.back();
  return fila;
}

}  // namespace

int Edificio::MaximoContornos() const {
  long vertices = 0;
  for (int i = 0; i < numeroElementos; ++i) {
    const Elemento* e = elementos[size_t(i)];
    if (!e) continue;
    const int lado = caras::ladoExterior(*e);
    if (lado >= 0) vertices += long(caras::contorno(*e, lado).size());
  }
  return int(long(entorno::defectos().multiplicadorContornos) * vertices);
}

int Edificio::CreaContornos() {
  contornosPuente.clear();
  contornosPuente.reserve(size_t(std::max(maximoContornos, 0)));
  int numero = 0;
  RejillaContornos rejilla;
  for (int i = 0; i < numeroElementos; ++i) {
    const Elemento* e = elementos[size_t(i)];
    if (!e) continue;
    const int lado = caras::ladoExterior(*e);
    if (lado < 0) continue;
    for (const ElementContour& s : caras::segmentos(caras::contorno(*e, lado)))
      FusionaContorno(contornosPuente, s, numero, i, &rejilla);
  }
  // The elements between two spaces join the contours they touch; they split none.
  std::vector<int> cerca;
  for (int i = 0; i < numeroElementos; ++i) {
    const Elemento* e = elementos[size_t(i)];
    if (!e || !caras::entreEspacios(*e)) continue;
    for (const ElementContour& s : caras::segmentos(caras::contorno(*e, 0))) {
      rejilla.Candidatas(s, numero, cerca);
      for (int k : cerca)
        if (s.Solapa(contornosPuente[size_t(k)])) contornosPuente[size_t(k)].AnadeElemento(i);
    }
  }
  return numero;
}

void Edificio::FusionaContorno(std::vector<ElementContour>& lista, const ElementContour& segmento, int& numero,
                               int elemento, RejillaContornos* rejilla) {
  std::vector<int> cerca;
  if (rejilla) {
    rejilla->Candidatas(segmento, numero, cerca);
  } else {
    cerca.resize(size_t(std::max(numero, 0)));
    for (int k = 0; k < numero; ++k) cerca[size_t(k)] = k;
  }
  for (int k : cerca) {
    ElementContour& c = lista[size_t(k)];
    if (!segmento.Solapa(c)) continue;
    if (segmento.MismosExtremos(c)) {
      c.AnadeElemento(elemento);
      return;
    }
    ElementContour antes, despues, comun;
    segmento.Divide(c, &antes, &despues, &comun);
    if (antes.EstaDescartado() && despues.EstaDescartado()) {
      c.AnadeElemento(elemento);
      return;
    }
    comun.elementos = c.elementos;
    comun.AnadeElemento(elemento);
    c = comun;
    if (rejilla) rejilla->Anade(k, c);
    // Each piece carries the new element alone, whichever segment it came from.
    for (ElementContour* pieza : {&antes, &despues}) {
      if (pieza->EstaDescartado()) continue;
      ElementContour nuevo(pieza->puntoA, pieza->puntoB);
      FusionaContorno(lista, nuevo, numero, elemento, rejilla);
    }
    return;
  }
  // A full list stops the run; every slot of its capacity may be used.
  comprueba(numero < maximoContornos,
            texto1252::desdeUtf8("Error Grave de Definición Geométrica. Provoca que: El numero maximo de "
                                 "puentes termicos se ha sobrepasado"));
  ElementContour nuevo(segmento.puntoA, segmento.puntoB);
  nuevo.AnadeElemento(elemento);
  if (size_t(numero) < lista.size())
    lista[size_t(numero)] = nuevo;
  else
    lista.push_back(nuevo);
  if (rejilla) rejilla->Anade(numero, nuevo);
  ++numero;
}

void Edificio::ClasificaPuente(int indice) {
  ElementContour& c = contornosPuente[size_t(indice)];
  const ValoresPorDefecto& defectos = entorno::defectos();
  const auto& filas = defectos.puentesTermicos;
  const Punto P = c.puntoA;
  const Punto d = caras::unitario(caras::resta(c.puntoB, c.puntoA));
  const int m = c.NumeroElementos();

  int fila = -1;
  if (m == 1) {
    const int k = c.DameElemento(0);
    const Elemento* e = elementos[size_t(k)];
    const std::string tipo = e && (e->clase == "window" || e->clase == "puertaOpaca") ? "WINDOW-FRAME" : "ISOLATED-WALL";
    for (size_t r = 0; r < filas.size() && fila < 0; ++r)
      if (filas[r].tipo == tipo) fila = int(r);
    c.PonElementosPuente(1, &k);
  } else if (m > 1) {
    struct Cara {
      const Elemento* e;
      int lado;
    };
    std::vector<Cara> F;
    std::vector<int> lista;
    bool forjadoHorizontal = false, interior = false;
    int enterrados = 0;
    const float limiteHorizontal = float(std::fabs(std::cos(defectos.tolHorFrenteForjado / kGrados))) + tolerancia;
    for (int j = 0; j < m; ++j) {
      const int k = c.DameElemento(j);
      const Elemento* e = elementos[size_t(k)];
      if (!e) continue;
      for (int lado = 0; lado < 2; ++lado)
        if (caras::haciaFuera(*e, lado)) {
          F.push_back({e, lado});
          lista.push_back(k);
        }
      if (caras::entreEspacios(*e) && std::fabs(caras::normal(*e, 0).z) >= limiteHorizontal)
        forjadoHorizontal = true;
      if (e->clase == "underground_wall") ++enterrados;
    }
    interior = int(F.size()) < m;
    const bool vertical = std::fabs(d.x) <= tolerancia && std::fabs(d.y) <= tolerancia;
    c.PonElementosPuente(int(lista.size()), lista.data());

    if (F.size() == 2) {
      const Punto N0 = caras::normal(*F[0].e, F[0].lado), N1 = caras::normal(*F[1].e, F[1].lado);
      const Punto u0 = direccionCara(caras::contorno(*F[0].e, F[0].lado), P, d, tolerancia);
      const Punto u1 = direccionCara(caras::contorno(*F[1].e, F[1].lado), P, d, tolerancia);
      const Punto b = caras::unitario({u0.x + u1.x, u0.y + u1.y, u0.z + u1.z});
      const double coseno = caras::producto(N0, N1);
      double theta = std::fabs(coseno) > 1.0 ? (coseno > 0.0 ? 180.0 : 0.0) : 180.0 - std::acos(coseno) * kGrados;
      float s = caras::producto(b, N0);
      if (std::fabs(s) <= tolerancia) s = caras::producto(b, N1);
      if (std::fabs(s) <= tolerancia) s = 0.0f;
      if (s > 0.0f) theta = 360.0 - theta;

      fila = filaPorAngulo(filas, theta, enterrados, vertical, forjadoHorizontal, interior, defectos.toleranciaPtl,
                           defectos.severalOptions);
    }
  }

  if (fila < 0) {
    c.PonPuenteTermico(-1, 0.0f, 1.0f, "default");
    return;
  }
  const ValoresPorDefecto::PuenteTermico& f = filas[size_t(fila)];
  float ttl = f.ttl, frsi = f.frsi;
  // A THERMAL-BRIDGE object of the description with the row's name overrides its values.
  if (LeerBDL* principal = LeerBDL::DamePrincipal()) {
    LeerBDL propio(*principal, "THERMAL-BRIDGE", f.nombre);
    if (propio.DameTexto()) {
      propio.LeeReal("TTL =", ttl);
      if (propio.LeeReal("FRSI =", frsi) == 0)
        propio.CompruebaDeclarado("THERMAL-BRIDGE", "FRSI", frsi, "el factor fRsi va ");
      else if (propio.LeeReal("EFE =", frsi) == 0)
        propio.CompruebaDeclarado("THERMAL-BRIDGE", "EFE", frsi, "el factor fRsi va ");
    }
  }
  c.PonPuenteTermico(fila, ttl, frsi, f.nombre);
}

void Edificio::RepartePuentes() {
  for (int k = 0; k < numeroContornos; ++k) {
    const ElementContour& c = contornosPuente[size_t(k)];
    const int n = c.NumeroElementosPuente();
    if (n == 0) continue;
    float L = 0.0f;
    c.Longitud(&L);
    for (int j = 0; j < n; ++j)
      if (Elemento* e = elementos[size_t(c.DameElementoPuente(j))])
        e->AcumulaPuenteTermico(c.tipoPuente, c.valorPuente, c.factorPuente, L, 1.0f / float(n));
  }
}

void Edificio::PerimetrosEnterrados(int numero) {
  for (int k = 0; k < numeroContornos; ++k) {
    const ElementContour& c = contornosPuente[size_t(k)];
    // Only an edge of one ground floor is exposed perimeter: an edge two ground floors
    // share lies inside the slab, with ground on both sides. Given whole to the floor
    // listed first, it made each floor's ground conductance follow the order of the spaces.
    Elemento* suelo = nullptr;
    int suelos = 0;
    float muro = 0.0f;  // the thickest wall above the edge: the floor's w
    for (int j = 0; j < c.NumeroElementosPuente(); ++j) {
      Elemento* e = elementos[size_t(c.DameElementoPuente(j))];
      if (!e || e == suelo) continue;
      if (e->clase != "underground_wall") {
        if (const auto* m = dynamic_cast<const Muro1D*>(e)) {
          float w = 0.0f;
          for (int k = 0; k < m->numeroCapas && k < int(m->espesor.size()); ++k) w += std::max(m->espesor[size_t(k)], 0.0f);
          muro = std::max(muro, w);
        }
        continue;
      }
      const auto* terreno = dynamic_cast<const Underground*>(e);
      if (terreno && terreno->esMuro) continue;
      suelo = e;
      ++suelos;
    }
    if (suelos != 1) continue;
    float L = 0.0f;
    c.Longitud(&L);
    suelo->AnadePerimetro(L, muro);
  }
  for (int i = 0; i < numero && i < numeroElementos; ++i)
    if (Elemento* e = elementos[size_t(i)]; e && e->clase == "underground_wall") e->PreparaTerreno();
}

}  // namespace motor
