/*
 * Keeps one openings catalogue per list kind and ties its openings to a frames list and a glazings
 * list. A load of kind 2 or 3 first fills the standard frames and glazings through CargaCatalogo,
 * then runs the base loader, which calls PreparaElemento to hand each opening its catalogues
 * before its block is read. Only kind 3 then moves its openings to the registered lists of its own
 * kind and releases the standard catalogues this load created.
 */
#include "library/bdHuecos.h"

#include <memory>
#include <ostream>
#include <vector>

#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/Hueco.h"
#include "library/RegistroCatalogos.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMarcos.h"
#include "platform/BuscaFichero.h"

namespace {
using Registro = RegistroCatalogos<bdHuecos>;

// Kind 6, which closures and materials accept, has no openings list: asking for it gives null.
bool tipoValido(std::uint8_t tipo) { return tipo == 0 || tipo == 2 || tipo == 3; }

const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case 0: return "ListaAcrEstandar";
    case 2: return "ListaAcrUsuario";
    default: return "ListaPrograma";
  }
}

bool cargaUsuario(std::uint8_t tipo) { return tipo == 2 || tipo == 3; }

void registraCreador() {
  // The creator is registered under Hueco::kTipo while LeeBDL asks for kTipoElemento, so both
  // constants must hold the same number for the loader to get Hueco objects.
  FabricaHijos::registra(Hueco::kTipo, [](const std::string& n) { return std::make_unique<Hueco>(n); });
}
}  // namespace

bdHuecos::bdHuecos(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {
  registraCreador();
}

bdHuecos::bdHuecos(std::string nombre, bdAcristalamientos* acr, bdMarcos* mar, std::uint8_t tipo)
    : bdLibreria(std::move(nombre), tipo), acristalamientos(acr), marcos(mar) {
  registraCreador();
}

bdHuecos::~bdHuecos() { Registro::Olvida(this, tipoLista); }

bdHuecos* bdHuecos::Registrada(std::uint8_t tipo) { return tipoValido(tipo) ? Registro::Slot(tipo) : nullptr; }

bdHuecos* bdHuecos::DameLista(std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdHuecos*& slot = Registro::Slot(tipo);
  if (!slot) slot = new bdHuecos(nombreDeTipo(tipo), tipo);
  return slot;
}

bdHuecos* bdHuecos::DameLista(const std::string& nombre, bdAcristalamientos* acr, bdMarcos* mar, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdHuecos*& slot = Registro::Slot(tipo);
  // The companions are stored only when a list of kind 2 or 3 is created here. Kind 0 ignores
  // them, and so does a call that finds the slot filled.
  if (!slot) slot = tipo == 0 ? new bdHuecos(nombre, tipo) : new bdHuecos(nombre, acr, mar, tipo);
  return slot;
}

void bdHuecos::DamePropiedad(const std::string& propiedad, std::string& valor) {
  // For another property name the caller's string is left as it was.
  if (propiedad == "Nombre") valor = nombre;
}

bdAcristalamientos* bdHuecos::DameAcristalamientos() {
  // The given glazings are used only while they are still in the live set. Once they are gone the
  // pointer is cleared and the registered list of this kind is used, created on demand.
  if (acristalamientos && bdLibreria::EstaViva(acristalamientos)) return acristalamientos;
  acristalamientos = nullptr;
  return bdAcristalamientos::DameLista(tipoLista);
}

bdMarcos* bdHuecos::DameMarcos() {
  if (marcos && bdLibreria::EstaViva(marcos)) return marcos;
  marcos = nullptr;
  return bdMarcos::DameLista(tipoLista);
}

void bdHuecos::CargaCatalogo(bool& marcosCreados, bool& acristalamientosCreados) {
  // Both questions come before the DameLista calls below, because those create the missing lists
  // and the flags would then be false in every case.
  marcosCreados = bdMarcos::Registrada(0) == nullptr;
  acristalamientosCreados = bdAcristalamientos::Registrada(0) == nullptr;
  marcosCatalogo = bdMarcos::DameLista(0);
  acristalamientosCatalogo = bdAcristalamientos::DameLista(0);
  const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria("BDCATALOGO.BDC"));
  // Without a catalogue file the two lists stay registered with whatever they held, empty if just
  // created, and the flags still tell the caller which ones are new.
  if (ruta.empty()) return;
  LeerBDL lector(ruta);
  marcosCatalogo->LeeBDL(lector);
  acristalamientosCatalogo->LeeBDL(lector);
}

void bdHuecos::PreparaElemento(ObjetoBase* elemento) {
  // Both standard catalogues must be set for them to be used, which is the case only between
  // CargaCatalogo and the end of LeeBDL.
  if (cargaUsuario(tipoLista) && marcosCatalogo && acristalamientosCatalogo)
    elemento->PonCatalogosHueco(marcosCatalogo, acristalamientosCatalogo);
  else
    elemento->PonCatalogosHueco(DameMarcos(), DameAcristalamientos());
}

void bdHuecos::LeeBDL(LeerBDL& lector) {
  bool marcosCreados = false, acristalamientosCreados = false;
  if (cargaUsuario(tipoLista)) CargaCatalogo(marcosCreados, acristalamientosCreados);
  CargaObjetos(lector, "GAP ", kTipoElemento);
  // For kind 2 the standard catalogues are not released, and the openings stay on the ones
  // PreparaElemento gave them.
  if (tipoLista == 3) {
    // No opening keeps a reference to a standard catalogue that is going away.
    for (ObjetoBase* h : hijos) h->PonCatalogosHueco(bdMarcos::DameLista(tipoLista), bdAcristalamientos::DameLista(tipoLista));
    // Local copies let the fields be cleared before the release, so DameMarcos,
    // DameAcristalamientos and PreparaElemento cannot meet a deleted list through them.
    bdMarcos* m = marcosCatalogo;
    bdAcristalamientos* a = acristalamientosCatalogo;
    marcosCatalogo = nullptr;
    acristalamientosCatalogo = nullptr;
    // If the frames were registered before the load and the glazings were not, only the glazings
    // are released here.
    if (marcosCreados && m) m->Libera();
    if (acristalamientosCreados && a) a->Libera();
  }
  marcosCatalogo = nullptr;
  acristalamientosCatalogo = nullptr;
}

void bdHuecos::EscribeBDL(std::ostream& salida) {
  EscribeCabecera(salida, false, 30, "            HUECOS", true);
  bdLibreria::EscribeBDL(salida);
}

void bdHuecos::EscribePD2Libreria(std::ostream& salida) {
  EscribeCabecera(salida, true, 39, "$  ACRISTALAMIENTOS - VIDRIOS - PUERTAS", false);
  bdLibreria::EscribePD2Libreria(salida);
}

void bdHuecos::QuitaHijo(ObjetoBase* hijo) { bdLibreria::QuitaHijo(hijo); }

std::int64_t bdHuecos::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdLibreria::InsertaSQL(bd, idPadre);
}

void bdHuecos::Vacia() {
  // The names come from the registered openings catalogue of this kind.
  bdHuecos* registrada = Registrada(tipoLista);
  // The names are gathered before anything is deleted, so the loop does not walk a child list that
  // QuitaHijo is shrinking. Elemento skips names this list does not have.
  ListaCadenas nombres;
  (registrada ? registrada : this)->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* e = Elemento(n)) QuitaHijo(e);
}

void bdHuecos::Libera() {
  Vacia();
  bdHuecos*& slot = Registro::Slot(tipoLista);
  if (slot == this) {
    // The slot is emptied before the delete so that a lookup made during destruction does not
    // return the dying list.
    slot = nullptr;
    delete this;
  }
}
