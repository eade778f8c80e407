/*
 * Gives model objects their base behaviour: construction of the two indexed names, the rules for
 * name characters, the comma splitter and the default answers of the virtual interface. Most
 * defaults do nothing, so a call that a class does not override leaves its output arguments as the
 * caller set them. The exceptions are the child operations and OperacionDeElemento, which assert,
 * and the name lookups, which test the object itself.
 */
#include "core/ObjetoBase.h"

#include <cstring>
#include <utility>

#include "core/Asercion.h"

// Each name receives this object's address and its own tag, so that a later change can be traced
// to its owner. nombreCompleto starts empty.
ObjetoBase::ObjetoBase(std::string nombreObjeto)
    : nombre(this, NombreIndexado::kNombre, std::move(nombreObjeto)),
      nombreCompleto(this, NombreIndexado::kNombreCompleto) {}

ObjetoBase::~ObjetoBase() = default;

// ---- Names.

namespace {

// Plain ASCII only: an accented letter, such as the Windows-1252 byte 0xC1 for "Á", is not
// accepted in a proposed name.
constexpr const char* kCaracteresNombre =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_- ,.";

}  // namespace

// strchr also finds the terminator of the list, so without the first test '\0' would count as a
// name character.
bool ObjetoBase::CaracterDeNombre(char c) { return c != '\0' && std::strchr(kCaracteresNombre, c) != nullptr; }

// An empty name passes, as the loop finds nothing to reject; a caller that needs some text must
// test for it separately.
bool ObjetoBase::NombreValido(const std::string& nombrePropuesto) {
  for (char c : nombrePropuesto)
    if (!CaracterDeNombre(c)) return false;
  return true;
}

// The line "a, b" gives the fields "a" and "b", n = 1 and result 1. An empty line still gives one
// empty field with n = 0, and "a," gives a second, empty field with n = 1 and result 0. Blanks at
// the start of the line or before a comma stay in their field.
int ObjetoBase::SeparaPorComas(const std::string& linea, int& n, ListaCadenas& campos) {
  // Starting with one empty field discards what the caller's list held and lets campos.back() be
  // used from the first character on.
  campos.assign(1, std::string());
  n = 0;
  size_t i = 0;
  while (i < linea.size()) {
    const char c = linea[i];
    if (c == '\n' || c == '\0') break;
    // Text-mode reading dropped the CR of a CRLF line end.
    if (c == '\r' && (i + 1 == linea.size() || linea[i + 1] == '\n')) break;
    if (c == ',') {
      ++i;
      while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
      campos.emplace_back();
      ++n;
      continue;
    }
    campos.back().push_back(c);
    ++i;
  }
  return static_cast<int>(campos.back().size());
}

// ---- Neutral defaults of the model interface.

float ObjetoBase::DameValorReal(const std::string&) { return 0.0f; }
// The getters with an output argument write nothing here, not even a zero, so the caller must
// initialise the variable and cannot tell from the call that the property was unknown.
void ObjetoBase::DamePropiedad(const std::string&, std::string&) {}
void ObjetoBase::DamePropiedad(const std::string&, float&) {}
void ObjetoBase::DameVertices(const std::string&, TablaVertices&) {}
void ObjetoBase::DamePropiedad(const std::string&, int&) {}
void ObjetoBase::DamePropiedad(const std::string&, bool&) {}
void ObjetoBase::DameColor(const std::string&, int&) {}
void ObjetoBase::DameLista(const std::string&, ListaCadenas&) {}
void ObjetoBase::DamePropiedad(const std::string&, char&) {}
double ObjetoBase::DameSuperficie() { return 0.0; }
double ObjetoBase::DameSuperficieHabitable() { return 0.0; }
void ObjetoBase::DameConsumoEspacios(double&, double&) {}
void ObjetoBase::DameConsumoEspacios2(double&, double&) {}
void ObjetoBase::DameDatosFiltrados(ListaCadenas&, const std::string&, const std::string&) {}
// The setters drop the value without any sign, so a misspelt property name that reaches these
// defaults goes unnoticed.
void ObjetoBase::PonPropiedad(const std::string&, const std::string&) {}
void ObjetoBase::PonPropiedad(const std::string&, float) {}
void ObjetoBase::PonPropiedad(const std::string&, int) {}
void ObjetoBase::PonPropiedad(const std::string&, bool) {}
void ObjetoBase::PonVertices(const std::string&, int, float) {}
void ObjetoBase::PonLista(const std::string&, const ListaCadenas&) {}
void ObjetoBase::PonPropiedad(const std::string&, char) {}
void ObjetoBase::BuscaEspacio(ListaCadenas&) {}
// Callers must test the result for null before using it.
ObjetoBase* ObjetoBase::GeneraCerramientos(const std::string&, std::uint8_t) { return nullptr; }
void ObjetoBase::CopiaDesde(ObjetoBase*) {}
int ObjetoBase::DameObjetoAsociado() { return 0; }
std::string ObjetoBase::DameNombreAsociado(int) { return std::string(); }
void ObjetoBase::Muestra() {}
void ObjetoBase::Actualiza() {}

// The default readers take nothing from the parser or stream they receive, and the object keeps
// its present values.
void ObjetoBase::LeeBDL(LeerBDL&) {}
void ObjetoBase::LeeBDLAmpliado(LeerBDL&) {}
void ObjetoBase::LeeLibreria(LeerBDL&) {}
void ObjetoBase::LeeCapas(LeerBDL&) {}
void ObjetoBase::LeeBDLOcupacion(LeerBDL&) {}
void ObjetoBase::LeeBDLTemperaturas(LeerBDL&) {}
void ObjetoBase::LeeFichero(std::istream&) {}
void ObjetoBase::LeeFicheroLibreria() {}

// The default writers add no bytes and no XML nodes, so an object without its own version leaves
// no trace in the output.
void ObjetoBase::EscribeBDL(std::ostream&) {}
void ObjetoBase::EscribeBDLCerramiento(std::ostream&) {}
void ObjetoBase::EscribeBDLLibreria(std::ostream&) {}
void ObjetoBase::EscribeBDLEspacio2(std::ostream&, unsigned char) {}
void ObjetoBase::EscribePD2Libreria(std::ostream&) {}
void ObjetoBase::EscribeBDLCondiciones(std::ostream&, unsigned char) {}
void ObjetoBase::EscribeXML(pugi::xml_node&) {}

void ObjetoBase::ImprimeDescripcionPDF(DocumentoPDF&) {}
void ObjetoBase::ImprimePropiedadesPDF(DocumentoPDF&) {}
void ObjetoBase::DameDescripcionElemento(int, DocumentoPDF&) {}
void ObjetoBase::DameInformeDetallado(int, DocumentoPDF&) {}
void ObjetoBase::DameInformeResumido(int, DocumentoPDF&) {}
void ObjetoBase::ImprimeSistemaPDF(DocumentoPDF&) {}
void ObjetoBase::ImprimeEquipoPDF(DocumentoPDF&) {}

void ObjetoBase::EscribeXMLEquipo(pugi::xml_node&) {}
void ObjetoBase::LeeXML(pugi::xml_node&, ObjetoBase*, unsigned char) {}
void ObjetoBase::EscribeXMLSistema(pugi::xml_node&) {}
void ObjetoBase::EscribePD2(std::ostream&) {}
void ObjetoBase::EscribePD2Cerramiento(std::ostream&) {}
void ObjetoBase::AjustaPoligono(int) {}
void ObjetoBase::EscribeFichero(std::ostream&) {}
void ObjetoBase::PintaFormulario() {}
void ObjetoBase::Borra3D() {}
std::string ObjetoBase::DameEtiqueta() { return std::string(); }

// Reaching this means the caller took a plain object for a container; the assertion condition is
// constant false, so the call fails whatever the argument.
void ObjetoBase::AnadeHijo(ObjetoBase*) {
  SUITE_ASERCION(false, "AnadeHijo on an object that is not a container");
}

void ObjetoBase::QuitaHijo(ObjetoBase*) {
  SUITE_ASERCION(false, "QuitaHijo on an object that is not a container");
}

// With 0 children, a loop bounded by NumeroHijos never gets to the assertion in DameHijo.
int ObjetoBase::NumeroHijos() { return 0; }

ObjetoBase* ObjetoBase::DameHijo(int) {
  SUITE_ASERCION(false, "DameHijo on an object that is not a container");
}

// A plain object can only find itself, so a search over a tree can put the same question to
// containers and leaves alike.
ObjetoBase* ObjetoBase::BuscaPorNombre(const std::string& nombreBuscado) {
  return nombre == nombreBuscado ? this : nullptr;
}

// nombreCompleto is empty until it is set, so searching for an empty text matches an object that
// never received one.
ObjetoBase* ObjetoBase::BuscaPorNombre2(const std::string& nombreBuscado) {
  return nombreCompleto == nombreBuscado ? this : nullptr;
}

// nombreAlternativo is a plain string, unlike the two indexed names, so its changes are not
// announced to the containers.
ObjetoBase* ObjetoBase::BuscaPorNombre3(const std::string& nombreBuscado) {
  return nombreAlternativo == nombreBuscado ? this : nullptr;
}

void ObjetoBase::Copia(ObjetoBase*) {}
std::string ObjetoBase::LeeTablaEquipo(pugi::xml_node&, unsigned char) { return std::string(); }
std::string ObjetoBase::LeeTabla(pugi::xml_node&, unsigned char) { return std::string(); }
// Succeeds by default, as does CompruebaPoligono, so a class with nothing to calculate or check
// does not hold up its caller.
bool ObjetoBase::CalculaNominales() { return true; }
void ObjetoBase::ImportaTablas(const std::string&) {}
std::int64_t ObjetoBase::InsertaSQL(BaseDatosSQLite&, std::int64_t) { return 0; }
std::int64_t ObjetoBase::InsertaSQL2(BaseDatosSQLite&, std::int64_t, const std::string&) { return 0; }
// False means that no other object is known to use this one; a class whose elements can be
// referred to must override it.
bool ObjetoBase::Valida() { return false; }
void ObjetoBase::LimpiaUtilizados() {}

void ObjetoBase::OperacionDeElemento() {
  SUITE_ASERCION(false, "OperacionDeElemento on an object that does not answer it");
}

bool ObjetoBase::EsValidoPlanta() { return false; }
void ObjetoBase::ImprimeElementoPDF(DocumentoPDF&) {}
void ObjetoBase::ImprimeElementoPDF(ListaCadenas&) {}
void ObjetoBase::DameFilaMarco(ListaCadenas&) {}
void ObjetoBase::DameFilaAcristalamiento(ListaCadenas&) {}
// The list is not emptied here; its contents remain with the caller.
void ObjetoBase::LiberaLista(ListaCadenas&) {}
void ObjetoBase::ColocaHuecos(ListaCadenas&, ListaCadenas&) {}
void ObjetoBase::LlenaTabla(TablaCeldas&) {}
bool ObjetoBase::CompruebaPoligono() { return true; }
// A result of 0 goes with an untouched area, so the caller should look at the result before
// reading it.
int ObjetoBase::DameAreaContorno(double&) { return 0; }
void ObjetoBase::DameNombreNuevo(const std::string&) {}
// There is room for one mark: a second call replaces the first, and 0 stands for no mark, as
// QuitaMarca sets it.
void ObjetoBase::PonMarca(std::intptr_t valor) { marca = valor; }
void ObjetoBase::QuitaMarca() { marca = 0; }
void ObjetoBase::PonCatalogoMateriales(Contenedor*) {}
void ObjetoBase::PonCatalogosHueco(Contenedor*, Contenedor*) {}
bool ObjetoBase::UsaElementoLibreria(const std::string&) { return false; }
int ObjetoBase::NumeroCapas() { return 0; }
void ObjetoBase::MarcaReferencias() {}
void ObjetoBase::AcumulaSuperficies() {}
void ObjetoBase::AcumulaSuperficies2() {}
void ObjetoBase::SumaTecho(const std::string&, double, const std::string&) {}
void ObjetoBase::AcumulaEdificio(const std::string&, const std::string&, double, const std::string&) {}
// Returns the stored code, which is 0 until something assigns one.
int ObjetoBase::DameIdentificador3D() { return identificador3D; }
bool ObjetoBase::TieneReferencia() { return false; }
