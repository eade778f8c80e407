#include "refgen/Directorios.h"

#include <filesystem>
#include <memory>

#include "refgen/LeerBDL.h"

namespace refgen {
namespace {

// The value of a key: quotes removed, "\" as "/", a final "/"; empty when absent.
bool lee(const LeerBDL& bdl, const char* clave, std::string& directorio) {
  std::string v;
  if (bdl.LeeCadena(clave, v) != 0) return false;
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  for (char& c : v)
    if (c == '\\') c = '/';
  if (!v.empty() && v.back() != '/') v += '/';
  directorio = v;
  return true;
}

}  // namespace

std::string Directorios::DirectorioActual() {
  std::error_code ec;
  std::string d = std::filesystem::current_path(ec).string();
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

Directorios::Directorios(std::string base) {
  // A base given on purpose is the only folder looked at; otherwise the current one,
  // then the installation of the program that started this one, then the installed one.
  const bool dada = !base.empty();
  instalacion_ = buscainstalacion::Busca(dada ? base : DirectorioActual(), dada);
  base_ = instalacion_.Encontrada() ? instalacion_.raiz : (dada ? std::move(base) : DirectorioActual());
  const LeerBDL config(base_ + "config.ini");
  // The user's own config.ini of a shared installation stands in front, key by key, as
  // for the main program, so that both find the same folders.
  const std::string propio = instalacion_.ConfiguracionUsuario();
  std::error_code ec;
  const std::unique_ptr<LeerBDL> usuario =
      !propio.empty() && std::filesystem::is_regular_file(propio, ec) ? std::make_unique<LeerBDL>(propio) : nullptr;
  const auto leeClave = [&](const char* clave, std::string& directorio) {
    return (usuario && lee(*usuario, clave, directorio)) || lee(config, clave, directorio);
  };
  const auto carpeta = [&](const char* clave, std::string& directorio) {
    if (!leeClave(clave, directorio)) return false;
    if (instalacion_.Encontrada()) directorio = instalacion_.Carpeta(clave, directorio);
    else directorio = base_ + directorio;
    return true;
  };
  for (auto [clave, valor] : {std::pair{"DAT", &dat_}, {"LIB", &lib_}, {"RES", &res_}, {"MET", &met_},
                              {"TMP", &tmp_}, {"IMG", &img_}, {"EXE", &exe_}})
    if (!carpeta(clave, *valor)) *valor = instalacion_.Encontrada() ? instalacion_.Carpeta(clave, "") : base_;
  if (!leeClave("STV", stv_)) stv_ = res_;
  else stv_ = instalacion_.Encontrada() ? instalacion_.Carpeta("RES", stv_) : base_ + stv_;
}

}  // namespace refgen
