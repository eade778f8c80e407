// The spaces of the plan editor: a new space with its outline drawn next, deleting a
// space with its elements, its kind, and the copy of the spaces of the plant below.
#include <cctype>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "core/ObjetoBase.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaNombre.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {

// Creates, deletes, classifies and copies the spaces of the current plant, keeping in step the
// space under its plant, its outline in bdPoligonos_ and its entry in cbEspacio. NuevoEspacio is
// the shared maker: the tool and the copy both go through it, and it leaves the new outline in
// poligonoActual for the caller to draw or fill. Handlers look up plant and space again by name,
// from plantaActual and espacioActual. Removal takes the outline before the space, and
// espacioActual is cleared only after its list entry has been found by it.
constexpr int kTeclaSupr = 46;

// The side (from 0) an "ESPCO-V<n>" origin names; -1 when it names none.
int ladoDeOrigen(const std::string& origen) {
  static const std::string kPrefijo = "ESPCO-V";
  if (origen.compare(0, kPrefijo.size(), kPrefijo) != 0) return -1;
  int lado = 0;
  size_t i = kPrefijo.size();
  if (i >= origen.size()) return -1;
  // Digits after the prefix count sides from 1 and whatever follows them is ignored: "ESPCO-V3"
  // gives 2 and "ESPCO-V12x" gives 11.
  for (; i < origen.size() && std::isdigit(static_cast<unsigned char>(origen[i])); ++i) {
    lado = lado * 10 + (origen[i] - '0');
    // Stopping above 100000 keeps the next multiplication by ten well inside an int, however long
    // the digits run.
    if (lado > 100000) return -1;
  }
  // No digit at all leaves i at the prefix's end, and "ESPCO-V0" leaves lado at 0; both count as
  // naming no side.
  return i == kPrefijo.size() || lado == 0 ? -1 : lado - 1;
}

bool esVertical(const std::string& origen) { return origen != "TECHO" && origen != "SUELO"; }

}  // namespace

ObjetoBase* TforVentanaPoligono::NuevoEspacio(ObjetoBase* planta, const std::string& nombrePedido) {
  auto* contenedor = dynamic_cast<Contenedor*>(planta);
  if (!contenedor) return nullptr;
  const std::string nombre = contenedor->CreaHijo(nombrePedido, 2);
  ObjetoBase* espacio = hijos::Llamado(*planta, nombre);
  if (!espacio) return nullptr;
  espacio->PonPropiedad("Altura", cadena(planta, "AlturaEspacios"));
  const std::string nombrePoligono = bdPoligonos_->CreaHijo(nombre + "_Poligono", 9);
  poligonoActual = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(nombrePoligono));
  // The space refers to its outline by name; the optional ponPoligono hook is handed the object as
  // well, which is null if the cast above failed.
  espacio->PonPropiedad("Poligono", nombrePoligono);
  if (const auto& ponPoligono = Planta::DameOperacionesEspacio().ponPoligono) ponPoligono(*espacio, poligonoActual);
  return espacio;
}

// Returns true only when it removed the space. One with three vertices or with an element of its
// own stays, and nothing happens when espacioActual is empty or not in this plant.
bool TforVentanaPoligono::QuitaEspacioSinContorno(ObjetoBase* planta) {
  // A space whose outline was never closed would reach the engine without geometry.
  ObjetoBase* espacio = planta && !espacioActual.empty() ? hijos::Llamado(*planta, espacioActual) : nullptr;
  Poligono* contorno = contornoDe(bdPoligonos_, espacio);
  auto* conHijos = dynamic_cast<Contenedor*>(espacio);
  if (!espacio || (contorno && contorno->DameNumeroVertices() >= 3) || (conHijos && conHijos->NumeroHijos() > 0))
    return false;
  if (contorno) {
    bdPoligonos_->QuitaHijo(contorno);
    delete contorno;
  }
  planta->QuitaHijo(espacio);
  delete espacio;
  // espacioActual is the key to the list entry, so it is cleared after this; index 0 is the blank
  // entry that stands for the plant, whose outline becomes the current one.
  cbEspacio->removeItem(cbEspacio->findText(aQt(espacioActual)));
  cbEspacio->setCurrentIndex(0);
  espacioActual.clear();
  poligonoActual = contornoDe(bdPoligonos_, planta);
  numVertices = poligonoActual ? poligonoActual->DameNumeroVertices() : 0;
  MuestraVertices();
  Redibuja();
  return true;
}

void TforVentanaPoligono::btnCrearEspacioClick(bool conEmisor) {
  LevantaBotones({btnLinea, btnLineaCubierta});
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  // A click that puts the tool up ends the drawing and never starts a space.
  if (conEmisor && (Abajo(btnPoliLinea) || !Abajo(btnCrearEspacio))) {
    LevantaBotones({btnCrearEspacio, btnPoliLinea});
    QuitaEspacioSinContorno(planta);
    return;
  }
  if (!planta) {
    PonAbajo(btnCrearEspacio, false);
    return;
  }
  // The right button starts the next space: one left without an outline goes.
  if (!conEmisor) QuitaEspacioSinContorno(planta);
  // A plant named "P01" proposes "P01_E"; it is used as it stands unless automatic names are off.
  std::string pedido = cadena(planta, "Nombre") + "_E";
  if (Defectos::DameInstancia()->NombresAutomaticos == 0) {
    if (pideNombre) {
      pedido = pideNombre();
    } else {
      TforVentanaNombre dialogo(this, pedido);
      dialogo.exec();
    }
  }
  ObjetoBase* espacio = NuevoEspacio(planta, pedido);
  if (!espacio) return;
  MarcaCambio();
  // Entry 0 must be the blank one, since the removal code selects index 0 to go back to the plant.
  if (cbEspacio->count() == 0) cbEspacio->addItem(QString());
  cbEspacio->addItem(aQt(espacio->DameNombre()));
  cbEspacio->setCurrentIndex(cbEspacio->count() - 1);
  // Kept aside because cbEspacioChange reacts to the selection; putting it back afterwards makes
  // sure the vertices drawn next go to this outline.
  Poligono* nuevo = poligonoActual;
  Redibuja();
  cbEspacioChange();
  poligonoActual = nuevo;
  numVertices = 0;
  // With both buttons down, the next press of the space tool meets the test at the top and ends
  // the drawing.
  PonAbajo(btnCrearEspacio, true);
  PonAbajo(btnPoliLinea, true);
}

void TforVentanaPoligono::btnEliminarEspacioClick() {
  PonAbajo(btnCrearEspacio, false);
  if (espacioActual.empty()) return;
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  ObjetoBase* espacio = planta ? hijos::Llamado(*planta, espacioActual) : nullptr;
  if (!espacio) return;
  // The windows of its walls go with the space: the question says how many.
  int ventanas = 0;
  for (ObjetoBase* elemento : hijos::Todos(espacio))
    for (ObjetoBase* h : hijos::Todos(elemento)) ventanas += dynamic_cast<Ventana*>(h) != nullptr;
  const std::string conVentanas =
      ventanas == 0 ? "" : ventanas == 1 ? "\nSe elimina con él la ventana de sus muros."
                                         : "\nSe eliminan con él las " + std::to_string(ventanas) + " ventanas de sus muros.";
  if (mensajes::muestra("¿Está seguro de que desea eliminar el espacio " + texto1252::aUtf8(espacioActual) + "?" +
                            conVentanas,
                        "Confirmación", mensajes::Icono::Pregunta,
                        mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  // Elements go while their space still exists, and the outline is looked up through the space, so
  // deleting the space has to come last.
  for (ObjetoBase* elemento : hijos::Todos(espacio)) QuitaElemento(espacio, elemento);
  espacio->Borra3D();
  if (Poligono* contorno = contornoDe(bdPoligonos_, espacio)) {
    bdPoligonos_->QuitaHijo(contorno);
    delete contorno;
  }
  planta->QuitaHijo(espacio);
  delete espacio;
  MarcaCambio();
  cbEspacio->removeItem(cbEspacio->findText(aQt(espacioActual)));
  espacioActual.clear();
  poligonoActual = contornoDe(bdPoligonos_, planta);
  cbEspacio->setCurrentIndex(0);
  cbEspacio->setEditText(QString());
  cbEspacioChange();
  numVertices = poligonoActual ? poligonoActual->DameNumeroVertices() : 0;
  if (poligonoActual) MuestraVertices();
  else LimpiaVertices();
  Redibuja();
}

void TforVentanaPoligono::cbEspacioKeyDown(int tecla) {
  if (tecla == kTeclaSupr) btnEliminarEspacioClick();
}

void TforVentanaPoligono::MarcaTipoEspacio(QAction* item, const char* tipo) {
  // Choosing the kind already ticked ends here, so it neither rewrites the property nor marks the
  // model as changed.
  if (item->isChecked()) return;
  for (QAction* a : {btnAcondicionado, btnNoAcondicionado, btnNoHabitable}) a->setChecked(a == item);
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  ObjetoBase* espacio = planta && !espacioActual.empty() ? hijos::Llamado(*planta, espacioActual) : nullptr;
  if (!espacio) return;
  espacio->PonPropiedad("TipoEspacio", std::string(tipo));
  MarcaCambio();
}

// PreparaMenuEspacio compares these stored texts letter by letter to set the ticks; "No
// acondicionado" is not the menu's "No Acondicionado".
void TforVentanaPoligono::btnAcondicionadoClick() { MarcaTipoEspacio(btnAcondicionado, "Acondicionado"); }
void TforVentanaPoligono::btnNoAcondicionadoClick() { MarcaTipoEspacio(btnNoAcondicionado, "No acondicionado"); }
void TforVentanaPoligono::btnNoHabitableClick() { MarcaTipoEspacio(btnNoHabitable, "No habitable"); }

void TforVentanaPoligono::btnAceptarEspaciosAnterioresClick() {
  // Disabled before any check, so a second click cannot copy the spaces twice.
  btnAceptarEspaciosAnteriores->setEnabled(false);
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta) return;
  const std::string nombreAnterior = cadena(planta, "PlantaAnterior");
  if (nombreAnterior == "Ninguna") return;
  ObjetoBase* anterior = edificio->BuscaPorNombre(nombreAnterior);
  if (!anterior || anterior == planta) return;
  std::vector<std::string> nuevos;
  for (ObjetoBase* origen : hijos::Todos(anterior)) {
    Poligono* contorno = contornoDe(bdPoligonos_, origen);
    ObjetoBase* espacio = NuevoEspacio(planta, cadena(planta, "Nombre") + "_E");
    if (!espacio) continue;
    nuevos.push_back(espacio->DameNombre());
    MarcaCambio();
    if (contorno && poligonoActual) poligonoActual->Copia(contorno);
    // NuevoEspacio already called this hook, but with an outline still empty; it is repeated now
    // that the vertices are in.
    if (const auto& ponPoligono = Planta::DameOperacionesEspacio().ponPoligono) ponPoligono(*espacio, poligonoActual);
    MuestraVertices();
    for (ObjetoBase* elemento : hijos::Todos(origen)) {
      const int tipo = elemento->DameTipo();
      // Of these, 5 is generated as an interior wall and 3 and 41 as exterior ones, each keeping
      // its own code; windows are copied from 3 alone.
      if (tipo != 3 && tipo != 41 && tipo != 5) continue;
      const std::string origenElemento = cadena(elemento, "Origen");
      if (!esVertical(origenElemento)) continue;
      const int lado = ladoDeOrigen(origenElemento);
      if (lado < 0) {
        std::cerr << "Plano: " << elemento->DameNombre() << " no dice su lado (" << origenElemento << "); no se copia\n";
        continue;
      }
      // The side goes in before GeneraCerramientos runs, as in MuroDeLaVentana: origin "ESPCO-V3"
      // sets 2.
      espacio->PonPropiedad("Contorno", lado);
      auto* muro = dynamic_cast<Muro*>(espacio->GeneraCerramientos(tipo == 5 ? "ParedInterior" : "ParedExterior",
                                                                    static_cast<std::uint8_t>(tipo)));
      if (!muro) continue;
      muro->CalculaGeometria();
      if (tipo != 3) continue;
      for (ObjetoBase* ventana : hijos::Todos(elemento)) {
        const std::string nombreVentana = muro->CreaHijoVentana(cadena(muro, "Nombre") + "_V", 0, 4);
        ObjetoBase* copia = hijos::Llamado(*muro, nombreVentana);
        if (!copia) {
          std::cerr << "Plano: la ventana " << nombreVentana << " no se pudo crear; se sigue sin ella\n";
          continue;
        }
        copia->Copia(ventana);
      }
    }
    // Both faces of the slab are made here: the new space gets the floor and the space it came
    // from gets the ceiling, so the copy also changes the plant below.
    for (auto [palabra, dueno] : {std::pair{"SueloInterior", espacio}, std::pair{"TechoInterior", origen}})
      if (auto* m = dynamic_cast<Muro*>(dueno->GeneraCerramientos(palabra, 5))) m->CalculaGeometria();
  }
  // One empty entry, the plant itself, however the list was left.
  cbEspacio->clear();
  cbEspacio->addItem(QString());
  for (const std::string& n : nuevos) cbEspacio->addItem(aQt(n));
  Redibuja();
}
