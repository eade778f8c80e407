/*
 * Keeps four settings of its own (return air flow, free cooling, heat recovery and its efficiency)
 * on top of what SIS_Multizona_CD holds. Values enter and leave as text through PonPropiedad and
 * DamePropiedad, and keys not handled here go on to the base class. The same members are then
 * formatted separately for the name and value pairs of Propios, the simulator's XML and the PDF
 * listing, so a new setting has to be added in each of those places.
 */
#include "systems/SIS_Multizona_CD2.h"

#include <pugixml.hpp>
#include <utility>

#include "core/ValidacionSistemas.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;
using textosnumero::General;

SIS_Multizona_CD2::SIS_Multizona_CD2(std::string n)
    : SIS_Multizona_CD(std::move(n), Variante{kTipo, "Climatización multizona por conductos", "QytMT",
                                              "SIS_MULTIZONA_CD2", "SIS_Multizona_CD2", "SIS_Multizona_CD2Zonas",
                                              "SIS_Multizona_CD2Equipo"}) {}

// Numbers go through AsignaCampo, but the two option texts are stored exactly as received.
// "EquipoAcumulador" is stopped here, so the base class never sees it.
void SIS_Multizona_CD2::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "vRetorno")
    AsignaCampo(vRetorno, estado, valor, "SIS_MULTIZONA_CD2", "vRetorno", 0.0f);
  else if (clave == "enfriamientoGratuito")
    enfriamientoGratuito = valor;
  else if (clave == "recuperacionCalor")
    recuperacionCalor = valor;
  else if (clave == "eficienciaRecuperador")
    AsignaCampo(eficienciaRecuperador, estado, valor, "SIS_MULTIZONA_CD2", "eficienciaRecuperador", 0.0f);
  else if (clave != "EquipoAcumulador")
    SIS_Multizona_CD::PonPropiedad(clave, valor);
}

// The numbers come out with a fixed count of decimals, so a value with more decimals than that
// does not survive a trip through this text.
void SIS_Multizona_CD2::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "vRetorno")
    valor = Fijo(vRetorno, 3);
  else if (clave == "enfriamientoGratuito")
    valor = enfriamientoGratuito;
  else if (clave == "recuperacionCalor")
    valor = recuperacionCalor;
  else if (clave == "eficienciaRecuperador")
    valor = Fijo(eficienciaRecuperador, 2);
  else
    SIS_Multizona_CD::DamePropiedad(clave, valor);
}

std::vector<SIS_Multizona_CD::Propio> SIS_Multizona_CD2::Propios(bool baseDatos) const {
  // Database texts have five fixed decimals; other callers get the General form. The two option
  // texts are the same for both.
  auto real = [baseDatos](float v) { return baseDatos ? Fijo(v, 5) : General(v); };
  return {{"vRetorno", real(vRetorno)},
          {"enfriamientoGratuito", enfriamientoGratuito},
          {"recuperacionCalor", recuperacionCalor},
          {"eficienciaRecuperador", real(eficienciaRecuperador)}};
}

// Positions 0 to 6 must stay consecutive: InsertaTexto places each element before the child now at
// that index, so the seven end up in this order ahead of whatever EscribeElementoSistema had
// already put there.
void SIS_Multizona_CD2::EscribeXMLSistema(pugi::xml_node& padre) {
  pugi::xml_node e = EscribeElementoSistema(padre, nombre);
  // Text values are written inside literal double quotes and numbers without them; an empty text
  // becomes just the pair of quotes.
  auto entreComillas = [](const std::string& s) { return "\"" + s + "\""; };
  InsertaTexto(e, 0, "vRetorno", General(vRetorno));
  InsertaTexto(e, 1, "enfriamientoGratuito", entreComillas(enfriamientoGratuito));
  InsertaTexto(e, 2, "recuperacionCalor", entreComillas(recuperacionCalor));
  InsertaTexto(e, 3, "eficienciaRecuperador", General(eficienciaRecuperador));
  InsertaTexto(e, 4, "zonaControl", entreComillas(zonaControl));
  InsertaTexto(e, 5, "multiplicador", std::to_string(multiplicador));
  InsertaTexto(e, 6, "vVentilacion", General(vVentilacion));
  EscribeEquipoYUnidades(e);
}

void SIS_Multizona_CD2::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasCabecera(documento);
  documento.DibujaLineaHorizontal();
  // The label is too long for one row, so it runs over three; the value goes only on the first.
  documento.EscribeFilaTablaPequena({"Caudal de aire retornado", Fijo(vRetorno, 1)}, {"0.4", "0.6"},
                                    {"Black", "Normal"}, 1.0f);
  documento.EscribeFilaTablaPequena({"desde las zonas"}, {"0.4"}, {"Black"}, 0.75f);
  documento.EscribeFilaTablaPequena({"acondicionadas"}, {"0.4"}, {"Black"}, 0.75f);
  documento.DibujaLineaHorizontal();
  // Only the exact text "No tiene" prints NO; any other text, even an empty one, prints SI.
  Fila(documento, "Recuparación de calor", recuperacionCalor == "No tiene" ? "NO" : "SI");
  Fila(documento, "Eficiencia del recuperador", Fijo(eficienciaRecuperador, 2));
  // The last branch takes every text that is not one of the two compared, so it is not limited to
  // the enthalpy option.
  const char* enfriamiento = enfriamientoGratuito == "No tiene"                  ? "NO"
                             : enfriamientoGratuito == "Control por temperatura" ? "Control por temperatura"
                                                                                 : "Control por entalpía";
  Fila(documento, "Enfriamiento gratuito", enfriamiento);
  Fila(documento, "Caudal ventilación", Fijo(vVentilacion, 2));
  documento.BajaLinea();
}
