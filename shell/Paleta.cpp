#include "shell/Paleta.h"

#include <cstring>

#include "model/TiposObjeto.h"

const std::vector<stPaginaPaleta>& PaginasPaleta()
{
    static const std::vector<stPaginaPaleta> paginas = {
        {"tsNodos", 108, ""},  {"tsUnionesADeposito", 146, ""}, {"tsDepositos", 109, ""}, {"tsMotores", 110, ""},
        {"tsAuxiliar", 111, ""}, {"tsOtros", 112, ""},          {"tsControl", 0, "Control"},
    };
    return paginas;
}

namespace {

// The buttons in their order on the pages; page, name and keyword come from the type-code table.
struct stOrdenPaleta {
    std::int16_t codigo;
    int mensajeHint;
    bool separadorAntes;
};

constexpr stOrdenPaleta kOrden[] = {
        {1, 114, false},
        {0, 113, false},
        {17, 122, false},
        {18, 123, false},
        {10, 115, false},
        {12, 119, false},
        {15, 120, false},
        {16, 121, false},
        {39, 136, false},
        {36, 140, false},
        {44, 163, false},
        {40, 158, false},
        {24, 125, false},
        {58, 174, false},
        {20, 147, false},
        {55, 169, false},
        {3, 148, false},
        {29, 149, false},
        {31, 150, false},
        {30, 151, false},
        {33, 154, false},
        {34, 155, false},
        {35, 156, false},
        {38, 157, false},
        {2, 116, false},
        {4, 117, false},
        {6, 118, false},
        {43, 162, false},
        {19, 126, false},
        {26, 127, false},
        {22, 142, true},
        {27, 143, false},
        {23, 128, false},
        {5, 145, false},
        {42, 161, false},
        {11, 144, false},
        {25, 129, false},
        {45, 165, false},
        {46, 166, false},
        {47, 167, false},
        {48, 168, false},
};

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
        const stTipoObjeto& fila = *BuscarTipoObjeto(o.codigo);
        botones.push_back({IndicePagina(fila.Pagina), fila.Boton, o.codigo, fila.Clave, o.mensajeHint, o.separadorAntes});
    }
    return botones;
}

} // namespace

const std::vector<stBotonPaleta>& BotonesPaleta()
{
    static const std::vector<stBotonPaleta> botones = ConstruirBotones();
    return botones;
}

const stBotonPaleta* BuscarBotonPaleta(std::int16_t codigo)
{
    for (const stBotonPaleta& b : BotonesPaleta())
        if (b.codigo == codigo)
            return &b;
    return nullptr;
}
