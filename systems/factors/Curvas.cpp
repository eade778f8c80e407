/*
 * Keeps a correction curve as five lists of texts and carries it between the catalogues, the XML
 * forms, the report and the database. Numbers enter through anade, which turns them into "%g"
 * text, and the reading and copying methods only append to the lists.
 * numeroVariablesIndependientes is the step by which exponentes is split into terms. It is not
 * tied to the list lengths, so code that walks by the count checks each position or goes through
 * Entrada. Copies into a catalogue are made by the base class's CreaCopia, which calls back
 * CopiaDatos.
 */
#include "systems/factors/Curvas.h"

#include <pugixml.hpp>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/NumeroC.h"
#include "platform/Mensajes.h"
#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"


Curvas::Curvas(std::string n) : FactCorreccion(std::move(n)) {
  tipo = kTipo;
  tipoObjeto = "Sin Definir";
  tipoPropiedad = "Sin Definir";
}

// One entry is appended per call, whatever the text, so positions in the parallel lists keep
// matching. Six significant digits are kept: "1.23456789" is stored as "1.23457".
void Curvas::anade(ListaCadenas& lista, const std::string& texto) {
  float valor = 0;
  int estado = 0;
  AsignaReal(valor, estado, texto, -1e16f, 1e16f, 0);
  lista.push_back(textosnumero::G(valor));
}

std::string Curvas::ComaAPunto(const std::string& texto) { return textosnumero::ComaAPunto(texto); }

// The lists are left as they are, but the exponents are regrouped: with two variables
// exponentes[2] opens the second term, with three it still belongs to the first.
void Curvas::PonNumero(int n) {
  if (n < 1) {
    mensajes::muestra(numeroc::formato("%d < %d (mínimo), valor por defecto: %d", n, 1, numeroVariablesIndependientes),
                      "Error");
    return;
  }
  numeroVariablesIndependientes = n;
}

void Curvas::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "tipoObjeto") valor = tipoObjeto;
  else if (clave == "tipoPropiedad") valor = tipoPropiedad;
  else if (clave == "numeroVariablesIndependientes") valor = std::to_string(numeroVariablesIndependientes);
}

void Curvas::PonPropiedad(const std::string& clave, const std::string& valor) {
  if (clave == "tipoObjeto") PonTipoObjeto(valor);
  else if (clave == "tipoPropiedad") tipoPropiedad = valor;
  else if (clave == "numeroVariablesIndependientes") {
    // A text that is no number is reported and leaves the count as it was.
    const float actual = static_cast<float>(numeroVariablesIndependientes);
    const float leido = ConvierteReal(valor, -1e16f, 1e16f, actual);
    // The fraction is cut, so "2.9" gives 2, and "0.5" gives 0, which PonNumero refuses.
    if (!errorLectura) PonNumero(static_cast<int>(leido));
    // Cleared so that this failure is not taken for one of a later read.
    errorLectura = false;
  }
}

void Curvas::PonPropiedad(const std::string&, float valor) { PonNumero(static_cast<int>(valor)); }

std::string Curvas::DameTextoCurva() const {
  std::string t = std::to_string(numeroVariablesIndependientes) + (Modificado ? "0" : "1");
  for (const ListaCadenas* l : {&nombresVI, &minVI, &maxVI, &coeficientes, &exponentes})
    for (const std::string& e : *l) t += e;
  return t;
}

// The name and the type texts take no part. Comparing entry by entry tells coefficients "1", "23"
// from "12", "3", which DameTextoCurva writes alike as "123".
bool Curvas::SonIguales(const Curvas& a, const Curvas& b) {
  return a.numeroVariablesIndependientes == b.numeroVariablesIndependientes && a.Modificado == b.Modificado &&
         a.nombresVI == b.nombresVI && a.minVI == b.minVI && a.maxVI == b.maxVI && a.coeficientes == b.coeficientes &&
         a.exponentes == b.exponentes;
}

// Appends to this curve, so its lists must be empty on entry. All the terms are copied, but of the
// variables only the first n, the source's count. The cast relies on the caller: CreaCopia
// compares the kinds first, and Copia takes a Curvas.
void Curvas::CopiaDatos(FactCorreccion& f) {
  auto& fuente = static_cast<Curvas&>(f);
  for (const std::string& c : fuente.coeficientes) AnadeCoeficiente(c);
  for (const std::string& e : fuente.exponentes) AnadeExponente(e);
  std::string texto;
  fuente.DamePropiedad("numeroVariablesIndependientes", texto);
  long n = 0;
  if (!numeroc::leeEntero(texto, n)) n = 0;
  // Only the entries the source holds: a short list copies short.
  for (long i = 0; i < n && static_cast<size_t>(i) < fuente.nombresVI.size(); ++i) AnadeNombreVI(fuente.nombresVI[i]);
  for (long i = 0; i < n && static_cast<size_t>(i) < fuente.maxVI.size(); ++i) AnadeMaxVI(fuente.maxVI[i]);
  for (long i = 0; i < n && static_cast<size_t>(i) < fuente.minVI.size(); ++i) AnadeMinVI(fuente.minVI[i]);
  for (const char* clave : {"tipoObjeto", "tipoPropiedad", "numeroVariablesIndependientes"}) {
    fuente.DamePropiedad(clave, texto);
    PonPropiedad(clave, texto);
  }
}

// The two must be different objects: the destination's lists are emptied before the source is
// read.
std::string Curvas::Copia(Curvas& destino, Curvas& fuente) {
  destino.BorraCoeficientes();
  destino.BorraVariables();
  destino.CopiaDatos(fuente);
  return destino.nombre;
}

// The empty base makes CreaCopia ask for the source's own name when no new one is wanted. An empty
// result means that no copy was made.
std::string Curvas::CopiaEn(ObjetoBase* fuente, bool nombreNuevo, int tipoLista) {
  FactCorreccion* copia = CreaCopia(fuente, nombreNuevo, tipoLista, "");
  return copia ? copia->nombre : std::string();
}

std::string Curvas::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) { return CopiaEn(fuente, nombreNuevo, 3); }
std::string Curvas::LeeTabla(ObjetoBase* fuente, bool nombreNuevo) { return CopiaEn(fuente, nombreNuevo, 4); }

// Children are numbered from 1 while the lists count from 0. The simulator form leaves out
// Modificado and has the first comma of each entry turned into a point.
pugi::xml_node Curvas::escribeComun(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = xmlsistemas::NodoPrimero(padre, "CurvaComportamiento", nombre);
  xmlsistemas::AnadeValor(nodo, "tipoObjeto", tipoObjeto);
  xmlsistemas::AnadeValor(nodo, "tipoPropiedad", tipoPropiedad);
  xmlsistemas::AnadeValor(nodo, "numeroVariablesIndependientes", std::to_string(numeroVariablesIndependientes));
  if (!simulador) xmlsistemas::AnadeValor(nodo, "Modificado", textosnumero::Logico(Modificado));
  auto conPunto = [simulador](const std::string& t) { return simulador ? ComaAPunto(t) : t; };
  for (size_t k = 0; k < nombresVI.size(); ++k) xmlsistemas::AnadeValor(nodo, "nombreVI_" + std::to_string(k + 1), conPunto(nombresVI[k]));
  for (size_t k = 0; k < minVI.size(); ++k) xmlsistemas::AnadeValor(nodo, "minVI_" + std::to_string(k + 1), conPunto(minVI[k]));
  for (size_t k = 0; k < maxVI.size(); ++k) xmlsistemas::AnadeValor(nodo, "maxVI_" + std::to_string(k + 1), conPunto(maxVI[k]));
  return nodo;
}

void Curvas::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node nodo = escribeComun(padre, false);
  xmlsistemas::AnadeValor(nodo, "coeficientes", xmlsistemas::Une(coeficientes, false));
  xmlsistemas::AnadeValor(nodo, "exponentes", xmlsistemas::Une(exponentes, false));
}

void Curvas::EscribeXMLEquipo(pugi::xml_node& padre) {
  pugi::xml_node nodo = escribeComun(padre, true);
  xmlsistemas::AnadeValor(nodo, "coeficientes", "\"" + xmlsistemas::Une(coeficientes, true) + "\"");
  // The first term's exponents stay out; "/" between a term's variables, ";" between terms.
  std::string texto;
  const size_t n = static_cast<size_t>(numeroVariablesIndependientes);
  // A zero count would make the remainder below a division by zero.
  if (n >= 1) {
    // With two variables and exponents 0, 0, 1, 0, 0, 1 the loop starts at position 2 and builds
    // "1/0;0/1;", whose last separator is then removed.
    for (size_t p = n; p < exponentes.size(); ++p) texto += ComaAPunto(exponentes[p]) + ((p + 1) % n ? "/" : ";");
    if (!texto.empty()) texto.pop_back();
  }
  xmlsistemas::AnadeValor(nodo, "exponentes", "\"" + texto + "\"");
}

void Curvas::LeeXML(int numero, const pugi::xml_node& nodo) {
  PonNumero(numero);
  for (int k = 1; k <= numero; ++k) {
    const std::string i = std::to_string(k);
    if (pugi::xml_node h = nodo.child(("nombreVI_" + i).c_str())) AnadeNombreVI(h.text().get());
    if (pugi::xml_node h = nodo.child(("minVI_" + i).c_str())) AnadeMinVI(h.text().get());
    if (pugi::xml_node h = nodo.child(("maxVI_" + i).c_str())) AnadeMaxVI(h.text().get());
  }
  auto anadeCoeficiente = [this](const std::string& t) { AnadeCoeficiente(t); };
  auto anadeExponente = [this](const std::string& t) { AnadeExponente(t); };
  if (pugi::xml_node h = nodo.child("coeficientes")) xmlsistemas::AnadeTrozos(h.text().get(), anadeCoeficiente, false);
  if (pugi::xml_node h = nodo.child("exponentes")) xmlsistemas::AnadeTrozos(h.text().get(), anadeExponente, false);
  if (pugi::xml_node h = nodo.child("Modificado")) PonPropiedad("Modificado", xmlsistemas::LeeLogico(h.text().get()));
}

void Curvas::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (!Modificado) return;
  const ListaCadenas anchos{"0.4", "0.6"}, estilos{"Black", "Normal"};
  informe.EscribeTitulo("Definición del factor de corrección: Curvas", 1);
  informe.EscribeTitulo("Propiedades de la curva", 2);
  informe.EscribeFilaTabla({"Nombre", nombre}, anchos, estilos);
  informe.EscribeFilaTabla({"Tipo Equipo", tipoObjeto}, anchos, estilos);
  informe.EscribeFilaTabla({"Tipo curva", tipoPropiedad}, anchos, estilos);
  informe.EscribeTitulo("Propiedades variables", 2);
  // One flag serves the whole curve, so lists that fall short at many positions give a single
  // warning.
  bool avisado = false;
  for (int i = 0; i < numeroVariablesIndependientes; ++i) {
    const size_t k = static_cast<size_t>(i);
    informe.EscribeFilaTabla({"Vi" + std::to_string(i + 1)}, {"1"}, {"Black"});
    informe.EscribeFilaTabla({"Nombre", Entrada(nombresVI, k, avisado)}, anchos, estilos);
    informe.EscribeFilaTabla({"Máximo", Entrada(maxVI, k, avisado)}, anchos, estilos);
    informe.EscribeFilaTabla({"Mínimo", Entrada(minVI, k, avisado)}, anchos, estilos);
  }
  informe.EscribeTitulo("Valor variables", 2);
  const size_t n = nombresVI.size();
  // The widths are equal shares of the row: two variable names give four columns of 0.25 each.
  const std::string w = ConfiguracionRegional::RealATextoFijo(1.0 / static_cast<double>(n + 2), 9);
  ListaCadenas textos{"", "Coeficientes"}, celdas(n + 2, w), negras(n + 2, "Black");
  for (size_t i = 1; i <= n; ++i) textos.push_back("Exp. Vi" + std::to_string(i));
  informe.EscribeFilaTabla(textos, celdas, negras);
  const size_t nv = static_cast<size_t>(numeroVariablesIndependientes);
  for (size_t t = 0; t < coeficientes.size(); ++t) {
    ListaCadenas fila{"Término " + std::to_string(t + 1), coeficientes[t]};
    ListaCadenas estilosFila{"Black", "Normal"};
    for (size_t i = 0; i < n; ++i) {
      // Columns follow the names, while the step follows the count. With one variable and two
      // names, position t * nv + 1 would be the next term's exponent, so that cell stays blank.
      fila.push_back(i < nv ? Entrada(exponentes, t * nv + i, avisado) : std::string());
      estilosFila.push_back("Normal");
    }
    informe.EscribeFilaTabla(fila, celdas, estilosFila);
  }
  informe.BajaLinea();
}

// The curve's row goes in first because the rows of the five lists carry its id. The parent id
// passed in is not used.
std::int64_t Curvas::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  const std::int64_t id =
      InsertaFila(bd, "Curvas", {"nombre", "numeroVariablesIndependientes", "Modificado", "Usado"},
                  {nombre, std::to_string(numeroVariablesIndependientes), textosnumero::LogicoSQL(Modificado),
                   textosnumero::LogicoSQL(usado)});
  // Each table takes the positions of its first list and the later lists at them.
  const ListaCadenas* listas[] = {&nombresVI, &maxVI, &minVI, &coeficientes, &exponentes};
  const char* columnas[] = {"nombresVI", "MaxVI", "MinVI", "coeficientes", "exponentes"};
  const char* tablas[] = {"CurvasVI", "CurvasMax", "CurvasMin", "Curvascoeficientes", "CurvasExponentes"};
  bool avisado = false;
  for (size_t t = 0; t < 5; ++t) {
    // Table t gets one row per entry of list t, with columns t to 4. Two variables, three
    // coefficients and six exponents give 2, 2, 2, 3 and 6 rows, and a Curvascoeficientes row
    // holds the coefficient and the exponent found at the same position. The three arrays above
    // must keep the same order.
    const std::vector<std::string> cols(columnas + t, columnas + 5);
    for (size_t i = 0; i < listas[t]->size(); ++i) {
      std::vector<std::string> valores;
      for (size_t l = t; l < 5; ++l) valores.push_back(Entrada(*listas[l], i, avisado));
      InsertaFila(bd, tablas[t], cols, valores, id);
    }
  }
  return id;
}
