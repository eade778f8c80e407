#include "core/LecturaXML.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <regex>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace lecturaxml {

namespace {

std::string mayusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

bool empieza(const std::string& t, const char* bytes, size_t n) { return t.size() >= n && t.compare(0, n, bytes, n) == 0; }

// The faults libxml2 reports while it parses or validates, with their lines.
struct Recogida {
  struct Fallo {
    int linea;
    int codigo;
    int dominio;
    std::string mensaje;
    std::string elemento, nombre, valor;
  };
  std::vector<Fallo> fallos;
};

void recoge(void* datos, xmlErrorPtr e) {
  if (!e || e->level < XML_ERR_ERROR) return;
  Recogida::Fallo f{e->line, e->code, e->domain, e->message ? e->message : "", {}, {}, {}};
  while (!f.mensaje.empty() && std::isspace(static_cast<unsigned char>(f.mensaje.back()))) f.mensaje.pop_back();
  if (auto* n = static_cast<xmlNodePtr>(e->node); n && n->type == XML_ELEMENT_NODE) {
    f.elemento = reinterpret_cast<const char*>(n->name);
    if (n->line > 0 && f.linea <= 0) f.linea = n->line;
    // The element the field belongs to is named by its "nombre".
    for (xmlNodePtr p = n; p && p->type == XML_ELEMENT_NODE; p = p->parent)
      if (xmlChar* a = xmlGetProp(p, BAD_CAST "nombre")) {
        f.nombre = std::string(reinterpret_cast<const char*>(p->name)) + " \"" + reinterpret_cast<const char*>(a) + "\"";
        xmlFree(a);
        break;
      }
    if (xmlChar* c = xmlNodeGetContent(n)) {
      f.valor = reinterpret_cast<const char*>(c);
      xmlFree(c);
    }
  }
  static_cast<Recogida*>(datos)->fallos.push_back(std::move(f));
}

// A schema's fault in the user's words: what the field holds and what it must hold.
std::string traduce(const Recogida::Fallo& f) {
  static const std::regex faceta(R"(\[facet '(\w+)'\] The value '([^']*)'.*'([^']*)'\.?$)");
  static const std::regex esperado(R"(Expected is \( ?([^)]*?) ?\))");
  static const std::regex referencia(R"(key-sequence \['([^']*)'\] of keyref '([^']*)')");
  static const std::regex doble(R"(Duplicate key-sequence \['([^']*)'\])");
  std::smatch m;
  const std::string campo = f.elemento.empty() ? std::string() : f.elemento + " = \"" + f.valor + "\": ";
  if (std::regex_search(f.mensaje, m, faceta)) {
    const std::string cual = m[1], limite = m[3];
    if (cual == "minInclusive") return campo + "ha de ser mayor o igual que " + limite;
    if (cual == "minExclusive") return campo + "ha de ser mayor que " + limite;
    if (cual == "maxInclusive") return campo + "ha de ser menor o igual que " + limite;
    if (cual == "maxExclusive") return campo + "ha de ser menor que " + limite;
    if (cual == "minLength") return campo + "no puede estar vacío";
    if (cual == "enumeration") return campo + "no es ninguno de los valores posibles";
    return campo + "no tiene la forma esperada";
  }
  if (f.mensaje.find("is not a valid value of the atomic type 'xs:double'") != std::string::npos ||
      f.mensaje.find("is not a valid value of the local atomic type") != std::string::npos)
    return campo + "no es un número";
  if (f.mensaje.find("is not a valid value of the atomic type 'xs:integer'") != std::string::npos)
    return campo + "no es un número entero";
  if (f.mensaje.find("This element is not expected") != std::string::npos) {
    if (std::regex_search(f.mensaje, m, esperado))
      return "el elemento " + f.elemento + " no se espera aquí o está repetido (se espera " + std::string(m[1]) + ")";
    return "el elemento " + f.elemento + " no se espera aquí o está repetido (cada valor se da una sola vez)";
  }
  if (f.mensaje.find("Missing child element") != std::string::npos && std::regex_search(f.mensaje, m, esperado))
    return "falta el elemento " + std::string(m[1]) + " en " + f.elemento;
  static const std::regex atributo(R"(The attribute '([^']*)' is required but missing)");
  if (std::regex_search(f.mensaje, m, atributo))
    return "falta el atributo " + std::string(m[1]) + " del elemento " + f.elemento;
  if (std::regex_search(f.mensaje, m, referencia))
    return campo + "no hay ningún elemento con ese nombre en el documento";
  if (std::regex_search(f.mensaje, m, doble)) return "el nombre \"" + std::string(m[1]) + "\" se da dos veces, y ha de ser único";
  return f.mensaje;
}

struct LiberaDoc {
  void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};

}  // namespace

std::string CodificacionReal(const std::string& t) {
  if (empieza(t, "\x00\x00\xFE\xFF", 4) || empieza(t, "\xFF\xFE\x00\x00", 4) || empieza(t, "\x00\x00\x00<", 4) ||
      empieza(t, "<\x00\x00\x00", 4))
    return "UTF-32";
  if (empieza(t, "\xFE\xFF", 2) || empieza(t, "\xFF\xFE", 2) || empieza(t, "\x00<\x00?", 4) || empieza(t, "<\x00?\x00", 4))
    return "UTF-16";
  if (empieza(t, "\xEF\xBB\xBF", 3)) return "UTF-8";
  return "";
}

std::string CodificacionDeclarada(const std::string& t) {
  // The declaration's characters are ASCII in every encoding: the zero bytes of the wide
  // ones are left out.
  std::string ascii;
  for (size_t i = 0; i < t.size() && ascii.size() < 200; ++i)
    if (t[i] != '\0' && static_cast<unsigned char>(t[i]) < 0x80) ascii += t[i];
  if (ascii.rfind("<?xml", 0) != 0) return "";
  const std::string declaracion = ascii.substr(0, ascii.find("?>"));
  static const std::regex encoding(R"(encoding\s*=\s*["']([^"']*)["'])");
  std::smatch m;
  return std::regex_search(declaracion, m, encoding) ? mayusculas(m[1]) : "";
}

std::vector<std::string> Fallos(const std::string& fichero, const std::string& texto, const std::string& esquema) {
  std::vector<std::string> fallos;
  const std::string lugar = fichero + ", línea ";
  // The bytes must be what the declaration says: a reader would take them otherwise.
  const std::string real = CodificacionReal(texto), declarada = CodificacionDeclarada(texto);
  const bool ancha = real == "UTF-16" || real == "UTF-32";
  const bool declaraAncha = declarada.rfind("UTF-16", 0) == 0 || declarada.rfind("UTF-32", 0) == 0 ||
                            declarada.rfind("UCS", 0) == 0;
  if ((ancha && !declarada.empty() && declarada.rfind(real, 0) != 0) || (!ancha && declaraAncha)) {
    fallos.push_back(lugar + "1: el documento se declara en " + declarada + " y está escrito en " +
                     (ancha ? real : "una codificación de 8 bits (UTF-8 o de un byte)"));
    return fallos;
  }
  Recogida recogida;
  xmlSetStructuredErrorFunc(&recogida, recoge);
  std::unique_ptr<xmlDoc, LiberaDoc> doc(xmlReadMemory(texto.data(), int(texto.size()), nullptr, nullptr,
                                                       XML_PARSE_NONET | XML_PARSE_NOWARNING));
  if (doc && recogida.fallos.empty() && !esquema.empty()) {
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewMemParserCtxt(esquema.data(), int(esquema.size()));
    xmlSchemaPtr s = pc ? xmlSchemaParse(pc) : nullptr;
    if (!s) {
      fallos.push_back("El esquema del documento no se puede leer: " +
                       (recogida.fallos.empty() ? std::string() : recogida.fallos.front().mensaje));
      recogida.fallos.clear();
    } else {
      xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
      xmlSchemaSetValidStructuredErrors(vc, recoge, &recogida);
      xmlSchemaValidateDoc(vc, doc.get());
      xmlSchemaFreeValidCtxt(vc);
      xmlSchemaFree(s);
    }
    if (pc) xmlSchemaFreeParserCtxt(pc);
  }
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  for (const Recogida::Fallo& f : recogida.fallos) {
    std::string que;
    if (f.codigo == XML_ERR_DOCUMENT_END)
      que = "hay otro elemento raíz tras el final del documento, y un documento XML tiene un solo elemento raíz";
    else if (f.dominio == XML_FROM_SCHEMASV)
      que = traduce(f);
    else
      que = "el texto no es XML bien formado: " + f.mensaje;
    fallos.push_back(lugar + std::to_string(std::max(f.linea, 1)) + (f.nombre.empty() ? "" : ", " + f.nombre) + ": " + que);
    // A document that is no XML says its first fault: the rest follow from it.
    if (!doc) break;
  }
  if (!doc && fallos.empty()) fallos.push_back(lugar + "1: el texto no es XML bien formado");
  return fallos;
}

namespace {

// Joins the text pieces of each element into its first one, so text() is the whole text.
void une(pugi::xml_node n) {
  pugi::xml_node primero;
  std::string todo;
  bool varios = false;
  for (pugi::xml_node h = n.first_child(); h;) {
    const pugi::xml_node siguiente = h.next_sibling();
    if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata) {
      todo += h.value();
      if (!primero) {
        primero = h;
      } else {
        varios = true;
        n.remove_child(h);
      }
    } else if (h.type() == pugi::node_element) {
      une(h);
    }
    h = siguiente;
  }
  if (varios || (primero && primero.type() == pugi::node_cdata)) {
    pugi::xml_node texto = n.insert_child_before(pugi::node_pcdata, primero);
    texto.set_value(todo.c_str());
    n.remove_child(primero);
  }
}

}  // namespace

bool Carga(const std::string& texto, pugi::xml_document& documento) {
  if (!documento.load_buffer(texto.data(), texto.size())) return false;
  une(documento);
  return true;
}

}  // namespace lecturaxml
