/*
 * Offers the opening types of the project's list in a form inherited from TforAsignaVarios and
 * writes the chosen one to the windows that differ. Asigna is the way in: it runs the form modally
 * on the stack and returns the base's count. Aplica is the override that does the writing.
 */
#include "editors/ui/TforVentanaHuecoVentanas.h"

#include <QComboBox>
#include <cstdint>

#include "core/Idioma.h"
#include "library/bdHuecos.h"
#include "model/Ventana.h"

namespace {

// The project's own list, the one each window's dialog offers.
constexpr std::uint8_t kListaProyecto = 3;

std::string hueco(Ventana* v) {
  std::string h;
  v->DamePropiedad("Hueco", h);
  return h;
}

}  // namespace

// The base is constructed before the members, so etiqueta_, lista_ and elementos_ can be copied
// here under this form's own names.
TforVentanaHuecoVentanas::TforVentanaHuecoVentanas(const std::vector<Ventana*>& ventanas, QWidget* propietario)
    : TforAsignaVarios(propietario, "forVentanaHuecoVentanas",
                       QString::fromUtf8("Tipo de hueco de %1 elementos").arg(ventanas.size()),
                       "Tipo de " + QString::fromStdString(Idioma::DameInstancia()->TraduceValores("Hueco")),
                       "cbHueco", "lbVentanas", Nombres(ventanas)),
      lbHueco(etiqueta_),
      cbHueco(lista_),
      lbVentanas(elementos_),
      ventanas_(ventanas) {
  ListaCadenas tipos;
  if (bdHuecos* lista = bdHuecos::DameLista(kListaProyecto)) lista->LlenaListaHijos(tipos);
  for (const std::string& t : tipos) cbHueco->addItem(Visible(t));
  Termina(Comun(ventanas_, hueco));
}

int TforVentanaHuecoVentanas::Aplica(const std::string& elegido) {
  int cambiadas = 0;
  for (Ventana* v : ventanas_) {
    // Windows that already have the type are skipped, so the count holds real changes: with types
    // A, B, B and B chosen, one window is written and 1 is returned.
    if (hueco(v) == elegido) continue;
    v->PonPropiedad("Hueco", elegido);
    ++cambiadas;
  }
  bdHuecos* lista = bdHuecos::DameLista(kListaProyecto);
  ObjetoBase* tipo = lista ? lista->BuscaPorNombre(elegido) : nullptr;
  // The type is marked as used only if a window changed and the search found something other than
  // the list itself.
  if (cambiadas > 0 && tipo && tipo != lista) tipo->PonPropiedad("Utilizado", true);
  return cambiadas;
}

int TforVentanaHuecoVentanas::Asigna(const std::vector<Ventana*>& ventanas, QWidget* propietario) {
  if (ventanas.empty()) return 0;
  TforVentanaHuecoVentanas f(ventanas, propietario);
  f.exec();
  return f.Cambiados();
}
