// The publication record, its list and the provider texts.
#include "publications/data/u_publicador_objeto.h"

#include <gtest/gtest.h>

using namespace lavrix::publications;

TEST(Publicador, TextoTipoPublicador)
{
    // Zero reads "N/I", while numbers with no provider text, here 11 and -1, give an empty string
    // instead of throwing.
    EXPECT_EQ(TextoTipoPublicador(0), "N/I");
    EXPECT_EQ(TextoTipoPublicador(TPublicadoresType::pubRodOdu3), "RodOdu-03");
    EXPECT_EQ(TextoTipoPublicador(TPublicadoresType::pubRodOdu4), "RodOdu-04");
    EXPECT_EQ(TextoTipoPublicador(TPublicadoresType::pubInfoCons), "InfoCons");
    EXPECT_EQ(TextoTipoPublicador(11), "");
    EXPECT_EQ(TextoTipoPublicador(-1), "");
}

TEST(Publicador, ListaAddsEmptyRecordsInOrder)
{
    TListaPublicador lista;
    EXPECT_EQ(lista.Count(), 0);
    // The reference returned by Add is kept while 50 more records go in, so the list must not move
    // records it has already handed out.
    TListaPublicadorItems& a = lista.Add();
    EXPECT_EQ(a.ID, 0);
    EXPECT_EQ(a.Status, 0);
    EXPECT_FALSE(a.Inserido || a.JaInserido || a.Processado);
    EXPECT_EQ(a.CodigoTermoPesquisa + a.CodigoDiario + a.CodigoDivisaoDiario, 0);
    EXPECT_EQ(a.PublicadorType, TPublicadoresType::pubNaoIdentificado);
    EXPECT_TRUE(a.Texto.isEmpty() && a.Md5.isEmpty() && !a.DataPublicacao.isValid());
    a.CodPublicacao = "A";
    for (int i = 0; i < 50; ++i) lista.Add().CodPublicacao = QString::number(i);
    EXPECT_EQ(a.CodPublicacao, "A"); // still valid after the list grew
    EXPECT_EQ(lista.Count(), 51);
    EXPECT_EQ(lista.Items(0).CodPublicacao, "A");
    // The loop's number i lands at index i + 1 because "A" took index 0: 49 sits at 50, the last
    // valid index of 51 records.
    EXPECT_EQ(lista.Items(50).CodPublicacao, "49");
    EXPECT_THROW(lista.Items(51), std::out_of_range);
}
