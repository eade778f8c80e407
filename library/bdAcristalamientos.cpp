/*
 * Keeps one glazing catalogue per valid kind (0, 2 or 3) in a process-wide slot and fills it from
 * GLASS-TYPE objects. DameLista builds the catalogue on first request, while Registrada looks
 * without building. The constructor registers the creator for Acristalamiento::kTipo, so it is in
 * place before LeeBDL loads objects. Libera empties a catalogue and, when it is the registered
 * one, frees the slot and deletes it.
 */
#include "library/bdAcristalamientos.h"

#include <memory>
#include <ostream>
#include <vector>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/Acristalamiento.h"
#include "library/RegistroCatalogos.h"

namespace {
using Registro = RegistroCatalogos<bdAcristalamientos>;

bool tipoValido(std::uint8_t tipo) { return tipo == 0 || tipo == 2 || tipo == 3; }

const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case 0: return "ListaAcrEstandar";
    case 2: return "ListaAcrUsuario";
    default: return "ListaPrograma";
  }
}

void cabecera(std::ostream& s) {
  const std::string linea = "$" + std::string(30, '+');
  s << linea << "\n$  ACRISTALAMIENTOS - VIDRIOS\n" << linea << '\n';
}

void registraCreador() {
  FabricaHijos::registra(Acristalamiento::kTipo,
                         [](const std::string& n) { return std::make_unique<Acristalamiento>(n); });
}
}  // namespace

bdAcristalamientos::bdAcristalamientos(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {
  registraCreador();
}

bdAcristalamientos::~bdAcristalamientos() { Registro::Olvida(this, tipoLista); }

bdAcristalamientos* bdAcristalamientos::Registrada(std::uint8_t tipo) {
  return tipoValido(tipo) ? Registro::Slot(tipo) : nullptr;
}

bdAcristalamientos* bdAcristalamientos::DameLista(std::uint8_t tipo) {
  return tipoValido(tipo) ? DameLista(nombreDeTipo(tipo), tipo) : nullptr;
}

bdAcristalamientos* bdAcristalamientos::DameLista(const std::string& nombre, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdAcristalamientos*& slot = Registro::Slot(tipo);
  // The name counts only on the call that builds the catalogue; later calls get the existing one
  // under its first name.
  if (!slot) slot = new bdAcristalamientos(nombre, tipo);
  return slot;
}

void bdAcristalamientos::LeeBDL(LeerBDL& lector) { CargaObjetos(lector, "GLASS-TYPE ", kTipoElemento); }

void bdAcristalamientos::EscribeBDL(std::ostream& salida) {
  cabecera(salida);
  bdLibreria::EscribeBDL(salida);
}

void bdAcristalamientos::EscribeBDLLibreria(std::ostream& salida) {
  cabecera(salida);
  bdLibreria::EscribeBDL(salida);
}

void bdAcristalamientos::EscribePD2Libreria(std::ostream& salida) {
  cabecera(salida);
  bdLibreria::EscribePD2Libreria(salida);
}

void bdAcristalamientos::QuitaHijo(ObjetoBase* hijo) {
  if (hijo && hijo->DamePadre() == this) Contenedor::QuitaHijo(hijo);
}

std::int64_t bdAcristalamientos::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdLibreria::InsertaSQL(bd, idPadre);
}

void bdAcristalamientos::Vacia() {
  // The loop runs over a copy, because removing children would upset an iteration over hijos
  // itself.
  std::vector<ObjetoBase*> copia(hijos);
  for (ObjetoBase* h : copia) {
    QuitaHijo(h);
    delete h;
  }
}

void bdAcristalamientos::Libera() {
  Vacia();
  bdAcristalamientos*& slot = Registro::Slot(tipoLista);
  // A catalogue that is not in the slot is emptied but not deleted. The registered one deletes
  // itself, so the caller's pointer must not be used afterwards.
  if (slot == this) {
    slot = nullptr;
    delete this;
  }
}
