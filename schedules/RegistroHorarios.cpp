#include "schedules/RegistroHorarios.h"

#include <istream>

#include "core/Error.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "platform/Ficheros.h"

std::string RegistroHorarios::Protege(const std::string& texto, const std::string& siVacio) {
  std::string copia = texto.empty() ? siVacio : texto;
  return Util::ProtegeEspacios(copia);
}

std::string RegistroHorarios::Restaura(const std::string& token) {
  std::string copia = token;
  return Util::RestauraEspacios(copia);
}

bool RegistroHorarios::LeeToken(std::istream& entrada, std::string& token) {
  std::string t;
  if (!(entrada >> t)) return false;
  token = std::move(t);
  return true;
}

bool RegistroHorarios::LeeReal(std::istream& entrada, float& valor) {
  std::string t;
  if (!(entrada >> t)) return false;
  double v = 0;
  if (!numeroc::leeReal(t, v)) {
    entrada.setstate(std::ios::failbit);
    return false;
  }
  valor = static_cast<float>(v);
  return true;
}

bool RegistroHorarios::LeeEntero(std::istream& entrada, int& valor) {
  std::string t;
  if (!(entrada >> t)) return false;
  long v = 0;
  if (!numeroc::leeEntero(t, v) || v < -2147483647L - 1 || v > 2147483647L) {
    entrada.setstate(std::ios::failbit);
    return false;
  }
  valor = static_cast<int>(v);
  return true;
}

bool RegistroHorarios::AlFinal(std::istream& entrada) {
  if (!entrada.good()) return true;
  entrada >> std::ws;
  return entrada.eof() || entrada.peek() == std::char_traits<char>::eof();
}

bool RegistroHorarios::Guarda(const std::string& ruta, const std::string& nombreFichero,
                              const std::string& texto) {
  if (ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(texto))) return true;
  Error::DameInstancia()->Muestra(0, nombreFichero);
  return false;
}
