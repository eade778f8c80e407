/*
 * Turns a chosen file into a plan held by the plans library, with one branch for drawings and one
 * for pictures. A drawing is read completely before the library gets a new child, so a failed
 * reading leaves nothing to undo; a failure after that point goes through descarta.
 */
#include "editors/ui/CargaPlanoFondo.h"

#include <vtkPolyData.h>

#include "editors/plans/LeerDXF.h"
#include "editors/ui/LineasDXF.h"
#include "editors/ui/Plano.h"
#include "editors/ui/TforVentanaUnidadesDXF.h"
#include "model/bdPlanos.h"

namespace planofondo {

namespace {

Plano* nuevoPlano(bdPlanos* planos) {
  // CreaHijo gives back a name, not the object, so the child is looked up by it; an empty name
  // means none was made.
  const std::string nombre = planos->CreaHijo("Plano", Plano::kTipo);
  return nombre.empty() ? nullptr : dynamic_cast<Plano*>(planos->BuscaPorNombre(nombre));
}

// Out of the library first, so no entry is left pointing at the deleted plan.
void descarta(bdPlanos* planos, Plano* plano) {
  planos->QuitaHijo(plano);
  delete plano;
}

}  // namespace

Plano* Carga(const Peticion& p) {
  bdPlanos* planos = bdPlanos::DameInstancia();
  if (p.dxf) {
    float unidad = 1.0f;
    if (p.pideUnidad) {
      unidad = p.pideUnidad();
    } else {
      TforVentanaUnidadesDXF forma(p.propietario, &unidad);
      forma.exec();
    }
    // The negated test also refuses NaN, which `unidad <= 0` would let through.
    if (!(unidad > 0)) return nullptr;
    LeerDXF lector;
    vtkSmartPointer<vtkPolyData> lineas =
        p.eligeCapas ? (lector.LeeConCapas(p.fichero, unidad, p.eligeCapas) ? LineasVtk(lector) : nullptr)
                     : LeeConCapas(lector, p.fichero, unidad);
    if (!lineas) return nullptr;
    Plano* plano = nuevoPlano(planos);
    if (!plano) return nullptr;
    plano->tipoPlano = 1;
    if (!plano->CreaActor(p.ventana, p.cota, lineas, lector.xMin, lector.xMax, lector.yMin, lector.yMax, lector.capas)) {
      descarta(planos, plano);
      return nullptr;
    }
    plano->fichero = p.fichero;
    plano->unidad = unidad;
    return plano;
  }
  Plano* plano = nuevoPlano(planos);
  if (!plano) return nullptr;
  plano->tipoPlano = 0;
  if (!plano->CargaImagen(p.fichero, p.ventana, p.cota)) {
    descarta(planos, plano);
    return nullptr;
  }
  return plano;
}

}  // namespace planofondo
