// Valued properties of ObjetoBase: typed texts converted with limits and a default,
// and values read from a parsed block of the building description.
#include <cmath>
#include <limits>
#include <vector>

#include "core/CamposSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "core/DeclaracionesBDL.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/ObjetoBase.h"
#include "core/RechazosValor.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "platform/Mensajes.h"

namespace {

// Typed numbers are plain decimals: the converter's "inf", "nan" and hexadecimal forms
// are no numbers for the user.
bool soloCifras(const std::string& texto) {
  for (char c : texto) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z' && u != 'e') || (u >= 'A' && u <= 'Z' && u != 'E')) return false;
  }
  return true;
}

bool textoAReal(const std::string& texto, double& valor) {
  double v = 0;
  if (!soloCifras(texto) || !ConfiguracionRegional::TextoAReal(texto, v) || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

bool textoAEntero(const std::string& texto, long& valor) {
  long v = 0;
  if (!numeroc::leeEntero(texto, v)) return false;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  valor = v;
  return true;
}

// Modal OK box without icon. A typed text shown in it is model text (Windows-1252),
// hence the conversion at the call.
void avisa(const std::string& texto) {
  mensajes::muestra(texto, "Error", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
}

// A refused value: to the collector of a file's check when one is open, else in a box.
void rechaza(const std::string& mensaje, const std::string& texto, bool noNumero, double valor, double minimo,
             double maximo) {
  if (rechazosvalor::Recoge* r = rechazosvalor::Abierto()) {
    r->rechazos.push_back({texto, noNumero, valor, minimo, maximo});
    return;
  }
  avisa(mensaje);
}

constexpr size_t kMaximoElementosLista = 100;
constexpr size_t kMaximoRealesLista = 3;

// A typed value once converted; errorLectura says the text was rejected and is
// cleared here.
template <class T>
void asignaConvertido(T& valor, int& estadoValor, bool vacio, T convertido, bool& errorLectura) {
  if (errorLectura) estadoValor = estadovalor::kRechazado;
  // Confirming a value unchanged keeps where it came from (a value read stays blue).
  if (estadoValor != estadovalor::kRechazado && convertido == valor) {
    errorLectura = false;
    return;
  }
  valor = convertido;
  estadoValor = vacio ? estadovalor::kPorDefecto : estadovalor::kTecleado;
  if (errorLectura) estadoValor = estadovalor::kRechazado;
  errorLectura = false;
}

}  // namespace

float ObjetoBase::ConvierteReal(std::string texto, float minimo, float maximo, float defecto) {
  errorLectura = false;
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  double valor = defecto;
  if (!texto.empty() && !textoAReal(texto, valor)) {
    errorLectura = true;
    valor = defecto;
    rechaza(numeroc::formato("%s No es un flotante, valor por defecto: %f", texto1252::aUtf8(texto).c_str(),
                             static_cast<double>(defecto)),
            texto, true, 0, minimo, maximo);
  }
  // Limits are floats: compare at the precision the value is stored in, so that the
  // typed maximum itself is accepted. A text that is no number already fell back.
  const float almacenado = static_cast<float>(valor);
  // An empty text is the default itself, which may lie outside (a window not yet sized).
  if (errorLectura || texto.empty()) {
  } else if (almacenado > maximo || almacenado < minimo) {
    const bool encima = almacenado > maximo;
    rechaza(encima ? numeroc::formato("%f > %f (máximo), valor por defecto: %f", valor,
                                      static_cast<double>(maximo), static_cast<double>(defecto))
                   : numeroc::formato("%f < %f (mínimo), valor por defecto: %f", valor,
                                      static_cast<double>(minimo), static_cast<double>(defecto)),
            texto, false, valor, minimo, maximo);
    errorLectura = true;
    valor = defecto;
  }
  if (errorLectura) conErrores = true;
  return static_cast<float>(valor);
}

int ObjetoBase::ConvierteEntero(std::string texto, int minimo, int maximo, int defecto) {
  errorLectura = false;
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  long valor = defecto;
  if (!texto.empty() && !textoAEntero(texto, valor)) {
    errorLectura = true;
    valor = defecto;
    rechaza(numeroc::formato("%s No es un flotante, valor por defecto: %d", texto1252::aUtf8(texto).c_str(), defecto),
            texto, true, 0, minimo, maximo);
  }
  if (valor > maximo || valor < minimo) {
    rechaza(valor > maximo ? numeroc::formato("%ld > %d (máximo), valor por defecto: %d", valor, maximo, defecto)
                           : numeroc::formato("%ld < %d (mínimo), valor por defecto: %d", valor, minimo, defecto),
            texto, false, double(valor), minimo, maximo);
    errorLectura = true;
    valor = defecto;
  }
  if (errorLectura) conErrores = true;
  return static_cast<int>(valor);
}

void ObjetoBase::AsignaDeclarado(float& valor, int& estadoValor, std::string texto, const char* palabra,
                                 const char* clave, float defecto) {
  const declaracionesbdl::Clave& c = declaracionesbdl::Declarada(palabra, clave);
  // An open minimum is one single inside; the dictionary's "no bound" is the largest single.
  const float tope = std::numeric_limits<float>::max();
  float minimo = c.minimo <= -tope ? -tope : static_cast<float>(c.minimo);
  if (c.minimoAbierto) minimo = std::nextafter(minimo, tope);
  const float maximo = c.maximo >= tope ? tope : static_cast<float>(c.maximo);
  AsignaReal(valor, estadoValor, std::move(texto), minimo, maximo, defecto);
}

void ObjetoBase::AsignaCampo(float& valor, int& estadoValor, std::string texto, const char* elemento,
                             const char* clave, float defecto) {
  AsignaReal(valor, estadoValor, std::move(texto), campossistemas::MinimoReal(elemento, clave),
             campossistemas::MaximoReal(elemento, clave), defecto);
}

void ObjetoBase::AsignaCampo(int& valor, int& estadoValor, std::string texto, const char* elemento,
                             const char* clave, int defecto) {
  AsignaEntero(valor, estadoValor, std::move(texto), campossistemas::MinimoEntero(elemento, clave),
               campossistemas::MaximoEntero(elemento, clave), defecto);
}

void ObjetoBase::AsignaReal(float& valor, int& estadoValor, std::string texto, float minimo, float maximo,
                            float defecto) {
  const bool vacio = texto.empty();
  const float convertido = ConvierteReal(std::move(texto), minimo, maximo, defecto);
  asignaConvertido(valor, estadoValor, vacio, convertido, errorLectura);
}

void ObjetoBase::AsignaEntero(int& valor, int& estadoValor, std::string texto, int minimo, int maximo,
                              int defecto) {
  const bool vacio = texto.empty();
  const int convertido = ConvierteEntero(std::move(texto), minimo, maximo, defecto);
  asignaConvertido(valor, estadoValor, vacio, convertido, errorLectura);
}

void ObjetoBase::AsignaCadena(std::string& valor, int& estadoValor, std::string texto, std::string defecto) {
  if (texto != valor) {
    valor = texto;
    estadoValor = estadovalor::kTecleado;
  }
  if (texto == defecto) estadoValor = estadovalor::kPorDefecto;
}

void ObjetoBase::LeeReal(const LeerBDL* lector, const std::string& clave, float& valor, int& estadoValor) {
  if (lector && lector->LeeReal(clave, valor) == 0) estadoValor = estadovalor::kLeido;
}

void ObjetoBase::LeeEntero(const LeerBDL* lector, const std::string& clave, int& valor, int& estadoValor) {
  if (lector && lector->LeeEntero(clave, valor) == 0) estadoValor = estadovalor::kLeido;
}

void ObjetoBase::LeeCadena(const LeerBDL* lector, const std::string& clave, std::string& valor,
                           int& estadoValor) {
  std::string leido;
  if (!lector || lector->LeeCadena(clave, leido) != 0) return;
  Util::QuitaComillas(leido);
  valor = leido;
  estadoValor = estadovalor::kLeido;
}

// Long descriptive texts: the reader's strings grow, so it reads like LeeCadena.
void ObjetoBase::LeeCadenaLarga(const LeerBDL* lector, const std::string& clave, std::string& valor,
                                int& estadoValor) {
  LeeCadena(lector, clave, valor, estadoValor);
}

void ObjetoBase::LeeListaCadenas(const LeerBDL* lector, const std::string& clave, ListaCadenas& lista,
                                 int& estadoValor) {
  if (!lector) return;
  std::vector<std::string> elementos;
  const int n = lector->LeeListaCadenas(clave, elementos, kMaximoElementosLista);
  for (int i = 0; i < n && static_cast<size_t>(i) < elementos.size(); ++i) {
    Util::QuitaComillas(elementos[static_cast<size_t>(i)]);
    lista.push_back(elementos[static_cast<size_t>(i)]);
  }
  if (n > 0) estadoValor = estadovalor::kLeido;
}

void ObjetoBase::LeeListaReales(const LeerBDL* lector, const std::string& clave, ListaCadenas& lista) {
  if (!lector) return;
  std::vector<double> valores;
  const int n = lector->LeeListaReales(clave, valores, kMaximoRealesLista);
  for (int i = 0; i < n && static_cast<size_t>(i) < valores.size(); ++i)
    lista.push_back(ConfiguracionRegional::RealATextoFijo(valores[static_cast<size_t>(i)], 2));
}
