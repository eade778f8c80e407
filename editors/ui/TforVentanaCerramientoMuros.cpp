/*
 * Offers one list of closures for several walls and writes the chosen name into each. The
 * constructor fills the combo box with the project closures that fit the whole selection, then
 * hands the shared name to Termina. Aplica does the writing and returns how many walls changed,
 * and Asigna wraps the form's whole life in one call.
 */
#include "editors/ui/TforVentanaCerramientoMuros.h"

#include <QComboBox>
#include <algorithm>
#include <cstdint>

#include "core/Contenedor.h"
#include "core/Idioma.h"
#include "library/bdCerramientos.h"
#include "model/CerramientosDelMuro.h"
#include "model/Muro.h"

namespace {

// The project's own list, the one each wall's dialog offers.
constexpr std::uint8_t kListaProyecto = 3;

std::string construccion(Muro* m) {
  std::string v;
  m->DamePropiedad("Construcción", v);
  return v;
}

std::string grupo(ObjetoBase* c) {
  std::string v;
  c->DamePropiedad("Grupo", v);
  return v;
}

}  // namespace

TforVentanaCerramientoMuros::TforVentanaCerramientoMuros(const std::vector<Muro*>& muros, QWidget* propietario)
    : TforAsignaVarios(propietario, "forVentanaCerramientoMuros",
                       QString::fromUtf8("Composición de cerramiento de %1 elementos").arg(muros.size()),
                       QString::fromStdString(Idioma::DameInstancia()->TraduceParedExterior("Cerramiento")),
                       "cbCerramiento", "lbMuros", Nombres(muros)),
      lbCerramiento(etiqueta_),
      cbCerramiento(lista_),
      lbMuros(elementos_),
      muros_(muros) {
  // The closures that suit every wall, and the one they all share.
  const std::string comun = Comun(muros_, construccion);
  bdCerramientos* lista = bdCerramientos::DameLista(kListaProyecto);
  for (int i = 0; lista && i < lista->NumeroHijos(); ++i) {
    ObjetoBase* c = lista->DameHijo(i);
    const std::string g = grupo(c);
    const bool conviene = std::all_of(muros_.begin(), muros_.end(),
                                      [&](Muro* m) { return cerramientosdelmuro::Conviene(*m, g); });
    // The closure already shared by the walls is listed even when its group does not suit them, so
    // the current choice can still be shown.
    if (conviene || c->DameNombre() == comun) cbCerramiento->addItem(Visible(c->DameNombre()));
  }
  Termina(comun);
}

int TforVentanaCerramientoMuros::Aplica(const std::string& elegida) {
  int cambiados = 0;
  for (Muro* m : muros_) {
    // Walls that already have the chosen closure are neither counted nor marked Modificado: of 5
    // walls with 2 already on it, the result is 3.
    if (construccion(m) == elegida) continue;
    m->PonPropiedad("Construcción", elegida);
    m->PonPropiedad("Modificado", true);
    ++cambiados;
  }
  bdCerramientos* lista = bdCerramientos::DameLista(kListaProyecto);
  ObjetoBase* cerramiento = lista ? lista->BuscaPorNombre(elegida) : nullptr;
  // The closure is marked as used only if some wall took it; the comparison keeps the list object
  // itself from being marked.
  if (cambiados > 0 && cerramiento && cerramiento != lista) cerramiento->PonPropiedad("Utilizado", true);
  return cambiados;
}

int TforVentanaCerramientoMuros::Asigna(const std::vector<Muro*>& muros, QWidget* propietario) {
  // With no walls there is nothing to assign, and all_of over an empty selection would let every
  // closure through.
  if (muros.empty()) return 0;
  TforVentanaCerramientoMuros f(muros, propietario);
  f.exec();
  return f.Cambiados();
}
