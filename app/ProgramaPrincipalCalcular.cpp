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
  ProgramaCalculo::PreparaCalculo();
}

void ProgramaPrincipal::MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                                                const std::vector<std::string>& lineas) {
  ventana_.MuestraListaInformacion(titulo, cabecera, lineas);
}

void ProgramaPrincipal::MuestraVentanaBlanca() { ventana_.MuestraVentanaBlanca(); }

void ProgramaPrincipal::VaciaArbolResultados() { ventana_.VaciaArbol("tvResultadosTarvo"); }

void ProgramaPrincipal::ActualizaParticiones() { EntradaMotor(sesion_).ActualizaParticiones(); }

std::string ProgramaPrincipal::RealATextoPcal(float valor) { return ResumenPcal::RealATexto(valor); }

std::string ProgramaPrincipal::FormateaNumeroPcal(const std::string& texto) {
  return ResumenPcal::FormateaNumero(texto);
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

void ProgramaPrincipal::MuestraCalificacion() {
  vistaResultadosTB_->sinCalcular = !Resultado().Vigente();
  vistaResultadosTB_->Mostrar();
}
