#pragma once
// An operating condition: how a type of space is used and conditioned (occupants,
// lighting, equipment, furniture, ventilation and infiltration, solar share on the
// floor, set-point and operation schedules, peak-load settings). Spaces name it; it is
// written as a SPACE-CONDITIONS block followed by a SYSTEM-CONDITIONS block.
//
// Property keys are UTF-8; values are model texts (Windows-1252 bytes).
#include <iosfwd>
#include <cstdint>
#include <string>

#include "core/ObjetoBase.h"

class bdHorariosAnuales;
class bdDescripcionCondicion;

class CondicionOperacion : public ObjetoBase {
 public:
  static constexpr int kTipo = 36;

  explicit CondicionOperacion(std::string nombre);
  ~CondicionOperacion() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  using ObjetoBase::EscribeBDLLibreria;

  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;  // "Área"
  void PonPropiedad(const std::string& propiedad, bool valor) override;   // "Utilizado"

  void Copia(ObjetoBase* origen) override;
  // The operating-condition window shows the condition, reads it back and refreshes its
  // enabling; nothing happens when no window is installed.
  void Muestra() override;
  void Actualiza() override;
  void PintaFormulario() override;
  // "Ocupación" or "Equipo" (UTF-8): that total becomes latent + radiant + convective.
  void SumaPotencias(const std::string& parte);

  // The SPACE-CONDITIONS and SYSTEM-CONDITIONS pair, after Comprueba. Line ends "\n".
  void EscribeBDLLibreria(std::ostream& salida, bool ponderacion);
  void EscribeBDLLibreria(std::ostream& salida) override;
  // The lines of a space of known area ("Área"), most of them commented out.
  void EscribeBDLCondiciones(std::ostream& salida, unsigned char opcion) override;
  void LeeBDLOcupacion(LeerBDL& lector) override;
  void LeeBDLTemperaturas(LeerBDL& lector) override;
  // Records missing schedules in the check log and marks the named ones used.
  void Comprueba();

  // The condition's lines in the report: name, occupants, lighting, equipment,
  // infiltration and conditioning, one property per line.
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;
  // One row of the table CondicionOperacion; the new row's id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  // Labels and their codes in the blocks.
  static std::string CodigoLuminaria(const std::string& etiqueta);  // unknown: INCAND
  static std::string EtiquetaLuminaria(const std::string& codigo);  // unknown: empty
  static float RepartoLuminaria(const std::string& etiqueta);
  static std::string CodigoMetodo(const std::string& etiqueta);

  // ---- Fields (model texts in Windows-1252).
  std::string nombreEspacio;
  std::string nombreSistema;
  std::string nombreV;
  int estadoNombreV = 0;
  float area = 0;
  std::string horarioOcupacion;
  std::string descripcionOcupacion;
  float valorOcupacion = 1;
  float latenteOcupacion = 45.42f;
  float convectivoOcupacion = 40.79f;
  float radianteOcupacion = 31;
  float potenciaOcupacion = 117.21f;
  float splitOcu = 0.4f;
  bool persona = true;
  std::string horarioIluminacion;
  float valorIluminacion = 0.05f;
  std::string tipoIluminacion;
  bool kwIlu = true;
  float splitIlu = 0.2f;
  float horasIluminacion = 0;
  int estadoHorasIluminacion = 0;
  std::string horarioEquipo;
  std::string descripcionEquipo;
  float valorEquipo = 0.05f;
  float potenciaEquipo = 5;
  float latenteEquipo = 10;
  float convectivoEquipo = 30;
  float radianteEquipo = 60;
  bool kwEqu = true;
  float mobiliario = 0.5f;
  float pesoMobiliario = 0;
  std::string horarioInfiltracion;
  float renovacion = 0.5f;
  float caudalInfiltracion = 0;
  std::string metodoInfiltracion;
  bool caudal = true;
  float fraccionSolar = 0.6f;
  std::string horarioMaximo;
  std::string horarioMinimo;
  std::string horarioFuncionamiento;
  std::string tipoEspacio;
  std::string condicionCTE;
  std::string cargaPunta;
  float temperaturaInvierno = 10;
  float temperaturaVerano = 30;
  float calefaccion = 1;
  float refrigeracion = 1;
  int nivel = 1;

  // State words, one per valued property, in this order.
  enum Estado {
    eNombre, eHorarioOcupacion, eDescripcionOcupacion, eValorOcupacion, eLatenteOcupacion,
    eConvectivoOcupacion, eRadianteOcupacion, ePotenciaOcupacion, eHorarioIluminacion,
    eValorIluminacion, eTipoIluminacion, eSplitIlu, eHorarioEquipo, eDescripcionEquipo, eValorEquipo,
    ePotenciaEquipo, eLatenteEquipo, eConvectivoEquipo, eRadianteEquipo, ePesoMobiliario,
    eHorarioInfiltracion, eRenovacion, eCaudal, eMetodoInfiltracion, eFraccionSolar,
    eHorarioFuncionamiento, eHorarioMaximo, eHorarioMinimo, eTipoEspacio, eCondicionCTE, eCargaPunta,
    eTemperaturaInvierno, eTemperaturaVerano, eCalefaccion, eRefrigeracion, kEstados
  };
  int estados[kEstados];

  bdHorariosAnuales* horariosAnuales = nullptr;     // not owned
  bdDescripcionCondicion* descripciones = nullptr;  // not owned

 private:
  void EscribeEspacio(std::ostream& salida, bool ponderacion);
  void EscribeSistema(std::ostream& salida, bool ponderacion);
};
