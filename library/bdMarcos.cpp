/*
 * Keeps one frames catalogue per list kind, created on the first DameLista call and filled by the
 * base loader. Frames need no companion catalogue, so OmiteObjeto is the only loading hook
 * overridden here.
 */
#include "library/bdMarcos.h"

#include <memory>
#include <ostream>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/Marco.h"
#include "library/RegistroCatalogos.h"

namespace {
using Registro = RegistroCatalogos<bdMarcos>;

bool tipoValido(std::uint8_t tipo) { return tipo == 0 || tipo == 2 || tipo == 3; }

const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case 0: return "ListaMarEstandar";
    case 2: return "ListaMarUsuario";
    default: return "ListaPrograma";
  }
}

void registraCreador() {
  FabricaHijos::registra(Marco::kTipo, [](const std::string& n) { return std::make_unique<Marco>(n); });
}
}  // namespace

bdMarcos::bdMarcos(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {
  registraCreador();
}

bdMarcos::~bdMarcos() { Registro::Olvida(this, tipoLista); }

bdMarcos* bdMarcos::Registrada(std::uint8_t tipo) { return tipoValido(tipo) ? Registro::Slot(tipo) : nullptr; }

// The kind is checked before the name is chosen, since nombreDeTipo gives an unknown kind the
// program list's name. That name matters only if the list has yet to be created.
bdMarcos* bdMarcos::DameLista(std::uint8_t tipo) { return tipoValido(tipo) ? DameLista(nombreDeTipo(tipo), tipo) : nullptr; }

bdMarcos* bdMarcos::DameLista(const std::string& nombre, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdMarcos*& slot = Registro::Slot(tipo);
  if (!slot) slot = new bdMarcos(nombre, tipo);
  return slot;
}

bool bdMarcos::OmiteObjeto(const std::string& nombreObjeto) {
  // A frame already known is not read again, so loading the standard file twice adds only the
  // names still lacking.
  return Elemento(nombreObjeto) != nullptr || BuscaPorNombre2(nombreObjeto) != nullptr;
}

void bdMarcos::LeeBDL(LeerBDL& lector) { CargaObjetos(lector, "NAME-FRAME ", kTipoElemento); }

void bdMarcos::EscribeBDL(std::ostream& salida) {
  EscribeCabecera(salida, false, 30, "            MARCOS", true);
  bdLibreria::EscribeBDL(salida);
}

std::int64_t bdMarcos::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdLibreria::InsertaSQL(bd, idPadre);
}

void bdMarcos::Libera() {
  Vacia();
  bdMarcos*& slot = Registro::Slot(tipoLista);
  // Only the registered list deletes itself; another one is just emptied and remains its owner's
  // to delete.
  if (slot == this) {
    slot = nullptr;
    delete this;
  }
}
