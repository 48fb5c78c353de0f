/*
 * Builds the palette's pages and buttons once, on first use, and hands out references to those
 * same lists afterwards. The button list joins a fixed order of type codes with each code's row in
 * the type table, turning the row's page name into an index. Lookups by code search the finished
 * list.
 */
#include "shell/Paleta.h"

#include <cstring>

#include "model/TiposObjeto.h"

const std::vector<stPaginaPaleta>& PaginasPaleta()
{
    // A row's position is the index buttons store; they find it by name, so reordering rows needs
    // no change in kOrden.
    static const std::vector<stPaginaPaleta> paginas = {
        {"tsNodos", 108, ""},  {"tsUnionesADeposito", 146, ""}, {"tsDepositos", 109, ""}, {"tsMotores", 110, ""},
        {"tsAuxiliar", 111, ""}, {"tsOtros", 112, ""},          {"tsControl", 0, "Control"},
    };
    return paginas;
}

namespace {

// The buttons in their order on the pages; page, name, keyword and hint (the kind's name) come
// from the type-code table.
struct stOrdenPaleta {
    std::int16_t codigo;
    bool separadorAntes;
};

constexpr stOrdenPaleta kOrden[] = {
        {1, false},
        {0, false},
        {17, false},
        {18, false},
        {10, false},
        {12, false},
        {15, false},
        {16, false},
        {39, false},
        {36, false},
        {44, false},
        {40, false},
        {24, false},
        {58, false},
        {20, false},
        {55, false},
        {3, false},
        {29, false},
        {31, false},
        {30, false},
        {33, false},
        {34, false},
        {35, false},
        {38, false},
        {2, false},
        {4, false},
        {6, false},
        {43, false},
        {19, false},
        {26, false},
        {22, true},
        {27, false},
        {23, false},
        {5, false},
        {42, false},
        {11, false},
        {25, false},
        {45, false},
        {46, false},
        {47, false},
        {48, false},
};

// Compares text, not pointers: "tsDepositos" gives 2, an unknown name -1.
int IndicePagina(const char* pagina)
{
    const std::vector<stPaginaPaleta>& paginas = PaginasPaleta();
    for (std::size_t i = 0; i < paginas.size(); ++i)
        if (std::strcmp(paginas[i].nombre, pagina) == 0)
            return static_cast<int>(i);
    return -1;
}

std::vector<stBotonPaleta> ConstruirBotones()
{
    std::vector<stBotonPaleta> botones;
    for (const stOrdenPaleta& o : kOrden) {
        // Each code in kOrden must have a row in the type table, because the result is
        // dereferenced at once.
        const stTipoObjeto& fila = *BuscarTipoObjeto(o.codigo);
        botones.push_back({IndicePagina(fila.Pagina), fila.Boton, o.codigo, fila.Clave, fila.Nombre, o.separadorAntes});
    }
    return botones;
}

} // namespace

const std::vector<stBotonPaleta>& BotonesPaleta()
{
    static const std::vector<stBotonPaleta> botones = ConstruirBotones();
    return botones;
}

// Scans in palette order; the pointer stays valid because the static list is not changed after it
// is built.
const stBotonPaleta* BuscarBotonPaleta(std::int16_t codigo)
{
    for (const stBotonPaleta& b : BotonesPaleta())
        if (b.codigo == codigo)
            return &b;
    return nullptr;
}
