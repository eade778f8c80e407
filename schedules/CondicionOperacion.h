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

#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"

class bdHorariosAnuales;
class bdDescripcionCondicion;

class CondicionOperacion : public ObjetoBase {
 public:
  static constexpr int kTipo = 36;
  // The object kinds of its two blocks.
  static constexpr const char* kEspacio = "SPACE-CONDITIONS";
  static constexpr const char* kSistema = "SYSTEM-CONDITIONS";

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
  // The label of an INF-METHOD code; any other text: "Vent/Inf según Ocupación".
  static std::string EtiquetaMetodo(const std::string& codigo);
  // The space kind of a TYPE code; any other text: "Ninguno".
  static std::string TipoEspacioDelCodigo(const std::string& codigo);

  // ---- Fields (model texts in Windows-1252).
  std::string nombreEspacio;
  std::string nombreSistema;
  std::string nombreV;
  int estadoNombreV = 0;
  float area = 0;
  // A new condition's values are the dictionary's; a block without a keyword leaves its value.
  std::string horarioOcupacion;
  std::string descripcionOcupacion;
  float valorOcupacion = declaracionesbdl::InicialComo<float>(kEspacio, "NUMBER-OF-PEOPLE");
  float latenteOcupacion = declaracionesbdl::InicialComo<float>(kEspacio, "PEOPLE-HG-LAT");
  float convectivoOcupacion = 40.79f;
  float radianteOcupacion = 31;
  float potenciaOcupacion = 117.21f;
  float splitOcu = 0.4f;
  bool persona = true;
  std::string horarioIluminacion;
  float valorIluminacion = declaracionesbdl::InicialComo<float>(kEspacio, "LIGHTING-KW");
  std::string tipoIluminacion;
  bool kwIlu = true;
  float splitIlu = declaracionesbdl::InicialComo<float>(kEspacio, "LIGHTING-SPLIT-CR");
  float horasIluminacion = declaracionesbdl::InicialComo<float>(kEspacio, "LIGHTING-HOURS-ON");
  int estadoHorasIluminacion = 0;
  std::string horarioEquipo;
  std::string descripcionEquipo;
  float valorEquipo = declaracionesbdl::InicialComo<float>(kEspacio, "EQUIPMENT-KW");
  float potenciaEquipo = 5;
  float latenteEquipo = declaracionesbdl::InicialComo<float>(kEspacio, "EQUIP-LATENT");
  float convectivoEquipo = 30;
  float radianteEquipo = 60;
  bool kwEqu = true;
  float mobiliario = declaracionesbdl::InicialComo<float>(kEspacio, "FURN-FRACTION");
  float pesoMobiliario = declaracionesbdl::InicialComo<float>(kEspacio, "FURN-WEIGHT");
  std::string horarioInfiltracion;
  float renovacion = declaracionesbdl::InicialComo<float>(kEspacio, "AIR-CHANGES/HR");
  float caudalInfiltracion = declaracionesbdl::InicialComo<float>(kEspacio, "INF-FLOW/AREA");
  std::string metodoInfiltracion;
  bool caudal = true;
  float fraccionSolar = declaracionesbdl::InicialComo<float>(kEspacio, "FRACCION-SOLAR-SUELO");
  std::string horarioMaximo;
  std::string horarioMinimo;
  std::string horarioFuncionamiento;
  std::string tipoEspacio;
  std::string condicionCTE;
  std::string cargaPunta;
  float temperaturaInvierno = declaracionesbdl::InicialComo<float>(kEspacio, "PEAK-LOAD-TEMP-W");
  float temperaturaVerano = declaracionesbdl::InicialComo<float>(kEspacio, "PEAK-LOAD-TEMP-S");
  float calefaccion = declaracionesbdl::InicialComo<float>(kEspacio, "HEATING-PONDERATION");
  float refrigeracion = declaracionesbdl::InicialComo<float>(kEspacio, "COOLING-PONDERATION");
  int nivel = declaracionesbdl::InicialComo<int>(kEspacio, "MET-LEVEL");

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
