// Climate-zone classification from the winter and summer severity indices.
#include <initializer_list>

#include "core/Texto1252.h"
#include "refgen/EdificioReferencia.h"
#include "refgen/Global2.h"

namespace refgen {
namespace {

// Sunshine over daylight hours of the months; a season without daylight cannot be rated.
double fraccionSol(const double n[12], const double N[12], std::initializer_list<int> meses) {
  double sol = 0, dia = 0;
  for (int m : meses) {
    sol += n[m];
    dia += N[m];
  }
  // Without daylight the ratio would be 0/0, a nan that fails each < test in LetraInvierno and so
  // would come out as 'E'.
  if (dia <= 0)
    Global2::FallaFatal(texto1252::desdeUtf8("El clima no tiene horas de sol en los meses de la severidad climática"));
  return sol / dia;
}

}  // namespace

char EdificioReferencia::LetraInvierno(double sci) {
  if (sci < 0.3) return 'A';
  if (sci < 0.6) return 'B';
  if (sci < 0.95) return 'C';
  if (sci < 1.3) return 'D';
  return 'E';
}

int EdificioReferencia::NumeroVerano(double scv, char letra) {
  // The upper limits are exclusive, so 0.6 is already 2. The lines below then keep A and B to 3 or
  // 4, D to 1 to 3 and E to 1, while C keeps the four values: 0.7 gives 2, which becomes 3 with
  // 'A'.
  int numero = scv < 0.6 ? 1 : (scv < 0.9 ? 2 : (scv < 1.25 ? 3 : 4));
  if (numero < 3 && (letra == 'A' || letra == 'B')) numero = 3;
  if (numero == 4 && letra == 'D') numero = 3;
  if (numero > 1 && letra == 'E') numero = 1;
  return numero;
}

double EdificioReferencia::SeveridadInvierno(const double hdd[12], const double n[12], const double N[12],
                                             char& letra) {
  // Months count from 0, so this is the mean of January, February and December. With x = 400 and r
  // = 0.5 the index is about 0.937, which is 'C'.
  const double x = (hdd[0] + hdd[1] + hdd[11]) / 3;
  const double r = fraccionSol(n, N, {0, 1, 11});
  const double sci = -1.1111146 * r + 0.00239515 * x + 1.88547e-6 * x * x + 0.7025703 * r * r + 0.05708794;
  letra = LetraInvierno(sci);
  return sci;
}

double EdificioReferencia::SeveridadVerano(const double cdd[12], const double n[12], const double N[12], char letra,
                                           int& numero) {
  // Mean of June to September. The letter must already come from SeveridadInvierno, because
  // NumeroVerano corrects the number by it.
  const double y = (cdd[5] + cdd[6] + cdd[7] + cdd[8]) * 0.25;
  const double r = fraccionSol(n, N, {5, 6, 7, 8});
  const double scv = 1.0227436 * r + 0.010901764 * y - 1.63829e-5 * y * y - 0.59771353 * r * r - 0.33700135;
  numero = NumeroVerano(scv, letra);
  return scv;
}

std::string EdificioReferencia::DameZonaClimatica(char letra, int numero) {
  return std::string(1, letra) + std::to_string(numero);
}

}  // namespace refgen
