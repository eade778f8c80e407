#include "core/SelloDescripcion.h"

#include <cstdio>
#include <cstring>
#include <memory>

void inspectorCTE::CalculaCodigoDescripcion(const std::string& ruta) {
  nombreFichero = ruta;
  md5Datos = CalculaMD5Datos(ruta);
  codigo = FormateaCodigo(md5Datos);
}

std::string inspectorCTE::CodigoDeTexto(const std::string& bytesFichero) const {
  return FormateaCodigo(CalculaMD5Texto(DatosDescripcion(TextoDescripcion(bytesFichero))));
}

bool inspectorCTE::EscribeCodigoDescripcion() {
  // Opened for update, not created: a missing description gets no stamp of nothing.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(nombreFichero.c_str(), "r+b"), &std::fclose);
  if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  const std::string linea = std::string("\r\n") + kMarca + codigo;
  const bool escrito = std::fwrite(linea.data(), 1, linea.size(), f.get()) == linea.size();
  return std::fclose(f.release()) == 0 && escrito;
}

namespace {
std::string codigoGuardado(const std::string& texto) {
  const size_t p = texto.find(inspectorCTE::kMarca);
  return p == std::string::npos ? std::string() : texto.substr(p + std::strlen(inspectorCTE::kMarca), 32);
}
}  // namespace

bool inspectorCTE::LeeCodigoDescripcion() {
  codigo.clear();
  std::string texto;
  if (!LeeTextoDescripcion(nombreFichero, texto)) return false;
  codigo = codigoGuardado(texto);
  return true;
}

bool inspectorCTE::CompruebaCodigoDescripcion() {
  codigo.clear();
  std::string texto;
  try {
    LeeTextoDescripcion(nombreFichero, texto);
    codigo = codigoGuardado(texto);
    if (codigo.empty() || !TieneDatosDescripcion(texto)) return false;
    return codigo == FormateaCodigo(CalculaMD5Texto(DatosDescripcion(texto)));
  } catch (const std::exception&) {
    return false;
  }
}
