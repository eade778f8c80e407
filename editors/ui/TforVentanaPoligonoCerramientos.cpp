// What bounds a space, chosen from the plan editor: the wall of the selected side, the
// floor and the ceiling of the current space, and the walls and floors of a whole plant.
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "core/Cambios.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "editors/ui/OrdenesPlantaPlano.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/OrigenLado.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "platform/Mensajes.h"

using namespace plano;

namespace {

// Elements left without a construction are said once per command, when they are made,
// not first in the error list of a save.
void avisaSinConstruccion(const std::vector<ObjetoBase*>& elementos) {
  std::string nombres;
  for (ObjetoBase* e : elementos)
    if (e && Espacio::SinConstruccion(*e)) nombres += (nombres.empty() ? "" : ", ") + e->DameNombre();
  if (nombres.empty()) return;
  mensajes::muestra("Estos elementos no tienen construcción: " + nombres +
                        ".\nElija las construcciones por defecto en \"Opciones\" y vuelva a crearlos, o "
                        "asígnela a cada elemento antes de calcular.",
                    "Información", mensajes::Icono::Informacion);
}

// Before walls go with their windows the user is asked, the windows named.
bool confirmaQuitarVentanas(const std::vector<Muro*>& muros) {
  return Espacio::ConfirmaQuitarVentanas(muros, "Al cambiar el cerramiento se quitan con él estas ventanas:",
                                         "¿Desea cambiarlo?");
}

// The side walls of a space on its side lado (from 0).
std::vector<Muro*> paredesDelLado(Espacio& espacio, int lado) {
  std::vector<Muro*> r;
  for (ObjetoBase* h : hijos::Todos(&espacio))
    if (auto* m = dynamic_cast<Muro*>(h); m && origenlado::Numero(cadena(m, "Origen")) == lado + 1) r.push_back(m);
  return r;
}

// The element kept when it already has the kind (given the default construction when it
// has none); otherwise it goes, once the user agrees to lose its windows, and a new one is
// made.
Muro* Sustituye(Espacio* espacio, Muro* actual, const char* palabra, int tipo) {
  if (actual && actual->DameTipo() == tipo) {
    const std::string defecto = Espacio::ConstruccionPorDefecto(palabra);
    if (Espacio::SinConstruccion(*actual) && !defecto.empty()) actual->PonPropiedad("Construcción", defecto);
    avisaSinConstruccion({actual});
    return actual;
  }
  if (actual) {
    if (!confirmaQuitarVentanas({actual})) return nullptr;
    actual->Borra3D();
    espacio->QuitaHijo(actual);  // the space destroys it
  }
  Muro* nuevo = espacio->GeneraCerramientos(palabra, static_cast<std::uint8_t>(tipo));
  if (nuevo) nuevo->CalculaGeometria();
  avisaSinConstruccion({nuevo});
  return nuevo;
}

// How the toolbar's line names what a factory word makes.
const char* queEs(const std::string& palabra) {
  static const std::pair<const char*, const char*> kNombres[] = {
      {"ParedExterior", "cerramiento exterior"},
      {"ParedInterior", "medianera"},
      {"ContactoTerreno", "cerramiento en contacto con el terreno"},
      {"Suelo", "suelo en contacto con el terreno"},
      {"SueloExterior", "suelo sobre el exterior"},
      {"SueloInterior", "suelo sobre otro espacio"},
      {"TechoExterior", "techo exterior"},
      {"TechoInterior", "techo bajo otro espacio"},
      {"TechoTerreno", "techo en contacto con el terreno"},
  };
  for (const auto& [p, n] : kNombres)
    if (palabra == p) return n;
  return "cerramiento";
}

}  // namespace

void TforVentanaPoligono::AnunciaHecho(const std::string& texto) {
  if (lbHecho) lbHecho->setText(aQt(texto));
}

void TforVentanaPoligono::MarcaCambio() { Cambios::DameInstancia()->PonIndicador("Cambios", true); }

ObjetoBase* TforVentanaPoligono::DameElemento(const std::string& palabra, int tipo) {
  if (palabra != "Espacio" || tipo != 2) return nullptr;
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  return planta && !espacioActual.empty() ? hijos::Llamado(*planta, espacioActual) : nullptr;
}

Muro* TforVentanaPoligono::CambiaContorno(const char* palabra, int tipo) {
  auto* espacio = dynamic_cast<Espacio*>(DameElemento("Espacio", 2));
  if (!espacio || !poligonoActual) return nullptr;
  int lado = 0;
  poligonoActual->DamePropiedad("Contorno", lado);
  espacio->PonPropiedad("Contorno", lado);
  // A side cut among several neighbours changes only the stretch clicked on.
  Muro* actual = espacio->BuscaMuroGenerado();
  const Espacio::TramoLado tramo = espacio->tramo;
  if (Muro* bajo = espacio->MuroDeLadoEn(lado, xMetros, yMetros)) {
    actual = bajo;
    espacio->tramo = espacio->TramoDeMuro(*bajo, lado);
  }
  Muro* muro = Sustituye(espacio, actual, palabra, tipo);
  espacio->tramo = tramo;
  if (muro) MarcaCambio();
  if (muro)
    AnunciaHecho("Lado V" + std::to_string(lado + 1) + " de " + espacio->DameNombre() + ": " + queEs(palabra) + " " +
                 muro->DameNombre() + ".");
  return muro;
}

void TforVentanaPoligono::CambiaContornoAExterior() {
  Muro* muro = CambiaContorno("ParedExterior", 3);
  if (!muro) return;
  if (muestraParedExterior) muestraParedExterior(muro);
  else ordenesplanta::MuestraParedExterior(*this, muro);
}

void TforVentanaPoligono::mnuContornoClick() { CambiaContornoAExterior(); }
void TforVentanaPoligono::Medianero1Click() { CambiaContorno("ParedInterior", 5); }
void TforVentanaPoligono::ContactoconTerreno2Click() { CambiaContorno("ContactoTerreno", 6); }

Espacio* TforVentanaPoligono::VecinoDelLado() {
  auto* espacio = dynamic_cast<Espacio*>(DameElemento("Espacio", 2));
  if (!espacio || !poligonoActual) return nullptr;
  int lado = 0, ladoVecino = -1;
  poligonoActual->DamePropiedad("Contorno", lado);
  return espacio->VecinoDeLado(lado, ladoVecino);
}

void TforVentanaPoligono::OtroEspacio2Click() {
  auto* espacio = dynamic_cast<Espacio*>(DameElemento("Espacio", 2));
  if (!espacio || !poligonoActual) return;
  int lado = 0, ladoVecino = -1;
  poligonoActual->DamePropiedad("Contorno", lado);
  if (Espacio* vecino = espacio->VecinoDeLado(lado, ladoVecino)) {
    std::vector<Muro*> van = paredesDelLado(*espacio, lado);
    for (Muro* m : paredesDelLado(*vecino, ladoVecino)) van.push_back(m);
    if (!confirmaQuitarVentanas(van)) return;
  }
  Muro* muro = espacio->ParticionDeLado(lado);
  if (!muro) {
    mensajes::muestra("Ningún otro espacio de la planta comparte este lado.", "Información",
                      mensajes::Icono::Informacion);
    return;
  }
  avisaSinConstruccion({muro});
  MarcaCambio();
  AnunciaHecho("Lado V" + std::to_string(lado + 1) + " de " + espacio->DameNombre() + ": " + muro->DameNombre() +
               ", la partici\xF3n con " + cadena(muro, "Vecino") + ".");
  // The windows of the walls it replaces are gone from the plan too.
  Redibuja();
}

// The floor or ceiling by the origin the factory gave it: found by its height, a wall
// whose outline collapsed could pass for one and be replaced.
Muro* TforVentanaPoligono::SueloOTecho(ObjetoBase* espacio, bool suelo) {
  for (ObjetoBase* h : hijos::Todos(espacio)) {
    const std::string o = cadena(h, "Origen");
    const bool vale = suelo ? (o == "SUELO" || o == "Suelo" || o == "BOTTOM") : (o == "TECHO" || o == "Techo" || o == "TOP");
    if (vale)
      if (auto* m = dynamic_cast<Muro*>(h)) return m;
  }
  return nullptr;
}

void TforVentanaPoligono::CambiaSueloOTecho(bool suelo, const char* palabra, int tipo) {
  auto* espacio = dynamic_cast<Espacio*>(DameElemento("Espacio", 2));
  if (!espacio) return;
  if (Muro* m = Sustituye(espacio, SueloOTecho(espacio, suelo), palabra, tipo)) {
    MarcaCambio();
    AnunciaHecho(std::string(suelo ? "Suelo" : "Techo") + " de " + espacio->DameNombre() + ": " + queEs(palabra) +
                 " " + m->DameNombre() + ".");
  }
}

void TforVentanaPoligono::mnuContactoTerrenoClick() { CambiaSueloOTecho(true, "Suelo", 6); }
void TforVentanaPoligono::mnuOtroEspacioClick() { CambiaSueloOTecho(true, "SueloInterior", 5); }
void TforVentanaPoligono::mnuExteriorClick() { CambiaSueloOTecho(true, "SueloExterior", 3); }
void TforVentanaPoligono::mnuTechoConvencionalClick() { CambiaSueloOTecho(false, "TechoExterior", 3); }
void TforVentanaPoligono::OtroEspacio1Click() { CambiaSueloOTecho(false, "TechoInterior", 5); }
void TforVentanaPoligono::ContactoconTerreno1Click() { CambiaSueloOTecho(false, "TechoTerreno", 6); }

void TforVentanaPoligono::btnCubiertaClick() {
  PonAbajo(btnDefCubierta, true);
  PonAbajo(btnLineaCubierta, true);
  Redibuja();
}

namespace {

// The floors (or the tops that name no space above) a new pass replaces: slabs made before
// over the floor below, or a top under another space left without its name.
void quitaHorizontales(Espacio& espacio, bool suelos) {
  std::vector<Muro*> fuera;
  for (ObjetoBase* h : hijos::Todos(&espacio)) {
    auto* m = dynamic_cast<Muro*>(h);
    if (!m) continue;
    std::string vecino, origen;
    m->DamePropiedad("Vecino", vecino);
    m->DamePropiedad("Origen", origen);
    // The walls of the sides are never among them, whatever their faces.
    if (origen.rfind("ESPCO-V", 0) == 0) continue;
    if (suelos ? m->EsSuelo() : (m->EsTecho() && m->DameTipo() == 5 && (vecino.empty() || vecino == "Ninguno")))
      fuera.push_back(m);
  }
  for (Muro* m : fuera) {
    m->Borra3D();
    espacio.EliminaMuro(m);
  }
}

}  // namespace

void TforVentanaPoligono::Muros1Click() {
  const bool inicial = EsPlantaInicial(plantaActual);
  LevantaBotones({btnCrearEspacio, btnPoliLinea});
  BuscaModelo();
  ObjetoBase* planta = edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  if (!planta) return;
  ObjetoBase* anterior = inicial ? nullptr : edificio->BuscaPorNombre(cadena(planta, "PlantaAnterior"));
  if (anterior == planta) anterior = nullptr;
  if (anterior && !Espacio::ConfirmaClaraboyasCubiertas(*anterior, *planta)) return;
  // Sides shared by two spaces get their interior wall, as in the 3D view's command.
  if (!Espacio::GeneraMurosPlanta(*planta)) return;
  MarcaCambio();
  // Over another floor, each space's floor is one slab per space below, naming it (and the
  // part over no space a floor over outdoor air): a floor with no space named across would
  // reach the engine as a party wall, held to the party wall's limit and adiabatic. The
  // spaces below then have their top in those slabs, and a roof where nothing covers them.
  if (anterior) {
    for (ObjetoBase* p : {anterior, planta})
      for (ObjetoBase* o : hijos::Todos(p))
        if (auto* espacio = dynamic_cast<Espacio*>(o)) espacio->Dibuja3D();
    for (ObjetoBase* o : hijos::Todos(planta))
      if (auto* espacio = dynamic_cast<Espacio*>(o)) {
        quitaHorizontales(*espacio, true);
        espacio->GeneraForjadosInferiores(anterior->DameNombre());
      }
    for (ObjetoBase* o : hijos::Todos(anterior))
      if (auto* espacio = dynamic_cast<Espacio*>(o)) {
        quitaHorizontales(*espacio, false);
        espacio->GeneraForjadosSuperiores(planta->DameNombre());
      }
  }
  for (ObjetoBase* o : anterior ? std::vector<ObjetoBase*>{} : hijos::Todos(planta)) {
    auto* espacio = dynamic_cast<Espacio*>(o);
    if (!espacio) continue;
    const float z = realDe(planta, "Z");
    if (inicial && z <= 0.0f) espacio->CreaSuelo();
    else if (inicial) espacio->CreaSueloExterior();
    else espacio->CreaSueloInterior();
  }
  std::vector<ObjetoBase*> hechos;
  const auto recoge = [&hechos](ObjetoBase* p) {
    for (ObjetoBase* e : hijos::Todos(p))
      if (dynamic_cast<Espacio*>(e))
        for (ObjetoBase* m : hijos::Todos(e))
          if (dynamic_cast<Muro*>(m)) hechos.push_back(m);
  };
  recoge(planta);
  if (anterior) recoge(anterior);
  avisaSinConstruccion(hechos);
  AnunciaHecho("Crear Muros: " + std::to_string(hechos.size()) + " cerramientos en los espacios de " +
               planta->DameNombre() + (anterior ? " y de " + anterior->DameNombre() : std::string()) + ".");
  Redibuja();
}
