// Writes the seeds of the fuzzing corpus that the program itself makes: for every element kind
// registered in the type-code table, a project holding one element of the kind
// (proyecto-tipoN.PCS) and its record alone behind its type code (registro-tipoN), and a
// project of two nodes joined by a pipe (proyecto-tubo.PCS), library objects of one element of
// every kind and of the engine of tests/data/caso-motor.VETRA (objeto-biblioteca-*.PCS), and
// point files (puntos-*): one
// as the point tables write it and the damaged and odd forms the reader must take or refuse,
// three and nine values a point, and a long one;
// and the same for the 1-D table's T1D files (t1d-*); and chart pictures (imagen-*): a small
// PNG and BMP, and a PNG cut short; the three map files as the program writes
// them (mapa-*-escrito); and inputs of the spectrum harness (espectros-*).
// Run it after a kind joins:
//   build/bin/fuzz_semillas tests/data/corpus
// The larger network seed and the inputs that once failed are kept in the corpus as they are.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Entorno.h"
#include "casefile/GestorLecturaFicheros.h"
#include "model/FicheroPuntos.h"
#include "model/FicheroTabla1D.h"
#include "model/FormatoProyecto.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Stream.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace {

bool Guardar(const QDir& carpeta, const QString& nombre, const std::vector<std::uint8_t>& bytes)
{
    QFile f(carpeta.filePath(nombre));
    return f.open(QIODevice::WriteOnly) &&
           f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

bool GuardarTexto(const QDir& carpeta, const QString& nombre, const std::string& texto)
{
    return Guardar(carpeta, nombre, std::vector<std::uint8_t>(texto.begin(), texto.end()));
}

// A long point file: a thousand transfer-matrix rows, as the dialogs write them.
std::string Largo()
{
    std::vector<float> valores;
    for (int i = 0; i < 9000; ++i)
        valores.push_back(float(i % 97) * 1.25e3f - float(i) * 3.5e-4f);
    return TFicheroPuntos(9).Texto(valores);
}

template <std::size_t N>
bool GuardarTextos(const QDir& carpeta, const std::pair<const char*, std::string> (&semillas)[N])
{
    bool bien = true;
    for (const auto& [nombre, texto] : semillas)
        bien = GuardarTexto(carpeta, nombre, texto) && bien;
    return bien;
}

bool GuardarPuntos(const QDir& carpeta)
{
    const std::string escrito = TFicheroPuntos(3).Texto({0.0f, 0.0f, 1.0f, 0.0015f, 120.5f, 1.02f, 0.004f, -35.25f, 1.0f});
    const std::string matriz =
        TFicheroPuntos(9).Texto({0.1f, 12345.678f, -1.5e-4f, 0, 1, 2, 3, 4, 5, 0.2f, 1, 0, 0, 1, 1e30f, -1e-30f, 7, 8});
    const std::pair<const char*, std::string> semillas[] = {
        {"puntos-escrito", escrito},
        {"puntos-vacio", ""},
        {"puntos-saltos", "\n\n\r\n\n"},
        {"puntos-fila-parcial", "\r\n1.5e-03 1.2e+02 1.0e+00\r\n4.0e-03 -3.5e+01"},
        {"puntos-palabra", "\n0.001 120 1\npoint 2 3"},
        {"puntos-mas-que-float", "\n1.0e-03 3.5e+38 1\n2.0e-03 3.5e+39 1"},
        {"puntos-no-finito", "\n0 inf 1\nnan 0 1"},
        // The transfer matrix's nine values a row, and the same file cut inside its last row.
        {"puntos-matriz", matriz},
        {"puntos-matriz-fila-parcial", matriz + "\n1 2 3 4 5 6 7 8"},
        {"puntos-matriz-palabra", matriz + "\n0.5 1 2 3 4 Mt 6 7 8"},
        {"puntos-largo", Largo()},
    };
    return GuardarTextos(carpeta, semillas);
}

bool GuardarTablas1D(const QDir& carpeta)
{
    const std::pair<const char*, std::string> semillas[] = {
        {"t1d-escrito", TFicheroTabla1D::Texto({{0.0f, 1.0f}, {1.0f, 2.5f}, {2.0f, -0.75f}})},
        {"t1d-vacio", ""},
        {"t1d-cuenta-negativa", "-1\n0 1\n"},
        {"t1d-cuenta-enorme", "2147483647\n0 1\n"},
        {"t1d-faltan-pares", "3\n0 1\n1 2\n"},
        {"t1d-impar", "2\r\n0 1\r\n 2"},
        {"t1d-letras", "3\n0 1\nx 2\n3 4\n"},
        {"t1d-no-finito", "2\n0 inf\n 1 5e39\n "},
    };
    return GuardarTextos(carpeta, semillas);
}

bool GuardarTablasInterpolacion(const QDir& carpeta)
{
    const std::string tabla = "3\n0 1 2\n10 100 200\n20 300 400";
    const std::pair<const char*, std::string> semillas[] = {
        {"interpolacion-tabla", tabla},
        {"interpolacion-tabla-salto-final", tabla + "\n"},
        {"interpolacion-cuenta-enorme", "2147483647\n0 1\n"},
        {"interpolacion-fila-corta", tabla + "\n30 500"},
        {"interpolacion-letras", "3\n0 1 2\n10 x 200\n"},
        {"interpolacion-no-finito", "3\n0 1 2\n10 inf 200\n"},
        {"interpolacion-numero-partido", "3\n0 1 2\n10-100 200\n20 300 400\n"},
        {"interpolacion-cuenta-subida", "9\n0 1 2\n10 100 200\n20 300 400\n"},
        {"interpolacion-texto-final", tabla + "\nend\n"},
        {"interpolacion-cortada-tras-fila", "3\n0 1 2\n10 100 200\n"},
        {"interpolacion-un-valor-y", "2\n0 1\n10 100\n20 300\n"},
        {"interpolacion-x-desciende", "3\n0 1 2\n20 100 200\n10 300 400\n"},
        {"interpolacion-y-repetido", "3\n0 1 1\n10 100 200\n20 300 400\n"},
    };
    return GuardarTextos(carpeta, semillas);
}

// Result tables and export templates: as the export writes them, and damaged.
bool GuardarFicherosResultados(const QDir& carpeta)
{
    const std::pair<const char*, std::string> semillas[] = {
        {"resultados-exportados", "TIME  P1  T1  \n*\n0.000000  1.000000  300.000000\n0.100000  1.100000  301.000000"},
        {"resultados-sin-asterisco", "TIME P1\n0.0 1.0\n0.1 1.1"},
        {"resultados-salto-final", "TIME P1 *\n0.0 1.0\n"},
        {"resultados-nan", "TIME P1 *\n0.0 nan"},
        {"resultados-numero-en-cabecera", "A 12 B *\n1 2"},
        // A header word one character longer than the frequency-domain viewer takes.
        {"resultados-cabecera-200", "ANGLE " + std::string(200, 'P') + " *\n0 1\n1 2"},
        {"plantilla-tres-pares", "3\nTIME t\nP1 p_in\nT1 t_in\n"},
        {"plantilla-corta", "9\nTIME t\nP1"},
        {"plantilla-negativa", "-2\nTIME t\n"},
    };
    return GuardarTextos(carpeta, semillas);
}

// Inputs of the spectrum harness: a mode byte, five parameter bytes (5000 Hz, 25 degC,
// 3000 rpm, 50 and 100 mm), then per sample an angle step, an incident and a response value;
// a wave whose maximum frequency keeps no entry; and raw parameters.
bool GuardarEspectros(const QDir& carpeta)
{
    std::vector<std::uint8_t> onda{0, 125, 65, 120, 50, 100};
    for (int i = 0; i < 96; ++i) {
        onda.push_back(2);
        onda.push_back(std::uint8_t(std::int8_t(100.0 * std::cos(i * 0.3))));
        onda.push_back(std::uint8_t(std::int8_t(50.0 * std::sin(i * 0.7))));
    }
    std::vector<std::uint8_t> baja = onda;
    baja[1] = 0;
    std::vector<std::uint8_t> cruda{1};
    for (float v : {1.0e9f, 25.5f, 3000.0f, 0.05f, 0.1f})
        for (std::size_t k = 0; k < sizeof v; ++k)
            cruda.push_back(reinterpret_cast<const std::uint8_t*>(&v)[k]);
    cruda.insert(cruda.end(), onda.begin() + 6, onda.end());
    return Guardar(carpeta, "espectros-onda", onda) && Guardar(carpeta, "espectros-frecuencia-baja", baja) &&
           Guardar(carpeta, "espectros-crudos", cruda);
}

std::vector<std::uint8_t> Imagen(const char* formato)
{
    QImage imagen(8, 6, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    for (int x = 0; x < 8; ++x)
        imagen.setPixel(x, 4, 0xFF000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, formato);
    return {bytes.begin(), bytes.end()};
}

bool GuardarImagenes(const QDir& carpeta)
{
    const std::vector<std::uint8_t> png = Imagen("PNG");
    const std::vector<std::uint8_t> cortado(png.begin(), png.begin() + std::min<std::size_t>(png.size(), 40));
    return Guardar(carpeta, "imagen-png", png) && Guardar(carpeta, "imagen-bmp", Imagen("BMP")) &&
           Guardar(carpeta, "imagen-png-cortado", cortado);
}

bool GuardarMapas(const QDir& carpeta)
{
    TMapaCompresor compresor;
    compresor.IniciarMapa(1.0f, 25.0f, 1000.0f, 3000.0f, 1000.0f, 0.05f, 0.3f, 0.05f);
    for (const auto& c : compresor.Curvas) {
        c->GastoRc1 = 0.31f;
        c->GastoBombeo = 0.05f;
        c->RelCompresionBombeo = 1.2f + c->Regimen / 10000.0f;
        for (stPtoMapaCompresor& p : c->Puntos)
            p.RelCompresion = 1.0f + p.Gasto;
        c->PuntosRendimiento = {{0.1f, 0.65f}, {0.2f, 0.72f}};
    }
    TMapaCompresorTabla tabla;
    tabla.AsignarCondicionesReferencia(1.0f, 25.0f);
    tabla.AnadirFila(1000.0f, 0.1f, 1.5f, 0.7f);
    tabla.AnadirFila(1000.0f, 0.2f, 1.0f, 0.6f);
    tabla.AnadirFila(2000.0f, 0.15f, 2.1f, 0.68f);
    TMapaTurbina turbina;
    turbina.CrearCurvas(2);
    for (std::int32_t i = 0; i < 2; ++i) {
        turbina.Curvas[std::size_t(i)]->PosicionRack = 10 * i;
        turbina.Curvas[std::size_t(i)]->Angulo = 12.5f * float(i);
        turbina.Curvas[std::size_t(i)]->Puntos = {{100.0f, 1.5f, 0.2f, 0.6f}, {150.0f, 2.0f, 0.25f, 0.65f}};
    }
    const std::pair<const char*, std::string> semillas[] = {
        {"mapa-compresor-escrito", compresor.TextoFichero()},
        {"mapa-tabla-escrito", tabla.TextoFichero()},
        {"mapa-turbina-escrito", turbina.TextoFichero()},
    };
    return GuardarTextos(carpeta, semillas);
}

std::vector<std::uint8_t> Escribir(TfrmDesk* desk)
{
    MemoryStream s;
    TFormatoProyecto(*desk).Escribir(s, true, 1, 1);
    return s.Bytes();
}

// Every element of the desk stored as an object of the library: selected and written about
// their middle.
std::vector<std::uint8_t> ObjetoBiblioteca(TfrmDesk* desk)
{
    for (TObjeto* o : desk->Objetos())
        o->AsignarSeleccionado(true);
    MemoryStream s;
    TFormatoProyecto(*desk).Escribir(s, false, -9999, -9999);
    return s.Bytes();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    fuzz::EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    bool bien = true;
    for (std::int16_t codigo = 0; codigo <= 58; ++codigo) {
        const stTipoObjeto* fila = BuscarTipoObjeto(codigo);
        if (!fila || fila->Genero != TGeneroCodigo::Elemento || !fila->FabricaNuevo)
            continue;
        entorno.Vaciar();
        if (!CrearObjetoPorTipo(desk, codigo, 300, 300))
            continue;
        const std::vector<std::uint8_t> proyecto = Escribir(desk);
        const QString n = QString::number(codigo);
        bien = Guardar(carpeta, "proyecto-tipo" + n + ".PCS", proyecto) && bien;
        MemoryStream registro;
        for (TObjeto* o : desk->Objetos())
            if (o->TipoObjeto == codigo) {
                o->Guardar(registro);
                break;
            }
        bien = Guardar(carpeta, "registro-tipo" + n, registro.Bytes()) && bien;
    }
    entorno.Vaciar();
    auto* atmosfera = new TNodoSimple(desk, 200, 200, 10);
    auto* rama = new TNodoSimple(desk, 400, 200, 1);
    new TTubo(desk, 0, 0, atmosfera, rama);
    bien = Guardar(carpeta, "proyecto-tubo.PCS", Escribir(desk)) && bien;
    // A library object of that pipe alone: it names its two nodes without holding them, and its
    // key is the pipe's place on the desk, past its count of one.
    for (TObjeto* o : desk->Objetos())
        o->AsignarSeleccionado(o->TipoObjeto == TTubo::kTipo);
    MemoryStream suelto;
    TFormatoProyecto(*desk).Escribir(suelto, false, -9999, -9999);
    bien = Guardar(carpeta, "objeto-biblioteca-tubo-suelto.PCS", suelto.Bytes()) && bien;
    // A library object of one element of every kind, stored about its middle as the desk
    // stores its selection in the library.
    entorno.Vaciar();
    fuzz::CrearRed(*desk, fuzz::TiposDePaleta());
    bien = Guardar(carpeta, "objeto-biblioteca-red.PCS", ObjetoBiblioteca(desk)) && bien;
    // The same of the turbocharged engine of the case-file tests, whose elements name one
    // another's pipes, cylinders and ports.
    entorno.Vaciar();
    QFile caso(carpeta.filePath("../caso-motor.VETRA"));
    bien = caso.open(QIODevice::ReadOnly) && bien;
    TGestorLecturaFicheros::Importar(caso.readAll().toStdString(), desk);
    bien = Guardar(carpeta, "objeto-biblioteca-motor.PCS", ObjetoBiblioteca(desk)) && bien;
    bien = GuardarPuntos(carpeta) && bien;
    bien = GuardarTablas1D(carpeta) && bien;
    bien = GuardarTablasInterpolacion(carpeta) && bien;
    bien = GuardarImagenes(carpeta) && bien;
    bien = GuardarMapas(carpeta) && bien;
    bien = GuardarFicherosResultados(carpeta) && bien;
    bien = GuardarEspectros(carpeta) && bien;
    return bien ? 0 : 1;
}
