#include "systems/XMLSistemas.h"

#include "systems/equipment/TextosNumero.h"

namespace xmlsistemas {

pugi::xml_node Nodo(pugi::xml_node& padre, const char* elemento, const std::string& nombre, bool primero) {
  pugi::xml_node nodo = primero ? padre.prepend_child(elemento) : padre.append_child(elemento);
  nodo.append_attribute("nombre") = nombre.c_str();
  return nodo;
}

void AnadeValor(pugi::xml_node& nodo, const std::string& etiqueta, const std::string& texto) {
  nodo.append_child(etiqueta.c_str()).text().set(texto.c_str());
}

bool TextoHijo(const pugi::xml_node& nodo, const char* etiqueta, std::string& texto) {
  const pugi::xml_node hijo = nodo.child(etiqueta);
  if (!hijo) return false;
  texto = hijo.text().get();
  return true;
}

std::string Une(const std::vector<std::string>& lista, bool comaAPunto) {
  std::string s;
  for (size_t i = 0; i < lista.size(); ++i) s += (i ? ";" : "") + (comaAPunto ? textosnumero::ComaAPunto(lista[i]) : lista[i]);
  return s;
}

void AnadeTrozos(const std::string& texto, const std::function<void(const std::string&)>& anade, bool primeraSiempre) {
  std::vector<std::string> trozos;
  std::string pieza;
  for (char c : texto) {
    if (c != ';') {
      pieza += c;
      continue;
    }
    if (!pieza.empty()) trozos.push_back(pieza);
    pieza.clear();
  }
  if (!pieza.empty()) trozos.push_back(pieza);
  if (trozos.empty() && primeraSiempre) trozos.push_back({});
  for (const std::string& t : trozos) anade(t);
}

bool LeeLogico(const std::string& t) { return t == "True" || t == "true" || t == "-1" || t == "1"; }

}  // namespace xmlsistemas
