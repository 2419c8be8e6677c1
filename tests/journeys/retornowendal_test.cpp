// The tuition-collection portfolio through the program as apps/lavrix
// assembles it: "Integrações" > "Integração Wendal" > "Configuração" saves
// the university's configuration (its identification for the return file);
// two installments of its students are paid; "Exportar Arquivo" lists them
// and writes the return file (read back by the independent reader), and
// marks both payments exported.
#include "jornada.h"

#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// Seeds a client, its folder, a debt, an agreement and two paid installments, then works through
// two modal windows, the configuration and the export. Each window is driven by a handler
// registered before the command that opens it, and a flag set in the handler proves that the
// window appeared. The client's number in cnpj ties seeds, configuration and file together. The
// export depends on the configuration saved before it, whose identification is expected in the
// file's first record, and the file is read back by a separate Python script.
class TuitionReturnFile : public Journey {};

TEST_P(TuitionReturnFile, AConfigurationIsSavedAndTwoPaidInstallmentsAreReturned)
{
    const QString cnpj = QStringLiteral("12345678000199");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF) VALUES "
              "(:c, 'Universidade Central', 'Universidade Central SA', 'Ativo', 'UNI', 'C')",
              {{"c", cnpj}});
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Status, ContratoWendal) VALUES "
              "('UNI-000001', 'UNI', '000001', :c, 'Mensalidades', 'Ativa', 'W-1')",
              {{"c", cnpj}});
    // The contract CT1 reappears as NumDocOr of the payables and the folder's code as their
    // Codigo_Comp; agreement 9 below is tied to them by CodAcordo.
    db().exec("INSERT INTO Rirod_imp_Wendal_detail (Contrato, Codigo_Comp, DataVencimento, ValorDebito, Nome) VALUES "
              "('CT1', 'UNI-000001', '2026-01-10 00:00:00', 900, 'Aluna Beatriz Souza')");
    db().exec("INSERT INTO Rirod_Imp_Wendal_Acordos (CodAcordo, codigo_comp, Desconto, Juros, CustasProcessuais) VALUES "
              "(9, 'UNI-000001', 50, 12.5, 20)");
    // The payments are dated three days before the day of the run, not on a fixed day, and the
    // test sets no dates in the export window.
    const QDate hoje = QDate::currentDate();
    for (const char* parcela : {"0001", "0002"}) {
        // The last character of the number gives the installment: "0001" makes the note "Acordo
        // (1/6)" and "0002" makes "Acordo (2/6)". The return file's installment field is checked
        // against these.
        const qint64 cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, NumDocOr, Status, Obs, "
                                       "Dt_Baixa, Valor_pg, CodAcordo, Codigo_Comp) VALUES ('COM', :n, :c, 'R', 'CT1', 4, :o, "
                                       ":d, 300, 9, 'UNI-000001') RETURNING Cpr_ident",
                                       {{"n", parcela}, {"c", cnpj}, {"o", QStringLiteral("Acordo (%1/6)").arg(parcela[3])},
                                        {"d", QDateTime(hoje.addDays(-3), QTime(0, 0))}})
                                .toLongLong();
        // The payment proper, tied to its receivable by Ident_Cpr and by the same number; this is
        // the row that the export marks.
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                  "Dt_baixa, Portador, Ident_Cpr) VALUES ('BX', :n, :c, 'R', 'COM', :n, 'MEN', 300, '01', :d, 'CX', :i)",
                  {{"n", parcela}, {"c", cnpj}, {"d", QDateTime(hoje.addDays(-3), QTime(11, 0))}, {"i", cpr}});
    }
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    bool viuConfig = false;
    // Registered first, because the command does not return until the modal window is closed; the
    // handler therefore has to close it.
    modals.on(QStringLiteral("TFrm_Configura_Wendal"), [&](QWidget* w) {
        viuConfig = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Configuração Integração Wendal"));
        ASSERT_TRUE(click(w, "Btn_NovaConfig"));
        type(w, "edtCliente", cnpj);
        find<QTabWidget>(w, "pgcDados")->setCurrentIndex(1);
        type(w, "edtAssociado", "87654321");
        type(w, "edtCodigoKeltra", "321");
        type(w, "edtUnidadeNegocio", "045");
        type(w, "edtIdentServico", "MENSALIDADES");
        ASSERT_TRUE(click(w, "Btn_Gravar"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro incluido com sucesso !"));
        w->close();
    });
    runCommand(QStringLiteral("Configurao1"));
    ASSERT_TRUE(viuConfig) << modals.unexpected.join(",").toStdString() << " / " << prompts.texts().join("|").toStdString();
    // The number was typed only as the client, so finding it in cpfcnpj shows that saving filled
    // this column too.
    EXPECT_EQ(scalar("SELECT cpfcnpj FROM Rirod_ConfigWendal WHERE cliente = :c", {{"c", cnpj}}).toString(), cnpj);

    const QString arquivo = dir.filePath(QStringLiteral("retorno.ret"));
    bool viuRetorno = false;
    modals.on(QStringLiteral("TfrmArquivoRetornoImpWendal"), [&](QWidget* w) {
        viuRetorno = true;
        // Takes the first client offered; this test configures just one.
        find<QComboBox>(w, "dbLkCbCliente")->setCurrentIndex(0);
        ASSERT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(find<QLabel>(w, "lblQuantidade")->text(), QStringLiteral("2"));
        // The file name is queued before the click that asks for it.
        prompts.answerFile(arquivo);
        ASSERT_TRUE(click(w, "btnGerarArquivo"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Arquivo gerado com sucesso."));
        click(w, "btnSair");
    });
    runCommand(QStringLiteral("ExportarArquivo1"));
    ASSERT_TRUE(viuRetorno);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Exportado_Keltra = 1").toInt(), 2);

    QProcess leitor;
    // LAVRIX_TESTS_DIR is a string literal set by the build and joined to the rest at compile
    // time, so the script is found whatever the working directory.
    leitor.start(QStringLiteral("python3"), {QStringLiteral(LAVRIX_TESTS_DIR "/case_intake/leitor_retorno_wendal.py"), arquivo});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QJsonArray registros = QJsonDocument::fromJson(leitor.readAllStandardOutput()).object().value("records").toArray();
    // One opening record, one for each of the two installments and one closing record with the
    // totals.
    ASSERT_EQ(registros.size(), 4);
    EXPECT_EQ(registros[0].toObject().value("associado").toString(), QStringLiteral("87654321"));
    EXPECT_EQ(registros[1].toObject().value("cpfcnpj").toString(), cnpj);
    // Installment 1 of 6 is written as 1 followed by 06 and padded with zeros to nine digits, so 2
    // of 6 ends in 206.
    EXPECT_EQ(registros[1].toObject().value("parcela").toString(), QStringLiteral("000000106"));
    EXPECT_EQ(registros[2].toObject().value("parcela").toString(), QStringLiteral("000000206"));
    EXPECT_EQ(registros[3].toObject().value("quantidade").toString(), QStringLiteral("00000002"));
    // Two payments of 300.00 make 600.00, that is 60000 cents in fourteen digits. The agreement's
    // discount of 50, interest of 12.5 and costs of 20 do not alter this sum.
    EXPECT_EQ(registros[3].toObject().value("soma").toString(), QStringLiteral("00000000060000"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(TuitionReturnFile);

} // namespace
} // namespace lavrix::test
