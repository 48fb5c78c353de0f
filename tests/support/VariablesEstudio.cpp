/*
 * Checks the parametric variables an element returns against a list of expected ones, position by
 * position. Pointers are compared by address, so a variable with the right values but bound to
 * another element's field or number still fails.
 */
#include "VariablesEstudio.h"

#include <gtest/gtest.h>

#include "model/Objeto.h"

namespace testsupport {

void ExpectVariableEstudio(const stVarEstParametricoBase* dada, const VariableEsperada& e, const DuenoVariables& dueno)
{
    SCOPED_TRACE(testing::Message() << "variable named by message " << e.nombre);
    // A mismatch here leaves only this function; the caller's loop goes on to the next variable.
    ASSERT_EQ(dada, e.variable);
    EXPECT_EQ(e.variable->pValor, e.campo);
    EXPECT_EQ(e.variable->pNumObjeto, &dueno.objeto->NumId);
    EXPECT_EQ(e.variable->pEntero, dueno.entero);
    EXPECT_EQ(e.variable->IdNombre, e.nombre);
    EXPECT_EQ(e.variable->IdTipoObjeto, dueno.tipoObjeto);
    EXPECT_EQ(e.variable->Decimales, e.decimales);
    EXPECT_EQ(e.variable->Factor, e.factor);
    EXPECT_FALSE(e.variable->Parametrico);
}

void ExpectVariablesEstudio(const DuenoVariables& dueno, const std::vector<VariableEsperada>& esperadas)
{
    std::vector<stVarEstParametricoBase*> dadas;
    dueno.objeto->ObtenerVariablesParametricas(dadas);
    // Stops before the loop, which uses the same index in both lists.
    ASSERT_EQ(dadas.size(), esperadas.size());
    for (std::size_t i = 0; i < dadas.size(); ++i)
        ExpectVariableEstudio(dadas[i], esperadas[i], dueno);
}

} // namespace testsupport
