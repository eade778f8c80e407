// The calculate button by edition, which runs the calculation (CalculoProyecto) and shows
// what it gave, and the results command.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ComprobacionGeometria.h"
#include "app/CalculoProyecto.h"
#include "app/EntradaMotor.h"
#include "app/InformesCalculo.h"
#include "app/ResumenPcal.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/NumeroC.h"
#include "core/SelloCalculo.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "results/ResultadosTarvo.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"

namespace fs = std::filesystem;

void ProgramaPrincipal::PreparaCalculo() {
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor && editor->ArbolPulsado()) editor->ApagaArbol();
  ActualizaParticiones();
  if (!condicionesDistintas_.empty())
    ventana_.MuestraListaInformacion(
        "Información",
        "Se calcula con las condiciones operacionales y los horarios de la librería " + RutaLibreriaCondiciones() +
            "; la copia del proyecto es distinta en:",
        condicionesDistintas_);
  // A space with nothing over it is calculated open to the sky: said before the results.
  if (!edificio) return;
  const std::vector<std::string> abiertos = comprobaciongeometria::EspaciosSinTecho(*edificio);
  if (abiertos.empty()) return;
  std::string lista;
  for (const std::string& n : abiertos) lista += (lista.empty() ? "" : ", ") + texto1252::aUtf8(n);
  mensajes::muestra(std::string(abiertos.size() == 1 ? "El espacio " : "Los espacios ") + lista +
                        (abiertos.size() == 1 ? " no tiene" : " no tienen") +
                        " cubierta ni techo, ni otro espacio encima: se calcula" + (abiertos.size() == 1 ? "" : "n") +
                        " abierto" + (abiertos.size() == 1 ? "" : "s") +
                        " al cielo. Defina su techo en el plano (clic derecho dentro del espacio, «Definición "
                        "techo») o la planta de encima.",
                    "Aviso", mensajes::Icono::Aviso);
}

void ProgramaPrincipal::ActualizaParticiones() { EntradaMotor(sesion_).ActualizaParticiones(); }

void ProgramaPrincipal::RenuevaTemporal() {
  // The temporary folder goes when it is empty, and is there again before any program
  // starts: the engine and the generator write into it.
  const std::string temporal = directorios->DameRutaTemporal("");
  std::error_code ec;
  if (fs::is_directory(temporal, ec) && fs::is_empty(temporal, ec)) fs::remove(temporal, ec);
  fs::create_directories(temporal, ec);
}

void ProgramaPrincipal::LimpiaYMarcaReferencias() { EntradaMotor(sesion_).LimpiaYMarcaReferencias(); }

void ProgramaPrincipal::ExportaResumenProyecto() { ExportaPcal(nombreProyecto); }

bool ProgramaPrincipal::ExportaPcal(const std::string& /*nombre*/) {
  ResumenPcal resumen(sesion_, vistaResultadosTB_.get());
  const bool escrito = resumen.Exporta();
  resumenNoEscrito_ = resumen.NoEscrito();
  return escrito;
}

std::string ProgramaPrincipal::RealATextoPcal(float valor) { return ResumenPcal::RealATexto(valor); }

std::string ProgramaPrincipal::FormateaNumeroPcal(const std::string& texto) {
  return ResumenPcal::FormateaNumero(texto);
}

CalculoProyecto::Abierto ProgramaPrincipal::ProyectoAbierto() const {
  CalculoProyecto::Abierto a;
  a.directorios = directorios;
  a.edificio = edificio;
  a.ruta = rutaProyecto;
  a.nombre = nombreProyecto;
  a.objeto = nombreObjeto;
  a.referencia = nombreReferencia;
  a.edicion = version ? version->DameVersion() : 0;
  a.idioma = idioma ? idioma->DameIdioma() : 0;
  return a;
}

void ProgramaPrincipal::btnCalcularClick() {
  ventana_.ProcesaMensajes();
  LevantaBotones();
  CursorEspera(true);
  CalculoProyecto calculo(*this);
  if (calculo.Empieza(CalculoProyecto::Arranque::Reutiliza)) {
    switch (version->DameVersion()) {
      case Version::Hovnar:
        PreparaVentanaDemandaYCargas();
        MuestraCalculo(calculo, calculo.DemandaYCargas());
        break;
      case Version::Brimsel:
        MuestraCalculo(calculo, calculo.Certificacion(CalculoProyecto::Arranque::Reutiliza));
        break;
      case Version::Tarvo:
      case Version::CapacidadesAdicionales:
        MuestraCalculo(calculo, calculo.Cumplimiento());
        break;
      case Version::Preprocesador:
        CalculaPreprocesador(calculo);
        break;
      default:
        break;
    }
  }
  ventana_.PonPulsado("btnCalcular", false);
  CursorEspera(false);
}

void ProgramaPrincipal::MuestraCalculo(CalculoProyecto& calculo, CalculoProyecto::Fin fin) {
  using Fin = CalculoProyecto::Fin;
  if (version->DameVersion() == Version::Hovnar) {
    if (fin != Fin::Calculado) return;
    ventana_.MuestraVentanaBlanca();
    ventana_.PonPulsado("btnCalcular", false);
    ventana_.PonPulsado("btnResultados", true);
    ventana_.PonHabilitado("btnResultados", true);
    ventana_.PonHabilitado("btnPDF", true);
    MuestraPanelResultados(1);
    return;
  }
  if (version->DameVersion() == Version::Brimsel) {
    if (fin != Fin::Calificado) {
      ventana_.PonHabilitado("btnResultados", false);
      ventana_.PonHabilitado("btnPDF", false);
      return;
    }
    calculo.SueltaCerrojo();
    if (vistaResultadosTB_) MuestraCalificacion();
    ventana_.MuestraVentanaBlanca();
    ventana_.PonHabilitado("btnResultados", true);
    HabilitaInformes(true);
    return;
  }
  if (fin == Fin::Rechazado) return;
  if (fin == Fin::Fallido) {
    HabilitaResultados(false);
    MuestraListasInformacion();
    return;
  }
  ventana_.MuestraVentanaBlanca();
  ventana_.PonPulsado("btnCalcular", false);
  ventana_.PonPulsado("btnResultados", true);
  ventana_.PonHabilitado("btnResultados", true);
  // The capacities report is this edition's own, whatever the demand results say.
  if (version->DameVersion() == Version::CapacidadesAdicionales) ventana_.PonHabilitado("btnPDF", true);
  if (fin == Fin::SinResultados)
    HabilitaResultados(false);
  else
    btnResultadosClick();
}

void ProgramaPrincipal::CalculaPreprocesador(CalculoProyecto& calculo) {
  bool base = false, modificada = false, pdf = false;
  // A cancelled choice clears the three: only the comparison follows.
  if (!ventana_.OpcionesPreprocesador(base, modificada, pdf)) base = modificada = pdf = false;
  calculo.Preprocesador(base, modificada);
  if (pdf) InformeCapacidades(6);
  if (ComparacionProyectos* comparacion = subsistemas::DameComparacionProyectos()) comparacion->Mostrar();
}

bool ProgramaPrincipal::CompruebaFicheroSistemas(const std::string& dado, std::string* motivo) {
  const std::string fichero = dado.empty() ? RutaXMLSistemas(rutaProyecto, nombreProyecto) : dado;
  std::string causa;
  if (!sistemasIlegibles_.empty() && sistemasIlegibles_ == fichero) {
    causa = "El fichero de sistemas " + fichero + " no se pudo leer al abrir el proyecto";
  } else {
    std::error_code ec;
    // Every building is rated with systems of its own (a dwelling at least its hot
    // water), from its file or made since the open.
    if (bdSistemaBase::DameInstancia(catalogos::kPrograma)->NumeroHijos() == 0 &&
        !std::filesystem::is_regular_file(fichero, ec))
      causa = "No existe el fichero de sistemas " + fichero + " y el proyecto no tiene ningún sistema";
  }
  if (causa.empty()) return true;
  if (motivo) *motivo = causa;
  mensajes::muestra(causa + ": no se calcula.", "Error", mensajes::Icono::Error);
  return false;
}

bool ProgramaPrincipal::CalculaSiNecesario(const std::string& nombre) {
  return CalculoProyecto(*this).CalculaSiNecesario(nombre);
}

void ProgramaPrincipal::btnResultadosClick() {
  ventana_.ProcesaMensajes();
  LevantaBotones();
  Editor3D* editor = subsistemas::DameEditor3D();
  if (RechazaPorCubiertas()) return;
  if (editor && editor->ArbolPulsado()) editor->ApagaArbol();
  if (rutaProyecto == "Defecto" && nombreProyecto.empty()) {
    // With no project there is nothing that was changed, nor anything to show.
    mensajes::muestra("No hay ningún proyecto abierto: abra o cree un proyecto y calcúlelo para ver sus "
                      "resultados.",
                      "Información", mensajes::Icono::Informacion);
    HabilitaResultados(false);
    return;
  }
  // The certification edition shows its last rating after an edit too, marked "sin
  // calcular" on its form (a modal form: nothing is edited while it is open).
  // The demand and peak-load edition keeps no record of its runs: the change tracker says.
  // Otherwise results to show are this window's calculation as it stands, or the kept ones
  // of the project's file as it is, unedited (shown marked "sin calcular").
  Cambios* c = Cambios::DameInstancia();
  const bool hayResultados = version->DameVersion() == Version::Hovnar
                                 ? c->DameIndicador("Calculado")
                                 : Resultado().Vigente() || (Resultado().Hay() && !c->DameIndicador("Cambios"));
  if (version->DameVersion() != Version::Brimsel && !hayResultados) {
    error->Muestra(58, "");
    HabilitaResultados(false);
    return;
  }
  MuestraPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnGuardar", "btnComparar", "btnOpciones", "btn3D"}) ventana_.PonPulsado(b, false);
  ventana_.MuestraVentanaBlanca();
  switch (version->DameVersion()) {
    case Version::Tarvo:
    case Version::CapacidadesAdicionales:
      // The capacities edition calculates the same demand limitation: its results are
      // shown the same way.
      if (CargaResultadosTarvo()) {
        MuestraPanelResultados(1);
        MuestraResultadosTarvo();
        if (vistaResultadosTarvo_ && !Resultado().Vigente()) vistaResultadosTarvo_->MarcaSinCalcular();
        HabilitaResultados(true);
      } else {
        MuestraPanelResultados(0);
      }
      break;
    case Version::Hovnar:
      AnadeAgrupacionesPendientes();
      ventana_.RellenaArbolResultados();
      ventana_.PonVisible("Panel1", true);
      ventana_.PonVisible("tvResultados", true);
      break;
    case Version::Brimsel:
      if (vistaResultadosTB_ && Resultado().Calificado()) {
        MuestraCalificacion();
      } else {
        ventana_.PonHabilitado("btnResultados", false);
        ventana_.PonHabilitado("btnPDF", false);
      }
      break;
    default:
      break;
  }
}

std::string ProgramaPrincipal::RutaSello() const {
  return directorios->DameRutaResultadosProyecto(nombreProyecto + ".sello");
}

std::string ProgramaPrincipal::RutaRegistroMotor() const {
  return directorios->DameRutaTemporalProyecto(nombreProyecto + ".log");
}

RegistroProyecto::Rutas ProgramaPrincipal::RutasRegistro() const {
  RegistroProyecto::Rutas r;
  r.proyecto = rutaProyecto;
  r.sello = RutaSello();
  r.registroMotor = RutaRegistroMotor();
  r.regional = idioma->DameIdioma() == Idioma::Regional;
  r.sinGuardar = Cambios::DameInstancia()->DameSinGuardar();
  return r;
}

const sellocalculo::Registro* ProgramaPrincipal::RegistroCalculo() const {
  return registroCalculo_.Registro(RutasRegistro());
}

bool ProgramaPrincipal::ResultadosPropios() const { return registroCalculo_.Propios(RutasRegistro()); }

bool ProgramaPrincipal::SellaResultados() {
  std::string motivo;
  if (registroCalculo_.Sella(RutasRegistro(), &motivo)) return true;
  // A run stamps after each building: its failure is one, said once.
  if (registroNoEscritoDicho_) return false;
  registroNoEscritoDicho_ = true;
  mensajes::muestra("No se ha podido escribir el registro del cálculo " + RutaSello() + ": " + motivo +
                        ". Los resultados no se tomarán como los del proyecto.",
                    "Error", mensajes::Icono::Error);
  return false;
}

void ProgramaPrincipal::BorraSello() { registroCalculo_.Borra(RutasRegistro()); }

void ProgramaPrincipal::AnotaRegistro(const std::string& clave, const std::string& valor) {
  if (!registroCalculo_.Anota(RutasRegistro(), clave, valor))
    std::fprintf(stderr, "No se ha podido escribir %s en el registro del cálculo %s\n", clave.c_str(),
                 RutaSello().c_str());
}

void ProgramaPrincipal::RenuevaResultado(bool vigente) {
  registroCalculo_.Renueva(RutasRegistro(), vigente, resultadosTarvo_.get(), vistaResultadosTB_.get());
}

void ProgramaPrincipal::MuestraResultadosTarvo() {
  if (!vistaResultadosTarvo_) return;
  vistaResultadosTarvo_->PonVeredicto(Resultado().HayVeredicto() ? Resultado().Registro().veredicto
                                                                : registromotor::Veredicto::Ninguno);
  vistaResultadosTarvo_->RellenaArbol();
  vistaResultadosTarvo_->MuestraSeleccion();
}

void ProgramaPrincipal::MuestraCalificacion() {
  vistaResultadosTB_->sinCalcular = !Resultado().Vigente();
  vistaResultadosTB_->Mostrar();
}

void ProgramaPrincipal::MarcaCalculado() {
  RenuevaResultado(true);
  HabilitaInformes(true);
}

void ProgramaPrincipal::MarcaSinCalcular() {
  registroCalculo_.Resultado().Caduca();
  HabilitaInformes(false);
  if (vistaResultadosTarvo_) vistaResultadosTarvo_->MarcaSinCalcular();
}

bool ProgramaPrincipal::VeredictoCalculo(bool& cumple) {
  if (informes::Veredicto(ParaInformes(), cumple)) return true;
  HabilitaInformes(false);
  return false;
}
