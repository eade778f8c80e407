// The demand and peak-load edition's calculate button and its window: the runs are
// CalculoCargas's, the engine's inputs EntradaMotor's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CalculoCargas.h"
#include "app/EntradaMotor.h"
#include "app/ProgramaPrincipal.h"
#include "app/VentanaPrograma.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"

// Runs the demand and peak-load calculations for the main window and keeps their results tree. The
// tree is created on first use and then kept, so the runs and the pending groups share one. Cargas
// builds a new CalculoCargas for each run, over the shared session and results, and gives it
// callbacks through which it reaches the window. The engine's input functions pass straight to
// EntradaMotor.
ArbolResultados& ProgramaPrincipal::DameArbolResultados() {
  if (!arbolResultados_) arbolResultados_ = std::make_unique<ArbolResultados>();
  return *arbolResultados_;
}

void ProgramaPrincipal::AnadeAgrupacionesPendientes() {
  // Leaving here, or below when the root is missing, keeps the pending groups for a later call.
  if (agrupacionesPendientes.empty() || !resultados_ || !resultados_->resEdificio) return;
  NodoResultados* raiz = DameArbolResultados().BuscaRaiz("Agrupaciones");
  if (!raiz) return;
  for (auto& grupo : agrupacionesPendientes) {
    NodoResultados* nodo = raiz->AnadeHijo(grupo->nombre, CalculoCargas::kImagenAgrupacion);
    grupo->AnadeEspacio(resultados_->resEdificio.get());
    grupo->SumaSuperficies();
    // Peaks and hourly results are worked out only for this kind of union, after the group has its
    // spaces and surfaces.
    if (grupo->tipoUnion == UnionResEspacio::kMaximoDeSuma) {
      grupo->CalculaPuntas();
      grupo->LeeResultadosHorarios();
    }
    // From now on the tree keeps the group.
    nodo->agrupacion = grupo.release();
  }
  // Each pointer was released in the loop, so the list now holds only nulls, which a later call
  // would dereference.
  agrupacionesPendientes.clear();
}

bool ProgramaPrincipal::EscribeEntradaCargas(int modo) { return EntradaMotor(sesion_).EscribeEntradaCargas(modo); }

bool ProgramaPrincipal::EscribeDiaExtremo(const std::string& localidad, float invierno, float verano,
                                          float longitud, float longitudRef, float latitud) {
  return EntradaMotor(sesion_).EscribeDiaExtremo(localidad, invierno, verano, longitud, longitudRef, latitud);
}

float ProgramaPrincipal::InterpolaHora(float hora, const float* serie) {
  return EntradaMotor::InterpolaHora(hora, serie);
}

void ProgramaPrincipal::PreparaVentanaDemandaYCargas() {
  MuestraPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnGuardar", "btnComparar", "btnOpciones", "btn3D"}) ventana_.PonPulsado(b, false);
  ventana_.PonPulsado("btnCalcular", true);
  ventana_.PonPulsado("btnResultados", false);
}

void ProgramaPrincipal::CalculaDemandaYCargas() {
  PreparaVentanaDemandaYCargas();
  CalculoProyecto calculo(*this);
  // The run finishes before MuestraCalculo is entered, since its outcome is the argument.
  MuestraCalculo(calculo, calculo.DemandaYCargas());
  CursorEspera(false);
}

CalculoCargas ProgramaPrincipal::Cargas() {
  CalculoCargas::Pasos pasos;
  // The callbacks capture this window, so the returned object must not outlive it.
  pasos.arrancaHijo = [this](const std::string& programa, const std::vector<std::string>& palabras,
                             bool muestraSuError) { return ArrancaHijo(programa, palabras, false, muestraSuError); };
  pasos.muestraListas = [this] { MuestraListasInformacion(); };
  pasos.procesaMensajes = [this] { ventana_.ProcesaMensajes(); };
  pasos.falla = [this] { ventana_.PonPulsado("btnCalcular", false); };
  pasos.cargasLeidas = [this] {
    ventana_.MuestraVentanaBlanca();
    ventana_.PonVisible("tvResultados", true);
    ventana_.PonVisible("Splitter1", true);
  };
  return CalculoCargas(sesion_, resultados_, DameArbolResultados(), std::move(pasos));
}

// The window's tree is refilled only after a successful run; on failure the caller just gets
// false.
bool ProgramaPrincipal::CalculaDemanda() {
  if (!Cargas().Demanda()) return false;
  ventana_.RellenaArbolResultados();
  ventana_.ProcesaMensajes();
  return true;
}

bool ProgramaPrincipal::CalculaCargasPunta() { return Cargas().CargasPunta(); }
