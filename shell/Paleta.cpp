#include "shell/Paleta.h"

const std::vector<stPaginaPaleta>& PaginasPaleta()
{
    static const std::vector<stPaginaPaleta> paginas = {
        {"tsNodos", 108, ""},  {"tsUnionesADeposito", 146, ""}, {"tsDepositos", 109, ""}, {"tsMotores", 110, ""},
        {"tsAuxiliar", 111, ""}, {"tsOtros", 112, ""},          {"tsControl", 0, "Control"},
    };
    return paginas;
}

const std::vector<stBotonPaleta>& BotonesPaleta()
{
    static const std::vector<stBotonPaleta> botones = {
        {0, "cmdRamificacion", 1, "RAMIFICACION", 114, false},
        {0, "cmdUnionDosConductos", 0, "UNION_DOS_CONDUCTOS", 113, false},
        {0, "cmdPerdidaPresionLaminar", 17, "PERDIDA_PRES_LAMINAR", 122, false},
        {0, "cmdPerdidaPresionTurbulenta", 18, "PERDIDA_PRES_TURBULENTA", 123, false},
        {0, "cmdExtremoAtmosfera", 10, "EXTREMO_ATMOSFERA", 115, false},
        {0, "cmdExtremoRemanso", 12, "EXTREMO_REMANSO", 119, false},
        {0, "cmdExtremoAnecoico", 15, "EXTREMO_ANECOICO", 120, false},
        {0, "cmdExtremoCerrado", 16, "EXTREMO_CERRADO", 121, false},
        {0, "cmdCompresorTornillo", 39, "COMPRESOR_TORNILLO", 136, false},
        {0, "cmdNodoPulsoPresion", 36, "PULSO_PRESION", 140, false},
        {0, "cmdEntradaPresionEstatica", 44, "ENTRADA_PRESION_ESTATICA", 163, false},
        {0, "cmdExtremoCalcExterno", 40, "EXTREMO_MATLAB", 158, false},
        {0, "cmdNodoIndefinido", 24, "NODO_INDEFINIDO", 125, false},
        {0, "cmdConexionExterna", 58, "CONEXION_EXTERNA", 174, false},
        {1, "cmdValvula", 20, "VALVULA", 147, false},
        {1, "cmdValvulaMariposa", 55, "VALVULA_MARIPOSA", 169, false},
        {1, "cmdNodoADeposito", 3, "NODO_A_DEPOSITO", 148, false},
        {1, "cmdLumbrera", 29, "LUMBRERA", 149, false},
        {1, "cmdDiscoRotativo", 31, "DISCO_ROTATIVO", 150, false},
        {1, "cmdLamina", 30, "LAMINA", 151, false},
        {1, "cmdValvulaWasteGate", 33, "VALVULA_WASTEGATE", 154, false},
        {1, "cmdEstatorTurbina", 34, "ESTATOR_TURBINA", 155, false},
        {1, "cmdRotorTurbina", 35, "ROTOR_TURBINA", 156, false},
        {1, "cmdNodoCalcExterno", 38, "NODO_MATLAB", 157, false},
        {2, "cmdDepositoVolCte", 2, "DEPOSITO_VOL_CTE", 116, false},
        {2, "cmdDepositoVolVariable", 4, "DEPOSITO_VOL_VARIABLE", 117, false},
        {2, "cmdVenturi", 6, "VENTURI", 118, false},
        {2, "cmdUnionDireccional", 43, "UNION_DIRECCIONAL", 162, false},
        {3, "cmdMotor4T", 19, "MOTOR4T", 126, false},
        {3, "cmdMotor2T", 26, "MOTOR2T", 127, false},
        {3, "cmdCilindro4T", 22, "CILINDRO4T", 142, true},
        {3, "cmdCilindro2T", 27, "CILINDRO2T", 143, false},
        {4, "cmdTurboGrupo", 23, "TURBOGRUPO", 128, false},
        {4, "cmdTurbina", 5, "TURBINA", 145, false},
        {4, "cmdTurbinaTwin", 42, "TURBINA_TWIN", 161, false},
        {4, "cmdCompresor", 11, "COMPRESOR", 144, false},
        {5, "cmdEjecucion", 25, "EJECUCION", 129, false},
        {6, "cmdSensor", 45, "SENSOR", 165, false},
        {6, "cmdControlador", 46, "CONTROLADOR", 166, false},
        {6, "cmdTabla1D", 47, "TABLA_1D", 167, false},
        {6, "cmdDecisor", 48, "DECISOR", 168, false},
    };
    return botones;
}

const stBotonPaleta* BuscarBotonPaleta(std::int16_t codigo)
{
    for (const stBotonPaleta& b : BotonesPaleta())
        if (b.codigo == codigo)
            return &b;
    return nullptr;
}
