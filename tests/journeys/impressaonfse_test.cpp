// Printing an issued NFS-e from the program as apps/lavrix assembles it: the
// invoice register opened from the menu finds the invoice, and "Imprimir
// NFSe" on its XML tab refuses an invoice the city hall has not answered,
// then shows the generic layout in the report viewer; the print service
// installed at start does the same for the earlier subsystems' screens; the
// stored document shows on the tab and is exported with its PDF.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class ImpressaoNFSeRegistro : public Journey {
protected:
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(ImpressaoNFSeRegistro, TheRegisterPrintsTheIssuedNFSe)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte');"
        "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, codigo_municipio) VALUES ('U1', 'Escritório Centro', '12345678000195', "
        "'3106200');"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C');"
        "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Numero_NFSE, codigo_municipio_IBGE) "
        "VALUES ('42', 'C1', 'Cliente Um SA', 'U1', 1500, '201500000000042', '3106200');"
        "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V');"));
    core::datamGer().AtualizarParametros();
    QStringList exibidos;
    ui_common::setExibeRelatorio([&exibidos](report::Report& r, const QString& titulo) {
        exibidos << titulo << r.prepare().lines().join(QLatin1Char(' '));
    });

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->edtProc->setText(QStringLiteral("42"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    w->PageControl1->setCurrentWidget(find(w, "tbsXML"));
    ASSERT_TRUE(click(w, "btnImprimirNFSe"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("NFSe não enviada para a Prefeitura !"));
    EXPECT_TRUE(exibidos.isEmpty());

    db().exec("UPDATE Rirod_NotaF SET rps_CodVerificacao = 'X1Y2' WHERE Numero = '42'");
    w->PageControl1->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    w->PageControl1->setCurrentWidget(find(w, "tbsXML"));
    ASSERT_TRUE(click(w, "btnImprimirNFSe"));
    ASSERT_EQ(exibidos.size(), 2);
    EXPECT_EQ(exibidos[0], QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
    EXPECT_TRUE(exibidos[1].contains(QStringLiteral("2015/42"))) << exibidos[1].toStdString();
    EXPECT_TRUE(exibidos[1].contains(QStringLiteral("X1Y2")));

    // The service the earlier subsystems' screens print through.
    exibidos.clear();
    core::ImpressaoNFSe* servico = core::service<core::ImpressaoNFSe>();
    ASSERT_NE(servico, nullptr);
    EXPECT_TRUE(servico->ImprimeNFSePorUnidade({QStringLiteral("42")}, {}, QStringLiteral("Cliente"), 0).isEmpty());
    ASSERT_EQ(exibidos.size(), 2);
    EXPECT_TRUE(exibidos[1].contains(QStringLiteral("2015/42")));

    // The stored document on the XML tab, exported with its PDF into a chosen folder.
    core::DocumentosNFSe* documentos = core::service<core::DocumentosNFSe>();
    ASSERT_NE(documentos, nullptr);
    ASSERT_TRUE(documentos->GravaXMLNFSe(QStringLiteral("42"), QStringLiteral("201500000000042"),
                                         "<CompNfse><Nfse><Numero>42</Numero></Nfse></CompNfse>", QStringLiteral("X1Y2"),
                                         QStringLiteral("BHISS"), {}, {}));
    w->PageControl1->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    w->PageControl1->setCurrentWidget(find(w, "tbsXML"));
    EXPECT_TRUE(find<QPlainTextEdit>(w, "wbXML")->toPlainText().contains(QStringLiteral("<Numero>42</Numero>")));
    // Fetching it again needs the RPS number.
    ASSERT_TRUE(click(w, "btnDownloadXML"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foi possível localizar o número e o RPS da NFSe !"));
    const QString pasta = dir.filePath(QStringLiteral("exportadas"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    prompts.answerFile(pasta);
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);  // the print's wait window
    ASSERT_TRUE(click(w, "btnExportarXML"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Arquivo exportado com sucesso !\nDiretório : ") +
                                      QDir(pasta).filePath(QStringLiteral("201500000000042.XML")));
    EXPECT_TRUE(QFile::exists(QDir(pasta).filePath(QStringLiteral("201500000000042.PDF"))));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoNFSeRegistro);

} // namespace
} // namespace lavrix::test
