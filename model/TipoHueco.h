#pragma once
// Opening types of the library: an opening type (glass type, frame and its share, a
// cost figure), a set of up to three cases, a frame type and a glass type, each with its
// description block, and the two process-wide lists of frame and glass types by name.
#include <ostream>
#include <string>

#include "core/Contenedor.h"

class TipoHueco : public Contenedor {
 public:
  static constexpr int kTipo = 27;
  static void Registra();  // kinds 27, 28, 29 and 31 with the factory
  explicit TipoHueco(std::string nombre);
  ~TipoHueco() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void Muestra() override {}
  void Actualiza() override {}
  void LeeBDL(LeerBDL& lector) override;
  void LeeLibreria(LeerBDL&) override {}
  void LeeFicheroLibreria() override {}
  void EscribeBDL(std::ostream& salida) override;
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;
  void OperacionDeElemento() override {}
  void DameFilaMarco(ListaCadenas&) override {}
  void DameFilaAcristalamiento(ListaCadenas&) override {}

  int estadoBloque = estadovalor::kPorDefecto;
  std::string vidrio = "Otro";
  int colorVidrio = estadovalor::kPorDefecto;
  int colorMarco = estadovalor::kPorDefecto;
  int colorPorcentaje = estadovalor::kPorDefecto;
  float porcentaje = 3.0f;
  std::string marco = "Otro";
  float costeTH = 10.0f;
  int colorCosteTH = estadovalor::kPorDefecto;
};

class Caso : public Contenedor {
 public:
  static constexpr int kTipo = 28;
  explicit Caso(std::string nombre);
  ~Caso() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string&, float&) override {}
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void LeeLibreria(LeerBDL&) override {}
  void LeeFicheroLibreria() override {}
  void EscribeBDL(std::ostream& salida) override;
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;
  void OperacionDeElemento() override {}
  void DameFilaMarco(ListaCadenas&) override {}
  void DameFilaAcristalamiento(ListaCadenas&) override {}

  int estadoBloque = estadovalor::kPorDefecto;
  std::string casos[3] = {"Ninguno", "Ninguno", "Ninguno"};
  int colorCasos[3] = {estadovalor::kPorDefecto, estadovalor::kPorDefecto, estadovalor::kPorDefecto};
};

class MarcoK : public Contenedor {
 public:
  static constexpr int kTipo = 31;
  explicit MarcoK(std::string nombre);
  ~MarcoK() override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;

  float anchoPerfil = 0.0f;        // FRAME-WIDTH
  float infiltracion = 0.0f;       // INF-COEF
  float transmitancia = 0.0f;      // FRAME-CONDUCT
};

class Vidrio : public Contenedor {
 public:
  static constexpr int kTipo = 29;
  explicit Vidrio(std::string nombre);
  ~Vidrio() override;

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void LeeFicheroLibreria() override {}
  void EscribeBDL(std::ostream& salida) override;
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override;

  float factorSolar = 0.0f;  // SHADING-COEF
  int colorFactorSolar = estadovalor::kPorDefecto;
  float transmitancia = 0.0f;  // GLASS-CONDUCTANCE
  int colorTransmitancia = estadovalor::kPorDefecto;
};

// The frame types by name: the standard list "ListaMarEstandar" (kind 0) and the user
// list "ListaMarUsuario" (kind 2), each made on its first request.
class bdMarcosK : public Contenedor {
 public:
  explicit bdMarcosK(std::string nombre);
  ~bdMarcosK() override;
  static bdMarcosK* DameLista(unsigned char tipoLista);
};

// The glass types by name, with the same two lists and names.
class bdVidrios : public Contenedor {
 public:
  explicit bdVidrios(std::string nombre);
  ~bdVidrios() override;
  static bdVidrios* DameLista(unsigned char tipoLista);
};
