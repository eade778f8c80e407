#pragma once
// Every schedule of the description (day, week and annual), each annual schedule
// expanded to one value per hour of the run, looked up by its quoted name.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

class LeerBDL;

class ListaSchedule {
 public:
  static constexpr int kDias = 365;
  static constexpr int kHoras = 8760;
  static constexpr int kHorasDia = 24;
  static constexpr int kTiposDia = 7;

  // Reads and expands every schedule of the reader's text; a broken schedule ends the run.
  explicit ListaSchedule(LeerBDL* bdl);
  ~ListaSchedule();

  ListaSchedule(const ListaSchedule&) = delete;
  ListaSchedule& operator=(const ListaSchedule&) = delete;

  // The run's schedules; null until the driver sets them.
  static ListaSchedule* DameInstancia();
  static void PonInstancia(ListaSchedule* lista);

  // Hourly values of the annual schedule named nombre (quotes included), index 0 being
  // the run's first hour; null when no annual schedule bears that name.
  const float* Busca(const std::string& nombre) const;
  // The schedule that key clave of bloque names (its value nombre): null when the name
  // means none ("Ninguno" or empty); a name no annual schedule carries ends the run
  // with the place, the key and the name.
  const float* BuscaNombrado(const LeerBDL& bloque, std::string_view clave, const std::string& nombre) const;
  static bool SinNombre(const std::string& nombre);

  int NumeroDiarios() const { return static_cast<int>(diarios.size()); }
  int NumeroSemanales() const { return static_cast<int>(semanales.size()); }
  int NumeroAnuales() const { return static_cast<int>(anuales.size()); }

 private:
  struct Diario {
    std::string nombre;
    std::array<float, kHorasDia> valores{};
  };
  struct Semanal {
    std::string nombre;
    std::array<int, kTiposDia> diarios{};  // day schedule of each day type
  };
  struct Periodo {
    int mes = 12;  // end month, 1..12
    int dia = 31;  // end day, 1..31
    int semanal = 0;
  };
  struct Anual {
    std::string nombre;
    std::vector<Periodo> periodos;
    std::vector<float> valores;  // one per hour, run window first
  };

  void leeDiarios(LeerBDL& bdl);
  void leeSemanales(LeerBDL& bdl);
  void leeAnuales(LeerBDL& bdl);
  void expande(Anual& anual) const;

  std::vector<Diario> diarios;
  std::vector<Semanal> semanales;
  std::vector<Anual> anuales;
};

}  // namespace motor
