#include "core/DocumentoXML.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

TEST(DocumentoXML, NodosAtributosYErrores) {
  pugi::xml_document d;
  d.append_child("Raiz");
  DocumentoXML xml(d);
  EXPECT_THROW(xml.DameNodo(0), std::out_of_range);
  pugi::xml_node a = xml.AnadeNodoRaiz("A");
  xml.AnadeNodoRaiz("A");
  xml.PonAtributo(a, "nombre", "uno");
  xml.PonAtributo(a, "nombre", "dos");
  xml.PonTexto(xml.AnadeNodo(a, "hijo"), "x < y");
  EXPECT_EQ(std::distance(d.child("Raiz").children("A").begin(), d.child("Raiz").children("A").end()), 2);
  EXPECT_STREQ(xml.DameNodo(0).attribute("nombre").value(), "dos");
  EXPECT_EQ(std::distance(a.attributes_begin(), a.attributes_end()), 1);
  EXPECT_THROW(xml.DameNodo(2), std::out_of_range);

  const std::string ruta = std::string(SUITE_TEST_WORK) + "/DocumentoXML.xml";
  xml.Guarda(ruta);
  pugi::xml_document leido;
  DocumentoXML(leido).Abre(ruta);
  EXPECT_STREQ(leido.child("Raiz").child("A").child_value("hijo"), "x < y");
  EXPECT_THROW(xml.Guarda(std::string(SUITE_TEST_WORK) + "/no_existe/d.xml"), std::runtime_error);

  std::ofstream(ruta) << "<Raiz><A></Raiz>";
  EXPECT_THROW(DocumentoXML(leido).Abre(ruta), std::runtime_error);
}
