/*
 * Adds one heat recovery text to SIS_Multizona_ED. The property methods catch its key and pass the
 * others to the base class, while AnadeColumnas makes the inherited XML and SQL code carry it
 * without overriding those methods. The empty prefix leaves the simulator element with the
 * system's plain name.
 */
#include "systems/SIS_Multizona_ED2.h"

#include <utility>

#include "systems/InformeSistemas.h"

SIS_Multizona_ED2::SIS_Multizona_ED2(std::string n)
    : SIS_Multizona_ED(std::move(n), Variante{kTipo, "Climatización multizona por expansión directa2", "QytMT",
                                              "SIS_MULTIZONA_ED2", "SIS_Multizona_ED2", "", 1e18f}) {}

void SIS_Multizona_ED2::PonPropiedad(const std::string& clave, const std::string& valor) {
  if (clave == "recuperacionCalor")
    recuperacionCalor = valor;
  else
    SIS_Multizona_ED::PonPropiedad(clave, valor);
}

void SIS_Multizona_ED2::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "recuperacionCalor")
    valor = recuperacionCalor;
  else
    SIS_Multizona_ED::DamePropiedad(clave, valor);
}

void SIS_Multizona_ED2::AnadeColumnas(std::vector<std::string>& columnas, std::vector<std::string>& valores) {
  // The name must equal the key PonPropiedad tests, because the inherited LeeXML passes it back as
  // the key.
  columnas.emplace_back("recuperacionCalor");
  valores.push_back(recuperacionCalor);
}

void SIS_Multizona_ED2::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasComunes(documento);
  documento.DibujaLineaHorizontal();
  // Any text other than exactly "No tiene" prints "Si"; the label continues on the next row.
  documento.EscribeFilaTablaPequena({"Capacidad de recuperacion", recuperacionCalor == "No tiene" ? "No" : "Si"},
                                    {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
  documento.EscribeFilaTablaPequena({"de calor"}, {"0.4"}, {"Black"}, 0.75f);
  documento.DibujaLineaHorizontal();
  documento.BajaLinea();
}
