#pragma once
// The systems window: the library and project trees on the left, one editor panel at a
// time on the right (a designed element panel or the system property panel built from
// "control.txt"), the popup menus of the project tree and the small list editors of the
// system panels. Its handlers forward to the systems controller and mark the project
// changed. It belongs to the application, not to the controller.
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "systems/ui/FormularioActualizable.h"
#include "systems/vistaGeneral.h"

class Cambios;
class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSize;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class Contenedor;
class Curvas;
class SistemaBase;
class PanelPropiedades;
class TablasTip1;
class TablasTip2;
class TablasTip3;

class TFormVentanaSistemas : public QWidget, public VentanaSistemas, public FormularioActualizable {
  Q_OBJECT

 public:
  // The picture index and the dimmed mark of a tree node, in its data.
  static constexpr int kRolImagen = Qt::UserRole;
  static constexpr int kRolCortado = Qt::UserRole + 1;
  // A terminal-unit pair whose unit already serves another zone.
  static constexpr int kRolCopia = Qt::UserRole + 2;
  // Width of the tree panel.
  static constexpr int kAnchoArbol = 377;

  TFormVentanaSistemas(QWidget* propietario, vistaGeneral* controlador);
  ~TFormVentanaSistemas() override;

  // ---- What the controller asks of its window.
  void Muestra() override;
  void MuestraMaximizada() override;
  bool CargaSeccion(const std::string& seccion) override;
  void ActualizaPanel() override;
  void VaciaPanel() override;
  bool CambiaSeccion(const std::string& seccion) override;
  float EvaluaExpresion(const std::string& expresion) override;
  bool EvaluaCondicion(const std::string& condicion) override;
  void ActualizaArbolLibreria() override;
  void ActualizaArbolProyecto() override;
  void OcultaPaneles() override;
  void HabilitaMenusSistemas() override;
  void OlvidaControlador() override;
  void LlenaPanel(const std::string& sistema, const std::string& origen) override;
  void ValidaValores() override;
  void LeePanel(const std::string& sistema) override;
  void CreaSistema() override;
  bool AceptaSistema() override;
  bool CompruebaPanelSistema() override;
  // The caption of the panel field at that index, for the messages that name it.
  std::string NombreCampo(size_t indice) const;
  void PreparaPanelDemandas() override;
  void PreparaPanelGeneradores() override;
  void LlenaZonasYTerminales(const std::string& etiqueta) override;
  void MuestraPanel(const std::string& nombre) override;
  void CambiaPestana(const std::string& titulo) override;
  // A panel control's click re-evaluates nothing.
  void Actualiza() override {}
  // The element of the library (project) tree's selected node in the panel of its type.
  void MuestraElementoLibreria() override;
  void MuestraElementoProyecto() override;
  // The panel's drop-down lists and their dependency texts.
  void AplicaDependencias(TCombo* combo) override;
  void BorraPanel() override;
  // A sender that is a panel drop-down list has its dependency text applied.
  void OnChangeTuning(QObject* sender);
  // The hidden "Button1": the systems listing.
  void Button1Click();

  // The designed panel of each equipment class: its kind, the keys of its edit fields and
  // factor lists (each control named by the prefix and the key, but for a few), its name
  // field and its accept button.
  struct PanelEquipo {
    std::uint8_t tipo;
    const char* clase;
    const char* panel;
    std::string prefijo;
    std::vector<std::string> textos;
    std::vector<std::string> factores;
    const char* nombre;
    const char* boton;
  };
  // The panel of each terminal unit by its type label: key and control of each field.
  struct PanelUnidad {
    std::string etiqueta;
    const char* panel;
    std::vector<std::pair<std::string, std::string>> campos;
    const char* nombre;
    const char* boton;
  };
  static const std::vector<PanelEquipo>& PanelesEquipo();
  static const std::vector<PanelUnidad>& PanelesUnidad();
  static std::string ControlDeClave(const PanelEquipo& panel, const std::string& clave);
  // The text of a one-variable table's equipment class in the project view.
  static std::string DescripcionClaseTabla(const std::string& clase);
  // An accept button that imports the library element shown, or accepts its own panel.
  void PonBotonImportar(const std::string& boton);
  void PonBotonAceptar(const std::string& boton);

  vistaGeneral* Controlador() const { return controlador_; }
  PanelPropiedades& Panel() { return *panel_; }
  // A designed panel by its name; null for any other name.
  QFrame* DamePanel(const std::string& nombre) const;
  // The picture of a tree node (index into eq) by an equipment type label.
  static int ImagenTipoEquipo(const std::string& etiqueta);
  void PonImagenTipoEquipo(QTreeWidgetItem* nodo, const std::string& etiqueta);

  // ---- Handlers.
  void FormCreate();
  void FormActivate();
  void CompletarSistemasReferenciaChange();
  void tvBaseDatosClick();
  void tvProyectoClick();
  void tvProyectoMouseUp(Qt::MouseButton boton, int x, int y);
  void AceptarClick();
  void AadirSistema1Click();
  void SIS_UniClick();
  void SIS_CalClick();
  void SIS_EDClick();
  void SIS_CDClick();
  void SIS_ACSClick();
  void SIS_MixtoClick();
  void SIS_ED2Click();
  void SIS_CD2Click();
  // Bound to no control: the panel refreshed, then its fields checked.
  void btnAceptarClick();
  void AnadirTerminalZonaClick();
  void Button9Click();
  void Button5Click();
  void ListaTerminalesClick();
  void AgregarClick();
  void BorrarClick();
  void ListaDemandasClick();
  void AceptarCalderClick();
  void BorrarCalderClick();
  void ListaCalderasClick();
  // The demand and generator lists are sorted list boxes: names are ordered without
  // regard to case, and each goes in at its place.
  static bool AntesSinMayusculas(const QString& a, const QString& b);
  static void AnadeOrdenado(QListWidget* lista, const QString& nombre);
  void Ren_sumCalClick();
  void Ren_sumRefClick();
  // The new-element commands of the equipment, terminal-unit and hot-water demand menus.
  void EquipodeexpansindirectaBombadecaloraireagua1Click();
  void Equipodeexpansindirectaaireaireslofrio1Click();
  void Aireaguabombadecalor1Click();
  void Calderaelctricaocombustible1Click();
  void Calefaccinelectricaunizona1Click();
  void deacumulacindeaguacaliente1Click();
  void Derendimientoconstante1Click();
  void Unidadexteriorenexpansindirecta1Click();
  void Unidadterminaldeaguacaliente1Click();
  void Unidadterminaldeimpulsindeaire1Click();
  void Unidadterminaldeexpansindirecta1Click();
  void AnadirDemandaACSClick();
  // "Cambios Brimsel" set: the project has changed.
  void MarcaCambio();

  // ---- The element editors (TFormVentanaSistemasElementos.cpp): controls by name,
  // accepts, deletions and imports.
  std::string TextoControl(const std::string& control) override;
  void PonTextoControl(const std::string& control, const std::string& texto) override;
  std::string ClaveControl(const std::string& control) override;
  int IndiceControl(const std::string& control) override;
  void VaciaLista(const std::string& control) override;
  void AnadeALista(const std::string& control, const std::string& texto) override;
  int FilasRejilla(const std::string& rejilla) override;
  int ColumnasRejilla(const std::string& rejilla) override;
  std::string CeldaRejilla(const std::string& rejilla, int columna, int fila) override;
  void PonCeldaRejilla(const std::string& rejilla, int columna, int fila, const std::string& texto) override;
  bool NodoProyecto(std::string& texto) override;
  bool NuevoElemento() override { return nuevoElemento; }
  std::string NombreActual() override { return nombreActual; }
  bool FactorCambiado() override { return factorCambiado; }
  std::vector<std::string>* ValoresDependientes() override { return &valoresDependientes; }
  void MenuArbolProyecto(int x, int y) override;
  // An element panel's control by its designed name; null for any other name.
  QWidget* DameControl(const std::string& nombre) const;
  // An accept button back to "Aceptar" and its own handler, or to "Importar" and the
  // import of the library element shown.
  void EnlazaAceptar(const std::string& boton);
  void EnlazaImportar(const std::string& boton);
  void Cal_AceptarClick();
  void Calf_AceptarClick();
  void BDC_AceptarClick();
  void AA_BDC_AceptarClick();
  void AceptarAireAireClick();
  void UniE_AceptarClick();
  void Ren_AceptarClick();
  void Acu_AceptarClick();
  void AceptarUT_AguaCalienteClick();
  void UT_imp_AceptarClick();
  void UTED_AceptarClick();
  void Button8Click();
  void BorrarSistema1Click();
  void BorrarEquipos1Click();
  void BorrarUTClick();
  void BorrarTabla1Click();
  void BorrarDemandaACSClick();
  void ImportarEquipoClick();
  void ImportarTablaClick();
  void ImportarUTClick();

  // ---- The correction-factor editors (TFormVentanaSistemasFactores.cpp).
  void tabladeComportamiento1Click();
  void TiposChange();
  void TiposTablaChange();
  void AceptarEleTablaClick();
  void AceptarTab1Click();
  void AceptarTab2Click();
  void AceptarTab3Click();
  void DelanteClick();
  void AtrasClick();
  void CurvadeComportamiento1Click();
  void AceptarElegirCurvaClick();
  void TipoCurvaEquipoChange();
  void GridCurvasKeyUp();
  void AceptarCurvaClick();
  // The shown page of the three-variable table into the dependent-value buffer.
  void GuardaPaginaTabla3();
  // The pixel size a one-variable grid of n rows takes (its scroll bar included).
  QSize TamanoListaVal1(int filas) const;

  // ---- Components, named as designed.
  QTabWidget* CompletarSistemasReferencia = nullptr;
  QTreeWidget* tvBaseDatos = nullptr;
  QTreeWidget* tvProyecto = nullptr;
  std::vector<QIcon> eq;
  // Side panels of the system panels.
  QTreeWidget* ListaTerminales = nullptr;
  QComboBox* Terminales = nullptr;
  QComboBox* Zonas = nullptr;
  QTableWidget* GridTerminalZona = nullptr;
  QListWidget* ListaDemandas = nullptr;
  QComboBox* Demandas = nullptr;
  QListWidget* ListaCalderas = nullptr;
  QComboBox* Calderas = nullptr;
  QTableWidget* ListaVal1 = nullptr;
  QTableWidget* ListaVal2 = nullptr;
  QTableWidget* ListaVal3 = nullptr;
  QTableWidget* ListaVal3V1 = nullptr;
  QTableWidget* GridCurvas = nullptr;
  QTableWidget* Cur_MaxMin = nullptr;
  QComboBox* Tipos = nullptr;
  QComboBox* TiposTabla = nullptr;
  QComboBox* TipoCurvaEquipo = nullptr;
  QComboBox* TipoCurva = nullptr;
  QButtonGroup* Ren_sumCal = nullptr;
  QButtonGroup* Ren_sumRef = nullptr;
  QLineEdit* Ren_renCal = nullptr;
  QLineEdit* Ren_renRef = nullptr;
  QMenu* MenuSistemaPR = nullptr;
  QMenu* MenuEquiposPR = nullptr;
  QMenu* MenuTerminalesPR = nullptr;
  QMenu* MenuTablasPR = nullptr;
  QMenu* MenudemandaACSPR = nullptr;
  QMenu* MenuSistemas = nullptr;
  QMenu* MenuEquipos = nullptr;
  QMenu* MenuTablas = nullptr;
  QMenu* MenuTerminales = nullptr;
  QAction* SIS_ED2 = nullptr;
  QAction* SIS_CD2 = nullptr;
  // The import items of the three menus; their sub-items are the library's elements.
  QMenu* ImportarEquipo = nullptr;
  QMenu* ImportarUT = nullptr;
  QMenu* ImportarTabla = nullptr;

  // ---- Window state shared with the controller.
  Cambios* cambios = nullptr;
  bool nuevoElemento = false;
  std::string nombreActual;
  std::string sistemaActual;
  bool factorCambiado = false;
  // Paging of the three-variable tables and their dependent values.
  int paginaTabla3 = 0;
  int paginasTabla3 = 0;
  std::vector<std::string> valoresDependientes;
  // Counts of values of the three-variable table (first, second, third variable).
  int valoresTabla3[3] = {0, 0, 0};
  // The library roots, then the project roots.
  QTreeWidgetItem* raizFactoresLibreria = nullptr;
  QTreeWidgetItem* raizUnidadesLibreria = nullptr;
  QTreeWidgetItem* raizEquiposLibreria = nullptr;
  QTreeWidgetItem* raizDemandas = nullptr;
  QTreeWidgetItem* raizUnidades = nullptr;
  QTreeWidgetItem* raizEquipos = nullptr;
  QTreeWidgetItem* raizSistemas = nullptr;
  QTreeWidgetItem* raizFactores = nullptr;

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QFrame* CreaPanel(const std::string& nombre, const std::string& titulo, const std::string& boton,
                    void (TFormVentanaSistemas::*acepta)());
  void CreaPanelesElementos();
  void CreaPanelesSistema();
  void CreaMenus();
  QTreeWidgetItem* Nodo(QTreeWidgetItem* padre, const std::string& texto, int imagen);
  void PonCortado(QTreeWidgetItem* nodo, bool cortado);
  // A project system clicked in the tree: its panel and side lists, for editing.
  void MuestraSistemaProyecto(const std::string& nombre);
  // A library element is shown to be imported as the library holds it: its panels' fields
  // are read-only until a project element or a new one is shown.
  void PonPanelesSoloLectura(bool soloLectura);
  std::vector<QPointer<QWidget>> soloLectura_;
  // The text of a panel edit field or drop-down list; empty for any other control.
  static std::string TextoControl(const std::string& clase, QWidget* control);
  // The property panel's edit fields against their limits (ValidaValores); on the accept
  // only the filled fields the user can edit. False when any was faulty.
  bool ValidaCampos(bool alAceptar);
  // The controls of the designed element panels and the factor editors.
  void CreaControlesElementos();
  void CreaEditoresFactores();
  void CreaPanelElegirTabla();
  void CreaEditoresTabla();
  void CreaEditoresCurva();
  QLineEdit* EdicionFactor(QWidget* padre, const char* nombre, const QString& rotulo, int x, int y, int ancho = 120);
  QComboBox* ComboFactor(QWidget* padre, const char* nombre, int x, int y, int ancho);
  QSpinBox* GiroFactor(QWidget* padre, const char* nombre, const char* rotulo, int y);
  void MarcaFactorAlEditar(QLineEdit* e);
  void MarcaFactorAlEditar(QTableWidget* t);
  QTableWidget* RejillaControl(const std::string& nombre) const;
  std::map<std::string, QObject*> controles_;
  void ConectaNuevosElementos();
  // The displays of each family (the project's or the library's element).
  void MuestraEquipo(Contenedor* catalogo, bool elemento, bool proyecto);
  void MuestraUnidad(Contenedor* catalogo, bool elemento, bool proyecto);
  void MuestraFactor(Contenedor* catalogo, bool elemento, bool proyecto);
  void MuestraDemanda(bool elemento);
  // The mains-temperature field of a demand: shown, never typed.
  void MuestraTemperaturaRed(QLineEdit* campo);
  void MuestraTabla1(TablasTip1* tabla, bool proyecto);
  void MuestraTabla2(TablasTip2* tabla, bool proyecto);
  void MuestraTabla3(TablasTip3* tabla, bool proyecto);
  void MuestraCurva(Curvas* curva, bool proyecto);
  void EscribeFormula();
  // The factor lists of that class's panel offer the project's factors of each property.
  void LlenaListasFactores(const std::string& clase);
  // The list emptied and given the library's energy types.
  void LlenaTiposEnergia(QComboBox* lista);
  // The curve's class chosen: its property list refilled, the factor marked changed.
  void CambiaClaseCurva();
  // The indoor unit's "Propiedades avanzadas" page.
  void MuestraPaginaAvanzada(bool visible);
  static bool EsResidencialVentana();
  // The start of a new-element command: panels hidden, the new-element flag, that panel shown.
  QFrame* PreparaNuevo(const char* panel);
  static void PonValores(QFrame* panel, std::initializer_list<std::pair<const char*, const char*>> valores);
  // An accept button's click while it imports: the library element shown, into the project.
  void ImportaMostrado(const std::string& boton);
  // The side list of the system panel's page on show, over that page; the others hidden.
  void SiguePagina();
  // The panel's page controls tell nothing more: their pages are about to go.
  void CallaPaginas();
  // The equipment chosen in the system panel's own equipment list (empty when the type
  // has no generator list or the panel no such list), and the generators it stores: that
  // one first, then the list's.
  std::string EquipoElegido() const;
  std::vector<std::string> Generadores() const;
  // The pairs into the system's unit list, each unit given its zone (a pair marked as a
  // copy first makes its unit's copy); the zones they serve, in row order.
  std::vector<std::string> GuardaUnidades(SistemaBase& sistema);
  // A project system other than the one being edited lists the unit.
  bool UnidadDeOtroSistema(const std::string& unidad) const;

  vistaGeneral* controlador_;
  std::unique_ptr<PanelPropiedades> panel_;
  QWidget* panelArbol_ = nullptr;
  std::map<std::string, QFrame*> paneles_;
  // The button of the last press on a tree: only a left click shows an element.
  Qt::MouseButton botonArbol_ = Qt::LeftButton;
};
