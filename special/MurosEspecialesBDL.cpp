// The DESCRIP_CAPACIDAD_ADICIONAL block of a special wall: written and read back in the
// project description, the catalogues and the exchange files.
#include <ostream>
#include <string>

#include <utility>
#include <vector>
#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "platform/Mensajes.h"
#include "special/MurosEspeciales.h"

namespace {

// The reference is to one buffer per thread that the next call overwrites, so a result must be
// streamed or copied before t1252 is called again on the same thread. The writers below use it
// once per statement for that reason.
const std::string& t1252(const char* utf8) {
  // The literals below are few and fixed: each converted once.
  static thread_local std::string s;
  s = texto1252::desdeUtf8(utf8);
  return s;
}

// A value line: nine blanks, the keyword, its separator, "=", three blanks, the value.
void linea(std::ostream& s, const char* clave, int separador, const std::string& valor) {
  // With TYPE, 4 and "x" in quotes this gives nine blanks, TYPE, four blanks, the equals sign,
  // three blanks and the value. separador must be at least 1, because the readers search for a
  // keyword with a blank after it; a negative count would turn into a huge size.
  s << "         " << clave << std::string(static_cast<size_t>(separador), ' ') << "=   " << valor << '\n';
}

// "%f" keeps six decimals: 0.7f widens to about 0.699999988 and is written as 0.700000. Anything
// beyond the sixth decimal is lost when the block is read back.
std::string real(float v) { return numeroc::formato("%f", static_cast<double>(v)); }

// Between double quotes; a quote inside would end the value early when read back.
std::string texto(const std::string& v) {
  // The copy keeps the wall's own value unchanged. A name such as Muro "A" is written as Muro 'A'
  // and comes back with the apostrophes, since nothing turns them into double quotes again.
  std::string limpio = v;
  for (char& c : limpio)
    if (c == '"') c = '\'';
  return "\"" + limpio + "\"";
}

// LeeCadena answers 0 when it has found the key. On any other answer valor is left alone, so a
// field missing from the block keeps what it held before, and the result tells the caller which
// case it was.
bool leeTexto(const LeerBDL& l, const std::string& clave, std::string& valor) {
  std::string leido;
  if (l.LeeCadena(clave, leido) != 0) return false;
  Util::QuitaComillas(leido);
  valor = leido;
  return true;
}

// Nothing is returned, so unlike leeTexto the caller can't tell a number that was missing from one
// that was there.
void leeReal(const LeerBDL& l, const std::string& clave, float& valor) { l.LeeReal(clave, valor); }

// The text after a key's quoted value: the keys of the body are looked for there, so
// that no word inside a description can stand for one.
LeerBDL despuesDe(const LeerBDL& l, const std::string& clave) {
  const std::string& t = l.Texto();
  // The cut is found in four steps: the key, the equals sign after it, the opening quote and the
  // closing quote. If one of them is missing, npos is carried through the rest. This relies on
  // texto() having left no double quote inside the value, or the cut would fall in the middle of
  // the description.
  size_t p = t.find(clave);
  if (p != std::string::npos) {
    const size_t igual = t.find('=', p);
    const size_t abre = igual == std::string::npos ? igual : t.find('"', igual);
    const size_t cierra = abre == std::string::npos ? abre : t.find('"', abre + 1);
    p = cierra == std::string::npos ? std::string::npos : cierra + 1;
  }
  // Without the key or its quoted value the whole text is used, so a block that has no such
  // description is still read from its start.
  return LeerBDL::DesdeTexto(p == std::string::npos ? t : t.substr(p));
}

}  // namespace

// Writes the heading, the name, TYPE, the three descriptions, the body of the wall's kind and the
// closing line of two dots. INFO-DETALLADA has to stay the last line before the body: LeeBDL looks
// for the body's keys after that value, so a body key written above it would not be found.
void MurosEspeciales::EscribeBDL(std::ostream& s) {
  const std::string regla = "$+++++++++++++++++++++++++++++++++       ";
  s << regla << '\n' << t1252("$         DESCRIPCIÓN                    ") << '\n' << regla << '\n';
  s << texto(nombre) << "   = DESCRIP_CAPACIDAD_ADICIONAL\n";
  linea(s, "TYPE", 4, texto(tipoElementoCA));
  // The three descriptions are built afresh at each writing, while LeeBDL stores the text it finds
  // in DATOSMESPECIAL, INFOESTANDAR and INFODETALLADA. texto() also turns the double quotes of any
  // HTML attribute into apostrophes.
  linea(s, "INFO-MUROESPECIAL", 4, texto(HtmlDatosHojas()));
  linea(s, "INFO-ESTANDAR", 4, texto(HtmlVariablesTrombe()));
  linea(s, "INFO-DETALLADA", 4, texto(HtmlVariablesEquivalencia()));
  if (!EsGaleria()) EscribeHojasBDL(s);
  else EscribeGaleriaBDL(s);
  s << "         ..\n";
}

// Both leaves share the keywords GAP and LAYERS, so their order carries meaning: the exterior leaf
// goes first, and the interior leaf's lines must come after TIPO_HOJA_INTERIOR, where LeeHojasBDL
// starts looking for them.
void MurosEspeciales::EscribeHojasBDL(std::ostream& s) {
  s << "$-----------------HOJA EXTERIOR------------------------------------\n";
  // The reader compares this word with TRANSP and takes anything else as opaque, so the spelling
  // here and there must stay the same.
  linea(s, "TIPO_HOJA_EXTERIOR", 4, transparente ? "TRANSP" : "OPACA");
  if (transparente) {
    linea(s, "GAP", 12, texto(construccionExt));
    linea(s, "FS_E_EXT", 7, real(g));
  } else {
    linea(s, "LAYERS", 9, texto(construccionExt));
    linea(s, "ABS_E_EXT", 6, real(ALPHAExt));
    linea(s, "COLOR_E_EXT", 4, texto(colorExt));
  }
  linea(s, "U_E_EXT", 8, real(Uee));
  s << "$-----------------HOJA INTERIOR------------------------------------\n";
  linea(s, "TIPO_HOJA_INTERIOR", 4, transparenteInt ? "TRANSP" : "OPACA");
  if (transparenteInt) {
    linea(s, "GAP", 9, texto(construccionInt));
    // LeeHojasBDL does not look this key up, so nothing on this line comes back into a field.
    linea(s, "FS_E_INT", 4, "\"\"");
  } else {
    linea(s, "LAYERS", 6, texto(construccionInt));
    linea(s, "ABS_E_INT", 3, real(ALPHAInt));
    linea(s, "COLOR_E_INT", 1, texto(colorInt));
  }
  linea(s, "U_E_INT", 5, real(U));
  s << t1252("$-----------------CÁMARA DE AIRE-----------------------------------") << '\n';
  linea(s, "ESPESOR", 5, real(Espesor));
  // This line has a tab that linea() can't produce. The blank before the tab must stay, as the
  // reader searches for the keyword with one blank after it; the same holds for CAMARA below.
  if (conveccion) s << "         CONVECCION   =   LIBRE\n";
  else s << "         CONVECCION \t=   MECANICA\n";
  linea(s, "VELOCIDAD", 3, real(Velocidad));
  linea(s, "PORCENTAJE", 2, real(ReducVent));
  s << "$-----------------OTROS--------------------------------------------\n";
  linea(s, "HEIGHT_SPACE", 1, real(AlturaEsp));
  linea(s, "HEIGHT", 6, real(altura));
  linea(s, "WIDTH", 7, real(Ancho));
  linea(s, "TILT", 8, real(inclinacion));
  linea(s, "AZIMUTH", 5, real(azimuth));
  s << " $---------------------FUNCIONAMIENTO VERANO-------------------------\n";
  s << "         CAMARA  \t=   " << (camara ? "ABIERTA" : "CERRADA") << '\n';
  s << "          FS_VERANO      =\t" << real(FS) << '\n';
  s << t1252("$-----------------PARÁMETROS EQUIVALENTES--------------------------") << '\n';
  linea(s, "U_COND_SV", 4, real(U_0));
  // This is the total U_cvTotal, not the ventilation part U_cvVent, which the block does not
  // carry. AS_COND_V likewise holds A_cvTotal, not As_cvVent.
  linea(s, "U_COND_V", 5, real(U_cvTotal));
  linea(s, "U_VENT", 7, real(U_vent));
  linea(s, "U_VERANO", 5, real(U_verano));
  linea(s, "AS_COND_SV", 3, real(A_0));
  linea(s, "AS_COND_V", 4, real(A_cvTotal));
  linea(s, "AS_VENT", 6, real(A_vent));
  linea(s, "AS_VERANO", 4, real(As_verano));
  s << t1252("$-----------------PARÁMETROS EQUIVALENTES DETALLADO--------------------------") << '\n';
  linea(s, "H_CV_EXT", 4, real(h_cv_ext));
  linea(s, "H_RV_EXT", 4, real(h_rv_ext));
  linea(s, "ALPHA_V", 4, real(ALPHA_v));
  linea(s, "H_C0_EXT", 4, real(h_c0_ext));
  linea(s, "H_R0_EXT", 4, real(h_r0_ext));
  linea(s, "ALPHA_SV", 4, real(ALPHA_sv));
  linea(s, "H_CVERANO", 4, real(h_cVerano));
  linea(s, "H_RVERANO", 4, real(h_rVerano));
  linea(s, "ALPHAVerano", 4, real(ALPHAVerano));
}

// The gallery reuses fields of the leaf walls under other keywords: construccionInt is its opaque
// exterior and construccionExt its glazing. A change to either field's meaning therefore touches
// both bodies. LeeGaleriaBDL must use the same pairs.
void MurosEspeciales::EscribeGaleriaBDL(std::ostream& s) {
  s << "$-----------------ENVUELTA EXTERIOR--------------------------\n";
  linea(s, "OPACO_EXTERIOR_GAL", 4, texto(construccionInt));
  // SUELO_GAL is also the tail of COLOR_SUELO_GAL, and TECHO_GAL of COLOR_TECHO_GAL. In a plain
  // forward search the shorter key must come first in the text, as it does here.
  linea(s, "SUELO_GAL", 5, texto(suelo));
  linea(s, "TECHO_GAL", 7, texto(techo));
  linea(s, "SEMITRANSPARENTE_GAL", 5, texto(construccionExt));
  linea(s, "UEE_SEMITRANSP_GAL", 5, real(Uee));
  linea(s, "G_SEMITRANSP_GAL", 5, real(g));
  linea(s, "COLOR_EXTERIOR_GAL", 3, texto(colorExt));
  linea(s, "ABS_EXTERIOR_GAL", 3, real(ALPHAExt));
  linea(s, "COLOR_SUELO_GAL", 4, texto(colorSueloGal));
  linea(s, "ABS_SUELO_GAL", 3, real(ALPHASuelo));
  linea(s, "COLOR_TECHO_GAL", 6, texto(colorTechoGal));
  linea(s, "ABS_TECHO_GAL", 3, real(ALPHATecho));
  s << "$-----------------ENVUELTA INTERIOR--------------------------\n";
  linea(s, "COLOR_INTERIOR_GAL", 4, texto(colorInt));
  linea(s, "ABS_INTERIOR_GAL", 3, real(ALPHAInt));
  s << t1252("$-----------------DESCRIPCIÓN GEOMÉTRICA--------------------------") << '\n';
  linea(s, "X1_GAL", 3, real(X1));
  linea(s, "X2_GAL", 3, real(X2));
  linea(s, "Y1_GAL", 3, real(Y1));
  linea(s, "Y2_GAL", 3, real(Y2));
  linea(s, "LATERAL_DERECHO_GAL", 3, lateralDerecho ? "SI" : "NO");
  linea(s, "LATERAL_IZQUIERDO_GAL", 3, lateralIzquierdo ? "SI" : "NO");
  s << "$-----------------FACTOR SOLAR VERANO--------------------------\n";
  linea(s, "FS_GAL", 3, real(FS));
  s << t1252("$-----------------PARÁMETROS EQUIVALENTES DETALLADO--------------------------") << '\n';
  linea(s, "H_CV_EXT_GAL", 4, real(h_cv_ext));
  linea(s, "H_RV_EXT_GAL", 4, real(h_rv_ext));
  linea(s, "ALPHA_V_GAL", 4, real(ALPHA_V_GAL));
  linea(s, "R_EV_GAL", 4, real(R_EV_GAL));
  // R_MURO_BASE and R_VENTANA_BASE are inputs of CalculaEquivalentesGaleria, not results of it.
  // The areas it also needs, AreaOpacaBase and AreaVentanasBase, are not part of the block.
  linea(s, "R_MURO_BASE", 4, real(R_MURO_BASE));
  linea(s, "R_VENTANA_BASE", 4, real(R_VENTANA_BASE));
  linea(s, "B_ALPHA_V", 4, real(B_ALPHA_V));
  linea(s, "FI_1_ALPHA_V", 4, real(FI_1_ALPHA_V));
  linea(s, "FI_2_ALPHA_V", 4, real(FI_2_ALPHA_V));
  linea(s, "H_OP_ALPHA_V", 4, real(H_OP_ALPHA_V));
  s << "$-----------------OTROS--------------------------------------------\n";
  // altura is not among these values, and LeeGaleriaBDL leaves it as it was.
  linea(s, "U_E_INT", 5, real(U));
  linea(s, "HEIGHT_SPACE", 1, real(AlturaEsp));
  linea(s, "WIDTH", 7, real(Ancho));
  linea(s, "TILT", 8, real(inclinacion));
  linea(s, "AZIMUTH", 5, real(azimuth));
}

// The order matters. TYPE is read before EsGaleria() chooses the body's reader, and the warning
// about defaults goes before CompruebaLeidos, which fills the empty names in and would leave
// nothing to report.
void MurosEspeciales::LeeBDL(LeerBDL& bloque) {
  colorNombre = estadovalor::kLeido;
  modificado = true;
  // The state changes only if TYPE was in the block; otherwise the earlier kind and its state both
  // stay.
  if (leeTexto(bloque, "TYPE ", tipoElementoCA)) colorTipoElementoCA = estadovalor::kLeido;
  leeTexto(bloque, "INFO-MUROESPECIAL ", DATOSMESPECIAL);
  leeTexto(bloque, "INFO-ESTANDAR ", INFOESTANDAR);
  leeTexto(bloque, "INFO-DETALLADA ", INFODETALLADA);
  // The keys above are looked up in the whole block, those of the body in the part that follows
  // the last description.
  const LeerBDL l = despuesDe(bloque, "INFO-DETALLADA ");
  if (!EsGaleria()) LeeHojasBDL(l);
  else LeeGaleriaBDL(l);
  AvisaCerramientosPorDefecto();
  CompruebaLeidos();
}

// Values are found by key, so most lines may come in another order than EscribeHojasBDL gives
// them. The exception is the interior leaf's construction, which depends on its position.
void MurosEspeciales::LeeHojasBDL(const LeerBDL& l) {
  std::string palabra;
  std::string exterior;
  leeTexto(l, "TIPO_HOJA_EXTERIOR ", exterior);
  // If the key is missing, exterior stays empty, the leaf counts as opaque and LAYERS is looked up
  // instead of GAP.
  transparente = exterior == "TRANSP";
  if (transparente) {
    leeTexto(l, "GAP ", construccionExt);
    leeReal(l, "FS_E_EXT ", g);
  } else {
    leeTexto(l, "LAYERS ", construccionExt);
    leeReal(l, "ABS_E_EXT ", ALPHAExt);
    leeTexto(l, "COLOR_E_EXT ", colorExt);
  }
  leeReal(l, "U_E_EXT ", Uee);
  // The inner leaf's keys are those after its own line, so that two leaves of the same
  // kind each get their own construction.
  std::string interior = exterior;
  // Without its own line the interior leaf is taken to be of the exterior leaf's kind, because
  // interior starts as a copy of it and leeTexto leaves it alone.
  leeTexto(l, "TIPO_HOJA_INTERIOR ", interior);
  const size_t p = l.Texto().find("TIPO_HOJA_INTERIOR ");
  // With LAYERS "A" outside and LAYERS "B" inside, li holds just the second, since the text before
  // TIPO_HOJA_INTERIOR is cut off. If that key is missing, li is the whole body and both leaves
  // read the same line.
  const LeerBDL li = p == std::string::npos ? l : LeerBDL::DesdeTexto(l.Texto().substr(p + 1));
  transparenteInt = interior == "TRANSP";
  if (transparenteInt) {
    leeTexto(li, "GAP ", construccionInt);
  } else {
    leeTexto(li, "LAYERS ", construccionInt);
    leeReal(li, "ABS_E_INT ", ALPHAInt);
    leeTexto(li, "COLOR_E_INT ", colorInt);
  }
  leeReal(l, "U_E_INT ", U);
  leeReal(l, "ESPESOR ", Espesor);
  // leeTexto is tested first because palabra is shared with CAMARA further down and could still
  // hold an earlier word. A missing key or a word other than LIBRE gives mechanical convection.
  conveccion = leeTexto(l, "CONVECCION ", palabra) && palabra == "LIBRE";
  leeReal(l, "VELOCIDAD ", Velocidad);
  leeReal(l, "HEIGHT_SPACE ", AlturaEsp);
  // The blank at the end of the key keeps it from matching inside HEIGHT_SPACE.
  leeReal(l, "HEIGHT ", altura);
  leeReal(l, "WIDTH ", Ancho);
  leeReal(l, "TILT ", inclinacion);
  leeReal(l, "AZIMUTH ", azimuth);
  camara = leeTexto(l, "CAMARA ", palabra) && palabra == "ABIERTA";
  leeReal(l, "FS_VERANO ", FS);
  leeReal(l, "PORCENTAJE ", ReducVent);
  // Each row ties a keyword to the field it fills. A new parameter needs a row here and a line
  // with the same spelling, capitals included, in EscribeHojasBDL.
  const std::pair<const char*, float MurosEspeciales::*> equivalentes[] = {
      {"U_COND_SV ", &MurosEspeciales::U_0},        {"U_COND_V ", &MurosEspeciales::U_cvTotal},
      {"U_VENT ", &MurosEspeciales::U_vent},        {"U_VERANO ", &MurosEspeciales::U_verano},
      {"AS_COND_SV ", &MurosEspeciales::A_0},       {"AS_COND_V ", &MurosEspeciales::A_cvTotal},
      {"AS_VENT ", &MurosEspeciales::A_vent},       {"AS_VERANO ", &MurosEspeciales::As_verano},
      {"H_CV_EXT ", &MurosEspeciales::h_cv_ext},    {"H_RV_EXT ", &MurosEspeciales::h_rv_ext},
      {"ALPHA_V ", &MurosEspeciales::ALPHA_v},      {"H_C0_EXT ", &MurosEspeciales::h_c0_ext},
      {"H_R0_EXT ", &MurosEspeciales::h_r0_ext},    {"ALPHA_SV ", &MurosEspeciales::ALPHA_sv},
      {"H_CVERANO ", &MurosEspeciales::h_cVerano},  {"H_RVERANO ", &MurosEspeciales::h_rVerano},
      {"ALPHAVerano ", &MurosEspeciales::ALPHAVerano}};
  // this->*campo is the field itself, passed by reference, so leeReal writes straight into the
  // wall.
  for (const auto& [clave, campo] : equivalentes) leeReal(l, clave, this->*campo);
}

// The counterpart of EscribeGaleriaBDL. A text missing from the block leaves its field unchanged,
// but a missing side flag is set to false.
void MurosEspeciales::LeeGaleriaBDL(const LeerBDL& l) {
  std::string palabra;
  leeTexto(l, "OPACO_EXTERIOR_GAL ", construccionInt);
  leeTexto(l, "SUELO_GAL ", suelo);
  leeTexto(l, "TECHO_GAL ", techo);
  leeTexto(l, "SEMITRANSPARENTE_GAL ", construccionExt);
  leeReal(l, "UEE_SEMITRANSP_GAL ", Uee);
  leeReal(l, "G_SEMITRANSP_GAL ", g);
  leeTexto(l, "COLOR_EXTERIOR_GAL ", colorExt);
  leeReal(l, "ABS_EXTERIOR_GAL ", ALPHAExt);
  leeTexto(l, "COLOR_SUELO_GAL ", colorSueloGal);
  leeReal(l, "ABS_SUELO_GAL ", ALPHASuelo);
  leeTexto(l, "COLOR_TECHO_GAL ", colorTechoGal);
  leeReal(l, "ABS_TECHO_GAL ", ALPHATecho);
  leeTexto(l, "COLOR_INTERIOR_GAL ", colorInt);
  leeReal(l, "ABS_INTERIOR_GAL ", ALPHAInt);
  leeReal(l, "X1_GAL ", X1);
  leeReal(l, "X2_GAL ", X2);
  leeReal(l, "Y1_GAL ", Y1);
  leeReal(l, "Y2_GAL ", Y2);
  lateralDerecho = leeTexto(l, "LATERAL_DERECHO_GAL ", palabra) && palabra == "SI";
  lateralIzquierdo = leeTexto(l, "LATERAL_IZQUIERDO_GAL ", palabra) && palabra == "SI";
  leeReal(l, "FS_GAL ", FS);
  const std::pair<const char*, float MurosEspeciales::*> equivalentes[] = {
      {"H_CV_EXT_GAL ", &MurosEspeciales::h_cv_ext},  {"H_RV_EXT_GAL ", &MurosEspeciales::h_rv_ext},
      {"ALPHA_V_GAL ", &MurosEspeciales::ALPHA_V_GAL}, {"R_EV_GAL ", &MurosEspeciales::R_EV_GAL},
      {"R_MURO_BASE ", &MurosEspeciales::R_MURO_BASE}, {"R_VENTANA_BASE ", &MurosEspeciales::R_VENTANA_BASE},
      {"B_ALPHA_V ", &MurosEspeciales::B_ALPHA_V},     {"FI_1_ALPHA_V ", &MurosEspeciales::FI_1_ALPHA_V},
      {"FI_2_ALPHA_V ", &MurosEspeciales::FI_2_ALPHA_V}, {"H_OP_ALPHA_V ", &MurosEspeciales::H_OP_ALPHA_V}};
  for (const auto& [clave, campo] : equivalentes) leeReal(l, clave, this->*campo);
  leeReal(l, "U_E_INT ", U);
  leeReal(l, "HEIGHT_SPACE ", AlturaEsp);
  leeReal(l, "WIDTH ", Ancho);
  leeReal(l, "TILT ", inclinacion);
  leeReal(l, "AZIMUTH ", azimuth);
}

// A leaf or colour the block leaves unnamed takes the program's default, and the user
// is told which, with the values it brings.
void MurosEspeciales::AvisaCerramientosPorDefecto() {
  // These numbers are just text for the message; this method sets no field. If the defaults that
  // PonPropiedad applies change, the names and figures here must change with them.
  const std::string cerramiento = "«DEFECTO CERRAMIENTO» (U " + ConfiguracionRegional::RealATextoFijo(5.9, 2) +
                                  " W/m²K, g " + ConfiguracionRegional::RealATextoFijo(0.7, 2) + ")";
  const std::string blanco = "«Blanco» (α " + ConfiguracionRegional::RealATextoFijo(0.8, 2) + ")";
  // The construction and colour names this kind's block writes.
  std::vector<std::pair<const std::string*, std::string>> campos;
  // The list holds pointers to the wall's own strings, so it tests their current values and must
  // not outlive this call.
  if (EsGaleria()) {
    campos = {{&construccionExt, "el acristalamiento: " + cerramiento},
              {&construccionInt, "el opaco exterior: " + cerramiento},
              {&techo, "el techo: " + cerramiento},
              {&suelo, "el suelo: " + cerramiento},
              {&colorExt, "el color exterior: " + blanco},
              {&colorInt, "el color interior: " + blanco},
              {&colorTechoGal, "el color del techo: " + blanco},
              {&colorSueloGal, "el color del suelo: " + blanco}};
  } else {
    campos.push_back({&construccionExt, "la hoja exterior: " + cerramiento});
    // A transparent leaf's block has no colour line, so an empty colour there is normal and is not
    // reported.
    if (!transparente) campos.push_back({&colorExt, "el color de la hoja exterior: " + blanco});
    // For a ventilated façade an empty interior leaf or colour is not reported either.
    if (tipoElementoCA != tiposmuroespecial::FachadaVentilada()) {
      campos.push_back({&construccionInt, "la hoja interior: " + cerramiento});
      if (!transparenteInt) campos.push_back({&colorInt, "el color de la hoja interior: " + blanco});
    }
  }
  std::string faltan;
  // The missing items are joined with "; " and no separator before the first. texto is here the
  // second part of the pair and hides the helper of that name.
  for (const auto& [valor, texto] : campos)
    if (valor->empty()) faltan += (faltan.empty() ? "" : "; ") + texto;
  if (!faltan.empty())
    mensajes::muestra("El muro especial del muro \"" + texto1252::aUtf8(NombreMuro()) +
                          "\" no da todos sus cerramientos y colores; se toma por defecto " + faltan + ".",
                      "Atención", mensajes::Icono::Aviso, mensajes::Botones::Ok);
}

// Every value through PonPropiedad, as a typed one: empty names and colours take their
// defaults, numbers outside their range theirs, each with its message.
void MurosEspeciales::CompruebaLeidos() {
  // The flag is put aside and cleared so that the test at the end answers for the calls below and
  // not for an earlier error.
  const bool errorAntes = conErrores;
  conErrores = false;
  // PonPropiedad takes its values as text, so the numbers just read are turned back into text
  // first.
  auto general = [](float v) { return ConfiguracionRegional::RealATexto(static_cast<double>(v)); };
  // The property names don't always match the fields: colorTecho goes with colorTechoGal and
  // colorSuelo with colorSueloGal. The tilt and the equivalent parameters are not passed through
  // here and stay as read.
  PonPropiedad("ConstrucciónExt", construccionExt);
  PonPropiedad("ConstrucciónInt", construccionInt);
  PonPropiedad("Techo", techo);
  PonPropiedad("Suelo", suelo);
  PonPropiedad("colorExt", colorExt);
  PonPropiedad("colorInt", colorInt);
  PonPropiedad("colorTecho", colorTechoGal);
  PonPropiedad("colorSuelo", colorSueloGal);
  PonPropiedad("AlturaEsp", general(AlturaEsp));
  PonPropiedad("Altura", general(altura));
  PonPropiedad("Anchura", general(anchura));
  PonPropiedad("Azimuth", general(azimuth));
  PonPropiedad("U", general(U));
  PonPropiedad("Uee", general(Uee));
  // A gallery's block has no cavity values, so these three are checked for the leaf walls alone;
  // the gallery has its own group further down.
  if (!EsGaleria()) {
    PonPropiedad("Espesor", general(Espesor));
    PonPropiedad("Velocidad", general(Velocidad));
    PonPropiedad("ReducVent", general(ReducVent));
  }
  PonPropiedad("FS", general(FS));
  PonPropiedad("ALPHAInt", general(ALPHAInt));
  PonPropiedad("g", general(g));
  PonPropiedad("ALPHAExt", general(ALPHAExt));
  if (EsGaleria()) {
    PonPropiedad("ALPHASuelo", general(ALPHASuelo));
    PonPropiedad("ALPHATecho", general(ALPHATecho));
    PonPropiedad("X1", general(X1));
    PonPropiedad("X2", general(X2));
    PonPropiedad("Y1", general(Y1));
    PonPropiedad("Y2", general(Y2));
  }
  // One closing message per wall, after those of the single values.
  if (conErrores) {
    mensajes::muestra("Se le recomienda que revise el muro \"" + texto1252::aUtf8(NombreMuro()) +
                          "\" puede tener algún error en su definición.",
                      "Atención", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    conErrores = errorAntes;
  }
}
