// The Notazz wizard driven through its controls on both engines, against
// the local HTTPS test server as the gateway: the four listings, the
// refusals before and at "Executar", a send with its memo, the cancellation
// questions and the links page.
#include "nfse_transmission/screens/tfrmintegracaonotazz.h"
#include "notazzfixture.h"
#include "ui_common/shellopen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

// Seeds seven invoices that differ in state, environment and unit, then drives the real window by
// its buttons. The tests depend on that mix: a case expects exact invoice numbers, so changing a
// seeded row changes the expected lists. The server, the prompt recorder and the database come
// from the base fixture.
class TelaNotazz : public NotazzTest {
protected:
    void SetUp() override
    {
        NotazzTest::SetUp();
        // A skip or a fatal failure in the base SetUp leaves just that function, so it has to be
        // asked about here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // A never sent, B rejected, C authorised in homologation, D authorised
        // in production, E pending, F of a unit without the gateway, G cancelled.
        const struct {
            const char* numero;
            int estado, ambiente;
            const char* unidade;
        } notas[] = {{"A", 0, 1, "UZ"}, {"B", 3, 1, "UZ"}, {"C", 2, 0, "UZ"}, {"D", 2, 1, "UZ"},
                     {"E", 1, 1, "UZ"}, {"F", 0, 1, "U1"}, {"G", 5, 1, "UZ"}};
        // The value of 1500 given to each invoice is the one the list later shows as "R$
        // 1.500,00".
        for (const auto& n : notas) {
            nota(QString::fromLatin1(n.numero), 1500, QString::fromLatin1(n.unidade));
            // The processing id stays null for state 0 (A and F) and is "d-" plus the number for
            // the others, as in "d-B". The PDF link is https and the XML link http, which gives
            // the links test one address that opens and one that is refused.
            db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = :s, AmbienteNotazz = :a, IdProcessamentoNotazz = :i, "
                                     "LinkPDFNotazz = :p, LinkXMLNotazz = :x WHERE Numero = :n"),
                      {{QStringLiteral("s"), n.estado}, {QStringLiteral("a"), n.ambiente},
                       {QStringLiteral("i"), n.estado > 0 ? QVariant(QStringLiteral("d-") + n.numero) : QVariant()},
                       {QStringLiteral("p"), QStringLiteral("https://docs.example/pdf/") + n.numero},
                       {QStringLiteral("x"), QStringLiteral("http://docs.example/xml/") + n.numero},
                       {QStringLiteral("n"), QString::fromLatin1(n.numero)}});
        }
        // The hook keeps the address in abertos and reports success. It captures this fixture, so
        // it must not outlive it.
        ui_common::setAbreArquivoHook([this](const QString& a) {
            abertos << a;
            return true;
        });
    }
    void TearDown() override
    {
        // Removed before the base is torn down, because the hook is global and points at this
        // object.
        ui_common::setAbreArquivoHook(nullptr);
        NotazzTest::TearDown();
    }
    // Opens the wizard on the given invoices, all seven by default. The list is handed over before
    // the window is shown.
    TfrmIntegracaoNotaZZ* abre(const QStringList& lista = {"A", "B", "C", "D", "E", "F", "G"})
    {
        auto* w = new TfrmIntegracaoNotaZZ;
        // The window must survive its own closing: the last test still asks isVisible() after
        // "Sair" has closed it, which would read a deleted object otherwise.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->defineNotas(lista, {});
        return show(w);
    }
    // Uses click() and not setChecked(), so that handlers tied to the clicked signal run as they
    // do for a user.
    void escolhe(QWidget* w, const char* nome) { find<QRadioButton>(w, QString::fromLatin1(nome))->click(); }
    // The numbers in column 0, top to bottom. Comparing this list checks the order of the rows as
    // well as their presence.
    static QStringList listadas(TfrmIntegracaoNotaZZ* w)
    {
        QStringList r;
        for (int i = 0; i < w->Lst_NF->topLevelItemCount(); ++i) r << w->Lst_NF->topLevelItem(i)->text(0);
        return r;
    }
    static bool abaVisivel(TfrmIntegracaoNotaZZ* w, QWidget* aba) { return w->PageControl1->isTabVisible(w->PageControl1->indexOf(aba)); }
    // Sets the check of every row, so marks left from an earlier step are cleared. A number that
    // is not listed is passed over in silence.
    void marca(TfrmIntegracaoNotaZZ* w, const QStringList& numeros)
    {
        for (int i = 0; i < w->Lst_NF->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = w->Lst_NF->topLevelItem(i);
            it->setCheckState(0, numeros.contains(it->text(0)) ? Qt::Checked : Qt::Unchecked);
        }
    }
    QStringList abertos;
};

TEST_P(TelaNotazz, TheFourListingsKeepTheirStatesAndNeverAUnitWithoutTheGateway)
{
    // The lists follow the chosen step and environment. C, authorised in homologation, can still
    // be sent in production, while D cannot. A and B may be sent in homologation although
    // production is stored for them. E, still pending, is found by the consult alone, and F is in
    // no list.
    const struct {
        const char* passo;
        const char* ambiente;
        QStringList notas;
    } casos[] = {
        {"rbEnvio", "rbProducao", {"A", "B", "C"}},
        {"rbEnvio", "rbHomologacao", {"A", "B"}},
        {"rbConsulta", "rbProducao", {"B", "D", "E", "G"}},
        {"rbConsulta", "rbHomologacao", {"C"}},
        {"rbCancelamento", "rbProducao", {"D"}},
        {"rbLinks", "rbProducao", {"B", "D", "G"}},
        {"rbLinks", "rbHomologacao", {"C"}},
    };
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NFS-e integrada com Notazz"));
    EXPECT_TRUE(abaVisivel(w, w->tsOpcao));
    EXPECT_FALSE(abaVisivel(w, w->tsNotas));
    EXPECT_TRUE(w->rbProducao->isChecked());
    EXPECT_TRUE(w->rbEnvio->isChecked());
    EXPECT_TRUE(w->chkNFSeCanceladas->isHidden());
    // One window goes through all the cases, so each pass also checks that the list is built anew
    // after a return to the first page. The step back at the end is needed for the next pass to
    // reach the radio buttons.
    for (const auto& c : casos) {
        escolhe(w, c.passo);
        escolhe(w, c.ambiente);
        ASSERT_TRUE(click(w, "btnProximo")) << c.passo;
        EXPECT_EQ(listadas(w), c.notas) << c.passo << " " << c.ambiente;
        EXPECT_EQ(w->PageControl1->currentWidget(), w->tsNotas);
        EXPECT_FALSE(abaVisivel(w, w->tsOpcao));
        // isVisible() is true only while the parents are shown too, so this has to be asked while
        // the notes page is the current one.
        EXPECT_EQ(w->grpMotivoCancelamento->isVisible(), QByteArray(c.passo) == "rbCancelamento");
        ASSERT_TRUE(click(w, "btnVoltar"));
        EXPECT_EQ(w->PageControl1->currentWidget(), w->tsOpcao);
    }
    escolhe(w, "rbEnvio");
    escolhe(w, "rbProducao");
    ASSERT_TRUE(click(w, "btnProximo"));
    EXPECT_EQ(w->pnlAcao->text(), QStringLiteral("ENVIO DE NFSE ->"));
    // Row 0 is A and row 2, read below, is C. Their stored environments 1 and 0 appear as
    // "Produção" and "Homologação".
    const QTreeWidgetItem* a = w->Lst_NF->topLevelItem(0);
    EXPECT_EQ(a->text(2), QStringLiteral("R$ 1.500,00"));
    EXPECT_EQ(a->text(4), QStringLiteral("Não Enviada"));
    EXPECT_EQ(a->text(5), QStringLiteral("Produção"));
    EXPECT_EQ(a->text(6), QStringLiteral("Sim"));
    EXPECT_EQ(w->Lst_NF->topLevelItem(2)->text(5), QStringLiteral("Homologação"));
    // Marking all and then inverting leaves no row checked, which is the state the "Executar"
    // below needs.
    ASSERT_TRUE(click(w, "btnMarcarTodos"));
    ASSERT_TRUE(click(w, "btnInverterSelecao"));
    EXPECT_TRUE(w->notasMarcadas().isEmpty());
    // Nothing checked: "Executar" does nothing and shows nothing.
    ASSERT_TRUE(click(w, "btnExecutar"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(servidor->requests().isEmpty());
}

TEST_P(TelaNotazz, CancellingInHomologationAndAnEmptyListAreRefusedOnTheFirstPage)
{
    auto* w = abre();
    escolhe(w, "rbCancelamento");
    escolhe(w, "rbHomologacao");
    ASSERT_TRUE(click(w, "btnProximo"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não é possível cancelar uma nota fiscal em ambiente de homologação"));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Information);
    // The refusal comes before the list is read, so D, which production would offer for
    // cancelling, is not there either.
    EXPECT_EQ(w->Lst_NF->topLevelItemCount(), 0);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tsOpcao);
    // F is in a state that can be sent, but its unit has no gateway, so a selection of F alone
    // leaves nothing to list.
    auto* v = abre({QStringLiteral("F")});
    ASSERT_TRUE(click(v, "btnProximo"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foram encontradas notas fiscais para a opção desejada."));
    EXPECT_EQ(v->PageControl1->currentWidget(), v->tsOpcao);
    EXPECT_FALSE(abaVisivel(v, v->tsNotas));
}

TEST_P(TelaNotazz, SendTransmitsTheCheckedInvoicesAndShowsTheReturnedLines)
{
    // Answers are used in the order of the requests: the first, with an id, goes to A and the
    // second, an error, to B.
    responde({HttpTestServer::Answer(200, "{\"id\":\"novo-A\"}"), HttpTestServer::Answer(200, "{\"statusProcessamento\":\"erro\"}")});
    auto* w = abre();
    ASSERT_TRUE(click(w, "btnProximo"));
    marca(w, {QStringLiteral("A"), QStringLiteral("B")});
    // Refusing the question must leave the wizard as it was: no request made and "Executar" still
    // enabled for the second try.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnExecutar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente transmitir as notas fiscais?\nAmbiente de envio : Produção"));
    EXPECT_TRUE(servidor->requests().isEmpty());
    EXPECT_TRUE(isEnabled(w, "btnExecutar"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnExecutar"));
    // One request for each checked invoice. C is listed too but unchecked, so it adds none.
    EXPECT_EQ(servidor->requests().size(), 2);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Algumas notas não foram enviadas. Verifique as informações na aba \"Mensagens de Retorno\"."));
    // The accepted numbers come first and the errors after them, with the gateway's body quoted
    // whole for B.
    EXPECT_EQ(w->memoRetorno->toPlainText(),
              QStringLiteral("============== NOTAS ENVIADAS COM SUCESSO ==============\nA\n"
                             "============== NOTAS COM ERROS ==============\n"
                             "Erro na emissão da nota fiscal nº: B. Erro API: {\"statusProcessamento\":\"erro\"}"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tsMensagens);
    // After a send the buttons of the notes page are locked, so the same selection can't be sent
    // twice from this window.
    for (const char* b : {"btnExecutar", "btnSairNotas", "btnVoltar"}) EXPECT_FALSE(isEnabled(w, b)) << b;
    EXPECT_EQ(coluna("A", "IdProcessamentoNotazz").toString(), QStringLiteral("novo-A"));
}

TEST_P(TelaNotazz, CancelAsksAboutPaidSlipsAndTheMotiveBeforeTheGateway)
{
    auto* w = abre();
    escolhe(w, "rbCancelamento");
    ASSERT_TRUE(click(w, "btnProximo"));
    EXPECT_EQ(w->pnlAcao->text(), QStringLiteral("CANCELAMENTO DE NFSE ->"));
    marca(w, {QStringLiteral("D")});
    // The slip is tied to the invoice through the account row: NumNf is 'D' and codigo_boleto is
    // 5. Both rows are written after the list was loaded, so the check has to read the database
    // when "Executar" is clicked.
    db().execBatch(QStringLiteral("INSERT INTO Rirod_Boleto (codigo_boleto, situacao) VALUES (5, 3);"
                                  "INSERT INTO Rirod_ContaPR (Numdoc, Tipo, Cliente, Valor_Or, NumNf, codigo_boleto) "
                                  "VALUES ('R', 'R', '11222333000181', 1500, 'D', 5);"));
    ASSERT_TRUE(click(w, "btnExecutar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Existe alguma nota fiscal que está associada a um boleto já QUITADO.\n"
                                                 "Cancelamento não permitido. Favor verificar as notas selecionadas."));
    // With the slip no longer in situation 3 the same click gets past the first check and reaches
    // the question about the missing motive.
    db().exec(QStringLiteral("UPDATE Rirod_Boleto SET situacao = 1"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnExecutar"));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Você não descreveu o motivo do cancelamento.")));
    EXPECT_TRUE(servidor->requests().isEmpty());
    responde({HttpTestServer::Answer(200, "{\"statusProcessamento\":\"sucesso\"}")});
    // A filled motive removes that question, so the next prompt is the confirmation itself.
    w->memoMotivoCancelamento->setPlainText(QStringLiteral("Valor errado"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnExecutar"));
    // The success message is the last prompt, which makes the confirmation the one before it.
    EXPECT_EQ(prompts.texts().at(prompts.texts().size() - 2), QStringLiteral("Deseja realmente cancelar as notas fiscais?\nAmbiente: Produção"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A solicitação de cancelamento foi enviada para Notazz com sucesso. \n"
                                                 "Consulte as notas para receber a confirmação de cancelamento da prefeitura."));
    EXPECT_TRUE(w->memoRetorno->toPlainText().startsWith(QStringLiteral("============== NOTAS CANCELADAS ==============\nD")));
    // The cancel list is read again: D is no longer in state 2.
    EXPECT_EQ(w->Lst_NF->topLevelItemCount(), 0);
    EXPECT_EQ(coluna("D", "motivo_cancelamento").toString(), QStringLiteral("Valor errado"));
}

TEST_P(TelaNotazz, TheLinksPageOpensOnlyHttpsLinks)
{
    auto* w = abre();
    escolhe(w, "rbLinks");
    ASSERT_TRUE(click(w, "btnProximo"));
    EXPECT_EQ(w->pnlAcao->text(), QStringLiteral("LINK DO PDF / XML ->"));
    // The default environment is production, whose links list holds B, D and G. The cancelled G
    // shows that a cancelled invoice keeps its links.
    marca(w, {QStringLiteral("G")});
    ASSERT_TRUE(click(w, "btnExecutar"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tsPDF);
    ASSERT_EQ(w->grdPDF->topLevelItemCount(), 1);
    EXPECT_EQ(w->grdPDF->topLevelItem(0)->text(2), QStringLiteral("Cancelada"));
    ASSERT_TRUE(click(w, "btnExibirPDF"));
    EXPECT_EQ(abertos, QStringList{QStringLiteral("https://docs.example/pdf/G")});
    ASSERT_TRUE(click(w, "btnExibirXML"));
    // Still one address: the http link of the XML reached the prompt and not the hook.
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O link da nota fiscal nº: G não é um endereço https e não será aberto."));
    // "Sair" of the notes page asks first.
    auto* v = abre();
    ASSERT_TRUE(click(v, "btnProximo"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(v, "btnSairNotas"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente cancelar a operação?"));
    // Answering No keeps the window open, and the same button followed by Yes closes it.
    EXPECT_TRUE(v->isVisible());
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(v, "btnSairNotas"));
    EXPECT_FALSE(v->isVisible());
}

// TEST_P bodies run only for the parameters an instantiation supplies, here the database engines.
LAVRIX_INSTANTIATE_DB_TEST(TelaNotazz);

} // namespace
} // namespace lavrix::test
