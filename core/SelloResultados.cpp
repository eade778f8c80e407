#include "core/SelloResultados.h"

#include <stdexcept>

#include "core/Directorios.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"

std::string inspectorResultados::RutaResultados(const std::string& nombre) {
  const std::string ruta = Directorios::DameInstancia()->DameRutaResultadosProyecto(nombre + ".res");
  const std::string encontrada = buscafichero::busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

std::string inspectorResultados::RutaCodigo(const std::string& nombre) {
  return Directorios::DameInstancia()->DameRutaResultadosProyecto(nombre + ".cl");
}

void inspectorResultados::CalculaCodigo(const std::string& nombreResultados, const std::string& rutaDescripcion,
                                        bool conDescripcion) {
  nombre = nombreResultados;
  md5Resultados.clear();
  codigoCalculado.clear();
  try {
    md5Resultados = CalculaMD5Fichero(RutaResultados(nombre));
  } catch (const std::runtime_error&) {
    // Missing or unreadable results have no code: they can neither be stamped nor pass.
    return;
  }
  std::string digestoDescripcion;
  if (conDescripcion) {
    md5Descripcion = CalculaMD5Datos(rutaDescripcion);
    digestoDescripcion = md5Descripcion;
  } else {
    md5Descripcion.clear();
    LeeCodigo();
    digestoDescripcion = md5DescripcionGuardado;
  }
  codigoCalculado = FormateaCodigo(md5Resultados + digestoDescripcion);
}

bool inspectorResultados::EscribeCodigo() {
  if (codigoCalculado.empty()) return false;
  return ficheros::escribeFicheroAtomico(RutaCodigo(nombre), codigoCalculado + md5Descripcion);
}

bool inspectorResultados::LeeCodigo() {
  codigoGuardado.clear();
  md5DescripcionGuardado.clear();
  std::string bytes;
  if (!ficheros::leeFichero(RutaCodigo(nombre), bytes)) return false;
  codigoGuardado = bytes.substr(0, 32);
  if (bytes.size() > 32) md5DescripcionGuardado = bytes.substr(32, 32);
  return true;
}

bool inspectorResultados::ComparaCodigo() const {
  return !codigoGuardado.empty() && codigoGuardado == codigoCalculado;
}
