// Folder and lawsuit status kept together by the save, without a database.
#include "folders/rules/statuspasta.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

// A locked folder offers to close an active lawsuit. Without that mark, a closed lawsuit offers to
// make an active folder inactive. With neither, a folder with status "Devolvida Cli." is offered
// activation, and beside an active folder a suspended lawsuit is.
TEST(StatusPasta, WhatTheSaveOffersToChangeAlong)
{
    const struct {
        bool bloqueada, fechado;
        const char *status, *processo;
        // The three are null together; the loop tests campo alone.
        const char *campo, *operacao, *valor; // nullptr: nothing offered
    } casos[] = {
        {true, false, "Inativa", "Ativo", "StatusPrc", "Bloquear Processo", "Encerrado"},
        {true, false, "Inativa", "Suspenso", nullptr, nullptr, nullptr},
        // The folder's mark wins: no other branch is looked at.
        {true, true, "Ativa", "Encerrado", nullptr, nullptr, nullptr},
        {false, true, "Ativa", "Encerrado", "Status", "Bloquear Pasta", "Inativa"},
        {false, true, "Desaparecida", "Encerrado", nullptr, nullptr, nullptr},
        {false, false, "Devolvida Cli.", "Ativo", "Status", "Ativar Pasta", "Ativa"},
        {false, false, "Ativa", "Suspenso", "StatusPrc", "Ativar Processo", "Ativo"},
        {false, false, "Ativa", "Ativo", nullptr, nullptr, nullptr},
        {false, false, "Emprestada", "Encerrado", nullptr, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        // Names the pair of statuses in a failure, as the rows have no title.
        SCOPED_TRACE(std::string(c.status) + " / " + c.processo);
        const auto v = folders::vinculoStatus(c.bloqueada, c.fechado, QString::fromLatin1(c.status),
                                              QString::fromLatin1(c.processo));
        // An assertion, because a row with nothing offered has null texts that must not reach the
        // comparisons below.
        ASSERT_EQ(v.has_value(), c.campo != nullptr);
        if (!v) continue;
        EXPECT_EQ(v->campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(v->operacao, QString::fromLatin1(c.operacao));
        EXPECT_EQ(v->valorNovo, QString::fromLatin1(c.valor));
    }
}

} // namespace
} // namespace lavrix::test
