/*
 * Connects the plan editor's commands to modal dialogs, and carries values between the editor's
 * general data, its current floor and the building. The editor holds these commands as replaceable
 * function members; InstalaOrdenesPlantaPlano fills them with lambdas that keep a plain pointer to
 * the editor. The floor dialog can also be put in on its own, which btnCrearPlantaClick does when
 * none is set.
 */
#include "editors/ui/OrdenesPlantaPlano.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "core/ConfiguracionRegional.h"
#include "core/HijosObjeto.h"
#include "editors/ui/TforVentanaAlturaPlanta.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/TforVentanaSombra.h"
#include "editors/ui/VistaDatosGenerales.h"
#include "editors/ui/VistaParedExterior.h"
#include "editors/ui/VistaPlanta.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/ui/vistas/UtilVistas.h"

namespace ordenesplanta {

namespace {

std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

// Null when no floor is current, the editor has no building, or the name belongs to something that
// is not a Planta; callers then skip the floor's part.
Planta* plantaActual(TforVentanaPoligono& editor) {
  if (editor.plantaActual.empty() || !editor.edificio) return nullptr;
  return dynamic_cast<Planta*>(editor.edificio->BuscaPorNombre(editor.plantaActual));
}

}  // namespace

void MuestraDatosGenerales(TforVentanaPoligono& editor) {
  if (!editor.datosGenerales) return;
  {
    // The inner block destroys the dialog before the values are read back below.
    VistaDatosGenerales vista(editor.datosGenerales, &editor);
    vista.Mostrar();
  }
  if (Planta* planta = plantaActual(editor)) {
    const std::string altura = texto(editor.datosGenerales, "Altura espacios");
    if (altura != texto(planta, "AlturaEspacios")) planta->PonPropiedad("AlturaEspacios", altura);
  }
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  for (const char* p : {"Localidad", "Nombre", "Building", "Dia", "Mes"}) {
    // The name field is hidden: a name nobody set is the editor object's own ("Datos"),
    // not a name for the building.
    if (std::string(p) == "Nombre" && editor.datosGenerales->colorNombre == estadovalor::kPorDefecto) continue;
    // Compared as text, so an unchanged value causes no PonPropiedad call on the building.
    const std::string valor = texto(editor.datosGenerales, p);
    if (valor != texto(edificio, p)) edificio->PonPropiedad(p, valor);
  }
}

void AlturaPlanta1Click(TforVentanaPoligono& editor) {
  Planta* planta = plantaActual(editor);
  if (!planta) return;
  TforVentanaAlturaPlanta dialogo(&editor, planta);
  dialogo.exec();
}

void InstalaDialogoPlanta(TforVentanaPoligono& editor) {
  TforVentanaPoligono* e = &editor;
  editor.dialogoPlanta = [e](ObjetoBase* o, const std::vector<std::string>& nombres, const std::string& actual,
                             const std::vector<std::string>& cotas, bool ninguna) {
    auto* planta = dynamic_cast<Planta*>(o);
    // The empty check also protects the cotas.back() calls below.
    if (!planta || cotas.empty() || !e->edificio) return;
    // The tops come in the building's order; the previous-floor list is the selector's.
    const std::vector<ObjetoBase*> plantas = hijos::Todos(e->edificio);
    std::vector<std::string> cotasSelector;
    for (const std::string& n : nombres) {
      // `cotas` holds one top per floor and a closing value, which serves a name not found among
      // the floors. With floors P1, P2, tops {3, 6, 0} and names {P2, P1}, the result is {6, 3,
      // 0}: each top follows its name and the closing 0 stays last.
      std::string cota = cotas.back();
      for (size_t i = 0; i + 1 < cotas.size() && i < plantas.size(); ++i)
        if (plantas[i]->DameNombre() == n) cota = cotas[i];
      cotasSelector.push_back(cota);
    }
    cotasSelector.push_back(cotas.back());
    VistaPlanta vista(planta, e);
    vista.LlenaPlantasAnteriores(nombres, actual);
    // Passed by address: the list is declared before `vista`, so it is still alive while the
    // dialog runs.
    vista.PonReferencia(&cotasSelector);
    if (ninguna) vista.SeleccionaPlantaAnterior("Ninguna");
    vista.Mostrar();
  };
}

void MuestraParedExterior(TforVentanaPoligono& editor, Muro* muro) {
  // A null wall or one of another class opens nothing.
  auto* pared = dynamic_cast<ParedExterior*>(muro);
  if (!pared) return;
  pared->CalculaGeometria();
  VistaParedExterior vista(pared, &editor);
  // Through the base reference, the name is looked up in Vista and not among the derived class's
  // own declarations.
  static_cast<Vista&>(vista).Mostrar();
}

std::string btnCrearPlantaClick(TforVentanaPoligono& editor) {
  // A dialog already put in the editor is kept; InstalaOrdenesPlantaPlano, by contrast, replaces
  // it.
  if (!editor.dialogoPlanta) InstalaDialogoPlanta(editor);
  editor.btnCrearPlantaClick();
  return editor.plantaActual;
}

void InstalaOrdenesPlantaPlano(TforVentanaPoligono& editor) {
  InstalaDialogoPlanta(editor);
  TforVentanaPoligono* e = &editor;
  editor.muestraDatosGenerales = [e] { MuestraDatosGenerales(*e); };
  editor.editaAlturas = [e] { AlturaPlanta1Click(*e); };
  editor.editaSombra = [](Sombra* sombra) { TforVentanaSombra::EditaSombra(sombra); };
}

}  // namespace ordenesplanta
