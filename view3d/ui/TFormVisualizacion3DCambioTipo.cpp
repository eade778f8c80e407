// Changing the kind of an envelope element from the element menus: a new element of the
// target kind is made in the same space, takes the old one's properties and its kind's
// default construction, and the old element leaves the scene and the space. One element
// from the 3D view's or the tree's menu, or every wall selected in the tree.
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>
#include <cmath>

#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/ListaCadenas.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "model/poligono.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

using Destino = TFormVisualizacion3D::DestinoCambio;

constexpr const char* kConVentanas = "Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo";
constexpr const char* kVecinoMultiplicado = "Elimine el cerramiento, ya que pertenece a un espacio multiplicado";

struct Objetivo {
  int tipo;
  const char* sufijo;
};

Objetivo objetivo(Destino d) {
  switch (d) {
    case Destino::Exterior: return {ParedExterior::kTipo, "_ME"};
    case Destino::Interior: return {ParedInterior::kTipo, "_PI"};
    case Destino::Cubierta: return {MuroCubierta::kTipo, "_CUB"};
    case Destino::Medianera: return {ParedInterior::kTipo, "_MED"};
    case Destino::Terreno: return {ParedContactoTerreno::kTipo, "_TER"};
    case Destino::Trombe: break;
  }
  return {ParedTrombe::kTipo, "_MT"};
}

std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  if (o) o->DamePropiedad(propiedad, v);
  return v;
}

std::string defecto(const char* propiedad) { return texto(Defectos::DameInstancia(), propiedad); }

ListaCadenas hijos(ObjetoBase* o) {
  ListaCadenas l;
  if (auto* c = dynamic_cast<Contenedor*>(o)) c->LlenaListaHijos(l);
  return l;
}

// Horizontal: the vertical part of the unit normal of the vertex list beyond 0.9.
bool horizontal(Muro* m) {
  Coordenadas* c = m->DameCoordenadas();
  const Punto3D* n = c ? c->CalculaNormal() : nullptr;
  return n && std::fabs(n->z) > 0.9f;
}

// The windows of the old element re-created on the new one, the old ones out of the
// scene and destroyed.
void mueveVentanas(Muro* viejo, Muro* nuevo) {
  const std::string base = texto(nuevo, "Nombre") + "_V";
  for (const std::string& n : hijos(viejo)) {
    ObjetoBase* w = viejo->BuscaPorNombre(n);
    if (!w || w == viejo || w->DamePadre() != viejo) continue;
    if (auto* v = dynamic_cast<Ventana*>(nuevo->BuscaPorNombre(nuevo->CreaHijo(base, Ventana::kTipo)))) {
      v->Copia(w);
      v->CalculaGeometria();
    }
    w->Borra3D();
    viejo->QuitaHijo(w);
    delete w;
  }
}

// The space on the other side of a new partition: the last space of the floor whose plan
// outline has a side under the midpoint of the partition's first edge.
void buscaVecino(Muro* nuevo, Espacio* espacio) {
  auto* planta = dynamic_cast<Contenedor*>(espacio->DamePadre());
  if (!planta) return;
  ListaCadenas nombres = hijos(planta);
  const std::string propio = espacio->DameNombre();
  for (auto it = nombres.begin(); it != nombres.end(); ++it)
    if (*it == propio) {
      nombres.erase(it);
      break;
    }
  for (const std::string& n : nombres) {
    auto* otro = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    if (!otro) continue;
    Poligono* contorno = bdPoligonos::DameInstancia()->DamePoligono(texto(otro, "Poligono"));
    if (!contorno) continue;
    // An element of fewer than three vertices has no edge to look from: the partition
    // keeps the neighbour it was given.
    Coordenadas* c = nuevo->DameCoordenadas();
    if (!c || c->DameNumeroPuntos() < 3) return;
    const double x = (double(c->DameX(0)) + c->DameX(1)) / 2.0, y = (double(c->DameY(0)) + c->DameY(1)) / 2.0;
    if (contorno->BuscaLadoCercano(x, y) < 0) continue;
    int multiplicado = 0;
    otro->DamePropiedad("Multiplicado", multiplicado);
    if (multiplicado == 0) nuevo->PonPropiedad("Vecino", texto(otro, "Nombre"));
    else mensajes::muestra(kVecinoMultiplicado, "Error", mensajes::Icono::Error);
  }
}

Muro* muroDe(poligono* nodo) { return nodo ? dynamic_cast<Muro*>(nodo->elemento) : nullptr; }

}  // namespace

bool TFormVisualizacion3D::CambiaTipoMuro(Muro* viejo, DestinoCambio destino) {
  auto* espacio = viejo ? dynamic_cast<Espacio*>(viejo->DamePadre()) : nullptr;
  if (!espacio) return false;
  if (destino == DestinoCambio::Terreno && viejo->NumeroHijos() > 0) {
    mensajes::muestra(kConVentanas, "Información", mensajes::Icono::Informacion);
    return false;
  }
  const Objetivo o = objetivo(destino);
  auto* nuevo = dynamic_cast<Muro*>(espacio->BuscaPorNombre(espacio->CreaHijo(texto(espacio, "Nombre") + o.sufijo, o.tipo)));
  if (!nuevo) return false;
  nuevo->Copia(viejo);

  switch (destino) {
    case DestinoCambio::Exterior:
      nuevo->CalculaGeometria();
      for (const std::string& n : hijos(nuevo))
        if (auto* v = dynamic_cast<Ventana*>(nuevo->BuscaPorNombre(n)); v && v->DamePadre() == nuevo)
          v->CalculaGeometria();
      nuevo->PonPropiedad("Construcción", defecto(horizontal(nuevo) ? "ForjadosExteriores" : "PEConstruccionV"));
      break;
    case DestinoCambio::Interior:
      // The space across a shared side keeps no wall of its own there: one partition.
      if (int lado = -1; Espacio* vecino = espacio->VecinoDeMuro(*viejo, lado))
        for (const ObjetoBase* quitado : vecino->QuitaMurosDeLado(lado))
          for (Muro** campo : {&ElementoActual, &MuroVentana, &ForjadoInterior, &ForjadoExterior, &ForjadoTerreno})
            if (*campo == quitado) *campo = nullptr;
      nuevo->PonPropiedad("Construcción", defecto("ParticionesInterioresConstruccion"));
      nuevo->CalculaGeometria();
      nuevo->RequisitosMinimos = false;
      buscaVecino(nuevo, espacio);
      break;
    case DestinoCambio::Cubierta:
      nuevo->PonPropiedad("Construcción", defecto("CUConstruccion"));
      nuevo->CalculaGeometria();
      mueveVentanas(viejo, nuevo);
      break;
    case DestinoCambio::Medianera:
      nuevo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
      nuevo->PonPropiedad("Construcción", Version::DameInstancia()->DameVersion() == Version::Duskarel
                                              ? std::string("LAY_referencia_CMedianera")
                                              : defecto("MedianerasConstruccion"));
      nuevo->CalculaGeometria();
      nuevo->RequisitosMinimos = true;
      mueveVentanas(viejo, nuevo);
      break;
    case DestinoCambio::Terreno:
      nuevo->CalculaGeometria();
      nuevo->PonPropiedad("Construcción", defecto(horizontal(nuevo) ? "ForjadosTerreno" : "TEConstruccion"));
      break;
    case DestinoCambio::Trombe: nuevo->CalculaGeometria(); break;
  }

  // The old element's windows leave the scene with it; nothing of the form keeps it.
  for (const std::string& n : hijos(viejo))
    if (ObjetoBase* w = viejo->BuscaPorNombre(n); w && w != viejo && w->DamePadre() == viejo) w->Borra3D();
  viejo->Borra3D();
  for (Muro** campo : {&ElementoActual, &MuroVentana, &ForjadoInterior, &ForjadoExterior, &ForjadoTerreno})
    if (*campo == viejo) *campo = nullptr;
  espacio->QuitaHijo(viejo);
  return true;
}

void TFormVisualizacion3D::TerminaCambioTipo() {
  RenderizaVista3D();
  ArbolCambiado();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

void TFormVisualizacion3D::CambiaTipoLista(QTreeWidget* arbol, DestinoCambio destino) {
  if (!arbol) return;
  std::vector<Muro*> muros;
  for (QTreeWidgetItem* n : arbol->selectedItems())
    if (auto* m = dynamic_cast<Muro*>(
            reinterpret_cast<ObjetoBase*>(n->data(0, VentanaArbol::kRolObjeto).value<quintptr>())))
      muros.push_back(m);
  bool cambiado = false;
  for (Muro* m : muros) {
    // The ground target stops at the first element with windows.
    if (destino == DestinoCambio::Terreno && m->NumeroHijos() > 0) {
      mensajes::muestra(kConVentanas, "Información", mensajes::Icono::Informacion);
      break;
    }
    cambiado = CambiaTipoMuro(m, destino) || cambiado;
  }
  if (cambiado) TerminaCambioTipo();
}

void TFormVisualizacion3D::CambiarAMuroExt(poligono* nodo) {
  if (CambiaTipoMuro(muroDe(nodo), DestinoCambio::Exterior)) TerminaCambioTipo();
}
void TFormVisualizacion3D::CambiarAMuroInt(poligono* nodo) {
  if (CambiaTipoMuro(muroDe(nodo), DestinoCambio::Interior)) TerminaCambioTipo();
}
void TFormVisualizacion3D::CambiarAMuroCub(poligono* nodo) {
  if (CambiaTipoMuro(muroDe(nodo), DestinoCambio::Cubierta)) TerminaCambioTipo();
}
void TFormVisualizacion3D::CambiarAMuroTer(poligono* nodo) {
  if (CambiaTipoMuro(muroDe(nodo), DestinoCambio::Terreno)) TerminaCambioTipo();
}
void TFormVisualizacion3D::CambiarAMuroMed(poligono* nodo) {
  if (CambiaTipoMuro(muroDe(nodo), DestinoCambio::Medianera)) TerminaCambioTipo();
}
void TFormVisualizacion3D::CambiarAMuroTrombe(poligono* nodo) {
  if (CambiaTipoMuro(muroDe(nodo), DestinoCambio::Trombe)) TerminaCambioTipo();
}
void TFormVisualizacion3D::CambiarAMuroExtLista(QTreeWidget* arbol) { CambiaTipoLista(arbol, DestinoCambio::Exterior); }
void TFormVisualizacion3D::CambiarAMuroCubLista(QTreeWidget* arbol) { CambiaTipoLista(arbol, DestinoCambio::Cubierta); }
void TFormVisualizacion3D::CambiarAMuroTerLista(QTreeWidget* arbol) { CambiaTipoLista(arbol, DestinoCambio::Terreno); }
void TFormVisualizacion3D::CambiarAMuroMedLista(QTreeWidget* arbol) { CambiaTipoLista(arbol, DestinoCambio::Medianera); }
