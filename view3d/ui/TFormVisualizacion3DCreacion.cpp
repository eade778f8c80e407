// Creating floors and spaces in the 3D view: the floor made in the model and its dialog,
// the space named and given its outline, the outline drawn vertex by vertex, and the
// "Nuevo Elemento" and "Fin" items that finish the element being drawn.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/ListaCadenas.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TforVentanaNombre.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaPlanta.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

// Runs the drawing of floors and spaces as toolbar modes. A click creates the model element, gives
// it a polygon in the library, makes that polygon PoligonoActual and leaves the polyline mode on.
// A second click, "Nuevo Elemento" or "Fin" ends the element, and the vertex count decides its
// fate: under three it is taken out of the model, otherwise it stays. The methods share
// NombrePlantaActual, NombreEspacioActual and PoligonoActual, which must change together, and the
// mode flags, which must agree with the checked buttons.
constexpr int kPlanta = 1;
constexpr int kEspacio = 2;
constexpr int kPoligono = 9;

void marcaModificado() { Cambios::DameInstancia()->PonIndicador("Cambios", true); }

// QString::fromStdString reads UTF-8, so model text is converted first; m() does the reverse for
// widget text going to the model. A name that skips either step stops matching as soon as it holds
// an accented letter.
QString q(const std::string& modelo) { return QString::fromStdString(texto1252::aUtf8(modelo)); }
std::string m(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

// A null polygon counts as zero vertices, so a missing outline and one with two vertices both fall
// under the "fewer than three" tests.
int vertices(Poligono* p) { return p ? p->DameNumeroVertices() : 0; }

// A polygon of the library goes with the element that dropped it (already out of the
// building), unless another element of the building still uses it.
void sueltaPoligono(const std::string& nombre) {
  if (nombre.empty() || nombre == "Ninguno") return;
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  Poligono* p = lista->DamePoligono(nombre);
  if (!p) return;
  Edificio* e = Edificio::DameInstanciaExistente();
  // One use is enough to keep the polygon because the element that dropped it no longer counts.
  // Called before the element leaves the building, this would count that element too and never
  // free the polygon.
  if (e && e->CuentaUsosPoligono(nombre) >= 1) return;
  lista->QuitaHijo(p);
  delete p;
}

}  // namespace

// Changes only whether the three buttons can be pressed. Their checked state and the matching mode
// flags are left to the callers.
void TFormVisualizacion3D::BotonesContorno(bool activos) {
  for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setEnabled(activos);
}

// Clears flags and buttons only: the element being drawn, the current names, PoligonoActual and
// the polyline mode stay as they are.
void TFormVisualizacion3D::SueltaCreacionYCamara() {
  btnCrearPlanta->setChecked(false);
  ModoPlanta = false;
  BotonesContorno(false);
  btnCrearEspacio->setChecked(false);
  ModoEspacio = false;
  btnMover->setChecked(false);
  ModoNavegacion = ModoZoom = ModoDesplazar = false;
}

void TFormVisualizacion3D::ApagaCamara() {
  ModoZoom = ModoDesplazar = ModoTrackball = ModoNavegacion = false;
  for (QToolButton* b : {btnDesplazar3, btnZoom3, btnTrackball3, btnMover}) b->setChecked(false);
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
}

// Ends the tool without judging the floor, so it serves a finished floor and a cancelled one
// alike; discarding is up to the caller.
void TFormVisualizacion3D::TerminaModoPlanta() {
  ModoPlanta = false;
  btnCrearPlanta->setChecked(false);
  BotonesContorno(false);
  btnPoliLinea->setChecked(false);
  ModoPoligono = false;
}

// Takes the floor apart from the inside out: each space, then that space's polygon, then the floor
// and its own polygon. Each polygon is released after its owner has left, as the use count in
// sueltaPoligono requires.
void TFormVisualizacion3D::DescartaPlanta() {
  if (Planta* planta = DamePlantaActual()) {
    ListaCadenas nombres;
    // The names are gathered before the loop because the loop removes children from the floor it
    // would otherwise be walking.
    planta->LlenaListaHijos(nombres);
    for (const std::string& n : nombres) {
      auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
      if (!e) continue;
      NombreEspacioActual = n;
      e->Borra3D();
      // Copied because the name is a member of the space and is still needed after the delete.
      const std::string poligono = e->poligono;
      planta->QuitaHijo(e);
      delete e;
      sueltaPoligono(poligono);
    }
    planta->Borra3D();
    const std::string poligono = planta->poligono;
    EdificioModelo->QuitaHijo(planta);
    delete planta;
    // An outline shared by the floor and one of its spaces survives the loop, with the floor as
    // its remaining use, and goes here once that use is gone too.
    sueltaPoligono(poligono);
  }
  {
    // Keeps the list's change signals from running a handler while NombrePlantaActual still names
    // the deleted floor.
    QSignalBlocker bloqueo(cbListaPlantas);
    const int i = cbListaPlantas->findText(q(NombrePlantaActual));
    if (i >= 0) cbListaPlantas->removeItem(i);
    // With no floors left the index is -1 and the current text is empty, so NombrePlantaActual
    // below becomes empty too, which means "no floor selected".
    cbListaPlantas->setCurrentIndex(cbListaPlantas->count() > 0 ? 0 : -1);
  }
  NombrePlantaActual = m(cbListaPlantas->currentText());
  NombreEspacioActual.clear();
  // The polygon may have been deleted above, so the pointer must not be kept.
  PoligonoActual = nullptr;
  RenderizaVista3D();
}

void TFormVisualizacion3D::DescartaEspacio() {
  // Does nothing without a polygon or with three or more vertices, so callers such as btnFinClick
  // can call it without testing first.
  if (!PoligonoActual || PoligonoActual->DameNumeroVertices() >= 3) return;
  bdPoligonos::DameInstancia()->QuitaHijo(PoligonoActual);
  delete PoligonoActual;
  PoligonoActual = nullptr;
  Planta* planta = DamePlantaActual();
  auto* e = planta && !NombreEspacioActual.empty() ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(NombreEspacioActual))
                                                  : nullptr;
  if (e) {
    // The space still points to the polygon deleted above; the pointer is cleared before Borra3D
    // can run on it.
    e->poligonoActual = nullptr;
    e->Borra3D();
    planta->QuitaHijo(e);
    delete e;
  }
  NombreEspacioActual.clear();
  RenderizaVista3D();
}

// ---------------------------------------------------------------- floors

void TFormVisualizacion3D::btnCrearPlanta1Click(bool programa) {
  // A refused start leaves the button as the floor tool is.
  auto rechaza = [this] { btnCrearPlanta->setChecked(ModoPlanta); };
  if (CancelaLineaAuxiliar()) return rechaza();
  // A floor and a space cannot be drawn at once: both use PoligonoActual as the outline in
  // progress. btnCrearEspacioClick makes the opposite test.
  if (btnCrearEspacio->isChecked()) {
    mensajes::muestra("Termine de crear el Espacio antes de crear una nueva Planta", "Información",
                      mensajes::Icono::Informacion);
    return rechaza();
  }
  if (!EdificioModelo) return rechaza();
  // A call from code does not toggle the button as a mouse click does, so it is checked here. The
  // same flag skips the finishing branch below and always goes on to a new floor.
  if (programa) btnCrearPlanta->setChecked(true);
  CierraHerramientaCerramientos();
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
  ApagaCamara();
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  btnHacha->setChecked(false);
  ModoDividir = false;
  BotonesContorno(true);
  const std::string vertical = DefectosProyecto->PEConstruccionV;
  // Only a notice: creation goes on afterwards, with or without default constructions.
  if ((vertical.empty() || vertical == "Ninguno") && Version::DameInstancia()->DameVersion() != Version::Duskarel)
    mensajes::muestra("No ha seleccionado las construcciones por defecto para los elementos", "Información",
                      mensajes::Icono::Informacion);
  // Follows the button's new state: checked on a starting click, unchecked on the click that
  // finishes the floor.
  BotonesContorno(btnCrearPlanta->isChecked());

  if (ModoPlanta && !programa) {
    // The floor being drawn is finished.
    TerminaModoPlanta();
    PanelEstado0->setText(" ");
    // With two vertices the floor is discarded; with three it stays, and gets a space over its
    // whole outline only if the dialog asked for one (option 4 in AceptaCosasPlanta).
    if (vertices(PoligonoActual) < 3) {
      DescartaPlanta();
    } else if (CrearEspacioAlTerminarPlanta) {
      if (Planta* p = DamePlantaActual()) p->CreaPoligonoPlanta();
      ReiniciaYRenderiza();
      // The request serves one floor; left on, the next floor finished would get a space as well.
      CrearEspacioAlTerminarPlanta = false;
    }
    ArbolCambiado();
    return;
  }

  marcaModificado();
  EmpiezaModoPlanta();

  const std::string nombre = EdificioModelo->CreaHijo("P", kPlanta);
  // Looked up by the name CreaHijo returns, not by the "P" asked for.
  auto* planta = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(nombre));
  if (!planta) {
    // The floor mode is already on at this point, so a failed creation has to switch it off again.
    TerminaModoPlanta();
    return;
  }
  NombrePlantaActual = nombre;
  // The top of every floor before the new one, index-aligned with the previous-floor list.
  std::vector<std::string> cotas;
  if (!CotasPlantasAnteriores(cotas)) return;
  planta->PonPropiedad("Z", std::string("0"));

  VistaPlanta vista(planta, this);
  std::vector<std::string> anteriores;
  // The new floor joins the toolbar list only once the dialog is accepted, so it is not offered
  // here as its own previous floor.
  for (int i = 0; i < cbListaPlantas->count(); ++i) anteriores.push_back(m(cbListaPlantas->itemText(i)));
  vista.LlenaPlantasAnteriores(anteriores, "");
  // The view receives the address of a local. cotas is declared before vista and so destroyed
  // after it; keep that order.
  vista.PonReferencia(&cotas);
  TforVentanaPoligono* plano = EditorPlano ? EditorPlano() : nullptr;
  if (!plano || plano->plantaActual.empty()) vista.SeleccionaPlantaAnterior("Ninguna");
  // A function set in MuestraVistaPlanta takes the place of the dialog. Either way the answer must
  // be ready on return, as it is read right below.
  if (MuestraVistaPlanta) MuestraVistaPlanta(vista);
  else vista.Mostrar();

  // The floor entered the building before the dialog opened, so cancelling has to take it out
  // again. The toolbar list was not touched and still gives the name of the floor that was
  // current.
  if (vista.DameCancelado()) {
    planta->Borra3D();
    EdificioModelo->QuitaHijo(planta);
    delete planta;
    TerminaModoPlanta();
    NombrePlantaActual = m(cbListaPlantas->currentText());
    PanelEstado0->setText(" ");
    return;
  }
  // The dialog may have renamed the floor, so the name is read back before the list and the
  // polygon use it.
  planta->DamePropiedad("Nombre", NombrePlantaActual);
  CotaPlantaActual = planta->DameCota();
  {
    QSignalBlocker bloqueo(cbListaPlantas);
    cbListaPlantas->addItem(q(NombrePlantaActual));
    cbListaPlantas->setCurrentIndex(cbListaPlantas->count() - 1);
  }
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  // A floor named "P1" asks for "P1_Poligono"; the name returned is the one linked to the floor.
  const std::string nombrePoligono = poligonos->CreaHijo(NombrePlantaActual + "_Poligono", kPoligono);
  PoligonoActual = poligonos->DamePoligono(nombrePoligono);
  NumeroVertices = vertices(PoligonoActual);
  planta->PonPropiedad("Poligono", nombrePoligono);
  // The current outline now belongs to the floor, so no space may remain current beside it.
  NombreEspacioActual.clear();

  // Runs after PoligonoActual is set and linked, because copying an equal floor's outline writes
  // into that polygon.
  AceptaCosasPlanta(*planta);
  ReiniciaYRenderiza();
  ArbolCambiado();
}

// The floor tool on: the other drawing tools off, the polyline on, the status line says so.
void TFormVisualizacion3D::EmpiezaModoPlanta() {
  PanelEstado0->setText(
      QString::fromUtf8("Creando Planta. Pulse el ratón sobre cada uno de los vértices de la misma"));
  btnCrearEspacio->setChecked(false);
  ModoEspacio = false;
  btnCrearCubiertas->setChecked(false);
  ModoCubiertas = false;
  btnLinea->setChecked(false);
  ModoLinea2D = false;
  ModoForjados = false;
  btnForjados->setChecked(false);
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
  btnPoliLinea->setChecked(true);
  ModoPoligono = true;
  ModoPlanta = true;
  btnCrearPlanta->setChecked(true);
  BotonesContorno(true);
}

// The tops of the floors before the last one, as the new-floor dialog offers them; false
// when one of them cannot be found.
bool TFormVisualizacion3D::CotasPlantasAnteriores(std::vector<std::string>& cotas) {
  ListaCadenas plantas;
  EdificioModelo->LlenaListaHijos(plantas);
  // Skips the last child, the floor just created. Writing i + 1 < size() also avoids the unsigned
  // wrap that size() - 1 would give on an empty list.
  for (size_t i = 0; i + 1 < plantas.size(); ++i) {
    ObjetoBase* p = EdificioModelo->BuscaPorNombre(plantas[i]);
    if (!p) return false;
    float z = 0, altura = 0, multiplicador = 1;
    p->DamePropiedad("Z", z);
    p->DamePropiedad("AlturaEspacios", altura);
    p->DamePropiedad("Multiplicador", multiplicador);
    // A floor at Z 3 with spaces 2.5 high and a multiplier of 2 has its top at 3 + 2.5 × 2 = 8.
    cotas.push_back(ConfiguracionRegional::RealATexto(double(z) + double(altura) * multiplicador));
  }
  // A closing entry at level zero follows the floors; for the first floor of a building it is the
  // only one.
  cotas.push_back(ConfiguracionRegional::RealATextoFijo(0.0, 3));
  return true;
}

// What the new-floor dialog asked for besides the floor: its outline, its spaces or one
// space copied from the floor it equals, or a space drawn when the outline is done.
void TFormVisualizacion3D::AceptaCosasPlanta(Planta& planta) {
  int aceptar = 0;
  planta.DamePropiedad("AceptarCosas", aceptar);
  // Any answer but zero copies the outline first, since option 3 builds a space from it. With zero
  // the user draws the floor from scratch.
  if (aceptar != 0) CopiaContornoPlantaIgual();
  switch (aceptar) {
    case 1:
      TerminaModoPlanta();
      PanelEstado0->setText(" ");
      break;
    case 2:
      CopiaEspaciosPlantaIgual();
      TerminaModoPlanta();
      break;
    case 3:
      planta.CreaPoligonoPlanta();
      TerminaModoPlanta();
      PanelEstado0->setText(" ");
      break;
    case 4:
      // The floor mode stays on here, so the outline can still change; the space is made when the
      // floor is finished.
      CrearEspacioAlTerminarPlanta = true;
      break;
    default:
      break;
  }
}

// A new space's name: automatic, or asked for.
std::string TFormVisualizacion3D::NombreEspacioNuevo(const Planta& planta) {
  std::string nombre;
  if (DefectosProyecto->NombresAutomaticos) {
    // Only a base name: the caller passes it to CreaHijo and uses the name that comes back.
    nombre = planta.nombre + "_E";
  } else if (PideNombre) {
    PideNombre(nombre);
  } else {
    TforVentanaNombre dialogo(this, nombre);
    dialogo.exec();
  }
  return nombre;
}

void TFormVisualizacion3D::CopiaContornoPlantaIgual() {
  Planta* planta = DamePlantaActual();
  if (!planta || !EdificioModelo) return;
  std::string igual;
  planta->DamePropiedad("PlantaIgual", igual);
  auto* modelo = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(igual));
  // An unknown name, or the floor named as its own equal, copies nothing.
  if (!modelo || modelo == planta) return;
  Poligono* contorno = bdPoligonos::DameInstancia()->DamePoligono(modelo->poligono);
  // The floor keeps its own polygon and takes over the other's contents, instead of pointing to
  // the same polygon.
  if (contorno && PoligonoActual) PoligonoActual->Copia(contorno);
  planta->Dibuja3D();
}

// ---------------------------------------------------------------- spaces

void TFormVisualizacion3D::btnCrearEspacioClick(bool programa) {
  // A checkable button has already flipped when its click arrives, so a refusal puts it back in
  // step with the mode.
  auto rechaza = [this] { btnCrearEspacio->setChecked(ModoEspacio); };
  if (CancelaLineaAuxiliar()) return rechaza();
  if (btnCrearPlanta->isChecked()) {
    mensajes::muestra("Termine de crear la Planta antes de crear un nuevo Espacio", "Información",
                      mensajes::Icono::Informacion);
    return rechaza();
  }
  CierraHerramientaCerramientos();
  ApagaCamara();
  BotonesContorno(true);
  ModoForjados = false;
  btnForjados->setChecked(false);
  ModoVentana = false;
  btnCrearVentana->setChecked(false);
  ModoPlanta = false;
  btnCrearPlanta->setChecked(false);
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  btnHacha->setChecked(false);
  ModoDividir = false;
  marcaModificado();

  if (!programa && ModoEspacio) {
    // The space being drawn is finished.
    ModoEspacio = false;
    PanelEstado0->setText(" ");
    if (btnLinea->isChecked()) {
      btnLinea->setChecked(false);
      ModoLinea2D = false;
    }
    btnPoliLinea->setChecked(false);
    ModoPoligono = false;
    btnBorrar->setChecked(false);
    btnInsertarVertice->setChecked(false);
    ModoInsertarVertice = ModoBorrarVertices = false;
    // A null polygon also counts as under three vertices, but there is nothing to discard, so it
    // goes to the redraw.
    if (vertices(PoligonoActual) < 3 && PoligonoActual) {
      DescartaEspacio();
    } else {
      RedibujaSinMarcas();
    }
    btnCrearEspacio->setChecked(false);
    BotonesContorno(false);
    ArbolCambiado();
    return;
  }
  // "Nuevo Elemento" passes true with the tool already on, so the mode needs no setting up and
  // only a new space is made.
  if (!programa) {
    ModoEspacio = true;
    btnCrearEspacio->setChecked(true);
    PanelEstado0->setText(
        QString::fromUtf8("Creando Espacio. Pulse el ratón sobre cada uno de los vértices del mismo"));
    btnCrearCubiertas->setChecked(false);
    ModoCubiertas = false;
    btnLinea->setChecked(false);
    ModoLinea2D = false;
    btnPoliLinea->setChecked(true);
    ModoPoligono = true;
  }
  // Tested after the tool has been switched on, so this exit must undo the buttons and flags set
  // above.
  if (NombrePlantaActual.empty()) {
    mensajes::muestra("No hay seleccionada una planta", "Error", mensajes::Icono::Error);
    btnPoliLinea->setChecked(false);
    ModoPoligono = false;
    btnCrearEspacio->setChecked(false);
    ModoEspacio = false;
    BotonesContorno(false);
    for (QToolButton* b : {btnBorrar, btnPoliLinea, btnInsertarVertice}) b->setChecked(false);
    ModoInsertarVertice = ModoBorrarVertices = false;
    return;
  }
  // A space left with fewer than three vertices goes before the next one starts.
  if (PoligonoActual && vertices(PoligonoActual) < 3) DescartaEspacio();
  Planta* planta = DamePlantaActual();
  if (!planta) return;

  std::string nombre = planta->CreaHijo(NombreEspacioNuevo(*planta), kEspacio);
  auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre));
  if (!espacio) return;
  // Saved before the current name moves on: the earlier space must be redrawn once it is no longer
  // the current one, or it would keep its highlighted markers.
  const std::string anterior = NombreEspacioActual;
  NombreEspacioActual = nombre;
  // The space drawn before loses the markers of the space being drawn.
  if (auto* previo = dynamic_cast<Espacio*>(planta->BuscaPorNombre(anterior)); previo && previo != espacio)
    previo->Dibuja3D();
  RenderizaVista3D();
  std::string altura;
  // The space starts with the floor's height for spaces, passed on as text without a conversion to
  // a number.
  planta->DamePropiedad("AlturaEspacios", altura);
  espacio->PonPropiedad("Altura", altura);
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  const std::string nombrePoligono = poligonos->CreaHijo(nombre + "_Poligono", kPoligono);
  PoligonoActual = poligonos->DamePoligono(nombrePoligono);
  espacio->PonPropiedad("Poligono", nombrePoligono);
  // The space holds its outline both by name and by pointer; DescartaEspacio clears the pointer
  // when it deletes the polygon.
  espacio->poligonoActual = PoligonoActual;
  btnPoliLinea->setChecked(true);
  ModoPoligono = true;
}

void TFormVisualizacion3D::RedibujaSinMarcas() {
  Planta* planta = DamePlantaActual();
  auto* e = planta ? dynamic_cast<Espacio*>(planta->BuscaPorNombre(NombreEspacioActual)) : nullptr;
  if (!e) return;
  // Drawn while no space is the one being drawn, its markers take the plain colour.
  const std::string nombre = NombreEspacioActual;
  NombreEspacioActual = "Un saludo";
  e->Dibuja3D();
  // Put back because the finished space remains the current one; only its drawing had to be done
  // under another name.
  NombreEspacioActual = nombre;
  RenderizaVista3D();
}

// ---------------------------------------------------------------- finishing

namespace {

// The last auxiliary line of the list, when it is still being drawn.
bool lineaProvisional() {
  bdLineas* lineas = bdLineas::DameInstancia();
  // On an empty list the index below would be -1.
  if (lineas->NumeroHijos() == 0) return false;
  auto* l = dynamic_cast<Linea*>(lineas->DameHijo(lineas->NumeroHijos() - 1));
  return l && l->enCreacion;
}

}  // namespace

void TFormVisualizacion3D::DivideConPoliLinea() {
  PoliLineas = bdPoliLineas::DameInstancia();
  if (PoliLineas->NumeroHijos() == 0) return;
  auto* pl = dynamic_cast<PoliLinea*>(PoliLineas->DameHijo(PoliLineas->NumeroHijos() - 1));
  if (!pl || !pl->abierta) return;
  // Closed before the division, so "Fin" pressed after "Nuevo Elemento" does not divide again with
  // the same polyline. It stays closed even when no space contains it.
  pl->abierta = false;
  Planta* planta = DamePlantaActual();
  if (!planta) return;
  if (Espacio* e = pl->BuscaEspacioContenedor(planta)) e->Divide(*pl);
  RenderizaVista3D();
}

// Finishes the element of the tool in use and leaves that tool on, whereas btnFinClick switches
// the tools off.
void TFormVisualizacion3D::btnNuevoElementoClick() {
  if (btnCrearEspacio->isChecked()) {
    // No check here on the space in progress: the called method discards an outline with fewer
    // than three vertices before starting the next.
    btnCrearEspacioClick(true);
  } else if (btnCrearPlanta->isChecked()) {
    // The floor is finished here because btnCrearPlanta1Click(true) skips its own finishing branch
    // and goes straight to a new floor.
    if (vertices(PoligonoActual) < 3) {
      DescartaPlanta();
    } else if (CrearEspacioAlTerminarPlanta) {
      if (Planta* p = DamePlantaActual()) p->CreaPoligonoPlanta();
      ReiniciaYRenderiza();
      CrearEspacioAlTerminarPlanta = false;
    }
    btnCrearPlanta1Click(true);
  } else if (btnCrearCubiertas->isChecked()) {
    // The element is finished and the next one starts; the tool stays on.
    if (ElementoActual) TerminaCerramientoSingular();
    else if (QAction* s = ItemTipoElemento("ElementodeSombra1"); s && s->isChecked()) CreaElementoSombra(nullptr);
    ElementoActual = nullptr;
    ElementoNuevo = true;
    NumeroPuntos = 0;
    Puntos.clear();
    ElementoIniciado = false;
  } else if (btnHacha->isChecked()) {
    DivideConPoliLinea();
  }
  ArbolCambiado();
}

void TFormVisualizacion3D::btnFinClick() {
  ApagaCamara();
  PanelEstado0->setText(QString());
  CierraHerramientaCerramientos();
  if (btnCrearEspacio->isChecked()) {
    // Called without a test, as it leaves a space with three or more vertices alone.
    DescartaEspacio();
    ModoEspacio = false;
    PanelEstado0->setText(" ");
    if (btnLinea->isChecked()) {
      if (lineaProvisional() && CancelaLineaAuxiliar()) return;
      ModoLinea2D = false;
      btnLinea->setChecked(false);
    }
    btnPoliLinea->setChecked(false);
    ModoPoligono = false;
    btnBorrar->setChecked(false);
    btnInsertarVertice->setChecked(false);
    ModoInsertarVertice = ModoBorrarVertices = false;
    btnCrearEspacio->setChecked(false);
    // A space discarded above has nothing to draw; the other tools still end below.
    RedibujaSinMarcas();
    RenderizaVista3D();
  }
  if (btnCrearPlanta->isChecked()) {
    if (vertices(PoligonoActual) < 3) {
      DescartaPlanta();
    } else if (CrearEspacioAlTerminarPlanta) {
      if (Planta* p = DamePlantaActual()) p->CreaPoligonoPlanta();
      ReiniciaYRenderiza();
      CrearEspacioAlTerminarPlanta = false;
    }
    RenderizaVista3D();
  }
  if (btnHacha->isChecked()) {
    btnHacha->setChecked(false);
    ModoDividir = false;
    DivideConPoliLinea();
  }
  if (btnLinea->isChecked() || btnLineaCumbre->isChecked()) {
    // If the last line is still being drawn and CancelaLineaAuxiliar returns true, "Fin" stops
    // here and the line tools stay on.
    if (lineaProvisional() && CancelaLineaAuxiliar()) return;
    ModoLinea2D = false;
    btnLinea->setChecked(false);
    ModoLinea3D = false;
    btnLineaCumbre->setChecked(false);
  }
  // A last sweep over the drawing tools, whichever of them was on, so that buttons and flags end
  // in agreement.
  for (QToolButton* b : {btnCrearEspacio, btnCrearCubiertas, btnLinea, btnPoliLinea, btnCrearPlanta})
    b->setChecked(false);
  ModoEspacio = ModoCubiertas = ModoLinea2D = ModoPoligono = ModoPlanta = false;
  BotonesContorno(false);
  VentanaVisualizacion->setCursor(Qt::ArrowCursor);
  ArbolCambiado();
}

// Ends only the camera tools and the status text; a floor or space being drawn goes on.
void TFormVisualizacion3D::btnFin1Click() {
  ApagaCamara();
  PanelEstado0->setText(QString());
}
