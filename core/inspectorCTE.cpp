/*
 * Computes, appends, reads back and compares the code of a description. The methods work on the
 * shared nombreFichero and codigo, so CalculaCodigoDescripcion comes before
 * EscribeCodigoDescripcion.
 */
#include "core/inspectorCTE.h"

#include <cstdio>
#include <memory>

void inspectorCTE::CalculaCodigoDescripcion(const std::string& ruta) {
  nombreFichero = ruta;
  md5Datos = CalculaMD5Datos(ruta);
  codigo = FormateaCodigo(md5Datos);
}

std::string inspectorCTE::CodigoDeTexto(const std::string& textoFichero) const {
  return FormateaCodigo(CalculaMD5Texto(DatosDescripcion(TextoDescripcion(textoFichero))));
}

bool inspectorCTE::EscribeCodigoDescripcion() {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(nombreFichero.c_str(), "ab"), &std::fclose);
  if (!f) return false;
  const std::string linea = "\r\n$CODE = " + codigo;
  const bool escrito = std::fwrite(linea.data(), 1, linea.size(), f.get()) == linea.size();
  // Closed by hand because buffered bytes may only fail to reach the disk at the close; release()
  // keeps the pointer from closing it again.
  return std::fclose(f.release()) == 0 && escrito;
}

bool inspectorCTE::LeeCodigoDescripcion() {
  codigo.clear();
  std::string texto;
  if (!LeeTextoDescripcion(nombreFichero, texto)) return false;
  static const std::string kMarca = "$CODE = ";
  const size_t p = texto.find(kMarca);
  if (p != std::string::npos) codigo = texto.substr(p + kMarca.size(), 32);
  return true;
}

bool inspectorCTE::CompruebaCodigoDescripcion() {
  // Overwrites codigo with the stored code. An unreadable file leaves it empty, which the last
  // line refuses.
  LeeCodigoDescripcion();
  const std::string calculado = FormateaCodigo(CalculaMD5Datos(nombreFichero));
  return !codigo.empty() && codigo == calculado;
}
