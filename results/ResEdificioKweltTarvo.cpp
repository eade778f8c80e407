/*
 * Holds the demand of the object building (O), a third set (P) and the reference building (M),
 * derives consumption from the first and last, and turns them into the text columns of the results
 * tables. The blocks must be read in the order O, P, M: the P reader takes its zone count from O,
 * and the M reader computes the sums of all three sets. The compliance rule, the summary and the
 * consumptions rest on those sums, while the percentages use the annual totals. The table methods
 * append to the lists they are given and never clear them.
 */
#include "results/ResEdificioKweltTarvo.h"

#include <cmath>
#include <istream>
#include <utility>

#include "model/Edificio.h"
#include "results/CaleRefri.h"
#include "results/LectorResultadosTarvo.h"
#include "results/PatronTarvo.h"

using bloqueedificiotarvo::Porcentaje;
using patrontarvo::Formatea;

ResEdificioKweltTarvo::ResEdificioKweltTarvo(std::string n) : Contenedor(std::move(n)) {
  tipo = 0;
  CaleRefri::DameInstancia();
}

// The values keep their sign here, unlike in the summary. An unknown name leaves v as the caller
// set it.
void ResEdificioKweltTarvo::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "calTotal") v = Formatea(O.calTotal, 2);
  else if (p == "refTotal") v = Formatea(O.refTotal, 2);
  else if (p == "calTotalP") v = Formatea(P.calTotal, 2);
  else if (p == "refTotalP") v = Formatea(P.refTotal, 2);
  else if (p == "calTotalM") v = Formatea(M.calTotal, 2);
  else if (p == "refTotalM") v = Formatea(M.refTotal, 2);
}

// The P totals are offered only as text; asking for them as a number leaves v unchanged. The
// consumptions hold a result only once the M block has been read.
void ResEdificioKweltTarvo::DamePropiedad(const std::string& p, float& v) {
  if (p == "calTotal") v = O.calTotal;
  else if (p == "refTotal") v = O.refTotal;
  else if (p == "calTotalM") v = M.calTotal;
  else if (p == "refTotalM") v = M.refTotal;
  else if (p == "Consumo cal") v = consumoCalO;
  else if (p == "Consumo ref") v = consumoRefO;
  else if (p == "Consumo calM") v = consumoCalM;
  else if (p == "Consumo refM") v = consumoRefM;
}

void ResEdificioKweltTarvo::DamePropiedad(const std::string& p, int& v) {
  if (p == "nZonas") v = O.nZonas;
}

void ResEdificioKweltTarvo::LeeBloqueObjeto(std::istream& entrada) { O.Lee(entrada); }

// After the common block come two lines to skip, one row of twelve heating values per zone, one
// line to skip, and the cooling rows. With three zones in O that is 36 values, a line, and 36
// more.
void ResEdificioKweltTarvo::LeeBloqueReferenciaP(std::istream& entrada) {
  using namespace lectorrestarvo;
  P.Lee(entrada);
  SaltaLineas(entrada, 2);
  // The count is O's, not P's, so O has to be read before. A negative count is raised to 0 first,
  // since converting it to size_t would give a huge size.
  const size_t zonas = size_t(std::max(O.nZonas, 0));
  calMensualZonaP.assign(zonas, {});
  refMensualZonaP.assign(zonas, {});
  for (size_t z = 0; z < zonas; ++z) LeeReales(entrada, calMensualZonaP[z].data(), 12);
  SaltaLinea(entrada);
  for (size_t z = 0; z < zonas; ++z) LeeReales(entrada, refMensualZonaP[z].data(), 12);
}

void ResEdificioKweltTarvo::LeeBloqueReferenciaM(std::istream& entrada) {
  // When the block yields 0, nothing is summed and the consumptions keep their previous values.
  if (M.Lee(entrada) == 0) return;
  // All three sums are made here because this is the last block read.
  O.Suma();
  P.Suma();
  M.Suma();
  // Consumption is demand divided by the seasonal efficiency, with the sign dropped: a heating sum
  // of -30 at 0.75 gives 40, a cooling sum of 20 at 2.0 gives 10.
  consumoCalO = std::fabs(O.calSuma / rendimientoCalefaccion);
  consumoRefO = std::fabs(O.refSuma / rendimientoRefrigeracion);
  consumoCalM = std::fabs(M.calSuma / rendimientoCalefaccion);
  consumoRefM = std::fabs(M.refSuma / rendimientoRefrigeracion);
}

void ResEdificioKweltTarvo::DamePorcentajes(float& calefaccion, float& refrigeracion, float& partCalefaccion,
                                            float& partRefrigeracion) {
  // Magnitudes, so that heating and cooling of opposite sign do not cancel in the shares below.
  const double co = std::fabs(O.calTotal), ro = std::fabs(O.refTotal);
  calefaccion = static_cast<float>(Porcentaje(co, M.calTotal));
  refrigeracion = static_cast<float>(Porcentaje(ro, M.refTotal));
  // Without any demand the shares would be 0/0, so both are set to 0.
  if (co + ro == 0.0) {
    partCalefaccion = partRefrigeracion = 0.0f;
  } else {
    // Heating of -30 and cooling of 10 give shares of 75 and 25.
    partCalefaccion = static_cast<float>(co / (co + ro) * 100.0);
    partRefrigeracion = static_cast<float>(ro / (co + ro) * 100.0);
  }
}

bool ResEdificioKweltTarvo::CalculaCumple() {
  std::string tipoEdificio;
  // If no building instance exists the type stays empty, and the result is then true as for any
  // type other than "Unifamiliar".
  if (Edificio* edificio = Edificio::DameInstanciaExistente()) edificio->DamePropiedad("Tipo edificio", tipoEdificio);
  if (tipoEdificio != "Unifamiliar") return true;
  // Both demands must pass on their own, and equality passes. Heating of 40 against 45 does not
  // make up for cooling of 12 against 10.
  return std::fabs(O.calSuma) <= std::fabs(M.calSuma) && std::fabs(O.refSuma) <= std::fabs(M.refSuma);
}

bool ResEdificioKweltTarvo::FormateaResumen(ListaCadenas& lista) {
  // The order of this list is the order of the ten summary entries: heating then cooling for O, P
  // and M, followed by the consumptions of O and M. The return value is the compliance result, not
  // whether the formatting worked.
  for (float v : {O.calSuma, O.refSuma, P.calSuma, P.refSuma, M.calSuma, M.refSuma, consumoCalO, consumoRefO,
                  consumoCalM, consumoRefM})
    lista.push_back(Formatea(std::fabs(v), 1));
  return CalculaCumple();
}

void ResEdificioKweltTarvo::LlenaTablaMensual7(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                               ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                                               ListaCadenas& l7) {
  for (const char* mes : bloqueedificiotarvo::kMeses) l1.push_back(mes);
  l1.push_back("Total");
  // Each column gets twelve months and a total, matching the thirteen labels in l1. The total adds
  // the unrounded values, so it can differ slightly from the sum of the printed months.
  auto columna = [](ListaCadenas& l, const std::array<float, 12>& v) {
    float suma = 0.0f;
    for (float x : v) {
      l.push_back(Formatea(x, 2));
      suma += x;
    }
    l.push_back(Formatea(suma, 2));
  };
  // The reference columns come last, after the O and P pairs of heating and cooling.
  columna(l2, O.calMensual);
  columna(l3, P.calMensual);
  columna(l4, O.refMensual);
  columna(l5, P.refMensual);
  columna(l6, M.calMensual);
  columna(l7, M.refMensual);
}

void ResEdificioKweltTarvo::LlenaTablaPlantas(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                              ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                                              ListaCadenas& l7) {
  ListaCadenas plantas;
  LlenaListaHijos(plantas);
  l1.insert(l1.end(), plantas.begin(), plantas.end());
  // Pairs each property asked of a floor with the list that receives it; the property names must
  // match those the floor nodes answer to.
  const std::pair<const char*, ListaCadenas*> columnas[] = {{"Calefacción O", &l2},   {"Calefacción P", &l3},
                                                            {"Refrigeración O", &l4}, {"Refrigeración P", &l5},
                                                            {"Calefacción M", &l6},   {"Refrigeración M", &l7}};
  for (const std::string& n : plantas) {
    ObjetoBase* planta = BuscaPorNombre(n);
    for (const auto& [propiedad, lista] : columnas) {
      // A fresh string for each property: an unanswered one, or a floor not found, adds an empty
      // cell instead of repeating the previous value, and the columns stay the same length.
      std::string valor;
      if (planta) planta->DamePropiedad(propiedad, valor);
      lista->push_back(valor);
    }
  }
}

void ResEdificioKweltTarvo::ResultadosTotal(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                            ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                                            ListaCadenas& l7) {
  // The second bound ends the table early when fewer names than nZonas were read. Rows of O and M
  // are paired by index, not by zone name.
  for (int i = 0; i < O.nZonas && size_t(i) < O.nombresZonas.size(); ++i) {
    l1.push_back(O.nombresZonas[size_t(i)]);
    l2.push_back(Formatea(O.Area(i), 2));
    l3.push_back(Formatea(static_cast<double>(O.multiplicadorZona[size_t(i)]), 0));
    l4.push_back(Formatea(std::fabs(O.Cal(i)), 1));
    l5.push_back(Formatea(std::fabs(M.Cal(i)), 1));
    l6.push_back(Formatea(std::fabs(O.Ref(i)), 1));
    l7.push_back(Formatea(std::fabs(M.Ref(i)), 1));
  }
}

void ResEdificioKweltTarvo::LlenaListasEspacios(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3,
                                                ListaCadenas& l4, ListaCadenas& l5, ListaCadenas& l6,
                                                ListaCadenas& l7) {
  for (int i = 0; i < O.nZonas && size_t(i) < O.nombresZonas.size(); ++i) {
    l1.push_back(O.nombresZonas[size_t(i)]);
    l2.push_back(Formatea(O.Area(i), 1));
    l3.push_back(Formatea(static_cast<double>(O.multiplicadorZona[size_t(i)]), 0));
    // Each demand is shown first against O's largest zone value and then against the same row of
    // M.
    l4.push_back(Formatea(Porcentaje(O.Cal(i), O.calMaxima), 1));
    l5.push_back(Formatea(Porcentaje(O.Cal(i), M.Cal(i)), 1));
    l6.push_back(Formatea(Porcentaje(O.Ref(i), O.refMaxima), 1));
    l7.push_back(Formatea(Porcentaje(O.Ref(i), M.Ref(i)), 1));
  }
  // The total row has only a label and an area, so l3 to l7 end one entry shorter than l1 and l2.
  // The area is taken at index nZonas, one past the last zone.
  l1.push_back("Total");
  l2.push_back(Formatea(O.Area(O.nZonas), 1));
}
