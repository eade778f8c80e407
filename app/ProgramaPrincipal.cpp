#include "app/ProgramaPrincipal.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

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

constexpr unsigned char kEstandar = 0;
constexpr unsigned char kPrograma = 3;
constexpr unsigned char kVentilacion = 7;

// The toolbar buttons that LevantaBotones releases (not btnCOF nor btnGrabarDiscos).
const char* const kBotonesLevantados[] = {
    "btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones", "btnResultados",
    "btn3D", "btnGeometria", "btnBaseDatos", "btnCalcular", "btnPDF", "btnExportar", "btnExportarTarvo",
    "btnBrimsel", "btnAyuda", "btnSalir", "btnCambiar", "btnSistema"};

}  // namespace

ProgramaPrincipal::ProgramaPrincipal(VentanaPrograma& ventana) : ventana_(ventana) {
  idioma = Idioma::DameInstancia();
  error = Error::DameInstancia();
  version = Version::DameInstancia();
  directorios = Directorios::DameInstancia();
  rutaProyecto = "Defecto";
  directorios->PonProyecto("");
  defectos = Defectos::DameInstancia();
  defectos->Inicializa();
  ventana_.PonVisible("btnCalcular", true);
  ventana_.PonVisible("btnResultados", true);
  ventana_.PonVisible("btnPDF", true);
  nombreProyecto.clear();
  nombreObjeto.clear();
  nombreReferencia.clear();
  directorioProyecto.clear();
  nombreResultados.clear();
  nombreSinTitulo = "Nuevo proyecto";
  // Without the configuration nothing can be read from the installation: the creation
  // event reports it and the program ends, so the building is not made from nowhere.
  if (directorios->HayConfiguracion()) {
    edificio = Edificio::DameInstancia("Edificio");
    descripcionesCondicion = bdDescripcionCondicion::DameInstancia();
  }
  vistaResultadosTarvo_.reset();
  resultadosTarvo_.reset();
  vistaResultadosTB_.reset();
  EscalaBooleana::Restablece();
  NuevaDescripcion();
}

ProgramaPrincipal::~ProgramaPrincipal() { Cambios::DameInstancia()->PonAvisoCambio({}); }

void ProgramaPrincipal::LiberaVistaResultados() { vistaResultadosTarvo_.reset(); }

void ProgramaPrincipal::NuevaDescripcion() {
  descripcion = std::make_unique<Descripcion>("Defecto");
  descripcion->PonEdificio(edificio);
  descripcion->PonFormulario(formularioDescripcion);
  nivelesDiseno = &descripcion->niveles;
}

bool ProgramaPrincipal::DameSplash(unsigned char edicion, unsigned char idiomaCodigo, std::string& imagen,
                                   int& ancho, int& alto) {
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
  return false;
}

std::string ProgramaPrincipal::tituloAplicacion() const { return ventana_.DameTitulo(); }

const char* const ProgramaPrincipal::kEdicionesDisponibles =
    "0 limitación de demanda, 1 demanda y cargas punta, 4 certificación energética, "
    "8 capacidades adicionales, 9 preprocesador (proyecto base y proyecto con capacidades adicionales)";

bool ProgramaPrincipal::EdicionDisponible(int edicion) {
  return edicion == Version::Tarvo || edicion == Version::Hovnar || edicion == Version::Brimsel ||
         edicion == Version::CapacidadesAdicionales || edicion == Version::Preprocesador;
}

std::string ProgramaPrincipal::EdicionNoDisponible(int edicion) {
  // Said where the user asked for it: the command line's option, or the config.ini that
  // holds the code (the user's own or the installation's), as it is written there.
  const bool deLinea = uso::EdicionPedida() == edicion;
  const Directorios* d = Directorios::DameInstancia();
  const std::string n = !deLinea && edicion == Directorios::kEdicionIlegible && !d->DameEdicionEscrita().empty()
                            ? d->DameEdicionEscrita()
                            : std::to_string(edicion);
  const std::string fichero =
      !deLinea && d->DameEdicionInicial() == edicion && !d->DameOrigenEdicion().empty() ? d->DameOrigenEdicion()
                                                                                         : "config.ini";
  return "La edición " + n + (deLinea ? " que pide la línea de órdenes (--edicion " + n + ")"
                                             : " que pide " + fichero + " (EDICION = " + n + ")") +
         " no está disponible en este programa. Las ediciones disponibles son: " + kEdicionesDisponibles +
         (deLinea ? ". Arranque el programa con --edicion y una de ellas."
                  : ". Cambie EDICION en " + fichero + " y vuelva a arrancar el programa.");
}

bool ProgramaPrincipal::FormCreate() {
  bool seguir = true;
  if (!instalacionencontrada::Comprueba()) {
    // Nothing else can be found without the configuration (nor kept without a home of
    // the user's): the program ends here, without running the command line or loading
    // libraries from nowhere.
    ventana_.Termina();
    return false;
  }
  registro = Registro::DameInstancia();
  ciudad = Ciudad::DameInstancia();
  cambios = Cambios::DameInstancia();
  // Every edit leaves what the window shows of the last calculation behind.
  cambios->PonAvisoCambio([this] { MarcaSinCalcular(); });
  cambios->PonPropiedad("Cambios", false);
  cambios->PonPropiedad("Cambios Brimsel", false);
  horariosSemanales = bdHorariosSemanales::DameInstancia(kEstandar);
  horariosDiarios = bdHorariosDiarios::DameInstancia(kEstandar);
  horariosAnuales = bdHorariosAnuales::DameInstancia(kEstandar);
  condiciones = bdCondicionOperacion::DameInstancia(kEstandar);

  auto inspecciona = [&](bool certificacion) {
    if (!InspeccionaInstalacion(certificacion)) {
      ventana_.Termina();
      seguir = false;
    }
  };

  // A code that is no edition at all never reaches the process-wide edition.
  const int pedida = directorios->DameEdicionInicial();
  if (!EdicionDisponible(pedida) && !Version::EsCodigoValido(pedida)) {
    mensajes::muestra(EdicionNoDisponible(pedida), "Error", mensajes::Icono::Error);
    ventana_.Termina();
    return false;
  }
  const unsigned char e = version->DameVersion();
  switch (e) {
    case Version::Tarvo:
      ConfiguraEdicion(0);
      inspecciona(false);
      if (idioma->DameIdioma() == Idioma::Regional) ventana_.PonTituloBoton("btnPDF", "Informe");
      break;
    case Version::Hovnar:
      condicionesPrograma = bdCondicionOperacion::DameInstancia(kPrograma);
      horariosSemanalesPrograma = bdHorariosSemanales::DameInstancia(kPrograma);
      horariosDiariosPrograma = bdHorariosDiarios::DameInstancia(kPrograma);
      horariosAnualesPrograma = bdHorariosAnuales::DameInstancia(kPrograma);
      ConfiguraEdicion(1);
      break;
    case Version::Brimsel:
      ConfiguraEdicion(4);
      horariosVentilacion = bdHorariosAnuales::DameInstancia(kVentilacion);
      inspecciona(true);
      break;
    case Version::CapacidadesAdicionales:
      horariosVentilacion = bdHorariosAnuales::DameInstancia(kVentilacion);
      ConfiguraEdicion(8);
      break;
    case Version::Preprocesador:
      horariosVentilacion = bdHorariosAnuales::DameInstancia(kVentilacion);
      ConfiguraEdicion(8);
      ConfiguraEdicion(9);
      break;
    default:
      // No command of the program does anything in this edition: it is not offered.
      mensajes::muestra(EdicionNoDisponible(e), "Error", mensajes::Icono::Error);
      ventana_.Termina();
      return false;
  }
  ficheroLog = FicheroLog::DameInstancia();
  CargaPuentes();
  gestorBD = std::make_unique<GestorBD>("Programa", kPrograma);
  return seguir;
}

bool ProgramaPrincipal::InspeccionaInstalacion(bool certificacion) {
  inspectorLibreria ins;
  ins.tituloAplicacion = tituloAplicacion();
  if (certificacion)
    ins.CargaListaCertificacion();
  else
    ins.CargaListaEdicion();
  return ins.Comprueba();
}

bool ProgramaPrincipal::CompruebaInstalacionCalculo() {
  const unsigned char e = version->DameVersion();
  if (e == Version::Brimsel) return InspeccionaInstalacion(true);
  if ((e == Version::Tarvo || e == Version::CapacidadesAdicionales) && idioma->DameIdioma() == Idioma::Espanol)
    return InspeccionaInstalacion(false);
  return true;
}

bool ProgramaPrincipal::FormClose() {
  if (version->DameVersion() != Version::Preprocesador) {
    using mensajes::Botones;
    using mensajes::Icono;
    using mensajes::Respuesta;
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
  ventana_.CierraVentanas();
  LimpiaModelo();
  if (version->DameVersion() == Version::Brimsel)
    if (vistaGeneral* sistemas = vistaGeneral::Existente()) {
      sistemas->VaciaTodasLasListas();
      vistaGeneral::Libera();
    }
  if (ventana_.DameHabilitado("btnGuardar") && ventana_.DameVisible("btnGuardar")) LiberaLibrerias();
  return true;
}

void ProgramaPrincipal::LiberaLibrerias() {
  gestorBD.reset();
  for (unsigned char k : {kEstandar, static_cast<unsigned char>(2), kPrograma})
    if (bdPuentesTermicos* p = bdPuentesTermicos::Registrada(k)) p->Libera();
  puentesEstandar = nullptr;
  bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
  bdLineas::DameInstancia()->Libera();
  if (bdPoliLineas* p = bdPoliLineas::Existente()) p->Libera();
  if (Editor3D* e = subsistemas::DameEditor3D()) e->Cierra();
  if (EditorPlanos* p = subsistemas::DameEditorPlanos()) p->Cierra();
  if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
  FicheroLog::Libera();
  ficheroLog = nullptr;
  Defectos::Libera();
  defectos = nullptr;
  Error::Libera();
  error = nullptr;
  Registro::Libera();
  registro = nullptr;
  if (Editor3D* e = subsistemas::DameEditor3D()) e->QuitaEdificio();
  edificio = nullptr;
  bdDescripcionCondicion::LiberaInstancia();
  descripcionesCondicion = nullptr;
  for (unsigned char k : {kPrograma, kEstandar}) {
    bdHorariosAnuales::DameInstancia(k)->LiberaInstancia();
    bdHorariosSemanales::DameInstancia(k)->LiberaInstancia();
    bdHorariosDiarios::DameInstancia(k)->LiberaInstancia();
  }
  horariosAnuales = horariosAnualesPrograma = nullptr;
  horariosSemanales = horariosSemanalesPrograma = nullptr;
  horariosDiarios = horariosDiariosPrograma = nullptr;
  bdCondicionOperacion::DameInstancia(kEstandar)->LiberaInstancia();
  condiciones = nullptr;
  const unsigned char e = version->DameVersion();
  if (e == Version::Brimsel || e == Version::CapacidadesAdicionales) {
    if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) l->VaciaAlCerrar();
    bdHorariosAnuales::DameInstancia(kVentilacion)->LiberaInstancia();
    horariosVentilacion = nullptr;
  }
}

void ProgramaPrincipal::FormDestroy() {
  if (version && version->DameVersion() == Version::Hovnar) {
    bdCondicionOperacion::DameInstancia(kPrograma)->LiberaInstancia();
    condicionesPrograma = nullptr;
  }
  Idioma::Libera();
  idioma = nullptr;
  Ciudad::BorraLocalidades();
  ciudad = nullptr;
  Cambios::Libera();
  cambios = nullptr;
  Directorios::Libera();
  directorios = nullptr;
  Version::Libera();
  version = nullptr;
}

void ProgramaPrincipal::LimpiaModelo() {
  defectosLeidos_.clear();
  // An emptied model has no result of its own, nor a record read for it.
  registroCalculo_.Olvida();
  Editor3D* editor = subsistemas::DameEditor3D();
  if (edificio) {
    edificio->Limpia();
    if (editor) editor->RedibujaEdificio();
  }
  if (gestorBD) gestorBD->VaciaCatalogos();
  bdLineas::DameInstancia()->Libera();
  if (bdPoliLineas* p = bdPoliLineas::Existente()) p->Libera();
  if (bdBuildingShades::Existe()) bdBuildingShades::Libera(bdBuildingShades::DameLista());
  if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
  bdPoligonos::DameInstancia()->Vacia();
  bdPoligonos::DestruyeLista(bdPoligonos::DameLista(3));
  bdPlanos::DameInstancia()->Vacia();
  if (EditorPlanos* planos = subsistemas::DameEditorPlanos()) planos->Reinicia();
  if (editor) editor->ReiniciaHerramientas();
  Defectos::DameInstancia()->Inicializa();
  switch (version->DameVersion()) {
    case Version::Hovnar:
      agrupacionesPendientes.clear();
      // The groups live in the results tree and go with it: a project opened next must
      // not save or regroup the last one's groups.
      if (arbolResultados_) {
        if (NodoResultados* raiz = arbolResultados_->BuscaRaiz("Agrupaciones"))
          for (const auto& nodo : raiz->hijos) {
            delete nodo->agrupacion;
            nodo->agrupacion = nullptr;
          }
        ventana_.VaciaArbol("tvResultados");
        arbolResultados_->Limpia();
      }
      bdHorariosAnuales::DameInstancia(kPrograma)->Vacia();
      bdHorariosSemanales::DameInstancia(kPrograma)->Vacia();
      bdHorariosDiarios::DameInstancia(kPrograma)->Vacia();
      bdCondicionOperacion::DameInstancia(kPrograma)->Vacia();
      break;
    case Version::CapacidadesAdicionales:
    case Version::Preprocesador:
      if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) l->VaciaListas();
      if (horariosVentilacion) horariosVentilacion->Vacia();
      break;
    default:
      break;
  }
  // The results tree shows the results that go here, not the next project's.
  ventana_.VaciaArbol("tvResultadosTarvo");
  vistaResultadosTarvo_.reset();
  resultadosTarvo_.reset();
  vistaResultadosTB_.reset();
  EscalaBooleana::Restablece();
}

// ---------------------------------------------------------------- edition set-up

void ProgramaPrincipal::ConfiguraEdicion(unsigned char codigo) {
  VentanaPrograma& v = ventana_;
  auto muestra = [&](std::initializer_list<const char*> botones, bool visible) {
    for (const char* b : botones) v.PonVisible(b, visible);
  };
  auto iconoVentana = [&](const char* fichero) { v.PonIconoVentana(directorios->DameRutaLibreria(fichero)); };
  auto registraBrimsel = [&] {
    bool instalado = false;
    Registro::DameInstancia()->DameIndicador("BRIMSEL", instalado);
    v.PonVisible("btnBrimsel", instalado);
  };
  muestra({"btnCalcular", "btnResultados", "btnPDF"}, true);
  muestra({"btnGrabarDiscos", "btnSeparador2", "btnSeparador3", "btnSeparador4", "btnExportarTarvo", "btnSistema"},
          false);
  const unsigned char lengua = Idioma::DameInstancia()->DameIdioma();
  switch (codigo) {
    case 0:
      if (lengua == Idioma::Espanol) {
        v.PonTitulo("Tarvo");
        iconoVentana("LOGO.ICO");
      } else if (lengua == Idioma::Regional) {
        v.PonTitulo("PLOX_KW");
        iconoVentana("LOGOKWT.ICO");
      }
      v.PonTituloBoton("btnCalcular", "Calcular");
      v.PonImagenBoton("btnCalcular", 14);
      muestra({"btnGrabarDiscos", "btnSeparador2", "btnSeparador3", "btnExportar", "btnGuardar"}, true);
      v.PonImagenBoton("btnExportar", 26);
      v.PonVisible("btnExportarTarvo", false);
      registraBrimsel();
      if (lengua == Idioma::Regional) muestra({"btnExportar", "btnGrabarDiscos", "btnBrimsel"}, false);
      break;
    case 1:
      v.PonTitulo("Hovnar");
      iconoVentana("Hovnar.ico");
      v.PonIconoAplicacion(directorios->DameRutaLibreria("Hovnar.ico"));
      muestra({"btnCOF", "btnSeparador2", "btnSeparador3", "btnSeparador4", "btnExportar", "btnGuardar",
               "btnExportarTarvo"},
              true);
      v.PonTituloBoton("btnExportarTarvo", "Exportar");
      v.PonImagenBoton("btnExportarTarvo", 31);
      muestra({"btnGrabarDiscos", "btnBrimsel"}, false);
      agrupacionesPendientes.clear();
      break;
    case 4:
      v.PonTitulo("Brimsel Qyt");
      iconoVentana("brimsel.ICO");
      v.PonTituloBoton("btnCalcular", "C.Calif");
      v.PonImagenBoton("btnCalcular", 36);
      muestra({"btnSeparador2", "btnSistema", "btnGuardar"}, true);
      registraBrimsel();
      break;
    case 8:
      v.PonTitulo("Brimsel-CA ed2009");
      iconoVentana("LOGO.ICO");
      // "Resultados" brings back the demand-limitation results the calculation showed.
      muestra({"btnSeparador2", "btnCalcular", "btnResultados", "btnPDF", "btnGuardar"}, true);
      muestra({"btnNuevo", "btnComparar", "btnBaseDatos", "btnOpciones", "btnCOF", "btnSistema", "btnGrabarDiscos",
               "btnExportar", "btnExportarTarvo", "btnCompare"},
              false);
      break;
    case 9:
      v.PonTitulo("PreBrimsel");
      iconoVentana("LOGO.ICO");
      v.PonVisible("btnCalcular", true);
      v.PonTituloBoton("btnCalcular", "Procesar");
      v.PonVisible("btnSeparador4", true);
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
  return "";
}

void ProgramaPrincipal::btnAyudaClick() {
  LevantaBotones();
  const std::string fichero = DameFicheroAyuda(version->DameVersion(), idioma->DameIdioma());
  if (fichero.empty()) return;
  // A guide that is not installed is said so, not left to the desktop's silence.
  const std::string ruta = directorios->DameDirectorioPrograma() + fichero;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    error->Muestra(0, ruta);
    return;
  }
  ventana_.AbreGuia(directorios->DameDirectorioPrograma(), fichero.substr(std::string("ayuda/").size()));
}

void ProgramaPrincipal::btnCambiarClick() {
  LevantaBotones();
  if (ventana_.DameTituloBoton("btnCambiar") == "BrimselQyt") {
    ventana_.PonTituloBoton("btnCambiar", "Tarvo");
    ventana_.PonImagenBoton("btnCambiar", 38);
    ventana_.PonIconoAplicacion(directorios->DameRutaLibreria("brimsel.ICO"));
    ConfiguraEdicion(4);
    version->PonVersion(Version::Brimsel);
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
  ventana_.PonVisible("Panel1", false);
  ventana_.MuestraVentanaBlanca();
}

void ProgramaPrincipal::LevantaBotones() {
  for (const char* b : kBotonesLevantados) ventana_.PonPulsado(b, false);
}

void ProgramaPrincipal::MuestraPanelResultados(int modo) {
  for (const char* c : {"Panel1", "Splitter1", "tvResultados", "tvResultadosTarvo"}) ventana_.PonVisible(c, false);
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

void ProgramaPrincipal::MarcaReferencias() {
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->MarcaReferencias();
}

// ---------------------------------------------------------------- shared services

void ProgramaPrincipal::CursorEspera(bool espera) { ventana_.PonCursorEspera(espera); }

std::vector<std::string> ProgramaPrincipal::LeeListaErrores(const std::string& ruta, bool ordenada) {
  return VistaInformacion::LeeErrores(ruta, ordenada);
}

void ProgramaPrincipal::MuestraListasInformacion() {
  VistaInformacion vista(ventana_);
  vista.PonTextosMalDefinidos();
  vista.MuestraErrores(true);
}

void ProgramaPrincipal::CargaPuentes() {
  puentesEstandar = bdPuentesTermicos::DameLista(kEstandar);
  const std::string ruta = Directorios::DameInstancia()->DameRutaLibreria("Puentes.inp");
  if (std::filesystem::is_regular_file(ruta)) {
    LeerBDL lector(ruta);
    puentesEstandar->LeeBDL(lector);
  } else {
    Error::DameInstancia()->Muestra(63, "");
  }
}

void ProgramaPrincipal::CargaHorariosProyecto(LeerBDL& lector) {
  ListaCadenas nombres;
  if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) {
    if (Contenedor* ventilacion = l->DameVentilacion()) {
      ventilacion->LeeBDL(lector);
      ventilacion->LlenaListaValores("horario", "Horarios", nombres);
    }
  }
  bdHorariosDiarios* diarios = bdHorariosDiarios::DameInstancia(kVentilacion);
  bdHorariosSemanales* semanales = bdHorariosSemanales::DameInstancia(kVentilacion);
  diarios->LeeBDL(lector);
  semanales->LeeBDL(lector);
  bdHorariosAnuales::DameInstancia(kVentilacion)->CargaFichero(lector, nombres);
  semanales->Vacia();
  diarios->Vacia();
}
