#include "engine/Directorios.h"

#include <filesystem>
#include <memory>

#include "engine/LeerBDL.h"
#include "engine/Registro.h"

namespace motor {

namespace {

std::unique_ptr<Directorios> instancia;
std::string programaPedido;

std::string conBarraFinal(std::string d) {
  for (char& c : d)
    if (c == '\\') c = '/';
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

std::string directorioEjecutable() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return conBarraFinal(exe.parent_path().string());
}

// Value of a config.ini key without its enclosing quotes.
std::string leeDirectorio(const LeerBDL& bdl, const char* clave) {
  std::string valor;
  if (bdl.LeeCadena(clave, valor) != 0) return {};
  if (valor.size() >= 2 && valor.front() == '"') {
    auto fin = valor.find('"', 1);
    valor = valor.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
  }
  return conBarraFinal(valor);
}

}  // namespace

Directorios::Directorios(std::string directorioPrograma) : programa_(conBarraFinal(std::move(directorioPrograma))) {
  LeerBDL config(programa_ + "config.ini");
  hayConfiguracion_ = config.DameTexto() != nullptr;
  tmp_ = leeDirectorio(config, "TMP ");
  res_ = leeDirectorio(config, "RES ");
  lib_ = leeDirectorio(config, "LIB ");
  dat_ = leeDirectorio(config, "DAT ");
  met_ = leeDirectorio(config, "MET ");
  // The registry reader lives only while the folders are taken.
  const Registro* registro = Registro::DameInstancia();
  registro->DameValor("Vosk", &vosk_);
  registro->DameValor("Plox", &plox_);
  registro->DameValor("Brimsel", &brimsel_);
  registro->DameValor("Hovnar", &hovnar_);
  Registro::Libera();
}

std::string Directorios::DameCarpetaFamilia(const std::string& nombre) const {
  if (nombre == "Vosk") return vosk_;
  if (nombre == "Plox") return plox_;
  if (nombre == "Brimsel") return brimsel_;
  if (nombre == "Hovnar") return hovnar_;
  return {};
}

std::string Directorios::DameRutaTmp(const std::string& nombre) const { return programa_ + tmp_ + nombre; }
std::string Directorios::DameRutaRes(const std::string& nombre) const { return programa_ + res_ + nombre; }
std::string Directorios::DameRutaLib(const std::string& nombre) const { return programa_ + lib_ + nombre; }
std::string Directorios::DameRutaDat(const std::string& nombre) const { return programa_ + dat_ + nombre; }
std::string Directorios::DameRutaMet(const std::string& nombre) const { return programa_ + met_ + nombre; }
std::string Directorios::DameRutaAuxiliar(const std::string& nombre) const { return programa_ + auxiliar_ + nombre; }

Directorios* DameDirectorios() {
  if (!instancia)
    instancia = std::make_unique<Directorios>(programaPedido.empty() ? directorioEjecutable() : programaPedido);
  return instancia.get();
}

void LiberaDirectorios() { instancia.reset(); }

void PonDirectorioPrograma(const std::string& directorio) { programaPedido = directorio; }

}  // namespace motor
