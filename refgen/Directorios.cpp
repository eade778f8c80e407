#include "refgen/Directorios.h"

#include <filesystem>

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

Directorios::Directorios(std::string base) : base_(base.empty() ? DirectorioActual() : std::move(base)) {
  const LeerBDL bdl(base_ + "config.ini");
  lee(bdl, "DAT", dat_);
  lee(bdl, "LIB", lib_);
  lee(bdl, "RES", res_);
  lee(bdl, "MET", met_);
  lee(bdl, "TMP", tmp_);
  lee(bdl, "IMG", img_);
  lee(bdl, "EXE", exe_);
  if (!lee(bdl, "STV", stv_)) stv_ = res_;
}

}  // namespace refgen
