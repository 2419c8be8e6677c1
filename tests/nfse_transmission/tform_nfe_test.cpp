// The batch screen "NFS-e" and its upload protocol dialog, driven through
// their controls: the list of chosen invoices, the file written, the
// protocol linked, the web-service road against the test city hall.
#include "documentosbhteste.h"
#include "loterpsteste.h"
#include "nfse_transmission/screens/tform_nfe.h"
#include "nfse_transmission/screens/tfrmprotocolo.h"
#include "platform/xml/xmldocument.h"
#include "shell/onmodal.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace lavrix::test {

using namespace nfse_transmission;

namespace {

// Keeps the row order, so the comparisons also check the order in which invoices were added.
QStringList itensDaLista(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// A file that cannot be opened reads as empty text, so a missing file fails the content checks
// instead of stopping the test.
QString leArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Each test works on a screen holding the same three invoices and counts how often it reports back
// to its opener.
class TformNfeTest : public LoteRpsFixture {
protected:
    // The order 201, 202, 101 becomes the row order of the grid, which the row numbers in
    // escolheLinhas rely on. The callback stands for the opener's refresh and raises the counter.
    Tform_nfe* abre(const QString& lote = {})
    {
        auto* w = show(new Tform_nfe);
        w->inicia(lote, {QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("101")}, [this] { ++atualizacoes; });
        return w;
    }
    // Goes through the selection model because Select adds to what is already chosen, so several
    // rows can be selected together. The earlier selection is cleared first.
    void escolheLinhas(Tform_nfe* w, std::initializer_list<int> linhas)
    {
        w->dbgNota->clearSelection();
        for (int l : linhas) w->dbgNota->selectionModel()->select(w->dbgNota->model()->index(l, 0),
                                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    int atualizacoes = 0;
};

TEST_P(TformNfeTest, ChosenInvoicesBecomeASignedFileAndTheTypedProtocolLinksThem)
{
    Tform_nfe* w = abre();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NFS-e"));
    ASSERT_EQ(w->dbgNota->rowCount(), 3);
    EXPECT_EQ(w->dbgNota->item(0, 0)->text(), QStringLiteral("201"));
    EXPECT_EQ(w->dbgNota->item(0, 3)->text(), QStringLiteral("200,00"));
    EXPECT_TRUE(w->chbRemove->isChecked());
    EXPECT_FALSE(w->chbMail->isChecked() || w->chbWebService->isChecked());

    // SpeedButton3 puts every grid row in the list and SpeedButton4 empties it. SpeedButton1 adds
    // the rows selected in the grid, and SpeedButton2 takes out the items selected in the list.
    click(w, QStringLiteral("SpeedButton3"));
    EXPECT_EQ(itensDaLista(w->lstNota), (QStringList{QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("101")}));
    click(w, QStringLiteral("SpeedButton4"));
    EXPECT_EQ(w->lstNota->count(), 0);
    escolheLinhas(w, {0, 1});
    click(w, QStringLiteral("SpeedButton1"));
    click(w, QStringLiteral("SpeedButton1")); // never twice
    EXPECT_EQ(itensDaLista(w->lstNota), (QStringList{QStringLiteral("201"), QStringLiteral("202")}));
    w->lstNota->item(1)->setSelected(true);
    click(w, QStringLiteral("SpeedButton2"));
    EXPECT_EQ(itensDaLista(w->lstNota), QStringList{QStringLiteral("201")});
    // Rows 0 and 1 are still selected in the grid, so 202 returns while 201, already listed, is
    // not doubled. Both invoices go into the file.
    click(w, QStringLiteral("SpeedButton1"));

    const QString arquivo = certificados.m_dir.filePath(QStringLiteral("LOTE 17.XML"));
    // The file name and the certificate are queued before the click, because Button1 asks for both
    // while its handler runs.
    prompts.answerFile(arquivo);
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    // Must exist before the click: the dialog is modal and opens inside Button1's handler, which
    // does not return until the dialog is closed. The apostrophe in the protocol checks that it
    // reaches the database as a value.
    const OnModal<TfrmProtocolo> protocolo([](TfrmProtocolo* d) {
        d->edtProtocolo->setText(QStringLiteral("PROT'2026/17"));
        d->Button1->click();
    });
    QPointer<Tform_nfe> tela(w);
    click(w, QStringLiteral("Button1"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Arquivo gerado com sucesso.")));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Protocolo vinculado às notas fiscais com sucesso.")));
    const QString conteudo = leArquivo(arquivo);
    // The root element follows the declaration directly, and the next check allows no line feed
    // anywhere in the file. The exact text matters because it is signed.
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><EnviarLoteRpsEnvio")));
    EXPECT_FALSE(conteudo.contains(QLatin1Char('\n')));
    // An empty result means that the schema check found nothing to report.
    EXPECT_EQ(validaSchemaBH(conteudo.toUtf8()).toStdString(), "");
    EXPECT_EQ(verificaAssinaturaBH(conteudo.toUtf8(), 3), 0);
    EXPECT_EQ(conteudo.count(QStringLiteral("<Rps>")), 2);
    // Linking writes two columns on each listed invoice: the typed protocol, and the lot number 17
    // in rps_numero.
    for (const char* n : {"201", "202"}) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT protocolo_numero FROM Rirod_NotaF WHERE Numero = :n"), {{QStringLiteral("n"), n}})
                      .toString(),
                  QStringLiteral("PROT'2026/17"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = :n"), {{QStringLiteral("n"), n}}).toString(),
                  QStringLiteral("17"));
    }
    // 101 was in the grid but not in the list when the file was made, so it must stay unlinked.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT protocolo_numero FROM Rirod_NotaF WHERE Numero = '101'")).isNull());
    EXPECT_EQ(atualizacoes, 1);
    // A widget released with deleteLater lives until its DeferredDelete event is delivered. The
    // test has no running event loop to do that, so the events are sent by hand before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull()); // closed and freed
}

TEST_P(TformNfeTest, ACancelledSaveKeepsTheScreenAndWritesNothing)
{
    Tform_nfe* w = abre();
    click(w, QStringLiteral("SpeedButton3"));
    w->lstNota->takeItem(2); // 101 belongs to the firm, 201 and 202 to U2
    // An empty path is how the prompt reports a cancelled save.
    prompts.answerFile(QString());
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    click(w, QStringLiteral("Button1"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Arquivo gerado com sucesso.")));
    EXPECT_EQ(atualizacoes, 0);
    // The lot number is taken although no file was written, so a cancelled save leaves a gap in
    // the numbering.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_lote FROM Rirod_Default_")).toInt(), 17); // the number is used
}

TEST_P(TformNfeTest, TheWebServiceRoadSendsTheSignedTextWithoutCertificateAndLinksNothing)
{
    CityHallTestServer::Options o;
    // The server has to accept a connection without a client certificate, otherwise the handshake
    // would fail and there would be no request whose subject could be examined.
    o.clientCertificateOptional = true;
    CityHallTestServer servidor(o);
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    // The screen takes the address and the CA file from the settings, so both must point to the
    // test server before Button1 is clicked.
    core::InstallationSettings::setValue(QStringLiteral("NFSeBH/EnderecoHomologacao"), servidor.url(QStringLiteral("/homologa")));
    core::InstallationSettings::setValue(QStringLiteral("NFSeBH/ArquivoCA"), CityHallTestServer::caFile());
    const QString acao = QStringLiteral("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps");
    const QString resposta = QStringLiteral("<EnviarLoteRpsResposta><Protocolo>H123</Protocolo></EnviarLoteRpsResposta>");
    servidor.answer(acao, {respostaSoapBH(QStringLiteral("RecepcionarLoteRps"), resposta)});

    Tform_nfe* w = abre();
    click(w, QStringLiteral("SpeedButton3"));
    w->lstNota->takeItem(2);
    w->chbWebService->setChecked(true);
    const QString arquivo = certificados.m_dir.filePath(QStringLiteral("LOTE 17.XML"));
    prompts.answerFile(arquivo);
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    click(w, QStringLiteral("Button1"));
    // The city hall's reply is shown to the user as received, not interpreted.
    EXPECT_EQ(prompts.lastText(), resposta);
    ASSERT_EQ(servidor.requests().size(), 1);
    const CityHallTestServer::Request r = servidor.requests().first();
    EXPECT_EQ(r.path, QStringLiteral("/homologa"));
    // A certificate was chosen, but for the signature: none is presented on the connection.
    EXPECT_TRUE(r.subject.isEmpty()) << r.subject.toStdString();
    const auto envelope = xml::parseXml(r.body);
    ASSERT_TRUE(envelope);
    // Parsing the envelope undoes the XML escaping, and what remains must equal the saved file
    // character for character, or the signature would no longer match.
    EXPECT_EQ(envelope->find(QStringLiteral("nfseDadosMsg"))->text, leArquivo(arquivo)); // the signed text
    // The reply carries a protocol, yet neither it nor the lot number is stored on an invoice.
    // Linking belongs to the file road and its dialog.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF WHERE rps_numero IS NOT NULL OR protocolo_numero IS NOT NULL"))
                  .toInt(),
              0);
    EXPECT_EQ(atualizacoes, 1);

    // A refused call: the message, and the screen goes on.
    servidor.answer(acao, {});
    // A second screen is opened for the failing call. The counter then goes from 1 to 2, so the
    // opener is told to refresh after a failed sending too.
    Tform_nfe* outra = abre();
    click(outra, QStringLiteral("SpeedButton3"));
    outra->lstNota->takeItem(2);
    outra->chbWebService->setChecked(true);
    prompts.answerFile(certificados.m_dir.filePath(QStringLiteral("LOTE 18.XML")));
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    click(outra, QStringLiteral("Button1"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Erro ao enviar o lote."));
    EXPECT_EQ(atualizacoes, 2);
}

TEST_P(TformNfeTest, TheProtocolDialogAsksForTheProtocolAndBeforeLeaving)
{
    // The dialog is one shared instance, so the invoices and the lot number are handed over
    // through its fields before it is shown.
    TfrmProtocolo& d = TfrmProtocolo::instancia();
    d.ListaNotas = {QStringLiteral("201")};
    d.NumeroLote = 5;
    d.show();
    EXPECT_TRUE(d.edtProtocolo->text().isEmpty());
    // With an empty protocol the button asks for it and leaves the dialog open.
    d.Button1->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Informe o protocolo."));
    EXPECT_TRUE(d.isVisible());
    // The answer is queued before the click because the question is asked inside the handler. No
    // keeps the dialog open, Yes further down closes it.
    prompts.answer(ui::Answer::No);
    d.Button2->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O protocolo deve ser vinculado às notas fiscais. Somente é possível faze-lo "
                                                 "nesta tela.\rTem certeza que deseja sair sem vincular o protocolo às notas?"));
    EXPECT_TRUE(d.isVisible());

    // "aqui": only a web address is opened.
    QStringList abertos;
    // Records the address instead of starting a browser, and returns true as if it had been
    // opened. It refers to a local list, so it has to be removed before the test ends.
    ui_common::setAbreArquivoHook([&](const QString& a) {
        abertos << a;
        return true;
    });
    // The link's own target is just "#"; the address to open is looked up by the handler.
    d.Label3->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(abertos, QStringList{QStringLiteral("https://bhissdigital.pbh.gov.br/bhiss-nfse/envio")});
    // Changed while the dialog is open, so the address must be read at each click. A file address
    // is refused with a warning, and the list of opened addresses stays at one.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET rps_url = 'file:///usr/bin/xterm'"));
    d.Label3->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
    ui_common::setAbreArquivoHook(nullptr);

    prompts.answer(ui::Answer::Yes);
    d.Button2->click();
    EXPECT_FALSE(d.isVisible());
    // Leaving with Yes links nothing: the invoice keeps a null lot number.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '201'")).isNull());
}

// Supplies the database parameter for the TEST_P cases above.
LAVRIX_INSTANTIATE_DB_TEST(TformNfeTest);

} // namespace lavrix::test
