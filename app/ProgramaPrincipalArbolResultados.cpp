// The results pane's popup menu and its space-group commands over the demand results
// tree (tvResultados): the group items follow the selected node, and a group is edited
// or deleted from its node under "Agrupaciones".
#include <algorithm>
#include <string>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/ObjetoBase.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/UnionResEspacio.h"

namespace {

const char* const kAgrupaciones = "Agrupaciones";

bool esAgrupaciones(const NodoResultados* n) { return n && n->texto == kAgrupaciones && !n->padre; }

}  // namespace

void ProgramaPrincipal::popupResultadosPopup(NodoResultados* seleccionado) {
  // With nothing selected the menu stays as it last was.
  if (!seleccionado) return;
  bool separador = false, crear = false, editar = false, eliminar = false;
  if (esAgrupaciones(seleccionado)) {
    separador = crear = true;
  } else if (esAgrupaciones(seleccionado->padre)) {
    separador = editar = eliminar = true;
  }
  ventana_.PonVisible("N1", separador);
  ventana_.PonVisible("btnCrearAgrupacion", crear);
  ventana_.PonVisible("btnEditarAgrupacion", editar);
  ventana_.PonVisible("btnEliminarAgrupacion", eliminar);
}

void ProgramaPrincipal::btnEditarAgrupacionClick(NodoResultados* seleccionado) {
  if (!seleccionado) {
    mensajes::muestra("Debe seleccionar un nodo del arbol", "Error", mensajes::Icono::Error);
    return;
  }
  if (auto* grupo = dynamic_cast<UnionResEspacio*>(seleccionado->agrupacion)) grupo->Edita();
}

bool ProgramaPrincipal::btnEliminarAgrupacionClick(NodoResultados* seleccionado) {
  if (!seleccionado || !seleccionado->padre) return false;
  const mensajes::Respuesta r =
      mensajes::muestra("¿Desea eliminar la agrupación " + seleccionado->texto + " ?",
                        "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo);
  if (r != mensajes::Respuesta::Si) return false;
  delete seleccionado->agrupacion;
  seleccionado->agrupacion = nullptr;
  auto& hermanos = seleccionado->padre->hijos;
  hermanos.erase(std::remove_if(hermanos.begin(), hermanos.end(),
                                [seleccionado](const auto& h) { return h.get() == seleccionado; }),
                 hermanos.end());
  return true;
}
