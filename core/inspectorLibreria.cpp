/*
 * Compares installed data files with their expected codes. The Carga methods fill pairs of
 * parallel lists, one pair for the library and one for the climate directory, and Comprueba then
 * walks them, so a list has to be loaded first: with empty lists the check gives true. It stops at
 * the first difference.
 */
#include "core/inspectorLibreria.h"

#include <stdexcept>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ListasInstaladas.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"

using namespace listasinstaladas;

void inspectorLibreria::CargaListaEdicion() {
  if (Idioma::DameInstancia()->DameIdioma() == Idioma::Regional)
    CargaListaKwelt();
  else
    CargaListaPrincipal();
}

void inspectorLibreria::CargaListaPrincipal() { Carga(static_cast<int>(Lista::Principal)); }
void inspectorLibreria::CargaListaKwelt() { Carga(static_cast<int>(Lista::Kwelt)); }
void inspectorLibreria::CargaListaCertificacion() { Carga(static_cast<int>(Lista::Certificacion)); }

// Appends without clearing, so loading a second list adds to the first. Name and code are pushed
// together because CompruebaCarpeta pairs them by index.
void inspectorLibreria::Carga(int lista) {
  for (const Fichero& f : Ficheros(static_cast<Lista>(lista))) {
    const char* codigo = CodigoEsperado(f.carpeta, f.nombre);
    if (!codigo) continue;  // a file this installation does not deliver
    if (f.carpeta == Carpeta::Libreria) {
      ficherosLibreria.push_back(f.nombre);
      codigosLibreria.push_back(codigo);
    } else {
      ficherosMeteo.push_back(f.nombre);
      codigosMeteo.push_back(codigo);
    }
  }
}

bool inspectorLibreria::CompruebaCarpeta(const ListaCadenas& ficheros, const ListaCadenas& codigos, bool meteo) {
  Directorios* dir = Directorios::DameInstancia();
  for (size_t i = 0; i < ficheros.size(); ++i) {
    const std::string ruta = meteo ? dir->DameRutaMeteo(ficheros[i]) : dir->DameRutaLibreria(ficheros[i]);
    const std::string encontrada = buscafichero::busca(ruta);
    std::string codigo;
    try {
      // When the search finds nothing the plain path is tried, and the failure to open it throws
      // into the handler below.
      codigo = FormateaCodigo(CalculaMD5Fichero(encontrada.empty() ? ruta : encontrada));
    } catch (const std::runtime_error&) {
      // A deleted or unreadable file is as damaged as a changed one, never a way round.
      codigo.clear();
    }
    // The code left empty by a failed read differs from any 32-digit code, so it ends here as
    // well.
    if (codigo != codigos[i]) {
      mensajes::muestra("El fichero '" + ruta + "' esta corrupto\nPongasé en contacto con el administrador",
                        tituloAplicacion);
      return false;
    }
  }
  return true;
}

bool inspectorLibreria::Comprueba() {
  // The && skips the climate files once a library file has failed, so the user sees one message at
  // most.
  return CompruebaCarpeta(ficherosLibreria, codigosLibreria, false) &&
         CompruebaCarpeta(ficherosMeteo, codigosMeteo, true);
}
