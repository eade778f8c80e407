/*
 * Reads a building's annual, monthly and per-zone demand from a results stream and compares
 * demands against a reference. Lee fills the monthly arrays first and the zone rows last; Suma
 * works on those monthly arrays, so it has to follow Lee. Porcentaje and Cumple use only their
 * arguments.
 */
#include "results/BloqueEdificioTarvo.h"

#include <cmath>
#include <istream>

#include "results/LectorResultadosTarvo.h"

using namespace lectorrestarvo;

namespace {

// The integer part of the multiplier field; a value no int holds (or not a number)
// stands for no equal spaces.
int parteEntera(float v) {
  // The negated comparison also catches NaN, which fails every comparison. The bound is the
  // largest float below 2^31, and the cast of a value beyond int would be undefined.
  if (!(std::fabs(v) < 2147483520.0f)) return 0;
  return static_cast<int>(v);
}

}  // namespace

int BloqueEdificioTarvo::Lee(std::istream& entrada) {
  SaltaLineas(entrada, 2);
  // Seeded with the current totals, so an element LeeReales does not fill keeps its earlier value.
  float anual[2] = {calTotal, refTotal};
  LeeReales(entrada, anual, 2);
  calTotal = anual[0];
  refTotal = anual[1];
  SaltaLinea(entrada);
  LeeReales(entrada, calMensual.data(), 12);
  SaltaLinea(entrada);
  LeeReales(entrada, refMensual.data(), 12);
  SaltaLinea(entrada);
  int n = 0;
  LeeEntero(entrada, n);
  SaltaLinea(entrada);
  if (n <= 0) return 0;

  std::vector<std::string> nombres;
  std::vector<float> areas, cal, ref;
  std::vector<int> multiplicadores;
  float maxCal = 0.0f, maxRef = 0.0f;
  std::string linea;
  std::vector<std::string> campos;
  int ultimo = 0;
  // Rows are grown one by one, so a count beyond the file's end reserves nothing.
  for (int i = 0; i <= n; ++i) {
    if (!LeeLinea(entrada, linea)) break;
    SeparaPorComas(linea, ultimo, campos);
    nombres.push_back(SinComillas(campos, 0));
    areas.push_back(Real(campos, 1));
    // Row n is the total, which has no multiplier field: its demands sit one column further left.
    // The 0 pushed for it keeps the vectors the same length.
    if (i < n) {
      multiplicadores.push_back(parteEntera(Real(campos, 2)));
      cal.push_back(Real(campos, 3));
      ref.push_back(Real(campos, 4));
    } else {
      multiplicadores.push_back(0);
      cal.push_back(Real(campos, 2));
      ref.push_back(Real(campos, 3));
    }
    maxCal = std::max(maxCal, std::fabs(cal.back()));
    maxRef = std::max(maxRef, std::fabs(ref.back()));
  }
  if (nombres.empty()) return 0;
  // With n = 3, four rows mean three zones plus the total; if the file ends after two rows, both
  // count as zones and there is no total row.
  nZonas = static_cast<int>(nombres.size()) - (static_cast<int>(nombres.size()) > n ? 1 : 0);
  // The members are replaced only now, so a block without rows leaves the previous zone data in
  // place.
  nombresZonas = std::move(nombres);
  areaZona = std::move(areas);
  multiplicadorZona = std::move(multiplicadores);
  calZona = std::move(cal);
  refZona = std::move(ref);
  calMaxima = maxCal;
  refMaxima = maxRef;
  return n;
}

void BloqueEdificioTarvo::Suma() {
  calSuma = refSuma = 0.0f;
  for (size_t m = 0; m < 12; ++m) {
    calSuma += calMensual[m];
    refSuma += refMensual[m];
  }
}

namespace bloqueedificiotarvo {

const std::array<const char*, 12> kMeses = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                            "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

double Porcentaje(double a, double b) { return b != 0.0 ? std::fabs(a / b) * 100.0 : 0.0; }

bool Cumple(double co, double ro, double cr, double rr) {
  co = std::fabs(co);
  ro = std::fabs(ro);
  cr = std::fabs(cr);
  rr = std::fabs(rr);
  if (co != 0.0 && ro != 0.0) {
    // "a / b × 100 at most 10" compared as 10·a ≤ b, so exactly 10 % stays negligible.
    if (10.0 * co <= ro) return ro < rr;
    if (10.0 * ro <= co) return co < cr;
    return co < cr && ro < rr;
  }
  // At least one demand is 0 here, and the other decides. With both at 0, heating is compared, so
  // the result is true only if cr is above 0.
  if (ro == 0.0) return co < cr;
  return ro < rr;
}

}  // namespace bloqueedificiotarvo
