/*
 * Keeps the demand of the object building and of its reference, answers queries about them by
 * property or zone name, and formats the comparison as text columns. The object block is to be
 * read before the reference block, because a successful reference read also computes the object's
 * sums. The compliance test and the percentages work on the annual totals, and the zone tables
 * pair the rows of both buildings by index. The table methods append to the caller's lists without
 * clearing them.
 */
#include "results/ResEdificioTarvo.h"

#include <cmath>
#include <istream>
#include <utility>

#include "core/Util.h"
#include "results/PatronTarvo.h"

using bloqueedificiotarvo::Porcentaje;
using patrontarvo::Formatea;

ResEdificioTarvo::ResEdificioTarvo(std::string n) : Contenedor(std::move(n)) { tipo = 0; }

// Only the name is available as text; for any other property v keeps the caller's value.
void ResEdificioTarvo::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

// The zone count is offered as a float too, besides the integer overload. Unknown names leave v
// unchanged.
void ResEdificioTarvo::DamePropiedad(const std::string& p, float& v) {
  if (p == "nZonas") v = static_cast<float>(objeto.nZonas);
  else if (p == "CalTotal") v = objeto.calTotal;
  else if (p == "RefTotal") v = objeto.refTotal;
  else if (p == "CalTotal referencia") v = referencia.calTotal;
  else if (p == "RefTotal referencia") v = referencia.refTotal;
}

void ResEdificioTarvo::DamePropiedad(const std::string& p, int& v) {
  if (p == "nZonas") v = objeto.nZonas;
}

// The first matching name wins. When none matches, the result is false and both outputs keep the
// values the caller gave them.
bool ResEdificioTarvo::DameDemandaZona(const std::string& zona, float& calefaccion, float& refrigeracion) {
  // The search runs over the whole name list and is not limited to the first nZonas entries, as
  // the tables are.
  for (size_t i = 0; i < objeto.nombresZonas.size(); ++i) {
    if (!Util::IgualesSinMayusculas(objeto.nombresZonas[i], zona)) continue;
    calefaccion = objeto.Cal(int(i));
    refrigeracion = objeto.Ref(int(i));
    return true;
  }
  return false;
}

void ResEdificioTarvo::LeeBloqueObjeto(std::istream& entrada) { objeto.Lee(entrada); }

void ResEdificioTarvo::LeeBloqueReferencia(std::istream& entrada) {
  // If the reference block yields 0, neither building is summed and the earlier sums remain.
  if (referencia.Lee(entrada) != 0) {
    objeto.Suma();
    referencia.Suma();
  }
}

void ResEdificioTarvo::DamePorcentajes(float& calefaccion, float& refrigeracion, float& partCalefaccion,
                                       float& partRefrigeracion) {
  // The object's demands enter as magnitudes, both for the comparison with the reference and for
  // the shares: heating of -30 and cooling of 10 give shares of 75 and 25.
  const double co = std::fabs(objeto.calTotal), ro = std::fabs(objeto.refTotal);
  calefaccion = static_cast<float>(Porcentaje(co, referencia.calTotal));
  refrigeracion = static_cast<float>(Porcentaje(ro, referencia.refTotal));
  // The absolute sum: cooling may be negative, and a heating of 5 with a cooling of -5
  // still has its shares.
  if (co + ro == 0.0) {
    partCalefaccion = partRefrigeracion = 0.0f;
  } else {
    partCalefaccion = static_cast<float>(co / (co + ro) * 100.0);
    partRefrigeracion = static_cast<float>(ro / (co + ro) * 100.0);
  }
}

bool ResEdificioTarvo::CalculaCumple() {
  // The result is also stored in cumple, which FormateaResumen returns, so calling this method
  // changes the object's state.
  cumple = bloqueedificiotarvo::Cumple(objeto.calTotal, objeto.refTotal, referencia.calTotal, referencia.refTotal);
  return cumple;
}

// Appends four entries: heating and cooling as percentages of the reference, then the heating and
// cooling shares of the object's demand.
bool ResEdificioTarvo::FormateaResumen(ListaCadenas& lista) {
  // Must come before the return, which reads cumple; otherwise an outdated result would be given.
  CalculaCumple();
  float cal = 0, ref = 0, partCal = 0, partRef = 0;
  DamePorcentajes(cal, ref, partCal, partRef);
  // A reference of 0 gives no meaningful percentage, so a plain "0" is written, without the
  // decimal the other values carry.
  lista.push_back(referencia.calTotal == 0.0f ? "0" : Formatea(cal, 1));
  lista.push_back(referencia.refTotal == 0.0f ? "0" : Formatea(ref, 1));
  // The same no-demand case that DamePorcentajes answers with zero shares, written here as "0".
  if (std::fabs(objeto.calTotal) + std::fabs(objeto.refTotal) == 0.0f) {
    lista.push_back("0");
    lista.push_back("0");
  } else {
    lista.push_back(Formatea(partCal, 1));
    lista.push_back(Formatea(partRef, 1));
  }
  return cumple;
}

void ResEdificioTarvo::ResultadosTotal(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                                       ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7) {
  // Two trailing blanks are added to every numeric cell; the literal "0.0  " below carries the
  // same two, so the cells line up alike.
  const std::string blancos = "  ";
  // Stops at the shorter of the zone count and the name list, so a table with missing names gives
  // fewer rows.
  for (int i = 0; i < objeto.nZonas && size_t(i) < objeto.nombresZonas.size(); ++i) {
    l1.push_back(objeto.nombresZonas[size_t(i)]);
    l2.push_back(Formatea(objeto.Area(i), 1) + blancos);
    l3.push_back(Formatea(static_cast<double>(objeto.multiplicadorZona[size_t(i)]), 0) + blancos);
    // A reference without the row counts as a reference of 0.
    l4.push_back(objeto.calMaxima == 0.0f ? "0.0  " : Formatea(Porcentaje(objeto.Cal(i), objeto.calMaxima), 1) + blancos);
    l5.push_back(referencia.Cal(i) == 0.0f ? "0.0  " : Formatea(Porcentaje(objeto.Cal(i), referencia.Cal(i)), 1) + blancos);
    // As for heating: l6 compares the zone with the object's largest cooling value, l7 with the
    // same row of the reference.
    l6.push_back(objeto.refMaxima == 0.0f ? "0.0  " : Formatea(Porcentaje(objeto.Ref(i), objeto.refMaxima), 1) + blancos);
    l7.push_back(referencia.Ref(i) == 0.0f ? "0.0  " : Formatea(Porcentaje(objeto.Ref(i), referencia.Ref(i)), 1) + blancos);
  }
}

// The same columns as ResultadosTotal, but without the trailing blanks and with zero divisors left
// to Porcentaje, plus a closing total row.
void ResEdificioTarvo::LlenaListasEspacios(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                                           ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7) {
  for (int i = 0; i < objeto.nZonas && size_t(i) < objeto.nombresZonas.size(); ++i) {
    l1.push_back(objeto.nombresZonas[size_t(i)]);
    l2.push_back(Formatea(objeto.Area(i), 1));
    l3.push_back(Formatea(static_cast<double>(objeto.multiplicadorZona[size_t(i)]), 0));
    l4.push_back(Formatea(Porcentaje(objeto.Cal(i), objeto.calMaxima), 1));
    l5.push_back(Formatea(Porcentaje(objeto.Cal(i), referencia.Cal(i)), 1));
    l6.push_back(Formatea(Porcentaje(objeto.Ref(i), objeto.refMaxima), 1));
    l7.push_back(Formatea(Porcentaje(objeto.Ref(i), referencia.Ref(i)), 1));
  }
  // Only the label and the area have a total, so l3 to l7 are one entry shorter. Index nZonas is
  // the area entry following the last zone.
  l1.push_back("Total");
  l2.push_back(Formatea(objeto.Area(objeto.nZonas), 1));
}

void ResEdificioTarvo::LlenaTablaMensual(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                                         ListaCadenas& l5) {
  for (const char* mes : bloqueedificiotarvo::kMeses) l1.push_back(mes);
  l1.push_back("Total");
  // Adds twelve months and their total. The sum is made before rounding: twelve months of 0.04
  // print as 0.0 each, yet their total of 0.48 prints as 0.5.
  auto columna = [](ListaCadenas& l, const std::array<float, 12>& v) {
    float suma = 0.0f;
    for (float x : v) {
      l.push_back(Formatea(x, 1));
      suma += x;
    }
    l.push_back(Formatea(suma, 1));
  };
  // Object and reference alternate, heating first, so each pair can be compared side by side.
  columna(l2, objeto.calMensual);
  columna(l3, referencia.calMensual);
  columna(l4, objeto.refMensual);
  columna(l5, referencia.refMensual);
}
