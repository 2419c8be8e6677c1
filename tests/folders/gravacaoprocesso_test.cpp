// What makes a lawsuit row's monitoring key move to the history.
#include "folders/rules/gravacaoprocesso.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

TEST(GravacaoProcesso, IdentificationChanges)
{
    const folders::IdentificacaoProcesso antes{QStringLiteral("1"), QStringLiteral("TJSP"),
                                               QStringLiteral("0001234-56.2024.8.26.0100")};
    const struct {
        folders::IdentificacaoProcesso depois;
        bool mudou;
    } casos[] = {
        {antes, false},
        {{"1", "TJSP", "00012345620248260100"}, false}, // the same digits, another mask
        {{"2", "TJSP", "0001234-56.2024.8.26.0100"}, true},
        {{"1", "TJRJ", "0001234-56.2024.8.26.0100"}, true},
        {{"1", "TJSP", "0001234-57.2024.8.26.0100"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.depois.numero.toStdString());
        EXPECT_EQ(folders::identificacaoProcessoMudou(antes, c.depois), c.mudou);
    }
}

} // namespace
} // namespace lavrix::test
