#pragma once
// A ventilation element: one air path of a space or wall (an open door, an open window,
// a leakage line, a crack or a flow given by a schedule), written as a
// VENTILATION-ELEMENT block. Every value stays whatever the type; only those of the
// type are written. Its catalogue owns it; it has no database row.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"

class Ventilacion : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 99;
  // The values start with this state word.
  static constexpr int kEstadoInicial = 0x20000000;

  explicit Ventilacion(std::string nombre);
  ~Ventilacion() override;

  // The factory builds ventilation elements from kind 99.
  static void Registra();

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Numbers are parsed from text in 0..4; a rejected one takes its default with a message.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // Ignored: numbers are set through text.
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  // The name's state, the numbers with their states, and the type, schedule and group
  // (without them a copy between catalogues would turn every element into an open door).
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

 private:
  struct Numero;
  static const Numero* Numeros();  // ends with an entry without name
  static const Numero* Busca(const std::string& propiedad);
  void Cuerpo(std::ostream& salida);

  int colorNombre = estadovalor::kPorDefecto;
  // A new element's values are the dictionary's; a block without a keyword leaves its value.
  std::string tipoVentilacion = declaracionesbdl::InicialTexto("VENTILATION-ELEMENT", "TYPE");
  int colorTipo = kEstadoInicial;
  float altura = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "HEIGHT");
  int colorAltura = kEstadoInicial;
  float anchura = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "WIDTH");
  int colorAnchura = kEstadoInicial;
  float coeDes = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "DISCHARGE-COEF");
  int colorCoeDes = kEstadoInicial;
  float facRed = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "AREA-FACTOR");
  int colorFacRed = kEstadoInicial;
  float altSuelo = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "Y");
  int colorAltSuelo = kEstadoInicial;
  float largo = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "LENGTH");
  int colorLargo = kEstadoInicial;
  float coeN = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "COEF-N");
  int colorCoeN = kEstadoInicial;
  float coeC = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "COEF-C");
  int colorCoeC = kEstadoInicial;
  float area = declaracionesbdl::InicialComo<float>("VENTILATION-ELEMENT", "AREA");
  int colorArea = kEstadoInicial;
  std::string horario;
  int colorHorario = kEstadoInicial;
};
