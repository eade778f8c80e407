// The annual schedule in the report and in the project database.
#include <charconv>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/HojaInforme.h"
#include "core/MedidasPagina.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "schedules/HorarioAnual.h"
#include "schedules/PalabrasHorario.h"

namespace {

using medidas::cm;

// The shortest decimal text that reads back as the same single-precision value.
std::string corto(float v) {
  char b[32];
  // to_chars writes no terminator, so the text ends at r.ptr; 32 characters are enough for any
  // float. It also writes a point whatever the locale, hence the separator step that follows.
  const auto r = std::to_chars(b, b + sizeof b, v);
  std::string t(b, r.ptr);
  ConfiguracionRegional::AjustaSeparadorDecimal(t);
  return t;
}

std::string dosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Finds the month whose last day is not before n, a day of the year counted from 1, and sets
// primerDia to that month's first day. Day 74 gives " Mar" and 60, so the day of the month is 74 -
// 60 + 1 = 15.
const char* abreviatura(int n, int& primerDia) {
  static const struct {
    int ultimo;
    const char* texto;
  } meses[] = {{31, " Ene"},  {59, " Feb"},  {90, " Mar"},  {120, " Abr"}, {151, " May"}, {181, " Jun"},
               {212, " Jul"}, {243, " Ago"}, {273, " Sep"}, {304, " Oct"}, {334, " Nov"}, {365, " Dic"}};
  int anterior = 0;
  for (const auto& m : meses) {
    if (n <= m.ultimo) {
      primerDia = anterior + 1;
      return m.texto;
    }
    anterior = m.ultimo;
  }
  // Past the year the text is empty; EscribePDF blanks such cells before it gets here.
  primerDia = 366;
  return "";
}

}  // namespace

void HorarioAnual::ImprimeDescripcionPDF(DocumentoPDF& d) { EscribePDF(d); }

void HorarioAnual::EscribePDF(DocumentoPDF& documento) {
  // In this edition a schedule that is not in use prints nothing.
  if (Version::DameInstancia()->DameVersion() == Version::Hovnar && !utilizado) return;
  const std::unique_ptr<HojaInforme> hoja = HojaInforme::Sobre(documento);
  if (!hoja) return;
  HojaInforme& d = *hoja;
  d.PonAltoLinea(0.6f * cm);
  d.EscribeParrafo("Nombre:    ", texto1252::aUtf8(nombre), 2.0f, 12);
  d.EscribeParrafo("Tipo:    ", texto1252::aUtf8(grupo), 4.0f, 12);
  d.EscribeParrafo(" ", " ", 2.0f, 12);
  d.EscribeParrafo("Esquemas horarios:    ", "", 4.0f, 12);

  const std::string primera = ConfiguracionRegional::RealATexto(0.136), hora = ConfiguracionRegional::RealATexto(0.072);
  // One name column and twelve hour columns; the widths add up to 0.136 + 12 * 0.072 = 1.
  ListaCadenas anchos(13, hora), marcos(13, "Si");
  anchos[0] = primera;
  marcos[0] = "No";
  for (size_t k = 0; k < diarios.size() && k < size_t(kFilas); ++k) {
    if (diarios[k] == " ") continue;
    d.EscribeParrafo(" ", " ", 2.0f, 12);
    for (int mitad = 0; mitad < 2; ++mitad) {
      // Each profile takes two tables, hours 0-11 under its name and 12-23 under its slot number.
      // The number counts from 1, as in the calendar below, so a reader can match the two.
      ListaCadenas titulos{mitad == 0 ? texto1252::aUtf8(diarios[k]) : std::to_string(k + 1)};
      ListaCadenas fila{""};
      for (int h = 12 * mitad; h < 12 * mitad + 12; ++h) {
        titulos.push_back(std::to_string(h));
        fila.push_back(corto(valores[k][size_t(h)]));
      }
      d.EscribeCabeceraTablaDoble(titulos, anchos, marcos);
      d.EscribeTablaHorario(fila, anchos, marcos);
    }
  }

  d.FinPagina();
  d.NuevaPagina();
  d.PonAltoLinea(0.43f * cm);
  const ListaCadenas anchosCalendario(8, ConfiguracionRegional::RealATexto(0.125));
  d.EscribeCabeceraTabla({"Semana", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"},
                         anchosCalendario);
  // Week 53 holds only day 7 * 52 + 1 = 365; its other six cells stay blank.
  for (int w = 0; w < 53; ++w) {
    ListaCadenas fila{std::to_string(w + 1)};
    for (int dia = 0; dia < 7; ++dia) {
      const int n = 7 * w + dia + 1;
      if (n > kDias) {
        fila.push_back(" ");
        continue;
      }
      int primerDia = 1;
      const char* mes = abreviatura(n, primerDia);
      // For day 74 on slot 2 the cell reads "15 Mar:  3".
      fila.push_back(dosDigitos(n - primerDia + 1) + mes + ":  " + std::to_string(diaAnual[size_t(n - 1)] + 1));
    }
    d.EscribeFilaTabla(fila, anchosCalendario);
  }
}

std::int64_t HorarioAnual::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  // Position 0 also stands for a schedule without a parent list.
  int posicion = 0;
  if (Contenedor* lista = DamePadre())
    for (int i = 0; i < lista->NumeroHijos(); ++i)
      if (lista->DameHijo(i) == this) posicion = i;
  return EscribeSQL(bd, idPadre, posicion);
}

std::int64_t HorarioAnual::EscribeSQL(BaseDatosSQLite& bd, std::int64_t, int posicion) {
  // Must come first: it replaces meses and dias, which the period rows at the end are written
  // from.
  const Periodos periodos = DerivaPeriodos();
  const std::string i = std::to_string(posicion);
  const std::string palabra = PalabrasHorario::PalabraDescripcion(tipo);
  const bool fraccion = PalabrasHorario::EsFraccion(tipo);
  const bool temperatura = PalabrasHorario::EsTemperatura(tipo);
  bool hayUsados = false;
  for (int k = 0; k < kSlots; ++k) hayUsados = hayUsados || SlotUsado(k);
  // Stays empty when no slot is used. Among fraction schedules only the ventilation group keeps
  // its own word, and the rest are filed as internal gains; other types go by temperature or
  // equipment.
  std::string palabraGrupo;
  if (hayUsados) {
    if (fraccion)
      palabraGrupo = grupo == PalabrasHorario::kVentilacion ? PalabrasHorario::kVentilacion : PalabrasHorario::kInternas;
    else
      palabraGrupo = temperatura ? PalabrasHorario::kTemperaturas : PalabrasHorario::kEquipos;
  }
  // Weekly rows refer to daily rows by this text, so both must build it here. At position 3 the
  // profile "Noche" becomes "HA3_CC_Noche", and the first week pattern is "HA3_HS0_CC_".
  auto nombreDiario = [&](int k) { return "HA" + i + "_CC_" + diarios[size_t(k)]; };
  auto nombreSemanal = [&](size_t j) { return "HA" + i + "_HS" + std::to_string(j) + "_CC_"; };

  for (size_t k = 0; k < diarios.size() && k < size_t(kFilas); ++k) {
    if (diarios[k].empty() || diarios[k] == " ") continue;
    ListaCadenas columnas{"nombre", "tipoD", "tipoH", "indice"};
    ListaCadenas valoresFila{nombreDiario(int(k)), palabraGrupo, tipo, std::to_string(indiceDiario[k])};
    for (int h = 0; h < kHoras; ++h) {
      columnas.push_back("Hora" + std::to_string(h + 1));
      // Fractions are held as percentages and stored as shares, so 75 becomes 0.75; other types
      // are written as they are.
      const double v = fraccion ? valores[k][size_t(h)] * 0.01 : valores[k][size_t(h)];
      valoresFila.push_back(ConfiguracionRegional::RealATextoFijo(v, 2));
    }
    bd.inserta("HorarioDiario", columnas, valoresFila);
  }
  for (size_t j = 0; j < periodos.patrones.size(); ++j) {
    ListaCadenas columnas{"nombre", "tipo"}, valoresFila{nombreSemanal(j), palabra};
    for (int dia = 0; dia < 7; ++dia) {
      columnas.push_back("Dia" + std::to_string(dia + 1));
      // A pattern entry that points outside diarios is stored as an empty name.
      const int slot = periodos.patrones[j][size_t(dia)];
      valoresFila.push_back(slot >= 0 && size_t(slot) < diarios.size() ? nombreDiario(slot) : "");
    }
    bd.inserta("HorarioSemanal", columnas, valoresFila);
  }
  const std::int64_t id = bd.inserta("HorarioAnual", {"nombre", "tipo", "grupo"}, {nombre, palabra, palabraGrupo});
  // Set before the period rows, which use it as their idPadre; the annual row therefore has to be
  // inserted ahead of them.
  codigo = std::to_string(id);
  for (size_t p = 0; p < periodos.patronDePeriodo.size() && p < meses.size() && p < dias.size(); ++p)
    bd.inserta("HorarioAnualV", {"idPadre", "mes", "dia", "horarioSemanal"},
               {codigo, std::to_string(meses[p]), std::to_string(dias[p]),
                nombreSemanal(size_t(periodos.patronDePeriodo[p]))});
  return id;
}
