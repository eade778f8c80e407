/*
 * Checks the energy carriers and the numbered catalogues that hold them. A carrier keeps its
 * conversion factors twice, as Pen and Ins figures, and the flag given to EscribeXMLElemento picks
 * the set that is written: true for Pen, false for Ins. Texts read by key follow the regional
 * separator, while the XML keeps the point. Catalogues come from bdTipoEnergia::DameInstancia and
 * are shared by number, so carriers added to one stay there until Libera is called. The XML is
 * compared as whole text, which makes element order and decimals part of the check.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/TipoEnergia.h"
#include "systems/bdTipoEnergia.h"

using pruebassistemas::texto;

class Portadores : public pruebassistemas::EntornoSistemas {};

TEST_F(Portadores, ValoresYElementoDelSimulador) {
  TipoEnergia nuevo("Electricidad");
  EXPECT_EQ(nuevo.DameTipo(), 92);
  EXPECT_EQ(nuevo.grupo, "Tipo Energia");
  pugi::xml_document doc;
  pugi::xml_node padre = doc.append_child("Contenedor");
  nuevo.EscribeXMLElemento(padre, true);
  EXPECT_EQ(texto(padre), "<Contenedor><TipoEnergia nombre=\"Electricidad\"><precioEnergia>1.000</precioEnergia>"
                          "<conversionEnergiaPrimaria>1.000</conversionEnergiaPrimaria>"
                          "<conversionEmisionesCO2>1.000</conversionEmisionesCO2></TipoEnergia></Contenedor>");

  ConfiguracionRegional::PonSeparadorDecimal(',');
  TipoEnergia gas("Gas Natural");
  // The key without suffix sets the price for both sets, which the read through precioEnergiaIns
  // below confirms.
  gas.PonPropiedad("precioEnergia", "0,05");
  gas.PonPropiedad("conversionEnergiaPrimariaPen", "2,60345");
  gas.PonPropiedad("conversionEnergiaPrimariaIns", "1,2");
  gas.PonPropiedad("conversionEmisionesCO2Pen", "0,252");
  gas.PonPropiedad("conversionEmisionesCO2Ins", "0,3");
  std::string t = "previo";
  gas.DamePropiedad("precioEnergia", t);  // the combined names are set-only
  EXPECT_EQ(t, "previo");
  gas.DamePropiedad("conversionEnergiaPrimariaPen", t);
  // Texts have three decimals, so 2,60345 is shown as 2,603; the XML below rounds in the same way.
  EXPECT_EQ(t, "2,603");
  gas.DamePropiedad("precioEnergiaIns", t);
  EXPECT_EQ(t, "0,050");

  pugi::xml_node pen = doc.append_child("Pen");
  gas.EscribeXMLElemento(pen, true);
  EXPECT_EQ(texto(pen), "<Pen><TipoEnergia nombre=\"Gas Natural\"><precioEnergia>0.050</precioEnergia>"
                        "<conversionEnergiaPrimaria>2.603</conversionEnergiaPrimaria>"
                        "<conversionEmisionesCO2>0.252</conversionEmisionesCO2></TipoEnergia></Pen>");
  pugi::xml_node ins = doc.append_child("Ins");
  gas.EscribeXMLElemento(ins, false);
  EXPECT_EQ(texto(ins), "<Ins><TipoEnergia nombre=\"Gas Natural\"><precioEnergia>0.050</precioEnergia>"
                        "<conversionEnergiaPrimaria>1.200</conversionEnergiaPrimaria>"
                        "<conversionEmisionesCO2>0.300</conversionEmisionesCO2></TipoEnergia></Ins>");

  // One case below the range, one above it and one that is no number. Each puts the factor at its
  // default of 1, not back at the 0.252 set earlier, and gives one message.
  for (const char* malo : {"-1", "1e17", "abc"}) {
    sumidero.limpia();
    gas.PonPropiedad("conversionEmisionesCO2Pen", malo);
    EXPECT_FLOAT_EQ(gas.conversionEmisionesCO2Pen, 1.0f) << malo;
    EXPECT_EQ(sumidero.mensajes.size(), 1u) << malo;
  }
  gas.PonPropiedad("conversionEmisionesCO2ExtPen", "5");  // the loader's name, not the carrier's
  EXPECT_FLOAT_EQ(gas.conversionEmisionesCO2Ins, 0.3f);
}

TEST_F(Portadores, CatalogoPorTipoEnOrdenInverso) {
  // Not every number has a catalogue; for these the result is null, so callers must test it before
  // use.
  for (int tipo : {1, 4}) EXPECT_EQ(bdTipoEnergia::DameInstancia(tipo), nullptr);
  bdTipoEnergia* estandar = bdTipoEnergia::DameInstancia(0);
  ASSERT_NE(estandar, nullptr);
  pugi::xml_document doc;
  pugi::xml_node padre = doc.append_child("Contenedor");
  estandar->EscribeXMLElemento(padre, true);
  // An empty catalogue writes nothing, not even an element of its own.
  EXPECT_FALSE(padre.first_child());

  // CreaHijo returns the name the new carrier received, and the lookup has to use that name.
  const std::string creado = estandar->CreaHijo("TipoEnergia", TipoEnergia::kTipo);
  ObjetoBase* electricidad = estandar->BuscaPorNombre(creado);
  ASSERT_NE(dynamic_cast<TipoEnergia*>(electricidad), nullptr);
  electricidad->nombre = "Electricidad";
  estandar->AnadeHijo(new TipoEnergia("Gas Natural"));
  estandar->EscribeXMLElemento(padre, false);
  // Carriers are written in the reverse of the order in which they were added, so the first one,
  // Electricidad, ends up last.
  EXPECT_STREQ(padre.first_child().attribute("nombre").value(), "Gas Natural");
  EXPECT_STREQ(padre.last_child().attribute("nombre").value(), "Electricidad");
  pugi::xml_node sistema = doc.append_child("Sistema");
  estandar->EscribeXMLSistema(sistema);
  // The system form adds nothing even though the catalogue now holds two carriers.
  EXPECT_FALSE(sistema.first_child());

  // After Libera the pointers estandar and electricidad must not be used again. The catalogue is
  // requested anew and comes back empty under its standard name.
  estandar->Libera();
  bdTipoEnergia* nuevo = bdTipoEnergia::DameInstancia(0);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->DameNombre(), "ListaTablEstandar");
  EXPECT_EQ(nuevo->NumeroHijos(), 0);
}
