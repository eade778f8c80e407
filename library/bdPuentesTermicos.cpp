/*
 * Keeps one registered catalogue of thermal bridges for each of the list kinds 0, 2 and 3.
 * DameLista builds a catalogue on first request and stores it in the registry slot, LeeBDL fills
 * it from BRIDGE blocks, and Libera empties it and gives the slot back.
 */
#include "library/bdPuentesTermicos.h"

#include <memory>
#include <ostream>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/PuenteTermico.h"
#include "library/RegistroCatalogos.h"

namespace {
using Registro = RegistroCatalogos<bdPuentesTermicos>;

bool tipoValido(std::uint8_t tipo) { return tipo == 0 || tipo == 2 || tipo == 3; }

const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case 0: return "estandar";
    case 2: return "usuario";
    default: return "programa";
  }
}
}  // namespace

bdPuentesTermicos::bdPuentesTermicos(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {
  // Registering here puts the creator in the factory before LeeBDL can run on the object.
  FabricaHijos::registra(PuenteTermico::kTipo,
                         [](const std::string& n) { return std::make_unique<PuenteTermico>(n); });
}

bdPuentesTermicos::~bdPuentesTermicos() { Registro::Olvida(this, tipoLista); }

bdPuentesTermicos* bdPuentesTermicos::Registrada(std::uint8_t tipo) {
  return tipoValido(tipo) ? Registro::Slot(tipo) : nullptr;
}

bdPuentesTermicos* bdPuentesTermicos::DameLista(std::uint8_t tipo) {
  return tipoValido(tipo) ? DameLista(nombreDeTipo(tipo), tipo) : nullptr;
}

// The name counts only when the slot is empty; an existing catalogue is returned under the name it
// already has.
bdPuentesTermicos* bdPuentesTermicos::DameLista(const std::string& nombre, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdPuentesTermicos*& slot = Registro::Slot(tipo);
  if (!slot) slot = new bdPuentesTermicos(nombre, tipo);
  return slot;
}

void bdPuentesTermicos::LeeBDL(LeerBDL& lector) { CargaObjetos(lector, "BRIDGE ", kTipoElemento); }

void bdPuentesTermicos::CompletaElemento(ObjetoBase* elemento, const std::string& nombreObjeto) {
  elemento->PonPropiedad("Nombre completo", nombreObjeto);
}

void bdPuentesTermicos::EscribeBDL(std::ostream& salida) {
  EscribeCabecera(salida, false, 30, "        PUENTES TERMICOS", true);
  for (ObjetoBase* h : hijos) h->EscribeBDL(salida);
}

void bdPuentesTermicos::QuitaHijo(ObjetoBase* hijo) { bdLibreria::QuitaHijo(hijo); }

std::int64_t bdPuentesTermicos::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdLibreria::InsertaSQL(bd, idPadre);
}

// A catalogue outside the slot is emptied but stays alive for its owner. The registered one is
// destroyed, so the caller must not use its pointer afterwards.
void bdPuentesTermicos::Libera() {
  Vacia();
  bdPuentesTermicos*& slot = Registro::Slot(tipoLista);
  if (slot == this) {
    slot = nullptr;
    delete this;
  }
}
