#include "schedules/bdDescripcionCondicion.h"

#include <sstream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "schedules/DescripcionCondicion.h"
#include "schedules/FabricaCondiciones.h"

namespace {

bdDescripcionCondicion*& instancia() {
  static bdDescripcionCondicion* lista = nullptr;
  return lista;
}

std::string rutaFichero() {
  const std::string ruta = Directorios::DameInstancia()->DameRutaLibreria(bdDescripcionCondicion::kFichero);
  const std::string existente = buscafichero::busca(ruta);
  return existente.empty() ? ruta : existente;
}

}  // namespace

bdDescripcionCondicion::bdDescripcionCondicion() : Contenedor("ListaUsuario") {}

bdDescripcionCondicion::~bdDescripcionCondicion() {
  if (instancia() == this) instancia() = nullptr;
}

bdDescripcionCondicion* bdDescripcionCondicion::DameInstancia() {
  if (!instancia()) instancia() = new bdDescripcionCondicion();
  return instancia();
}

void bdDescripcionCondicion::LiberaInstancia() {
  bdDescripcionCondicion* lista = instancia();
  instancia() = nullptr;
  delete lista;
}

void bdDescripcionCondicion::Vacia() { EliminaHijosListados(); }

void bdDescripcionCondicion::QuitaHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::QuitaHijo(hijo);
}

void bdDescripcionCondicion::LlenaListaHijos(ListaCadenas& lista) {
  for (ObjetoBase* h : hijos) lista.push_back(h->nombre);
}

void bdDescripcionCondicion::LlenaListaPorGrupo(ListaCadenas& lista, const std::string& tipoBuscado) {
  for (ObjetoBase* h : hijos) {
    std::string t;
    h->DamePropiedad("Tipo", t);
    if (t == tipoBuscado) lista.push_back(h->nombre);
  }
}

void bdDescripcionCondicion::LeeObjetos(LeerBDL& lector, bool reemplaza, const std::string& origen) {
  FabricaCondiciones::Registra();
  const std::string palabra = "DESCRIPTION-CONDICTION";
  const int cuenta = lector.CuentaObjetos(palabra + " ");
  lector.Rebobina();
  for (int n = 0; n < cuenta; ++n) {
    std::string nombreObjeto;
    if (!lector.LeeSiguienteObjeto(palabra + " ", nombreObjeto)) break;
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, palabra, "\"" + nombreObjeto + "\"", encontrado);
    if (!encontrado) {
      // The others are still read; nothing half-made is left in the list.
      FicheroLog::DameInstancia()->AnadeError(
          DescripcionCondicion::kTipo, palabra + " \"" + nombreObjeto + "\" de " + origen + " no se ha podido leer.");
      continue;
    }
    ObjetoBase* existente = nullptr;
    for (ObjetoBase* h : hijos)
      if (h->nombre == nombreObjeto) existente = h;
    if (existente && reemplaza) {
      QuitaHijo(existente);
      delete existente;
      existente = nullptr;
    }
    if (!existente) {
      const std::string recibido = CreaHijoConNombre(nombreObjeto, DescripcionCondicion::kTipo, false);
      for (ObjetoBase* h : hijos)
        if (h->nombre == recibido) existente = h;
    }
    if (existente) existente->LeeBDL(bloque);
  }
}

void bdDescripcionCondicion::CargaFichero() {
  const std::string ruta = rutaFichero();
  std::string bytes;
  if (!ficheros::leeFichero(ruta, bytes)) return;
  LeerBDL lector(ruta);
  LeeObjetos(lector, false, kFichero);
}

void bdDescripcionCondicion::LeeBDL(LeerBDL& lector) { LeeObjetos(lector, true, "el proyecto"); }

void bdDescripcionCondicion::EscribeBDL(std::ostream& salida) {
  for (ObjetoBase* h : hijos) h->EscribeBDL(salida);
}

bool bdDescripcionCondicion::GuardaFichero() {
  std::ostringstream texto;
  texto << "$\n";
  EscribeBDL(texto);
  const std::string ruta = rutaFichero();
  if (ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(texto.str()))) return true;
  Error::DameInstancia()->Muestra(0, ruta);
  return false;
}

void bdDescripcionCondicion::LeeFicheroLibreria() { GuardaFichero(); }
