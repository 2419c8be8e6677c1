// Proposals: the closing and refusal rules and captions as tables, and the
// screen driven through its controls: the client's proposals, numbering and
// saving with the audit rows, a number taken, closing and refusing, the
// agenda's "PROP:" key in both directions.
#include "contracts/rules/propostas.h"
#include "contracts/screens/tform_propostas.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "telacontratostest.h"
#include "ui_common/telapropostas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// An empty text from impedimentoDesfecho means the step is allowed. "Fechada " with a trailing
// blank is still taken as closed, so the status is compared without its padding.
TEST(PropostasTest, ClosingAndRefusingRules)
{
    // fechar tells closing from refusing. The same closed or refused status blocks both, but the
    // message names the step that was tried.
    struct Caso {
        const char* status;
        bool fechar;
        const char* impedimento;
    } casos[] = {
        {"Ativa", true, ""},
        {"A Retomar", false, ""},
        {"Recusada", true, "Não se pode fechar uma proposta já fechada ou recusada"},
        {"Fechada ", true, "Não se pode fechar uma proposta já fechada ou recusada"},
        {"Fechada", false, "Não se pode Recusar uma proposta já fechada ou recusada"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(impedimentoDesfecho(QString::fromUtf8(c.status), c.fechar), QString::fromUtf8(c.impedimento)) << c.status;

    // A fixed moment lets the note be compared to the second.
    const QDateTime agora(QDate(2024, 5, 10), QTime(9, 30, 5));
    const DesfechoProposta f = desfechoProposta(true, QStringLiteral("Obs"), QStringLiteral("ana"), agora);
    EXPECT_EQ(f.status, QStringLiteral("Fechada"));
    EXPECT_EQ(f.fechamento, agora.date());
    EXPECT_EQ(f.operacao, QStringLiteral("Fechar"));
    // The note is added after the existing observations and replaces none of them.
    EXPECT_EQ(f.obs, QStringLiteral("Obs\r\n  ***Proposta fechada por ana em 10/05/2024 09:30:05"));
    const DesfechoProposta r = desfechoProposta(false, QStringLiteral("Obs"), QStringLiteral("ana"), agora);
    EXPECT_EQ(r.status, QStringLiteral("Recusada"));
    // Refusing leaves the closing date unset, while closing fills it with the day of agora.
    EXPECT_FALSE(r.fechamento);
    EXPECT_EQ(r.operacao, QStringLiteral("Recusar"));
    EXPECT_EQ(r.obs, QStringLiteral("ObsProposta Recusada por ana em 10/05/2024 09:30:05"));
}

TEST(PropostasTest, FiltersCaptionsAndAccess)
{
    EXPECT_TRUE(filtraStatusProposta(QStringLiteral("Providencias")));
    EXPECT_FALSE(filtraStatusProposta(QStringLiteral("Todos")));
    EXPECT_FALSE(filtraStatusProposta(QStringLiteral("A Retomar")));
    EXPECT_FALSE(filtraStatusProposta(QString()));
    // Status 1 reads as fulfilled whatever the execution text says, and 2 as "A Conf.". With
    // status 0 the execution text is shown, except "Criado", which gives an empty caption.
    struct Caso {
        int status;
        const char* execucao;
        const char* texto;
        const char* cumprimento;
    } casos[] = {{0, "Criado", "Ativo", ""},
                 {0, "Em andamento", "Ativo", "Em andamento"},
                 {1, "Criado", "Inativo", "Cumprido"},
                 {2, "", "Ativo", "A Conf."}};
    for (const Caso& c : casos) {
        EXPECT_EQ(statusPrazoProposta(c.status), QString::fromUtf8(c.texto));
        EXPECT_EQ(cumprimentoPrazoProposta(c.status, QString::fromUtf8(c.execucao)), QString::fromUtf8(c.cumprimento));
    }
    // The access codes are plain C strings, so STREQ is needed: EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(acessosPropostas(QStringLiteral("Dravik")).gravar, "C1");
    EXPECT_STREQ(acessosPropostas(QStringLiteral("Dravik")).ok, "P4");
    EXPECT_STREQ(acessosPropostas(QStringLiteral("Brisco")).apagar, "P4");
}

// The check asks for each value through a function, so it can run without the screen or its query.
// It returns the field at fault, or nothing when the required ones are filled.
TEST(PropostasTest, RequiredFieldsInOrder)
{
    // Two blanks in Descricao count as empty, although the value is present in the map.
    QVariantMap v{{"Cliente", "C1"}, {"Descricao", "  "}, {"P_Status", "Ativa"}, {"p_Versao", 1}, {"p_PrevisaoEntrega", QDate(2024, 5, 1)}};
    // Holds v by reference, so the changes made below are seen without building the function
    // again.
    const auto valor = [&v](const QString& c) { return v.value(c); };
    ASSERT_TRUE(campoObrigatorioVazioProposta(valor));
    EXPECT_STREQ(campoObrigatorioVazioProposta(valor)->rotulo, "Descricão");
    v["Descricao"] = "Consultoria";
    // A removed key makes v.value() return an invalid QVariant, which counts as empty just like
    // blank text.
    v.remove("p_Versao");
    EXPECT_STREQ(campoObrigatorioVazioProposta(valor)->campo, "p_Versao");
    v["p_Versao"] = 2;
    EXPECT_FALSE(campoObrigatorioVazioProposta(valor));
}

// Takes the place of the agenda and records how it was called, so a test can check what the screen
// asked for without opening another screen.
class AgendaPropostas : public core::AgendaPrazos {
public:
    void IniciaExt(const QString& cliente, const QString& advogado, int, int, const QString&, int prazo, const QString& modo,
                   const QString& pasta) override
    {
        // Keeps client, lawyer, deadline number, mode and folder in this order, parted by bars.
        // The parameters without a name are not recorded.
        chamadas << QStringList{cliente, advogado, QString::number(prazo), modo, pasta}.join(QLatin1Char('|'));
    }
    void LimpaFiltros(bool) override {}
    QStringList chamadas;
};

// Seeds three proposals, two of client C1 and one of C2, and replaces the agenda service with the
// recorder.
class PropostasTelaTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // The fixture shares ownership with the service registry, so the recorded calls can still
        // be read through agenda.
        agenda = std::make_shared<AgendaPropostas>();
        core::installService<core::AgendaPrazos>(agenda);
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana'), ('VEND', 'Vera')");
        db().exec("INSERT INTO Rirod_Tipo_Contato (Descricao, Percentual) VALUES ('Consultoria', 12.5)");
        // The numbers end in 7, 12 and 9. The new-number test counts on 12 being the highest, and
        // the repeated-number test on PC2404-9 belonging to another client.
        db().exec("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao, P_Status, P_vendedor, p_Versao, p_PrevisaoEntrega) VALUES "
                  "('C1', 'PC2403-7', 'Parecer', 'Ativa', 'VEND', 1, :d), "
                  "('C1', 'PC2404-12', 'Contrato', 'Recusada', 'VEND', 1, :d), "
                  "('C2', 'PC2404-9', 'Outro cliente', 'Ativa', 'VEND', 1, :d)",
                  {{"d", QDate(2024, 4, 1)}});
    }
    void TearDown() override
    {
        // The open screen goes first, while the database, the session and the agenda it works with
        // are still there.
        if (TForm_Propostas* t = TForm_Propostas::aberta()) delete t;
        // The registry outlives the test, so the recorder is taken out before another test can
        // find it.
        core::installService<core::AgendaPrazos>(nullptr);
        core::session().clear();
        TelaContratosTest::TearDown();
    }
    // Opens the screen by its registered name, as other screens do, and gives it the client before
    // it is shown. Returns null when the screen cannot be created, which the callers check first.
    TForm_Propostas* abre(const QString& cliente)
    {
        ui_common::TelaPropostas* tela = nullptr;
        QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_Propostas"), nullptr, tela);
        if (!w) return nullptr;
        tela->Inicia(cliente);
        return show(qobject_cast<TForm_Propostas*>(w));
    }
    // Makes the proposal the current record, which is the one the closing, refusing and deadline
    // buttons act on. False means the number is not in the list.
    bool seleciona(TForm_Propostas* w, const char* numero)
    {
        return w->qryPadrao->locate(QStringLiteral("p_numero"), QString::fromUtf8(numero));
    }
    int auditoria(const char* operacao)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Propostas' AND Operacao = :o", {{"o", operacao}}).toInt();
    }

    std::shared_ptr<AgendaPropostas> agenda;
};

// Follows one proposal from insertion to the saved row: number, type with its percentage, a save
// stopped by the missing description, then the save that goes through.
TEST_P(PropostasTelaTest, AClientsProposalIsNumberedAndSavedWithItsAuditRow)
{
    auto* w = abre("C1");
    ASSERT_TRUE(w);
    // Two of the three seeded proposals, as PC2404-9 belongs to C2.
    EXPECT_EQ(w->qryPadrao->recordCount(), 2);
    EXPECT_EQ(TForm_Propostas::clienteAtual(), QStringLiteral("C1"));
    EXPECT_FALSE(w->pnlNumerar->isVisible());
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_TRUE(w->pnlNumerar->isVisible());
    // Closing is disabled while the new proposal has not been saved.
    EXPECT_FALSE(isEnabled(w, "btnFechada"));
    ASSERT_TRUE(click(w, "btnNumerar"));
    // The sequence goes on from the highest number, 12, even though the year and month in front
    // change. In May 2024 the expected number would be PC2405-13.
    const QString esperado = QStringLiteral("PC") + QDate::currentDate().toString("yyMM") + QStringLiteral("-13");
    EXPECT_EQ(w->qryPadrao->value("p_numero").toString(), esperado);
    w->cbxTipo->setCurrentText(QStringLiteral("Consultoria"));
    // QComboBox sends activated for a choice made by the user and not for setCurrentText, so the
    // signal has to be sent by hand for the percentage to be filled in.
    emit w->cbxTipo->activated(w->cbxTipo->currentIndex());
    EXPECT_DOUBLE_EQ(w->qryPadrao->value("P_Porcentagem").toDouble(), 12.5);
    // The description is required.
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("O campo Descricão é obrigatório. Favor verificar."));
    type(w, "edtDescricao", "Due diligence");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Propostas WHERE p_numero = :n", {{"n", esperado}}).toString(), "C1");
    // The test sets no status, so "Ativa" is what the insertion itself gives.
    EXPECT_EQ(scalar("SELECT P_Status FROM Rirod_Propostas WHERE p_numero = :n", {{"n", esperado}}).toString(), "Ativa");
    EXPECT_EQ(auditoria("Inserir"), 1);
    EXPECT_EQ(w->qryPadrao->recordCount(), 3);  // searched again
    // The search after the save brings the list to three and leaves the new proposal as the
    // current record.
    EXPECT_EQ(w->qryPadrao->value("p_numero").toString(), esperado);
}

// The typed number belongs to a proposal of C2 while the screen is on C1, so numbers are unique
// across clients.
TEST_P(PropostasTelaTest, ATypedNumberAlreadyUsedStopsTheSave)
{
    auto* w = abre("C1");
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtNumero", "PC2404-9");
    type(w, "edtDescricao", "Repetida");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("ja existe proposta com este número."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Propostas").toInt(), 3);
    // The record stays in edit mode, so the user can correct the number without typing the rest
    // again.
    EXPECT_TRUE(w->qryPadrao->isEditing());
    EXPECT_EQ(auditoria("Inserir"), 0);
}

// A refused proposal gets the message and no audit row. The active one is first kept by answering
// No to the refusal, then closed by answering Yes.
TEST_P(PropostasTelaTest, ClosingARefusedProposalIsRefusedAndAnActiveOneCloses)
{
    auto* w = abre("C1");
    ASSERT_TRUE(seleciona(w, "PC2404-12"));
    click(w, "btnFechada");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não se pode fechar uma proposta já fechada ou recusada"));
    EXPECT_EQ(auditoria("Fechar"), 0);
    EXPECT_EQ(scalar("SELECT P_Status FROM Rirod_Propostas WHERE p_numero = 'PC2404-12'").toString(), "Recusada");

    ASSERT_TRUE(seleciona(w, "PC2403-7"));
    // The answer has to be ready before the click, because the question is asked while the click
    // is still being handled.
    prompts.answer(ui::Answer::No);
    click(w, "btnRecusada");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Confirm a Recusa desta proposta?"));
    EXPECT_EQ(scalar("SELECT P_Status FROM Rirod_Propostas WHERE p_numero = 'PC2403-7'").toString(), "Ativa");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnFechada"));
    EXPECT_EQ(scalar("SELECT P_Status FROM Rirod_Propostas WHERE p_numero = 'PC2403-7'").toString(), "Fechada");
    // The screen uses the real clock here, so the text is compared only up to the date.
    EXPECT_TRUE(scalar("SELECT p_OBS FROM Rirod_Propostas WHERE p_numero = 'PC2403-7'").toString().contains("  ***Proposta fechada por ana em "));
    EXPECT_EQ(scalar("SELECT p_previsaofechamento FROM Rirod_Propostas WHERE p_numero = 'PC2403-7'").toDate(), QDate::currentDate());
    EXPECT_EQ(auditoria("Fechar"), 1);
}

// A deadline belongs to a proposal through its folder, "PROP:" followed by the number. The test
// goes from the proposal to the agenda and then opens the proposal by its number.
TEST_P(PropostasTelaTest, TheAgendaIsReachedAndReachesTheProposalByNumber)
{
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, P_Cliente, Advogado, Data_Prazo, Status, Ag_StatusExecucao, Obs) VALUES "
              "('PROP:PC2403-7', 'C1', 'A', :d, 1, 'Criado', 'Retorno da proposta')",
              {{"d", QDateTime(QDate(2024, 4, 5), QTime(0, 0))}});
    auto* w = abre("C1");
    ASSERT_TRUE(seleciona(w, "PC2403-7"));
    ASSERT_TRUE(click(w, "btnNovoPrazo"));
    // For a new deadline the screen passes the client, the seller as the lawyer, 0 as the deadline
    // number and the proposal's key as the folder.
    EXPECT_EQ(agenda->chamadas, QStringList{"C1|VEND|0|inserir|PROP:PC2403-7"});
    ASSERT_EQ(w->grdAgenda->rowCount(), 1);
    // The seeded deadline has status 1, which the caption rules show as "Inativo" and "Cumprido"
    // even with the execution text "Criado".
    EXPECT_EQ(w->grdAgenda->item(0, 2)->text(), QStringLiteral("Inativo"));
    EXPECT_EQ(w->grdAgenda->item(0, 3)->text(), QStringLiteral("Cumprido"));
    // abrePrazoDaLista opens the current row of the grid, so one has to be set first.
    w->grdAgenda->setCurrentCell(0, 0);
    w->abrePrazoDaLista();
    // The table holds a single deadline, so the highest key is the one in the grid. It is passed
    // on with client, lawyer and folder left empty.
    const int ident = scalar("SELECT MAX(Ident) FROM Rirod_Agenda_table").toInt();
    EXPECT_EQ(agenda->chamadas.last(), QStringLiteral("||%1|prazoPasta|").arg(ident));

    // The owner key: every status, the number, one instance.
    w->cbxPesqStatus->setCurrentText(QStringLiteral("Recusada"));
    ui_common::TelaPropostas* tela = nullptr;
    QWidget* outra = ui_common::createScreenWith(QStringLiteral("TForm_Propostas"), nullptr, tela);
    // Asking for the screen again returns the one already open, so the filter chosen above is
    // still set when AbreProposta runs.
    EXPECT_EQ(outra, w);
    tela->AbreProposta(QStringLiteral("PC2403-7"), QStringLiteral("C1"));
    // PC2403-7 is active and the filter said "Recusada", so finding it shows that opening by
    // number sets the filter aside.
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(w->qryPadrao->value("Descricao").toString(), QStringLiteral("Parecer"));
}

LAVRIX_INSTANTIATE_DB_TEST(PropostasTelaTest);

} // namespace
