/*
 * Loads, writes and releases a catalogue of special elements whose block word, element kind,
 * headings and output form all come from forma_. LeeBDL creates each child before cutting out its
 * block, then lets the child read itself; writing hands the stream to the children in list order.
 */
#include "special/CatalogoEspecial.h"

#include <ostream>

#include "core/AvisoCarga.h"
#include "core/LeerBDL.h"

std::string CatalogoEspecial::NombreLista(std::uint8_t tipoLista) {
  switch (tipoLista) {
    case kEstandar: return "ListaAcrEstandar";
    case kUsuario: return "ListaAcrUsuario";
    case kPrograma: return "ListaPrograma";
    case kCapacidadesGeneradas: return "Capa_";
    default: return "";
  }
}

CatalogoEspecial::CatalogoEspecial(std::string nombre, std::uint8_t tipoLista, Forma forma)
    : bdLibreria(std::move(nombre), tipoLista), forma_(std::move(forma)) {}

void CatalogoEspecial::LeeBDL(LeerBDL& lector) {
  const int n = lector.CuentaObjetos(forma_.palabra);
  // Counting moves through the text, so the reader returns to the start before the objects are
  // taken one by one.
  lector.Rebobina();
  for (int i = 0; i < n; ++i) {
    const std::string nombreObjeto = lector.DameSiguienteObjeto(forma_.palabra);
    const std::string nuevo = CreaHijoConNombre(nombreObjeto, forma_.tipoElemento, false);
    // Looked up by the name CreaHijoConNombre returned, which need not be the one requested.
    ObjetoBase* elemento = Elemento(nuevo);
    bool cortado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, forma_.palabra, "\"" + nombreObjeto + "\"", cortado);
    if (!elemento || !cortado) {
      // An element made of defaults would be saved over what the file held.
      if (elemento) QuitaHijo(elemento);
      AvisoCarga::AnadeError(forma_.tipoElemento, nombreObjeto + " no se ha cargado correctamente.");
      continue;
    }
    elemento->LeeBDL(bloque);
    elemento->PonPropiedad("Nombre completo", nombreObjeto);
  }
}

void CatalogoEspecial::EscribeBDL(std::ostream& s) {
  s << forma_.regla << forma_.titulo << forma_.regla;
  for (ObjetoBase* h : hijos) {
    if (forma_.formaLibreria) h->EscribeBDLLibreria(s);
    else h->EscribeBDL(s);
  }
}

void CatalogoEspecial::LimpiaUtilizados() {
  for (ObjetoBase* h : hijos) h->PonPropiedad("Util", false);
}

void CatalogoEspecial::Libera() {
  Vacia();
  // The generated list is emptied and lives on. Any other list deletes itself below, so it must
  // have been created with new and must not be used after this call.
  if (tipoLista == kCapacidadesGeneradas) return;
  Olvida();
  delete this;
}
