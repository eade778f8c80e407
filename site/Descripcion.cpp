/*
 * Keeps the project's general data and moves it between the description files, the form, the
 * building and the reports. Reading a file fills the fields, Muestra copies them to the form, and
 * Acepta takes the form back through Actualiza, which also passes orientation, locality, latitude
 * and the peninsular flag to the building. Each text is cleaned by TextoSeguro on the way in from
 * the form and again when written, because the file syntax has no escape for its own delimiters.
 * Two localities live side by side: the typed one, and localidadElegida, which selects the
 * climate. The catalogue is a shared object with one selection, so methods that query it first
 * have to select localidadElegida there.
 */
#include "site/Descripcion.h"

#include <ostream>
#include <sstream>

#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/NombreSinAcentos.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "site/Comunidades.h"
#include "site/Ciudad.h"
#include "site/FormularioDescripcion.h"

namespace {

// Shown in cbZonas when no zone is known; it is also the filter text with which
// Ciudad::LlenaLocalidades lists every zone.
const char* const kSinZona = "-- Todas --";

// Besides the empty text, the two words that stand for no choice count as none; "Ninguno" is also
// the catalogue's initial selection.
bool sinLocalidad(const std::string& l) { return l.empty() || l == "Ninguno" || l == "Ninguna"; }

// "    KEYWORD        = "text"": the keyword padded to 15.
void linea(std::ostream& s, const std::string& clave, const std::string& texto) {
  // resize pads but also cuts, so a keyword longer than 15 characters would lose its end; the
  // longest in use, COMON-LOCALITY, has 14.
  std::string c = clave;
  c.resize(15, ' ');
  s << "    " << c << "= \"" << Descripcion::TextoSeguro(texto) << "\"\n";
}

// Here asterisks delimit the text, which is why TextoSeguro is asked to blank them too. The
// keyword column is 17 wide, enough for the 16 characters of C-DOCU-AUTHOR-PH.
void lineaCompliance(std::ostream& s, const std::string& clave, const std::string& texto) {
  std::string c = clave;
  c.resize(17, ' ');
  s << "          " << c << "= *" << Descripcion::TextoSeguro(texto, true) << "*\n";
}

// The value of a key that starts a property line of the block (blanks before it), then
// "=": a quoted text, or one word. False when no line holds the key.
bool valorClave(const std::string& bloque, const std::string& clave, std::string& valor) {
  std::istringstream s(bloque);
  std::string l;
  bool primera = true;
  while (std::getline(s, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // The name line is skipped whatever it holds, so a project whose name looks like a property
    // cannot be taken for one.
    if (primera) {  // the object's own name line
      primera = false;
      continue;
    }
    size_t p = l.find_first_not_of(" \t");
    if (p == std::string::npos || l.compare(p, clave.size(), clave) != 0) continue;
    p += clave.size();
    const size_t q = l.find_first_not_of(" \t", p);
    // The sign must follow the key directly or after blanks. That tells keys with a common start
    // apart: looking for AUTHOR, the line of AUTHOR-VALUE matches the first six letters but goes
    // on with "-", and the search continues.
    if (q == std::string::npos || l[q] != '=') continue;
    size_t v = l.find_first_not_of(" \t", q + 1);
    // A key with nothing after the sign counts as found with an empty value, so the caller
    // overwrites its field.
    if (v == std::string::npos) {
      valor.clear();
    } else if (l[v] == '"') {
      // Without a closing quote the rest of the line is the value.
      const size_t fin = l.find('"', v + 1);
      valor = l.substr(v + 1, fin == std::string::npos ? std::string::npos : fin - v - 1);
    } else {
      const size_t fin = l.find_first_of(" \t", v);
      valor = l.substr(v, fin == std::string::npos ? std::string::npos : fin - v);
    }
    return true;
  }
  return false;
}

std::string utf8(const std::string& s) { return texto1252::aUtf8(s); }

}  // namespace

Descripcion::Descripcion(std::string nombre_)
    : Contenedor(std::move(nombre_)),
      estadoComunidad(estadovalor::kPorDefecto),
      estadoLocalidad(estadovalor::kPorDefecto),
      estadoDireccion(estadovalor::kPorDefecto),
      estadoAutor(estadovalor::kPorDefecto),
      estadoAutorCalificacion(estadovalor::kPorDefecto),
      estadoEmail(estadovalor::kPorDefecto),
      estadoTelefono(estadovalor::kPorDefecto),
      estadoNombreCliente(estadovalor::kPorDefecto),
      estadoObservaciones(estadovalor::kPorDefecto),
      estadoPais(estadovalor::kPorDefecto),
      estadoAngulo(estadovalor::kPorDefecto),
      estadoLocalidadElegida(estadovalor::kPorDefecto),
      estadoNombreProyecto(estadovalor::kTecleado) {
  // The name "Defecto" leaves the project name empty; any other object name becomes the project
  // name until a file or the form replaces it.
  if (nombre != "Defecto") nombreProyecto = nombre;
}

Descripcion::~Descripcion() = default;

// Works on its own copy and swaps one character for another, so the length does not change: Casa
// "Sol" becomes Casa 'Sol'. A double quote left in would end the value early when valorClave reads
// it back.
std::string Descripcion::TextoSeguro(std::string texto, bool exportacion) {
  for (char& c : texto) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n' || (exportacion && c == '*')) c = ' ';
  }
  return texto;
}

// An unknown key leaves v as it was. "Localidad" gives the typed locality while PonPropiedad
// stores the chosen one under the same key, so a value set that way is not the one read here.
void Descripcion::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "NombreProyecto") v = nombreProyecto;
  else if (p == "Comunidad") v = comunidad;
  else if (p == "Localidad") v = localidad;
  else if (p == "Direccion") v = direccion;
  else if (p == "Autor") v = autor;
  else if (p == "AutorCalificacion") v = autorCalificacion;
  else if (p == "Trilmo") v = email;
  else if (p == "Telefono") v = telefono;
  else if (p == "TipoEdificio") v = tipoEdificio;
  else if (p == "Ángulo") v = ConfiguracionRegional::RealATextoFijo(angulo, 2);
}

// The text keys change the value only and leave the estado fields alone; the angle goes through
// AsignaReal, which is also handed its state, the range 0 to 360 and the default 0.
void Descripcion::PonPropiedad(const std::string& p, const std::string& valor) {
  const std::string v = TextoSeguro(valor);
  if (p == "NombreProyecto") nombreProyecto = v;
  else if (p == "Comunidad") comunidad = v;
  else if (p == "Direccion") direccion = v;
  else if (p == "Autor") autor = v;
  else if (p == "AutorCalificacion") autorCalificacion = v;
  else if (p == "Trilmo") email = v;
  else if (p == "TipoEdificio") tipoEdificio = v;
  // The setter of this key keeps the locality chosen from the catalogue, not the typed one.
  else if (p == "Localidad") localidadElegida = v;
  // Kept as text: a phone is no number (leading zeros, "+34 ...").
  else if (p == "Telefono") telefono = v;
  else if (p == "Ángulo") AsignaReal(angulo, estadoAngulo, v, 0.0f, 360.0f, 0.0f);
}

void Descripcion::EscribeBDL(std::ostream& s) {
  s << '"' << nombre << "\" = DESCRIPTION\n";
  linea(s, "PROJECTNAME", nombreProyecto);
  linea(s, "COMMUNITY", comunidad);
  linea(s, "LOCALITY", localidad);
  linea(s, "ADDRESS", direccion);
  linea(s, "AUTHOR", autor);
  linea(s, "AUTHOR-VALUE", autorCalificacion);
  linea(s, "E-MAIL", email);
  linea(s, "PHONE", telefono);
  linea(s, "COMON-LOCALITY", localidadElegida);
  // "ANGLE" and ten blanks fill the same 15 columns as linea. The number goes without quotes, as
  // in 90.000000, and valorClave takes it back as a single word.
  s << "    " << std::string("ANGLE").append(10, ' ') << "=  " << numeroc::formato("%f", angulo) << '\n';
  s << "    ..\n";
}

void Descripcion::EscribePD2Libreria(std::ostream& s) {
  s << "    \"Datos generales\" = COMPLIANCE\n";
  lineaCompliance(s, "C-PROJ-NAME", nombreProyecto);
  lineaCompliance(s, "C-PROJ-ADDRESS", direccion);
  lineaCompliance(s, "C-DOCU-AUTHOR", autor);
  lineaCompliance(s, "C-C-AUTOR-PROY", autorCalificacion);
  lineaCompliance(s, "C-C-AUTOR-E-MAIL", email);
  lineaCompliance(s, "C-DOCU-AUTHOR-PH", telefono);
  s << "          ..\n\n";
}

void Descripcion::LeeBDL(LeerBDL& lector) {
  LeerBDL copia = lector;
  // The name of the first object is looked for in a rewound copy, so the search starts at the top
  // wherever the reader stands. The block is then fetched from the reader by that quoted name.
  copia.Rebobina();
  std::string objeto;
  if (!copia.LeeSiguienteObjeto("DESCRIPTION", objeto)) return;
  const LeerBDL bloque = LeerBDL::LeerBDLBloque(lector, "DESCRIPTION", "\"" + objeto + "\"");
  if (!bloque.TieneTexto()) return;
  const std::string& texto = bloque.Texto();
  // Ties each keyword to the field it fills and the state it marks. COMON-LOCALITY has no state
  // pointer, so estadoLocalidadElegida keeps what it had.
  struct Clave {
    const char* clave;
    std::string* valor;
    int* estado;
  } claves[] = {{"PROJECTNAME", &nombreProyecto, &estadoNombreProyecto},
                {"COMMUNITY", &comunidad, &estadoComunidad},
                {"LOCALITY", &localidad, &estadoLocalidad},
                {"ADDRESS", &direccion, &estadoDireccion},
                {"AUTHOR", &autor, &estadoAutor},
                {"AUTHOR-VALUE", &autorCalificacion, &estadoAutorCalificacion},
                {"E-MAIL", &email, &estadoEmail},
                {"PHONE", &telefono, &estadoTelefono},
                {"CLIENT-NAME", &nombreCliente, &estadoNombreCliente},
                {"OBSERVATIONS", &observaciones, &estadoObservaciones},
                {"COUNTRY", &pais, &estadoPais},
                {"COMON-LOCALITY", &localidadElegida, nullptr}};
  for (const Clave& c : claves) {
    std::string v;
    // An absent keyword leaves both the field and its state untouched, whereas one present with an
    // empty text clears the field and marks it as read.
    if (!valorClave(texto, c.clave, v)) continue;
    *c.valor = v;
    if (c.estado) *c.estado = estadovalor::kLeido;
  }
  // The climatic locality in the catalogue's spelling (a file from before the accents
  // says "Avila"); the administrative one is the user's own text and stays as typed.
  if (!sinLocalidad(localidadElegida))
    localidadElegida = Ciudad::DameInstancia()->NombreEnCatalogo(localidadElegida);
  std::string a;
  double d = 0.0;
  if (valorClave(texto, "ANGLE", a)) {
    std::istringstream n(a);
    // The classic locale makes the decimal sign a point whatever the user's regional settings are.
    n.imbue(std::locale::classic());
    // Both ends are accepted; text that is no number, or a value such as 400, leaves the present
    // angle and its state.
    if (n >> d && d >= 0.0 && d <= 360.0) {
      angulo = static_cast<float>(d);
      estadoAngulo = estadovalor::kLeido;
    }
  }
}

void Descripcion::Muestra() {
  FormularioDescripcion* f = formulario_;
  if (!f) return;
  f->PonTitulo("Descripción ");
  const struct {
    const char* control;
    const std::string& valor;
    int estado;
  } edits[] = {{"edNombre", nombreProyecto, estadoNombreProyecto},
               {"edComunidad", comunidad, estadoComunidad},
               {"edLocalidad", localidad, estadoLocalidad},
               {"edDireccion", direccion, estadoDireccion},
               {"edAutor", autor, estadoAutor},
               {"edAutorCali", autorCalificacion, estadoAutorCalificacion},
               {"edTrilmo", email, estadoEmail},
               {"medTelefono", telefono, estadoTelefono}};
  // Fields are held in Windows-1252 and the form takes UTF-8, hence the conversion; the colour
  // follows where the value came from.
  for (const auto& e : edits) {
    f->PonTexto(e.control, utf8(e.valor));
    f->PonColor(e.control, e.estado);
  }
  f->PonTexto("edAngulo", ConfiguracionRegional::RealATextoFijo(angulo, 2));
  f->PonColor("edAngulo", estadoAngulo);
  f->Selecciona("CBLocalidad", utf8(localidadElegida));
  f->PonColor("CBLocalidad", estadoLocalidadElegida);

  Ciudad* ciudad = Ciudad::DameInstancia();
  // This changes the selection of the shared catalogue and leaves it on this project's locality,
  // unlike LugarCalculado, which puts the former one back.
  ciudad->AsignaValorCadena("Ciudad", localidadElegida);
  float latitud = Ciudad::kSinLocalidad;
  ciudad->DameValorReal("Latitud", latitud);
  float altitud = 0.0f;
  if (edificio_) edificio_->DamePropiedad("Altitud", altitud);
  f->PonTexto("edAltitud", ConfiguracionRegional::RealATextoFijo(altitud, 2));
  // Both tests are needed: a name may be chosen that the catalogue lacks, and then the latitude is
  // still the -1000 marker, which must not be shown as a figure.
  const bool conLocalidad = !sinLocalidad(localidadElegida) && latitud != Ciudad::kSinLocalidad;
  f->PonTexto("edLatitud", conLocalidad ? ConfiguracionRegional::RealATextoFijo(latitud, 2) : std::string());
  const bool peninsular = ciudad->EsPeninsular();
  f->PonMarcado("RdoPeninsular", peninsular);
  f->PonMarcado("RdoExtraPeninsular", !peninsular);
  if (conLocalidad) ciudad->DameValorCadena("Zona", zona);
  const std::string z = zona.empty() ? std::string(kSinZona) : utf8(zona);
  f->Selecciona("cbZonas", z);
  f->PonColor("cbZonas", estadoLocalidadElegida);

  f->PonTexto("edtNivel1I", ConfiguracionRegional::RealATextoFijo(niveles.invierno[0], 1));
  f->PonTexto("edtNivel1V", ConfiguracionRegional::RealATextoFijo(niveles.verano[0], 1));
  // Level n is at index n - 1 of both arrays. The box is marked first, then its click handler is
  // called directly, and the percentages are written last.
  if (niveles.nivel2) {
    f->PonMarcado("cbNivel2", true);
    f->cbNivel2Click();
    f->PonTexto("edtNivel2I", ConfiguracionRegional::RealATextoFijo(niveles.invierno[1], 1));
    f->PonTexto("edtNivel2V", ConfiguracionRegional::RealATextoFijo(niveles.verano[1], 1));
  }
  if (niveles.nivel3) {
    f->PonMarcado("cbNivel3", true);
    f->cbNivel3Click();
    f->PonTexto("edtNivel3I", ConfiguracionRegional::RealATextoFijo(niveles.invierno[2], 1));
    f->PonTexto("edtNivel3V", ConfiguracionRegional::RealATextoFijo(niveles.verano[2], 1));
  }
}

void Descripcion::Actualiza() {
  FormularioDescripcion* f = formulario_;
  if (!f) return;
  // Converts before cleaning, so the stored bytes are those the files carry.
  auto texto = [&](const char* control) { return TextoSeguro(texto1252::desdeUtf8(f->DameTexto(control))); };
  AsignaCadena(nombreProyecto, estadoNombreProyecto, texto("edNombre"), "");
  AsignaCadena(comunidad, estadoComunidad, texto("edComunidad"), "");
  AsignaCadena(localidad, estadoLocalidad, texto("edLocalidad"), "");
  AsignaCadena(direccion, estadoDireccion, texto("edDireccion"), "");
  AsignaCadena(autor, estadoAutor, texto("edAutor"), "");
  AsignaCadena(autorCalificacion, estadoAutorCalificacion, texto("edAutorCali"), "");
  AsignaCadena(email, estadoEmail, texto("edTrilmo"), "");
  AsignaCadena(telefono, estadoTelefono, texto("medTelefono"), "000000000");
  AsignaCadena(localidadElegida, estadoLocalidadElegida, texto("CBLocalidad"), "");
  AsignaReal(angulo, estadoAngulo, f->DameTexto("edAngulo"), 0.0f, 360.0f, 0.0f);
  // The building receives the angle with precision 7, while the form shows two decimals.
  if (edificio_) edificio_->PonPropiedad("Ángulo", ConfiguracionRegional::RealATexto(angulo, 7));

  // With no locality chosen, the building keeps the locality and latitude it already has.
  if (!sinLocalidad(localidadElegida)) {
    Ciudad* ciudad = Ciudad::DameInstancia();
    ciudad->AsignaValorCadena("Ciudad", localidadElegida);
    float latitud = Ciudad::kSinLocalidad;
    ciudad->DameValorReal("Latitud", latitud);
    // A name the catalogue does not know is no locality: its -1000 must not reach the sun.
    if (latitud != Ciudad::kSinLocalidad && edificio_) {
      edificio_->PonPropiedad("Localidad", localidadElegida);
      edificio_->PonPropiedad("Latitud", ConfiguracionRegional::RealATexto(latitud, 7));
    }
  }
  // Taken from the radio button and not from the catalogue, so the user's own choice reaches the
  // building, with or without a locality.
  if (edificio_) edificio_->PonPropiedad("Peninsular", f->DameMarcado("RdoPeninsular"));
}

void Descripcion::Acepta() {
  FormularioDescripcion* f = formulario_;
  if (!f) return;
  // Writes the target only for a number from 0 to 100. After "120" the old percentage stays, and
  // the Muestra at the end puts it back on the form.
  auto porcentaje = [&](const char* control, float& valor) {
    double d = 0.0;
    if (ConfiguracionRegional::TextoAReal(f->DameTexto(control), d) && d >= 0.0 && d <= 100.0)
      valor = static_cast<float>(d);
  };
  // The flags come first because they decide which edits are read; the percentages of an unmarked
  // level keep their former values.
  niveles.nivel2 = f->DameMarcado("cbNivel2");
  niveles.nivel3 = f->DameMarcado("cbNivel3");
  porcentaje("edtNivel1I", niveles.invierno[0]);
  porcentaje("edtNivel1V", niveles.verano[0]);
  if (niveles.nivel2) {
    porcentaje("edtNivel2I", niveles.invierno[1]);
    porcentaje("edtNivel2V", niveles.verano[1]);
  }
  if (niveles.nivel3) {
    porcentaje("edtNivel3I", niveles.invierno[2]);
    porcentaje("edtNivel3V", niveles.verano[2]);
  }
  // The levels have to be read before this point: Muestra rewrites their edits from niveles, so
  // running it earlier would discard what was typed.
  Actualiza();
  Muestra();
}

void Descripcion::ImprimeElementoPDF(ListaCadenas& lista) {
  // The list carries values without labels, so the reader depends on this order; empty fields are
  // added too and keep their place.
  for (const std::string* v : {&nombreProyecto, &localidad, &direccion, &autor, &autorCalificacion, &email,
                               &comunidad, &telefono})
    lista.push_back(*v);
}

std::string Descripcion::LugarCalculado(std::string& comunidadLugar) const {
  // The typed community is the starting answer and stands on each path that does not replace it
  // below.
  comunidadLugar = comunidad;
  if (sinLocalidad(localidadElegida)) return localidad;
  Ciudad* ciudad = Ciudad::DameInstancia();
  std::string actual, zonaClima;
  // The catalogue has a single selection shared by the whole process. It is saved here and
  // restored before either return that follows, so printing a report does not move the locality
  // others are working with.
  ciudad->DameValorCadena("Ciudad", actual);
  ciudad->AsignaValorCadena("Ciudad", localidadElegida);
  float latitud = Ciudad::kSinLocalidad;
  ciudad->DameValorReal("Latitud", latitud);
  if (latitud != Ciudad::kSinLocalidad) ciudad->DameValorCadena("Zona", zonaClima);
  ciudad->AsignaValorCadena("Ciudad", actual);
  // A name the catalogue does not hold was never calculated for: the typed text stands.
  if (latitud == Ciudad::kSinLocalidad) return localidad;
  // Typed "Getafe" with "Madrid" chosen gives "Getafe (clima de Madrid)" and keeps the typed
  // community. With nothing typed, or the same name, it gives "Madrid" and the table's "Comunidad
  // de Madrid". A zone, when there is one, is appended to either.
  std::string lugar = localidadElegida;
  if (!localidad.empty() && !nombresinacentos::Iguales(localidad, localidadElegida)) {
    // A town of its own calculated with a catalogue locality's climate.
    lugar = localidad + " (clima de " + localidadElegida + ")";
  } else {
    const std::string suya = comunidades::ComunidadDe(localidadElegida);
    if (!suya.empty()) comunidadLugar = suya;
  }
  if (!zonaClima.empty()) lugar += ", zona clim\xE1tica " + zonaClima;
  return lugar;
}

void Descripcion::ListaDatos(ListaCadenas& lista) {
  std::string comunidadLugar;
  const std::string lugar = LugarCalculado(comunidadLugar);
  // The pointers refer to this object's fields and to the two locals above, which outlive the
  // loop.
  const std::initializer_list<const std::string*> campos = {
      &nombreProyecto, &lugar, &direccion, &autor, &autorCalificacion, &email, &tipoEdificio, &comunidadLugar, &telefono};
  for (const std::string* v : campos)
    lista.push_back(*v);
  std::string tipo, referencia;
  if (edificio_) {
    edificio_->DamePropiedad("Tipo edificio", tipo);
    edificio_->DamePropiedad("RefCatastral", referencia);
  }
  // Added even without a building, as empty texts, so the list has eleven entries on every call
  // and positions do not shift.
  lista.push_back(tipo);
  lista.push_back(referencia);
}
