#pragma once
// Root of every model object: name, kind code, owner, flags, 3D code, and the one
// interface through which the program talks to any model object without knowing its
// class. Every operation has a neutral default here (nothing done, 0, false, null or
// empty text), so a caller may ask any object anything; a class overrides only what
// applies to it. Only the child operations must not be asked of a non-container.
//
// Model texts hold the bytes of the description files (Windows-1252); they become
// UTF-8 where they reach a message box or the user interface.
//
// The property operations are overloaded by value type: a class that overrides one of
// them adds `using ObjetoBase::DamePropiedad;` (and the same for PonPropiedad) so the
// other overloads stay visible.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "core/NombreIndexado.h"

class Contenedor;
class DocumentoPDF;
class BaseDatosSQLite;
class LeerBDL;
namespace pugi {
class xml_node;
}

using ListaCadenas = std::vector<std::string>;
using TablaVertices = std::vector<std::pair<double, double>>;  // (x, y) rows
using TablaCeldas = std::vector<ListaCadenas>;                   // rows of cells

// State words of a valued property: the colour in which the editors show the value.
namespace estadovalor {
constexpr int kPorDefecto = 0x8000;    // green: constructor default, nothing chosen
constexpr int kTecleado = 0;           // black: typed by the user
constexpr int kLeido = 0xff0000;       // blue: read from a file
constexpr int kRechazado = 255;        // red: rejected, the default was taken
}  // namespace estadovalor

class ObjetoBase {
 public:
  explicit ObjetoBase(std::string nombre);
  virtual ~ObjetoBase();
  ObjetoBase(const ObjetoBase&) = delete;
  ObjetoBase& operator=(const ObjetoBase&) = delete;

  // ---- Fields, in the order the model knows them.
  bool conErrores = false;         // some value parse of this object failed; never reset here
  NombreIndexado nombre;           // identity within the container; others refer to it by it
  std::string nombreAlternativo;   // compared by BuscaPorNombre3
  NombreIndexado nombreCompleto;   // library "NAME"
  std::string grupo;               // library "GROUP"
  std::string nombreBrimsel;       // library "NAME_BRIMSEL"
  std::string textoReservado;
  std::uint8_t tipo = 0;           // kind code, set by each derived constructor
  Contenedor* padre = nullptr;     // set by AnadeHijo, cleared by QuitaHijo
  std::uint64_t ordenEnPadre = 0;  // grows with each AnadeHijo: siblings' order without a search
  bool errorLectura = false;       // the last value parse failed
  std::intptr_t marca = 0;         // the view editing the object keeps itself here
  bool deLibreria = false;         // element of a shipped library
  bool utilizado = false;          // library element used by the project
  bool obsoleto = false;
  std::int32_t identificador3D = 0;  // code in the 3D scene; drawn classes take one

  // ---- Non-virtual accessors.
  std::uint8_t DameTipo() const { return tipo; }
  std::string DameNombre() const { return nombre; }
  bool TieneNombre(const std::string& texto) const { return nombre == texto; }
  bool EsDeLibreria() const { return deLibreria; }
  void PonDeLibreria() { deLibreria = true; }
  void QuitaDeLibreria() { deLibreria = false; }
  bool EsUtilizado() const { return utilizado; }
  Contenedor* DamePadre() const { return padre; }

  // ---- Valued properties: typed text with limits and a default.
  // Conversions: an empty text gives the default silently; a text that is no number or
  // lies outside [minimo, maximo] gives the default, a message box, errorLectura and
  // conErrores.
  float ConvierteReal(std::string texto, float minimo, float maximo, float defecto);
  int ConvierteEntero(std::string texto, int minimo, int maximo, int defecto);
  void AsignaReal(float& valor, int& estadoValor, std::string texto, float minimo, float maximo,
                  float defecto);
  void AsignaEntero(int& valor, int& estadoValor, std::string texto, int minimo, int maximo,
                    int defecto);
  // The same within the range the project language declares for the kind's keyword
  // (core/DeclaracionesBDL.h).
  void AsignaDeclarado(float& valor, int& estadoValor, std::string texto, const char* palabra, const char* clave,
                       float defecto);
  // The same within the range of a field of the systems document (core/CamposSistemas.h).
  void AsignaCampo(float& valor, int& estadoValor, std::string texto, const char* elemento, const char* clave,
                   float defecto);
  void AsignaCampo(int& valor, int& estadoValor, std::string texto, const char* elemento, const char* clave,
                   int defecto);
  void AsignaCadena(std::string& valor, int& estadoValor, std::string texto, std::string defecto);
  void AsignaCadena(NombreIndexado& valor, int& estadoValor, std::string texto, std::string defecto) {
    std::string t = valor;
    AsignaCadena(t, estadoValor, std::move(texto), std::move(defecto));
    valor = std::move(t);
  }

  // ---- Valued properties read from a parsed block: a key present stores its value
  // with the state "read from a file"; a missing key (or no reader) changes nothing.
  void LeeReal(const LeerBDL* lector, const std::string& clave, float& valor, int& estadoValor);
  void LeeEntero(const LeerBDL* lector, const std::string& clave, int& valor, int& estadoValor);
  void LeeCadena(const LeerBDL* lector, const std::string& clave, std::string& valor, int& estadoValor);
  void LeeCadena(const LeerBDL* lector, const std::string& clave, NombreIndexado& valor, int& estadoValor) {
    std::string t = valor;
    LeeCadena(lector, clave, t, estadoValor);
    valor = std::move(t);
  }
  void LeeCadenaLarga(const LeerBDL* lector, const std::string& clave, std::string& valor,
                      int& estadoValor);
  void LeeListaCadenas(const LeerBDL* lector, const std::string& clave, ListaCadenas& lista,
                       int& estadoValor);
  void LeeListaReales(const LeerBDL* lector, const std::string& clave, ListaCadenas& lista);

  // Splits a line of a results file at its commas: blanks and tabs after a comma are
  // skipped; the line ends at a line feed (a carriage return before it is dropped).
  // n is the index of the last field; the result is the last field's length.
  static int SeparaPorComas(const std::string& linea, int& n, ListaCadenas& campos);

  // ---- The model interface.
  virtual float DameValorReal(const std::string& propiedad);
  virtual void DamePropiedad(const std::string& propiedad, std::string& valor);
  // Into a name: the text, then the name replaced whole (its containers index it anew).
  void DamePropiedad(const std::string& propiedad, NombreIndexado& valor) {
    std::string t = valor;
    DamePropiedad(propiedad, t);
    valor = std::move(t);
  }
  virtual void DamePropiedad(const std::string& propiedad, float& valor);
  virtual void DameVertices(const std::string& propiedad, TablaVertices& vertices);
  virtual void DamePropiedad(const std::string& propiedad, int& valor);
  virtual void DamePropiedad(const std::string& propiedad, bool& valor);
  virtual void DameColor(const std::string& propiedad, int& estadoValor);
  virtual void DameLista(const std::string& propiedad, ListaCadenas& lista);
  virtual void DamePropiedad(const std::string& propiedad, char& valor);
  virtual double DameSuperficie();
  virtual double DameSuperficieHabitable();
  virtual void DameConsumoEspacios(double& primero, double& segundo);
  virtual void DameConsumoEspacios2(double& primero, double& segundo);
  virtual void DameDatosFiltrados(ListaCadenas& lista, const std::string& clave,
                                  const std::string& valor);
  virtual void PonPropiedad(const std::string& propiedad, const std::string& valor);
  virtual void PonPropiedad(const std::string& propiedad, float valor);
  virtual void PonPropiedad(const std::string& propiedad, int valor);
  virtual void PonPropiedad(const std::string& propiedad, bool valor);
  virtual void PonVertices(const std::string& coordenada, int indice, float valor);
  virtual void PonLista(const std::string& propiedad, const ListaCadenas& lista);
  virtual void PonPropiedad(const std::string& propiedad, char valor);
  // Literal texts and doubles would otherwise pick the bool or an ambiguous overload.
  void PonPropiedad(const std::string& propiedad, const char* valor) {
    PonPropiedad(propiedad, std::string(valor));
  }
  void PonPropiedad(const std::string& propiedad, double valor) {
    PonPropiedad(propiedad, static_cast<float>(valor));
  }
  virtual void BuscaEspacio(ListaCadenas& lista);
  // A space's envelope element of a role word (and, for some words, a kind); none here.
  virtual ObjetoBase* GeneraCerramientos(const std::string& palabra, std::uint8_t tipo);
  virtual void CopiaDesde(ObjetoBase* origen);
  virtual int DameObjetoAsociado();  // systems: how many objects they serve
  virtual std::string DameNombreAsociado(int indice);
  virtual void Muestra();
  virtual void Actualiza();

  // Readers of the building description and the library files.
  virtual void LeeBDL(LeerBDL& lector);
  virtual void LeeBDLAmpliado(LeerBDL& lector);
  virtual void LeeLibreria(LeerBDL& lector);
  virtual void LeeCapas(LeerBDL& lector);
  virtual void LeeBDLOcupacion(LeerBDL& lector);
  virtual void LeeBDLTemperaturas(LeerBDL& lector);
  virtual void LeeFichero(std::istream& entrada);
  virtual void LeeFicheroLibreria();

  // Writers; the stream receives the file's bytes.
  virtual void EscribeBDL(std::ostream& salida);
  virtual void EscribeBDLCerramiento(std::ostream& salida);
  virtual void EscribeBDLLibreria(std::ostream& salida);
  virtual void EscribeBDLEspacio2(std::ostream& salida, unsigned char opcion);
  virtual void EscribePD2Libreria(std::ostream& salida);
  virtual void EscribeBDLCondiciones(std::ostream& salida, unsigned char opcion);
  virtual void EscribeXML(pugi::xml_node& nodo);

  // Reports: the report writer is only passed on.
  virtual void ImprimeDescripcionPDF(DocumentoPDF& documento);
  virtual void ImprimePropiedadesPDF(DocumentoPDF& documento);
  virtual void DameDescripcionElemento(int indice, DocumentoPDF& documento);
  virtual void DameInformeDetallado(int indice, DocumentoPDF& documento);
  virtual void DameInformeResumido(int indice, DocumentoPDF& documento);
  virtual void ImprimeSistemaPDF(DocumentoPDF& documento);
  virtual void ImprimeEquipoPDF(DocumentoPDF& documento);

  virtual void EscribeXMLEquipo(pugi::xml_node& nodo);
  virtual void LeeXML(pugi::xml_node& nodo, ObjetoBase* objeto, unsigned char opcion);
  virtual void EscribeXMLSistema(pugi::xml_node& nodo);
  virtual void EscribePD2(std::ostream& salida);
  virtual void EscribePD2Cerramiento(std::ostream& salida);
  virtual void AjustaPoligono(int valor);
  virtual void EscribeFichero(std::ostream& salida);
  virtual void PintaFormulario();
  virtual void Borra3D();
  virtual std::string DameEtiqueta();

  // Children: programming errors on an object that is not a container.
  virtual void AnadeHijo(ObjetoBase* hijo);
  virtual void QuitaHijo(ObjetoBase* hijo);
  virtual int NumeroHijos();
  virtual ObjetoBase* DameHijo(int i);

  // Lookups by nombre, nombreCompleto and nombreAlternativo; exact, case-sensitive.
  virtual ObjetoBase* BuscaPorNombre(const std::string& nombreBuscado);
  virtual ObjetoBase* BuscaPorNombre2(const std::string& nombreBuscado);
  virtual ObjetoBase* BuscaPorNombre3(const std::string& nombreBuscado);

  virtual void Copia(ObjetoBase* origen);
  virtual std::string LeeTablaEquipo(pugi::xml_node& nodo, unsigned char opcion);
  virtual std::string LeeTabla(pugi::xml_node& nodo, unsigned char opcion);
  virtual bool CalculaNominales();
  virtual void ImportaTablas(const std::string& texto);
  // Project-database row; returns the new row's id (0 when the object writes none),
  // which the caller passes on as idPadre of the children.
  virtual std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre);
  virtual std::int64_t InsertaSQL2(BaseDatosSQLite& bd, std::int64_t idPadre,
                                   const std::string& texto);
  virtual bool Valida();  // true when another object uses this one
  virtual void LimpiaUtilizados();
  // Reservada84 of the original interface: answered (with nothing) by walls, opening
  // types and cases only; any other object stops.
  virtual void OperacionDeElemento();
  virtual bool EsValidoPlanta();
  virtual void ImprimeElementoPDF(DocumentoPDF& documento);
  virtual void ImprimeElementoPDF(ListaCadenas& celdas);  // an element's cells in a report table
  virtual void DameFilaMarco(ListaCadenas& celdas);           // Reservada87: openings
  virtual void DameFilaAcristalamiento(ListaCadenas& celdas); // Reservada88: openings
  virtual void LiberaLista(ListaCadenas& lista);
  virtual void ColocaHuecos(ListaCadenas& primera, ListaCadenas& segunda);
  virtual void LlenaTabla(TablaCeldas& tabla);
  virtual bool CompruebaPoligono();
  virtual bool NombreValido(const std::string& nombrePropuesto);
  // One of the characters every name may hold: letters without accents, digits, "_",
  // "-", blank, "," and ".".
  static bool CaracterDeNombre(char c);
  virtual int DameAreaContorno(double& area);  // Reservada104: polygons; 0, area untouched here
  virtual void DameNombreNuevo(const std::string& texto);
  virtual void PonMarca(std::intptr_t valor);
  virtual void QuitaMarca();
  virtual void PonCatalogoMateriales(Contenedor* catalogo);  // Reservada109: layered closures
  virtual void PonCatalogosHueco(Contenedor* marcos,
                                 Contenedor* acristalamientos);  // Reservada110: openings
  virtual bool UsaElementoLibreria(const std::string& nombreElemento);  // Reservada111
  virtual int NumeroCapas();                                         // Reservada112
  virtual void MarcaReferencias();
  virtual void AcumulaSuperficies();
  virtual void AcumulaSuperficies2();
  virtual void SumaTecho(const std::string& primero, double valor, const std::string& segundo);
  virtual void AcumulaEdificio(const std::string& primero, const std::string& segundo, double valor,
                               const std::string& tercero);
  virtual int DameIdentificador3D();
  virtual bool TieneReferencia();
};
