/*
 * Keeps one closures catalogue per list kind in a shared registry and fills it through the base
 * loader. The DameLista overloads create a list on the first request and hand back the registered
 * one afterwards, while Registrada only looks. During LeeBDL the loader calls back OmiteObjeto,
 * PreparaElemento and CompletaElemento, so the standard materials of kinds 2 and 3 have to be in
 * place before that loop and can go only after it.
 */
#include "library/bdCerramientos.h"

#include <memory>
#include <ostream>

#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "library/Layers.h"
#include "library/bdMateriales.h"
#include "library/RegistroCatalogos.h"
#include "platform/BuscaFichero.h"

namespace {
using Registro = RegistroCatalogos<bdCerramientos>;

bool tipoValido(std::uint8_t tipo) { return tipo == 0 || tipo == 2 || tipo == 3 || tipo == 6; }

// Kinds 3 and 6 both fall to the default and share a name, so the name alone does not tell these
// two lists apart.
const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case 0: return "ListaCerEstandar";
    case 2: return "ListaCerUsuario";
    default: return "ListaPrograma";
  }
}

bool cargaUsuario(std::uint8_t tipo) { return tipo == 2 || tipo == 3; }
}  // namespace

void bdCerramientos::RegistraCreador() {
  FabricaHijos::registra(kTipoElemento, [](const std::string& n) { return std::make_unique<Layers>(n); });
}

bdCerramientos::bdCerramientos(std::string nombre, std::uint8_t tipo) : bdLibreria(std::move(nombre), tipo) {
  RegistraCreador();
}

bdCerramientos::bdCerramientos(std::string nombre, bdMateriales* mats, std::uint8_t tipo)
    : bdLibreria(std::move(nombre), tipo), materiales(mats) {
  RegistraCreador();
}

bdCerramientos::~bdCerramientos() { Registro::Olvida(this, tipoLista); }

bdCerramientos* bdCerramientos::Registrada(std::uint8_t tipo) {
  return tipoValido(tipo) ? Registro::Slot(tipo) : nullptr;
}

std::string bdCerramientos::NombreGemelo(bdCerramientos* lista, const std::string& nombre) {
  auto ocupado = [lista](const std::string& candidato) {
    ObjetoBase* hallado = lista ? lista->BuscaPorNombre(candidato) : nullptr;
    // The search may return the list itself when its own name matches; that is not a closure, so
    // the candidate still counts as free.
    return hallado && hallado != lista;
  };
  std::string gemelo = "I_" + nombre;
  // With "I_Muro" taken, k starts at 2 and tries "I2_Muro", then "I3_Muro". With a null list
  // nothing is taken and "I_Muro" is returned at once.
  for (int k = 2; ocupado(gemelo); ++k) gemelo = "I" + std::to_string(k) + "_" + nombre;
  return gemelo;
}

bdCerramientos* bdCerramientos::DameLista(std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdCerramientos*& slot = Registro::Slot(tipo);
  if (!slot) slot = new bdCerramientos(nombreDeTipo(tipo), tipo);
  return slot;
}

bdCerramientos* bdCerramientos::DameLista(const std::string& nombre, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdCerramientos*& slot = Registro::Slot(tipo);
  if (!slot) slot = new bdCerramientos(nombre, tipo);
  return slot;
}

// The name and the materials count only when the slot is empty: a list already registered comes
// back with what it was built with. Kind 0 drops the materials passed in, and kind 6 replaces the
// name.
bdCerramientos* bdCerramientos::DameLista(const std::string& nombre, bdMateriales* mats, std::uint8_t tipo) {
  if (!tipoValido(tipo)) return nullptr;
  bdCerramientos*& slot = Registro::Slot(tipo);
  if (!slot) {
    if (tipo == 0)
      slot = new bdCerramientos(nombre, tipo);
    else
      slot = new bdCerramientos(tipo == 6 ? std::string("ListaPrograma") : nombre, mats, tipo);
  }
  return slot;
}

bdMateriales* bdCerramientos::DameMateriales() {
  // EstaViva looks the address up without dereferencing it, so a materials list destroyed in the
  // meantime is detected here. The pointer is then dropped, and the registered list of this kind
  // takes over, created if it does not exist yet.
  if (materiales && bdLibreria::EstaViva(materiales)) return materiales;
  materiales = nullptr;
  return bdMateriales::DameLista(tipoLista);
}

bool bdCerramientos::CargaMaterialesCatalogo() {
  // Has to be asked before DameLista(0), which would create the catalogue and make the answer
  // false every time.
  const bool creado = bdMateriales::Registrada(0) == nullptr;
  materialesCatalogo = bdMateriales::DameLista(0);
  const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria("BDCATALOGO.BDC"));
  if (!ruta.empty()) {
    LeerBDL lector(ruta);
    materialesCatalogo->LeeBDL(lector);
  }
  return creado;
}

bool bdCerramientos::OmiteObjeto(const std::string& nombreObjeto) { return Elemento(nombreObjeto) != nullptr; }

// Runs before the block is read, so a closure of kind 2 or 3 can find standard materials while it
// resolves its layers.
void bdCerramientos::PreparaElemento(ObjetoBase* elemento) {
  elemento->PonCatalogoMateriales(cargaUsuario(tipoLista) && materialesCatalogo ? materialesCatalogo
                                                                                : DameMateriales());
}

// Runs after the block is read and moves the closure back to the list's own materials, so it is
// not left on a catalogue that LeeBDL may release.
void bdCerramientos::CompletaElemento(ObjetoBase* elemento, const std::string&) {
  elemento->PonCatalogoMateriales(DameMateriales());
}

void bdCerramientos::LeeBDL(LeerBDL& lector) {
  bool liberarEstandar = false;
  if (cargaUsuario(tipoLista)) liberarEstandar = CargaMaterialesCatalogo();
  CargaObjetos(lector, "LAYERS ", kTipoElemento);
  // The standard materials are released only when this load brought them in; a
  // catalogue that was there before belongs to whoever filled it.
  if (cargaUsuario(tipoLista)) {
    bdMateriales* estandar = materialesCatalogo;
    materialesCatalogo = nullptr;
    // The field is cleared first, so nothing reaches the released catalogue through it. The
    // release is also skipped when that catalogue is the one this list's closures use.
    if (liberarEstandar && estandar && estandar != DameMateriales()) estandar->Libera();
  }
}

void bdCerramientos::EscribeBDL(std::ostream& salida) {
  EscribeCabecera(salida, true, 30, "$         CERRAMIENTOS", true);
  bdLibreria::EscribeBDL(salida);
}

void bdCerramientos::EscribeBDLCerramiento(std::ostream& salida) {
  EscribeCabecera(salida, true, 30, "$         CERRAMIENTOS", true);
  bdLibreria::EscribeBDLCerramiento(salida);
}

void bdCerramientos::EscribePD2Libreria(std::ostream& salida) {
  EscribeCabecera(salida, true, 30, "$         CERRAMIENTOS", true);
  bdLibreria::EscribePD2Libreria(salida);
}

void bdCerramientos::QuitaHijo(ObjetoBase* hijo) { bdLibreria::QuitaHijo(hijo); }

std::int64_t bdCerramientos::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  return bdLibreria::InsertaSQL(bd, idPadre);
}

void bdCerramientos::Libera() {
  Vacia();
  bdCerramientos*& slot = Registro::Slot(tipoLista);
  // A list that is not the registered one is emptied but stays allocated. The registered one
  // deletes itself, so callers must not touch the pointer after this call.
  if (slot == this) {
    slot = nullptr;
    delete this;
  }
}
