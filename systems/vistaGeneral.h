#pragma once
// The systems controller: the one object behind the systems window. It empties the
// systems catalogues around a project's life, loads the shipped systems library and
// the project's system-definition file into them, and brings outdated air-to-water heat
// pump factors up to date. Reached only through DameInstancia / DameInstanciaModo, from
// the user-interface thread.
//
// The window itself is built with the window's own code: it registers a creator here,
// and until then the controller has none and Muestra shows nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>


class Edificio;
class InformeSistemas;
class ObjetoBase;
class TCombo;
class vistaGeneral;
namespace pugi {
class xml_document;
}

// What the controller asks of its window. The property panel, its controls and the
// trees are widgets, so the window builds and keeps them; the controller's panel and
// tree operations hand over to it.
class VentanaSistemas {
 public:
  virtual ~VentanaSistemas() = default;
  virtual void Muestra() = 0;
  virtual void MuestraMaximizada() = 0;
  virtual bool CargaSeccion(const std::string& /*seccion*/) { return false; }
  virtual void ActualizaPanel() {}
  virtual void VaciaPanel() {}
  // True when the section was loaded.
  virtual bool CambiaSeccion(const std::string& /*seccion*/) { return false; }
  virtual float EvaluaExpresion(const std::string& /*expresion*/) { return 0.0f; }
  virtual bool EvaluaCondicion(const std::string& /*condicion*/) { return true; }
  virtual void ActualizaArbolLibreria() {}
  virtual void ActualizaArbolProyecto() {}
  virtual void OcultaPaneles() {}
  virtual void HabilitaMenusSistemas() {}
  // The system panels, their side lists and the new-system editor.
  virtual void LlenaPanel(const std::string& /*sistema*/, const std::string& /*origen*/) {}
  virtual void ValidaValores() {}
  virtual void LeePanel(const std::string& /*sistema*/) {}
  virtual void CreaSistema() {}
  virtual bool AceptaSistema() { return false; }
  virtual bool CompruebaPanelSistema() { return false; }
  virtual void PreparaPanelDemandas() {}
  virtual void PreparaPanelGeneradores() {}
  virtual void LlenaZonasYTerminales(const std::string& /*etiqueta*/) {}
  // Shows a designed panel of the window by its name.
  virtual void MuestraPanel(const std::string& /*nombre*/) {}
  virtual void CambiaPestana(const std::string& /*titulo*/) {}
  // The controller is being destroyed: the window calls it no more.
  virtual void OlvidaControlador() {}

  // ---- The element editors' controls by their designed names, and the editor state.
  // The text of an edit field, drop-down list, label or memo; empty for no such control.
  virtual std::string TextoControl(const std::string& /*control*/) { return {}; }
  virtual void PonTextoControl(const std::string& /*control*/, const std::string& /*texto*/) {}
  // The stored key a field or list shows a caption for (an equipment class, a corrected
  // property); its text when it shows none.
  virtual std::string ClaveControl(const std::string& control) { return TextoControl(control); }
  // The chosen button of a radio group, the chosen item of a drop-down list; -1 for none.
  virtual int IndiceControl(const std::string& /*control*/) { return -1; }
  virtual void VaciaLista(const std::string& /*control*/) {}
  virtual void AnadeALista(const std::string& /*control*/, const std::string& /*texto*/) {}
  virtual int FilasRejilla(const std::string& /*rejilla*/) { return 0; }
  virtual int ColumnasRejilla(const std::string& /*rejilla*/) { return 0; }
  virtual std::string CeldaRejilla(const std::string& /*rejilla*/, int /*columna*/, int /*fila*/) { return {}; }
  virtual void PonCeldaRejilla(const std::string& /*rejilla*/, int /*columna*/, int /*fila*/,
                               const std::string& /*texto*/) {}
  // The text of the project tree's selected node; false when none is selected.
  virtual bool NodoProyecto(std::string& /*texto*/) { return false; }
  virtual bool NuevoElemento() { return false; }
  virtual std::string NombreActual() { return {}; }
  virtual bool FactorCambiado() { return false; }
  // The three-variable table's dependent values, page after page; null without a window.
  virtual std::vector<std::string>* ValoresDependientes() { return nullptr; }
  virtual void MenuArbolProyecto(int /*x*/, int /*y*/) {}
  // The element of the library (project) tree's selected node in the panel of its type.
  virtual void MuestraElementoLibreria() {}
  virtual void MuestraElementoProyecto() {}
  // A panel drop-down list's dependency text applied to the controls it names; the panel
  // set up with every list applying its own on a change.
  virtual void AplicaDependencias(TCombo* /*combo*/) {}
  virtual void BorraPanel() {}
};

// The document the systems listing is printed into, made by the program that has a
// report layout.
class DocumentoListadoSistemas {
 public:
  virtual ~DocumentoListadoSistemas() = default;
  // "<nombre>.pdf" in the documents folder, replacing an earlier file; false, after the
  // document's own message, when it cannot be created.
  virtual bool Abre(const std::string& nombre) = 0;
  virtual InformeSistemas& Informe() = 0;
  virtual bool Cierra() = 0;
  // The desktop's "open" on the file of that name; its outcome is not looked at.
  virtual void AbreEnEscritorio(const std::string& nombre) = 0;
};

// Base of the controller: the panel operations, empty here.
class vistaSistemas {
 public:
  virtual ~vistaSistemas() = default;
  // Builds the panel of that section of the panel description; false when there is none.
  virtual bool CargaSeccion(const std::string& seccion);
  virtual void Reservada1() {}
  virtual void ConstruyePanel() {}
  virtual void BorraPanel() {}
  virtual void ValidaValores() {}
};

class vistaGeneral : public vistaSistemas {
 public:
  // Makes the window of a new controller; the window belongs to the application, not to
  // the controller. Null: no window is built in.
  using CreaVentana = std::function<VentanaSistemas*(vistaGeneral& controlador)>;
  static void PonCreaVentana(CreaVentana crea);

  // The controller, made on first use with the "Vacio" panel; the same one afterwards.
  static vistaGeneral* DameInstancia();
  // The controller, made on first use without a panel (the batch open); the mode is
  // not used.
  static vistaGeneral* DameInstanciaModo(std::uint8_t modo);
  // The controller when one was made; null before the first accessor call.
  static vistaGeneral* Existente();
  // Destroys the controller (the main window closing); the window stays alive.
  static void Libera();

  // A controller whose window shows that section.
  explicit vistaGeneral(const std::string& seccion);
  // A controller with its window but no panel.
  vistaGeneral(const std::string& seccion, std::uint8_t modo);
  ~vistaGeneral() override;
  vistaGeneral(const vistaGeneral&) = delete;
  vistaGeneral& operator=(const vistaGeneral&) = delete;

  void Muestra();
  void MuestraMaximizada();
  VentanaSistemas* DameVentana() const { return ventana_; }
  const std::string& DameSeccion() const { return seccion_; }
  // The window tells it is being destroyed (with the main window); null afterwards.
  void OlvidaVentana(VentanaSistemas* ventana);

  // ---- The property panel on the window, built from a section of "control.txt".
  // The section's controls onto the panel; false (after its message) when the file or
  // the section is missing.
  bool CargaSeccion(const std::string& seccion) override;
  // Computed fields and enabling conditions recomputed.
  void ActualizaPanel();
  // The same refresh, as the panel view does it.
  void ConstruyePanel() override { ActualizaPanel(); }
  // Every drop-down list of the panel applies its dependency text when it changes, and
  // each one that has a text applies it once now.
  void BorraPanel() override;
  // The list's dependency text: the controls it names enabled or disabled by the item
  // chosen, their values set, dependent lists following at once.
  void AplicaDependencias(TCombo* combo);
  // Every panel control destroyed; a second call does nothing.
  void VaciaPanel();
  // A section's panel on a cleared panel, refreshed and shown; nothing otherwise.
  void CambiaSeccion(const std::string& seccion);
  float EvaluaExpresion(const std::string& expresion);
  bool EvaluaCondicion(const std::string& condicion);
  // The library (kind 0) and project (kind 3) trees rebuilt from the catalogues.
  void ActualizaArbolLibreria();
  void ActualizaArbolProyecto();
  // Every editor panel hidden and the property panel cleared.
  void OcultaPaneles();
  // The two heat-recovery system commands only for a tertiary building.
  void HabilitaMenusSistemas();
  // The element clicked in the library (project) tree shown in the panel of its type,
  // ready to be imported (edited and accepted).
  void MuestraElementoLibreria();
  void MuestraElementoProyecto();

  // ---- A system's panel. The section of the system's type, filled from the system of
  // that catalogue ("ESTANDAR" the library, any other origin the project).
  void LlenaPanel(const std::string& sistema, const std::string& origen);
  // Edit fields outside their limits, or no number, turn red and are told; the others
  // are rewritten with their format.
  void ValidaValores() override;
  // The panel and the side lists back into that project system.
  void LeePanel(const std::string& sistema);
  // A new project system of the panel's type, from the panel and the side lists.
  void CreaSistema();
  // Whether the panel may be stored: a free name and a complete panel (after its message).
  bool AceptaSistema(const std::string& texto);
  bool CompruebaPanelSistema();
  // The side lists of hot-water demands and generators, offering the unused ones.
  void PreparaPanelDemandas(bool indicador);
  void PreparaPanelGeneradores();
  // The page-change reaction of a panel's page control, by the active page's caption.
  void CambiaPestana(const std::string& titulo);
  // The free project terminal units of that label and the conditioned spaces offered.
  void LlenaZonasYTerminales(const std::string& etiqueta);
  // The editor of a new system of each type (no system is created until the accept).
  void NuevoSistemaUnizona(bool nuevo, const std::string& nombre);
  void NuevoSistemaMultizonaCD(bool nuevo, const std::string& nombre);
  void NuevoSistemaMultizonaCD2(bool nuevo, const std::string& nombre);
  void NuevoSistemaMultizonaED(bool nuevo, const std::string& nombre);
  void NuevoSistemaMultizonaED2(bool nuevo, const std::string& nombre);
  void NuevoSistemaACS(bool nuevo, const std::string& nombre);
  void NuevoSistemaMixto(bool nuevo, const std::string& nombre);
  void NuevoSistemaCalMultizonaAgua(bool nuevo, const std::string& nombre);
  // The performance curve's formula text from its coefficient grid.
  static std::string EscribeFormulaCurva(const std::vector<std::vector<std::string>>& terminos);
  // The minimum solar share of hot water for the project's locality.
  static float DameContribucionSolarMinima();
  // The type label of an equipment class name; empty for any other text.
  static std::string DameNombreTipoEquipo(const std::string& clase);
  // Every project hot-water and mixed system's stored minimum solar share refreshed
  // from the locality (the project description accepted).
  void ActualizaContribucionSolar();
  // The project's systems, the equipment and terminal units they use and the factors
  // their equipment names, printed into "pruebaPDFSis.pdf" of the documents folder, which
  // is then opened on the desktop. Nothing without a document maker.
  void ImprimeListadoPDF();
  using CreaDocumentoListado = std::function<std::unique_ptr<DocumentoListadoSistemas>()>;
  static void PonCreaDocumentoListado(CreaDocumentoListado crea);

  // Releases the project's (3) and the automatic (2) catalogues of systems, equipment,
  // factors and terminal units and the project's hot-water demands; the library and
  // the reference catalogues stay.
  void VaciaListasProyecto();
  // Releases every catalogue (the main window closing); the library is loaded again by
  // the next CargaLibreriaXML.
  void VaciaTodasLasListas();
  // Every project air-to-water heat pump whose capacity curve differs from the library
  // curve of its name gets the library's; false when any was replaced.
  bool ActualizaBombasAireAgua();

  // The systems library "BDTablasyEquipos.xml" of the library folder into the standard
  // catalogues, once per run; nothing when the file is missing. A file that cannot be
  // read throws, and leaves the catalogues as they were.
  void CargaLibreriaXML();
  // The project's system-definition file into the project catalogues, when they are
  // empty; nothing for an empty path or a missing file. A file that cannot be read
  // throws, and leaves the project catalogues empty.
  void CargaProyectoXML(const std::string& fichero);

  // Whether another project element names it (exact names). With 'avisa' a true answer
  // is told the user first.
  bool EquipoUsadoPorSistema(const std::string& nombre);
  bool AcumuladorUsadoPorSistema(const std::string& nombre);
  bool DemandaUsadaPorSistema(const std::string& nombre, bool avisa);
  bool FactorUsadoPorEquipo(const std::string& nombre, bool avisa);
  bool UnidadTerminalUsadaPorSistema(const std::string& nombre, bool avisa);

  // ---- Around a certification calculation, in the calculation's order.
  // Marks the spaces the project's systems heat and cool and adds their ventilation
  // flows; nothing is cleared first.
  void AsignaSistemasAZonas();
  // True unless the building's "Tipo edificio" is "Terciario".
  bool EsResidencial();
  // False, after its message, when the project has no hot-water or mixed system.
  bool CompruebaSistemaACS();
  // False, after its message, when a residential building has a system of scope "QytMT".
  bool CompruebaAmbitoSistemas();
  // False, after its message naming them, when a tertiary building has conditioned
  // spaces that no project system heats or cools (after AsignaSistemasAZonas).
  bool CompruebaZonasAtendidas();
  // A single-zone system with constant-efficiency equipment, in the automatic
  // catalogues, for every conditioned and non-conditioned space that the project's
  // systems leave without heating or cooling, covering what is missing.
  void CreaSistemasAutomaticos();
  // The reference catalogues emptied and filled with one single-zone system per
  // conditioned space, giving the services the project's systems give it.
  void CreaSistemasReferencia();
  // Every space's marks and systems' flow cleared, the automatic catalogues released.
  void RestauraTrasCalculo();

  // ---- The outside systems simulator.
  // Writes the simulator's input document <proyecto>_DS.XML (the reference building's
  // <proyecto>_DS_REF.XML) into the data folder from the project's (reference) and the
  // automatic catalogues, runs the simulator on it and checks its log; true when the
  // run succeeded. The document is built in xml, whatever it held.
  bool EscribeEntradaSimulador(const std::string& proyecto, pugi::xml_document& xml, Edificio& edificio);
  bool EscribeEntradaSimuladorReferencia(const std::string& proyecto, pugi::xml_document& xml, Edificio& edificio);
  // The project's document checked by the simulator itself before the engine runs: false,
  // and the user told which element and why, when the simulator would refuse it (a curve
  // that gives an equipment free heat anywhere in its range among them).
  bool CompruebaDocumentoSimulador(const std::string& proyecto, Edificio& edificio);
  // True when "PIVR2.log" of the temporary folder could be read and holds neither
  // the abort banner nor "java.".
  bool LeeLogSimulador();

  // ---- The element editors (vistaGeneralElementos.cpp, vistaGeneralFactores.cpp).
  // The accept of an element panel: a new element of the panel's kind (nuevo) or the
  // element shown under nombreActual, with the panel's values; a rename that another
  // element's name or a system's link forbids is refused, after its message, before
  // anything is written. On success the project tree is rebuilt and the panels hidden.
  void AceptaCaldera(bool nuevo, const std::string& nombreActual);
  void AceptaCalefaccionElectrica(bool nuevo, const std::string& nombreActual);
  void AceptaAireAguaBDC(bool nuevo, const std::string& nombreActual);
  void AceptaAireAireBDC(bool nuevo, const std::string& nombreActual);
  void AceptaAireAireSF(bool nuevo, const std::string& nombreActual);
  void AceptaUnidadExterior(bool nuevo, const std::string& nombreActual);
  void AceptaRendimientoCte(bool nuevo, const std::string& nombreActual);
  void AceptaAcumulador(bool nuevo, const std::string& nombreActual);
  void AceptaUTAguaCaliente(bool nuevo, const std::string& nombreActual);
  void AceptaUTImpulsionAire(bool nuevo, const std::string& nombreActual);
  void AceptaUTUnidadInterior(bool nuevo, const std::string& nombreActual);
  void AceptaDemandaACS(bool nuevo, const std::string& nombreActual);
  void AntesDeAceptarSistema() {}
  void AlMostrarElementoProyecto() {}
  // Every element editor hidden and the property panel cleared.
  void OcultaEditores() { OcultaPaneles(); }
  // The project element of the selected tree node removed, unless another element names it.
  void BorraFactor();
  void BorraUnidadTerminal();
  void BorraEquipo();
  void BorraDemandaACS();
  void BorraSistema();
  // A library element copied into the project with the correction factors it names; the
  // copy's name. With renombra the copy never keeps the element's own name.
  std::string ImportaElemento(ObjetoBase* elemento, bool renombra);
  // "Importar" of a panel showing a library element: the element of the window's current
  // name, looked up in the family of that panel's accept button.
  void ImportaDesdeLibreria(const std::string& boton);
  void AlImportarUnidadTerminal(const std::string&) {}
  // The project tree's popup menu for the selected node, at that place of the tree.
  void MenuArbolProyecto(int x, int y);
  // The library element of that import item's caption copied into the project.
  void ImportaEquipo(const std::string& rotulo);
  void ImportaFactor(const std::string& rotulo);
  void ImportaUnidadTerminal(const std::string& rotulo);
  // The display name of an equipment class and back; empty for any other text.
  static std::string NombreTipoEquipo(const std::string& clase) { return DameNombreTipoEquipo(clase); }
  static std::string ClaseTipoEquipo(const std::string& nombre) { return DameClaseEquipo(nombre); }
  static std::string DameClaseEquipo(const std::string& nombre);
  // The tree picture of an equipment display name (18 for any other text).
  static int IconoTipoEquipo(const std::string& nombre);
  // The class of a table editor's equipment text ("Equipo caldera ..."); a class name is
  // taken as it stands; empty for any other text.
  static std::string ClaseDeTextoEditor(const std::string& texto);
  // The corrected property of a curve ("tipoPropiedad") or table ("SubTipo"); empty otherwise.
  static std::string DamePropiedadFactor(ObjetoBase* factor);
  // The factor lists of an equipment class's panel: the project factors of that class, each
  // in the list of the property it corrects.
  void LlenaTablasEquipo(const std::string& claseEquipo);
  // Every equipment panel's factor lists again from the project's factors, each keeping
  // the factor it showed: one just imported is offered at once.
  void RellenaListasFactores();
  // A new project holds a copy of every factor of the library (the neutral ones too), so
  // that its lists offer them as an example's do.
  void OfreceFactoresLibreria();
  // That drop-down list given every library energy type, in catalogue order.
  void LlenaTiposEnergia(const std::string& lista);
  // The cooling-only unit's factor lists from the library's "Autónomo aire-aire" factors.
  void LlenaTablasAutonomo();
  // The curve editor's formula memo rewritten from its coefficient grid.
  void EscribeFormulaCurva();
  // The curve editor into a new curve (nuevo) or the curve shown under nombreActual.
  void AceptaCurva(bool nuevo, const std::string& nombreActual);
  // The table editors of one, two and three variables into a new or the edited table.
  void GuardaTablaTip1();
  void GuardaTablaTip2();
  void GuardaTablaTip3();

 private:
  bool EscribeDocumentoSimulador(const std::string& proyecto, pugi::xml_document& xml, Edificio& edificio,
                                 bool referencia);
  // The simulator run on the document (soloComprueba: read and checked, nothing simulated)
  // and its log judged; false, the user told why, when it failed.
  bool EjecutaSimulador(const std::string& documento, bool soloComprueba = false);
  // The simulator's document of the building (or its reference) built in xml.
  void ComponeDocumentoSimulador(const std::string& proyecto, pugi::xml_document& xml, Edificio& edificio,
                                 bool referencia);
  void MuestraPanel(const std::string& nombre);
  void NuevoSistemaMultizona(const std::string& seccion, const std::string& etiqueta);

  VentanaSistemas* ventana_ = nullptr;  // not owned
  // The user's systems file the project's lists were read from (empty for none).
  std::string ficheroProyecto_;
  // The section on show; empty until one is loaded.
  std::string seccion_;
};
