/*
 * Builds documents through the wrapper, saves them in the test work folder and loads them back
 * into separate pugi documents, so the expectations read what was parsed and not what was built.
 * The wrapper works on a document the caller owns, which is why a temporary one is enough to open
 * a file. Later steps write XML by hand to reach the loading errors.
 */
#include "core/DocumentoXML.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

TEST(DocumentoXML, NodosAtributosYErrores) {
  pugi::xml_document d;
  d.append_child("Raiz");
  DocumentoXML xml(d);
  // Indices count the root's children: a bare Raiz has none, so even 0 is out of range.
  EXPECT_THROW(xml.DameNodo(0), std::out_of_range);
  pugi::xml_node a = xml.AnadeNodoRaiz("A");
  xml.AnadeNodoRaiz("A");
  xml.PonAtributo(a, "nombre", "uno");
  // Setting the same attribute again replaces its value and adds no second one.
  xml.PonAtributo(a, "nombre", "dos");
  xml.PonTexto(xml.AnadeNodo(a, "hijo"), "x < y");
  EXPECT_EQ(std::distance(d.child("Raiz").children("A").begin(), d.child("Raiz").children("A").end()), 2);
  EXPECT_STREQ(xml.DameNodo(0).attribute("nombre").value(), "dos");
  EXPECT_EQ(std::distance(a.attributes_begin(), a.attributes_end()), 1);
  // The two A elements hold indices 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(xml.DameNodo(2), std::out_of_range);

  const std::string ruta = std::string(SUITE_TEST_WORK) + "/DocumentoXML.xml";
  xml.Guarda(ruta);
  pugi::xml_document leido;
  DocumentoXML(leido).Abre(ruta);
  EXPECT_STREQ(leido.child("Raiz").child("A").child_value("hijo"), "x < y");
  EXPECT_THROW(xml.Guarda(std::string(SUITE_TEST_WORK) + "/no_existe/d.xml"), std::runtime_error);

  // The temporary stream closes at the end of the statement, so the bytes are on disk before Abre
  // reads them.
  std::ofstream(ruta) << "<Raiz><A></Raiz>";
  EXPECT_THROW(DocumentoXML(leido).Abre(ruta), std::runtime_error);

  // An element's text is the whole of it, whatever CDATA sections or comments split it.
  std::ofstream(ruta) << "<Raiz><A>2<![CDATA[1]]></A><B>2<!-- x -->1</B><C><![CDATA[5]]></C></Raiz>";
  pugi::xml_document partido;
  DocumentoXML(partido).Abre(ruta);
  // In pugi, text() gives only the first piece of text, "2"; getting "21" needs the pieces joined
  // on loading.
  for (const char* e : {"A", "B"}) EXPECT_STREQ(partido.child("Raiz").child(e).text().get(), "21") << e;
  EXPECT_STREQ(partido.child("Raiz").child("C").text().get(), "5");
  // One root, and the bytes in the declared encoding, or nothing is read.
  for (const char* malo : {"<Raiz/>\n<Raiz/>", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><Raiz/>"}) {
    std::ofstream(ruta) << malo;
    pugi::xml_document d2;
    try {
      DocumentoXML(d2).Abre(ruta);
      ADD_FAILURE() << malo;
    } catch (const std::runtime_error& e) {
      // rfind from position 0 is a prefix test: the message must start with the path and the line.
      EXPECT_EQ(std::string(e.what()).rfind(ruta + ", línea ", 0), 0u) << e.what();
    }
  }
}

// The file's bytes follow the declared encoding; a document type's entities are not
// resolved, so a file cannot pull another file's text into the document.
TEST(DocumentoXML, CodificacionDeclaradaYEntidadesSinResolver) {
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/DocumentoXMLLatin1.xml";
  pugi::xml_document d;
  pugi::xml_node decl = d.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "ISO-8859-1";
  d.append_child("BD");
  DocumentoXML xml(d);
  xml.PonAtributo(xml.AnadeNodoRaiz("Material"), "nombre", "Ladrillo mañana");
  xml.Guarda(ruta);
  std::ifstream f(ruta, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The literal is split because "\xF1a" would take the following "a" as one more hexadecimal
  // digit.
  EXPECT_NE(bytes.find("ma\xF1" "ana"), std::string::npos);
  pugi::xml_document leido;
  DocumentoXML(leido).Abre(ruta);
  EXPECT_STREQ(leido.child("BD").child("Material").attribute("nombre").value(), "Ladrillo mañana");

  // The entity points at this same file, which holds the word DOCTYPE; finding that word inside r
  // would mean the file had been pulled in.
  std::ofstream(ruta) << "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"" << ruta
                      << "\">]><r>&x;</r>";
  pugi::xml_document conEntidad;
  DocumentoXML(conEntidad).Abre(ruta);
  EXPECT_EQ(std::string(conEntidad.child("r").child_value()).find("DOCTYPE"), std::string::npos);
}
