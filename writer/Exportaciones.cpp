/*
 * Runs each export as a short sequence of calls on a local Codigo, which carries the sum and the
 * stored code from one step to the next. Where a sum is taken, it must come before the step that
 * writes or compares. The message sink at the end serves as long as its object lives.
 */
#include "writer/Exportaciones.h"

#include <cstdio>

#include "writer/Codigo.h"

namespace writer {

int Escribir(std::uint8_t tipo) {
  Codigo c("Codigo");
  if (tipo == 2) c.SumaFicherosRegional();
  else c.SumaFicherosLibreria(tipo);
  const bool escrito = c.EscribeCodigoLibreria(tipo);
  // A result of 0 does not mean that nothing was written: the writer has already run when
  // faltaFichero is looked at.
  return escrito && !c.faltaFichero ? 1 : 0;
}

int Comparar(std::uint8_t tipo) {
  Codigo c("codigo");
  if (tipo == 2) c.SumaFicherosRegional();
  else c.SumaFicherosLibreria(tipo);
  c.ComparaCodigoLibreria(tipo);
  return c.DameResultado();
}

int EscribirCodigo(const std::string& informe) {
  Codigo c("codigo");
  if (!c.SumaInforme(informe)) return 0;
  return c.EscribeCodigoInforme(informe) ? 1 : 0;
}

int CompararCodigoPDF(const std::string& informe) {
  Codigo c("codigo");
  c.SumaInforme(informe);
  c.ComparaCodigoInforme(informe);
  return c.DameResultado();
}

int EscribirCodigoFichero(const std::string& fichero, const std::string& programa) {
  Codigo c("codigo");
  if (!c.SumaHastaMarca(fichero)) return 0;
  return c.AnadeCodigoFichero(fichero, programa) ? 1 : 0;
}

std::string DameCodigo(const std::string& fichero) {
  Codigo c("codigo");
  c.LeeCodigoFichero(fichero);
  return c.DamePropiedadCodigo("Codigo");
}

int CrearCodigoMeteo(std::uint8_t variante) {
  Codigo c("codigo");
  return c.CreaCodigoMeteo(variante);
}

int VerificarCodigoMeteo(const std::string& localidad, const std::string& ficheroClima, std::uint8_t variante) {
  Codigo c("codigo");
  return c.VerificaCodigoMeteo(localidad, ficheroClima, variante);
}

SumideroSalidaEstandar::SumideroSalidaEstandar() { mensajes::instala(this); }

// Leaves no sink installed rather than putting back an earlier one, so two of these should not be
// nested.
SumideroSalidaEstandar::~SumideroSalidaEstandar() { mensajes::instala(nullptr); }

mensajes::Respuesta SumideroSalidaEstandar::muestra(const mensajes::Mensaje& m) {
  // "Hola" is printed with a line break added; "Hola\n" already has one and gets no second.
  const bool conFinal = !m.texto.empty() && m.texto.back() == '\n';
  std::printf("\n%s%s", m.texto.c_str(), conFinal ? "" : "\n");
  std::fflush(stdout);
  return mensajes::Respuesta::Ok;
}

}  // namespace writer
