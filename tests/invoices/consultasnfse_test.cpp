// The NFS-e lookups, the providers of the municipalities and the default tax
// rates of a unit, on both engines.
#include "invoices/data/aliquotaspadrao.h"
#include "invoices/data/consultasnfse.h"

#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;
} // namespace

// The two helpers write only what the lookups read. Notes all share client C1, unit U1 and one
// observation, so tests tell them apart by number. Status, RPS status and lot situation come in as
// QVariant so that a test can store NULL as well as a number.
class ConsultasNFSe : public test::DbTest {
protected:
    void nota(const char* numero, const QVariant& status, const QVariant& rps)
    {
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Status, rps_Status, Unidade, Obs) "
                    "VALUES (:n, 'C1', :st, :rps, 'U1', 'Honorários')"),
                  {{s("n"), s(numero)}, {s("st"), status}, {s("rps"), rps}});
    }
    int lote(const QVariant& situacao, const char* protocolo, const char* numeroNota)
    {
        // The lot's code is generated by the database, so it is fetched with RETURNING and used at
        // once to link the lot to its note. Calling this again for the same note leaves it with
        // several lots, from which the lookup has to choose.
        const int codigo = db().scalar(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote, num_protocolo) "
                                         "VALUES ('L', :s, :p) RETURNING codigo"),
                                       {{s("s"), situacao}, {s("p"), s(protocolo)}})
                               .toInt();
        db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) VALUES (:l, :n)"),
                  {{s("l"), codigo}, {s("n"), s(numeroNota)}});
        return codigo;
    }
};

TEST_P(ConsultasNFSe, InvoiceNumbersAndLots)
{
    nota("10", 1, 1);
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '777', rps_CodVerificacao = 'AB12' WHERE Numero = '10'"));
    EXPECT_EQ(NumeroNFSeNota(db(), s("10")), s("777"));
    // A blank number gives an empty text instead of an error.
    EXPECT_EQ(NumeroNFSeNota(db(), s(" ")), QString());
    EXPECT_EQ(BuscaNotaPorNFSe(db(), s("777"), s("AB12")), s("10"));
    // The NFS-e number alone is not enough: the verification code has to match too.
    EXPECT_EQ(BuscaNotaPorNFSe(db(), s("777"), s("XX")), QString());

    // Without a lot the situation reads "0", not empty, and a NULL situation reads the same. Only
    // the protocol tells the two apart.
    EXPECT_EQ(SituacaoLoteNota(db(), s("10")).situacao, s("0"));
    lote(1, "P1", "10");
    lote(2, "P2", "10");
    // This lot is newer than P2 but belongs to the number "1%". Were numbers compared as patterns,
    // it would match note 10 and P3 would come back. P2 wins as the later of the note's own two
    // lots.
    lote(3, "P3", "1%");
    EXPECT_EQ(SituacaoLoteNota(db(), s("10")).situacao, s("2"));
    EXPECT_EQ(SituacaoLoteNota(db(), s("10")).protocolo, s("P2"));
    // A lot without situation, and a number that would have matched as a pattern.
    lote(QVariant(), "P4", "11");
    EXPECT_EQ(SituacaoLoteNota(db(), s("11")).situacao, s("0"));
    EXPECT_EQ(SituacaoLoteNota(db(), s("11")).protocolo, s("P4"));
    EXPECT_EQ(SituacaoLoteNota(db(), s("1%")).protocolo, s("P3"));
    // No lot has this number. As a pattern "1_" would match 10 and 11, so "0" shows that it is
    // compared literally.
    EXPECT_EQ(SituacaoLoteNota(db(), s("1_")).situacao, s("0"));
}

TEST_P(ConsultasNFSe, ReceivablesInLiveInvoicesAndPaidSlips)
{
    // NULL must not make an invoice dead: row 1 has no RPS status and row 6 has neither status,
    // yet both count as live. In SQL a comparison with NULL is not true, so a plain exclusion by
    // value would lose them. Rows 4 and 5 are excluded with the ordinary status 1, which leaves
    // the RPS status as the reason.
    const struct {
        const char* numero;
        QVariant status, rps;
        bool ativa;
    } casos[] = {{"1", 4, QVariant(), true},  {"2", 2, 0, false}, {"3", 3, 1, false},
                 {"4", 1, 2, false},           {"5", 1, 4, false}, {"6", QVariant(), QVariant(), true}};
    int cpr = 100;
    for (const auto& c : casos) {
        nota(c.numero, c.status, c.rps);
        // Each note gets a receivable of its own, 101 to 106, so an earlier row cannot answer for
        // a later one.
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident) VALUES (:n, :c)"), {{s("n"), s(c.numero)}, {s("c"), ++cpr}});
        EXPECT_EQ(CPREmNotaFiscalAtiva(db(), cpr), c.ativa) << c.numero;
    }
    EXPECT_FALSE(CPREmNotaFiscalAtiva(db(), 999));

    const int aberto = db().scalar(s("INSERT INTO Rirod_Boleto (situacao) VALUES (1) RETURNING codigo_boleto")).toInt();
    const int pago = db().scalar(s("INSERT INTO Rirod_Boleto (situacao) VALUES (3) RETURNING codigo_boleto")).toInt();
    // Invoice 1 hangs on the open slip, invoice 2 on the paid one, and invoice 3 has no
    // receivable. One paid slip in the list is enough for true; an empty list gives false.
    db().exec(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, codigo_boleto) VALUES ('D1', '1', :a), ('D2', '2', :p)"),
              {{s("a"), aberto}, {s("p"), pago}});
    EXPECT_FALSE(NFPossuiBoletoPago(db(), {s("1"), s("3")}));
    EXPECT_TRUE(NFPossuiBoletoPago(db(), {s("1"), s("2")}));
    EXPECT_FALSE(NFPossuiBoletoPago(db(), {}));
}

TEST_P(ConsultasNFSe, ServiceTextOfAnEntryType)
{
    // Stored codes work as prefixes: "01." covers the entry type "01.02", and its text comes out
    // although a row for "01.02" itself exists. The row with the empty code would be a prefix of
    // everything, yet "03" has to find nothing.
    db().exec(s("INSERT INTO Rirod_NFSe_Assoc_Servico (codigo_unidade, codigo_tipo_lan, descricao_servico, mostra_valor_cpr) "
                "VALUES ('U1', '01.', 'Consultoria', 1), ('U1', '01.02', 'Outra', 0), ('U1', '', 'Vazia', 0), "
                "('U%', '02', 'Curinga', 0), ('U1', '0_', 'Sublinhado', 0)"));
    // The amount is added only if the row asks for it and the value is not zero: 1500 gives " - R$
    // 1.500,00", 0 gives the bare text. "Curinga" does not ask, so its 10 is left out.
    const struct {
        const char* unidade;
        const char* tipo;
        const char* valor;
        const char* texto;
    } casos[] = {{"U1", "01.02", "1500", "Consultoria - R$ 1.500,00"},
                 {"U1", "01.02", "0", "Consultoria"},
                 {"U1", "03", "10", ""},
                 {"U1", "02", "10", ""},     // a unit code holding "%" is not a pattern
                 {"U%", "02.1", "10", "Curinga"},
                 {"U1", "0x", "0", ""}};    // neither is an entry-type code holding "_"
    for (const auto& c : casos)
        EXPECT_EQ(DescricaoServicoTipoLan(db(), s(c.unidade), s(c.tipo), *Currency::parse(s(c.valor))), s(c.texto))
            << c.unidade << " " << c.tipo;
}

TEST_P(ConsultasNFSe, ObservationWithPartners)
{
    db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Rps_Socios) VALUES ('U1', 'Ana e Bia')"));
    nota("10", 1, 1);
    EXPECT_EQ(ObservacaoNotaSocios(db(), s("10"), true), s("Honorários - Ana e Bia"));
    EXPECT_EQ(ObservacaoNotaSocios(db(), s("10"), false), s("Honorários"));
    // Taken as a pattern, "1%" would find note 10 and return its text.
    EXPECT_EQ(ObservacaoNotaSocios(db(), s("1%"), true), QString());
}

TEST_P(ConsultasNFSe, ProviderOfAMunicipality)
{
    // The flag matters only for 3144805, where it turns ISSDigital into Abaco. With an empty code
    // it changes nothing, and a code that is not a number gives "Nenhum" instead of failing.
    const struct {
        const char* codigo;
        bool novaLima204;
        const char* provedor;
    } casos[] = {{"3106200", false, "BHISS"},      {"3550308", false, "Prodam"}, {"2611606", false, "Recife"},
                 {"3144805", false, "ISSDigital"}, {"3144805", true, "Abaco"},   {"5300108", false, "Nenhum"},
                 {"abc", false, "Nenhum"},         {"", true, "Nenhum"}};
    for (const auto& c : casos)
        EXPECT_EQ(RetornaProvedorNFSe(db(), s(c.codigo), c.novaLima204), s(c.provedor)) << c.codigo;
}

TEST_P(ConsultasNFSe, DefaultRatesOfAUnit)
{
    // The two pairs of columns are filled crosswise: ISS only in the ordinary pair, PIS only in
    // the one for clients abroad. A rate read from the wrong pair therefore shows up as a value
    // where NULL is expected, or the reverse.
    db().exec(s("INSERT INTO Rirod_Unidade (Codigo, aliquota_iss_padrao, aliquota_pis_padrao, CliExtrAliqtISSPadrao, "
                "CliExtrAliqtPISPadrao) VALUES ('U1', 5, NULL, NULL, 0.65)"));
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Ing) VALUES ('EXT', 1), ('BR', 0)"));
    const AliquotasPadrao exterior = LeAliquotasPadraoCliente(db(), s("U1"), s("EXT"));
    // A NULL rate is reported by its flag, with the value at 0, so a caller can tell a missing
    // rate from a rate of zero.
    EXPECT_TRUE(exterior.iss.nula);
    EXPECT_EQ(exterior.iss.valor, 0);
    EXPECT_FALSE(exterior.pis.nula);
    EXPECT_DOUBLE_EQ(exterior.pis.valor, 0.65);
    // Only a client marked with Ing = 1 gets the rates for abroad. One marked 0, an empty code and
    // an unknown code all fall back to the ordinary pair.
    for (const char* cliente : {"BR", "", "NAOEXISTE"}) {
        const AliquotasPadrao brasil = LeAliquotasPadraoCliente(db(), s("U1"), s(cliente));
        EXPECT_DOUBLE_EQ(brasil.iss.valor, 5) << cliente;
        EXPECT_TRUE(brasil.pis.nula) << cliente;
        EXPECT_EQ(brasil.pis.valor, 0) << cliente;
    }
    // An unknown unit is reported through the flag instead of as rates of zero.
    EXPECT_FALSE(LeAliquotasPadrao(db(), s("U9"), false).encontrada);
}

LAVRIX_INSTANTIATE_DB_TEST(ConsultasNFSe);
