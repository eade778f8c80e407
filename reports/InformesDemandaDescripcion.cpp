// The description chapters of the demand reports: the model and the project's own
// catalogues walked in their order, each object filling its row and the layout printing it.
#include <functional>
#include <set>
#include <string>

#include "core/Contenedor.h"
#include "core/MedidasPagina.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMateriales.h"
#include "model/Espacio.h"
#include "model/Ventana.h"
#include "reports/DocumentoPDF.h"
#include "reports/InformesDemanda.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdHorariosAnuales.h"

using medidas::cm;

namespace {
constexpr std::uint8_t kListaProyecto = 3;
constexpr int kExterior = 3, kInterior = 5, kTerreno = 6;

// Children in their order. A plain walk, not a search by name: a search by name from a
// parent also finds the parent itself, or a deeper namesake, before the child.
void hijos(ObjetoBase* padre, const std::function<void(ObjetoBase&)>& f) {
  if (!padre) return;
  const int n = padre->NumeroHijos();
  for (int i = 0; i < n; ++i)
    if (ObjetoBase* h = padre->DameHijo(i)) f(*h);
}

void espacios(ObjetoBase& edificio, const std::function<void(ObjetoBase&)>& f) {
  hijos(&edificio, [&](ObjetoBase& planta) { hijos(&planta, f); });
}

void muros(ObjetoBase& edificio, const std::function<void(ObjetoBase&)>& f) {
  espacios(edificio, [&](ObjetoBase& espacio) { hijos(&espacio, f); });
}

void ventanas(ObjetoBase& edificio, const std::function<void(Ventana&)>& f) {
  muros(edificio, [&](ObjetoBase& muro) {
    hijos(&muro, [&](ObjetoBase& h) {
      if (auto* v = dynamic_cast<Ventana*>(&h)) f(*v);
    });
  });
}

// The elements of a catalogue, by the names it lists; a name it no longer finds is skipped.
void catalogo(Contenedor* lista, const std::function<void(ObjetoBase&)>& f) {
  if (!lista) return;
  ListaCadenas nombres;
  lista->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* e = lista->BuscaPorNombre(n)) f(*e);
}

// The four dimensions the obstacles table shows (set-back, overhang, right and left fins).
bool tieneObstaculos(const Ventana& v) {
  return v.retranqueo > 0 || v.longOD > 0 || v.longRD > 0 || v.longLD > 0;
}
}  // namespace

void InformesDemanda::EscribePDFConstrucciones(DocumentoPDF& d) {
  ListaCadenas fila;
  d.EscribeTituloEspacios();
  espacios(edificio_, [&](ObjetoBase& e) {
    fila.clear();
    e.ImprimeElementoPDF(fila);
    // The row's fourth cell is the space's hygrometry class (the certification report's
    // column); this table's column is the multiplier.
    if (fila.size() > 3) {
      int multiplicador = 1;
      e.DamePropiedad("Repetidor", multiplicador);
      fila[3] = std::to_string(multiplicador);
    }
    d.EscribeEspacio(fila);
  });

  const auto porTipo = [&](int tipo, void (DocumentoPDF::*escribe)(const ListaCadenas&)) {
    muros(edificio_, [&](ObjetoBase& m) {
      if (m.DameTipo() != tipo) return;
      fila.clear();
      m.ImprimeElementoPDF(fila);
      (d.*escribe)(fila);
    });
  };
  d.EscribeTituloExteriores();
  porTipo(kExterior, &DocumentoPDF::EscribeCerramientoExterior);
  d.EscribeTituloTerreno();
  porTipo(kTerreno, &DocumentoPDF::EscribeCerramientoTerreno);
  d.EscribeTituloInteriores();
  porTipo(kInterior, &DocumentoPDF::EscribeCerramientoInterior);

  bool primera = true;
  ventanas(edificio_, [&](Ventana& v) {
    fila.clear();
    v.ImprimeElementoPDF(fila);
    if (primera) d.EscribeTituloHuecos();
    primera = false;
    d.EscribeHueco(fila);
  });

  primera = true;
  ventanas(edificio_, [&](Ventana& v) {
    if (!tieneObstaculos(v)) return;
    if (primera) d.EscribeTituloObstaculos();
    primera = false;
    fila.clear();
    v.ListaDatos(fila);
    d.EscribeObstaculo(fila);
  });

  primera = true;
  ventanas(edificio_, [&](Ventana& v) {
    if (primera && v.tipoLama != "Ninguno") {
      d.EscribeTituloLamas();
      primera = false;
    }
    fila.clear();
    v.ListaDatosLamas(fila);
    d.EscribeLama(fila);
  });

  Contenedor* huecos = bdHuecos::DameLista(kListaProyecto);
  d.EscribeTituloAcristalamientos();
  catalogo(huecos, [&](ObjetoBase& h) {
    fila.clear();
    h.DameFilaAcristalamiento(fila);
    d.EscribeAcristalamiento(fila);
  });
  d.EscribeTituloMarcos();
  catalogo(huecos, [&](ObjetoBase& h) {
    fila.clear();
    h.DameFilaMarco(fila);
    if (h.EsUtilizado()) d.EscribeMarco(fila);
  });
}

void InformesDemanda::EscribePDFCondiciones(DocumentoPDF& d) {
  d.EscribeTituloComposicion();
  ListaCadenas datos, capas, espesores;
  catalogo(bdCerramientos::DameLista(kListaProyecto), [&](ObjetoBase& c) {
    auto* cerramiento = dynamic_cast<Layers*>(&c);
    if (!cerramiento || !c.EsUtilizado()) return;
    datos.clear();
    capas.clear();
    espesores.clear();
    cerramiento->DameFilaInforme(datos, capas, espesores);
    d.EscribeCerramiento(datos, capas, espesores);
  });

  d.EscribeTituloMateriales();
  catalogo(bdMateriales::DameLista(kListaProyecto), [&](ObjetoBase& m) {
    if (!m.EsUtilizado()) return;
    datos.clear();
    m.ImprimeElementoPDF(datos);
    d.EscribeMaterial(datos);
  });
  d.FinPagina();
  d.NuevaPagina();

  // The conditions the building's spaces use, as each space takes its own (or its
  // floor's, or the building's): the rest of the library is not this building's.
  std::set<std::string> usadas;
  espacios(edificio_, [&](ObjetoBase& e) {
    if (auto* espacio = dynamic_cast<Espacio*>(&e)) usadas.insert(espacio->CondicionEfectiva());
    for (const char* clave : {"SistemaCondiciones", "SpaceCondiciones"}) {
      std::string n;
      e.DamePropiedad(clave, n);
      usadas.insert(n);
    }
  });
  bool primeraCondicion = true;
  catalogo(bdCondicionOperacion::DameInstancia(kListaProyecto), [&](ObjetoBase& c) {
    if (!usadas.count(c.DameNombre())) return;
    if (primeraCondicion) d.EscribeTitulo("Condiciones Operacionales", 1);
    primeraCondicion = false;
    c.ImprimeDescripcionPDF(d);
  });

  d.altoLinea = 0.43f * cm;
  d.FinPagina();
  d.NuevaPagina();

  Contenedor* horarios = bdHorariosAnuales::DameInstancia(kListaProyecto);
  ListaCadenas nombres;
  if (horarios) horarios->LlenaListaHijos(nombres);
  // Each used schedule on a page of its own, the first under the heading: an unused
  // first schedule leaves no heading alone on its page.
  bool primerHorario = true;
  for (size_t i = 0; i < nombres.size(); ++i) {
    ObjetoBase* h = horarios->BuscaPorNombre(nombres[i]);
    if (!h) continue;
    bool utilizado = false;
    h->DamePropiedad("Utilizado", utilizado);
    if (!utilizado) continue;
    if (primerHorario) {
      d.EscribeTitulo("Horarios ", 1);
    } else {
      d.FinPagina();
      d.NuevaPagina();
    }
    primerHorario = false;
    h->ImprimeDescripcionPDF(d);
  }
  d.altoLinea = 0.6f * cm;
}
