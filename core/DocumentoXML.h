#pragma once
// Thin wrapper over one XML document held by the caller: opens and saves it and adds
// elements, texts and attributes. The wrapper owns nothing and handles nothing: an
// unreadable or malformed file, a missing node or a failed save is thrown to the caller.
#include <pugixml.hpp>
#include <string>

class DocumentoXML {
 public:
  explicit DocumentoXML(pugi::xml_document& documento);

  // Loads and parses the file as XML defines it (one root, the declared encoding, each
  // element's text whole); a fault is thrown with its file and line.
  void Abre(const std::string& fichero);
  // Saves the document (one blank of indentation) through a temporary file beside the
  // target renamed over it, in the encoding its declaration names (ISO-8859-1 or UTF-8);
  // a document without a declaration gets one for UTF-8.
  void Guarda(const std::string& fichero);
  // The child element at that index (from 0) of the document element.
  pugi::xml_node DameNodo(int indice);
  pugi::xml_node AnadeNodoRaiz(const std::string& etiqueta);
  pugi::xml_node AnadeNodo(pugi::xml_node padre, const std::string& etiqueta);
  void PonTexto(pugi::xml_node nodo, const std::string& texto);
  void PonAtributo(pugi::xml_node nodo, const std::string& nombre, const std::string& valor);

 private:
  pugi::xml_node raiz() const;
  pugi::xml_document& documento_;
};
