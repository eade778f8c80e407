/*
 * Builds the scene objects of a background plan, either a textured BMP rectangle or DXF line work
 * over a plain one, and carries its values to and from a PLANE block. Lee reads the values first
 * and then builds through CargaImagen or CreaActor; afterwards AplicaTransformacion rescales a
 * picture, while Situa and Calibra place the plan by its reference markers. The public fields
 * unidad, posicionX, posicionY and cota repeat what the actors show and are what EscribeBDL
 * writes, so a change to an actor must reach them too. Actors enter and leave the view through
 * Anade and Quita, which do nothing without a panel.
 */
#include "editors/ui/Plano.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>

#include <vtkActor.h>
#include <vtkBMPReader.h>
#include <vtkCellArray.h>
#include <vtkConeSource.h>
#include <vtkImageData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>
#include <vtkTextureMapToPlane.h>

#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/LineasDXF.h"
#include "editors/ui/TforVentanaCalibrar.h"
#include "editors/ui/TforVentanaUnidadesDXF.h"
#include "model/Punto3D.h"
#include "model/bdPlanos.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {

// Returned by reference so that PonVentanaEscena can assign through it. The pointer is borrowed:
// nothing here deletes the panel.
BCBvtkRenderWindow*& ventanaEscena() {
  static BCBvtkRenderWindow* v = nullptr;
  return v;
}

template <class T>
vtkSmartPointer<T> nuevo() {
  return vtkSmartPointer<T>::New();
}

// "%f": fixed, six decimals, a full stop whatever the locale.
std::string f6(double v) {
  // A value in the range of float needs at most 47 characters (sign, 39 digits, point, six
  // decimals), so 64 hold it. to_chars writes no terminator, hence the string is cut at r.ptr.
  char b[64];
  auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 6);
  return std::string(b, r.ptr);
}

// What the picture's header says: the reader is given only what it can show.
struct CabeceraBMP {
  int32_t ancho = 0, alto = 0;
  int bits = 0;
  uint32_t compresion = 0;
  // Stays false for a short file, another signature or missing pixel rows. It is true for a width
  // or height that is not positive, so the other fields can still be examined.
  bool valida = false;
};

// Reads the 54 bytes of file header and info header, then compares the size of the file with the
// rows the header promises, so that a truncated picture is refused before the VTK reader opens it.
CabeceraBMP leeCabecera(const std::string& ruta) {
  CabeceraBMP c;
  std::ifstream f(ruta, std::ios::binary);
  unsigned char h[54] = {};
  if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return c;
  // Bytes are joined by hand, low byte first, so neither the byte order nor the alignment of the
  // machine matters: 0x36 0x00 gives 54.
  auto u16 = [&](int i) { return static_cast<uint32_t>(h[i] | (h[i + 1] << 8)); };
  auto u32 = [&](int i) { return u16(i) | (u16(i + 2) << 16); };
  // 40 is the size of the smallest info header with its fields at the offsets used below; the
  // older 12-byte header lays them out differently.
  if (h[0] != 'B' || h[1] != 'M' || u32(14) < 40) return c;
  c.ancho = static_cast<int32_t>(u32(18));
  c.alto = static_cast<int32_t>(u32(22));
  c.bits = static_cast<int>(u16(28));
  c.compresion = u32(30);
  const uint32_t datos = u32(10);
  // A negative height means that the rows are stored from the top down; only the number of rows
  // matters here.
  if (c.alto < 0) c.alto = -c.alto;
  if (c.ancho <= 0 || c.alto <= 0) {
    c.valida = true;  // a picture of no width is refused by its own message
    return c;
  }
  std::error_code ec;
  const auto tamano = fs::file_size(ruta, ec);
  // BMP rows are padded to a multiple of four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31)
  // / 32 = 8 words, so 32 bytes for 30 of data. The 64-bit operands keep width times depth from
  // wrapping.
  const uint64_t fila = ((static_cast<uint64_t>(c.ancho) * static_cast<uint64_t>(std::max(c.bits, 1)) + 31) / 32) * 4;
  c.valida = !ec && tamano >= datos + fila * static_cast<uint64_t>(c.alto);
  return c;
}

// The largest picture a plan takes (as the DXF picture): the texture must fit in memory.
constexpr int64_t kMaximoPixeles = 50'000'000;
// Both limits are needed: 50000 by 1000 pixels meets the limit on the total but has too long a
// side, while 32767 by 32767 has permitted sides and over a thousand million pixels.
constexpr int kMaximoLado = 32767;

}  // namespace

// The VTK objects, null until something builds them. The null tests in the methods depend on that:
// lector is set only for a picture and actorLineas only for a drawing.
struct Plano::Escena {
  // Picture.
  vtkSmartPointer<vtkBMPReader> lector;
  vtkSmartPointer<vtkTexture> textura;
  vtkSmartPointer<vtkTextureMapToPlane> mapaTextura;
  // Picture and drawing.
  vtkSmartPointer<vtkPoints> puntos;
  vtkSmartPointer<vtkPolyData> poligono;
  vtkSmartPointer<vtkPolyDataMapper> mapeador;
  vtkSmartPointer<vtkActor> actorPlano;
  // Drawing.
  vtkSmartPointer<vtkPolyDataMapper> mapeadorLineas;
  vtkSmartPointer<vtkActor> actorLineas;
  // Reference markers.
  struct Marcador {
    // Non-null means that the marker exists. The centre of the cone is the only place where the
    // reference point is kept; there is no separate field for it.
    vtkSmartPointer<vtkConeSource> cono;
    vtkSmartPointer<vtkPolyDataMapper> mapeador;
    vtkSmartPointer<vtkActor> actor;
  };
  // Index 0 is marker 1 and index 1 is marker 2.
  Marcador marca[2];
};

// escena_ is allocated here for the whole life of the plan, so the methods dereference it without
// a test and check only its members.
Plano::Plano(std::string nombre) : Contenedor(std::move(nombre)), escena_(std::make_unique<Escena>()) {
  tipo = kTipo;
}

// The renderer holds its own reference to an actor, so actors not removed here would stay in the
// view after the plan is gone. The panel must therefore still exist at this point.
Plano::~Plano() {
  for (auto& m : escena_->marca) Quita(m.actor);
  Quita(escena_->actorLineas);
  Quita(escena_->actorPlano);
  // Cleared only when it points at this plan, so that another one which has become the first keeps
  // its place.
  if (bdPlanos* planos = bdPlanos::DameInstanciaExistente())
    if (planos->primerPlano == this) planos->primerPlano = nullptr;
}

void Plano::Registra() {
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Plano>(n); });
}

// Affects the plans read from now on: LeeBDL takes the pointer when it runs, and a plan already
// loaded keeps the one in its ventana.
void Plano::PonVentanaEscena(BCBvtkRenderWindow* v) { ventanaEscena() = v; }
BCBvtkRenderWindow* Plano::DameVentanaEscena() { return ventanaEscena(); }

// ---------------------------------------------------------------- scene helpers

void Plano::Anade(vtkProp* actor) {
  if (actor && ventana) ventana->GetRenderer()->AddActor(actor);
}

void Plano::Quita(vtkProp* actor) {
  if (actor && ventana) ventana->GetRenderer()->RemoveActor(actor);
}

// The clipping range is recomputed before rendering; otherwise objects that have just been added
// or moved could be cut off by the old near and far planes.
void Plano::Refresca() {
  if (!ventana) return;
  ventana->GetRenderer()->ResetCameraClippingRange();
  ventana->GetRenderWindow()->Render();
}

// Markers are numbered from 1. On false, centro is left as the caller had it.
bool Plano::DameCentroMarca(int marca, double centro[3]) const {
  if (marca < 1 || marca > 2 || !escena_->marca[marca - 1].cono) return false;
  escena_->marca[marca - 1].cono->GetCenter(centro);
  return true;
}

bool Plano::TieneActorLineas() const { return escena_->actorLineas != nullptr; }

bool Plano::DamePosicionActor(double p[3]) const {
  if (!escena_->actorPlano) return false;
  escena_->actorPlano->GetPosition(p);
  return true;
}

bool Plano::DamePosicionLineas(double p[3]) const {
  if (!escena_->actorLineas) return false;
  escena_->actorLineas->GetPosition(p);
  return true;
}

std::vector<std::array<double, 3>> Plano::DameEsquinas() const {
  std::vector<std::array<double, 3>> r;
  if (!escena_->puntos) return r;
  for (vtkIdType i = 0; i < escena_->puntos->GetNumberOfPoints(); ++i) {
    std::array<double, 3> p{};
    escena_->puntos->GetPoint(i, p.data());
    r.push_back(p);
  }
  return r;
}

void Plano::DamePropiedad(const std::string& propiedad, float& valor) {
  if (propiedad == "Z") valor = cota;
  else Contenedor::DamePropiedad(propiedad, valor);
}

// ---------------------------------------------------------------- PLANE block

void Plano::EscribeBDL(std::ostream& salida) {
  const std::string planos = Directorios::DameInstancia()->DameRutaPlanos("");
  if (!fichero.empty()) {
    // A reference written before is already relative to the plans directory.
    std::string origen = fichero;
    // Outside Windows, fs::path takes a backslash for an ordinary character, so a Windows path
    // would not split into its directories.
    for (char& c : origen)
      if (c == '\\') c = '/';
    if (!fs::path(origen).is_absolute()) origen = planos + origen;
    // Writing changes the plan: the full path that CargaImagen stored is replaced by the reference
    // CopiaFichero returns, which is what the FILE line holds.
    fichero = Util::CopiaFichero(origen, planos);
  }
  salida << "\"" << nombre << "\" = PLANE \n";
  salida << (tipoPlano == 0 ? "    PLANE_TYPE = BMP\n" : "    PLANE_TYPE = DXF\n");
  salida << "    FILE = \"" << fichero << "\"\n";
  salida << "    UNIT = " << f6(unidad) << "\n";
  salida << "    X    = " << f6(posicionX) << "\n";
  salida << "    Y    = " << f6(posicionY) << "\n";
  salida << "    Z    = " << f6(cota) << "\n";
  // No layer list, no line: the reader takes the layers of an empty list as none.
  if (tipoPlano != 0 && !capasAcad.empty()) {
    salida << "    ACADLAYER = (";
    // One layer to a line: a comma follows every name but the last, which closes the parenthesis
    // instead.
    for (size_t i = 0; i < capasAcad.size(); ++i) {
      std::string capa = capasAcad[i];
      // A quote in a layer name would end the value early and let the rest read as keys.
      for (char& c : capa)
        if (c == '"') c = '\'';
      Util::PonComillas(capa);
      salida << capa << (i + 1 < capasAcad.size() ? ",\n" : ")\n");
    }
  }
  // Only x and y of a marker are written; its height follows from Z, and Lee sets it again through
  // Marca.
  double c[3];
  if (DameCentroMarca(1, c)) salida << "    XC1  = " << f6(c[0]) << "\n    YC1  = " << f6(c[1]) << "\n";
  if (DameCentroMarca(2, c)) salida << "    XC2  = " << f6(c[0]) << "\n    YC2  = " << f6(c[1]) << "\n";
  if (primero) salida << "    FIRST = TRUE\n";
  salida << "      ..\n";
}

bool Plano::RutaEnPlanos(const std::string& referencia, std::string& ruta) {
  std::string r = referencia;
  // Done before the tests, so that "..\x.bmp" is split into parts and refused like "../x.bmp".
  for (char& c : r)
    if (c == '\\') c = '/';
  // The drive letter is looked for by hand because fs::path knows drives only on Windows:
  // "C:/x.bmp" is refused on any system.
  if (r.empty() || r[0] == '/' || (r.size() > 1 && r[1] == ':')) return false;
  // Compared part by part, so "a/../b.bmp" is refused while a name such as "a..b.bmp" passes.
  for (const auto& parte : fs::path(r))
    if (parte == "..") return false;
  ruta = Directorios::DameInstancia()->DameRutaPlanos(r);
  return true;
}

void Plano::LeeBDL(LeerBDL& bloque) {
  // Removal from the parent is the last step, so no member is touched once the parent has let go
  // of the plan.
  if (!Lee(bloque, ventanaEscena()))
    if (Contenedor* p = DamePadre()) p->QuitaHijo(this);
}

// The values come before the scene objects because Marca uses cota, and CreaActor uses posicionX
// and posicionY, while building.
bool Plano::Lee(LeerBDL& bloque, BCBvtkRenderWindow* v) {
  ventana = v;
  std::string palabra;
  // A missing type counts as a picture; a type that is present and is not BMP counts as a drawing.
  tipoPlano = bloque.LeeCadena("PLANE_TYPE =", palabra) == 0 && palabra != "BMP" ? 1 : 0;
  std::string texto;
  if (bloque.LeeCadena("FILE ", texto) == 0) {
    Util::QuitaComillas(texto);
    fichero = texto;
  }
  bloque.LeeReal("UNIT ", unidad);
  bloque.LeeReal("X ", posicionX);
  bloque.LeeReal("Y ", posicionY);
  bloque.LeeReal("Z ", cota);
  if (tipoPlano == 1) {
    // Emptied first, so that reading a block into a plan that already has layers does not append
    // to them.
    capasAcad.clear();
    std::vector<std::string> capas;
    bloque.LeeListaCadenas("ACADLAYER ", capas, 100);
    for (std::string c : capas) {
      Util::QuitaComillas(c);
      capasAcad.push_back(c);
    }
  }
  // A marker needs both of its coordinates.
  for (int m = 1; m <= 2; ++m) {
    // Z has to be read by now: Marca puts the cone at cota + 0.25, so with Z = 3 its centre is at
    // 3.25.
    float x = 0, y = 0;
    const std::string n = std::to_string(m);
    if (bloque.LeeReal("XC" + n + " ", x) == 0 && bloque.LeeReal("YC" + n + " ", y) == 0)
      Marca(m, Punto3D{x, y, cota});
  }
  std::string primeroLeido;
  primero = bloque.LeeCadena("FIRST ", primeroLeido) == 0 && primeroLeido == "TRUE";
  // If several plans are marked FIRST, the one read last remains as primerPlano.
  if (primero) bdPlanos::DameInstancia()->primerPlano = this;

  if (tipoPlano == 0) {
    // Kept aside because CargaImagen resets unidad: a block with UNIT = 0.05 would otherwise come
    // out at 0.03125. A unit that is zero or negative falls back to that default.
    const float escala = unidad > 0 ? unidad : kMetrosPorPixel;
    std::string ruta;
    if (!RutaEnPlanos(fichero, ruta)) {
      mensajes::muestra("El fichero del plano no existe", "Error");
      return false;
    }
    // The picture holds its full path in the plans directory again.
    if (!CargaImagen(ruta, v, cota)) return false;
    // This moves the corners from height cota down to 0, so the actor's position has to supply the
    // height afterwards. Swapping the load and this call would also lose the scale.
    AplicaTransformacion(escala);
    escena_->actorPlano->SetPosition(posicionX, posicionY, cota);
    Refresca();
    return true;
  }
  // Declared outside the call because the limits of the drawing are taken from it afterwards, once
  // LeeParaPlano has filled it in.
  LeerDXF lector;
  vtkSmartPointer<vtkPolyData> lineas = LeeParaPlano(lector, fichero, unidad, capasAcad, [] { return BuscaFicheroDXF(nullptr); });
  if (!lineas) return false;
  if (!CreaActor(v, cota, lineas, lector.xMin, lector.xMax, lector.yMin, lector.yMax, capasAcad)) return false;
  tipoPlano = 1;
  return true;
}

// ---------------------------------------------------------------- picture and drawing

bool Plano::CargaImagen(const std::string& ruta, BCBvtkRenderWindow* v, float c) {
  // The fields are set before any check, so they hold the new path and height even when the
  // picture is refused; callers must go by the result.
  cota = c;
  ventana = v;
  fichero = ruta;
  visible = true;
  unidad = kMetrosPorPixel;
  if (!std::ifstream(ruta, std::ios::binary)) {
    mensajes::muestra("El fichero del plano no existe", "Error");
    return false;
  }
  const CabeceraBMP cabecera = leeCabecera(ruta);
  // The special messages come first and only for a readable header, since the general refusal
  // below would also catch these cases and tell the user less.
  if (cabecera.valida && cabecera.bits < 8) {
    mensajes::muestra("La profundidad de color del dibujo debe ser al menos de 8 bits", "Error");
    return false;
  }
  // A picture one pixel wide has the extent 0 to 0, which would make a rectangle of no width.
  if (cabecera.valida && cabecera.ancho <= 1) {
    mensajes::muestra("Las dimensiones del dibujo no son correctas", "Error");
    return false;
  }
  // The reader takes uncompressed 8- and 24-bit pictures of a size that fits in memory.
  if (!cabecera.valida || (cabecera.bits != 8 && cabecera.bits != 24) || cabecera.compresion != 0 ||
      cabecera.ancho > kMaximoLado || cabecera.alto > kMaximoLado ||
      static_cast<int64_t>(cabecera.ancho) * cabecera.alto > kMaximoPixeles) {
    mensajes::muestra("El fichero del plano no es un BMP que se pueda leer: " + ruta, "Error");
    return false;
  }
  Escena& e = *escena_;
  e.lector = nuevo<vtkBMPReader>();
  e.lector->SetFileName(ruta.c_str());
  e.lector->SetDataSpacing(kMetrosPorPixel, kMetrosPorPixel, kMetrosPorPixel);
  e.lector->Update();
  e.textura = nuevo<vtkTexture>();
  e.textura->SetInputConnection(e.lector->GetOutputPort());
  int ext[6];
  // The extent holds inclusive pixel indices, so ext[1] is the width less one: 641 pixels give
  // 640, and 640 * 0.03125 = 20 metres.
  e.lector->GetOutput()->GetExtent(ext);
  double s[3];
  e.lector->GetOutput()->GetSpacing(s);
  // Depth and width are tested again on what the reader really produced, before any geometry is
  // made from it.
  if (e.lector->GetDepth() < 1) {
    mensajes::muestra("La profundidad de color del dibujo debe ser al menos de 8 bits", "Error");
    return false;
  }
  if (ext[0] == ext[1]) {
    mensajes::muestra("Las dimensiones del dibujo no son correctas", "Error");
    return false;
  }
  e.puntos = nuevo<vtkPoints>();
  // The corners run round the rectangle from the origin; in another order the four-point cell
  // below would cross itself.
  e.puntos->InsertNextPoint(0, 0, c);
  e.puntos->InsertNextPoint(ext[1] * s[0], 0, c);
  e.puntos->InsertNextPoint(ext[1] * s[0], ext[3] * s[1], c);
  e.puntos->InsertNextPoint(0, ext[3] * s[1], c);
  auto celdas = nuevo<vtkCellArray>();
  const vtkIdType ids[4] = {0, 1, 2, 3};
  celdas->InsertNextCell(4, ids);
  e.poligono = nuevo<vtkPolyData>();
  e.poligono->SetPoints(e.puntos);
  e.poligono->SetPolys(celdas);
  // Produces the texture coordinates from the plane of the polygon; the corners carry none, and
  // without them the picture could not be laid on it.
  e.mapaTextura = nuevo<vtkTextureMapToPlane>();
  e.mapaTextura->SetInputData(e.poligono);
  e.mapeador = nuevo<vtkPolyDataMapper>();
  e.mapeador->SetInputConnection(e.mapaTextura->GetOutputPort());
  e.actorPlano = nuevo<vtkActor>();
  e.actorPlano->SetMapper(e.mapeador);
  e.actorPlano->SetTexture(e.textura);
  e.actorPlano->SetOrigin(0, 0, 0);
  e.actorPlano->SetPosition(0, 0, 0);
  // The height is in the corners here, so the actor adds only the offset: with c = 3 the picture
  // lies at 2.995, just under objects at the plan's level.
  e.actorPlano->AddPosition(0, 0, -0.005);
  // Full ambient and no diffuse light show the colours as they are, whatever the lights and the
  // angle of view.
  e.actorPlano->GetProperty()->SetAmbient(1.0);
  e.actorPlano->GetProperty()->SetDiffuse(0.0);
  Anade(e.actorPlano);
  Refresca();
  return true;
}

bool Plano::CreaActor(BCBvtkRenderWindow* v, float c, vtkPolyData* lineas, float xMin, float xMax, float yMin,
                      float yMax, const std::vector<std::string>& capas) {
  // The limits are widened to whole units: 2.3 to 9.1 becomes 2 to 10, a background 8 wide.
  const double x0 = std::floor(xMin), x1 = std::ceil(xMax), y0 = std::floor(yMin), y1 = std::ceil(yMax);
  capasAcad = capas;
  cota = c;
  ventana = v;
  visible = true;
  if (x1 == x0) {
    mensajes::muestra("Las dimensiones del dibujo no son correctas", "Error");
    return false;
  }
  Escena& e = *escena_;
  e.puntos = nuevo<vtkPoints>();
  // Unlike in CargaImagen, the corners lie at height 0 and the actor's position carries the
  // elevation.
  e.puntos->InsertNextPoint(0, 0, 0);
  e.puntos->InsertNextPoint(x1 - x0, 0, 0);
  e.puntos->InsertNextPoint(x1 - x0, y1 - y0, 0);
  e.puntos->InsertNextPoint(0, y1 - y0, 0);
  auto celdas = nuevo<vtkCellArray>();
  const vtkIdType ids[4] = {0, 1, 2, 3};
  celdas->InsertNextCell(4, ids);
  e.poligono = nuevo<vtkPolyData>();
  e.poligono->SetPoints(e.puntos);
  e.poligono->SetPolys(celdas);
  e.mapeador = nuevo<vtkPolyDataMapper>();
  e.mapeador->SetInputData(e.poligono);
  e.actorPlano = nuevo<vtkActor>();
  e.actorPlano->SetMapper(e.mapeador);
  e.actorPlano->SetOrigin(0, 0, 0);
  e.actorPlano->SetPosition(0, 0, c);
  e.actorPlano->AddPosition(posicionX, posicionY, -0.005);
  e.actorPlano->GetProperty()->SetAmbient(1.0);
  e.actorPlano->GetProperty()->SetDiffuse(0.0);
  e.actorPlano->GetProperty()->SetColor(1, 1, 1);
  e.mapeadorLineas = nuevo<vtkPolyDataMapper>();
  // The mapper keeps its own reference to the lines, so the caller may release its pointer after
  // this.
  e.mapeadorLineas->SetInputData(lineas);
  e.actorLineas = nuevo<vtkActor>();
  e.actorLineas->SetMapper(e.mapeadorLineas);
  e.actorLineas->SetOrigin(0, 0, 0);
  e.actorLineas->SetPosition(0, 0, c);
  // With c = 3 the lines lie at 3.0005 and the background at 2.995; the gap keeps the two from
  // flickering through each other.
  e.actorLineas->AddPosition(posicionX, posicionY, 0.0005);
  e.actorLineas->GetProperty()->SetAmbient(1.0);
  e.actorLineas->GetProperty()->SetDiffuse(0.0);
  e.actorLineas->GetProperty()->SetColor(0.156, 0.55, 0.99);
  Anade(e.actorPlano);
  Anade(e.actorLineas);
  Refresca();
  return true;
}

// Lays the picture out again at k metres per pixel: 640 steps at k = 0.05 make 32 metres. For a
// drawing, or before a picture is loaded, only unidad changes.
void Plano::AplicaTransformacion(float k) {
  unidad = k;
  Escena& e = *escena_;
  if (tipoPlano != 0 || !e.lector || !e.puntos) return;
  e.lector->SetDataSpacing(k, k, k);
  e.lector->Update();
  int ext[6];
  e.lector->GetOutput()->GetExtent(ext);
  e.puntos->Reset();
  e.puntos->InsertNextPoint(0, 0, 0);
  e.puntos->InsertNextPoint(ext[1] * k, 0, 0);
  e.puntos->InsertNextPoint(ext[1] * k, ext[3] * k, 0);
  e.puntos->InsertNextPoint(0, ext[3] * k, 0);
  // The pipeline goes by modification times; refilling the same points object would not by itself
  // make it draw the new corners.
  e.puntos->Modified();
  auto celdas = nuevo<vtkCellArray>();
  const vtkIdType ids[4] = {0, 1, 2, 3};
  celdas->InsertNextCell(4, ids);
  e.poligono->SetPoints(e.puntos);
  e.poligono->SetPolys(celdas);
  e.textura->SetInputConnection(e.lector->GetOutputPort());
  e.mapaTextura->SetInputData(e.poligono);
  e.mapeador->SetInputConnection(e.mapaTextura->GetOutputPort());
  e.actorPlano->SetMapper(e.mapeador);
  e.actorPlano->SetTexture(e.textura);
  Refresca();
}

// ---------------------------------------------------------------- markers, elevation, visibility

void Plano::Marca(int m, const Punto3D& p) {
  // m must be 1 or 2; it is used as an index without a test.
  Escena::Marcador& marca = escena_->marca[m - 1];
  // Has to come before the marker is emptied: once the pointer is dropped, the old cone could no
  // longer be taken out of the renderer.
  if (marca.actor) Quita(marca.actor);
  marca = {};
  marca.cono = nuevo<vtkConeSource>();
  marca.cono->SetHeight(0.5);
  marca.cono->SetRadius(0.25);
  marca.cono->SetDirection(0, 0, -1);
  marca.cono->CappingOn();
  // The cone is 0.5 high, points down and is placed by its middle, so 0.25 above the plan puts its
  // tip on the point. The height comes from cota, not from p.
  marca.cono->SetCenter(p.x, p.y, cota + 0.25);
  marca.mapeador = nuevo<vtkPolyDataMapper>();
  marca.mapeador->SetInputConnection(marca.cono->GetOutputPort());
  marca.actor = nuevo<vtkActor>();
  marca.actor->SetMapper(marca.mapeador);
  if (m == 1) marca.actor->GetProperty()->SetColor(1, 0, 0);
  else marca.actor->GetProperty()->SetColor(0, 0, 1);
  Anade(marca.actor);
  Refresca();
}

void Plano::MarcaPunto1(const Punto3D& p) { Marca(1, p); }
void Plano::MarcaPunto2(const Punto3D& p) { Marca(2, p); }

void Plano::PonCota(float c) {
  Escena& e = *escena_;
  if (e.actorPlano) {
    double p[3];
    // x and y are read back from the actor, so a plan moved earlier stays in place. Nothing is
    // rendered here; the new height shows at the next render.
    e.actorPlano->GetPosition(p);
    e.actorPlano->SetOrigin(0, 0, 0);
    e.actorPlano->SetPosition(p[0], p[1], c);
    if (e.actorLineas) e.actorLineas->SetPosition(p[0], p[1], c + 0.0005);
  }
  for (auto& m : e.marca)
    if (m.cono) {
      double centro[3];
      m.cono->GetCenter(centro);
      m.cono->SetCenter(centro[0], centro[1], c + 0.25);
    }
  cota = c;
}

// Takes the actors out of the view but keeps the objects, so MuestraActores can bring them back
// without loading the file again.
void Plano::BorraActores() {
  visible = false;
  Escena& e = *escena_;
  Quita(e.actorPlano);
  Quita(e.actorLineas);
  for (auto& m : e.marca) Quita(m.actor);
  Refresca();
}

void Plano::MuestraActores() {
  visible = true;
  Escena& e = *escena_;
  for (vtkProp* a : {static_cast<vtkProp*>(e.actorPlano), static_cast<vtkProp*>(e.actorLineas),
                     static_cast<vtkProp*>(e.marca[0].actor), static_cast<vtkProp*>(e.marca[1].actor)}) {
    // Taking an actor out first puts it at the end of the renderer's list, so the order is the
    // same whether or not it was shown. Null entries pass through both calls.
    Quita(a);
    Anade(a);
  }
  Refresca();
}

// ---------------------------------------------------------------- placement and calibration

bool Plano::Situa(float x, float y) {
  // Shifts the plan by the distance from marker 1 to the target: with the marker at (2, 1), the
  // target at (10, 5) and the plan at (1, 1), the shift is (8, 4) and the plan goes to (9, 5).
  double c[3];
  if (!DameCentroMarca(1, c)) return false;
  escena_->marca[0].cono->SetCenter(x, y, cota + 0.25);
  const double dx = x - c[0], dy = y - c[1];
  for (vtkActor* a : {escena_->actorLineas.Get(), escena_->actorPlano.Get()})
    if (a) {
      double p[3];
      a->GetPosition(p);
      a->SetOrigin(0, 0, 0);
      a->SetPosition(posicionX + dx, posicionY + dy, p[2]);
    }
  // Updated after the loop, because both actors are placed from the old position; doing it inside
  // would shift the second actor twice.
  posicionX = static_cast<float>(posicionX + dx);
  posicionY = static_cast<float>(posicionY + dy);
  Refresca();
  return true;
}

bool Plano::Calibra(Plano* r) {
  double a1[3], a2[3], b1[3], b2[3];
  if (!r || !DameCentroMarca(1, a1) || !DameCentroMarca(2, a2) || !r->DameCentroMarca(1, b1) ||
      !r->DameCentroMarca(2, b2) || !escena_->actorPlano)
    return false;
  const double dA = std::hypot(a2[0] - a1[0], a2[1] - a1[1]);
  const double dB = std::hypot(b2[0] - b1[0], b2[1] - b1[1]);
  // Coinciding points give a zero distance, which would mean a division by zero or a picture
  // scaled to nothing. Up to here nothing has been changed.
  if (dA <= 0 || dB <= 0) {
    mensajes::muestra("Los dos puntos de referencia coinciden: no se puede calibrar el plano", "Error");
    return false;
  }
  // Distances of 4 on this plan and 10 on the reference give 2.5, so a scale of 0.03125 becomes
  // 0.078125.
  const double razon = dB / dA;
  // The clicked points are taken where the picture lies now: its scale and position.
  const double escalaAntes = unidad > 0 ? unidad : kMetrosPorPixel;
  AplicaTransformacion(static_cast<float>(escalaAntes * razon));
  escena_->marca[0].cono->SetCenter(b1[0], b1[1], cota + 0.25);
  escena_->marca[1].cono->SetCenter(b2[0], b2[1], cota + 0.25);
  // Scaling keeps the plan's own corner fixed, so the offset of the first point from it grows by
  // razon. With a1 at 3, posicionX at 1, razon 2.5 and b1 at 10, px is 10 - 2 * 2.5 = 5, and the
  // point lands on 5 + 5 = 10. There is no rotation.
  const double px = b1[0] - (a1[0] - posicionX) * razon;
  const double py = b1[1] - (a1[1] - posicionY) * razon;
  escena_->actorPlano->SetPosition(px, py, cota);
  posicionX = static_cast<float>(px);
  posicionY = static_cast<float>(py);
  Refresca();
  return true;
}
