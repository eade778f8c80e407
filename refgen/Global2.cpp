#include "refgen/Global2.h"

#include <cstdio>

namespace refgen {
namespace {
Global2* instancia = nullptr;
}

Global2::Global2(const std::string& rutaLog) : ruta_(rutaLog) {
  log_.open(rutaLog, std::ios::binary | std::ios::trunc);
  instancia = this;
}

Global2::~Global2() {
  if (instancia == this) instancia = nullptr;
}

Global2* Global2::DameInstancia() { return instancia; }

void Global2::Escribe(std::string_view texto) {
  ultimo_ = std::string(texto);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(texto.size()), texto.data());
  if (log_.is_open()) {
    log_ << texto << "\r\n";
    log_.flush();
  }
}

void Global2::Comprobar(bool ok, std::string_view texto) {
  if (ok) return;
  Escribe(texto);
  Terminar(3);
}

void Global2::Terminar(int codigo) {
  if (log_.is_open()) log_.close();
  throw FinEjecucion{codigo, ultimo_};
}

void Global2::FallaFatal(std::string_view texto, int codigo) {
  if (instancia) {
    instancia->Escribe(texto);
    instancia->Terminar(codigo);
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(texto.size()), texto.data());
  throw FinEjecucion{codigo, std::string(texto)};
}

double Global2::Acotar(double valor, double minimo, double maximo) {
  if (valor < minimo) return minimo;
  if (valor > maximo) return maximo;
  return valor;
}

void Global2::Entrecomillar(std::string& texto) { texto = "\"" + texto + "\""; }

}  // namespace refgen
