#include "library/FormatoLibreria.h"

#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"
#include "core/Contenedor.h"
#include "core/NombreSinAcentos.h"

namespace formatolibreria {

std::string entreComillas(const std::string& texto) {
  std::string r = "\"";
  for (char c : texto) {
    if (c == '"')
      r += '\'';
    else if (c == '\r' || c == '\n' || c == '\0')
      r += ' ';
    else
      r += c;
  }
  r += '"';
  return r;
}

std::string formatoG(double valor) {
  std::string s = numeroc::formato("%g", valor);
  const char sep = ConfiguracionRegional::DameSeparadorDecimal();
  if (sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}

bool nombreValido(const std::string& nombre) {
  for (char c : nombre) {
    const unsigned char b = static_cast<unsigned char>(c);
    // 0xC0..0xFF are the Windows-1252 letters but × and ÷.
    const bool letraLatina = b >= 0xC0 && b != 0xD7 && b != 0xF7;
    if (!letraLatina && !ObjetoBase::CaracterDeNombre(c)) return false;
  }
  return true;
}

ObjetoBase* elementoNombrado(Contenedor* lista, const std::string& nombre) {
  if (!lista) return nullptr;
  const int n = lista->NumeroHijos();
  for (int i = 0; i < n; ++i)
    if (lista->DameHijo(i)->TieneNombre(nombre)) return lista->DameHijo(i);
  for (int i = 0; i < n; ++i)
    if (lista->DameHijo(i)->nombreCompleto == nombre) return lista->DameHijo(i);
  for (int i = 0; i < n; ++i)
    if (nombresinacentos::IgualesSinAcentos(lista->DameHijo(i)->nombre, nombre)) return lista->DameHijo(i);
  return nullptr;
}

void renombra(ObjetoBase& elemento, int& estadoNombre, const std::string& texto) {
  if (!elemento.NombreValido(texto)) {
    estadoNombre = estadovalor::kRechazado;
    return;
  }
  estadoNombre = estadovalor::kTecleado;
  // Another element of the list (or the list itself) bearing the name keeps the old one:
  // two elements of one name would not both read back. One alike but for accents would be
  // found for the other by an old file.
  if (Contenedor* lista = elemento.padre) {
    ObjetoBase* otro = lista->BuscaPorNombre(texto);
    if (otro && otro != &elemento) return;
    for (int i = 0; i < lista->NumeroHijos(); ++i)
      if (lista->DameHijo(i) != &elemento && nombresinacentos::IgualesSinAcentos(lista->DameHijo(i)->nombre, texto))
        return;
  }
  elemento.nombre = texto;
}

}  // namespace formatolibreria
