/*
 * Loads a file into a pugixml document that the caller owns, adds or changes nodes in it, and
 * writes it back. Loading goes from the bytes of the file through the checks of lecturaxml to the
 * parser, and saving goes from the document to a string and then to disk. The nodes returned are
 * light handles into the caller's document, so they are valid only as long as that document lives.
 */
#include "core/DocumentoXML.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "core/LecturaXML.h"
#include "platform/Ficheros.h"

DocumentoXML::DocumentoXML(pugi::xml_document& documento) : documento_(documento) {}

void DocumentoXML::Abre(const std::string& fichero) {
  std::string texto;
  if (!ficheros::leeFichero(fichero, texto)) throw std::runtime_error("No se puede leer el fichero " + fichero);
  // Read as XML reads it: one root, the declared encoding, each element's whole text.
  if (const std::vector<std::string> fallos = lecturaxml::Fallos(fichero, texto); !fallos.empty())
    throw std::runtime_error(fallos.front());
  // The document is touched only here, after the read and the checks have passed, so a file
  // refused earlier leaves the caller's content as it was.
  if (!lecturaxml::Carga(texto, documento_)) throw std::runtime_error(fichero + ": el texto no es XML bien formado");
}

void DocumentoXML::Guarda(const std::string& fichero) {
  // The bytes follow the encoding the caller declared; without a declaration the file
  // says UTF-8, so that accented names read back as written.
  pugi::xml_node d = documento_.first_child();
  if (d.type() != pugi::node_declaration) {
    // The added declaration stays in the caller's document, so a second save finds it and does not
    // add another.
    d = documento_.prepend_child(pugi::node_declaration);
    d.append_attribute("version") = "1.0";
    d.append_attribute("encoding") = "UTF-8";
  }
  std::string declarada = d.attribute("encoding").value();
  // Upper case lets "iso-8859-1" match below; the cast to unsigned char is needed because toupper
  // is undefined for negative values.
  for (char& c : declarada) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const pugi::xml_encoding codificacion =
      declarada == "ISO-8859-1" || declarada == "LATIN1" ? pugi::encoding_latin1 : pugi::encoding_utf8;
  std::ostringstream texto;
  documento_.save(texto, " ", pugi::format_default, codificacion);
  if (!ficheros::escribeFicheroAtomico(fichero, texto.str()))
    throw std::runtime_error("No se puede escribir el fichero " + fichero);
}

pugi::xml_node DocumentoXML::raiz() const {
  pugi::xml_node r = documento_.document_element();
  if (!r) throw std::runtime_error("El documento XML no tiene elemento raíz");
  return r;
}

pugi::xml_node DocumentoXML::DameNodo(int indice) {
  int i = 0;
  for (pugi::xml_node n = raiz().first_child(); n; n = n.next_sibling()) {
    // Comments and text between elements do not count: with a comment, <a> and <b> as children,
    // index 1 gives <b>. A negative index matches nothing and ends in the throw.
    if (n.type() != pugi::node_element) continue;
    if (i++ == indice) return n;
  }
  throw std::out_of_range("Nodo XML " + std::to_string(indice) + " fuera de rango");
}

pugi::xml_node DocumentoXML::AnadeNodoRaiz(const std::string& etiqueta) { return AnadeNodo(raiz(), etiqueta); }

pugi::xml_node DocumentoXML::AnadeNodo(pugi::xml_node padre, const std::string& etiqueta) {
  pugi::xml_node n = padre.append_child(etiqueta.c_str());
  if (!n) throw std::runtime_error("No se puede añadir el nodo XML " + etiqueta);
  return n;
}

void DocumentoXML::PonTexto(pugi::xml_node nodo, const std::string& texto) { nodo.text().set(texto.c_str()); }

void DocumentoXML::PonAtributo(pugi::xml_node nodo, const std::string& nombre, const std::string& valor) {
  pugi::xml_attribute a = nodo.attribute(nombre.c_str());
  // Added only when absent, since an element with the same attribute twice is not well-formed XML.
  if (!a) a = nodo.append_attribute(nombre.c_str());
  a.set_value(valor.c_str());
}
