/*
 * Keeps the run log reachable from everywhere through one static pointer and turns fatal errors
 * into a thrown FinEjecucion. Comprobar and FallaFatal both pass through Escribe, which records
 * the text, and then Terminar, which completes the log before throwing.
 */
#include "refgen/Global2.h"

#include <cstdio>

#include "core/Texto1252.h"
#include "engine/MeteoBinDOE2.h"

namespace refgen {
namespace {
Global2* instancia = nullptr;
}

Global2::Global2(const std::string& rutaLog) : ruta_(rutaLog) {
  log_.Abre(rutaLog);
  instancia = this;
}

Global2::~Global2() {
  // Clears the pointer only if it is still this object's, so a newer log that has replaced it
  // stays registered.
  if (instancia == this) instancia = nullptr;
  if (log_.Abierta() && !log_.Confirma()) std::fprintf(stderr, "No se puede escribir el fichero %s\n", ruta_.c_str());
}

Global2* Global2::DameInstancia() { return instancia; }

void Global2::Escribe(std::string_view texto, bool eco) {
  // Kept so that Terminar can put the last logged text into the exception it throws.
  ultimo_ = std::string(texto);
  if (eco) std::fprintf(stderr, "%s\n", texto1252::aUtf8(texto).c_str());
  if (log_.Abierta()) {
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
  // The log is confirmed before the throw, so it is complete whoever catches the exception.
  if (log_.Abierta() && !log_.Confirma()) std::fprintf(stderr, "No se puede escribir el fichero %s\n", ruta_.c_str());
  throw FinEjecucion{codigo, ultimo_};
}

void Global2::FallaFatal(std::string_view texto, int codigo) {
  if (instancia) {
    instancia->Escribe(texto);
    instancia->Terminar(codigo);
  }
  std::fprintf(stderr, "%s\n", texto1252::aUtf8(texto).c_str());
  throw FinEjecucion{codigo, std::string(texto)};
}

// A NaN comes back unchanged, because both comparisons are false for it.
double Global2::Acotar(double valor, double minimo, double maximo) {
  if (valor < minimo) return minimo;
  if (valor > maximo) return maximo;
  return valor;
}

int Global2::LeeMeteoBinDOE2(const std::string& fichero, int mes[], float dia[], float hora[], float seca[],
                             float humeda[], float directaNormal[], float global[], float humedad[], float nubes[],
                             float presion[], float velocidad[], float direccion[], float* latitud, float* longitud,
                             float* huso, float mensual[12], std::string& error) {
  return motor::LeeMeteoBinDOE2(fichero.c_str(), mes, dia, hora, seca, humeda, directaNormal, global, humedad, nubes,
                                presion, velocidad, direccion, latitud, longitud, huso, mensual, &error);
}

void Global2::Entrecomillar(std::string& texto) { texto = "\"" + texto + "\""; }

}  // namespace refgen
