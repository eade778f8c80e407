#pragma once
// A special wall: the construction of an exterior wall that is no plain layered closure,
// two leaves with an air cavity between them (solar wall, ventilated facade, Trombe
// wall, dynamic wall) or a glazed gallery in front of the wall. It keeps the leaves, the
// cavity, the geometry and the summer operation, computes the equivalent parameters the
// engine is given (MurosEspecialesEquivalentes.cpp) and answers its properties by name.
// The one of an exterior wall is kept in bdMEspeciales under the wall's name followed
// by "111".
//
// Its geometric properties (polygon, origin, height, width, position, azimuth, tilt,
// angle, roof pond, Pdec, Air, kind) are the base wall's fields with their state words.
#include <cstdint>
#include <string>

#include "model/Muro.h"

class DocumentoMurosEspeciales;

namespace tiposmuroespecial {
// The five kinds (TipoElementoCA), as model text (Windows-1252).
const std::string& MuroSolar();
const std::string& FachadaVentilada();
const std::string& MuroTrombe();
const std::string& Parietodinamico();
const std::string& GaleriaAcristalada();
}  // namespace tiposmuroespecial

class MurosEspeciales : public Muro {
 public:
  static constexpr std::uint8_t kTipo = 100;

  explicit MurosEspeciales(std::string nombre);
  ~MurosEspeciales() override;

  static void Registra();

  using Muro::DameColor;
  using Muro::DameDescripcionElemento;
  using Muro::DameInformeDetallado;
  using Muro::DameInformeResumido;
  using Muro::DameLista;
  using Muro::DamePropiedad;
  using Muro::PonLista;
  using Muro::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Texts with the ranges and defaults of the form; a rejected value is reported and
  // sets the error flag (conErrores).
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // Stored as given, without range check and without touching any state word.
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;
  // Only "Capacidad" sets the capacity list (the layer lists the wall view also passes
  // by these names never reach it).
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;
  // The DESCRIP_CAPACIDAD_ADICIONAL block (MurosEspecialesBDL.cpp). The descriptions
  // are written freshly built, not stored. Reading passes the values through the text
  // setter: what is out of range takes its default, and the wall is pointed out.
  void EscribeBDL(std::ostream& salida) override;
  void LeeBDL(LeerBDL& bloque) override;
  // The MuroEspecial row (INFOESTANDAR and the name); its id.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;

  // ---- Descriptions (MurosEspecialesHtml.cpp), built in TextoHtml: the leaves, the
  // cavity and the geometry; the characterisation variables; the equivalence variables.
  std::string HtmlDatosHojas();
  // The exterior wall it stands on, named as the user named it: bdMEspeciales keeps
  // special walls under that name with "111" after it (otherwise its first 13 characters, as long
  // as the wall names the editor makes).
  std::string NombreMuro() const;
  std::string HtmlVariablesTrombe();
  std::string HtmlVariablesEquivalencia();

  // ---- Report pages: each rebuilds one description, stores it and prints it.
  void DameDescripcionElemento(DocumentoMurosEspeciales& documento);
  void DameInformeDetallado(DocumentoMurosEspeciales& documento);
  void DameInformeResumido(DocumentoMurosEspeciales& documento);
  // Lowered, each paragraph's title a level-1 heading and each row a table row.
  static void ImprimeHtmlPDF(const std::string& html, DocumentoMurosEspeciales& documento);

  bool EsGaleria() const { return tipoElementoCA == tiposmuroespecial::GaleriaAcristalada(); }

  // ---- Equivalent parameters (MurosEspecialesEquivalentes.cpp). A computation that
  // meets a zero width, area or resistance keeps every previous value and says so in the
  // check log.
  void CalculaResistenciasCamara();
  bool CalculaEquivalentesTrombe();
  bool CalculaEquivalentesMuroSolar();
  bool CalculaEquivalentesFachadaVentilada();
  bool CalculaEquivalentesParietodinamico();
  bool CalculaEquivalentesGaleria();
  // The cavity step and the operation of the wall's kind, or the gallery's alone.
  void CalculaEquivalentes();

  // ---- Leaves, constructions and colours.
  std::string construccionExt;
  int colorConstruccionExt = estadovalor::kPorDefecto;
  std::string construccionInt;
  int colorConstruccionInt = estadovalor::kPorDefecto;
  std::string suelo;
  int colorSuelo = estadovalor::kPorDefecto;
  std::string techo;
  int colorTecho = estadovalor::kPorDefecto;
  std::string colorExt, colorInt, colorSueloGal, colorTechoGal;
  int estadoColorExt = estadovalor::kPorDefecto, estadoColorInt = estadovalor::kPorDefecto;
  int estadoColorSuelo = estadovalor::kPorDefecto, estadoColorTecho = estadovalor::kPorDefecto;
  bool transparente = true;
  bool transparenteInt = false;
  float Uee = 0, U = 0, g = 0, ALPHAExt = 0, ALPHAInt = 0, ALPHASuelo = 0, ALPHATecho = 0, Efusividad = 0;
  int colorUee = estadovalor::kPorDefecto, colorU = estadovalor::kPorDefecto, colorG = estadovalor::kPorDefecto;
  int colorALPHAExt = estadovalor::kPorDefecto, colorALPHAInt = estadovalor::kPorDefecto;
  int colorALPHASuelo = estadovalor::kPorDefecto, colorALPHATecho = estadovalor::kPorDefecto;

  // ---- Cavity, geometry and summer operation.
  float Espesor = 0, Velocidad = 0, ReducVent = 0, AlturaEsp = 0, AlturaForm = 0, Ancho = 0, FS = 0;
  int colorEspesor = estadovalor::kPorDefecto, colorVelocidad = estadovalor::kPorDefecto;
  int colorReducVent = estadovalor::kPorDefecto, colorAlturaEsp = estadovalor::kPorDefecto;
  int colorFS = estadovalor::kPorDefecto;
  bool conveccion = false;
  bool camara = false;
  float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  int colorX1 = estadovalor::kPorDefecto, colorX2 = estadovalor::kPorDefecto;
  int colorY1 = estadovalor::kPorDefecto, colorY2 = estadovalor::kPorDefecto;
  bool lateralDerecho = false, lateralIzquierdo = false;

  // ---- Cavity resistances and equivalent parameters.
  float Rc = 0, Ree = 0, Rei = 0, h_r = 0, h_c = 0, R_vr = 0, U_e = 0, U_i = 0, R_absv_ext = 0, R_vent = 0, kappa = 0;
  float HCamara = 0, AreaCamara = 0, CaudalCamara = 0, U_cvVent = 0, As_cvVent = 0;
  float U_0 = 0, A_0 = 0, U_cvTotal = 0, A_cvTotal = 0, U_vent = 0, A_vent = 0, U_verano = 0, As_verano = 0;
  float h_cv_ext = 0, h_rv_ext = 0, ALPHA_v = 0, h_c0_ext = 0, h_r0_ext = 0, ALPHA_sv = 0;
  float h_cVerano = 0, h_rVerano = 0, ALPHAVerano = 0;

  // ---- Gallery: inputs the wall view prepares, results of CalculaEquivalentesGaleria.
  float R_sueloGal = 0, R_techoGal = 0, R_opacoGal = 0, R_semitranspGal = 0, R_MURO_BASE = 0, R_VENTANA_BASE = 0;
  float G_ventanasBase = 0, AreaOpacaBase = 0, AreaVentanasBase = 0;
  float R_EV_GAL = 0, ALPHA_V_GAL = 0, B_ALPHA_V = 0, FI_1_ALPHA_V = 0, FI_2_ALPHA_V = 0, H_OP_ALPHA_V = 0;
  float G_ventanasGal = 0;

  // ---- Descriptions and bookkeeping.
  std::string DATOSMESPECIAL, INFOESTANDAR, INFODETALLADA, TextoHtml;

 private:
  // The block's body: two leaves and their cavity, or a gallery (MurosEspecialesBDL.cpp).
  void EscribeHojasBDL(std::ostream& salida);
  void EscribeGaleriaBDL(std::ostream& salida);
  void LeeHojasBDL(const LeerBDL& cuerpo);
  void LeeGaleriaBDL(const LeerBDL& cuerpo);
  // After a read: the user is told which leaves and colours take the defaults, and every
  // value passes PonPropiedad, as a typed one does.
  void AvisaCerramientosPorDefecto();
  void CompruebaLeidos();
  bool AsignaRealConNombre(const std::string& propiedad, const std::string& valor);
  // What the computations write, kept to be put back when one cannot be finished.
  struct Resultados;
  Resultados Guarda() const;
  void Restaura(const Resultados& r);
  bool Finitos() const;
  bool Confirma(const Resultados& antes);
};
