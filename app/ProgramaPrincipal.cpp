/*
 * Joins the calculation program to the desktop window: it starts and closes the session, dresses
 * the toolbar for the edition, and shows or clears what the window draws of the model and its
 * results. The calculation itself stays in the base class, and this one replaces some of its hooks
 * with window steps. The edition in force decides most branches, so ConfiguraEdicion and the
 * version object have to change together. On closing, views and editors let go of the model before
 * the libraries are released.
 */
#include "app/ProgramaPrincipal.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "app/EntradaMotor.h"
#include "app/Subsistemas.h"
#include "app/VistaInformacion.h"
#include "app/VentanaPrograma.h"
#include "core/BaseDatosSQLite.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/InstalacionEncontrada.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Registro.h"
#include "core/Version.h"
#include "core/inspectorLibreria.h"
#include "library/GestorBD.h"
#include "library/bdPuentesTermicos.h"
#include "model/EscalaBooleana.h"
#include "model/Edificio.h"
#include "model/bdBuildingShades.h"
#include "model/bdPlanos.h"
#include "model/bdSombras.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"
#include "results/ArbolResultados.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"
#include "site/Ciudad.h"
#include "site/Descripcion.h"
#include "systems/vistaGeneral.h"

namespace {

// The toolbar buttons that LevantaBotones releases (not btnCOF nor btnGrabarDiscos).
const char* const kBotonesLevantados[] = {
    "btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones", "btnResultados",
    "btn3D", "btnGeometria", "btnBaseDatos", "btnCalcular", "btnPDF", "btnExportar", "btnExportarTarvo",
    "btnBrimsel", "btnAyuda", "btnSalir", "btnCambiar", "btnSistema"};

}  // namespace

// The base constructor only binds the session reference it is given, so nothing of the session is
// used at that point. The three buttons are shown here before any edition is known;
// ConfiguraEdicion sets them again later.
ProgramaPrincipal::ProgramaPrincipal(VentanaPrograma& ventana) : ProgramaCalculo(sesion_), ventana_(ventana) {
  ventana_.PonVisible("btnCalcular", true);
  ventana_.PonVisible("btnResultados", true);
  ventana_.PonVisible("btnPDF", true);
  nombreResultados.clear();
  nombreSinTitulo = "Nuevo proyecto";
}

// The base destructor empties the notice too, but by then this class's part is gone. Emptying it
// here keeps an edit from reaching the window steps while the members are being destroyed.
ProgramaPrincipal::~ProgramaPrincipal() { Cambios::DameInstancia()->PonAvisoCambio({}); }

void ProgramaPrincipal::LiberaVistaResultados() { vistaResultadosTarvo_.reset(); }

void ProgramaPrincipal::NuevaDescripcion() { sesion_.NuevaDescripcion(); }

bool ProgramaPrincipal::DameSplash(unsigned char edicion, unsigned char idiomaCodigo, std::string& imagen,
                                   int& ancho, int& alto) {
  // The first row matching both edition and language wins, and a negative language matches any.
  // Edition 4 gives the 720 by 586 image in whatever language, while edition 0 with language 1
  // matches no row.
  struct Fila {
    int edicion, idioma;  // idioma -1: any
    const char* imagen;
    int ancho, alto;
  };
  static const Fila kFilas[] = {{0, 0, "libreria/VLogo.BMP", 720, 453},
                                {0, 2, "libreria/VKwelt.bmp", 510, 319},
                                {4, -1, "libreria/logoC.bmp", 720, 586},
                                {8, -1, "libreria/Vcapa.BMP", 720, 453},
                                {9, -1, "libreria/VLogoCmp.BMP", 720, 453}};
  for (const Fila& f : kFilas) {
    if (f.edicion == edicion && (f.idioma < 0 || f.idioma == idiomaCodigo)) {
      imagen = f.imagen;
      ancho = f.ancho;
      alto = f.alto;
      return true;
    }
  }
  // Without a match the three output arguments keep what the caller had in them, so they may be
  // used only after true.
  return false;
}

std::string ProgramaPrincipal::tituloAplicacion() const { return ventana_.DameTitulo(); }

const char* const ProgramaPrincipal::kEdicionesDisponibles = SesionProyecto::kEdicionesDisponibles;

bool ProgramaPrincipal::EdicionDisponible(int edicion) { return SesionProyecto::EdicionDisponible(edicion); }

std::string ProgramaPrincipal::EdicionNoDisponible(int edicion) { return SesionProyecto::EdicionNoDisponible(edicion); }

bool ProgramaPrincipal::FormCreate() {
  // Every edit leaves what the window shows of the last calculation behind.
  SesionProyecto::PasosArranque pasos;
  // Start-up calls back for the edition's toolbar and for the window caption. The title is asked
  // for when needed, not copied now, because ConfiguraEdicion may change it. Arranca adds the
  // change notice on its own.
  pasos.configuraEdicion = [this](unsigned char codigo) { ConfiguraEdicion(codigo); };
  pasos.titulo = [this] { return tituloAplicacion(); };
  // A refused start-up ends the window and returns before version and idioma are read below.
  if (!Arranca(pasos)) {
    ventana_.Termina();
    return false;
  }
  // Comes after start-up because ConfiguraEdicion does not set this caption, and only this pair of
  // edition and language has it.
  if (version->DameVersion() == Version::Tarvo && idioma->DameIdioma() == Idioma::Regional)
    ventana_.PonTituloBoton("btnPDF", "Informe");
  return true;
}

bool ProgramaPrincipal::InspeccionaInstalacion(bool certificacion) {
  return SesionProyecto::InspeccionaInstalacion(certificacion, tituloAplicacion());
}

// Unlike the base, names the check with the caption the window shows now instead of making one
// from edition and language.
bool ProgramaPrincipal::CompruebaInstalacionCalculo() {
  return EntradaMotor(sesion_).CompruebaInstalacionCalculo(tituloAplicacion());
}

// Returns true when the window may close. Until the questions are answered nothing has been
// released, so a false leaves the session as it was, apart from a save the user asked for.
bool ProgramaPrincipal::FormClose() {
  if (version->DameVersion() != Version::Preprocesador) {
    using mensajes::Botones;
    using mensajes::Icono;
    using mensajes::Respuesta;
    // With unsaved edits there are three answers: Cancelar stays, Si saves first, No goes on and
    // drops the edits. Without them, a plain question guards against closing by accident, and
    // anything but Si stays.
    if (Cambios::DameInstancia()->DameSinGuardar()) {
      const Respuesta r = mensajes::muestra("¿Desea guardar los cambios?", "Confirmación",
                                            Icono::Pregunta, Botones::SiNoCancelar);
      if (r == Respuesta::Cancelar) return false;
      if (r == Respuesta::Si) {
        // A cancelled or failed save keeps the program open with its edits.
        if (!Guarda()) return false;
      }
    } else {
      const Respuesta r = mensajes::muestra("¿Desea salir de la Aplicación?", "Confirmación",
                                            Icono::Pregunta, Botones::SiNo);
      if (r != Respuesta::Si) return false;
    }
  }
  // The windows close before the model is emptied, so none is left open over objects that are
  // going away.
  ventana_.CierraVentanas();
  LimpiaModelo();
  // Existente may give null, so the systems view is cleaned up only if there is one. Its lists are
  // emptied while the instance is still there, and Libera comes last.
  if (version->DameVersion() == Version::Brimsel)
    if (vistaGeneral* sistemas = vistaGeneral::Existente()) {
      sistemas->VaciaTodasLasListas();
      vistaGeneral::Libera();
    }
  // The libraries are released only when the save button is both enabled and visible. Edition 9,
  // whose set-up hides that button, therefore closes without this step.
  if (ventana_.DameHabilitado("btnGuardar") && ventana_.DameVisible("btnGuardar")) LiberaLibrerias();
  return true;
}

void ProgramaPrincipal::LiberaLibrerias() {
  // The session does the releasing and is given the window's part as a step. Both editors are
  // closed first, and only then does the 3D editor drop the building; each editor may be absent
  // and is asked for again each time.
  sesion_.LiberaLibrerias([] {
    if (Editor3D* e = subsistemas::DameEditor3D()) e->Cierra();
    if (EditorPlanos* p = subsistemas::DameEditorPlanos()) p->Cierra();
    if (Editor3D* e = subsistemas::DameEditor3D()) e->QuitaEdificio();
  });
}

void ProgramaPrincipal::FormDestroy() { sesion_.LiberaInstalacion(); }

void ProgramaPrincipal::LimpiaModelo() {
  // The session's model goes first and the window follows, so the editors redraw from the emptied
  // model and not from the old one.
  sesion_.VaciaModelo();
  VaciaVista();
}

void ProgramaPrincipal::VaciaVista() {
  // What the window shows of the model goes with it.
  Editor3D* editor = subsistemas::DameEditor3D();
  // Redrawing needs both a building and an editor; either may be missing, for instance when the
  // program closes early.
  if (edificio && editor) editor->RedibujaEdificio();
  if (EditorPlanos* planos = subsistemas::DameEditorPlanos()) planos->Reinicia();
  if (editor) editor->ReiniciaHerramientas();
  // The groups live in the results tree and go with it: a project opened next must not
  // save or regroup the last one's groups.
  if (version->DameVersion() == Version::Hovnar && arbolResultados_) {
    // The nodes hold their groups by bare pointer, so the groups are deleted by hand before the
    // tree is cleared. Each pointer is set to null at once, so nothing that walks the tree in
    // between finds a deleted group.
    if (NodoResultados* raiz = arbolResultados_->BuscaRaiz("Agrupaciones"))
      for (const auto& nodo : raiz->hijos) {
        delete nodo->agrupacion;
        nodo->agrupacion = nullptr;
      }
    // The window's tree is emptied before the nodes behind it are destroyed.
    ventana_.VaciaArbol("tvResultados");
    arbolResultados_->Limpia();
  }
  // The results tree shows the results that go here, not the next project's.
  ventana_.VaciaArbol("tvResultadosTarvo");
  // The view goes before the demand results it shows. With all three holders empty, Resultado may
  // still exist but there is nothing left for the window to draw, and a second call does no harm.
  vistaResultadosTarvo_.reset();
  resultadosTarvo_.reset();
  vistaResultadosTB_.reset();
}

// ---------------------------------------------------------------- edition set-up

void ProgramaPrincipal::ConfiguraEdicion(unsigned char codigo) {
  // Works in two passes: first a state common to the editions, then the changes of the one asked
  // for. It goes by the code it is given, not by the version object, so it can run before
  // PonVersion.
  VentanaPrograma& v = ventana_;
  auto muestra = [&](std::initializer_list<const char*> botones, bool visible) {
    for (const char* b : botones) v.PonVisible(b, visible);
  };
  auto iconoVentana = [&](const char* fichero) { v.PonIconoVentana(directorios->DameRutaLibreria(fichero)); };
  auto registraBrimsel = [&] {
    // Starts as false, so the button stays hidden when the setting cannot be read.
    bool instalado = false;
    Registro::DameInstancia()->DameIndicador("BRIMSEL", instalado);
    v.PonVisible("btnBrimsel", instalado);
  };
  // This common state undoes what another edition left. Going from 0 to 4, btnGrabarDiscos and
  // btnSeparador3 are hidden here and case 4 does not show them again. A button named in neither
  // pass keeps its earlier state.
  muestra({"btnCalcular", "btnResultados", "btnPDF"}, true);
  muestra({"btnGrabarDiscos", "btnSeparador2", "btnSeparador3", "btnSeparador4", "btnExportarTarvo", "btnSistema"},
          false);
  const unsigned char lengua = Idioma::DameInstancia()->DameIdioma();
  switch (codigo) {
    case 0:
      // With any other language the title and the window icon stay as they were, while the buttons
      // below are still set.
      if (lengua == Idioma::Espanol || lengua == Idioma::Regional) {
        v.PonTitulo(SesionProyecto::TituloEdicion(codigo, lengua));
        iconoVentana(lengua == Idioma::Espanol ? "LOGO.ICO" : "LOGOKWT.ICO");
      }
      v.PonTituloBoton("btnCalcular", "Calcular");
      v.PonImagenBoton("btnCalcular", 14);
      muestra({"btnGrabarDiscos", "btnSeparador2", "btnSeparador3", "btnExportar", "btnGuardar"}, true);
      v.PonImagenBoton("btnExportar", 26);
      v.PonVisible("btnExportarTarvo", false);
      registraBrimsel();
      // Must follow registraBrimsel and the list above: it hides again three buttons that they may
      // just have shown, so in the regional language btnBrimsel is hidden even when installed.
      if (lengua == Idioma::Regional) muestra({"btnExportar", "btnGrabarDiscos", "btnBrimsel"}, false);
      break;
    case 1:
      v.PonTitulo(SesionProyecto::TituloEdicion(codigo, lengua));
      iconoVentana("Hovnar.ico");
      v.PonIconoAplicacion(directorios->DameRutaLibreria("Hovnar.ico"));
      muestra({"btnCOF", "btnSeparador2", "btnSeparador3", "btnSeparador4", "btnExportar", "btnGuardar",
               "btnExportarTarvo"},
              true);
      v.PonTituloBoton("btnExportarTarvo", "Exportar");
      v.PonImagenBoton("btnExportarTarvo", 31);
      muestra({"btnGrabarDiscos", "btnBrimsel"}, false);
      // Groups waiting to be placed belong to an earlier project or edition, so this edition
      // starts with none.
      agrupacionesPendientes.clear();
      break;
    case 4:
      v.PonTitulo(SesionProyecto::TituloEdicion(codigo, lengua));
      iconoVentana("brimsel.ICO");
      v.PonTituloBoton("btnCalcular", "C.Calif");
      v.PonImagenBoton("btnCalcular", 36);
      // btnSistema is hidden by the common state and is shown again in this case only.
      muestra({"btnSeparador2", "btnSistema", "btnGuardar"}, true);
      registraBrimsel();
      break;
    case 8:
      v.PonTitulo(SesionProyecto::TituloEdicion(codigo, lengua));
      iconoVentana("LOGO.ICO");
      // "Resultados" brings back the demand-limitation results the calculation showed.
      muestra({"btnSeparador2", "btnCalcular", "btnResultados", "btnPDF", "btnGuardar"}, true);
      muestra({"btnNuevo", "btnComparar", "btnBaseDatos", "btnOpciones", "btnCOF", "btnSistema", "btnGrabarDiscos",
               "btnExportar", "btnExportarTarvo", "btnCompare"},
              false);
      break;
    case 9:
      v.PonTitulo(SesionProyecto::TituloEdicion(codigo, lengua));
      iconoVentana("LOGO.ICO");
      v.PonVisible("btnCalcular", true);
      v.PonTituloBoton("btnCalcular", "Procesar");
      v.PonVisible("btnSeparador4", true);
      // Takes away btnResultados and btnPDF, which the common state has just shown, and leaves
      // btnCalcular under the caption "Procesar".
      muestra({"btnNuevo", "btnComparar", "btnBaseDatos", "btn3D", "btnGeometria", "btnOpciones", "btnCOF", "btnSistema",
               "btnResultados", "btnPDF", "btnGrabarDiscos", "btnSeparador2", "btnExportar", "btnExportarTarvo",
               "btnGuardar"},
              false);
      // The project comparison belongs to the preprocessor's calculation, built with it.
      break;
    default:
      break;
  }
}

std::string ProgramaPrincipal::DameFicheroAyuda(unsigned char edicion, unsigned char /*lengua*/) {
  // The guide is written in Spanish only: the regional language reads the same chapter.
  if (edicion == Version::Tarvo) return "ayuda/index.html";
  if (edicion == Version::Brimsel) return "ayuda/certificacion.html";
  // The other editions have no chapter of their own: the one that says what each does.
  if (edicion == Version::Hovnar || edicion == Version::CapacidadesAdicionales || edicion == Version::Preprocesador)
    return "ayuda/instalacion.html";
  // Empty means that the edition has no guide, and btnAyudaClick then does nothing more than
  // release the buttons.
  return "";
}

void ProgramaPrincipal::btnAyudaClick() {
  LevantaBotones();
  const std::string fichero = DameFicheroAyuda(version->DameVersion(), idioma->DameIdioma());
  if (fichero.empty()) return;
  // A guide that is not installed is said so, not left to the desktop's silence.
  const std::string ruta = directorios->DameDirectorioPrograma() + fichero;
  std::error_code ec;
  // A missing file, a folder of that name and an error while looking are treated alike: the path
  // is shown as an error and the guide is not opened.
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    error->Muestra(0, ruta);
    return;
  }
  // The window wants the name inside the guide's folder, so the prefix is cut:
  // "ayuda/certificacion.html" becomes "certificacion.html". This holds because each non-empty
  // name from DameFicheroAyuda starts with "ayuda/"; a new chapter must do so too.
  ventana_.AbreGuia(directorios->DameDirectorioPrograma(), fichero.substr(std::string("ayuda/").size()));
}

void ProgramaPrincipal::btnCambiarClick() {
  LevantaBotones();
  // The button's caption is the state: it names the edition a click leads to. Changing the text in
  // one place means changing it in the other, or the click takes the wrong branch.
  if (ventana_.DameTituloBoton("btnCambiar") == "BrimselQyt") {
    ventana_.PonTituloBoton("btnCambiar", "Tarvo");
    ventana_.PonImagenBoton("btnCambiar", 38);
    ventana_.PonIconoAplicacion(directorios->DameRutaLibreria("brimsel.ICO"));
    ConfiguraEdicion(4);
    version->PonVersion(Version::Brimsel);
    // Only a project with a path has a folder to read systems from. For "/obras/uno/casa.dat"
    // named "casa", the folder becomes "/obras/uno/" and the file read is "/obras/uno/casa.xml".
    // The edition is already Brimsel when the load starts.
    if (rutaProyecto != "Defecto") {
      directorioProyecto = std::filesystem::path(rutaProyecto).parent_path().string() + "/";
      CargaSistemasYCalificacion(vistaGeneral::DameInstancia(), directorioProyecto + nombreProyecto + ".xml", false);
    }
  } else {
    // An untitled project has no folder of its own to write its systems into.
    if (rutaProyecto != "Defecto") EscribeXMLSistemas();
    ventana_.PonTituloBoton("btnCambiar", "BrimselQyt");
    ventana_.PonImagenBoton("btnCambiar", 37);
    ventana_.PonIconoAplicacion(directorios->DameRutaLibreria("Logo.ico"));
    ConfiguraEdicion(0);
    version->PonVersion(Version::Tarvo);
  }
  // Either way the results panel is hidden and the blank page shown, so nothing drawn for the
  // edition just left stays on screen.
  ventana_.PonVisible("Panel1", false);
  ventana_.MuestraVentanaBlanca();
}

void ProgramaPrincipal::LevantaBotones() {
  for (const char* b : kBotonesLevantados) ventana_.PonPulsado(b, false);
}

void ProgramaPrincipal::MuestraPanelResultados(int modo) {
  // Hides all four first, so a tree shown for another edition cannot stay beside the new one.
  for (const char* c : {"Panel1", "Splitter1", "tvResultados", "tvResultadosTarvo"}) ventana_.PonVisible(c, false);
  // Mode 1 shows the panel with the edition's tree, mode 2 the panel without a tree, and any other
  // value leaves everything hidden. An edition not named here gets the panel alone in mode 1.
  if (modo == 1) {
    const unsigned char e = version->DameVersion();
    if (e == Version::Tarvo || e == Version::Brimsel || e == Version::CapacidadesAdicionales)
      ventana_.PonVisible("tvResultadosTarvo", true);
    else if (e == Version::Hovnar)
      ventana_.PonVisible("tvResultados", true);
  }
  if (modo == 1 || modo == 2) {
    ventana_.PonVisible("Panel1", true);
    ventana_.PonVisible("Splitter1", true);
  }
}

void ProgramaPrincipal::MarcaReferencias() { EntradaMotor::MarcaReferencias(); }

// ---------------------------------------------------------------- shared services

void ProgramaPrincipal::CursorEspera(bool espera) { ventana_.PonCursorEspera(espera); }

std::vector<std::string> ProgramaPrincipal::LeeListaErrores(const std::string& ruta, bool ordenada) {
  return VistaInformacion::LeeErrores(ruta, ordenada);
}

void ProgramaPrincipal::MuestraListasInformacion() {
  VistaInformacion vista(ventana_);
  // The badly defined texts are added before the lists are shown, so that they appear in them.
  vista.PonTextosMalDefinidos();
  vista.MuestraErrores(true);
}

void ProgramaPrincipal::CargaPuentes() { sesion_.CargaPuentes(); }
