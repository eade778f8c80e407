#pragma once
// An annual schedule: for each day of a 365-day year the slot (0-9) of one of its own
// daily profiles. Weekly schedules and periods are not kept: the block reader resolves
// them into the day map, and every writer derives them again from it.
//
// Day index d (0 = 1 January) falls on weekday d mod 7, weekday 0 being the first day
// of a weekly schedule (Monday).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class HorarioAnual : public ObjetoBase {
 public:
  static constexpr int kTipo = 33;
  static constexpr int kDias = 365;
  static constexpr int kSlots = 10;  // slots the lists and writers use
  static constexpr int kFilas = 12;  // room kept for the day profiles
  static constexpr int kHoras = 24;

  explicit HorarioAnual(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  using ObjetoBase::LeeBDLAmpliado;
  using ObjetoBase::EscribeBDL;
  using ObjetoBase::EscribeBDLLibreria;

  std::array<std::int32_t, kDias> diaAnual{};
  std::array<std::int32_t, kFilas> indiceDiario{};
  std::array<std::array<float, kHoras>, kFilas> valores{};
  ListaCadenas diarios;  // slot names; empty or one blank marks a free slot
  // "FRACCIÓN"/"FRACTION", "TEMPERATURA"/"TEMPERATURE", anything else on/off. Hides
  // the kind code ObjetoBase::tipo (reach it by DameTipo). The group is ObjetoBase::grupo.
  std::string tipo;
  std::vector<std::int32_t> meses;  // end month of each period
  std::vector<std::int32_t> dias;   // end day of month of each period
  std::int32_t numMeses = 1;
  std::int32_t numDias = 1;
  std::string codigo;
  int estadoTipo = estadovalor::kPorDefecto;
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoMeses = estadovalor::kPorDefecto;
  int estadoDias = estadovalor::kPorDefecto;
  int estadoSemanas = estadovalor::kPorDefecto;
  float caudal = 1.0f;  // scales the values of a "Ventilación-Espacio" schedule
  int estadoCaudal = estadovalor::kPorDefecto;

  // ---- Properties.
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;  // "HR"
  void PonPropiedad(const std::string& propiedad, bool valor) override;
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;
  void Copia(ObjetoBase* origen) override;

  // ---- SCHEDULE-PD block, with the weekly and daily lists of the given list kind
  // already filled from the same description. The one-argument form takes the kind
  // of the list that holds the schedule.
  void LeeBDLAmpliado(LeerBDL& lector, unsigned char tipoLista);
  void LeeBDLAmpliado(LeerBDL& lector) override;

  // ---- Record of HAnual.bin; a record cut short or out of range sets failbit.
  void EscribeFichero(std::ostream& salida) override;
  void LeeFichero(std::istream& entrada) override;

  // ---- Description text (i: position in its list).
  // Project form; writes nothing in the demand and peak-load edition when unused.
  void EscribeBDLLibreria(std::ostream& salida, int posicion, unsigned char tipoLista);
  // Peak-load form: the year sampled by 24 weeks.
  void EscribeBDLIndice(std::ostream& salida, int posicion);
  // Export form for the outside certification program.
  void EscribeBDL(std::ostream& salida, int posicion);

  // ---- Calendar of a 365-day year.
  static int DiaDelAnio(int diaMes, int mes);
  static void DiaMes(int dia, int& diaMes, int& mes);
  // "PP" program, "CC" capacities, "VV" ventilation, "SS" every other list.
  static std::string Etiqueta(unsigned char tipoLista);

  // Week patterns and periods of the day map (the list order of the patterns, and
  // for each period the pattern it follows); replaces meses and dias.
  struct Periodos {
    std::vector<std::array<int, 7>> patrones;
    std::vector<int> patronDePeriodo;
  };
  Periodos DerivaPeriodos();
  Periodos DerivaPeriodosPunta();

  bool SlotUsado(int k) const;

  // ---- Report page: heading, the hourly tables of each slot, the calendar of the year.
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;
  void EscribePDF(DocumentoPDF& documento);
  // ---- Project-database rows (i: position in its list): daily, weekly, annual and
  // period rows; codigo takes the annual row's id.
  std::int64_t EscribeSQL(BaseDatosSQLite& bd, std::int64_t idPadre, int posicion);
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

 private:
  enum class Forma { Proyecto, Punta, Exportacion };
  void EscribeTexto(std::ostream& salida, int posicion, unsigned char tipoLista, Forma forma);
  std::string QuitaPrefijo(const std::string& nombreSlot) const;
  // Steps of LeeBDLAmpliado.
  void LeePeriodos(LeerBDL& lector, size_t n);
  int SlotLeido(const std::array<bool, kFilas>& marcado, const std::string& nd) const;
  void CargaDiarios(const ListaCadenas& semanales, unsigned char tipoLista, std::array<bool, kFilas>& marcado);
  void MapaDeDias(const ListaCadenas& semanales, unsigned char tipoLista, const std::array<bool, kFilas>& marcado);
};
