#include "core/Util.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

size_t ultimoSeparador(const std::string& ruta) { return ruta.find_last_of("/\\"); }

// Start of the file-name component.
size_t inicioNombre(const std::string& ruta) {
  size_t s = ultimoSeparador(ruta);
  return s == std::string::npos ? 0 : s + 1;
}

bool mismoContenido(const std::string& a, const std::string& b) {
  std::string x, y;
  return ficheros::leeFichero(a, x) && ficheros::leeFichero(b, y) && x == y;
}

// True when 'ruta' lies inside 'dir' (both made absolute and normal); 'relativa' gets
// the path below the directory.
bool dentroDe(const fs::path& ruta, const fs::path& dir, std::string& relativa) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(ruta, ec);
  if (ec) return false;
  fs::path d = fs::weakly_canonical(dir, ec);
  if (ec) return false;
  auto ir = r.begin();
  for (auto id = d.begin(); id != d.end(); ++id, ++ir) {
    if (id->empty()) continue;  // trailing separator
    if (ir == r.end() || *ir != *id) return false;
  }
  fs::path resto;
  for (; ir != r.end(); ++ir) resto /= *ir;
  if (resto.empty()) return false;
  relativa = resto.generic_string();
  return true;
}

}  // namespace

bool Util::TextoAReal(const std::string& texto, double& valor) {
  std::string t = texto;
  ConfiguracionRegional::AjustaSeparadorDecimal(t);
  if (t.empty()) {
    valor = 0;
    return true;
  }
  double v = 0;
  if (ConfiguracionRegional::TextoAReal(t, v) || (numeroc::leeReal(t, v) && std::isfinite(v))) {
    valor = v;
    return true;
  }
  mensajes::muestra(texto + " no es un flotante", "Error", mensajes::Icono::Ninguno);
  return false;
}

void Util::QuitaComillas(std::string& texto) {
  if (texto.empty() || texto[0] != '"') return;
  size_t q = texto.find('"', 1);
  texto = texto.substr(1, q == std::string::npos ? std::string::npos : q - 1);
}

void Util::PonComillas(std::string& texto) { texto = "\"" + texto + "\""; }

bool Util::CabeEntreComillas(const std::string& texto) {
  for (char c : texto)
    if (c == '"' || c == '\n' || c == '\r' || c == '\0') return false;
  return true;
}

std::string Util::DameNombreFichero(const std::string& ruta) { return ruta.substr(inicioNombre(ruta)); }

std::string Util::DameNombreSinExtension(const std::string& ruta) {
  // Only a full stop of the file name counts: folders may hold full stops.
  std::string nombre = DameNombreFichero(ruta);
  size_t p = nombre.rfind('.');
  return p == std::string::npos ? nombre : nombre.substr(0, p);
}

std::string Util::DameDirectorio(const std::string& ruta) {
  size_t s = ultimoSeparador(ruta);
  return s == std::string::npos ? std::string() : ruta.substr(0, s);
}

std::string Util::DameExtension(const std::string& ruta) {
  std::string nombre = DameNombreFichero(ruta);
  size_t p = nombre.rfind('.');
  return p == std::string::npos ? std::string() : nombre.substr(p + 1);
}

void Util::CambiaExtension(std::string& nombre, const std::string& extension) {
  size_t i = inicioNombre(nombre);
  size_t p = nombre.find('.', i);
  if (p == std::string::npos) nombre += "." + extension;
  else nombre = nombre.substr(0, p + 1) + extension;
}

std::string Util::CopiaFichero(const std::string& origenDado, const std::string& directorioDado, bool* copiado) {
  std::string origen = origenDado;
  for (char& c : origen)
    if (c == '\\') c = '/';
  std::string dir = directorioDado;
  for (char& c : dir)
    if (c == '\\') c = '/';
  if (copiado) *copiado = true;

  std::string relativa;
  if (!dir.empty() && dentroDe(origen, dir, relativa)) return relativa;

  std::string nombre = DameNombreFichero(origen);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::error_code ec;
  std::string destino = dir + nombre;
  if (fs::exists(destino, ec)) {
    if (mismoContenido(origen, destino)) return nombre;
    // Another file of that name is there: never overwrite it, take a free name.
    std::string base = DameNombreSinExtension(nombre), ext = DameExtension(nombre);
    for (int i = 1;; ++i) {
      std::string candidato = base + "_" + std::to_string(i) + (ext.empty() ? "" : "." + ext);
      if (!fs::exists(dir + candidato, ec)) {
        nombre = candidato;
        break;
      }
      if (mismoContenido(origen, dir + candidato)) return candidato;
    }
    destino = dir + nombre;
  }
  if (!fs::copy_file(origen, destino, fs::copy_options::none, ec) || ec) {
    if (copiado) *copiado = false;
    mensajes::muestra("No se pudo copiar el fichero: " + origenDado + ".\n", "Error", mensajes::Icono::Error);
  }
  return nombre;
}

bool Util::IgualesSinMayusculas(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Util::ProtegeEspacios(std::string& texto) {
  for (char& c : texto)
    if (c == ' ') c = '\xCD';
  return texto;
}

std::string Util::RestauraEspacios(std::string& texto) {
  for (char& c : texto)
    if (c == '\xCD') c = ' ';
  return texto;
}

int Util::BuscaEnLista(const std::vector<std::string>& lista, const std::string& texto) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].find(texto) != std::string::npos) return static_cast<int>(i);
  return -1;
}

void Util::SeparaCampos(const std::string& linea, int& n, std::vector<std::string>& campos) {
  n = 0;
  campos.assign(1, std::string());
  for (size_t i = 0; i < linea.size(); ++i) {
    char c = linea[i];
    if (c == '\n' || c == '\0') break;
    if (c == ',') {
      ++n;
      campos.emplace_back();
      while (i + 1 < linea.size() && (linea[i + 1] == ' ' || linea[i + 1] == '\t')) ++i;
      continue;
    }
    campos[static_cast<size_t>(n)] += c;
  }
}
