// The collection titles through the program as apps/lavrix assembles it:
// with the installation's title collection on, a folder's "Títulos" tab
// shows the two titles of its debtor; sending one to court files both; the
// export from "Utilidades" > "Títulos" writes the provider's file (read
// back by the independent reader) and lowers their marks; saving the folder
// again marks them once more. The provider's status file answering it
// settles one title and cancels the other ("Importação de informações de
// Títulos"), and the two reports list the imported titles and the import's
// inconsistencies of the client's last remittance.
#include "jornada.h"

#include "case_intake/screens/tfrmexportatitulo.h"
#include "case_intake/screens/tfrmimportainfotitulo.h"
#include "case_intake/screens/tfrmrelimportatitulo.h"
#include "case_intake/screens/tfrmrelinconsistencia.h"
#include "ui_common/reports/relatorios.h"
#include "folders/screen/tform_pastas.h"

#include <QComboBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

class CollectionTitles : public Journey {};

TEST_P(CollectionTitles, TwoTitlesOfOneDebtorAreFiledThenExported)
{
    db().exec("UPDATE Rirod_Default_ SET usa_sist_cobr_titulo = 1");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF) VALUES "
              "('EMP', 'Companhia Elétrica', 'Companhia Elétrica SA', 'Ativo', 'EMP', 'C')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Cobrança')");
    db().exec("INSERT INTO rirod_empresatitulo (SiglaEmpresa, NomeEmpresa, controle_retorno) VALUES ('CEL', 'Companhia Elétrica', 41)");
    db().exec("INSERT INTO rirod_prestador_servico (codigo_prestador, nome_prestador) VALUES (7, 'Prestadora Sul')");
    db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao) VALUES ('D1', 'Devedor Um')");
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('COB', 'Ação de cobrança')");
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V1', '1ª Vara Cível')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    // The debtor's folder and its two bills, as the portfolio import stores them.
    const QString pasta = QStringLiteral("EMP-000001");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc, "
              "NumPrc1, Varas, TipoP, Comarca) VALUES (:p, 'EMP', '000001', 'EMP', '01', 'Cobrança de faturas', 'Ativa', "
              "'Ativo', '5001234-10.2025.8.21.0001', 'V1', 'COB', 'Porto Alegre')",
              {{"p", pasta}});
    for (const char* fatura : {"300100", "300200"})
        db().exec("INSERT INTO Rirod_Titulo (Codigo_Comp, Codigo_OutraParte, NrDevedor, NrUC, NrFatura, OrigemFatura, "
                  "ValNf, codigo_prestador, exporta_titulo, Ajuizamento, ajuizamento_original, data_importacao) VALUES "
                  "(:p, 'D1', 501, 9001, :f, 'FAT', 80.1, 7, 0, '00', '00', :d)",
                  {{"p", pasta}, {"f", QString::fromLatin1(fatura)}, {"d", QDateTime::currentDateTime()}});

    // The folder screen on the folder; the tab shows while title collection
    // is on, and the first title goes to court.
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    pastas->abreext(pasta);
    ASSERT_EQ(pastas->pastaAtual(), pasta);
    prompts.clear();
    pastas->selecionaAba(QStringLiteral("Títulos"));
    auto* abas = find<QTabWidget>(pastas, "pgcPastas");
    ASSERT_EQ(abas->tabText(abas->currentIndex()), QStringLiteral("Títulos"));
    auto* grade = find<QTableWidget>(pastas, "grdTitulos");
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("80,10"));
    auto* decisao = find<QComboBox>(pastas, "cbxAjuizamento");
    decisao->setCurrentIndex(1);
    emit decisao->activated(1);
    ASSERT_TRUE(click(pastas, "btnGravarTitulo"));
    expectNoMessages();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Titulo WHERE Ajuizamento = '03' AND exporta_titulo = 1").toInt(), 2);

    // The export of the company and provider.
    runCommand(QStringLiteral("menuExportacaoTitulo"));
    auto* exporta = screen<case_intake::TfrmExportaTitulo>();
    ASSERT_TRUE(exporta);
    const QString arquivo = dir.filePath(QStringLiteral("retorno.txt"));
    type(exporta, "edtConvenio", "CONV-77");
    type(exporta, "edtArquivo", arquivo);
    prompts.clear();
    ASSERT_TRUE(click(exporta, "btnExporta"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Títulos exportados para o arquivo ") + arquivo.toUpper() + QStringLiteral(" com sucesso."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Titulo WHERE exporta_titulo = 1").toInt(), 0);
    EXPECT_EQ(scalar("SELECT controle_retorno FROM rirod_empresatitulo WHERE SiglaEmpresa = 'CEL'").toInt(), 42);

    QProcess leitor;
    leitor.start(QStringLiteral("python3"), {QStringLiteral(LAVRIX_TESTS_DIR "/case_intake/leitor_titulos.py"), arquivo});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QJsonArray registros = QJsonDocument::fromJson(leitor.readAllStandardOutput()).object().value("records").toArray();
    QStringList tipos;
    for (const QJsonValue& r : registros) tipos << r.toObject().value("tipo").toString();
    EXPECT_EQ(tipos.join(','), QStringLiteral("A2,J,J,K,K,Z"));
    ASSERT_EQ(registros.size(), 6);
    EXPECT_EQ(registros[0].toObject().value("controle").toString(), QStringLiteral("000042"));
    EXPECT_EQ(registros[1].toObject().value("processo").toString().trimmed(), QStringLiteral("5001234-10.2025.8.21.0001"));
    EXPECT_EQ(registros[1].toObject().value("fatura").toString(), QStringLiteral("300100000000000000"));
    EXPECT_EQ(registros[3].toObject().value("judicial").toString(), QStringLiteral("S"));
    EXPECT_EQ(registros[5].toObject().value("quantidade").toString(), QStringLiteral("000006"));

    // Saving the folder marks its titles filed and pending again.
    pastas->selecionaAba(QStringLiteral("Pastas"));
    type(pastas, "edtDescricaoPasta", "Cobrança de faturas em juízo");
    ASSERT_TRUE(click(pastas, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", pasta}}).toString(),
              QStringLiteral("Cobrança de faturas em juízo")) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Titulo WHERE Ajuizamento = '03' AND exporta_titulo = 1").toInt(), 2);

    // The provider answers: the first bill paid (12,34 received), the second
    // cancelled; a third line names a bill the firm does not have.
    const auto g = [](const char* tipo, const char* data, const char* fatura, const char* valor, const char* motivo) {
        return (QStringLiteral("G") + tipo + data + "FAT" + QString::fromLatin1(fatura).leftJustified(18) + "   00000000"
                + valor + "000000100" + "00000000" + "00000000" + QString::fromLatin1(motivo).leftJustified(3)
                + "0000000501" + "0000009001")
            .leftJustified(500);
    };
    const QString status = dir.filePath(QStringLiteral("status.txt"));
    {
        QFile f(status);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The provider repeats the export's own header.
        QFile exportado(arquivo);
        ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
        const QString cabecalho = QString::fromLatin1(exportado.readLine()).trimmed();
        const QStringList linhas{cabecalho,
                                 g("81", "18022025", "300100", "000000001234", ""),
                                 g("91", "00000000", "300200", "000000000000", "C07"),
                                 g("81", "18022025", "999999", "000000001234", "")};
        f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    runCommand(QStringLiteral("ImportaodeinformaesdeTtulos1"));
    auto* importa = screen<case_intake::TfrmImportaInfoTitulo>();
    ASSERT_TRUE(importa);
    type(importa, "edtArquivo", status);
    prompts.clear();
    ASSERT_TRUE(click(importa, "btnImporta"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Arquivo importado com sucesso. 2 registros importado(s). "
                                                 "Linhas sem título correspondente: 4."));
    EXPECT_EQ(scalar("SELECT Val_Recebido FROM Rirod_Titulo WHERE NrFatura = '300100'").toDouble(), 12.34);
    EXPECT_EQ(scalar("SELECT Moti_Canc_Arrec FROM Rirod_Titulo WHERE NrFatura = '300200'").toString(), QStringLiteral("C07"));
    EXPECT_EQ(scalar("SELECT TipoBaixa FROM Rirod_Titulo WHERE NrFatura = '300200'").toInt(), 91);

    // The reports of the client's remittance.
    db().exec("UPDATE Rirod_Titulo SET Codigo_ArquivoRemessa = 1, DtVctoTitulo = :v, nova_pasta = 0",
              {{"v", QDateTime(QDate(2010, 5, 1), QTime(0, 0))}});
    db().exec("INSERT INTO rirod_titulo_incons (Codigo_ArquivoRemessa, NrFatura, NrUC, Descricao, Data) "
              "VALUES (1, '300300', 9001, 'Devedor sem endereço', :d)",
              {{"d", QDateTime(QDate(2025, 2, 1), QTime(8, 5))}});
    QStringList impresso;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines(); });
    runCommand(QStringLiteral("N1Importao1"));
    auto* rel = screen<case_intake::TfrmRelImportaTitulo>();
    ASSERT_TRUE(rel);
    auto* cliente = find<QComboBox>(rel, "cbxCliente");
    cliente->setCurrentIndex(cliente->findText(QStringLiteral("Companhia Elétrica")));
    ASSERT_TRUE(click(rel, "btnPreview"));
    EXPECT_EQ(impresso.filter(QStringLiteral("Fatura prescrita")).size(), 2) << impresso.join('\n').toStdString();
    EXPECT_EQ(impresso.filter(QStringLiteral("Pasta EMP-000001 criada para a UC 9001, Título 300100.")).size(), 1);
    impresso.clear();
    runCommand(QStringLiteral("N2Inconsistncias1"));
    auto* incons = screen<case_intake::TfrmRelInconsistencia>();
    ASSERT_TRUE(incons);
    ASSERT_TRUE(click(incons, "btnPreview"));
    EXPECT_EQ(impresso.filter(QStringLiteral("Devedor sem endereço")).size(), 1) << impresso.join('\n').toStdString();
    ui_common::setExibeRelatorio(nullptr);

    // Closing a report hides it; the menu shows the same window again, its
    // client list read anew with the client kept.
    auto* quadro = qobject_cast<QMdiSubWindow*>(rel->parentWidget());
    ASSERT_TRUE(quadro);
    quadro->close();
    EXPECT_FALSE(rel->isVisible());
    EXPECT_EQ(cliente->count(), 0);
    runCommand(QStringLiteral("N1Importao1"));
    EXPECT_EQ(screen<case_intake::TfrmRelImportaTitulo>(), rel);
    EXPECT_TRUE(rel->isVisible());
    EXPECT_EQ(cliente->currentText(), QStringLiteral("Companhia Elétrica"));
}

LAVRIX_INSTANTIATE_DB_TEST(CollectionTitles);

} // namespace
} // namespace lavrix::test
