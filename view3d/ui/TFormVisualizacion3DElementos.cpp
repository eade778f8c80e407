// The 3D view's element commands: editing an element in the editor of its kind, marking
// it, the thermal-bridge layer button, and deleting an element with everything that
// hangs from it.
#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>
#include <map>

#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/Error.h"
#include "core/Texto1252.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "editors/ui/VistaEditarPlanta.h"
#include "editors/ui/VistaVentana.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/PoliLinea.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "model/ui/vistas/VistaMuroCubierta.h"
#include "model/ui/vistas/VistaParedContactoTerreno.h"
#include "model/ui/vistas/VistaParedTrombe.h"
#include "platform/Mensajes.h"
#include "special/bdMEspeciales.h"
#include "view3d/ui/TFormVisualizacion3D.h"
#include "view3d/ui/Vedificio.h"

namespace {

constexpr int kPlanta = 1;
constexpr int kEspacio = 2;
constexpr int kParedExterior = 3;
constexpr int kVentana = 4;
constexpr int kParedInterior = 5;
constexpr int kParedTerreno = 6;
constexpr int kSombra = 7;
constexpr int kCubierta = 8;
constexpr int kSombraLejana = 39;
constexpr int kCubiertaLejana = 40;
constexpr int kParedTrombe = 41;
constexpr int kSombraEdificio = 64;

std::map<int, TFormVisualizacion3D::EditorElemento>& editores() {
  static std::map<int, TFormVisualizacion3D::EditorElemento> e;
  return e;
}

ListaCadenas nombresHijos(ObjetoBase* o) {
  ListaCadenas l;
  if (auto* c = dynamic_cast<Contenedor*>(o)) c->LlenaListaHijos(l);
  return l;
}

std::string propiedad(ObjetoBase* o, const char* nombre) {
  std::string v;
  o->DamePropiedad(nombre, v);
  return v;
}

QString aQt(const std::string& texto) { return QString::fromStdString(texto1252::aUtf8(texto)); }

// The windows of a wall, each out of the scene and destroyed; names without a window of
// the wall are skipped.
void eliminaVentanas(ObjetoBase* muro) {
  for (const std::string& n : nombresHijos(muro)) {
    ObjetoBase* v = muro->BuscaPorNombre(n);
    if (!v || v == muro || v->DamePadre() != muro) continue;
    v->Borra3D();
    muro->QuitaHijo(v);
    delete v;
  }
}

// A child of a space out of the scene and destroyed: a wall with its windows and, by the
// space's rule, its unshared outline.
void eliminaHijoEspacio(Espacio* espacio, ObjetoBase* hijo) {
  if (dynamic_cast<Muro*>(hijo)) eliminaVentanas(hijo);
  hijo->Borra3D();
  espacio->QuitaHijo(hijo);
}

}  // namespace

void TFormVisualizacion3D::RegistraEditor(int tipo, EditorElemento editor) { editores()[tipo] = std::move(editor); }

void TFormVisualizacion3D::MuestraVistaElemento(Vista& vista) {
  if (MuestraVista) MuestraVista(vista);
  else vista.Mostrar();
}

// ---------------------------------------------------------------- editing

void TFormVisualizacion3D::EditarElemento(poligono* nodo) {
  // Markers and shading devices have no model object and no editor.
  if (!nodo || !nodo->elemento) return;
  ObjetoBase* objeto = nodo->elemento;
  const int tipo = nodo->tipo;
  auto externo = [&](int clave) {
    auto it = editores().find(clave);
    if (it == editores().end() || !it->second) {
      mensajes::AvisaNoDisponible("La orden \"Editar\" de este elemento");
      return false;
    }
    it->second(objeto);
    return true;
  };
  switch (tipo) {
    case kPlanta: {
      if (auto* planta = dynamic_cast<Planta*>(objeto)) {
        VistaEditarPlanta vista(planta, window());
        MuestraVistaElemento(vista);
      }
      RenderizaVista3D();
      // The current floor's elevation, whichever floor was edited.
      if (EdificioModelo)
        if (auto* actual = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(NombrePlantaActual)))
          CotaPlantaActual = actual->DameCota();
      break;
    }
    case kEspacio:
      if (externo(kEspacio) && btnArbol->isChecked() && forVentanaArbol) forVentanaArbol->RellenaArbol();
      break;
    case kParedExterior:
      if (externo(kParedExterior) && bdMEspeciales::DameLista(3)->NumeroHijos() > 0 && HabilitaBotonPrincipal)
        HabilitaBotonPrincipal("btnPDF", true);
      break;
    case kParedTerreno:
      if (auto* muro = dynamic_cast<Muro*>(objeto)) {
        VistaParedContactoTerreno vista(muro, window());
        MuestraVistaElemento(vista);
      }
      break;
    case kParedInterior:
      externo(kParedInterior);
      break;
    case kParedTrombe:
      if (auto* muro = dynamic_cast<Muro*>(objeto)) {
        VistaParedTrombe vista(muro, window());
        MuestraVistaElemento(vista);
      }
      break;
    case kSombra:
    case kSombraLejana:
      externo(kSombra);
      break;
    case kSombraEdificio:
      if (auto* remota = dynamic_cast<BuildingShade*>(objeto); remota && remota->EsPorDefecto()) {
        mensajes::muestra("No es posible editar el elemento", "Información", mensajes::Icono::Informacion);
        break;
      }
      externo(kSombraEdificio);
      break;
    case kCubierta:
    case kCubiertaLejana:
      if (auto* cubierta = dynamic_cast<MuroCubierta*>(objeto)) {
        VistaMuroCubierta vista(cubierta, window());
        MuestraVistaElemento(vista);
      }
      break;
    case kVentana: {
      // A window of an interior wall has no editor here.
      ObjetoBase* muro = objeto->DamePadre();
      if (muro && muro->DameTipo() == kParedInterior) break;
      if (auto* ventana = dynamic_cast<Ventana*>(objeto)) {
        VistaVentana vista(ventana);
        MuestraVistaElemento(vista);
      }
      break;
    }
    default:
      break;
  }
}

void TFormVisualizacion3D::btnPuentesTermicosClick() {
  if (PuentesCargados) {
    btnPuentesTermicos->setChecked(false);
    Escena->EliminaPuentesTermicos();
    PuentesCargados = false;
  } else if (Escena->LeePuentesTermicos() == 0) {
    btnPuentesTermicos->setChecked(false);
  } else {
    btnPuentesTermicos->setChecked(true);
    PuentesCargados = true;
  }
  RenderizaVista3D();
}

// ---------------------------------------------------------------- deleting

void TFormVisualizacion3D::EliminarElemento(poligono* nodo) {
  if (!nodo) return;
  // Everything the command needs of the node, read before the model is taken apart
  // (the node may go with it).
  const std::string nombre = nodo->nombre;
  const int tipo = nodo->tipo;
  ObjetoBase* objeto = nodo->elemento;
  if (mensajes::muestra("¿Está seguro de que desea eliminar el elemento " + texto1252::aUtf8(nombre) + "?",
                        "Confirmación", mensajes::Icono::Pregunta,
                        mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  if (objeto) switch (tipo) {
      case kPlanta:
        if (!EliminaPlanta(objeto, nombre)) return;
        break;
      case kEspacio:
        EliminaEspacio(objeto, nombre);
        break;
      case kParedExterior:
      case kParedInterior:
      case kParedTerreno:
      case kCubierta:
      case kCubiertaLejana:
      case kParedTrombe:
        EliminarMuro(nodo);
        break;
      case kVentana:
        EliminarVentana(nodo);
        break;
      case kSombra:
      case kSombraLejana: {
        objeto->Borra3D();
        bdSombras* sombras = bdSombras::DameInstancia();
        if (objeto->DamePadre() == sombras) {
          sombras->QuitaHijo(objeto);  // the list destroys it
        } else if (auto* espacio = dynamic_cast<Espacio*>(objeto->DamePadre())) {
          espacio->QuitaHijo(objeto);
        }
        break;
      }
      case kSombraEdificio: {
        objeto->Borra3D();
        bdBuildingShades* remotas = bdBuildingShades::DameLista();
        if (objeto->DamePadre() == remotas) remotas->QuitaHijo(objeto);  // the list destroys it
        break;
      }
      default:
        break;
    }
  RenderizaVista3D();
  if (btnArbol->isChecked() && forVentanaArbol) forVentanaArbol->RellenaArbol();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

bool TFormVisualizacion3D::EliminaPlanta(ObjetoBase* planta, const std::string& nombre) {
  // The building that holds the floor (the program's one).
  auto* edificioActual = dynamic_cast<Edificio*>(planta->DamePadre());
  if (!edificioActual) edificioActual = Edificio::DameInstancia("Edificio");
  // 1. No floor may stand on the one deleted.
  for (const std::string& n : nombresHijos(edificioActual)) {
    ObjetoBase* otra = edificioActual->BuscaPorNombre(n);
    if (!otra) {
      mensajes::muestra("No se ha encontrado una planta", "Error", mensajes::Icono::Error);
      return false;
    }
    if (propiedad(otra, "PlantaAnterior") == nombre) {
      mensajes::muestra(texto1252::aUtf8(nombre + " es la planta anterior de " + n +
                                         ". Para eliminar esta planta debe eliminar antes" + n),
                        "Error", mensajes::Icono::Error);
      return false;
    }
  }
  // 2. The plan editor lets the floor go.
  if (TforVentanaPoligono* plano = EditorPlano ? EditorPlano() : nullptr) {
    if (plano->plantaActual == nombre) {
      plano->cbListaPlantas->clear();
      plano->cbListaPlantas->setCurrentIndex(-1);
      plano->cbListaPlantasChange();
      plano->cbListaPlantas->setCurrentIndex(-1);
    }
    const int i = plano->cbListaPlantas->findText(aQt(nombre));
    if (i >= 0) plano->cbListaPlantas->removeItem(i);
  }
  // 3. Its spaces with their walls and windows. Nothing runs in between: the model is
  // half taken apart.
  Edificio* modelo = EdificioModelo ? EdificioModelo : edificioActual;
  for (const std::string& n : nombresHijos(planta)) {
    auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    if (!espacio || espacio->DamePadre() != planta) continue;
    for (const std::string& h : nombresHijos(espacio))
      if (ObjetoBase* hijo = espacio->BuscaPorNombre(h); hijo && hijo->DamePadre() == espacio)
        eliminaHijoEspacio(espacio, hijo);
    espacio->Borra3D();
    QuitaPoligonoSinUso(modelo, propiedad(espacio, "Poligono"));
    espacio->QuitaDeEscena();
    planta->QuitaHijo(espacio);
    if (PoligonoActual && NombreEspacioActual == n) PoligonoActual = nullptr;
    delete espacio;
  }
  // 4. and 5. Its outline, then the floor itself.
  QuitaPoligonoSinUso(modelo, propiedad(planta, "Poligono"));
  planta->Borra3D();
  if (ObjetoBase* padre = planta->DamePadre()) padre->QuitaHijo(planta);
  delete planta;
  // 6. Its auxiliary lines.
  Lineas = bdLineas::DameInstancia();
  for (const std::string& n : nombresHijos(Lineas)) {
    auto* linea = dynamic_cast<Linea*>(Lineas->BuscaPorNombre(n));
    if (!linea || linea->OWNERF != nombre) continue;
    linea->QuitaDeEscena();
    Lineas->QuitaHijo(linea);  // the list destroys it
  }
  // 7. Its dividing polylines.
  bdPoliLineas* poliLineas = bdPoliLineas::DameInstancia();
  for (PoliLinea* p : poliLineas->DamePoliLineas()) {
    if (p->plantaPropietaria != nombre) continue;
    p->BorraActores();
    poliLineas->QuitaHijo(p);
    delete p;
  }
  // 8. The toolbar's floor list; a choice by program runs no change handler.
  RenderizaVista3D();
  QSignalBlocker bloqueo(cbListaPlantas);
  const int i = cbListaPlantas->findText(aQt(nombre));
  if (i >= 0) cbListaPlantas->removeItem(i);
  cbListaPlantas->setCurrentIndex(cbListaPlantas->count() > 0 ? 0 : -1);
  NombrePlantaActual = texto1252::desdeUtf8(cbListaPlantas->currentText().toStdString());
  return true;
}

void TFormVisualizacion3D::EliminaEspacio(ObjetoBase* objeto, const std::string& nombre) {
  auto* espacio = dynamic_cast<Espacio*>(objeto);
  if (!espacio) return;
  // 1. The current space: no outline is current and the plan editor shows no space.
  if (NombreEspacioActual == nombre) {
    PoligonoActual = nullptr;
    NombreEspacioActual.clear();
    if (TforVentanaPoligono* plano = EditorPlano ? EditorPlano() : nullptr) {
      plano->espacioActual.clear();
      plano->cbEspacio->clear();
      plano->cbEspacio->setCurrentIndex(-1);
      plano->cbEspacioChange();
    }
  }
  // 2. Its walls and windows.
  for (const std::string& h : nombresHijos(espacio))
    if (ObjetoBase* hijo = espacio->BuscaPorNombre(h); hijo && hijo->DamePadre() == espacio)
      eliminaHijoEspacio(espacio, hijo);
  // 3. Its outline when no other element uses it.
  QuitaPoligonoSinUso(EdificioModelo ? EdificioModelo : Edificio::DameInstancia("Edificio"),
                      propiedad(espacio, "Poligono"));
  // 4.
  espacio->QuitaDeEscena();
  espacio->Borra3D();
  if (ObjetoBase* planta = espacio->DamePadre()) planta->QuitaHijo(espacio);
  delete espacio;
  RenderizaVista3D();
}

void TFormVisualizacion3D::QuitaPoligonoSinUso(Edificio* modelo, const std::string& nombrePoligono) {
  if (nombrePoligono.empty()) return;
  if (modelo && modelo->CuentaUsosPoligono(nombrePoligono) >= 2) return;
  // The project's polygon list of now: a model reset replaces the one the form first saw.
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  ObjetoBase* p = poligonos->BuscaPorNombre(nombrePoligono);
  if (!p || p == poligonos || p->DamePadre() != poligonos) return;
  if (p == PoligonoActual) PoligonoActual = nullptr;
  poligonos->QuitaHijo(p);
  delete p;
}

void TFormVisualizacion3D::EliminarMuro(poligono* nodo) {
  if (!nodo || !nodo->elemento) return;
  // The node goes with the wall: its id and kind are read first.
  const int id = nodo->codigo;
  const int tipo = nodo->tipo;
  ObjetoBase* muro = nodo->elemento;
  ObjetoBase* espacio = muro->DamePadre();
  eliminaVentanas(muro);
  if (tipo == kCubierta || tipo == kCubiertaLejana)
    if (auto* cubierta = dynamic_cast<MuroCubierta*>(muro)) cubierta->BorraActor();
  if (auto* e = dynamic_cast<Espacio*>(espacio)) {
    e->QuitaHijo(muro);  // destroys it, and its outline when unshared
  } else {
    if (espacio) espacio->QuitaHijo(muro);
    delete muro;
  }
  Escena->EliminaElemento(id);
}

void TFormVisualizacion3D::EliminarVentana(poligono* nodo) {
  if (!nodo || !nodo->elemento) return;
  ObjetoBase* ventana = nodo->elemento;
  // With its shading devices and its line.
  ventana->Borra3D();
  if (ObjetoBase* muro = ventana->DamePadre()) muro->QuitaHijo(ventana);
  delete ventana;
}

void TFormVisualizacion3D::EliminarMuros(poligono* nodo) {
  if (!nodo || !nodo->elemento || nodo->tipo != kPlanta) return;
  ObjetoBase* planta = nodo->elemento;
  for (const std::string& n : nombresHijos(planta)) {
    auto* espacio = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n));
    if (!espacio || espacio->DamePadre() != planta) continue;
    for (const std::string& h : nombresHijos(espacio))
      if (auto* muro = dynamic_cast<Muro*>(espacio->BuscaPorNombre(h)); muro && muro->DamePadre() == espacio)
        eliminaHijoEspacio(espacio, muro);
  }
  RenderizaVista3D();
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
}

void TFormVisualizacion3D::EliminarEspacio() {}
void TFormVisualizacion3D::EliminarPlanta() {}
