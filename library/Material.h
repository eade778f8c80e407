#pragma once
// One construction material of the library: a homogeneous layer described by its
// properties, or a layer given only by its thermal resistance. The materials
// catalogue owns it; closures name it and compute layer resistances from its values.
#include <string>

#include "core/ObjetoBase.h"

class Material : public ObjetoBase {
 public:
  // Letters with accents and "ñ" too, as every library element (formatolibreria::nombreValido).
  bool NombreValido(const std::string& nombrePropuesto) override;
  static constexpr int kTipo = 13;

  explicit Material(std::string nombre);
  ~Material() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;

  void LeeBDL(LeerBDL& lector) override;
  void LeeLibreria(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  using ObjetoBase::ImprimeElementoPDF;

  // The resistance from thickness and conductivity (10 with no conductivity), marked as
  // not typed by the user.
  void CalculaResistencia();

 private:
  void EscribeBloque(std::ostream& salida, bool formaLibreria);
  void PonNombre(const std::string& texto);
  // A picture named in a file: only its file name, inside the images folder.
  static std::string ImagenSegura(const std::string& texto);

  // The numeric properties: one row serves the getters, the number setter and both
  // readers, so a key and its field cannot drift apart between them.
  struct PropiedadReal {
    const char* clave;                // property key
    float Material::*campo;
    int Material::*estado;
    const char* claveBDL;             // key of the description block
    const char* claveLibreria;        // key of a library entry; nullptr: not read there
    int decimales;                    // text getter: fixed decimals, or -1 for "%g"
    bool conColor;                    // its state word is given by DameColor
    bool ponReal;                     // set by the number setter
  };
  static const PropiedadReal kReales[];
  static const PropiedadReal* BuscaReal(const std::string& clave);
  void LeeTipo(LeerBDL& lector, const char* clave);
  void LeeImagen(LeerBDL& lector);
  void LeeMarcas(LeerBDL& lector);

  int estadoNombre = estadovalor::kPorDefecto;
  std::string tipologia = "PROPIEDADES";
  int estadoTipologia = estadovalor::kPorDefecto;
  float espesor = 0.1f;
  int estadoEspesor = estadovalor::kPorDefecto;
  float calorEspecifico = 800.0f;
  int estadoCalorEspecifico = estadovalor::kPorDefecto;
  float conductividad = 0.6f;
  int estadoConductividad = estadovalor::kPorDefecto;
  float densidad = 1500.0f;
  int estadoDensidad = estadovalor::kPorDefecto;
  float factorDifusividadVapor = 1.0f;
  int estadoFactorDifusividadVapor = estadovalor::kPorDefecto;
  float resistividadVapor = 1.0f;
  int estadoResistividadVapor = estadovalor::kPorDefecto;
  float resistencia = 0.2f;
  int estadoResistencia = estadovalor::kPorDefecto;
  float espesorMinimo = 0.001f;
  int estadoEspesorMinimo = estadovalor::kPorDefecto;
  float espesorMaximo = 2.0f;
  int estadoEspesorMaximo = estadovalor::kPorDefecto;
  std::string imagen;
  int estadoImagen = estadovalor::kPorDefecto;
  bool cambioEspesor = true;
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoNombreCompleto = estadovalor::kPorDefecto;
};
