// The space's floor slabs and roofs, cut from its outline by the spaces of the floors
// below and above with the polygon Boolean kit.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "model/AreaBooleana.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Poligono.h"
#include "model/Punto3D.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

using estadovalor::kPorDefecto;

enum class Clase { Interior, Exterior, Cubierta };

struct Trozo {
  Clase clase;
  AreaBooleana::Contorno contorno;
  Espacio* vecino = nullptr;  // the space below an interior floor
};

constexpr float kAreaMinima = 0.1f;  // m²: smaller pieces leave no element

double areaPoligono(Poligono& p) {
  double a = 0.0;
  p.DameAreaContorno(a);
  return std::fabs(a);
}

std::string defecto(const std::string& clave) {
  std::string v;
  Defectos::DameInstancia()->DamePropiedad(clave, v);
  return v;
}

// The floor of the building named so; null for an empty name or one that names none.
ObjetoBase* buscaPlanta(Edificio* edificio, const std::string& nombre) {
  if (!edificio || nombre.empty()) return nullptr;
  ObjetoBase* o = edificio->BuscaPorNombre(nombre);
  return o && o != edificio && o->DameTipo() == 1 ? o : nullptr;
}

// The spaces of a floor, in its order.
std::vector<Espacio*> espaciosDe(ObjetoBase& planta) {
  std::vector<std::string> nombres;
  for (int i = 0; i < planta.NumeroHijos(); ++i) nombres.push_back(planta.DameHijo(i)->DameNombre());
  std::vector<Espacio*> r;
  for (const auto& n : nombres) {
    ObjetoBase* o = planta.BuscaPorNombre(n);
    if (auto* e = o == &planta ? nullptr : dynamic_cast<Espacio*>(o)) r.push_back(e);
  }
  return r;
}

// Every piece's outer boundary; a piece with holes is first cut into pieces without,
// so no slab covers what another slab covers.
void anadeTrozos(const AreaBooleana* area, Clase clase, Espacio* vecino, std::vector<Trozo>& trozos) {
  if (!area) return;
  const auto separada = area->SeparaHuecos();
  for (const auto& pieza : separada->DamePiezas()) trozos.push_back({clase, pieza.contornos.front(), vecino});
}

Edificio* edificioDe(const Espacio& e) {
  Edificio* edificio = e.DameEdificio();
  return edificio ? edificio : Edificio::DameInstanciaExistente();
}

// One slab from one piece: created, placed on the piece, then kept as a part of the
// outline, taken as the whole outline, or dropped when it is too small.
void haceForjado(Espacio& espacio, const Trozo& t) {
  const bool interior = t.clase == Clase::Interior;
  const std::string nombre =
      espacio.CreaHijo(espacio.DameNombre() + (interior ? "_FI" : "_FE"), interior ? ParedInterior::kTipo
                                                                                  : ParedExterior::kTipo);
  ObjetoBase* encontrado = espacio.BuscaPorNombre(nombre);
  auto* m = encontrado == &espacio ? nullptr : dynamic_cast<Muro*>(encontrado);
  if (!m) return;

  m->PonPropiedad("Construcción", defecto(interior ? "PEConstruccionH" : "ForjadosExteriores"));
  if (Version::DameInstancia()->DameVersion() == Version::Duskarel)
    m->PonPropiedad("Construcción", interior ? "LAY_referencia_Forjado" : "LAY_referencia_Cubierta");
  if (interior) {
    int multiplicado = 0;
    t.vecino->DamePropiedad("Multiplicado", multiplicado);
    if (multiplicado > 0)
      m->PonPropiedad("TipoParamento", "ADIABATICO");
    else
      m->PonPropiedad("Vecino", t.vecino->DameNombre());
  }
  m->ElEspacio = espacio.DameNombre();
  m->LaPlanta = espacio.DamePlanta();

  const Coordenadas& contorno = espacio.DameCoordenadas();
  float z = contorno.DameZ(0);
  if (t.clase == Clase::Cubierta) {
    float altura = 0.0f;
    espacio.DamePropiedad("Altura", altura);
    z += altura;
  }
  const int n = static_cast<int>(t.contorno.size());
  Coordenadas vertices;
  vertices.DimensionaPuntos(n);
  for (int i = 0; i < n; ++i) {
    // A floor over outdoor air faces down: its vertices run the other way.
    const auto& q = t.contorno[static_cast<size_t>(t.clase == Clase::Exterior ? n - 1 - i : i)];
    vertices.AsignaPunto(i, static_cast<float>(AreaBooleana::AMetros(q.x)),
                         static_cast<float>(AreaBooleana::AMetros(q.y)), z);
  }
  if (interior) {
    if (n < 3 || n > Muro::kMaximoVertices) {
      // Let the plain copy refuse the list with its message; the element goes.
      if (!m->AsignaCoordenadas(vertices)) {
        m->Borra3D();
        espacio.QuitaHijo(m);
        return;
      }
    } else {
      m->puntos = vertices.DamePuntos();
      m->nVertices = n;
      m->PolCreado = false;
      m->MuroCalculado = false;
      m->CalculaPlanoYPoligonoEnEspacio(true);
      m->CalculaAzimutInclinacionEnEspacio(true);
    }
  } else if (!m->AsignaCoordenadas(vertices)) {
    m->Borra3D();
    espacio.QuitaHijo(m);
    return;
  }

  std::string nombrePoligono;
  m->DamePropiedad("Poligono", nombrePoligono);
  Poligono* propio = bdPoligonos::DameInstancia()->DamePoligono(nombrePoligono);
  if (!propio) return;
  const double a = areaPoligono(*propio);
  if (a < kAreaMinima) {
    m->Borra3D();
    espacio.QuitaHijo(m);
    return;
  }
  Poligono* delEspacio = bdPoligonos::DameInstancia()->DamePoligono(espacio.poligono);
  const double A = delEspacio ? areaPoligono(*delEspacio) : 0.0;
  const double umbral = interior ? 0.0002 : 0.0001;
  if (std::fabs(A / a - 1.0) < umbral) {
    // The whole outline: the element takes its shape from the space's floor or top.
    bdPoligonos::DameInstancia()->QuitaHijo(propio);
    delete propio;
    m->Npoligono.clear();
    m->PonPropiedad("Poligono", "Ninguno");
    for (const char* clave : {"X", "Y", "Z", "Inclinación", "Azimuth"}) m->PonPropiedad(clave, "0");
    for (const char* clave :
         {"colorX", "colorY", "colorZ", "colorInclinación", "colorAzimuth", "colorPolígono"})
      m->AsignaColorPropiedad(clave, kPorDefecto);
    m->PonPropiedad("Origen", t.clase == Clase::Cubierta ? "TECHO" : "SUELO");
  } else if (interior) {
    m->PonPropiedad("Inclinación", "180");
    m->AsignaColorPropiedad("colorInclinación", 0);
  } else if (t.clase == Clase::Cubierta) {
    m->PonPropiedad("Inclinación", "0");
    m->AsignaColorPropiedad("colorInclinación", kPorDefecto);
    m->PonPropiedad("Origen", "TECHO");
  }
  m->CalculaGeometria();
}

// Without a floor below: one ground-contact floor, or a floor over outdoor air when the
// space's own floor stands above the ground; a floor of the other kind is replaced.
void sueloSinPlantaInferior(Espacio& espacio) {
  float cota = 0.0f;
  if (ObjetoBase* planta = espacio.DamePlanta()) planta->DamePropiedad("Z", cota);
  const bool exterior = cota > 0.0f;
  const int tipo = exterior ? ParedExterior::kTipo : ParedContactoTerreno::kTipo;
  if (Muro* suelo = espacio.DameSuelo()) {
    if (suelo->DameTipo() == tipo) return;
    suelo->Borra3D();
    espacio.EliminaMuro(suelo);
  }
  Muro* nuevo = espacio.GeneraCerramientos(exterior ? "SueloExterior" : "Suelo", static_cast<std::uint8_t>(tipo));
  if (nuevo) nuevo->CalculaGeometria();
}

}  // namespace

void Espacio::GeneraForjadosInferiores(const std::string& plantaInferior) {
  ObjetoBase* inferior = buscaPlanta(edificioDe(*this), plantaInferior);
  if (!inferior) {
    sueloSinPlantaInferior(*this);
    return;
  }
  // Every overlay is computed before anything changes: a refused operand leaves the
  // space as it was instead of with part of its floor.
  const AreaBooleana* propia = coordenadas->DamePoligonoBooleano();
  std::unique_ptr<AreaBooleana> resto;
  const AreaBooleana* actual = propia;
  std::vector<Trozo> trozos;
  for (Espacio* vecino : espaciosDe(*inferior)) {
    const AreaBooleana* suya = vecino->coordenadas->DamePoligonoBooleano();
    bool rechazada = false;
    auto comun = AreaBooleana::Interseccion(propia, suya, &rechazada);
    if (rechazada) return;
    auto nuevo = AreaBooleana::Diferencia(actual, suya, &rechazada);
    if (rechazada) return;
    resto = std::move(nuevo);
    actual = resto.get();
    anadeTrozos(comun.get(), Clase::Interior, vecino, trozos);
  }
  anadeTrozos(actual, Clase::Exterior, nullptr, trozos);
  for (const Trozo& t : trozos) haceForjado(*this, t);
}

std::vector<std::string> Espacio::GeneraForjadosSuperiores(const std::string& plantaSuperior) {
  ObjetoBase* superior = buscaPlanta(edificioDe(*this), plantaSuperior);
  if (!superior) return {};
  // The uncovered part first: when the kit refuses an operand the old roofs stay.
  std::unique_ptr<AreaBooleana> resto;
  const AreaBooleana* actual = coordenadas->DamePoligonoBooleano();
  for (Espacio* vecino : espaciosDe(*superior)) {
    bool rechazada = false;
    auto nuevo = AreaBooleana::Diferencia(actual, vecino->coordenadas->DamePoligonoBooleano(), &rechazada);
    if (rechazada) return {};
    resto = std::move(nuevo);
    actual = resto.get();
  }
  std::vector<Trozo> trozos;
  anadeTrozos(actual, Clase::Cubierta, nullptr, trozos);

  // The old roofs' windows leave them first, with where their corners stand.
  std::vector<std::pair<Ventana*, std::vector<Punto3D>>> claraboyas;
  std::vector<std::string> nombres;
  for (ObjetoBase* h : hijos) nombres.push_back(h->DameNombre());
  for (const auto& n : nombres) {
    for (ObjetoBase* h : hijos) {
      if (h->DameNombre() != n) continue;
      auto* m = dynamic_cast<Muro*>(h);
      if (m && m->DameTipo() == ParedExterior::kTipo && m->EsTecho()) {
        for (ObjetoBase* o : hijos::Todos(m))
          if (auto* v = dynamic_cast<Ventana*>(o)) {
            claraboyas.emplace_back(v, v->Esquinas());
            m->Contenedor::QuitaHijo(v);
          }
        m->Borra3D();
        QuitaHijo(m);
      }
      break;
    }
  }
  for (const Trozo& t : trozos) haceForjado(*this, t);
  // Each goes to the roof left uncovered under it; one under the floor above goes.
  std::vector<std::string> quitadas;
  for (auto& [v, esquinas] : claraboyas) {
    bool situada = false;
    for (ObjetoBase* h : hijos::Todos(this))
      if (auto* m = dynamic_cast<Muro*>(h); !situada && m && m->DameTipo() == ParedExterior::kTipo && m->EsTecho())
        situada = v->SituaSobre(*m, esquinas);
    if (situada) continue;
    quitadas.push_back(v->DameNombre());
    v->QuitaLinea();
    v->Borra3D();
    delete v;
  }
  return quitadas;
}

std::vector<std::string> Espacio::ClaraboyasBajo(const std::string& plantaSuperior) {
  std::vector<std::string> r;
  ObjetoBase* superior = buscaPlanta(edificioDe(*this), plantaSuperior);
  if (!superior) return r;
  for (ObjetoBase* h : hijos::Todos(this)) {
    auto* m = dynamic_cast<Muro*>(h);
    if (!m || m->DameTipo() != ParedExterior::kTipo || !m->EsTecho()) continue;
    for (ObjetoBase* o : hijos::Todos(m)) {
      auto* v = dynamic_cast<Ventana*>(o);
      const std::vector<Punto3D> q = v ? v->Esquinas() : std::vector<Punto3D>{};
      if (q.size() != 4) continue;
      // Its middle under a space of the floor above: no roof is left there to hold it.
      const float x = (q[0].x + q[2].x) / 2.0f, y = (q[0].y + q[2].y) / 2.0f;
      for (Espacio* e : espaciosDe(*superior))
        if (e->coordenadas->ContienePunto(x, y)) {
          r.push_back(v->DameNombre());
          break;
        }
    }
  }
  return r;
}

bool Espacio::ConfirmaClaraboyasCubiertas(ObjetoBase& anterior, ObjetoBase& planta) {
  for (Espacio* e : espaciosDe(planta)) e->Dibuja3D();
  std::string lista;
  for (Espacio* e : espaciosDe(anterior))
    for (const std::string& v : e->ClaraboyasBajo(planta.DameNombre()))
      lista += "\n  " + texto1252::aUtf8(v) + " (" + texto1252::aUtf8(e->DameNombre()) + ")";
  if (lista.empty()) return true;
  return mensajes::muestra("Los espacios de " + texto1252::aUtf8(planta.DameNombre()) +
                               " cubren estas ventanas de la cubierta de " + texto1252::aUtf8(anterior.DameNombre()) +
                               ", que se quitarán al crear los forjados:" + lista + "\n¿Desea seguir?",
                           "Confirmación", mensajes::Icono::Pregunta,
                           mensajes::Botones::SiNo) == mensajes::Respuesta::Si;
}
