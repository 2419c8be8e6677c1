// The per-unit NFS-e wizard's rules on both engines: the list of each
// operation over the register's numbers (bound as values), its refusals and
// lot column; the batch size; the protocol; the retention check.
#include "notasnfseenviofixture.h"
#include "nfse_transmission/rules/regrasnfseenvio.h"

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

// Runs against the database the base fixture fills. The tests compare flat strings instead of
// invoice structures, so a failure prints the number and the status side by side.
class RegrasNFSeEnvio : public NotasNFSeEnvioTest {
protected:
    // Joins number and status as "2|LOTE...". The operation goes into the status call as well
    // because the same invoice reads differently by list: invoice 2 is "NF ERRO\LOTE PROCESSADO"
    // when sending but "PROCESSADO COM SUCESSO" when consulting.
    QStringList linhas(const ListaOperacaoNFSe& l, OperacaoNFSe op)
    {
        QStringList r;
        for (const NotaNFSeListada& n : l.notas) r << n.numero + QLatin1Char('|') + StatusLoteNFSe(n, op);
        return r;
    }
};

TEST_P(RegrasNFSeEnvio, EachOperationListsTheInvoicesItAppliesTo)
{
    // An empty ordem means the row order is not under test. In that case esperadas must itself be
    // written in string order, since the obtained rows are sorted before the comparison.
    struct Caso {
        OperacaoNFSe op;
        bool canceladas, aprovadas;
        QString ordem;
        QStringList esperadas;
    };
    // Invoices 4 and 5 tell the two flags apart: Exportar with canceladas alone gives 5, Imprimir
    // with aprovadas alone gives 4, and Imprimir with both gives 4 and 5.
    const QList<Caso> casos = {
        {OperacaoNFSe::Envio, true, true, {},
         {"1|NÃO ENVIADA", "2|NF ERRO\\LOTE PROCESSADO", "3|LOTE NÃO PROCESSADO", "6'7|NÃO ENVIADA", "8,9|NÃO ENVIADA"}},
        {OperacaoNFSe::ConsultaRps, true, true, {}, {"2|PROCESSADO COM SUCESSO", "3|LOTE NÃO PROCESSADO"}},
        {OperacaoNFSe::Cancelar, true, true, {}, {"4|PROCESSADO COM SUCESSO"}},
        {OperacaoNFSe::Imprimir, true, true, QStringLiteral("Valor NF*"), {"4|PROCESSADO COM SUCESSO", "5|NÃO ENVIADA"}},
        {OperacaoNFSe::Exportar, true, false, {}, {"5|NÃO ENVIADA"}},
        {OperacaoNFSe::Imprimir, false, true, {}, {"4|PROCESSADO COM SUCESSO"}},
        // Data Emissão has no column here: the next key orders.
        {OperacaoNFSe::Visualizar, true, true, QStringLiteral("Data Emissão,Cliente"),
         {"3|LOTE NÃO PROCESSADO", "2|PROCESSADO COM SUCESSO", "1|NÃO ENVIADA", "4|PROCESSADO COM SUCESSO", "5|NÃO ENVIADA",
          "6'7|NÃO ENVIADA", "8,9|NÃO ENVIADA"}},
    };
    for (const Caso& c : casos) {
        // The trace prints the operation as a number. Imprimir occurs in two cases, so there the
        // compared lists, not the trace, tell which one failed.
        SCOPED_TRACE(int(c.op));
        OpcoesListaNFSe o{c.canceladas, c.aprovadas, c.ordem};
        const ListaOperacaoNFSe l = ListaDaOperacao(db(), c.op, todas, o);
        EXPECT_TRUE(l.recusa.isEmpty()) << l.recusa.toStdString();
        QStringList obtidas = linhas(l, c.op);
        // Without an order key the rows may come back differently on each engine, so they are
        // sorted here. With a key the order is part of the result and must stay as returned.
        if (c.ordem.isEmpty()) obtidas.sort();
        EXPECT_EQ(obtidas, c.esperadas);
    }
    // A quoted number is one value, not SQL.
    EXPECT_EQ(linhas(ListaDaOperacao(db(), OperacaoNFSe::Envio, {QStringLiteral("6'7")}), OperacaoNFSe::Envio),
              QStringList{"6'7|NÃO ENVIADA"});
    // Pasted between quotes into an IN list, this text would select invoices 1 and 2. Bound as one
    // value it matches no number, hence the empty list.
    EXPECT_TRUE(ListaDaOperacao(db(), OperacaoNFSe::Envio, {QStringLiteral("1','2")}).notas.isEmpty());
}

TEST_P(RegrasNFSeEnvio, RefusalsOfTheSendAndPrintLists)
{
    // The same operation over todas alone is accepted in the test above, so adding invoice 10 is
    // what brings the refusal. One invoice in an unprocessed lot blocks the whole list: notas is
    // empty although others could be sent, and the message names the lot, 77.
    const ListaOperacaoNFSe pendente = ListaDaOperacao(db(), OperacaoNFSe::Envio, todas + QStringList{QStringLiteral("10")});
    EXPECT_EQ(pendente.recusa,
              QStringLiteral("Atenção, existem notas vínculas a lotes que não foi processado na Prefeitura ainda, favor fazer a "
                             "consulta do lote primeiro antes de enviar as notas.\rNúmero do Lote : 77"));
    EXPECT_TRUE(pendente.notas.isEmpty());
    // With both flags off the list is refused with a message, not returned empty without a reason.
    const ListaOperacaoNFSe nenhum = ListaDaOperacao(db(), OperacaoNFSe::Imprimir, todas, {false, false, {}});
    EXPECT_EQ(nenhum.recusa, QStringLiteral("Favor selecionar NFSe canceladas, NFSe Aprovada ou ambas !"));
}

TEST_P(RegrasNFSeEnvio, PendingLotsOfEveryUnitWithAKnownMunicipality)
{
    // Lot 88 matches no unit name but its municipality is known, so it is expected with an empty
    // unit and a quantity of 2, one for each invoice given here. Lot 89 fails on the municipality
    // and is left out.
    lote(QStringLiteral("88"), 1, {{QStringLiteral("99"), 0}, {QStringLiteral("98"), 0}}, QStringLiteral("00000000000000"));
    lote(QStringLiteral("89"), 1, {}, QStringLiteral("12345678000190"), 9999999);  // municipality unknown
    QStringList r;
    // The rows are not sorted here, so the expected list also fixes the order 30, 77, 88.
    for (const LotePendenteNFSe& l : LotesPendentesNFSe(db()))
        r << l.numeroLote + QLatin1Char('|') + l.prefeitura + QLatin1Char('|') + l.unidade + QLatin1Char('|') +
                 QString::number(l.quantidade) + QLatin1Char('|') + l.dataEnvio.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    EXPECT_EQ(r, (QStringList{"30|Belo Horizonte|Unidade BH|1|10/03/2026 09:05:07", "77|Belo Horizonte|Unidade BH|1|10/03/2026 09:05:07",
                              "88|Belo Horizonte||2|10/03/2026 09:05:07"}));
}

TEST_P(RegrasNFSeEnvio, BatchSizeAndProtocol)
{
    struct Caso {
        QString digitado, recusa, texto;
    };
    const QString acima = QStringLiteral("Não é permitido enviar mais de 15 NFSe por lote !");
    // 15 is the last accepted size and 16 the first refused one, which leaves the text empty.
    // Zero, negative and non-numeric input is not refused: it is replaced by "5".
    for (const Caso& c : QList<Caso>{{"15", {}, "15"}, {"16", acima, {}}, {"0", {}, "5"}, {"-3", {}, "5"}, {"abc", {}, "5"}}) {
        SCOPED_TRACE(c.digitado.toStdString());
        const TamanhoLoteNFSe t = ValidaTamanhoLote(c.digitado);
        EXPECT_EQ(t.recusa, c.recusa);
        EXPECT_EQ(t.texto, c.texto);
    }
    // The fallbacks differ and must not be merged: an empty stored size starts the field at 4, an
    // unusable typed one becomes 5 in the validation above, and at sending time it counts as 3.
    // For the initial size the digits are picked out of the text, so " 1a2" gives 12.
    EXPECT_EQ(TamanhoLoteInicial({}), QStringLiteral("4"));
    EXPECT_EQ(TamanhoLoteInicial(QStringLiteral(" 1a2")), QStringLiteral("12"));
    EXPECT_EQ(TamanhoLoteEnvio(QStringLiteral("x")), 3);

    // A lot code of 0 is reported as no lot even with a well-formed protocol. For an existing lot
    // five characters are too few and six are enough, and a true last argument turns an otherwise
    // accepted protocol into JaAssociado.
    EXPECT_EQ(ValidaProtocoloLote(0, QStringLiteral("123456"), false), ProtocoloLoteNFSe::SemLote);
    EXPECT_EQ(ValidaProtocoloLote(7, QStringLiteral("12345"), false), ProtocoloLoteNFSe::Invalido);
    EXPECT_EQ(ValidaProtocoloLote(7, QStringLiteral("123456"), true), ProtocoloLoteNFSe::JaAssociado);
    EXPECT_EQ(ValidaProtocoloLote(7, QStringLiteral("123456"), false), ProtocoloLoteNFSe::Aceito);
    // Holds both kinds of quote, so the value comes back unchanged only if it is bound or escaped
    // correctly on each engine.
    ASSERT_TRUE(GravaProtocoloLote(db(), lote4, QStringLiteral("ab'cd\"e")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT num_protocolo FROM Rirod_NFSe_Lote WHERE codigo = %1").arg(lote4)).toString(),
              QStringLiteral("ab'cd\"e"));
}

TEST_P(RegrasNFSeEnvio, RetentionsDifferingFromTheCentralCalculation)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET RetemCRDtEmissao = 1"));
    // Adds a title and one item for the invoice. The entry and acceptance dates differ on purpose,
    // so the date handed to the calculation shows which column was read.
    auto receber = [this](const QString& nota, const char* tipo, const QString& csll, const QString& iss) {
        db().exec(QStringLiteral("INSERT INTO Rirod_ContaPR (Numdoc, Tipo, Cliente, Valor_Or, Desconto, Dt_Digit, Dt_aceite, "
                                 "Unidade) VALUES (:n, :t, 'C1', 1000, 0, :dd, :da, 'U1')"),
                  {{QStringLiteral("n"), nota}, {QStringLiteral("t"), QString::fromLatin1(tipo)},
                   {QStringLiteral("dd"), QDateTime(QDate(2026, 1, 5), QTime())},
                   {QStringLiteral("da"), QDateTime(QDate(2026, 2, 7), QTime())}});
        // Reads back the key of the title just inserted. This relies on growing keys and on no
        // other insert in between.
        const qint64 cpr = scalar(QStringLiteral("SELECT MAX(Cpr_ident) FROM Rirod_ContaPR")).toLongLong();
        // An empty csll is stored as null, not as zero, which is the case invoice 3 needs.
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident, Valor, R_CSLL, R_ISS) VALUES (:n, :c, 1000, :cs, :is)"),
                  {{QStringLiteral("n"), nota}, {QStringLiteral("c"), cpr},
                   {QStringLiteral("cs"), csll.isEmpty() ? QVariant() : QVariant(csll)},
                   {QStringLiteral("is"), iss}});
    };
    receber(QStringLiteral("1"), "R", QStringLiteral("10.00"), QStringLiteral("50"));   // equal
    receber(QStringLiteral("2"), "R", QStringLiteral("9.99"), QStringLiteral("50"));    // one cent apart
    receber(QStringLiteral("3"), "P", {}, QStringLiteral("50"));                        // stored 0 (null)
    QList<QDate> datas;
    // Stands in for the central calculation: it notes the date asked for and returns CSLL 10 and
    // ISS 50 whatever the request, so a divergence can come only from the stored amounts.
    auto calcula = [&datas](const core::PedidoRetencao& p) {
        datas << p.data;
        core::ResultadoRetencao r;
        r.impostos.csll = Currency(10);
        r.impostos.iss = Currency(50);
        return r;
    };
    EXPECT_FALSE(DivergenciaRetencao(db(), {QStringLiteral("1")}, calcula));
    EXPECT_TRUE(DivergenciaRetencao(db(), {QStringLiteral("2")}, calcula));
    EXPECT_TRUE(DivergenciaRetencao(db(), {QStringLiteral("3")}, calcula));
    // With nothing to compare there is no divergence, and the calculation is not even called:
    // datas holds three dates for the four checks.
    EXPECT_FALSE(DivergenciaRetencao(db(), {QStringLiteral("5")}, calcula));  // no items
    // The receivable is judged at its entry date, the payable at its acceptance.
    EXPECT_EQ(datas, (QList<QDate>{QDate(2026, 1, 5), QDate(2026, 1, 5), QDate(2026, 2, 7)}));
}

// TEST_P bodies run only through an instantiation, which this supplies for the suite.
LAVRIX_INSTANTIATE_DB_TEST(RegrasNFSeEnvio);

} // namespace
} // namespace lavrix::test
