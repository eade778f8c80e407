/*
 * Builds the program's provider objects and publishes plain pointers to them in the global hooks
 * of subsistemas, certificacion and vistaGeneral. The nested classes are thin adapters: calls
 * arriving through a hook are passed to the session, the thermal-bridge set, the capacity lists or
 * the systems controller. Lectores and Bloques work on the owner's members through a reference, so
 * reading and writing a project share one bridge set. The hooks do not own what they point to,
 * which is why the destructor withdraws them before the members go.
 */
#include "app/proveedores/ProveedoresPrograma.h"

#include <pugixml.hpp>

#include "app/proveedores/CapacidadesPrograma.h"
#include "app/proveedores/DocumentoListadoPrograma.h"
#include "app/SesionProyecto.h"
#include "app/VentanaPrograma.h"
#include "app/VistaRequerimientos.h"
#include "core/BaseDatosSQLite.h"
#include "core/LeerBDL.h"
#include "library/PuentesTermicos.h"
#include "model/Edificio.h"
#include "results/VistaResultadosTB.h"
#include "site/Descripcion.h"
#include "systems/Catalogos.h"
#include "systems/bdTipoEnergia.h"
#include "systems/bddemandaACS.h"
#include "systems/vistaGeneral.h"
#include "model/EspacioTrabajo.h"

// Holds references to the session and to the owner, both of which must outlive it. Its constructor
// only stores them, because the owner is still being built then and capacidades_ does not exist
// yet.
class ProveedoresPrograma::Lectores : public LectoresProyecto {
 public:
  Lectores(SesionProyecto& sesion, ProveedoresPrograma& p) : sesion_(sesion), p_(p) {}
  void LeeEspacioTrabajo(LeerBDL& bloque) override { EspacioTrabajo::DameInstancia().Lee(bloque); }
  void PonZEspacioTrabajo(float z) override { EspacioTrabajo::DameInstancia().Z = z; }
  // Uses the zone stored at this moment, so AsignaZonaPuentes has to come first for a project's
  // zone to count.
  void RellenaPuentes() override { p_.puentes_->Rellena(p_.zonaPuentes_); }
  // Only stores the zone; the bridges keep their values until the next RellenaPuentes.
  void AsignaZonaPuentes(const std::string& zona) override { p_.zonaPuentes_ = zona; }
  void LeePuentesTermicos(LeerBDL& lector, BaseDatosSQLite* bd) override {
    p_.puentes_->LeeBDL(lector);
    // Rows are inserted after the text is read, so they reflect the bridges just loaded; a null
    // database skips them.
    if (bd) p_.puentes_->InsertaSQL(*bd, 0);
  }
  void RellenaArbolHorarios() override {
    // The function is optional, and calling an empty std::function would throw.
    if (p_.lista_.rellenaArbolHorarios) p_.lista_.rellenaArbolHorarios();
  }
  void LeeCapacidades(LeerBDL& lector, BaseDatosSQLite* bd) override { p_.capacidades_->LeeCapacidades(lector, bd); }
  // The session keeps ownership; the result is null while it has no description.
  ObjetoBase* DameDescripcion() override { return sesion_.descripcion.get(); }

 private:
  SesionProyecto& sesion_;
  ProveedoresPrograma& p_;
};

class ProveedoresPrograma::Bloques : public BloquesDescripcion {
 public:
  explicit Bloques(ProveedoresPrograma& p) : p_(p) {}
  void EscribeEspacioTrabajo(std::ostream& salida) override { EspacioTrabajo::DameInstancia().Escribe(salida); }
  void EscribePuentesTermicos(std::ostream& salida) override {
    // Aplica runs before the write, so whatever it changes in the set reaches the text.
    p_.puentes_->Aplica();
    p_.puentes_->EscribeBDL(salida);
  }

 private:
  ProveedoresPrograma& p_;
};

class ProveedoresPrograma::DatosInformes : public DescripcionInformes {
 public:
  explicit DatosInformes(SesionProyecto& sesion) : sesion_(sesion) {}
  void ListaDatos(ListaCadenas& lista) override {
    // With no description in the session, the caller's list is left as it came.
    if (sesion_.descripcion) sesion_.descripcion->ListaDatos(lista);
  }

 private:
  SesionProyecto& sesion_;
};

// The rating's view of the systems catalogues, asked for anew each time: a release
// replaces them.
class ProveedoresPrograma::CatalogosRating : public CatalogosCertificacion {
 public:
  Contenedor* DameSistemas() override { return bdSistemaBase::DameInstancia(catalogos::kPrograma); }
  Contenedor* DameDemandasACS() override { return bddemandaACS::DameInstancia(catalogos::kPrograma); }
  // Energy types are sought by name in the standard catalogue, whereas the systems and the
  // hot-water demands come from the program's.
  ObjetoBase* DameTipoEnergia(const std::string& nombre) override {
    return bdTipoEnergia::DameInstancia(catalogos::kEstandar)->BuscaPorNombre(nombre);
  }
  Contenedor* DameSistemasAutomaticos() override { return bdSistemaBase::DameInstancia(catalogos::kAutomatico); }
};

// The certification chain's systems steps, on the program's systems controller (the
// batch open's when no window made one). The simulator's input documents are built in
// the program's own XML document.
class ProveedoresPrograma::Sistemas : public ControladorSistemas {
 public:
  void AsignaSistemasAZonas() override { controlador().AsignaSistemasAZonas(); }
  void RestauraTrasCalculo() override { controlador().RestauraTrasCalculo(); }
  bool CompruebaSistemaACS() override { return controlador().CompruebaSistemaACS(); }
  bool CompruebaAmbitoSistemas() override { return controlador().CompruebaAmbitoSistemas(); }
  bool CompruebaZonasAtendidas() override { return controlador().CompruebaZonasAtendidas(); }
  bool CompruebaDocumentoSimulador(const std::string& proyecto, ObjetoBase& edificio) override {
    // The hook passes the building as its base type. An object that is not an Edificio gives
    // false, and the controller is not called.
    auto* e = dynamic_cast<Edificio*>(&edificio);
    return e && controlador().CompruebaDocumentoSimulador(proyecto, *e);
  }
  // No figure of the demand results enters the automatic systems.
  void CreaSistemasAutomaticos(ResultadosTarvo*) override { controlador().CreaSistemasAutomaticos(); }
  // The two unnamed parameters belong to the interface and have no effect here; the building goes
  // through the same type check as above.
  bool EscribeEntradaSimulador(const std::string& proyecto, ObjetoBase& edificio, int,
                               const std::string&) override {
    auto* e = dynamic_cast<Edificio*>(&edificio);
    return e && controlador().EscribeEntradaSimulador(proyecto, xml_, *e);
  }
  void CreaSistemasReferencia() override { controlador().CreaSistemasReferencia(); }
  void ActualizaContribucionSolar() override { controlador().ActualizaContribucionSolar(); }
  // Fills the same xml_ as EscribeEntradaSimulador, so the two documents cannot be held side by
  // side.
  bool EscribeEntradaSimuladorReferencia(const std::string& proyecto, ObjetoBase& edificio, int) override {
    auto* e = dynamic_cast<Edificio*>(&edificio);
    return e && controlador().EscribeEntradaSimuladorReferencia(proyecto, xml_, *e);
  }

 private:
  // Looks the controller up on each call instead of keeping it, so one made later by a window is
  // picked up and no stale pointer is stored.
  static vistaGeneral& controlador() {
    vistaGeneral* v = vistaGeneral::Existente();
    return v ? *v : *vistaGeneral::DameInstanciaModo(0);
  }
  pugi::xml_document xml_;
};

// Every member is complete before the body runs, so no hook is ever given a half-built object.
// Members are built in the order the class declares them, not the order written here; keep the two
// alike when adding one.
ProveedoresPrograma::ProveedoresPrograma(SesionProyecto& sesion, VentanaPrograma* ventana, ListaProveedores lista)
    : lista_(std::move(lista)),
      puentes_(std::make_unique<PuentesTermicos>("Puentes")),
      requerimientos_(std::make_unique<VentanaRequerimientosPrograma>()),
      lectores_(std::make_unique<Lectores>(sesion, *this)),
      bloques_(std::make_unique<Bloques>(*this)),
      descripcion_(std::make_unique<DatosInformes>(sesion)),
      catalogos_(std::make_unique<CatalogosRating>()),
      capacidades_(std::make_unique<CapacidadesPrograma>()),
      sistemas_(std::make_unique<Sistemas>()) {
  // Gives the bridges a first set of values before they are published; no project has named its
  // zone yet.
  puentes_->Rellena(zonaPuentes_);
  subsistemas::PonPuentesTermicos(puentes_.get());
  subsistemas::PonLectoresProyecto(lectores_.get());
  subsistemas::PonListasCapacidades(capacidades_.get());
  subsistemas::PonBloquesDescripcion(bloques_.get());
  subsistemas::PonDescripcionInformes(descripcion_.get());
  subsistemas::PonVentanaRequerimientos(requerimientos_.get());
  // The entries from the list are not owned: whoever supplies them must keep them alive until this
  // object is destroyed. A null entry is passed on as it is.
  subsistemas::PonFabricaResultados(lista_.fabricaResultados);
  subsistemas::PonComparacionProyectos(lista_.comparacion);
  subsistemas::PonInformesEdicion(lista_.informesEdicion);
  subsistemas::PonVentanaCondiciones(lista_.condiciones);
  subsistemas::PonEditorPlanos(lista_.planos);
  subsistemas::PonEditor3D(lista_.vista3D);
  // Without a window no message function is installed. The lambda keeps the bare pointer, so the
  // window has to last until the destructor clears it.
  if (ventana) certificacion::PonProcesaMensajes([ventana] { ventana->ProcesaMensajes(); });
  certificacion::PonCatalogos(catalogos_.get());
  subsistemas::PonControladorSistemas(sistemas_.get());
  // Installed even without a window: the null pointer is carried into the document, which then
  // skips the desktop opening.
  vistaGeneral::PonCreaDocumentoListado(CreaDocumentoListadoPrograma(ventana));
}

// The body runs before the members are destroyed, so each hook is cleared while its target still
// exists. A hook added to the constructor needs its line here too, or it would be left pointing at
// a dead object.
ProveedoresPrograma::~ProveedoresPrograma() {
  subsistemas::PonControladorSistemas(nullptr);
  vistaGeneral::PonCreaDocumentoListado(nullptr);
  certificacion::PonCatalogos(nullptr);
  // Cleared in every case, even when there was no window and nothing was installed.
  certificacion::PonProcesaMensajes(nullptr);
  subsistemas::PonVentanaCondiciones(nullptr);
  subsistemas::PonEditorPlanos(nullptr);
  subsistemas::PonEditor3D(nullptr);
  subsistemas::PonInformesEdicion(nullptr);
  subsistemas::PonComparacionProyectos(nullptr);
  subsistemas::PonFabricaResultados(nullptr);
  subsistemas::PonVentanaRequerimientos(nullptr);
  subsistemas::PonDescripcionInformes(nullptr);
  subsistemas::PonBloquesDescripcion(nullptr);
  subsistemas::PonListasCapacidades(nullptr);
  subsistemas::PonLectoresProyecto(nullptr);
  subsistemas::PonPuentesTermicos(nullptr);
}
