// The operating condition in the report and in the project database.
#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/HojaInforme.h"
#include "core/MedidasPagina.h"
#include "core/Texto1252.h"
#include "schedules/CondicionOperacion.h"

namespace {
using medidas::cm;

// Renders the condition in two forms: indented report lines for a reader and one table row for the
// database. Both read the fields as they stand and run no check, so derived values such as the
// lighting split must be up to date before the call. Report numbers mostly carry two decimals,
// database numbers five, and the flags that give a value its meaning choose a label in the report
// but are stored as columns of their own in the row.
std::string dos(float v) { return ConfiguracionRegional::RealATextoFijo(double(v), 2); }
// Five fixed decimals bound what the table keeps: 0.123456 is stored as 0.12346, and anything
// below 0.000005 in size becomes zero.
std::string cinco(float v) { return ConfiguracionRegional::RealATextoFijo(double(v), 5); }
// The shortest text of the single-precision value as typed (0.63, not 0.629999995231628).
std::string general(float v) { return ConfiguracionRegional::RealATexto(double(v), 7); }
// True is stored as -1, so a query on these columns should test for nonzero, not for 1.
std::string logico(bool v) { return v ? "-1" : "0"; }

}  // namespace

void CondicionOperacion::ImprimeDescripcionPDF(DocumentoPDF& documento) {
  const std::unique_ptr<HojaInforme> hoja = HojaInforme::Sobre(documento);
  // Without a sheet over the document nothing is printed and the caller is not told.
  if (!hoja) return;
  HojaInforme& d = *hoja;
  d.PonAltoLinea(0.6f * cm);
  // Labels are UTF-8 literals and go straight through, while values are model texts and are
  // converted. A value written as a literal with accents must first be brought to Windows-1252, as
  // the method line does, or it would be converted twice.
  auto linea = [&](const char* etiqueta, const std::string& valor, float sangria) {
    d.EscribeParrafo(etiqueta, texto1252::aUtf8(valor), sangria, 12);
  };
  linea("Nombre: ", nombre, 2);
  // An empty value makes the line a heading; its properties follow with an indent of 4 instead of
  // 2.
  linea("Ocupación:    ", "", 2);
  linea("Horario:   ", horarioOcupacion, 4);
  linea("Desglose:  ", descripcionOcupacion, 4);
  linea("Potencia:   ", dos(potenciaOcupacion), 4);
  linea("Latente:    ", dos(latenteOcupacion), 4);
  linea("Convectivo: ", dos(convectivoOcupacion), 4);
  linea("Radiante:   ", dos(radianteOcupacion), 4);
  linea("Iluminación:    ", "", 2);
  linea("Tipo de Luminaria:   ", tipoIluminacion, 4);
  linea("Horario:   ", horarioIluminacion, 4);
  linea("Potencia:  ", dos(valorIluminacion), 4);
  linea("Equipos:    ", "", 2);
  linea("Horario:   ", horarioEquipo, 4);
  linea("Desglose:  ", descripcionEquipo, 4);
  if (kwEqu)
    linea("Potencia:    ", dos(potenciaEquipo), 4);
  else
    linea("Potencia / m²:    ", dos(valorEquipo), 4);
  linea("Latente:    ", dos(latenteEquipo), 4);
  linea("Convectivo: ", dos(convectivoEquipo), 4);
  linea("Radiante:   ", dos(radianteEquipo), 4);
  linea("Peso del Mobiliario: ", dos(pesoMobiliario), 2);
  linea("Infiltración:", "", 2);
  linea("Horario: ", horarioInfiltracion, 4);
  // These rates are often small, so they use up to seven significant digits: two decimals would
  // print 0.004 as 0.00.
  if (caudal)
    linea("Caudal: ", general(caudalInfiltracion), 4);
  else
    linea("Renovaciones / hora: ", general(renovacion), 4);
  // The air-change method's name reads as no infiltration beside its rate: the report
  // says what it is.
  linea("Método: ", metodoInfiltracion == "Sin Infiltraci\xf3n" ? texto1252::desdeUtf8("Renovaciones / hora") : metodoInfiltracion, 4);
  linea("Equipo Acondicionador:", "", 2);
  linea("Temperatura de Consigna Máxima: ", horarioMaximo, 4);
  linea("Temperatura de Consigna Mínima: ", horarioMinimo, 4);
  linea("Horario de Funcionamiento: ", horarioFuncionamiento, 4);
  linea("Tipo de Espacio: ", tipoEspacio, 4);
}

// Columns and values are matched by position alone, 47 of each, so a new field must be inserted at
// the same place in both lists. Numbers, flags and the parent id are turned into text first. The
// flags esPersona, esKWIlu, esKWEqu and caudal must stay in the row, since they tell which
// quantity or rate applies.
std::int64_t CondicionOperacion::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // Every value goes in as a bound text: no name can change the statement.
  return bd.inserta(
      "CondicionOperacion",
      {"nombreSpace", "nombreSystem",  "nombreV",      "area",           "horOcu",   "desOcu",   "valOcu",
       "latOcu",      "conOcu",        "radOcu",       "potOcu",         "splitOcu", "esPersona", "horIlu",
       "valIlu",      "tipIlu",        "esKWIlu",      "splitIlu",       "horAnualesIlu", "horEqu", "desEqu",
       "valEqu",      "potEqu",        "latEqu",       "conEqu",         "radEqu",   "esKWEqu",  "mobiliario",
       "pesoMobiliario", "horInf",     "renInf",       "cauInf",         "metInf",   "caudal",   "fraccionSolar",
       "horMax",      "horMin",        "horFun",       "tipEsp",         "conCTE",   "tipoCargaPunta", "temInv",
       "temVer",      "cal",           "ref",          "nivelMet",       "idPadre"},
      {nombreEspacio, nombreSistema, nombreV, cinco(area), horarioOcupacion, descripcionOcupacion,
       cinco(valorOcupacion), cinco(latenteOcupacion), cinco(convectivoOcupacion), cinco(radianteOcupacion),
       cinco(potenciaOcupacion), cinco(splitOcu), logico(persona), horarioIluminacion, cinco(valorIluminacion),
       tipoIluminacion, logico(kwIlu), cinco(splitIlu), cinco(horasIluminacion), horarioEquipo,
       descripcionEquipo, cinco(valorEquipo), cinco(potenciaEquipo), cinco(latenteEquipo),
       cinco(convectivoEquipo), cinco(radianteEquipo), logico(kwEqu), cinco(mobiliario), cinco(pesoMobiliario),
       horarioInfiltracion, cinco(renovacion), cinco(caudalInfiltracion), metodoInfiltracion, logico(caudal),
       cinco(fraccionSolar), horarioMaximo, horarioMinimo, horarioFuncionamiento, tipoEspacio, condicionCTE,
       cargaPunta, cinco(temperaturaInvierno), cinco(temperaturaVerano), cinco(calefaccion),
       cinco(refrigeracion), std::to_string(nivel), std::to_string(idPadre)});
}
