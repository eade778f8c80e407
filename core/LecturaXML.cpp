#include "core/LecturaXML.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <regex>
#include <cstdlib>

#include "core/PalabraCercana.h"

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
    std::string padre;                 // the element holding it
    std::vector<std::string> hermanos;  // the names of the elements beside it
    std::string atributo;               // when the fault is an attribute's
    const void* nodo = nullptr;
  };
  std::vector<Fallo> fallos;
  xmlDocPtr documento = nullptr;  // while it is validated
};

// The element a fault is about: its name, its parent and siblings, its line, the element
// it belongs to and its text.
void describe(Recogida::Fallo& f, xmlNodePtr n, bool suLinea) {
  f.elemento = reinterpret_cast<const char*>(n->name);
  f.nodo = n;
  if (n->parent && n->parent->type == XML_ELEMENT_NODE) {
    f.padre = reinterpret_cast<const char*>(n->parent->name);
    for (xmlNodePtr h = n->parent->children; h; h = h->next)
      if (h->type == XML_ELEMENT_NODE && h != n) f.hermanos.emplace_back(reinterpret_cast<const char*>(h->name));
  }
  if (n->line > 0 && (f.linea <= 0 || suLinea)) f.linea = n->line;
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

// The first element under raiz holding only the text: the one that names a missing key.
xmlNodePtr hojaCon(xmlNodePtr raiz, const std::string& texto) {
  for (xmlNodePtr h = raiz->children; h; h = h->next) {
    if (h->type != XML_ELEMENT_NODE) continue;
    bool hoja = true;
    for (xmlNodePtr c = h->children; c && hoja; c = c->next) hoja = c->type != XML_ELEMENT_NODE;
    if (hoja) {
      xmlChar* c = xmlNodeGetContent(h);
      const bool igual = c && texto == reinterpret_cast<const char*>(c);
      if (c) xmlFree(c);
      if (igual) return h;
    } else if (xmlNodePtr n = hojaCon(h, texto)) {
      return n;
    }
  }
  return nullptr;
}

void recoge(void* datos, xmlErrorPtr e) {
  if (!e || e->level < XML_ERR_ERROR) return;
  Recogida::Fallo f{e->line, e->code, e->domain, e->message ? e->message : "", {}, {}, {}};
  while (!f.mensaje.empty() && std::isspace(static_cast<unsigned char>(f.mensaje.back()))) f.mensaje.pop_back();
  // libxml2's note after a value it could not take adds nothing to that fault.
  if (f.mensaje.find("No precomputed value available") != std::string::npos) return;
  auto* n = static_cast<xmlNodePtr>(e->node);
  auto* recogida = static_cast<Recogida*>(datos);
  static const std::regex referencia(R"(key-sequence \['([^']*)'\] of keyref)");
  std::smatch m;
  const bool esReferencia = std::regex_search(f.mensaje, m, referencia);
  if (!n && esReferencia && recogida->documento) n = xmlDocGetRootElement(recogida->documento);
  std::string atributo, valorAtributo;
  if (n && n->type == XML_ATTRIBUTE_NODE) {
    atributo = reinterpret_cast<const char*>(n->name);
    if (xmlChar* c = xmlNodeGetContent(n)) {
      valorAtributo = reinterpret_cast<const char*>(c);
      xmlFree(c);
    }
    n = n->parent;
  } else if (n && n->type == XML_ELEMENT_NODE) {
    // An attribute's value fault comes at its element, the attribute named in the text.
    static const std::regex suyo(R"(attribute '([^']*)':)");
    std::smatch a;
    if (std::regex_search(f.mensaje, a, suyo)) {
      atributo = a[1];
      if (xmlChar* c = xmlGetProp(n, BAD_CAST atributo.c_str())) {
        valorAtributo = reinterpret_cast<const char*>(c);
        xmlFree(c);
      }
    }
  }
  if (n && n->type == XML_ELEMENT_NODE) {
    // A missing key is told at the element that names it, not at the key's scope.
    xmlNodePtr donde = esReferencia ? hojaCon(n, m[1]) : nullptr;
    describe(f, donde ? donde : n, donde != nullptr);
    if (!atributo.empty()) f.atributo = atributo, f.valor = valorAtributo;
  }
  recogida->fallos.push_back(std::move(f));
}

// The schema's "Expected is ( ... )" list of names.
const std::regex& listaEsperada() {
  static const std::regex r(R"(Expected is \( ?([^)]*?) ?\))");
  return r;
}

// A value against one of its type's facets: a range, a length, a list of values, a form.
std::optional<std::string> traduceFaceta(const Recogida::Fallo& f, const Vocabulario& vocabulario,
                                         const std::string& campo) {
  static const std::regex faceta(R"(\[facet '(\w+)'\] The value '([^']*)'.*'([^']*)'\)?\.?$)");
  static const std::regex enumeracion(R"(\[facet 'enumeration'\])");
  std::smatch m;
  if (!std::regex_search(f.mensaje, m, faceta) && !std::regex_search(f.mensaje, m, enumeracion)) return std::nullopt;
  const std::string cual = m.size() > 3 ? std::string(m[1]) : "enumeration", limite = m.size() > 3 ? std::string(m[3]) : "";
  // A number past its range: the range as its declaration words it.
  if (cual.rfind("min", 0) == 0 || cual.rfind("max", 0) == 0)
    if (const std::string dicho = vocabulario.esperado ? vocabulario.esperado(f.padre, f.elemento) : ""; !dicho.empty())
      return f.elemento + " = " + f.valor + ": " + dicho;
  if (cual == "minInclusive") return campo + "ha de ser mayor o igual que " + limite;
  if (cual == "minExclusive") return campo + "ha de ser mayor que " + limite;
  if (cual == "maxInclusive") return campo + "ha de ser menor o igual que " + limite;
  if (cual == "maxExclusive") return campo + "ha de ser menor que " + limite;
  if (cual == "minLength") return campo + "no puede estar vacío";
  if (cual == "enumeration") {
    std::vector<std::string> posibles;
    static const std::regex posible(R"('([^']*)')");
    const std::string conjunto = f.mensaje.substr(std::min(f.mensaje.find('{'), f.mensaje.size()));
    for (auto i = std::sregex_iterator(conjunto.begin(), conjunto.end(), posible); i != std::sregex_iterator(); ++i)
      posibles.push_back((*i)[1]);
    const std::string cerca = palabracercana::Cercana(f.valor, posibles);
    return campo + "no es ninguno de los valores posibles" + (cerca.empty() ? "" : " (¿quería decir " + cerca + "?)");
  }
  if (cual == "pattern")
    return campo + (f.valor.find_first_of(";/") != std::string::npos
                        ? "no es una lista de números finitos con punto decimal separados por \";\""
                        : "no es un número finito con punto decimal");
  return campo + "no tiene la forma esperada";
}

// A value that is no number of its type, an element inside a value, an attribute the
// element does not take.
std::optional<std::string> traduceValor(const Recogida::Fallo& f, const std::string& campo) {
  if (f.mensaje.find("is not a valid value of the atomic type 'xs:double'") != std::string::npos ||
      f.mensaje.find("is not a valid value of the local atomic type") != std::string::npos) {
    // A number is written as XML writes it: a decimal point, no thousands and no unit.
    if (f.valor.find(',') != std::string::npos)
      return campo + "no es un número: se escribe con punto decimal (2.1), sin comas ni separador de miles";
    char* fin = nullptr;
    const double v = std::strtod(f.valor.c_str(), &fin);
    if (!f.valor.empty() && fin && *fin == '\0' && v == v) return campo + "no es un número entero";
    return campo + "no es un número (se escribe con punto decimal y sin unidades)";
  }
  if (f.mensaje.find("Element content is not allowed") != std::string::npos ||
      f.mensaje.find("type definition is simple") != std::string::npos)
    return f.elemento + ": el valor es solo el texto del elemento, y lleva otro elemento dentro";
  static const std::regex sinAtributo(R"(The attribute '([^']*)' is not allowed)");
  std::smatch m;
  if (std::regex_search(f.mensaje, m, sinAtributo)) {
    const std::string a = m[1];
    return "el atributo " + a + " no es ninguno de los que admite el elemento " + f.elemento +
           (f.elemento == a ? "" : " (solo admite nombre)");
  }
  if (f.mensaje.find("is not a valid value of the atomic type 'xs:integer'") != std::string::npos)
    return campo + "no es un número entero";
  return std::nullopt;
}

// An element where the schema expects none of its name.
std::optional<std::string> traduceInesperado(const Recogida::Fallo& f, const Vocabulario& vocabulario,
                                             const std::string& campo) {
  if (f.mensaje.find("This element is not expected") == std::string::npos) return std::nullopt;
  std::smatch m;
  // A name the element's siblings already hold is repeated; any other is unknown there,
  // most likely misspelt: the nearest name the schema expects is told.
  if (std::find(f.hermanos.begin(), f.hermanos.end(), f.elemento) == f.hermanos.end()) {
    std::vector<std::string> conocidos = f.hermanos;
    if (vocabulario.conocidos)
      for (std::string& c : vocabulario.conocidos(f.padre)) conocidos.push_back(std::move(c));
    static const std::regex lista(R"(Expected is (one of )?\( ?([^)]*?) ?\))");
    if (std::regex_search(f.mensaje, m, lista)) {
      const std::string todos = m[2];
      static const std::regex palabra(R"([A-Za-z_][\w.\-]*)");
      for (auto i = std::sregex_iterator(todos.begin(), todos.end(), palabra); i != std::sregex_iterator(); ++i)
        conocidos.push_back(i->str());
    }
    const std::string cerca = palabracercana::Cercana(f.elemento, conocidos);
    if (f.padre == "Contenedor")
      return "la clase " + f.elemento + " no es ninguna de las que conoce el programa" +
             (cerca.empty() ? std::string() : " (¿quería decir " + cerca + "?)");
    return "el elemento " + f.elemento + " no es ninguno de los que admite " +
           (f.padre.empty() ? std::string("el documento") : "el elemento " + f.padre) +
           (cerca.empty() ? std::string() : " (¿quería decir " + cerca + "?)");
  }
  if (f.padre != "Edificio" && f.padre != "Definicion_Sistema" && f.padre != "Contenedor")
    return campo + "el valor se da otra vez en el elemento, y cada valor se da una sola vez";
  if (std::regex_search(f.mensaje, m, listaEsperada()))
    return "el elemento " + f.elemento + " no se espera aquí o está repetido (se espera " + std::string(m[1]) + ")";
  return "el elemento " + f.elemento + " no se espera aquí o está repetido (cada valor se da una sola vez)";
}

// A name that finds nothing, or that is given twice.
std::optional<std::string> traduceNombre(const Recogida::Fallo& f, const std::string& campo) {
  static const std::regex referencia(R"(key-sequence \['([^']*)'\] of keyref '([^']*)')");
  static const std::regex doble(R"(Duplicate key-sequence \['([^']*)'\])");
  std::smatch m;
  if (std::regex_search(f.mensaje, m, referencia)) {
    // The keyref's name says what is missing: "ningun-equipo" is "ningún equipo".
    std::string que = m[2];
    if (que.rfind("ningun-", 0) != 0) return campo + "no hay ningún elemento con ese nombre en el documento";
    que = que.substr(7);
    std::replace(que.begin(), que.end(), '-', ' ');
    const bool femenino = que.rfind("unidad", 0) == 0 || que.rfind("demanda", 0) == 0;
    return campo + "no hay " + (femenino ? "ninguna " : "ningún ") + que + " con ese nombre en el fichero de sistemas";
  }
  if (std::regex_search(f.mensaje, m, doble)) {
    // The constraint's name says what holds the name: "unidad-terminal" is a terminal unit.
    static const std::regex restriccion(R"(identity-constraint '([^']*)')");
    std::smatch r;
    std::string que = std::regex_search(f.mensaje, r, restriccion) ? std::string(r[1]) : "";
    std::replace(que.begin(), que.end(), '-', ' ');
    const bool femenino = que.rfind("unidad", 0) == 0 || que.rfind("demanda", 0) == 0;
    if (que.empty() || (que.find(' ') != std::string::npos && !femenino))
      return "el nombre \"" + std::string(m[1]) + "\" se da dos veces, y ha de ser único";
    return std::string("hay ") + (femenino ? "otra " : "otro ") + que + " con el mismo nombre, y cada nombre ha de ser único";
  }
  return std::nullopt;
}

// A schema's fault in the user's words: what the field holds and what it must hold.
std::string traduce(const Recogida::Fallo& f, const Vocabulario& vocabulario) {
  const std::string campo = f.elemento.empty() ? std::string()
                            : f.elemento + (f.atributo.empty() ? "" : " " + f.atributo) + " = \"" + f.valor + "\": ";
  if (auto t = traduceFaceta(f, vocabulario, campo)) return *t;
  if (auto t = traduceValor(f, campo)) return *t;
  if (auto t = traduceInesperado(f, vocabulario, campo)) return *t;
  std::smatch m;
  if (f.mensaje.find("Missing child element") != std::string::npos && std::regex_search(f.mensaje, m, listaEsperada()))
    return "falta el elemento " + std::string(m[1]) + " en " + f.elemento;
  static const std::regex atributo(R"(The attribute '([^']*)' is required but missing)");
  if (std::regex_search(f.mensaje, m, atributo))
    return "falta el atributo " + std::string(m[1]) + " del elemento " + f.elemento;
  if (auto t = traduceNombre(f, campo)) return *t;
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

std::vector<std::string> Fallos(const std::string& fichero, const std::string& texto, const std::string& esquema,
                                const Vocabulario& vocabulario) {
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
      recogida.documento = doc.get();
      xmlSchemaValidateDoc(vc, doc.get());
      xmlSchemaFreeValidCtxt(vc);
      xmlSchemaFree(s);
    }
    if (pc) xmlSchemaFreeParserCtxt(pc);
  }
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  std::vector<const void*> conElementos;  // elements holding an element inside their value
  for (const Recogida::Fallo& f : recogida.fallos) {
    // Their text is no value of theirs: what the schema says of it is beside the point.
    if (f.nodo && std::find(conElementos.begin(), conElementos.end(), f.nodo) != conElementos.end()) continue;
    if (f.mensaje.find("Element content is not allowed") != std::string::npos) conElementos.push_back(f.nodo);
    std::string que;
    if (f.codigo == XML_ERR_DOCUMENT_END)
      que = "hay otro elemento raíz tras el final del documento, y un documento XML tiene un solo elemento raíz";
    else if (f.dominio == XML_FROM_SCHEMASV)
      que = traduce(f, vocabulario);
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
