/*
 * Builds three fixed tables of directory-and-name pairs and hands out the one asked for. Two small
 * helpers turn literal names into records, one starting a table with library files and the other
 * appending weather files to it. The tables are function-local statics, so the first call builds
 * all three, whichever list it wants, and later calls only choose among them. They are const and
 * last until the program ends, so callers may keep the returned reference.
 */
#include "core/ListasInstaladas.h"

namespace listasinstaladas {
namespace {

using C = Carpeta;

// Each record stores the pointer and not a copy of the characters, so the names must outlive the
// table; string literals do.
std::vector<Fichero> libreria(std::initializer_list<const char*> nombres) {
  std::vector<Fichero> v;
  for (const char* n : nombres) v.push_back({C::Libreria, n});
  return v;
}

// Appends in place, so it has to run after libreria() has filled the vector, or the library files
// would no longer come first.
void anadeMeteo(std::vector<Fichero>& v, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres) v.push_back({C::Meteo, n});
}

}  // namespace

const std::vector<Fichero>& Ficheros(Lista lista) {
  static const std::vector<Fichero> principal = libreria({
      "BDCatalogo.bdc", "COF.Lib", "default.bulb", "Defectos.inp", "den-den.jpg", "den-fue.jpg", "fdefault",
      "fue-den.jpg", "fue-fue.jpg", "FueInt.lib", "HAnual.bin", "HAnualD.bin", "HDiario.bin", "horizontal.jpg",
      "LOGO.ico", "logo.jpg", "Meteocod", "parEnt3.jpg", "Puentes.INP", "solEnt1.jpg", "Tablas(Plox).dat",
      "tecEnt1.jpg", "Tpuentes.dat", "vacio.jpg", "VDef.dat", "vertical.jpg", "VLogo.bmp", "VLogo.jpg"});
  // The regional climate: its locality catalogue; no station files are delivered.
  static const std::vector<Fichero> kwelt = [] {
    // Letter case differs between lists ("DEFECTOS.INP" here, "Defectos.inp" in the others), so an
    // exact comparison of names across lists can miss.
    auto v = libreria({"bdCatalogo.bdc", "condKW.Lib", "default.bulb", "DEFECTOS.INP", "den-den.jpg",
                       "den-fue.jpg", "espacioTrabajoKwelt.JPG", "fdefault", "fue-den.jpg", "fue-fue.jpg",
                       "FueInt.lib", "horizontal.jpg", "LOGOKWT.ico", "logokwelt.jpg", "solEnt1.jpg",
                       "Tablas(Kwelt).dat", "tecEnt1.jpg", "TPUENTES.DAT", "vacio.jpg", "VKwelt.bmp",
                       "VKwelt.jpg", "VDef.dat", "vertical.jpg"});
    anadeMeteo(v, {"LocalKwelt"});
    return v;
  }();
  // The lambda lets the table be filled in two steps and still be const.
  static const std::vector<Fichero> certificacion = [] {
    auto v = libreria({"BDCatalogo.bdc", "BDTablasyEquipos.xml", "brimsel.ico", "COF.Lib", "control.txt",
                       "default.bulb", "Defectos.inp", "den-den.jpg", "den-fue.jpg", "fdefault", "fue-den.jpg",
                       "fue-fue.jpg", "FueInt.lib", "HAnual.bin", "HAnualD.bin", "HDiario.bin", "horizontal.jpg",
                       "iconoC.BMP", "LOGO.ico", "logo.jpg", "logoC.bmp", "logoC.jpg", "METEOCOD",
                       "ObjectLib.dat", "parEnt3.jpg", "PD2.pd2", "Puentes.INP", "solEnt1.jpg",
                       "Tablas(Plox).dat", "tecEnt1.jpg", "Tpuentes.dat", "vacio.jpg", "VDef.dat",
                       "vertical.jpg", "VLogo.bmp"});
    // "Localidades" has no ".bin" ending, so a weather entry cannot be assumed to be one.
    anadeMeteo(v, {"albacete.bin", "alicante.bin", "almeria.bin", "avila.bin", "badajoz.bin", "barcelona.bin",
                   "bilbao.bin", "burgos.bin", "caceres.bin", "cadiz.bin", "castellon.bin", "ceuta.bin",
                   "ciudad_real.bin", "cordoba.bin", "cuenca.bin", "gerona.bin", "granada.bin", "guadalajara.bin",
                   "huelva.bin", "huesca.bin", "jaen.bin", "la_coruna.bin", "las_palmas.bin", "leon.bin",
                   "lerida.bin", "Localidades", "logrono.bin", "lugo.bin", "madrid.bin", "malaga.bin",
                   "melilla.bin", "murcia.bin", "orense.bin", "oviedo.bin", "palencia.bin", "palma.bin",
                   "pamplona.bin", "pontevedra.bin", "salamanca.bin", "san_sebastian.bin", "santander.bin",
                   "segovia.bin", "sevilla.bin", "soria.bin", "tarragona.bin", "tenerife.bin", "teruel.bin",
                   "toledo.bin", "valencia.bin", "valladolid.bin", "vitoria.bin", "zamora.bin", "zaragoza.bin",
                   "zonaA3.bin", "zonaA4.bin", "zonaB3.bin", "zonaB4.bin", "zonaC1.bin", "zonaC2.bin",
                   "zonaC3.bin", "zonaC4.bin", "zonaD1.bin", "zonaD2.bin", "zonaD3.bin"});
    return v;
  }();
  switch (lista) {
    case Lista::Principal: return principal;
    case Lista::Kwelt: return kwelt;
    // Leaves the switch for the final return, which also serves a value outside the enumerators.
    case Lista::Certificacion: break;
  }
  return certificacion;
}

}  // namespace listasinstaladas
