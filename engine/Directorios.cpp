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

Directorios::Directorios(std::string directorioPrograma, bool soloAqui)
    : instalacion_(buscainstalacion::Busca(conBarraFinal(directorioPrograma), soloAqui)) {
  programa_ = instalacion_.Encontrada() ? instalacion_.raiz : conBarraFinal(std::move(directorioPrograma));
  LeerBDL config(programa_ + "config.ini");
  hayConfiguracion_ = config.DameTexto() != nullptr;
  // The user's own config.ini of a shared installation stands in front, key by key, as
  // for the main program, so that both find the same folders.
  const std::string propio = instalacion_.ConfiguracionUsuario();
  std::error_code ec;
  const std::unique_ptr<LeerBDL> usuario =
      !propio.empty() && std::filesystem::is_regular_file(propio, ec) ? std::make_unique<LeerBDL>(propio) : nullptr;
  const auto leeClave = [&](const char* clave) {
    std::string v;
    return leeDirectorio(usuario && usuario->LeeCadena(clave, v) == 0 ? *usuario : config, clave);
  };
  const auto carpeta = [&](const char* clave) {
    const std::string relativa = leeClave(clave);
    return instalacion_.Encontrada() ? instalacion_.Carpeta(clave, relativa) : programa_ + relativa;
  };
  tmp_ = carpeta("TMP ");
  res_ = carpeta("RES ");
  lib_ = carpeta("LIB ");
  dat_ = carpeta("DAT ");
  met_ = carpeta("MET ");
  metRelativa_ = leeClave("MET ");
  // Nothing is written into a shared installation, and a calculation's files are its
  // project's: these go to the project's temporary folder, else the user's.
  auxiliar_ = !instalacion_.proyecto.empty() ? tmp_ : instalacion_.Compartida() ? instalacion_.Carpeta("TMP", "") : programa_;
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

std::string Directorios::DameRutaTmp(const std::string& nombre) const { return tmp_ + nombre; }
std::string Directorios::DameRutaRes(const std::string& nombre) const { return res_ + nombre; }
std::string Directorios::DameRutaLib(const std::string& nombre) const { return lib_ + nombre; }
std::string Directorios::DameRutaDat(const std::string& nombre) const { return dat_ + nombre; }
std::string Directorios::DameRutaMet(const std::string& nombre) const {
  // A climate a calculation derives for itself (the design days) is its project's own,
  // in its temporary folder.
  if (std::error_code ec; !instalacion_.proyecto.empty() && std::filesystem::is_regular_file(tmp_ + nombre, ec))
    return tmp_ + nombre;
  // The climates the main program derives are the user's in a shared installation.
  return instalacion_.Compartida() ? instalacion_.Lee("MET ", metRelativa_, nombre) : met_ + nombre;
}
std::string Directorios::DameRutaAuxiliar(const std::string& nombre) const { return auxiliar_ + nombre; }

Directorios* DameDirectorios() {
  if (!instancia)
    instancia = programaPedido.empty() ? std::make_unique<Directorios>(buscainstalacion::CarpetaEjecutable(), false)
                                       : std::make_unique<Directorios>(programaPedido);
  return instancia.get();
}

void LiberaDirectorios() { instancia.reset(); }

void PonDirectorioPrograma(const std::string& directorio) { programaPedido = directorio; }

}  // namespace motor
