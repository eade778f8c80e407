#pragma once
// The database window's controller: builds the tree of one database, shows the selected
// element in its page, applies edits, deletes elements and groups, loads and saves the
// library file, asks to save on closing and protects a standard library.
#include <memory>
#include <string>
#include <utility>

#include <QPointer>
#include <pugixml.hpp>

#include "core/ObjetoBase.h"
#include "libmanager/Vista.h"
#include "libmanager/ui/DialogoFichero.h"

class Cambios;
class Error;
class ObjetoBase;
class QMdiArea;
class QMdiSubWindow;
class QTreeWidgetItem;

namespace kalp {

class GestorBD;
class TforGestorBD;
class TforImportarSolucion;
class TforLibreria;
class TforNombreGrupo;

// "Existen acristalamientos sin el factor solar definido…", the glazing check's message.
const char* MensajeVidriosIncompletos();
// The folder the save dialogs start in: the user's libraries folder.
QString CarpetaGuardar();
// A dialog that opens a library: it starts in the user's libraries folder (the
// installation's while the user has none), with the installed libraries at hand.
PeticionFichero PeticionAbrirLibreria(PeticionFichero p = {});

class VistaGestorBD : public Vista {
 public:
  // Creates the window (inside the area when given), clears the change flags.
  explicit VistaGestorBD(GestorBD* baseDatos, QMdiArea* area = nullptr);
  ~VistaGestorBD() override;  // closes a window still open, without a question

  void CargaFichero(const std::string& ruta);
  // True when the file was written; a failed write keeps the changed flag.
  bool GuardaFichero(const std::string& ruta);
  // "Fichero": the path; any other key leaves valor unchanged.
  void DameDato(const std::string& clave, std::string& valor) const;
  // The database now belongs to that file: path, caption and root text.
  void PonFichero(const std::string& ruta);
  // Whether the path names a library file (".bdc", any case); an XML file opened, a new
  // database or an odd name is never written over by a plain save.
  bool TieneFicheroLibreria() const;
  // The save dialog in the library folder; the chosen file is written and becomes the
  // database's. False when cancelled or not written.
  bool GuardaComo();

  void Elimina() override;
  void Configura() override;
  void Mostrar() override;
  void Reservada4() override {}
  virtual void Aceptar(int tipo);
  // A renamed glazing or frame (the openings naming it) or material (the closures'
  // layers), by its old name and full name, carried to its new name.
  void LlevaNombre(int tipo, const std::pair<std::string, std::string>& antes, const std::string& nuevo);

  void CreaElemento(int tipo);
  void SeleccionaNodo(QTreeWidgetItem* nodo);
  void NodoPlegado(QTreeWidgetItem* nodo);
  void NodoDesplegado(QTreeWidgetItem* nodo);
  void PreparaMenuContextual(QTreeWidgetItem* nodo);
  void CambiaPestana();
  // The first element node, from the first group of the group node's section on, whose
  // text is the name; null (and the selection cleared) when none.
  QTreeWidgetItem* BuscaNodoElemento(QTreeWidgetItem* grupo, const std::string& nombreElemento);
  // The picture dialog of materials (13) and thermal bridges (63).
  void EligeImagen(int tipo);
  void PonImagen(const std::string& fichero);
  // The database as an XML document through the window's document; a file that cannot
  // be written shows message 0 and gives false.
  bool ExportaXML(const std::string& ruta);
  // Editor relays to the kind's branch: show, the page's layout after a control changed,
  // and the closure page's layer operations (kind 12; other kinds do nothing).
  void MuestraElemento(int tipo);
  void ActualizaEditor(int tipo);
  void AnadeCapa(int tipo);
  void CambiaCapa(int tipo);
  void EliminaCapa(int tipo);
  void SubeCapa(int tipo);
  void BajaCapa(int tipo);
  void CalculaU();
  // Whether the material (UTF-8 full name) of a grid row exists.
  bool CompruebaCapa(const std::string& nombreMaterial);
  // The kind's groups, first appearance first (the group dialogs' list).
  void DameGrupos(int tipo, ListaCadenas& lista) const;

  // Groups: a new group node under the selected section, or a group's new name for all
  // its elements. The group-name dialog's Aceptar runs AceptaNombreGrupo and closes on true.
  void CreaGrupo(int tipo);
  void CambiaGrupo(int tipo);
  bool AceptaNombreGrupo();
  bool RenombraGrupo();
  void PreparaDialogoCambioGrupo();
  TforNombreGrupo* DameDialogoGrupo() const { return dialogoGrupo; }

  // Library subsets. "Cargar librería": the chosen elements of a library file join this
  // database with what they need; "Guardar libreria": the chosen elements of this
  // database, with what they need, join a library file. The library read for either is
  // kept until the next.
  void CargarLibreria();
  bool CargaLibreria(const std::string& ruta);  // false when the file is refused
  void ImportaDeLibreria();
  void GuardaEnLibreria();
  // True when at least one element was chosen (and copied).
  bool EligeParaLibreria();
  bool GuardaLibreria(const std::string& ruta);
  GestorBD* DameLibreria() const { return libreria.get(); }

  // The element choice over a source database and a kind; the dialog's buttons come here.
  void PreparaSeleccion(GestorBD* fuente);
  void PonDato(const std::string& clave, int valor);
  // Shows the dialog; true only when the choice was confirmed ("&Aceptar").
  virtual bool EjecutaDialogoLibreria();
  virtual void LlenaDialogoLibreria();
  void FiltraPorGrupo(const std::string& grupoUtf8);
  void AgregaSeleccionados();
  void AgregaTodos();
  void QuitaSeleccionados();
  void QuitaTodos();
  void RellenaListasLibreria();
  void VaciaListasLibreria();
  void DameElegidos(ListaCadenas& lista) const;
  ::Contenedor* DameListaOrigen() const;
  void AceptaLibreria() {}
  TforLibreria* DameDialogoLibreria() const { return dialogoLibreria; }

  // Copies of the named elements (full names; a closure brings its materials, an opening
  // its frame and glazing); elements already present stay as they are. The tree form
  // gives every element it creates a node under its section and group.
  void CopiaElementos(const ListaCadenas& nombres, int tipo, GestorBD& origen, GestorBD& destino);
  void CopiaElementosEnArbol(const ListaCadenas& nombres, int tipo, QTreeWidgetItem* seccion,
                             ::Contenedor* listaOrigen);
  void AnadeNodoElemento(int tipo, const std::string& grupo, const std::string& nombre, QTreeWidgetItem* seccion);

  // Technical-solution import ("Importar" on the closures section): a solution of the
  // installed catalogue, its placeholder layer replaced by the chosen insulation, joins
  // this database with the materials it needs.
  void ImportaSolucion();
  void EjecutaImportarSolucion();
  void MuestraDialogoSolucion();
  void LlenaDialogoSolucion();
  void FiltraSoluciones(const std::string& grupoUtf8);
  void MuestraSolucion();
  // 1: the resistance from the typed thickness; 0: the thickness from the resistance.
  void AcoplaEspesorResistencia(int sentido);
  // False, having said why, when the dialog's choice is incomplete: the dialog stays.
  bool AceptaSolucion();
  void FijaFilaAislante();
  TforImportarSolucion* DameDialogoSolucion() const { return dialogoSolucion; }

  bool PreguntaGuardar();
  bool PuedeCerrar() const { return puedeCerrar; }
  bool EsEstandar() const;
  bool VidriosCompletos() const;
  void PreparaModoIntercambio();

  // 62 without parent, 0 a family, the section's kind for levels 2 to 4.
  static int TipoNodo(QTreeWidgetItem* nodo);
  static int Nivel(QTreeWidgetItem* nodo);

  TforGestorBD* DameVentana() const;
  QMdiSubWindow* DameSubventana() const;
  GestorBD* DameBaseDatos() const { return baseDatos; }
  ObjetoBase* DameElementoActual() const { return elementoActual; }
  const std::string& DameNombreCorto() const { return nombreCorto; }
  bool EnModoIntercambio() const { return modoIntercambio; }
  // The window closed: the branches go, the controller stays.
  void OlvidaVentana();

 private:
  struct Ramas;
  void LlenaRamas(QTreeWidgetItem* opacos, QTreeWidgetItem* semitransparentes);
  QTreeWidgetItem* Seccion(int tipo) const;
  QTreeWidgetItem* PrimerElemento(QTreeWidgetItem* seccion) const;
  void Selecciona(QTreeWidgetItem* nodo);

  std::string ruta;
  std::string nombreCorto;
  // The file given was not read because the catalogue was missing.
  bool rechazada = false;
  // True when the catalogue is found; otherwise says that the file is not opened or
  // saved (que: "abre", "guarda") and where the catalogue was looked for.
  bool HayCatalogo(const std::string& rutaFichero, const char* que) const;
  GestorBD* baseDatos;
  ObjetoBase* elementoActual = nullptr;
  QPointer<TforGestorBD> ventana;
  QPointer<QMdiSubWindow> subventana;
  Error* mensajes;
  Cambios* cambios;
  // A save of this window wrote edits since its file was opened.
  bool guardadoConCambios_ = false;
  std::unique_ptr<Ramas> ramas;
  bool puedeCerrar = true;
  // Group state while the group-name dialog is shown.
  TforNombreGrupo* dialogoGrupo = nullptr;
  ListaCadenas nombresGrupo;
  bool modoCambioGrupo = false;
  std::string grupoAntiguo;
  int tipoGrupo = 0;
  // The library file of the last subset command, and the element choice.
  std::unique_ptr<GestorBD> libreria;
  GestorBD* fuenteEleccion = nullptr;
  int tipoEleccion = 0;
  TforLibreria* dialogoLibreria = nullptr;
  // The technical-solution import.
  std::unique_ptr<GestorBD> soluciones;
  TforImportarSolucion* dialogoSolucion = nullptr;
  ListaCadenas capasSolucion, espesoresSolucion;
  int filaAislante = -1;
  ListaCadenas todosLibreria, gruposLibreria, disponibles, elegidos;
  // Materials of the source that the target already held under the same full name with
  // other values, as "<name> (λ <target> W/mK; la librería, <source>)": the target keeps its
  // copy. Filled by CopiaConDependencias.
  ListaCadenas materialesConservados;
  // The same for closures whose layers or U differ and that the user chose to keep, as
  // "<name> (U <target> W/m²K; la librería cargada, <source>)".
  ListaCadenas cerramientosConservados;
  void CopiaConDependencias(const ListaCadenas& nombres, int tipo, GestorBD& origen, ::Contenedor* listaOrigen,
                            GestorBD& destino, QTreeWidgetItem* seccion);
  // The steps of CopiaConDependencias: a copy with its tree node; the materials of a
  // closure's layers, those the target holds kept (ConservaMaterial lists them when they
  // differ); a closure already in the target; an opening's frame and glazing.
  void CopiaElemento(int tipo, ObjetoBase* fuente, ::Contenedor* lista, GestorBD& destino, QTreeWidgetItem* seccion);
  void ConservaMaterial(ObjetoBase* fuente, ObjetoBase* propio);
  void CopiaMateriales(const ListaCadenas& capas, GestorBD& origen, GestorBD& destino, QTreeWidgetItem* seccion);
  void ResuelveCerramientoPresente(ObjetoBase* fuente, ObjetoBase* presente, GestorBD& origen, GestorBD& destino,
                                   QTreeWidgetItem* seccion);
  void CopiaMarcoYAcristalamiento(ObjetoBase* hueco, GestorBD& origen, GestorBD& destino, QTreeWidgetItem* seccion);
  bool modoIntercambio = false;
  // The document of the XML export, reused by every export of this window.
  pugi::xml_document documentoXML;
};

}  // namespace kalp
