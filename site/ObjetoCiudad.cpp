/*
 * Answers lookups by text key on a city's data, with one method for each kind of value: text,
 * real, integer and monthly flags. Keys are compared exactly, including case, spaces and accents.
 * An unknown key raises no error: the text lookup empties the caller's variable, while the others
 * leave it as it was.
 */
#include "site/ObjetoCiudad.h"

#include "core/ConfiguracionRegional.h"

// The position of a key here is its index in valoresEscala, so "limFGUni" reads element 9.
// Reordering one without the other returns wrong values silently, and a list shorter than
// kValoresEscala would leave null pointers that the comparison in DameValorReal cannot take.
const std::array<const char*, ObjetoCiudad::kValoresEscala> ObjetoCiudad::kClavesEscala = {
    "demCalUni",           "demRefUni",           "demCalBlo",           "demRefBlo",
    "medCalDemObj2Uni",    "medRefDemObj2Uni",    "medCalEmiObj2Uni",    "medRefEmiObj2Uni",
    "medAcsEmiObj2Uni",    "limFGUni",            "medCalDemObj2Blo",    "medRefDemObj2Blo",
    "medCalEmiObj2Blo",    "medRefEmiObj2Blo",    "medAcsEmiObj2Blo",    "limFGBlo",
    "medCalConPriObj2Uni", "medRefConPriObj2Uni", "medAcsConPriObj2Uni", "medCalConPriObj2Blo",
    "medRefConPriObj2Blo", "medAcsConPriObj2Blo"};

void ObjetoCiudad::DameValorCadena(const std::string& clave, std::string& valor) const {
  if (clave == "Ciudad" || clave == "Localidad")
    valor = ciudad;
  else if (clave == "Provincia")
    valor = provincia;
  else if (clave == "LocalidadRef")
    valor = localidadRef;
  else if (clave == "Localidad Corta")
    valor = localidadCorta;
  else if (clave == "Fichero")
    valor = fichero;
  else if (clave == "Zona")
    valor = zona;
  else if (clave == "Cod Zona")
    valor = codZona;
  else if (clave == "Latitud")
    valor = ConfiguracionRegional::RealATextoFijo(latitud, 2);
  else if (clave == "Altitud")
    valor = ConfiguracionRegional::RealATextoFijo(altitud, 2);
  else if (clave == "Sev inv")
    valor = ConfiguracionRegional::RealATextoFijo(sevInv, 2);
  else if (clave == "Sev ver")
    valor = ConfiguracionRegional::RealATextoFijo(sevVer, 2);
  else if (clave == "Longitud")
    valor = ConfiguracionRegional::RealATexto(static_cast<double>(longitud), 15);
  else if (clave == "LongitudRef")
    valor = ConfiguracionRegional::RealATexto(static_cast<double>(longitudRef), 15);
  else
    valor.clear();
}

// Callers should set valor beforehand, since a key that matches nothing leaves it untouched. The
// named fields are tried first, and the scale keys are searched one by one only after those fail.
void ObjetoCiudad::DameValorReal(const std::string& clave, float& valor) const {
  if (clave == "Latitud")
    valor = latitud;
  else if (clave == "Altitud")
    valor = altitud;
  else if (clave == "Longitud")
    valor = longitud;
  else if (clave == "LongitudRef")
    valor = longitudRef;
  else if (clave == "Sev inv")
    valor = sevInv;
  else if (clave == "Sev ver")
    valor = sevVer;
  else if (clave == "Temperatura media")
    valor = temperaturaMedia;
  else
    for (int i = 0; i < kValoresEscala; ++i)
      if (clave == kClavesEscala[i]) {
        valor = valoresEscala[i];
        return;
      }
}

// The accented key matches byte for byte, so this source and its callers must share one text
// encoding.
void ObjetoCiudad::DameValorEntero(const std::string& clave, int& valor) const {
  if (clave == "Meses")
    valor = kMeses;
  else if (clave == "Zona climática")
    valor = zonaClimatica;
  else if (clave == "Codigo region brimsel")
    valor = codigoRegionBrimsel;
  else if (clave == "Codigo ciudad brimsel")
    valor = codigoCiudadBrimsel;
}

void ObjetoCiudad::DameMeses(const std::string& clave, std::array<float, kMeses>& valores) const {
  const std::array<int, kMeses>* meses = nullptr;
  if (clave == "Meses calefacción")
    meses = &mesesCalefaccion;
  else if (clave == "Meses refrigeración")
    meses = &mesesRefrigeracion;
  // An unknown key returns here with valores unchanged, before the null pointer could be
  // dereferenced.
  if (!meses) return;
  for (int i = 0; i < kMeses; ++i) valores[i] = static_cast<float>((*meses)[i]);
}
