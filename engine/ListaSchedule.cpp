/*
 * Turns the description's day, week and annual schedules into flat hourly arrays that are looked
 * up by name. The constructor reads the three kinds in that order, because each level stores its
 * references as indices into the list read before it. It then expands each annual schedule through
 * those indices into 8760 values and slides the run's hours to the front. Lookups hand out
 * pointers into these arrays, so callers depend on the list staying alive.
 */
#include "engine/ListaSchedule.h"

#include <algorithm>

#include "core/Texto1252.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"

namespace motor {

namespace {

const char* const kTipoDiario = "DAY-SCHEDULE-PD";
const char* const kTipoSemanal = "WEEK-SCHEDULE-PD";
const char* const kTipoAnual = "SCHEDULE-PD";

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

ListaSchedule* instancia = nullptr;

void comprueba(bool ok, const std::string& mensaje) {
  if (!ok) Global2::FallaFatal(mensaje);
}

// Names of every object of a type, in text order.
std::vector<std::string> nombres(LeerBDL& bdl, const char* tipo) {
  std::vector<std::string> lista(static_cast<size_t>(std::max(0, bdl.CuentaObjetos(tipo))));
  bdl.Rebobina();
  for (auto& nombre : lista) bdl.SiguienteNombre(nombre, tipo);
  return lista;
}

// First entry whose name equals nombre exactly, or -1.
template <class T>
int indice(const std::vector<T>& lista, const std::string& nombre) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].nombre == nombre) return int(i);
  return -1;
}

}  // namespace

ListaSchedule::ListaSchedule(LeerBDL* bdl) {
  // Without a reader the three lists stay empty and Busca returns null for any name.
  if (!bdl) return;
  leeDiarios(*bdl);
  leeSemanales(*bdl);
  leeAnuales(*bdl);
  for (auto& anual : anuales) expande(anual);
}

ListaSchedule::~ListaSchedule() {
  if (instancia == this) instancia = nullptr;
}

ListaSchedule* ListaSchedule::DameInstancia() { return instancia; }
void ListaSchedule::PonInstancia(ListaSchedule* lista) { instancia = lista; }

void ListaSchedule::leeDiarios(LeerBDL& bdl) {
  for (const auto& nombre : nombres(bdl, kTipoDiario)) {
    LeerBDL objeto(bdl, kTipoDiario, nombre);
    comprueba(objeto.DameTexto() != nullptr, "No se encuentra: " + nombre);
    std::vector<float> valores;
    // The size test guards the copy of 24 values below; a zero return alone is not taken as proof
    // that so many were read.
    comprueba(objeto.LeeValoresSchedule("VALUES", kHorasDia, valores) == 0 && valores.size() >= kHorasDia,
              "Error leyendo schedule diario " + nombre);
    Diario d;
    d.nombre = nombre;
    std::copy_n(valores.begin(), kHorasDia, d.valores.begin());
    diarios.push_back(d);
  }
}

void ListaSchedule::leeSemanales(LeerBDL& bdl) {
  for (const auto& nombre : nombres(bdl, kTipoSemanal)) {
    LeerBDL objeto(bdl, kTipoSemanal, nombre);
    comprueba(objeto.DameTexto() != nullptr, "No se encuentra: " + nombre);
    std::vector<std::string> dias;
    const int n = objeto.LeeListaCadenas("DAY-SCHEDULES", dias);
    comprueba(n > 0 && !dias.empty(), "Error leyendo schedule semanal " + nombre);
    std::vector<int> listados;
    // The check covers names past the seventh too, so an unknown one there still ends the run
    // although it would not be used.
    for (const auto& d : dias) {
      listados.push_back(indice(diarios, d));
      comprueba(listados.back() >= 0, "No se encuentra el schedule diario " + d);
    }
    // With two names listed, day type 0 takes the first and types 1 to 6 take the second.
    Semanal s;
    s.nombre = nombre;
    // Day types after the last one listed repeat it; names past the seventh are not used.
    for (int tipo = 0; tipo < kTiposDia; ++tipo)
      s.diarios[size_t(tipo)] = listados[std::min(size_t(tipo), listados.size() - 1)];
    semanales.push_back(s);
  }
}

void ListaSchedule::leeAnuales(LeerBDL& bdl) {
  for (const auto& nombre : nombres(bdl, kTipoAnual)) {
    Anual a;
    a.nombre = nombre;
    a.valores = Global2::DameInstancia() ? Global2::DameInstancia()->NuevoVectorReal(kHoras)
                                         : std::vector<float>(kHoras, 0.0f);
    LeerBDL objeto(bdl, kTipoAnual, nombre);
    comprueba(objeto.DameTexto() != nullptr, "No se encuentra: " + nombre);
    std::vector<std::string> semanas;
    comprueba(objeto.LeeListaCadenas("WEEK-SCHEDULES", semanas) >= 0, "Error leyendo schedule anual " + nombre);
    std::vector<float> meses, dias;
    comprueba(objeto.LeeListaReales("MONTH", meses) >= 0, "Error leyendo meses en schedule anual " + nombre);
    // The DAY list sets the number of periods. It may not be empty, because expande falls back on
    // the last period and needs at least one.
    comprueba(objeto.LeeListaReales("DAY", dias) >= 0 && !dias.empty(),
              "Error leyendo dias en schedule anual " + nombre);
    // Every period needs its end month (1 to 12) and its week schedule.
    comprueba(semanas.size() >= dias.size(), "Error leyendo schedule anual " + nombre);
    comprueba(meses.size() >= dias.size(), "Error leyendo meses en schedule anual " + nombre);
    for (size_t i = 0; i < dias.size(); ++i) {
      Periodo p;
      p.mes = int(meses[i]);
      p.dia = int(dias[i]);
      comprueba(p.mes >= 1 && p.mes <= 12, "Error leyendo meses en schedule anual " + nombre);
      p.semanal = indice(semanales, semanas[i]);
      comprueba(p.semanal >= 0, "No se encuentra el schedule semanal " + semanas[i]);
      a.periodos.push_back(p);
    }
    anuales.push_back(std::move(a));
  }
}

// Period ends become 0-based days: 31 January gives 30 and 28 February gives 31 + 27 = 58, so days
// 0 to 30 follow the first period and 31 to 58 the second. The first end that reaches the day
// wins, so periods must be listed in date order; one that ends before its predecessor is never
// chosen by this search.
void ListaSchedule::expande(Anual& anual) const {
  std::vector<int> finPeriodo;  // 0-based day of the year of each period's end
  for (const auto& p : anual.periodos) {
    int antes = 0;
    for (int m = 1; m < p.mes; ++m) antes += kDiasMes[m - 1];
    finPeriodo.push_back(p.dia - 1 + antes);
  }
  for (int dia = 0; dia < kDias; ++dia) {
    size_t periodo = anual.periodos.size() - 1;  // no end date reaches the day: the last one
    for (size_t i = 0; i < finPeriodo.size(); ++i)
      if (finPeriodo[i] >= dia) {
        periodo = i;
        break;
      }
    // The day type is the day of the year modulo 7, so day 0 uses type 0 and day 8 uses type 1.
    const Semanal& semana = semanales[size_t(anual.periodos[periodo].semanal)];
    const Diario& d = diarios[size_t(semana.diarios[size_t(dia % kTiposDia)])];
    std::copy(d.valores.begin(), d.valores.end(), anual.valores.begin() + dia * kHorasDia);
  }

  // Run window first: index 0 is the run's first hour.
  const Global2* g = Global2::DameInstancia();
  const int inicial = g ? std::clamp(g->horaInicial, 0, kHoras - 1) : 0;
  const int ultima = g ? std::clamp(g->horaFinal, inicial, kHoras - 1) : kHoras - 1;
  // Hours 4344 to 4367 would move to 0 to 23, and what follows keeps its old values. std::copy
  // accepts this overlap because the destination starts before the source, which is not so when
  // inicial is 0.
  if (inicial > 0)
    std::copy(anual.valores.begin() + inicial, anual.valores.begin() + ultima + 1, anual.valores.begin());
}

bool ListaSchedule::SinNombre(const std::string& nombre) {
  // The quotes go first, then the blanks inside them, so a quoted blank also means no schedule.
  // Only these two spellings of the word count.
  std::string n = nombre;
  if (n.size() >= 2 && n.front() == '"' && n.back() == '"') n = n.substr(1, n.size() - 2);
  while (!n.empty() && n.back() == ' ') n.pop_back();
  while (!n.empty() && n.front() == ' ') n.erase(0, 1);
  return n.empty() || n == "Ninguno" || n == "NINGUNO";
}

const float* ListaSchedule::BuscaNombrado(const LeerBDL& bloque, std::string_view clave,
                                          const std::string& nombre) const {
  if (SinNombre(nombre)) return nullptr;
  if (const float* s = Busca(nombre)) return s;
  std::string c(clave);
  while (!c.empty() && c.back() == ' ') c.pop_back();
  Global2::FallaFatal(bloque.LugarClave(clave) + ": " + c + " = " + nombre +
                      texto1252::desdeUtf8(": no hay ningún horario anual (SCHEDULE-PD) con ese nombre") + "\n");
}

const float* ListaSchedule::Busca(const std::string& nombre) const {
  const int i = indice(anuales, nombre);
  return i < 0 ? nullptr : anuales[size_t(i)].valores.data();
}

}  // namespace motor
