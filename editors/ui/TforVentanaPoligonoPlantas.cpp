// The plants of the plan editor: choosing the current plant and space, the elevation, a
// new plant with its outline (and what it takes from the plant below), and deleting a
// plant with everything drawn on it.
#include <cstdio>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "core/ConfiguracionRegional.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "core/ObjetoBase.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/MapaBitsImagen.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {

// These are Windows virtual-key codes, compared with the int the KeyDown handlers receive.
// Qt::Key_Return and Qt::Key_Delete have other values, so a caller holding a Qt key must translate
// it first.
constexpr int kTeclaIntro = 13;
constexpr int kTeclaSupr = 46;

// General float format, 15 significant digits, with the regional separator.
std::string general15(float valor) {
  // The float is widened to double before printing, so 15 digits also show its binary rounding:
  // 2.5 prints as 2.5, but 2.7f prints as 2.70000004768372.
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.15g", static_cast<double>(valor));
  std::string r = texto;
  for (char& c : r)
    if (c == '.') c = ConfiguracionRegional::DameSeparadorDecimal();
  return r;
}

}  // namespace

// Makes the plant chosen in the combo the current one and reloads what depends on it: elevation,
// space list, outline and drawing. It returns at once when the text is already plantaActual, so
// handlers can move the combo and then call it directly without a second reload.
void TforVentanaPoligono::cbListaPlantasChange() {
  const std::string texto = aModelo(cbListaPlantas->currentText());
  if (texto == plantaActual) return;
  LevantaBotones({btnCrearEspacio, btnPoliLinea});
  LimpiaVertices();
  plantaActual = texto;
  BuscaModelo();
  if (plantaActual.empty()) {
    DibujaFondo();
    espacioActual.clear();
    cbEspacio->clear();
    poligonoActual = nullptr;
    numVertices = 0;
    LimpiaVertices();
    DibujaFondo();
    MuestraDibujo();
    return;
  }
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta) return;
  edCota->setText(aQt(fijo(realDe(planta, "Z"), 1)));
  std::vector<ObjetoBase*> espacios = hijos::Todos(planta);
  // espacioActual is not cleared with the combo: its old value is looked up again below, so a
  // space of the same name in the new plant stays chosen.
  cbEspacio->clear();
  poligonoActual = contornoDe(bdPoligonos_, planta);
  if (espacios.empty()) {
    if (poligonoActual && poligonoActual->DameNumeroVertices() > 0) {
      MuestraVertices();
    } else {
      numVertices = 0;
      PonFilas(2);
      LimpiaVertices();
    }
    Redibuja();
    return;
  }
  // The blank first entry stands for the plant itself; cbEspacioChange reads an empty text as "use
  // the plant's outline".
  cbEspacio->addItem(QString());
  for (ObjetoBase* e : espacios) cbEspacio->addItem(aQt(e->DameNombre()));
  // findText gives -1 when this plant has no space of that name, and the choice then falls back to
  // the blank entry at 0.
  const int indice = espacioActual.empty() ? 0 : cbEspacio->findText(aQt(espacioActual));
  cbEspacio->setCurrentIndex(indice < 0 ? 0 : indice);
  espacioActual = aModelo(cbEspacio->currentText());
  if (poligonoActual) MuestraVertices();
  Redibuja();
}

// Switches poligonoActual between the plant's outline (blank entry) and the chosen space's, then
// draws it over the plan, blue for a plant and red for a space. With no outline found,
// poligonoActual stays null and the drawing is left as it was.
void TforVentanaPoligono::cbEspacioChange() {
  const std::string texto = aModelo(cbEspacio->currentText());
  if (texto == espacioActual) return;
  espacioActual = texto;
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (espacioActual.empty()) {
    poligonoActual = contornoDe(bdPoligonos_, planta);
  } else {
    ObjetoBase* espacio = planta ? planta->BuscaPorNombre(espacioActual) : nullptr;
    poligonoActual = contornoDe(bdPoligonos_, espacio);
  }
  if (!poligonoActual) return;
  numVertices = poligonoActual->DameNumeroVertices();
  MuestraVertices();
  Redibuja();
  {
    // The braces destroy mapa before the window lines are drawn and the plan is shown.
    MapaBitsImagen mapa(dibujo_);
    poligonoActual->Dibuja(mapa, espacioActual.empty() ? kAzul : kRojo, origenX, origenY, escala);
  }
  DibujaLineasVentana();
  MuestraDibujo();
}

// Only Enter stores the elevation; text typed and left without it does not reach the plant. The
// text is passed on as typed, with no conversion here.
void TforVentanaPoligono::edCotaKeyDown(int tecla) {
  if (tecla != kTeclaIntro || plantaActual.empty()) return;
  BuscaModelo();
  if (ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(plantaActual) : nullptr) {
    planta->PonPropiedad("Z", aModelo(edCota->text()));
    MarcaCambio();
  }
}

void TforVentanaPoligono::btnCrearPlantaClick() {
  LevantaBotones({btnCrearEspacio, btnPoliLinea, btnLinea, btnLineaCubierta, btnSombra, btnVentana});
  LimpiaVertices();
  BuscaModelo();
  if (!edificio) return;
  ++plantasCreadas;
  const std::string propuesto = "Planta_" + std::to_string(plantasCreadas);
  // CreaHijo returns the name given to the child, and the lookup uses that name instead of the
  // proposed one.
  const std::string nombre = edificio->CreaHijo(propuesto, 1);
  ObjetoBase* planta = edificio->BuscaPorNombre(nombre);
  if (!planta) return;
  MarcaCambio();
  // The tops of the plants there were: where the new one may sit.
  std::vector<std::string> referencias;
  std::vector<ObjetoBase*> plantas = hijos::Todos(edificio);
  // The new plant is taken to be the last child, so the loop stops one short of the end. A plant
  // with Z 3 and AlturaEspacios 2.5 offers 5.5.
  for (size_t i = 0; i + 1 < plantas.size(); ++i) {
    float z = 0, altura = 0;
    plantas[i]->DamePropiedad("Z", z);
    plantas[i]->DamePropiedad("AlturaEspacios", altura);
    referencias.push_back(general15(z + altura));
  }
  referencias.push_back("0.000");
  edCota->setText("0.000");
  if (dialogoPlanta) {
    std::vector<std::string> entradas;
    for (int i = 0; i < cbListaPlantas->count(); ++i) entradas.push_back(aModelo(cbListaPlantas->itemText(i)));
    dialogoPlanta(planta, entradas, plantaActual, referencias, plantaActual.empty());
  }
  // The name is read again because the dialog receives the plant itself and may have renamed it;
  // the combo entry and the outline's name both derive from it.
  const std::string nombreFinal = planta->DameNombre();
  cbListaPlantas->addItem(aQt(nombreFinal));
  cbListaPlantas->model()->sort(0);
  // Sorting moves the entries, so the new one is found by its text and not by its position.
  cbListaPlantas->setCurrentIndex(cbListaPlantas->findText(aQt(nombreFinal)));
  const std::string nombrePoligono = bdPoligonos_->CreaHijo(nombreFinal + "_Poligono", 9);
  poligonoActual = dynamic_cast<Poligono*>(bdPoligonos_->BuscaPorNombre(nombrePoligono));
  planta->PonPropiedad("Poligono", nombrePoligono);
  cbListaPlantasChange();
  cbEspacio->clear();
  cbEspacio->addItem(QString());
  // For a plant without spaces cbListaPlantasChange leaves espacioActual untouched, so a name from
  // the previous plant has to be dropped here.
  espacioActual.clear();
  // AceptarCosas decides what is taken from the plant below: 0 nothing, any other value its
  // outline, 2 also its spaces, 3 also one space covering the plant. The outline must come first,
  // because EspacioIgualAPlanta gives up on fewer than three vertices.
  int aceptar = 0;
  planta->DamePropiedad("AceptarCosas", aceptar);
  if (aceptar != 0) cbPlantaAnteriorClick();
  if (aceptar == 2) btnAceptarEspaciosAnterioresClick();
  // "Crear espacio igual a la planta" with a model floor: one space on the outline taken.
  if (aceptar == 3) EspacioIgualAPlanta(planta);
}

// The plant's outline is fetched before NuevoEspacio, after which poligonoActual is expected to be
// the new space's outline and receives the copy.
void TforVentanaPoligono::EspacioIgualAPlanta(ObjetoBase* planta) {
  Poligono* contorno = contornoDe(bdPoligonos_, planta);
  if (!contorno || contorno->DameNumeroVertices() < 3) return;
  ObjetoBase* espacio = NuevoEspacio(planta, cadena(planta, "Nombre") + "_E");
  if (!espacio || !poligonoActual) return;
  poligonoActual->Copia(contorno);
  MarcaCambio();
  // Keeps index 0 for the blank entry, so the plant can still be chosen once it has spaces.
  if (cbEspacio->count() == 0) cbEspacio->addItem(QString());
  cbEspacio->addItem(aQt(espacio->DameNombre()));
  cbEspacio->setCurrentIndex(cbEspacio->count() - 1);
  cbEspacioChange();
  Redibuja();
}

// Copies the outline of the plant named in PlantaAnterior over poligonoActual, whichever outline
// that is at the time; btnCrearPlantaClick calls it with the new plant's outline current. It does
// nothing when the name finds no plant, finds this same plant, or leads to the outline being
// edited.
void TforVentanaPoligono::cbPlantaAnteriorClick() {
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta) return;
  ObjetoBase* anterior = edificio->BuscaPorNombre(cadena(planta, "PlantaAnterior"));
  if (!anterior || anterior == planta) return;
  Poligono* contorno = contornoDe(bdPoligonos_, anterior);
  if (!contorno || !poligonoActual || contorno == poligonoActual) return;
  poligonoActual->Copia(contorno);
  MarcaCambio();
  MuestraVertices();
  Redibuja();
}

// Ownership differs by level: a window is only detached by QuitaHijo and must be deleted here,
// while the space destroys the element itself. The windows therefore go first, and elemento must
// not be used after the last line.
void TforVentanaPoligono::QuitaElemento(ObjetoBase* espacio, ObjetoBase* elemento) {
  elemento->Borra3D();
  for (ObjetoBase* ventana : hijos::Todos(elemento)) {
    ventana->Borra3D();
    elemento->QuitaHijo(ventana);
    delete ventana;
  }
  // The space destroys the element, and its outline when nothing else uses it.
  espacio->QuitaHijo(elemento);
}

void TforVentanaPoligono::btnEliminarPlantaClick() {
  numVertices = 0;
  LimpiaVertices();
  PonFilas(2);
  if (plantaActual.empty()) return;
  BuscaModelo();
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta) return;
  if (mensajes::muestra("¿Está seguro de que desea eliminar la planta " + texto1252::aUtf8(plantaActual) + "?",
                        "Confirmación", mensajes::Icono::Pregunta,
                        mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  // Finds an outline through its owner's label, so it must run before that owner is deleted.
  // poligonoActual is cleared if it points to the outline, and the comparison with bdPoligonos_
  // keeps the list itself from being deleted.
  auto quitaContorno = [this](ObjetoBase* o) {
    if (ObjetoBase* p = bdPoligonos_->BuscaPorNombre(o->DameEtiqueta()); p && p != bdPoligonos_) {
      if (p == poligonoActual) poligonoActual = nullptr;
      bdPoligonos_->QuitaHijo(p);
      delete p;
    }
  };
  // Teardown runs from the inside out: elements, then the space's 3D and outline, then the space.
  // Deleting a space first would leave its elements unreachable.
  for (ObjetoBase* espacio : hijos::Todos(planta)) {
    for (ObjetoBase* elemento : hijos::Todos(espacio)) QuitaElemento(espacio, elemento);
    espacio->Borra3D();
    quitaContorno(espacio);
    planta->QuitaHijo(espacio);
    delete espacio;
  }
  planta->Borra3D();
  quitaContorno(planta);
  bdLineas_ = bdLineas::DameInstancia();
  // Lines are tied to a plant only by its name in OWNERF, so this pass needs plantaActual to still
  // hold the deleted plant's name.
  for (ObjetoBase* o : hijos::Todos(bdLineas_))
    if (auto* linea = dynamic_cast<Linea*>(o); linea && linea->OWNERF == plantaActual) {
      if (linea == lineaSeleccionada) lineaSeleccionada = nullptr;
      bdLineas_->QuitaHijo(linea);  // the list destroys it
    }
  edificio->QuitaHijo(planta);
  delete planta;
  MarcaCambio();
  cbListaPlantas->removeItem(cbListaPlantas->findText(aQt(plantaActual)));
  // With no plants left, index -1 gives an empty text and cbListaPlantasChange takes its no-plant
  // branch.
  cbListaPlantas->setCurrentIndex(cbListaPlantas->count() > 0 ? 0 : -1);
  espacioActual.clear();
  poligonoActual = nullptr;
  cbListaPlantasChange();
}

void TforVentanaPoligono::cbListaPlantasKeyDown(int tecla) {
  if (tecla == kTeclaSupr) btnEliminarPlantaClick();
}

// A first plant is one whose PlantaAnterior holds the word "Ninguna"; an unknown name answers
// false.
bool TforVentanaPoligono::EsPlantaInicial(const std::string& nombre) {
  BuscaModelo();
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(nombre) : nullptr;
  return planta && cadena(planta, "PlantaAnterior") == "Ninguna";
}

// "Next" means the order of the building's children, not elevation. Of three plants, the one at
// index 1 has a next (2 < 3) and the one at index 2 has none.
bool TforVentanaPoligono::TienePlantaSiguiente() {
  BuscaModelo();
  if (!edificio || plantaActual.empty()) return false;
  std::vector<ObjetoBase*> plantas = hijos::Todos(edificio);
  for (size_t i = 0; i < plantas.size(); ++i)
    if (plantas[i]->DameNombre() == plantaActual) return i + 1 < plantas.size();
  return false;
}

// The roof is recognised by name alone: space "P1_E" has one if it has a child called "TechoP1_E".
// Without both a plant and a space chosen the answer is false.
bool TforVentanaPoligono::TieneTecho() {
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  ObjetoBase* espacio = planta && !espacioActual.empty() ? planta->BuscaPorNombre(espacioActual) : nullptr;
  return espacio && hijos::Llamado(*espacio, "Techo" + espacioActual);
}
