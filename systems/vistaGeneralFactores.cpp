// The controller's correction-factor editors: the factor lists of the equipment panels,
// and the curve and table editors stored into the project's factors. The window hands
// over its controls' texts and grid cells.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/bdTipoEnergia.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"
#include "systems/vistaGeneral.h"

namespace {

// Maps the factors of a catalogue to the list controls of the equipment panels, and copies what
// the user typed in the curve and table editors into the project's factors. A factor's own
// property decides which list shows it, so filling a list is a lookup by class and then by
// property. The save methods share one path: find or create the element by name, clear its values,
// append the grid cells in a fixed order, settle the name, then close the editor and refresh the
// project tree. Names are the link between equipment and factors, which is why renames are checked
// so closely.
struct ListaFactor {
  const char* propiedad;
  const char* lista;
};

// The lists of one equipment class. The entries live as long as the constant table below, so the
// initializer lists stay valid for the whole run.
struct FactoresDeClase {
  const char* clase;
  std::initializer_list<ListaFactor> listas;
};

// The same property leads to a different control in each class: a capTotRef_T factor goes to
// "capTotRef_T" for EQ_ED_AireAire_SF, to "AA_BDC_capTotRef_T" for EQ_ED_AireAire_BDC and to
// "UniE_capTotRef_T" for EQ_ED_UnidadExterior. Class and property are compared as exact text.
const FactoresDeClase kFactoresDeClase[] = {
    {"EQ_Caldera",
     {{"cap_T", "Cal_cap_T"},
      {"ren_T", "Cal_ren_T"},
      {"ren_FCP_Potencia", "Cal_ren_FCP_Potencia"},
      {"ren_FCP_Tiempo", "Cal_ren_FCP_Tiempo"}}},
    {"EQ_CalefaccionElectrica", {{"con_FCP", "Calf_con_FCP"}}},
    {"EQ_ED_AireAire_SF",
     {{"capTotRef_T", "capTotRef_T"},
      {"capTotRef_FCP", "capTotRef_FCP"},
      {"capSenRef_T", "capSenRef_T"},
      {"conRef_T", "conRef_T"},
      {"conRef_FCP", "conRef_FCP"}}},
    {"EQ_ED_AireAire_BDC",
     {{"capTotRef_T", "AA_BDC_capTotRef_T"},
      {"capTotRef_FCP", "AA_BDC_capTotRef_FCP"},
      {"capSenRef_T", "AA_BDC_capSenRef_T"},
      {"capCal_T", "AA_BDC_capCal_T"},
      {"conRef_T", "AA_BDC_conRef_T"},
      {"conRef_FCP", "AA_BDC_conRef_FCP"},
      {"conCal_T", "AA_BDC_conCal_T"},
      {"conCal_FCP", "AA_BDC_conCal_FCP"}}},
    {"EQ_ED_AireAgua_BDC", {{"con_FCP", "BDC_con_FCP"}, {"con_T", "BDC_con_T"}, {"cap_T", "BDC_cap_T"}}},
    {"EQ_ED_UnidadExterior",
     {{"conRef_T", "UniE_conRef_T"},
      {"conRef_FCP", "UniE_conRef_FCP"},
      {"conCal_T", "UniE_conCal_T"},
      {"conCal_FCP", "UniE_conCal_FCP"},
      {"capTotRef_T", "UniE_capTotRef_T"},
      {"capTotRef_FCP", "UniE_capTotRef_FCP"},
      {"capSenRef_T", "UniE_capSenRef_T"},
      {"capCal_T", "UniE_capCal_T"}}},
};

// A null object gives an empty text, so the result of a name lookup can be passed in unchecked.
std::string Propiedad(ObjetoBase* o, const std::string& clave) {
  std::string v;
  if (o) o->DamePropiedad(clave, v);
  return v;
}

bdTablas* Proyecto() { return bdTablas::DameInstancia(catalogos::kPrograma); }

}  // namespace

// Curves keep the property they correct in "tipoPropiedad" and tables keep it in "SubTipo". A null
// factor or another type gives an empty text, which matches no entry of kFactoresDeClase, so such
// an element lands in no list.
std::string vistaGeneral::DamePropiedadFactor(ObjetoBase* factor) {
  if (!factor) return {};
  switch (factor->DameTipo()) {
    case Curvas::kTipo: return Propiedad(factor, "tipoPropiedad");
    case TablasTip1::kTipo:
    case TablasTip2::kTipo:
    case TablasTip3::kTipo: return Propiedad(factor, "SubTipo");
    default: return {};
  }
}

void vistaGeneral::LlenaTablasEquipo(const std::string& claseEquipo) {
  if (!ventana_) return;
  const FactoresDeClase* clase = nullptr;
  for (const FactoresDeClase& c : kFactoresDeClase)
    if (claseEquipo == c.clase) clase = &c;
  // A class without an entry leaves the controls as they are; nothing has been emptied yet.
  if (!clase) return;
  ListaCadenas nombres;
  Proyecto()->LlenaListaSi(claseEquipo, nombres);
  // The lists are emptied before any name is added, so a second call does not duplicate entries.
  // This also means a caller that wants to keep the selections must read them first, as
  // RellenaListasFactores does.
  for (const ListaFactor& l : clase->listas) ventana_->VaciaLista(l.lista);
  for (const std::string& n : nombres) {
    const std::string propiedad = DamePropiedadFactor(Proyecto()->BuscaPorNombre(n));
    for (const ListaFactor& l : clase->listas)
      if (propiedad == l.propiedad) ventana_->AnadeALista(l.lista, n);
  }
}

// Refills the lists of every class in the table while keeping what was chosen in each. The chosen
// texts are read before LlenaTablasEquipo empties the controls and are written back afterwards,
// without testing that the name is still among the entries.
void vistaGeneral::RellenaListasFactores() {
  if (!ventana_) return;
  for (const FactoresDeClase& c : kFactoresDeClase) {
    std::vector<std::string> elegidos;
    for (const ListaFactor& l : c.listas) elegidos.push_back(ventana_->TextoControl(l.lista));
    LlenaTablasEquipo(c.clase);
    // The index walks elegidos in the same order as the lists were read. It advances for an empty
    // text too, otherwise a later selection would go to the wrong control.
    size_t i = 0;
    for (const ListaFactor& l : c.listas)
      if (const std::string& elegido = elegidos[i++]; !elegido.empty()) ventana_->PonTextoControl(l.lista, elegido);
  }
}

// Brings into the project the standard factors it lacks. The test is by name alone, so a project
// factor with the same name as a library one is kept, even when its values differ.
void vistaGeneral::OfreceFactoresLibreria() {
  bdTablas* libreria = bdTablas::DameInstancia(catalogos::kEstandar);
  for (int i = 0; i < libreria->NumeroHijos(); ++i) {
    ObjetoBase* f = libreria->DameHijo(i);
    if (!Proyecto()->BuscaPorNombre(f->nombre)) ImportaElemento(f, false);
  }
}

void vistaGeneral::LlenaTiposEnergia(const std::string& lista) {
  if (!ventana_) return;
  ventana_->VaciaLista(lista);
  ListaCadenas nombres;
  bdTipoEnergia::DameInstancia(catalogos::kEstandar)->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) ventana_->AnadeALista(lista, n);
}

// Fills the lists from the standard library, not from the project as LlenaTablasEquipo does. A
// factor must belong to the right group, and its type must agree with its subtype, before it is
// listed.
void vistaGeneral::LlenaTablasAutonomo() {
  if (!ventana_) return;
  bdTablas* libreria = bdTablas::DameInstancia(catalogos::kEstandar);
  for (const char* l : {"capTotRef_FCP", "conRef_FCP", "capTotRef_T", "conRef_T", "capSenRef_T"})
    ventana_->VaciaLista(l);
  for (int i = 0; i < libreria->NumeroHijos(); ++i) {
    ObjetoBase* f = libreria->DameHijo(i);
    if (f->grupo != "Autónomo aire-aire") continue;
    const std::string sub = Propiedad(f, "SubTipo");
    const std::string nombre = Propiedad(f, "Nombre");
    const int tipo = f->DameTipo();
    // The subtype doubles as the name of the control. One-variable tables serve the two FCP lists
    // and two-variable tables serve capTotRef_T and conRef_T, while capSenRef_T takes elements of
    // neither type. A TablasTip1 with subtype "conRef_T", for example, is left out.
    if (tipo == TablasTip1::kTipo && (sub == "capTotRef_FCP" || sub == "conRef_FCP"))
      ventana_->AnadeALista(sub, nombre);
    else if (tipo == TablasTip2::kTipo && (sub == "capTotRef_T" || sub == "conRef_T"))
      ventana_->AnadeALista(sub, nombre);
    else if (tipo != TablasTip1::kTipo && tipo != TablasTip2::kTipo && sub == "capSenRef_T")
      ventana_->AnadeALista("capSenRef_T", nombre);
  }
}

// ---------------------------------------------------------------- curve

void vistaGeneral::EscribeFormulaCurva() {
  if (!ventana_) return;
  std::vector<std::vector<std::string>> terminos;
  const int filas = ventana_->FilasRejilla("GridCurvas");
  const int columnas = ventana_->ColumnasRejilla("GridCurvas");
  // Row 0 and column 0 are skipped. Each term starts with the coefficient from column 1, followed
  // by one exponent per variable, which is the layout the overload that writes the text expects.
  for (int r = 1; r < filas; ++r) {
    std::vector<std::string> t;
    for (int c = 1; c < columnas; ++c) t.push_back(ventana_->CeldaRejilla("GridCurvas", c, r));
    terminos.push_back(std::move(t));
  }
  ventana_->PonTextoControl("formula", EscribeFormulaCurva(terminos));
}

// Stores the curve editor into a new or an existing curve. The required fields are checked before
// CreaHijo is called, so a refused form leaves no half-made curve in the project. The values are
// stored before the name is settled, so a refused rename still keeps them.
void vistaGeneral::AceptaCurva(bool nuevo, const std::string& nombreActual) {
  VentanaSistemas* w = ventana_;
  if (!w) return;
  const std::string nombre = w->TextoControl("NombreCurva");
  // The first empty field is named.
  const char* falta = nombre.empty()                                 ? "Nombre"
                      : w->TextoControl("TipoCurvaEquipo").empty() ? "Tipo de equipo"
                      : w->TextoControl("TipoCurva").empty()       ? "Tipo de curva"
                                                                     : nullptr;
  if (falta) {
    mensajes::muestra(std::string("Debe Completar todos los campos: falta \"") + falta + "\"", "");
    return;
  }
  bdTablas* catalogo = Proyecto();
  // The cast gives null when the name is not found or belongs to an element that is not a curve;
  // both end in the early exit below.
  Curvas* curva = nullptr;
  if (nuevo)
    curva = dynamic_cast<Curvas*>(catalogo->BuscaPorNombre(catalogo->CreaHijo("Curva", Curvas::kTipo)));
  else
    curva = dynamic_cast<Curvas*>(catalogo->BuscaPorNombre(nombreActual));
  if (!curva) {
    OcultaPaneles();
    ActualizaArbolProyecto();
    return;
  }
  const int filas = w->FilasRejilla("GridCurvas");
  const int columnas = w->ColumnasRejilla("GridCurvas");
  // The old coefficients go first because the loops append. Coefficients follow the order of the
  // rows, and exponents go row by row: with two variables, row 1 columns 2 and 3, then row 2
  // columns 2 and 3. Changing the loop order would attach exponents to other terms.
  curva->BorraCoeficientes();
  for (int r = 1; r < filas; ++r) curva->AnadeCoeficiente(w->CeldaRejilla("GridCurvas", 1, r));
  for (int r = 1; r < filas; ++r)
    for (int c = 2; c < columnas; ++c) curva->AnadeExponente(w->CeldaRejilla("GridCurvas", c, r));
  const int variables = w->ColumnasRejilla("Cur_MaxMin");
  // One column per variable from column 1, with the name in row 1, the maximum in row 2 and the
  // minimum in row 3.
  curva->BorraVariables();
  for (int c = 1; c < variables; ++c) curva->AnadeNombreVI(w->CeldaRejilla("Cur_MaxMin", c, 1));
  for (int c = 1; c < variables; ++c) curva->AnadeMaxVI(w->CeldaRejilla("Cur_MaxMin", c, 2));
  for (int c = 1; c < variables; ++c) curva->AnadeMinVI(w->CeldaRejilla("Cur_MaxMin", c, 3));
  curva->PonPropiedad("tipoObjeto", DameClaseEquipo(w->TextoControl("TipoCurvaEquipo")));
  curva->PonPropiedad("tipoPropiedad", w->ClaveControl("TipoCurva"));
  // Column 0 holds no variable, so a grid of 3 columns means 2 independent variables.
  curva->PonPropiedad("numeroVariablesIndependientes", static_cast<float>(variables - 1));

  // The name: never one that an equipment names, nor another factor's (equipment find
  // their factors by name).
  if (!nuevo && FactorUsadoPorEquipo(nombreActual, true)) {
    // The old name stays; the query has said why.
  } else if (nombre != curva->nombre) {
    // The equipment test comes before the duplicate test, so at most one of the two refusals is
    // shown. When either applies, a new curve keeps the name CreaHijo gave it and an existing one
    // keeps its old name.
    ObjetoBase* otro = catalogo->BuscaPorNombre(nombre);
    if (FactorUsadoPorEquipo(nombre, true)) {
    } else if (otro && otro != curva) {
      mensajes::muestra("Ya existe un factor de corrección con ese nombre", "");
    } else {
      curva->nombre = nombre;
    }
  }
  OcultaPaneles();
  ActualizaArbolProyecto();
  if (w->FactorCambiado()) curva->PonPropiedad("Modificado", true);
}

// ---------------------------------------------------------------- tables

namespace {

// The rename of an existing table: a free, non-empty name that no equipment names.
// With enUsoAntiguo the in-use test asks for the edited name (the one-variable editor).
void RenombraTabla(vistaGeneral& v, ObjetoBase* tabla, const std::string& editado, const std::string& deseado,
                   bool enUsoAntiguo) {
  // An unchanged name needs no test, and leaving here avoids an in-use message when only values
  // were edited.
  if (deseado == editado) return;
  if (deseado.empty()) {
    mensajes::muestra("La tabla debe tener un Nombre", "");
    return;
  }
  ObjetoBase* otro = Proyecto()->BuscaPorNombre(deseado);
  // Finding the table itself is no clash.
  if (otro && otro != tabla) {
    mensajes::muestra("Ya existe un factor de corrección con ese nombre", "");
    return;
  }
  // The two- and three-variable editors have already asked about the edited name before fetching
  // the table, so here they ask about the new one. The one-variable editor has not, and asks about
  // the edited name now.
  if (v.FactorUsadoPorEquipo(enUsoAntiguo ? editado : deseado, true)) return;
  tabla->nombre = deseado;
}

// A new two- or three-variable table: "tabla" and the kind's counter, then the typed
// name when it is free.
TablaFactor* NuevaTablaNumerada(VentanaSistemas& w, int tipo) {
  const std::string escrito = w.TextoControl("NombreTabla");
  // Tested before the table is created. Afterwards the lookup could find the new table itself, if
  // the typed name equals the generated one, and report a clash that does not exist.
  const bool ocupado = Proyecto()->BuscaPorNombre(escrito) != nullptr;
  auto* tabla = dynamic_cast<TablaFactor*>(Proyecto()->BuscaPorNombre(Proyecto()->CreaHijo("tabla", tipo)));
  if (!tabla) return nullptr;
  if (ocupado)
    mensajes::muestra("Ya existe un factor de corrección con ese nombre: se renombrará a " + tabla->nombre, "");
  else if (!escrito.empty())
    tabla->nombre = escrito;
  return tabla;
}

// The equipment class a table's field stands for: the key it shows a caption for, an
// editor text typed in its place, or the text itself (a class this window does not know
// is kept as it stands).
std::string ClaseMostrada(VentanaSistemas& w, const std::string& control) {
  const std::string clave = w.ClaveControl(control);
  const std::string clase = vistaGeneral::ClaseDeTextoEditor(clave);
  return clase.empty() ? clave : clase;
}

// Control names are built from the variable number and the editor's suffix: variable 2 with "_3"
// reads "NomVal2_3", "maV2_3" and "miV2_3" into nomVariable2, MaxVarInd2 and MinVarInd2. The
// limits are stored as typed text.
void Limites(VentanaSistemas& w, ObjetoBase* t, int variables, const char* sufijo) {
  for (int k = 1; k <= variables; ++k) {
    const std::string n = std::to_string(k);
    t->PonPropiedad("nomVariable" + n, w.TextoControl("NomVal" + n + sufijo));
    t->PonPropiedad("MaxVarInd" + n, w.TextoControl("maV" + n + sufijo));
    t->PonPropiedad("MinVarInd" + n, w.TextoControl("miV" + n + sufijo));
  }
}

}  // namespace

// Saves the one-variable editor. Unlike the other two savers, it stores the values of a table that
// equipment uses; the in-use test guards only the name.
void vistaGeneral::GuardaTablaTip1() {
  VentanaSistemas* w = ventana_;
  if (!w) return;
  bdTablas* catalogo = Proyecto();
  const bool nuevo = w->NuevoElemento();
  const std::string editado = w->NombreActual();
  TablasTip1* tabla = nullptr;
  if (nuevo) {
    const std::string escrito = w->TextoControl("NombreTabla");
    tabla = dynamic_cast<TablasTip1*>(
        catalogo->BuscaPorNombre(catalogo->CreaHijoConNombre(escrito.empty() ? "TablaTip1" : escrito, 67, false)));
  } else {
    tabla = dynamic_cast<TablasTip1*>(catalogo->BuscaPorNombre(editado));
  }
  if (tabla) {
    tabla->BorraValores();
    // This grid has data from row 0: column 0 is the independent value and column 1 the dependent
    // one, appended as a pair so that both sequences stay aligned.
    const int filas = w->FilasRejilla("ListaVal1");
    for (int r = 0; r < filas; ++r) {
      tabla->AnadeValorVI(w->CeldaRejilla("ListaVal1", 0, r));
      tabla->AnadeValorVD(w->CeldaRejilla("ListaVal1", 1, r));
    }
    tabla->PonPropiedad("TipoTabla", ClaseMostrada(*w, "RotTipEquTab1"));
    tabla->PonPropiedad("SubTipo", w->ClaveControl("RotTabDisTab1"));
    if (!nuevo) RenombraTabla(*this, tabla, editado, w->TextoControl("RotNomTabTip1"), true);
    Limites(*w, tabla, 1, "_1");
    // The cells are emptied only after they have been stored, and only when there was a table to
    // receive them.
    for (int r = 0; r < filas; ++r) {
      w->PonCeldaRejilla("ListaVal1", 0, r, "");
      w->PonCeldaRejilla("ListaVal1", 1, r, "");
    }
    if (w->FactorCambiado()) tabla->PonPropiedad("Modificado", true);
  }
  OcultaEditores();
  ActualizaArbolProyecto();
}

// Saves the two-variable editor. When equipment uses the edited table, tabla stays null and none
// of the edit is stored, but the editor still closes and the tree is refreshed.
void vistaGeneral::GuardaTablaTip2() {
  VentanaSistemas* w = ventana_;
  if (!w) return;
  const bool nuevo = w->NuevoElemento();
  const std::string editado = w->NombreActual();
  TablaFactor* tabla = nullptr;
  if (nuevo)
    tabla = NuevaTablaNumerada(*w, TablasTip2::kTipo);
  else if (!FactorUsadoPorEquipo(editado, true))
    tabla = dynamic_cast<TablasTip2*>(Proyecto()->BuscaPorNombre(editado));
  if (tabla) {
    const int filas = w->FilasRejilla("ListaVal2");
    const int columnas = w->ColumnasRejilla("ListaVal2");
    tabla->BorraValores();
    // Row 1 from column 2 holds the first variable and column 1 from row 2 the second. The
    // dependent values follow row by row, so the first variable varies fastest.
    for (int c = 2; c < columnas; ++c) tabla->AnadeValorVI(w->CeldaRejilla("ListaVal2", c, 1), 1);
    for (int r = 2; r < filas; ++r) tabla->AnadeValorVI(w->CeldaRejilla("ListaVal2", 1, r), 2);
    for (int r = 2; r < filas; ++r)
      for (int c = 2; c < columnas; ++c) tabla->AnadeValorVD(w->CeldaRejilla("ListaVal2", c, r));
    // Class and subtype are set only at creation; an existing table keeps its own and can only
    // change its name.
    if (nuevo) {
      tabla->PonPropiedad("TipoTabla", ClaseDeTextoEditor(w->TextoControl("Tipos")));
      tabla->PonPropiedad("SubTipo", w->ClaveControl("RotTabDisTab2"));
    } else {
      RenombraTabla(*this, tabla, editado, w->TextoControl("RotNomTabTip2"), false);
    }
    Limites(*w, tabla, 2, "_2");
    if (w->FactorCambiado()) tabla->PonPropiedad("Modificado", true);
  }
  ActualizaArbolProyecto();
  OcultaEditores();
}

void vistaGeneral::GuardaTablaTip3() {
  VentanaSistemas* w = ventana_;
  if (!w) return;
  const bool nuevo = w->NuevoElemento();
  const std::string editado = w->NombreActual();
  TablaFactor* tabla = nullptr;
  if (nuevo)
    tabla = NuevaTablaNumerada(*w, TablasTip3::kTipo);
  else if (!FactorUsadoPorEquipo(editado, true))
    tabla = dynamic_cast<TablasTip3*>(Proyecto()->BuscaPorNombre(editado));
  if (tabla) {
    // The first variable has its own grid, read from column 0 of row 1. The other grid holds the
    // second variable across and the third down, both from index 2.
    const int n1 = w->ColumnasRejilla("ListaVal3V1");
    const int filas = w->FilasRejilla("ListaVal3");
    const int columnas = w->ColumnasRejilla("ListaVal3");
    tabla->BorraValores();
    for (int c = 0; c < n1; ++c) tabla->AnadeValorVI(w->CeldaRejilla("ListaVal3V1", c, 1), 1);
    for (int c = 2; c < columnas; ++c) tabla->AnadeValorVI(w->CeldaRejilla("ListaVal3", c, 1), 2);
    for (int r = 2; r < filas; ++r) tabla->AnadeValorVI(w->CeldaRejilla("ListaVal3", 1, r), 3);
    // The dependent values come from the window's vector, not from the visible grid, and are taken
    // in the order it holds them. The vector is emptied once read, so they do not carry over into
    // the next save. A null pointer adds none.
    if (std::vector<std::string>* valores = w->ValoresDependientes()) {
      for (const std::string& v : *valores) tabla->AnadeValorVD(v);
      valores->clear();
    }
    for (int c = 0; c < n1; ++c) w->PonCeldaRejilla("ListaVal3V1", c, 1, "");
    for (int c = 2; c < columnas; ++c) w->PonCeldaRejilla("ListaVal3", c, 1, "");
    for (int r = 2; r < filas; ++r) w->PonCeldaRejilla("ListaVal3", 1, r, "");
    if (nuevo) {
      tabla->PonPropiedad("TipoTabla", ClaseDeTextoEditor(w->TextoControl("Tipos")));
      tabla->PonPropiedad("SubTipo", w->ClaveControl("TiposTabla"));
    } else {
      RenombraTabla(*this, tabla, editado, w->TextoControl("RotNomTabTip3"), false);
    }
    Limites(*w, tabla, 3, "_3");
    if (w->FactorCambiado()) tabla->PonPropiedad("Modificado", true);
  }
  OcultaEditores();
  ActualizaArbolProyecto();
}
