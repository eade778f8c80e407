// The walls and windows of a space cut in two: renumbered, handed to the new space, split
// at the ends of the cut line, and the partitions along the line.
#include <cmath>
#include <string>
#include <vector>

#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/OrigenLado.h"
#include "model/PropiedadesDe.h"
#include "model/TextoReal.h"
#include "model/Ventana.h"
#include "platform/Mensajes.h"

namespace {

constexpr std::uint8_t kExterior = 3;
constexpr std::uint8_t kInterior = 5;
constexpr std::uint8_t kTerreno = 6;
constexpr std::uint8_t kTrombe = 41;

// The plan length of a wall's first edge.
float longitud(const Muro& w) {
  if (w.DameNumeroVertices() < 2) return 0.0f;
  float x0, y0, z0, x1, y1, z1;
  w.DameVertice(0, x0, y0, z0);
  w.DameVertice(1, x1, y1, z1);
  return std::hypot(x1 - x0, y1 - y0);
}

float xDe(ObjetoBase* v) {
  float x = 0.0f;
  v->DamePropiedad("X", x);
  return x;
}

void recalculaHueco(ObjetoBase* v) {
  if (auto* ventana = dynamic_cast<Ventana*>(v)) ventana->CalculaGeometria();
}

// The window goes to another wall at a new offset along it.
void mueveHueco(Muro& de, Muro& a, ObjetoBase* v, float x) {
  de.Contenedor::QuitaHijo(v);
  a.AcogeHueco(v, x);
}

void destruyeHueco(Muro& w, ObjetoBase* v) {
  v->Borra3D();
  w.Contenedor::QuitaHijo(v);
  delete v;
}

// The kind and name suffix of the element that continues a wall of that kind in a space.
void claseDePareja(std::uint8_t tipo, std::uint8_t& nuevo, const char*& sufijo) {
  nuevo = tipo;
  switch (tipo) {
    case kInterior: sufijo = "_Med"; break;
    case kExterior: sufijo = "_PE"; break;
    case kTrombe: sufijo = "_MT"; break;
    default:
      nuevo = kTerreno;
      sufijo = "_PCT";
  }
}

Muro* creaEn(Espacio& espacio, const std::string& base, std::uint8_t tipo) {
  const std::string nombre = espacio.CreaHijoConNombre(base, tipo, true);
  auto* m = dynamic_cast<Muro*>(hijos::Llamado(espacio, nombre));
  if (!m) return nullptr;
  m->ElEspacio = espacio.DameNombre();
  m->LaPlanta = espacio.DamePlanta();
  return m;
}

// A copy of w in the space on the side given, with w's construction.
Muro* pareja(Espacio& espacio, Muro& w, int lado) {
  std::uint8_t tipo;
  const char* sufijo;
  claseDePareja(w.DameTipo(), tipo, sufijo);
  Muro* w2 = creaEn(espacio, espacio.DameNombre() + sufijo, tipo);
  if (!w2) return nullptr;
  w.CopiaEn(w2);
  w2->PonPropiedad("Origen", origenlado::Lado(lado));
  w2->PonPropiedad("Construcción", textoDe(&w, "Construcción"));
  return w2;
}

void particiones(Espacio& duena, const std::string& vecino, int n, const std::string& base) {
  std::string construccion;
  Defectos::DameInstancia()->DamePropiedad("ParticionesInterioresConstruccion", construccion);
  for (int k = 0; k <= n - 2; ++k) {
    Muro* m = creaEn(duena, base + "_Med", kInterior);
    if (!m) continue;
    m->PonPropiedad("Origen", origenlado::Lado(k + 1));
    m->PonPropiedad("Vecino", vecino);
    if (!construccion.empty()) m->PonPropiedad("Construcción", construccion);
    m->CalculaGeometria();
  }
}

// The element word of the envelope-element factory for a wall kind; null for a kind
// that gets no partners.
const char* palabraDe(std::uint8_t tipo) {
  switch (tipo) {
    case kInterior: return "ParedInterior";
    case kExterior: return "ParedExterior";
    case kTerreno: return "ContactoTerreno";
    case kTrombe: return "ParedTrombe";
    default: return nullptr;
  }
}

}  // namespace

void Espacio::DivideMurosMuesca(Espacio& T, int n, int i) {
  const std::vector<std::string> lista = hijos::Nombres(*this);

  for (const std::string& nombreHijo : lista) {
    auto* w = dynamic_cast<Muro*>(hijos::Llamado(*this, nombreHijo));
    if (!w || origenlado::EsHorizontal(w->origen)) continue;
    const int m = origenlado::Numero(w->origen);
    if (m > i + 1) {
      w->PonPropiedad("Origen", origenlado::Lado(m + n));
      w->CalculaGeometriaConHuecos();
    }
  }

  particiones(T, nombre, n, nombre);

  for (const std::string& nombreHijo : lista) {
    auto* w = dynamic_cast<Muro*>(hijos::Llamado(*this, nombreHijo));
    if (!w || origenlado::EsHorizontal(w->origen) || origenlado::Numero(w->origen) != i + 1) continue;
    // The wall keeps its number and now ends at the first point of the line.
    w->CalculaGeometria();
    const float L1 = longitud(*w);
    T.contorno = n - 1;
    contorno = n + i;
    const char* palabra = palabraDe(w->DameTipo());
    if (!palabra) {
      w->CalculaGeometriaConHuecos();
      continue;
    }
    Muro* enS = GeneraCerramientos(palabra, w->DameTipo());
    if (enS) enS->CalculaGeometria();
    Muro* enT = T.GeneraCerramientos(palabra, w->DameTipo());
    if (enT) enT->CalculaGeometria();
    // The windows go to the part of the old side they stand on: this wall, the new
    // space's side across the notch, or this space's side after it.
    const float L2 = enT ? longitud(*enT) : 0.0f;
    for (const std::string& nv : hijos::Nombres(*w)) {
      ObjetoBase* v = hijos::Llamado(*w, nv);
      if (!v) continue;
      const float x = xDe(v);
      if (x > L1 && x <= L1 + L2 && enT)
        mueveHueco(*w, *enT, v, x - L1);
      else if (x > L1 + L2 && enS)
        mueveHueco(*w, *enS, v, x - L1 - L2);
      else
        recalculaHueco(v);
    }
  }
}

void Espacio::DivideMurosCruce(Espacio& T, int n, int N, int iA, int iB, int dA, int dB) {
  const int s0 = iA + 1;
  const int e = iB + 1 - dA;

  for (const std::string& nombreHijo : hijos::Nombres(*this)) {
    ObjetoBase* o = hijos::Llamado(*this, nombreHijo);
    if (!o) continue;
    const std::string origenHijo = textoDe(o, "Origen");
    if (origenlado::EsHorizontal(origenHijo)) {
      o->Borra3D();
      EliminaMuro(o);
      continue;
    }
    if (origenHijo == "Ninguno") {
      mensajes::muestra(
          "El Espacio que va a dividir contiene cerramientos especiales que no se dividirán.\n Compruebe que "
          "pertenecen al espacio adecuado",
          "Información", mensajes::Icono::Informacion, mensajes::Botones::Ok);
      continue;
    }
    auto* w = dynamic_cast<Muro*>(o);
    const int m = origenlado::Numero(origenHijo);
    if (!w || m < 0) continue;

    if (m < s0) {
      w->PonPropiedad("Origen", origenlado::Lado(N - iB - 1 + m + n));
      w->CalculaGeometria();
      if (dA == 1 && m == iA) {
        // Partner at A: w now runs from its side's first vertex to A; T takes the rest.
        if (Muro* w2 = pareja(T, *w, n)) {
          w->CalculaGeometria();
          const float L = longitud(*w);
          w2->CalculaGeometria();
          for (const std::string& nv : hijos::Nombres(*w)) {
            ObjetoBase* v = hijos::Llamado(*w, nv);
            if (v && xDe(v) > L) mueveHueco(*w, *w2, v, xDe(v) - L);
          }
        }
      }
      w->CalculaGeometriaConHuecos();
    } else if (m < e) {
      // Between A and B: the wall goes to T with its windows and every property.
      Contenedor::QuitaHijo(w);
      if (T.BuscaPorNombre(w->nombre)) {
        std::uint8_t tipo;
        const char* sufijo;
        claseDePareja(w->DameTipo(), tipo, sufijo);
        std::string candidato;
        do candidato = T.NombrePorDefecto(T.DameNombre() + sufijo, w->DameTipo());
        while (T.BuscaPorNombre(candidato));
        w->nombre = candidato;
      }
      T.AnadeHijo(w);
      w->ElEspacio = T.DameNombre();
      w->LaPlanta = T.DamePlanta();
      w->PonPropiedad("Origen", origenlado::Lado(m + dA - iA - 1 + n));
      w->CalculaGeometria();
      const float L2 = longitud(*w);
      // On the side B splits, S keeps the part from B on (partner at B).
      Muro* w3 = nullptr;
      if (dB == 1 && m == iB - dA) {
        w3 = pareja(*this, *w, n);
        if (w3) w3->CalculaGeometria();
      }
      for (const std::string& nv : hijos::Nombres(*w)) {
        ObjetoBase* v = hijos::Llamado(*w, nv);
        if (!v) continue;
        const float x = xDe(v);
        if (x <= L2)
          recalculaHueco(v);
        else if (w3)
          mueveHueco(*w, *w3, v, x - L2);
        else
          destruyeHueco(*w, v);  // it lay beyond the wall's end
      }
    } else {
      w->PonPropiedad("Origen", origenlado::Lado(m + dA + dB - iB - 1 + n));
      w->CalculaGeometriaConHuecos();
    }
  }

  particiones(*this, T.DameNombre(), n, nombre);
}
