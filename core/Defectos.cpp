/*
 * Keeps one shared set of default values and reads or writes it as a block of text. A table of
 * rows, each pairing a key with a pointer to its field, drives both directions, so LeeBDL and
 * EscribeBDL cannot disagree on keys or their order. The table is rebuilt from the object on each
 * call. Order matters in one place: the row that holds the number of costs has to come before the
 * row of the costs themselves.
 */
#include "core/Defectos.h"

#include <ostream>

#include "core/LeerBDL.h"
#include "core/NumeroC.h"

namespace {

// The pointer is returned by reference so that DameInstancia, Libera and the destructor can all
// reassign the same one; it starts null.
Defectos*& instancia() {
  static Defectos* d = nullptr;
  return d;
}

// Selects which pointer of a Fila is in use and how its value is written. Texto and Palabra are
// read alike and differ only in the quotes written. Costes uses no pointer: its row works on NPERF
// and CostePerfiles of the object directly.
enum class Clase { Real, Texto, Palabra, Entero, Logico, Costes };

// One row of the block: its key, how its value is written, the width the key is
// padded to, whether the reader looks the key up with a blank after it, and for
// integers the blanks written after the "=".
struct Fila {
  const char* clave;
  Clase clase;
  // A minimum, not a limit: a longer key such as ParticionesInterioresConstruccion is written
  // whole and pushes its "=" to the right.
  int ancho;
  // With the blank, "Radio " is no longer the beginning of "RadioSeleccion".
  bool conBlanco;
  int blancos;
  // At most one of these four pointers is set, the one that clase calls for. They point into the
  // Defectos object the row was built from, so a row must not outlive it.
  float* real = nullptr;
  std::string* texto = nullptr;
  int* entero = nullptr;
  bool* logico = nullptr;
};

Fila real(const char* c, float& v, int ancho = 15, bool conBlanco = true) {
  // The initialisers go by position, here and in the helpers below, so reordering the fields of
  // Fila would break them.
  return Fila{c, Clase::Real, ancho, conBlanco, 0, &v};
}
Fila texto(const char* c, std::string& v) { return Fila{c, Clase::Texto, 15, true, 0, nullptr, &v}; }
Fila palabra(const char* c, std::string& v, int ancho, bool conBlanco) {
  return Fila{c, Clase::Palabra, ancho, conBlanco, 0, nullptr, &v};
}
Fila entero(const char* c, int& v, int ancho, int blancos, bool conBlanco) {
  return Fila{c, Clase::Entero, ancho, conBlanco, blancos, nullptr, nullptr, &v};
}

}  // namespace

// Creates the object on first use, already filled by Inicializa. After Libera, the next call
// builds a new one with the initial values again.
Defectos* Defectos::DameInstancia() {
  if (!instancia()) instancia() = new Defectos();
  return instancia();
}

// Deleting a null pointer does nothing, so this may be called twice or before any DameInstancia.
// Pointers obtained earlier are invalid afterwards.
void Defectos::Libera() {
  delete instancia();
  instancia() = nullptr;
}

Defectos::Defectos() : Contenedor("Defectos") { Inicializa(); }

Defectos::~Defectos() {
  // Covers the shared object being deleted by a route other than Libera; destroying some other
  // Defectos leaves the shared pointer alone.
  if (instancia() == this) instancia() = nullptr;
}

// Gives every field that has a row in the table a value, so a block can be written from a new
// object before anything is read. Calling it again discards what was read.
void Defectos::Inicializa() {
  PEInclinacion = 90;
  PEConstruccionV = PEConstruccionH = CUConstruccion = TEConstruccion = "Ninguno";
  MedianerasConstruccion = ParticionesInterioresConstruccion = "Ninguno";
  ForjadosExteriores = ForjadosTerreno = "Ninguno";
  VX = 0;
  VY = 1;
  VAnchura = VAltura = 1;
  VRetranqueo = 0;
  VlongLD = VlongLA = VlongLB = VlongLH = 0;
  VlongOD = VlongOA = VlongOB = VlongOW = 0;
  VlongRD = VlongRA = VlongRB = VlongRH = 0;
  Vangulo = 0;
  VTIPO = "Ninguno";
  POSITION_LAMAS = "Ninguno";
  LAMAS_WIDTH = LAMAS_DISTANCE = LAMAS_ANGLE = LAMAS_TRANSMISIVITY = LAMAS_REFLECTIVITY = 0;
  ETAncho = ETAlto = 60;
  REPREEJE = 1;
  // This field and the three set in the next two lines have no row in the table: LeeBDL and
  // EscribeBDL do not touch them.
  AzimutEdificio = 0;
  EsferasNivelEspacio = EsferasNivelCoronacion = true;
  NombresAutomaticos = 1;
  GAlturaEspacios = 3;
  Radio = 0.2f;
  RadioSeleccion = 0.5f;
  UCubierta = UCExterior = UCTerreno = UForjado = UMedianera = 1;
  PesoCubierta = PesoCExterior = PesoCTerreno = PesoForjado = PesoMedianera = 0;
  PosicionCubierta = PosicionCExterior = PosicionCTerreno = PosicionForjado = PosicionMedianera = 0;
  // A single byte outside ASCII, which EscribeBDL copies to the output unchanged and without
  // quotes.
  Moneda = "\x80";
  COPCal = COPRef = 0.3f;
  CosteEnerCal = CosteEnerRef = 1;
  CosteInstalCal = CosteInstalRef = 30;
  FSimultCal = FSimultRef = 80;
  TamCuad = 1;
  estadoTamCuad = estadovalor::kPorDefecto;
  Marcar3D = 1;
  MarcarCub = 0;
  Triangular = true;
  cbDatosGeneralesD = cbCarConst = cbInformeDemanda = cbResEdiD = 1;
  cbResPorEspD = cbResEsp = cbDesgloseConcept = cbDesgloseCompo = 0;
  cbInformePunta = cbTPCal = cbTPRef = 1;
  cbEvoCalLoc = cbEvoRefLoc = cbEvoCalBat = cbEvoRefBat = cbTPCalC = cbTPRefC = 0;
  cbEvoCalLocC = cbEvoRefLocC = cbEvoCalBatC = cbEvoRefBatC = cbGraficosAd = 0;
  // The count and the list start out in agreement: zero and empty.
  NPERF = 0;
  CostePerfiles.clear();
  calDemanda = calPunta = 1;
}

namespace {

// Integers of the closures after eleven blanks (the insulation positions with their
// longer keys padded wider); the view options and the report and calculation choices
// after ten.
Fila cerramiento(const char* c, int& v) { return entero(c, v, 15, 11, true); }
Fila opcion(const char* c, int& v) { return entero(c, v, 17, 10, false); }
// Unlike opcion, the key is looked up with its blank: several of these keys are the beginning of
// another, as cbTPCal is of cbTPCalC.
Fila capitulo(const char* c, int& v) { return entero(c, v, 19, 10, true); }
Fila economico(const char* c, float& v) { return real(c, v, 17, false); }
Fila lamas(const char* c, float& v) { return real(c, v, 19, true); }

// The new elements' constructions, the window with its devices and louvres.
std::vector<Fila> filasConstruccionesYVentanas(Defectos& d) {
  return {
    real("PEInclinacion", d.PEInclinacion),
    texto("PEConstruccionV", d.PEConstruccionV),
    texto("PEConstruccionH", d.PEConstruccionH),
    texto("CUConstruccion", d.CUConstruccion),
    texto("TEConstruccion", d.TEConstruccion),
    texto("MedianerasConstruccion", d.MedianerasConstruccion),
    texto("ParticionesInterioresConstruccion", d.ParticionesInterioresConstruccion),
    texto("ForjadosExteriores", d.ForjadosExteriores),
    texto("ForjadosTerreno", d.ForjadosTerreno),
    real("VX", d.VX),
    real("VY", d.VY),
    real("VAnchura", d.VAnchura),
    real("VAltura", d.VAltura),
    real("VRetranqueo", d.VRetranqueo),
    real("VlongLD", d.VlongLD),
    real("VlongLA", d.VlongLA),
    real("VlongLB", d.VlongLB),
    real("VlongLH", d.VlongLH),
    real("VlongOD", d.VlongOD),
    real("VlongOA", d.VlongOA),
    real("VlongOB", d.VlongOB),
    real("VlongOW", d.VlongOW),
    real("VlongRD", d.VlongRD),
    real("VlongRA", d.VlongRA),
    real("VlongRB", d.VlongRB),
    real("VlongRH", d.VlongRH),
    real("Vangulo", d.Vangulo),
    texto("VTIPO", d.VTIPO),
    palabra("POSITION-LAMAS", d.POSITION_LAMAS, 19, true),
    lamas("LAMAS-WIDTH", d.LAMAS_WIDTH),
    lamas("LAMAS-DISTANCE", d.LAMAS_DISTANCE),
    lamas("LAMAS-ANGLE", d.LAMAS_ANGLE),
    lamas("LAMAS-TRANSMISIVITY", d.LAMAS_TRANSMISIVITY),
    lamas("LAMAS-REFLECTIVITY", d.LAMAS_REFLECTIVITY),
  };
}

// The element size, the drawing radii, and the closures' transmittances, weights and
// insulation positions.
std::vector<Fila> filasCerramientos(Defectos& d) {
  // The longest Posicion keys have 17 characters, so a width of 17 puts the "=" of those five rows
  // in one column.
  return {
    real("ETAncho", d.ETAncho),
    real("ETAlto", d.ETAlto),
    cerramiento("REPREEJE", d.REPREEJE),
    real("GAlturaEspacios", d.GAlturaEspacios),
    real("Radio", d.Radio),
    real("RadioSeleccion", d.RadioSeleccion),
    real("UCubierta", d.UCubierta),
    real("UCExterior", d.UCExterior),
    real("UCTerreno", d.UCTerreno),
    real("UForjado", d.UForjado),
    real("UMedianera", d.UMedianera),
    cerramiento("PesoCubierta", d.PesoCubierta),
    cerramiento("PesoCExterior", d.PesoCExterior),
    cerramiento("PesoCTerreno", d.PesoCTerreno),
    cerramiento("PesoForjado", d.PesoForjado),
    cerramiento("PesoMedianera", d.PesoMedianera),
    entero("PosicionCubierta", d.PosicionCubierta, 17, 11, true),
    entero("PosicionCExterior", d.PosicionCExterior, 17, 11, true),
    entero("PosicionCTerreno", d.PosicionCTerreno, 17, 11, true),
    entero("PosicionForjado", d.PosicionForjado, 17, 11, true),
    entero("PosicionMedianera", d.PosicionMedianera, 17, 11, true),
  };
}

// Costs, the view options and the report and calculation choices.
std::vector<Fila> filasCosteYOpciones(Defectos& d) {
  return {
    palabra("Moneda", d.Moneda, 17, false),
    economico("COPCal", d.COPCal),
    economico("COPRef", d.COPRef),
    economico("CosteEnerCal", d.CosteEnerCal),
    economico("CosteEnerRef", d.CosteEnerRef),
    economico("CosteInstalCal", d.CosteInstalCal),
    economico("CosteInstalRef", d.CosteInstalRef),
    economico("FSimultCal", d.FSimultCal),
    economico("FSimultRef", d.FSimultRef),
    economico("TamCuad", d.TamCuad),
    opcion("Marcar3D", d.Marcar3D),
    opcion("MarcarCub", d.MarcarCub),
    Fila{"Triangular", Clase::Logico, 17, false, 10, nullptr, nullptr, nullptr, &d.Triangular},
    capitulo("cbDatosGeneralesD", d.cbDatosGeneralesD),
    capitulo("cbCarConst", d.cbCarConst),
    capitulo("cbInformeDemanda", d.cbInformeDemanda),
    capitulo("cbResEdiD", d.cbResEdiD),
    capitulo("cbResPorEspD", d.cbResPorEspD),
    capitulo("cbResEsp", d.cbResEsp),
    capitulo("cbDesgloseConcept", d.cbDesgloseConcept),
    capitulo("cbDesgloseCompo", d.cbDesgloseCompo),
    capitulo("cbInformePunta", d.cbInformePunta),
    capitulo("cbTPCal", d.cbTPCal),
    capitulo("cbTPRef", d.cbTPRef),
    capitulo("cbEvoCalLoc", d.cbEvoCalLoc),
    capitulo("cbEvoRefLoc", d.cbEvoRefLoc),
    capitulo("cbEvoCalBat", d.cbEvoCalBat),
    capitulo("cbEvoRefBat", d.cbEvoRefBat),
    capitulo("cbTPCalC", d.cbTPCalC),
    capitulo("cbTPRefC", d.cbTPRefC),
    capitulo("cbEvoCalLocC", d.cbEvoCalLocC),
    capitulo("cbEvoRefLocC", d.cbEvoRefLocC),
    capitulo("cbEvoCalBatC", d.cbEvoCalBatC),
    capitulo("cbEvoRefBatC", d.cbEvoRefBatC),
    capitulo("cbGraficosAd", d.cbGraficosAd),
    entero("NPERF", d.NPERF, 19, 10, false),
    Fila{"CostePerfiles", Clase::Costes, 0, true, 0},
    entero("calDemanda", d.calDemanda, 19, 10, false),
    entero("calPunta", d.calPunta, 19, 10, false),
  };
}

// The order of the rows is the order of the written block. The pointers belong to d, which is why
// the table is not kept between calls.
std::vector<Fila> filasDe(Defectos& d) {
  std::vector<Fila> f = filasConstruccionesYVentanas(d);
  for (auto* grupo : {&filasCerramientos, &filasCosteYOpciones}) {
    std::vector<Fila> g = (*grupo)(d);
    f.insert(f.end(), g.begin(), g.end());
  }
  return f;
}

// Seven significant digits without trailing zeros: 1234.5678 gives 1234.568 and 12 gives 12.
// Digits beyond those are lost on writing.
std::string costeATexto(double coste) { return numeroc::formato("%.7g", coste); }

}  // namespace

// An unknown name leaves valor as it was, with no other sign, so the caller should set it
// beforehand. The comparison is case-sensitive, and the window type answers to VTipo here although
// its key in the block is VTIPO.
void Defectos::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
  else if (propiedad == "PEConstruccionV") valor = PEConstruccionV;
  else if (propiedad == "PEConstruccionH") valor = PEConstruccionH;
  else if (propiedad == "CUConstruccion") valor = CUConstruccion;
  else if (propiedad == "TEConstruccion") valor = TEConstruccion;
  else if (propiedad == "MedianerasConstruccion") valor = MedianerasConstruccion;
  else if (propiedad == "ParticionesInterioresConstruccion") valor = ParticionesInterioresConstruccion;
  else if (propiedad == "ForjadosExteriores") valor = ForjadosExteriores;
  else if (propiedad == "ForjadosTerreno") valor = ForjadosTerreno;
  else if (propiedad == "VTipo") valor = VTIPO;
}

// The type of valor picks between the two overloads: a text property asked for with a float finds
// no match here and leaves valor unchanged.
void Defectos::DamePropiedad(const std::string& propiedad, float& valor) {
  const std::pair<const char*, const float*> reales[] = {
      {"PEInclinacion", &PEInclinacion}, {"VX", &VX}, {"VY", &VY}, {"VAnchura", &VAnchura},
      {"VAltura", &VAltura}, {"VRetranqueo", &VRetranqueo}, {"VlongLD", &VlongLD}, {"VlongLA", &VlongLA},
      {"VlongLB", &VlongLB}, {"VlongLH", &VlongLH}, {"VlongOD", &VlongOD}, {"VlongOA", &VlongOA},
      {"VlongOB", &VlongOB}, {"VlongOW", &VlongOW}, {"VlongRD", &VlongRD}, {"VlongRA", &VlongRA},
      {"VlongRB", &VlongRB}, {"VlongRH", &VlongRH}, {"Vangulo", &Vangulo}, {"ETAncho", &ETAncho},
      {"ETAlto", &ETAlto}, {"GAlturaEspacios", &GAlturaEspacios},
  };
  for (const auto& [clave, campo] : reales)
    if (propiedad == clave) {
      valor = *campo;
      return;
    }
}

void Defectos::LeeBDL(LeerBDL& lector) {
  int estado = 0;  // the block's values carry no state word, except the grid size
  for (const Fila& f : filasDe(*this)) {
    const std::string clave = std::string(f.clave) + (f.conBlanco ? " " : "");
    switch (f.clase) {
      case Clase::Real:
        // The row of the grid size is recognised by the address of its field, so its state reaches
        // estadoTamCuad while the other rows share the local one.
        LeeReal(&lector, clave, *f.real, f.real == &TamCuad ? estadoTamCuad : estado);
        break;
      case Clase::Texto:
      case Clase::Palabra:
        LeeCadena(&lector, clave, *f.texto, estado);
        break;
      case Clase::Entero:
        LeeEntero(&lector, clave, *f.entero, estado);
        break;
      case Clase::Logico: {
        int v = 0;
        // The flag changes only when the read returns 0, and then only 1 means true: a 2 would
        // give false.
        if (lector.LeeEntero(clave, v) == 0) *f.logico = v == 1;
        break;
      }
      case Clase::Costes:
        // NPERF has been read above; never more costs than it announces.
        if (NPERF > 0) {
          // Reached only with a positive NPERF, so the conversion to an unsigned size cannot turn
          // a negative count into a huge one.
          std::vector<double> costes(static_cast<size_t>(NPERF), 0.0);
          // The values go into a local list first, so a negative result leaves CostePerfiles as it
          // was.
          if (lector.LeeListaReales(clave, costes, static_cast<size_t>(NPERF)) >= 0) {
            // Forces the length back to NPERF whatever the read left: with NPERF 3 and two values
            // in the list, the third becomes 0.
            costes.resize(static_cast<size_t>(NPERF), 0.0);
            CostePerfiles = std::move(costes);
          }
        }
        break;
    }
  }
}

void Defectos::EscribeBDL(std::ostream& salida) {
  salida << "\"Por Defecto\" = DEFECTOS\n";
  for (const Fila& f : filasDe(*this)) {
    // The width comes from the row and the key is left-aligned: VX with width 15 gives three
    // blanks, VX, thirteen blanks and " =".
    const std::string cabeza = numeroc::formato("   %-*s =", f.ancho, f.clave);
    const std::string blancos(static_cast<size_t>(f.blancos), ' ');
    switch (f.clase) {
      case Clase::Real:
        // Seven significant digits suit a float: 0.2f is written as 0.2, right-aligned in 14
        // columns, not as 0.200000003.
        salida << cabeza << numeroc::formato(" %14.7g\n", static_cast<double>(*f.real));
        break;
      case Clase::Texto:
        salida << cabeza << " \"" << *f.texto << "\"\n";
        break;
      case Clase::Palabra:
        salida << cabeza << ' ' << *f.texto << '\n';
        break;
      case Clase::Entero:
        salida << cabeza << blancos << numeroc::formato("%d\n", *f.entero);
        break;
      case Clase::Logico:
        salida << cabeza << blancos << (*f.logico ? "1\n" : "0\n");
        break;
      case Clase::Costes:
        salida << "   CostePerfiles = (  ";
        // The first cost goes bare and each later one carries its own comma and blanks: 10, 20 and
        // 30 give "(  10 ,20  ,30 )", and an empty list gives "(  )".
        for (size_t i = 0; i < CostePerfiles.size(); ++i)
          salida << (i == 0 ? costeATexto(CostePerfiles[i]) : " ," + costeATexto(CostePerfiles[i]) + " ");
        salida << ")\n";
        break;
    }
  }
  salida << "   ..\n";
}
