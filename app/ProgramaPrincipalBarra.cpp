// The toolbar commands that belong to the main window itself.
#include <string>
#include <vector>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/HijosObjeto.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "platform/Mensajes.h"
#include "site/NivelesDiseno.h"
#include "systems/vistaGeneral.h"

// Answers the main window's toolbar: the commands set button states and the results panel, then
// hand over to an editor or window obtained from subsistemas, which may be null and is tested
// before use. The options, comparison and conditions commands first ask RechazaPorCubiertas; while
// roofs are being created it shows a message and returns true, and the command stops before
// changing anything else. The 3D and floor plan commands both walk the building's floors through
// dibujaPlanta, differing in which walls they recompute. AbreSistemas reports failure by its
// result, so btnSistemaClick can release its button.
bool ProgramaPrincipal::RechazaPorCubiertas() {
  Editor3D* editor = subsistemas::DameEditor3D();
  if (!editor || !editor->CreandoCubiertas()) return false;
  mensajes::muestra("Debe terminar la creación de Elementos Singulares,\n antes de salir de la visualización 3D",
                    "Información", mensajes::Icono::Informacion);
  ventana_.PonPulsado("btnOpciones", false);
  return true;
}

// Returns false only when the roofs being created block the change, so a caller can tell a refusal
// from a completed switch.
bool ProgramaPrincipal::btnOpcionesClick() {
  if (RechazaPorCubiertas()) return false;
  MuestraPanelResultados(0);
  LevantaBotones();
  ventana_.PonPulsado("btnOpciones", true);
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor && editor->ArbolPulsado()) editor->ApagaArbol();
  return true;
}

namespace {

// The floor and its spaces drawn, and the geometry of the spaces' walls recomputed:
// exterior walls and roofs with their windows; with todos also interior and Trombe walls.
void dibujaPlanta(Planta& planta, bool todos) {
  planta.Dibuja3D();
  for (ObjetoBase* e : hijos::Todos(&planta)) {
    // Children of other classes are skipped here, and again among the space's own children below.
    auto* espacio = dynamic_cast<Espacio*>(e);
    if (!espacio) continue;
    espacio->Dibuja3D();
    for (ObjetoBase* m : hijos::Todos(espacio)) {
      auto* muro = dynamic_cast<Muro*>(m);
      if (!muro) continue;
      const int tipo = muro->DameTipo();
      if (tipo == ParedExterior::kTipo || tipo == MuroCubierta::kTipo)
        muro->CalculaGeometriaConHuecos();
      else if (tipo == ParedContactoTerreno::kTipo ||
               (todos && (tipo == ParedInterior::kTipo || tipo == ParedTrombe::kTipo)))
        muro->CalculaGeometria();
    }
  }
}

}  // namespace

void ProgramaPrincipal::btnCompararClick() {
  if (RechazaPorCubiertas()) return;
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor && editor->ArbolPulsado()) editor->ApagaArbol();
  LevantaBotones();
  MuestraPanelResultados(0);
  ventana_.PonPulsado("btnComparar", true);
  ventana_.MuestraDescripcion();
}

void ProgramaPrincipal::btn3DClick() {
  MuestraPanelResultados(0);
  LevantaBotones();
  ventana_.PonPulsado("btn3D", true);
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor) editor->ActualizaEjes();
  // With no building open the button stays pressed and the command ends without a message.
  if (!edificio) return;
  float angulo = 0.0f;
  edificio->DamePropiedad("Building", angulo);
  // The building is drawn before its floors, and only when turned: an angle of 30 calls
  // DibujaEdificio, 0 goes straight to the floors.
  if (editor && angulo != 0.0f) editor->DibujaEdificio();
  for (ObjetoBase* p : hijos::Todos(edificio))
    if (auto* planta = dynamic_cast<Planta*>(p)) dibujaPlanta(*planta, true);
  // Tested after the loop, so the model's geometry is brought up to date even when there is no
  // editor to show it.
  if (!editor) {
    mensajes::AvisaNoDisponible("La visualización 3D");
    return;
  }
  editor->ActualizaEspacioTrabajo();
  editor->Muestra();
}

void ProgramaPrincipal::ToolButtonGeometriaClick() {
  MuestraPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones", "btn3D", "btnBaseDatos"})
    ventana_.PonPulsado(b, false);
  if (!edificio) return;
  EditorPlanos* planos = subsistemas::DameEditorPlanos();
  const std::string actual = planos ? planos->DamePlantaActual() : "";
  bool primera = true;
  for (ObjetoBase* p : hijos::Todos(edificio)) {
    auto* planta = dynamic_cast<Planta*>(p);
    if (!planta) continue;
    // The first floor's height serves as the default and the current floor, if found later,
    // replaces it. With floors A, B, C and B current, PonAltura receives A's Z and then B's; with
    // no match A's stays.
    if (planos && (primera || planta->DameNombre() == actual)) {
      std::string z;
      planta->DamePropiedad("Z", z);
      planos->PonAltura(z);
    }
    primera = false;
    dibujaPlanta(*planta, false);
  }
  const float cuadricula = Defectos::DameInstancia()->TamCuad;
  // The floors have already been recomputed by now; the grid is set only once the editor has been
  // shown.
  if (!planos || !planos->Muestra()) {
    mensajes::AvisaNoDisponible("El editor de planos");
    return;
  }
  planos->PonCuadricula(cuadricula, ConfiguracionRegional::RealATextoFijo(cuadricula, 4));
}

void ProgramaPrincipal::btnCOFClick() {
  if (RechazaPorCubiertas()) return;
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor && editor->ArbolPulsado()) editor->ApagaArbol();
  MuestraPanelResultados(0);
  VentanaCondiciones* condiciones = subsistemas::DameVentanaCondiciones();
  if (!condiciones) {
    mensajes::AvisaNoDisponible("La ventana de asignación de condiciones");
    return;
  }
  // Without design levels the window is opened for a single calculation.
  condiciones->Muestra(nivelesDiseno ? nivelesDiseno->NumeroCalculos() : 1);
}

void ProgramaPrincipal::btnSistemaClick() {
  LevantaBotones();
  ventana_.PonPulsado("btnSistema", true);
  // The button is pressed before opening, so a failure has to release it again.
  if (!AbreSistemas()) ventana_.PonPulsado("btnSistema", false);
}

bool ProgramaPrincipal::AbreSistemas() {
  vistaGeneral* sistemas = vistaGeneral::DameInstancia();
  // Without a display the program builds no windows.
  if (!sistemas->DameVentana()) {
    mensajes::AvisaNoDisponible("La ventana de sistemas");
    return false;
  }
  sistemas->Muestra();
  sistemas->ActualizaArbolLibreria();
  sistemas->ActualizaArbolProyecto();
  sistemas->MuestraMaximizada();
  sistemas->HabilitaMenusSistemas();
  return true;
}
