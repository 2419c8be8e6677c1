// The paid-installment return file on both engines: the installment read
// from the note, the list's conditions (the interest-payable type left
// out), the file read back by the independent reader slicing the positions,
// the refusal of a value that does not fit, the marks (exactly the listed
// payments) and the screen's search and re-export question.
#include "titulostest.h"

#include "case_intake/data/retornowendaldados.h"
#include "case_intake/rules/arquivoretornowendal.h"
#include "case_intake/screens/tfrmarquivoretornoimpwendal.h"
#include "core/access/accesscodes.h"
#include "core/clock.h"
#include "core/session.h"
#include "support/screentest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// Fixed time that makes the screen's proposed start date predictable: 60 days before 20/03/2026 is
// 19/01/2026.
class RelogioRetorno : public core::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 20), QTime(10, 0)); }
};

TEST(ParcelaDaObsTest, InstallmentAndCountFromTheNote)
{
    struct Caso {
        const char* obs;
        const char* numero;
        const char* total;
    };
    // The number is what stands between the parenthesis and the slash, the total what stands
    // between the slash and the closing parenthesis; text on either side is ignored. "(10/12)
    // acordo" gives 10 and 12, and a note without the pattern gives two empty strings.
    for (const Caso& c : {Caso{"Parcela (3/12)", "3", "12"}, Caso{"(10/12) acordo", "10", "12"}, Caso{"(1/1)", "1", "1"},
                          Caso{"sem parcela", "", ""}}) {
        const ParcelaObs p = ParcelaDaObs(QString::fromUtf8(c.obs));
        EXPECT_EQ(p.numero, QString::fromUtf8(c.numero)) << c.obs;
        EXPECT_EQ(p.total, QString::fromUtf8(c.total)) << c.obs;
    }
}

TEST(NomeArquivoRetornoTest, DaysAndMonthsAndTheBusinessUnit)
{
    const PeriodoRetornoWendal p{QDate(2026, 1, 5), QDate(2026, 3, 20)};
    // Day and month of each end, without the year: 05/01 and 20/03 become 0501-2003. An empty
    // business unit leaves the underscore in place.
    EXPECT_EQ(NomeArquivoRetornoWendal(p, "045"), "Arq0501-2003_045.ret");
    EXPECT_EQ(NomeArquivoRetornoWendal(p, ""), "Arq0501-2003_.ret");
}

// Fixture with one client, five payments and just two that belong in the file. Each of the other
// three breaks a single condition, so a dropped condition shows up as a longer list.
class RetornoWendalTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('UNI', 'Universidade Central', 'Universidade Central', 'C', 'Ativo')");
        // tipo_lan_juros_pagar is JPG, the type that has to be left out of the list. The generated
        // key is kept because the tests load the configuration by it.
        conf = db().scalar("INSERT INTO Rirod_ConfigWendal (cliente, ident_servico, associado, codigo_Keltra, unidade_negocio, "
                           "cpfcnpj, tipo_lan_juros_repasse, tipo_lan_juros_pagar) VALUES ('UNI', 'SERVICO', '12345678', "
                           "'123', '045', '12345678000199', 'JRR', 'JPG') RETURNING codigo")
                   .toLongLong();
        // Only the first folder has ContratoWendal; the second keeps everything else equal so that
        // its payment fails on the missing contract alone.
        test::inserePastaTitulos(db(), "UNI-000001", "UNI", {{"ContratoWendal", "W1"}});
        test::inserePastaTitulos(db(), "UNI-000002", "UNI");
        db().exec("INSERT INTO Rirod_Imp_Wendal_Detail (Contrato, Codigo_Comp, DataVencimento, ValorDebito, Nome) VALUES "
                  "('CT1', 'UNI-000001', :v, 1500.5, 'Aluna Beatriz'), ('CT9', 'UNI-000002', :v, 10, 'Sem contrato')",
                  {{"v", QDateTime(QDate(2026, 1, 10), QTime(0, 0))}});
        // Agreement 5 is the one the receivables point to. Agreement 6 sits on the same folder
        // with zeros, so a lookup by folder instead of by agreement would duplicate lines or blank
        // the amounts.
        db().exec("INSERT INTO Rirod_Imp_Wendal_Acordos (CodAcordo, codigo_comp, Desconto, Juros, CustasProcessuais) VALUES "
                  "(5, 'UNI-000001', 100, 20.25, 30), (6, 'UNI-000001', 0, 0, 0)");
        const qint64 c1 = receber("0001", "CT1", "UNI-000001", "Parcela (3/12)");
        const qint64 c2 = receber("0002", "CT1", "UNI-000001", "Parcela (10/12)");
        const qint64 c3 = receber("0003", "CT9", "UNI-000002", "Parcela (1/1)");
        // The third decimals show that each amount is rounded on its own: 200.005 becomes 200.01
        // and 199.994 becomes 199.99, together 400.00. Cutting the decimals would give 399.99.
        b1 = pagar(c1, "0001", "MEN", "200.005", QDate(2026, 3, 1));
        b2 = pagar(c2, "0002", "MEN", "199.994", QDate(2026, 3, 2));
        bJuros = pagar(c1, "0001", "JPG", "7", QDate(2026, 3, 1));
        pagar(c3, "0003", "MEN", "10", QDate(2026, 3, 1));
        // Right type and contract, but dated more than a year before the period starts.
        pagar(c1, "0001", "MEN", "50", QDate(2025, 1, 1));
        // Re-listing exported payments is refused to a user without the right, so the tests start
        // with the administrator's access.
        core::session().access = QString::fromLatin1(core::access::Administrador);
    }

    // Stores a settled receivable and returns its key for pagar. The contract goes into NumDocOr,
    // which is also what the file shows as document number, and the settlement date is fixed at
    // 05/03/2026, apart from the payment dates.
    qint64 receber(const char* numdoc, const char* contrato, const char* pasta, const char* obs)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, NumDocOr, Status, Obs, Dt_Baixa, "
                           "Valor_pg, CodAcordo, Codigo_Comp) VALUES ('COM', :n, 'UNI', 'R', :c, 4, :o, :d, 400, 5, :p) "
                           "RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", contrato}, {"o", obs}, {"p", pasta},
                            {"d", QDateTime(QDate(2026, 3, 5), QTime(0, 0))}})
            .toLongLong();
    }

    // Stores one payment of a receivable. The time 15:30 matters: b2 falls on 02/03/2026, the last
    // day of the period, and is listed only if the filter covers that whole day and not just its
    // midnight.
    qint64 pagar(qint64 cpr, const char* numdoc, const char* tipolan, const char* valor, const QDate& data)
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, "
                           "Centro, Dt_baixa, Portador, Ident_Cpr) VALUES ('BX', :n, 'UNI', 'R', 'COM', :n, :t, :v, '01', "
                           ":d, 'CX', :c) RETURNING B_Ident",
                           {{"n", numdoc}, {"t", tipolan}, {"v", QString::fromUtf8(valor).toDouble()},
                            {"d", QDateTime(data, QTime(15, 30))}, {"c", cpr}})
            .toLongLong();
    }

    // A payment that was never exported may hold NULL, which counts as 0 here.
    int exportado(qint64 b) { return scalar("SELECT COALESCE(Exportado_Keltra, 0) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toInt(); }

    // Both ends count: b1 and b2 are dated 1 and 2 March.
    const PeriodoRetornoWendal periodo{QDate(2026, 2, 1), QDate(2026, 3, 2)};
    QTemporaryDir dir;
    qint64 conf = 0, b1 = 0, b2 = 0, bJuros = 0;
};

TEST_P(RetornoWendalTest, TwoPaidInstallmentsAreWrittenAtTheirPositionsAndOnlyTheyAreMarked)
{
    const ConfigRetornoWendal cfg = LeConfigRetornoWendal(db(), conf);
    const std::vector<ParcelaPagaWendal> lista = LeParcelasPagasWendal(db(), cfg, periodo);
    ASSERT_EQ(lista.size(), 2u); // the interest-payable payment, the folder without contract and the old payment left out
    EXPECT_EQ(lista[0].numeroParcelaPaga, "3");
    EXPECT_EQ(lista[1].numeroParcelaPaga, "10");
    // A payment recorded after the search is not in the file and stays unmarked.
    const qint64 tardio = pagar(db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '0001'").toLongLong(), "0001",
                                "MEN", "1", QDate(2026, 3, 2));
    const QString caminho = dir.filePath("Arq.ret");
    const ResultadoRetornoWendal r = GeraArquivoRetornoWendal(db(), caminho, cfg, lista, QDate(2026, 3, 20));
    EXPECT_EQ(r.mensagem, "Arquivo gerado com sucesso.");

    QProcess p;
    // The file is sliced by a separate Python script, so an error in the writer's positions is not
    // repeated by the reader.
    p.start("python3", {QStringLiteral(LAVRIX_TESTS_DIR "/case_intake/leitor_retorno_wendal.py"), caminho});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_TRUE(o.value("crlf").toBool());
    const QJsonArray regs = o.value("records").toArray();
    // One header, two payments and one trailer, each 400 positions long.
    ASSERT_EQ(regs.size(), 4);
    for (const QJsonValue& v : regs) EXPECT_EQ(v.toObject().value("tamanho").toInt(), 400);
    const QJsonObject h = regs[0].toObject(), d1 = regs[1].toObject(), d2 = regs[2].toObject(), t = regs[3].toObject();
    EXPECT_EQ(h.value("servico").toString(), "SERVICO        ");
    EXPECT_EQ(h.value("associado").toString(), "12345678");
    EXPECT_EQ(h.value("keltra").toString(), "123");
    EXPECT_EQ(h.value("data").toString(), "20260320");
    EXPECT_EQ(h.value("seq").toString(), "000001");
    EXPECT_EQ(d1.value("cpfcnpj").toString(), "12345678000199");
    // Number and total are packed together: 3 of 12 ends in 312 and 10 of 12 in 1012, filled with
    // zeros on the left to nine digits.
    EXPECT_EQ(d1.value("parcela").toString(), "000000312");
    EXPECT_EQ(d2.value("parcela").toString(), "000001012");
    EXPECT_EQ(d1.value("seis").toString(), "06");
    // This is the receivable's settlement date (05/03), not the payment's own date (01/03).
    EXPECT_EQ(d1.value("baixa").toString(), "20260305");
    EXPECT_EQ(d1.value("documento").toString(), "000000CT1");
    EXPECT_EQ(d1.value("vencimento").toString(), "20260110");
    // Amounts have thirteen digits with two implied decimals: 1500.5 is written as 150050 and
    // padded with zeros.
    EXPECT_EQ(d1.value("debito").toString(), "0000000150050");
    EXPECT_EQ(d1.value("desconto").toString(), "0000000010000");
    EXPECT_EQ(d1.value("valor").toString(), "0000000020001");
    EXPECT_EQ(d1.value("juros").toString(), "0000000002025");
    EXPECT_EQ(d1.value("custas").toString(), "0000000003000");
    EXPECT_EQ(d1.value("nome").toString().trimmed(), "Aluna Beatriz");
    EXPECT_EQ(d1.value("seq").toString(), "000002");
    EXPECT_EQ(t.value("tipo").toString(), "9201");
    // Counts the payments alone, whereas the sequence number below counts every record including
    // header and trailer.
    EXPECT_EQ(t.value("quantidade").toString(), "00000002");
    EXPECT_EQ(t.value("soma").toString(), "00000000040000"); // 200.01 + 199.99
    EXPECT_EQ(t.value("seq").toString(), "000004");

    EXPECT_EQ(exportado(b1), 1);
    EXPECT_EQ(exportado(b2), 1);
    EXPECT_EQ(exportado(bJuros), 0);
    EXPECT_EQ(exportado(tardio), 0);
}

TEST_P(RetornoWendalTest, AValueThatDoesNotFitRefusesTheFileAndMarksNothing)
{
    // Eleven digits against a field of fourteen: the refusal also covers a value shorter than the
    // field.
    db().exec("UPDATE Rirod_ConfigWendal SET cpfcnpj = '12345678901'");
    const ConfigRetornoWendal cfg = LeConfigRetornoWendal(db(), conf);
    const QString caminho = dir.filePath("recusado.ret");
    const ResultadoRetornoWendal r =
        GeraArquivoRetornoWendal(db(), caminho, cfg, LeParcelasPagasWendal(db(), cfg, periodo), QDate(2026, 3, 20));
    EXPECT_EQ(r.mensagem, "O campo CPF/CNPJ não cabe no arquivo de retorno (14 posições).");
    // A refusal leaves no partial file behind and no payment marked, so the same payments can be
    // exported once the configuration is corrected.
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(exportado(b1), 0);
}

TEST_P(RetornoWendalTest, ScreenListsGeneratesAndAsksBeforeListingExportedPayments)
{
    RelogioRetorno relogio;
    auto* tela = show(new TfrmArquivoRetornoImpWendal(nullptr, &relogio));
    EXPECT_EQ(find<QDateEdit>(tela, "DateTimePickerInicial")->date(), QDate(2026, 1, 19));
    // There is nothing to export until a search has filled the list.
    EXPECT_FALSE(isEnabled(tela, "btnGerarArquivo"));
    click(tela, "BitBtn1");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o cliente !");
    find<QComboBox>(tela, "dbLkCbCliente")->setCurrentIndex(0);
    // With the proposed start of 19/01/2026 the period holds the two valid payments and still
    // excludes the one from 2025.
    find<QDateEdit>(tela, "DateTimePickerFinal")->setDate(QDate(2026, 3, 2));
    click(tela, "BitBtn1");
    EXPECT_EQ(tela->parcelas().size(), 2u);
    EXPECT_EQ(find<QLabel>(tela, "lblQuantidade")->text(), "2");
    EXPECT_EQ(find<QLabel>(tela, "lblValorTotal")->text(), "400,00");
    // The answer has to be queued before the click, because the file prompt is answered while the
    // click is being handled.
    prompts.answerFile(dir.filePath("tela.ret"));
    click(tela, "btnGerarArquivo");
    EXPECT_EQ(prompts.lastText(), "Arquivo gerado com sucesso.");
    EXPECT_TRUE(QFile::exists(dir.filePath("tela.ret")));

    // The period now holds exported payments: declined, the list stays; a
    // user without "P7" is refused.
    prompts.answer(ui::Answer::No);
    db().exec("UPDATE Rirod_ContPrBx SET Exportado_Keltra = 1 WHERE B_Ident = :b", {{"b", b1}});
    click(tela, "BitBtn1");
    EXPECT_EQ(prompts.lastText(), "Existem arquivos que já foram exportados.\rDeseja exportar novamente ?");
    EXPECT_EQ(tela->parcelas().size(), 2u);
    // This access string lacks P7, so even the answer Yes must not renew the list.
    core::session().access = QStringLiteral("P4D3A3");
    prompts.answer(ui::Answer::Yes);
    // Removing b2 makes a renewed list distinguishable: it would have one payment, so the two
    // still shown prove that the refused search left the old list alone.
    db().exec("DELETE FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b2}});
    click(tela, "BitBtn1");
    EXPECT_EQ(tela->parcelas().size(), 2u);
    core::session().access = QString::fromLatin1(core::access::Administrador);
    prompts.answer(ui::Answer::Yes);
    click(tela, "BitBtn1");
    // With the right and the answer Yes the search finally runs and finds b1 only.
    EXPECT_EQ(tela->parcelas().size(), 1u);
}

LAVRIX_INSTANTIATE_DB_TEST(RetornoWendalTest);

} // namespace
