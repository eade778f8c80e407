// The window's row of the project database and the rows of its additional capacities.
#include <string>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "model/Ventana.h"

namespace {

// Widens the float and fixes five decimals, so 0.1f, which is 0.10000000149 as a double, is stored
// as one tenth again; a size below 0.000005 ends up as zero.
std::string cinco(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 5); }
// True is stored as -1, so a query has to test for a value other than 0; comparing with 1 finds no
// row.
std::string logico(bool v) { return v ? "-1" : "0"; }

}  // namespace

// Inserts the window first and its capacities after it, because their rows carry the id that the
// first insert returns. The caller must already have the id of the parent's row.
std::int64_t Ventana::InsertaSQL2(BaseDatosSQLite& bd, std::int64_t idPadre, const std::string& tipoPadre) {
  // Built once and shared by later calls. Names and values are paired by position alone, so a new
  // column needs its value at the same place in the list below. The order is not regular: longRD
  // stands before X, while longRA, longRB and longRH come after hueco.
  static const std::vector<std::string> kColumnas = {
      "Temporal", "Modificada", "tipoLama", "retranqueo", "longLD", "longLA", "longLB", "longLH", "longOD",
      "longOA", "longOB", "longOW", "longRD", "X", "Y", "altura", "anchura", "persiana", "transmisividad",
      "transmisividadInvierno", "transmisividadVerano", "conductancia", "conductanciaInvierno",
      "conductanciaVerano", "hueco", "longRA", "longRB", "longRH", "angulo", "anchoLama", "distanciaLama",
      "anguloLama", "transmisividadLama", "reflectividadLama", "crear", "codigoToldo", "codigoRFin", "codigoLFin",
      "crearToldo", "crearRFin", "crearLFin", "XOld", "YOld", "retranqueoOld", "alturaOld", "anchuraOld",
      "persianaOld", "transmisividadOld", "transmisividadInviernoOld", "transmisividadVeranoOld",
      "conductanciaOld", "conductanciaInviernoOld", "conductanciaVeranoOld", "huecoOld", "longLDOld",
      "longLAOld", "longLBOld", "longLHOld", "longODOld", "longOAOld", "longOBOld", "longOWOld", "longRDOld",
      "longRAOld", "longRBOld", "longRHOld", "anguloOld", "idPadre", "tipoPadre", "nombre"};
  // The Old fields keep their number in valor, except persianaOld and huecoOld, which are plain
  // text and go in as they are.
  const std::vector<std::string> valores = {
      logico(Temporal), logico(Modificada), tipoLama, cinco(retranqueo), cinco(longLD), cinco(longLA),
      cinco(longLB), cinco(longLH), cinco(longOD), cinco(longOA), cinco(longOB), cinco(longOW), cinco(longRD),
      cinco(X), cinco(Y), cinco(altura), cinco(anchura), persiana, cinco(transmisividad),
      cinco(transmisividadInvierno), cinco(transmisividadVerano), cinco(conductancia), cinco(conductanciaInvierno),
      cinco(conductanciaVerano), hueco, cinco(longRA), cinco(longRB), cinco(longRH), cinco(angulo),
      cinco(anchoLama), cinco(distanciaLama), cinco(anguloLama), cinco(transmisividadLama),
      cinco(reflectividadLama), logico(crear), std::to_string(codigoToldo), std::to_string(codigoRFin),
      std::to_string(codigoLFin), logico(crearToldo), logico(crearRFin), logico(crearLFin), cinco(XOld.valor),
      cinco(YOld.valor), cinco(retranqueoOld.valor), cinco(alturaOld.valor), cinco(anchuraOld.valor), persianaOld,
      cinco(transmisividadOld.valor), cinco(transmisividadInviernoOld.valor), cinco(transmisividadVeranoOld.valor),
      cinco(conductanciaOld.valor), cinco(conductanciaInviernoOld.valor), cinco(conductanciaVeranoOld.valor),
      huecoOld, cinco(longLDOld.valor), cinco(longLAOld.valor), cinco(longLBOld.valor), cinco(longLHOld.valor),
      cinco(longODOld.valor), cinco(longOAOld.valor), cinco(longOBOld.valor), cinco(longOWOld.valor),
      cinco(longRDOld.valor), cinco(longRAOld.valor), cinco(longRBOld.valor), cinco(longRHOld.valor),
      cinco(anguloOld.valor), std::to_string(idPadre), tipoPadre, nombre};
  const std::int64_t id = bd.inserta("Ventana", kColumnas, valores);
  // One row per capacity, tied to the window by idPadre; a window without capacities adds none,
  // and equal ones are inserted separately.
  for (const std::string& capacidad : lCapacidades)
    bd.inserta("VentanaCapacidadAdicional", {"idPadre", "lCapacidades"}, {std::to_string(id), capacidad});
  return id;
}
