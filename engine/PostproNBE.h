#pragma once
// The results report: the hourly heat balance of every habitable, conditioned zone
// (the zones' "E%03d.txt" files, or their in-memory records in Tarvo runs) split month
// by month into heating and cooling demand, by heat-flow component and by envelope
// element, then the building's annual and monthly demand per m² and its zone table.
// The main program and the averaging program read it line by line.
//
// Written next to the description in the results directory with the extension "res":
// Windows-1252 text with CRLF line ends, every number as "%f". The file is created (and
// truncated) on construction and filled when Procesa ends, so a run that stops on the
// way leaves it empty, never half written. Heating is negative, cooling positive.
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Ficheros.h"

namespace motor {

class EdificioSalidas;
class Elemento;
class Zona;

class PostproNBE {
 public:
  static constexpr int kComponentes = 10;
  static constexpr int kValoresHora = 16;
  // Month ends in hours from the first hour of the run.
  static constexpr int kFinesMes[12] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

  // Positive and negative parts of a sum.
  struct Par {
    float positivo = 0.0f;
    float negativo = 0.0f;
  };
  // Ten component pairs and one pair per element of the zone.
  struct Grupo {
    std::array<Par, kComponentes> componentes{};
    std::vector<Par> elementos;
  };
  // One hour of a zone file: hour, state, conditioning mark, ten components, three more.
  struct Hora {
    int numero = 0, estado = 0, marca = 0;
    std::array<float, 13> valores{};
  };

  // ruta: the description's name in the results directory; its extension becomes "res"
  // in place. A report that cannot be created ends the run (exit code 3).
  PostproNBE(std::string& ruta, const EdificioSalidas& edificio);
  ~PostproNBE();

  PostproNBE(const PostproNBE&) = delete;
  PostproNBE& operator=(const PostproNBE&) = delete;

  void Procesa();

  // ---- Steps ----
  void CuentaZonasPlanta(int planta, int* total, int* fuera) const;
  void AbreFicheroZona(int zona);
  // A zone file that is missing, short or malformed ends the run (exit code 3).
  void LeeHora(int zona, int hora, Hora& h);
  void AcumulaHora(Grupo& grupo, int zona, int hora, const Hora& h);
  void RepartePeriodo(float fh, float fc, int mes);
  void AsignaPeriodo(bool calefaccion, int mes);
  void AnulaGrupo(Grupo& grupo) const;
  bool EsComponente(const Zona& zona, int elemento) const;
  void EscribeZona(int zona);
  void EscribeComponentes(int zona);
  void EscribeEdificio();
  void BorraFicheroZona(int zona) const;

  // Read access for tests: slot 0 the year, 1 to 12 the months (Wh/m², Wh for the
  // building).
  const std::array<float, 13>& CalefaccionZona(int zona) const { return calefaccionZona_[size_t(zona)]; }
  const std::array<float, 13>& RefrigeracionZona(int zona) const { return refrigeracionZona_[size_t(zona)]; }
  const std::array<float, 13>& CalefaccionEdificio() const { return calefaccionEdificio_; }
  const std::array<float, 13>& RefrigeracionEdificio() const { return refrigeracionEdificio_; }
  const std::string& DameRuta() const { return ruta_; }

 private:
  // Name, floor area and marks: the zone's in the transfer-function methods, else the
  // zone air node's.
  struct DatosZona {
    std::string nombre;
    float area = 0.0f;
    bool habitable = false, acondicionada = false;
  };
  DatosZona datos(int zona) const;
  bool usaZona() const;
  bool incluida(int zona) const;
  bool habitable(int codigo) const;
  void procesaZona(int zona);
  void cierraMes(int zona, int hora);
  void demandaMinima(int zona);
  void lineaComponentes(const char* concepto, const Par& cal, const Par& ref);
  void acumulaComponentes(Grupo& grupo, const Hora& h);
  // The elements' share of hours desde..hasta - 1, each hour into the group grupos[hora]
  // names (none, cooling, heating or free): element by element, each one's hours in
  // their order, as AcumulaHora adds them hour by hour.
  void acumulaElementos(int zona, int desde, int hasta, const std::vector<signed char>& grupos);
  [[noreturn]] void fallaZona(const std::string& detalle) const;

  const EdificioSalidas& edificio_;
  std::string ruta_;
  ficheros::SalidaAtomica fichero_;
  std::string informe_;
  bool tarvo_ = false;
  int numHoras_ = 0;

  // The zone file being read.
  std::ifstream zona_;
  std::string rutaZona_;
  int lineaZona_ = 0;

  std::array<float, 13> calefaccionEdificio_{}, refrigeracionEdificio_{};
  std::vector<std::array<float, 13>> calefaccionZona_, refrigeracionZona_;
  Grupo grupoC_, grupoH_, grupoF_;  // cooling, heating and free hours of the month
  Grupo calefaccion_, refrigeracion_;
  float sc_ = 0.0f, sh_ = 0.0f, sf_ = 0.0f;
  int mes_ = 0;
  std::vector<char> componentes_;  // the zone's elements that EsComponente passes
  // What the hourly sums take of each such element, fixed for the whole zone (its
  // faces, kind and channel), for the zone zonaElementos_.
  struct ElementoZona {
    size_t j = 0;
    Elemento* e = nullptr;
    bool entreZonas = false, entreHabitables = false, hueco = false, camara = false;
    float area = 0.0f;
  };
  std::vector<ElementoZona> elementosZona_;
  int zonaElementos_ = -1;
  // The edition rows of the zone zonaFilas_ (Tarvo), read back from the zone.
  std::vector<float> filas_;
  int zonaFilas_ = -1;
  void preparaElementos(int zona);
  // Per hour of the run whether it lies in a heating and in a cooling month.
  std::vector<char> mesCalefaccion_, mesRefrigeracion_;
};

}  // namespace motor
