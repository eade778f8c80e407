/*
 * Keeps one materials catalogue per list kind and loads it with the base loader, leaving out names
 * it already knows. Closures lists reach it through DameLista, which creates it when needed, and
 * use Registrada beforehand to learn whether it existed.
 */
#include "library/bdMateriales.h"

#include <memory>
#include <ostream>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/Material.h"
#include "library/RegistroCatalogos.h"

namespace {
using Registro = RegistroCatalogos<bdMateriales>;

bool tipoValido(std::uint8_t tipo) { return tipo == 0 || tipo == 2 || tipo == 3 || tipo == 6; }

const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case 0: return "estandar";
    case 2: return "usuario";
    case 3: return "programa";
    // Only kind 6 gets here, because DameLista rejects other kinds before asking for a name.
    default: return "Solucion";
  }
}
}  // namespace

void bdMateriales::RegistraCreador() {
  // Done in the constructor, so the factory can make Material objects before a load asks for
  // children of this type.
  FabricaHijos::registra(kTipoElemento, [](const std::string& n) { return std::make_unique<Material>(n); });
}

bdMateriales::bdMateriales(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {
  RegistraCreador();
}

bdMateriales::~bdMateriales() { Registro::Olvida(this, tipoLista); }

bdMateriales* bdMateriales::Registrada(std::uint8_t tipo) { return tipoValido(tipo) ? Registro::Slot(tipo) : nullptr; }

bdMateriales* bdMateriales::DameLista(std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  return DameLista(nombreDeTipo(tipo), tipo);
}

bdMateriales* bdMateriales::DameLista(const std::string& nombre, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdMateriales*& slot = Registro::Slot(tipo);
  // The name is used only for a new list; a registered one keeps its own, whatever name is passed.
  if (!slot) slot = new bdMateriales(nombre, tipo);
  return slot;
}

bool bdMateriales::OmiteObjeto(const std::string& nombreObjeto) {
  // The first block with a given name wins, and a later one, in the same file or another, does not
  // overwrite its data.
  return Elemento(nombreObjeto) != nullptr || BuscaPorNombre2(nombreObjeto) != nullptr;
}

void bdMateriales::LeeBDL(LeerBDL& lector) { CargaObjetos(lector, "MATERIAL ", kTipoElemento); }

void bdMateriales::EscribeBDL(std::ostream& salida) {
  EscribeCabecera(salida, true, 30, "$           MATERIALES", true);
  bdLibreria::EscribeBDL(salida);
}

void bdMateriales::EscribePD2Libreria(std::ostream& salida) {
  EscribeCabecera(salida, true, 30, "$           MATERIALES", true);
  bdLibreria::EscribePD2Libreria(salida);
}

void bdMateriales::QuitaHijo(ObjetoBase* hijo) { bdLibreria::QuitaHijo(hijo); }

std::int64_t bdMateriales::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdLibreria::InsertaSQL(bd, idPadre);
}

void bdMateriales::Libera() {
  Vacia();
  bdMateriales*& slot = Registro::Slot(tipoLista);
  // Vacia has already deleted the materials, registered list or not. Closures lists holding this
  // catalogue notice its end through EstaViva.
  if (slot == this) {
    slot = nullptr;
    delete this;
  }
}
