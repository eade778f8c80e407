#pragma once
// The steps of each export of the integrity-code library, one worker per call. The C
// entry points of libWriter.so (writer/Writer.h) only add the host's decimal separator,
// the routing of messages to standard output and the guard against exceptions.
#include <cstdint>
#include <string>

#include "platform/Mensajes.h"

namespace writer {

int Escribir(std::uint8_t tipo);
int Comparar(std::uint8_t tipo);
int EscribirCodigo(const std::string& informe);
int CompararCodigoPDF(const std::string& informe);
int EscribirCodigoFichero(const std::string& fichero, const std::string& programa);
std::string DameCodigo(const std::string& fichero);
int CrearCodigoMeteo(std::uint8_t variante);
int VerificarCodigoMeteo(const std::string& localidad, const std::string& ficheroClima, std::uint8_t variante);

// A library shows no windows: what a neighbour would show in a message box is printed on
// the host's standard output while an export runs.
class SumideroSalidaEstandar : public mensajes::Sumidero {
 public:
  SumideroSalidaEstandar();
  ~SumideroSalidaEstandar() override;
  mensajes::Respuesta muestra(const mensajes::Mensaje& m) override;
};

}  // namespace writer
