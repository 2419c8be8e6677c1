// The consultive folder screen: the opening entry of other screens, the
// search over consultive folders with the profile and record rules, the
// folder save and deletion, the movements with decisions and the client
// flag, the mandatory time sheet and the agenda's deadline compliance.
#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "folders_quick/consultive/regraspastaconsultivo.h"
#include "folders_quick/consultive/tfrmpastasimplificada_consultivo.h"
#include "partestest.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "segurancafalsa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::TfrmPastaSimplificada_Consultivo;

namespace {

using test::SegurancaFalsa;


// One rule per key: the values listed.
class PerfilFalso : public core::RegrasPerfil {
public:
    // A key that is absent means no restriction, while a key with an empty list permits nothing.
    // Both methods below keep that difference.
    QHash<QString, QStringList> regras;
    // Values are compared literally here: with "M%" listed, "M1" is not permitted. Pattern
    // matching has to come from the code under test.
    bool PermitePerfilRegra(const QString& chave, const QString& valor) override
    {
        return !regras.contains(chave) || regras.value(chave).contains(valor);
    }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        // The empty optional stands for "no rule". An empty list would instead be a rule that
        // allows no value.
        if (!regras.contains(chave)) return std::nullopt;
        return regras.value(chave);
    }
};

// Stands in for the folder data service with fixed answers. A test changes codigosFT to make a
// movement code need a time sheet, and restricoes to make the deletion check fail; the other
// answers are negative or do nothing.
class DadosFalsos : public core::DadosPastas {
public:
    QStringList codigosFT;
    QString restricoes;
    bool VerificaAlertaCodMov(const QString& codMov, const QString& tipo) override
    {
        return tipo == QLatin1String("FT") && codigosFT.contains(codMov);
    }
    bool SetorTemCausaPedir(const QString&) override { return false; }
    bool CausaPedirTemCausaReal(const QVariant&) override { return false; }
    bool ObjetoTemDecisao(const QString&) override { return false; }
    bool VerificaDependenciasPasta(const QString&, QString& mensagem) override
    {
        // The message is written in both outcomes, and an empty one means the folder may be
        // deleted.
        mensagem = restricoes;
        return restricoes.isEmpty();
    }
    void AbreListaTrabalhista(const QString&) override {}
    db::RecordSet* dataset(const QString&) const override { return nullptr; }
};

// Records each mandatory entry, with the prompts shown before it.
class FichasFalsas : public core::FichaTempoMovimentacao {
public:
    explicit FichasFalsas(test::ScriptedPrompts& p) : prompts(p) {}
    QList<core::EntradaFichaTempoMovimentacao> entradas;
    QString avisoAntes;
    test::ScriptedPrompts& prompts;
    core::ResultadoFichaTempo EntradaObrigatoria(const core::EntradaFichaTempoMovimentacao& e) override
    {
        entradas << e;
        // Copying the last prompt at the moment of the call lets a test prove that the warning
        // came before the entry, not merely that both happened.
        avisoAntes = prompts.lastText();
        return core::ResultadoFichaTempo::Gravada;
    }
};

class PastaConsultivoTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        // Returning from the base SetUp does not stop this one. If the base skipped or failed
        // there may be no database, and the inserts below must not run.
        if (IsSkipped() || HasFatalFailure()) return;
        // Services are held outside the fixture, so one installed by an earlier test would
        // otherwise still answer here.
        limpaServicos();
        dados = std::make_shared<DadosFalsos>();
        core::installService<core::DadosPastas>(dados);
        folders_quick::registraTelaPastaConsultivo();
        // pasta() writes every folder for client CLI, so this row has to exist first. M1 is marked
        // as shown to the client and M2 is not, a difference the client flag test relies on.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                  "('CLI', 'Cliente', 'Cliente Ltda', 'C', 'Ativo', 'CLI')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, MostraCli) VALUES ('M1', 'Parecer', 1), ('M2', 'Reunião', 0)");
        core::datamGer().RefreshSistema();
    }
    // GoogleTest calls TearDown even after SetUp returned early, so these steps also run when
    // nothing was installed or registered.
    void TearDown() override
    {
        limpaServicos();
        ui_common::unregisterScreen(QStringLiteral("TfrmPastaSimplificada_Consultivo"));
        ParteTest::TearDown();
    }
    void limpaServicos()
    {
        core::installService<core::SegurancaRegistro>(nullptr);
        core::installService<core::RegrasPerfil>(nullptr);
        core::installService<core::DadosPastas>(nullptr);
        core::installService<core::FichaTempoMovimentacao>(nullptr);
    }
    // The default form number 3 is the one the screen lists and gives to its own new folders.
    // Passing 0 makes a folder its search must leave out.
    void pasta(const QString& codigoComp, int idForm = 3, const QString& setor = QStringLiteral("01"),
               const QString& status = QStringLiteral("Ativa"))
    {
        // The code is split at its last dash, so "XA-1" is stored as code "XA" and number "1".
        const int traco = codigoComp.lastIndexOf(QLatin1Char('-'));
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Setor, IDForm, StatusPrc) "
                  "VALUES (:cc, :c, :n, 'CLI', :s, :setor, :f, 'Ativo')",
                  {{"cc", codigoComp}, {"c", codigoComp.left(traco)}, {"n", codigoComp.mid(traco + 1)}, {"s", status},
                   {"setor", setor}, {"f", idForm}});
    }
    // Opens the screen as other screens do, by its registered name and an entry text. The result
    // may be an instance already open, or null when the entry is refused, so callers compare or
    // check the pointer.
    TfrmPastaSimplificada_Consultivo* abre(const QString& entrada)
    {
        auto* w = qobject_cast<TfrmPastaSimplificada_Consultivo*>(
            ui_common::createScreen(QStringLiteral("TfrmPastaSimplificada_Consultivo"), nullptr, entrada));
        return w ? show(w) : nullptr;
    }
    bool clica(QWidget* w, const char* botao)
    {
        auto* b = find<QPushButton>(w, QString::fromLatin1(botao));
        auto* abas = find<QTabWidget>(w, "pgcPasta");
        if (!b || !abas) return false;
        // Controls on a tab page that is not current are hidden. The page holding the button is
        // brought forward first; a button outside the tabs leaves the current page as it is.
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(b)) abas->setCurrentIndex(i);
        return click(w, QString::fromLatin1(botao));
    }
    // A movement of the current folder, saved through the screen.
    void novaMovimentacao(TfrmPastaSimplificada_Consultivo* w, const char* codMov)
    {
        ASSERT_TRUE(clica(w, "bbtInsere"));
        ASSERT_TRUE(w->qryProcMov->isEditing());
        w->qryProcMov->setValue("CodMov", QString::fromLatin1(codMov));
        // The outcome is not checked, because some tests expect this save to be refused. The
        // ASSERTs above leave only this helper, so callers have to check the result themselves.
        clica(w, "bbtGravar");
    }
    // A NULL result reads as 0 here. Tests that must tell the two apart call scalar() and check
    // isNull().
    int conta(const char* sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }

    // Shared with the installed service, so a change made by a test after SetUp is seen by the
    // screen at its next call.
    std::shared_ptr<DadosFalsos> dados;
};

// --- opening ---

TEST_P(PastaConsultivoTest, OpeningListsEveryMatchAndMakesTheExactCodeCurrent)
{
    // Each of the four consultive codes contains "A-1", and "0A-1" sorts before the exact one. A
    // screen that simply stayed on the first row would fail the check of the current folder.
    pasta("0A-1");
    pasta("A-1");
    pasta("A-10");
    pasta("XA-1");
    pasta("A-100", 0); // not consultive
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    QStringList codigos;
    for (int i = 0; i < w->qryPastas->recordCount(); ++i) codigos << w->qryPastas->valueAt(i, "Codigo_Comp").toString();
    EXPECT_EQ(codigos, (QStringList{"0A-1", "A-1", "A-10", "XA-1"}));
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), "A-1");
    EXPECT_TRUE(prompts.records().isEmpty()); // "Limpar" emptied the status, the code is a filter
}

TEST_P(PastaConsultivoTest, CallersVariants)
{
    pasta("A-1");
    pasta("B-1", 3, "01", "Inativa");
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    // The text "x" is a marker: it must survive the entry ending in MD, which keeps the filters.
    // It is cleared before the next entry, whose current folder is checked, since pasta() writes
    // no description that could match.
    find<QLineEdit>(w, "edtDescricaoPes")->setText("x");
    find<QComboBox>(w, "cbStatus")->setCurrentText("Inativa");

    // Keeping the filters of the open screen (the status among them).
    EXPECT_EQ(abre("AbrePasta(B-1;MD)"), w);
    EXPECT_EQ(find<QLineEdit>(w, "edtDescricaoPes")->text(), "x");
    EXPECT_EQ(find<QTabWidget>(w, "pgcPasta")->currentWidget()->objectName(), "tbsPasta");
    find<QLineEdit>(w, "edtDescricaoPes")->clear();
    EXPECT_EQ(abre("AbrePasta(B-1;M)"), w);
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), "B-1");

    // The billed-folder column refuses while the screen is open.
    EXPECT_EQ(abre("AbrePasta(A-1;R)"), nullptr);
    EXPECT_EQ(prompts.lastText(), "Por favor, encerre a operação com a tela de Pastas (Consultivo) e tente novamente.");

    // The time-sheet screen's fresh instance; the first one stays as it is.
    auto* nova = abre("AbrePasta(A-1;N)");
    ASSERT_TRUE(nova);
    EXPECT_NE(nova, w);
    // The new instance replaces the first as the one instancia() returns, yet both remain open
    // with their own current folder.
    EXPECT_EQ(TfrmPastaSimplificada_Consultivo::instancia(), nova);
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), "B-1");
    EXPECT_EQ(nova->qryPastas->value("Codigo_Comp").toString(), "A-1");
}

// --- search ---

TEST_P(PastaConsultivoTest, SearchEdgeCases)
{
    pasta("A-1");
    // The update has no WHERE, so it must run while A-1 is the only folder. A-2 is added
    // afterwards and has neither an opposing party nor an entry date.
    db().exec("UPDATE Rirod_Pastas SET OutraParte = 'Banco d''Oeste', Dt_Cad = :d", {{"d", QDateTime(QDate(2024, 3, 5), QTime(10, 0))}});
    pasta("A-2");
    auto* w = show(new TfrmPastaSimplificada_Consultivo);
    clica(w, "btnProcurar"); // default "Ativa": no question
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(w->qryPastas->recordCount(), 2);

    // Clearing also removes the default status, so the next search has no condition at all and has
    // to ask.
    clica(w, "btnLimpar");
    prompts.answer(ui::Answer::No);
    clica(w, "btnProcurar");
    EXPECT_EQ(prompts.lastText(), "Nenhum filtro informado. Todas as pastas serão selecionadas. Deseja continuar?");

    // The question and the result are separate matters. "%" in the contract field still brings the
    // question, yet its condition is applied: no folder has a contract, so the list is empty
    // instead of holding both.
    const struct {
        const char* campo;
        QString valor;
        bool pergunta; // nothing narrows up to the other party
        int esperado;
    } casos[] = {
        {"edtOutraPartePes", "d'oeste", false, 1},
        {"edtDataEntradaDe", "05/03/2024", true, 2}, // only the first date: no date condition
        {"edtNumeroPasta", "A-", false, 2},
        {"edtContratoPes", "%", true, 0},
    };
    for (const auto& c : casos) {
        clica(w, "btnLimpar");
        find<QLineEdit>(w, c.campo)->setText(c.valor);
        prompts.clear();
        if (c.pergunta) prompts.answer(ui::Answer::Yes);
        clica(w, "btnProcurar");
        EXPECT_EQ(prompts.records().size(), c.pergunta ? 1 : 0) << c.campo;
        EXPECT_EQ(w->qryPastas->recordCount(), c.esperado) << c.campo;
    }
    // The same day at both ends must include A-1, entered at 10:00, so the end date covers the
    // whole day. The number "A" fits both folders and avoids the question; the date alone excludes
    // A-2.
    clica(w, "btnLimpar");
    find<QLineEdit>(w, "edtDataEntradaDe")->setText("05/03/2024");
    find<QLineEdit>(w, "edtDataEntradaAte")->setText("05/03/2024");
    find<QLineEdit>(w, "edtNumeroPasta")->setText("A");
    clica(w, "btnProcurar");
    ASSERT_EQ(w->qryPastas->recordCount(), 1);
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), "A-1");
}

TEST_P(PastaConsultivoTest, UserWithRecordAndSectorRulesSeesAndChangesOnlyHisFolders)
{
    pasta("A-1", 3, "01");
    pasta("A-2", 3, "02");
    pasta("A-3", 3, "01");
    auto* w = show(new TfrmPastaSimplificada_Consultivo);
    clica(w, "btnProcurar");
    EXPECT_EQ(w->qryPastas->recordCount(), 3); // the first user: no rules

    // The screen is already open when the services arrive, so the rules must be looked up at each
    // search. Sector "01" removes A-2 and the record rule hides A-3, which leaves A-1.
    auto perfil = std::make_shared<PerfilFalso>();
    perfil->regras.insert(core::TipoRegraPerfil(0), {"01"});
    core::installService<core::RegrasPerfil>(perfil);
    auto seg = std::make_shared<SegurancaFalsa>();
    seg->ocultas << "A-3";
    core::installService<core::SegurancaRegistro>(seg);
    clica(w, "btnLimpar");
    clica(w, "btnProcurar"); // the sector rule narrows: no question
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_EQ(w->qryPastas->recordCount(), 1);
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), "A-1");

    // A folder listed before the rule took effect cannot be changed.
    seg->ocultas << "A-1";
    clica(w, "btnLimpaTipo");
    EXPECT_FALSE(w->qryPastas->isEditing());
    EXPECT_EQ(prompts.lastText(), "Pasta bloqueada");
}

// --- folder ---

TEST_P(PastaConsultivoTest, InsertFromAnEmptyListWritesTheCodeIntoTheNumberFilter)
{
    auto* w = show(new TfrmPastaSimplificada_Consultivo);
    find<QLineEdit>(w, "edtNumeroPasta")->setText("outro");
    ASSERT_TRUE(clica(w, "BtInsere"));
    w->qryPastas->setValue("Cliente", "CLI");
    w->qryPastas->setValue("Setor", "01");
    // Values set through the record set move no focus, so the exit handler that numbers the folder
    // is called by hand.
    w->dbeClienteExit(); // numbers the new folder
    const QString codigo = w->qryPastas->value("Codigo_Comp").toString();
    ASSERT_TRUE(codigo.startsWith("CLI-")) << codigo.toStdString();
    clica(w, "BTgrava");
    ASSERT_FALSE(w->qryPastas->isEditing()) << prompts.lastText().toStdString();
    // The old filter "outro" would not find the new folder. With the new code in its place, the
    // folder stays listed and current after the save.
    EXPECT_EQ(find<QLineEdit>(w, "edtNumeroPasta")->text(), codigo);
    EXPECT_EQ(conta("SELECT IDForm FROM Rirod_Pastas WHERE Codigo_Comp = :c", {{"c", codigo}}), 3);
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), codigo);
}

TEST_P(PastaConsultivoTest, SectorNumberingNeedsTheSector)
{
    db().exec("UPDATE Rirod_Default_ SET usa_sigla_centro = 1");
    // SetUp has already loaded the system settings, so the changed row counts only after this
    // reload.
    core::datamGer().RefreshSistema();
    auto* w = show(new TfrmPastaSimplificada_Consultivo);
    ASSERT_TRUE(clica(w, "BtInsere"));
    w->qryPastas->setValue("Setor", QVariant());
    w->qryPastas->setValue("Cliente", "CLI");
    w->dbeClienteExit(); // with usa_sigla_centro the client does not number
    // The client is filled in but the sector is not, so no code may be given yet. The save then
    // refuses and leaves the record in edit for the sector to be entered.
    EXPECT_TRUE(w->qryPastas->value("Codigo").isNull());
    clica(w, "BTgrava");
    EXPECT_EQ(prompts.lastText(), "É utilizado o Setor na numeração de pasta. Informe-o antes de prosseguir!");
    EXPECT_TRUE(w->qryPastas->isEditing());
}

TEST_P(PastaConsultivoTest, LeavingTheSectorWhileBrowsingChangesNothing)
{
    pasta("A-1");
    // A value has to be there for its clearing to show. Leaving the sector field while browsing
    // must neither start an edit nor touch it; in edit the same call sets it to NULL, even with
    // the sector unchanged.
    db().exec("UPDATE Rirod_Pastas SET P_ID_CLP_ID = 5");
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    w->dbeSetorExit();
    EXPECT_FALSE(w->qryPastas->isEditing());
    EXPECT_EQ(w->qryPastas->value("P_ID_CLP_ID").toInt(), 5);
    EXPECT_TRUE(prompts.records().isEmpty());
    w->qryPastas->edit();
    w->dbeSetorExit();
    EXPECT_TRUE(w->qryPastas->value("P_ID_CLP_ID").isNull());
}

TEST_P(PastaConsultivoTest, DeletionFollowsTheDependencyCheckOrTheParameter)
{
    pasta("A-1");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('A-1', 'M1')");
    // A non-empty text makes the fake dependency check fail, and the screen appends that same text
    // to its message.
    dados->restricoes = "Movimentações: 1";
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    clica(w, "Btapaga");
    EXPECT_EQ(prompts.lastText(), "Não foi permitido excluir a pasta devido as seguintes restrições : \rMovimentações: 1");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);

    // The dependency service still reports its restriction. The parameter alone lets the deletion
    // through, at the price of two confirmations, and the movements go with the folder. Setting it
    // also empties the parameter cache, so the open screen sees the new value.
    parametro("PermiteExcluirPastaComRegistro", true);
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    clica(w, "Btapaga");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    EXPECT_TRUE(prompts.texts().contains("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos por segurança. "
                                         "Se desejar, apague-os manualmente."));
}

// --- movements ---

TEST(PastaConsultivoFlag, DeadlineFlags)
{
    const QDate hoje(2025, 6, 10);
    // The notice limit is exclusive: with 5 days of notice, a deadline 2 days ahead gives "ATRA"
    // and one exactly 5 days ahead gives nothing. Status 2 and status 1 win over the date, so an
    // overdue deadline with status 2 shows "CONF", not "**".
    const struct {
        QVariant status;
        QDate prazo;
        int aviso;
        const char* flag;
    } casos[] = {
        {0, hoje.addDays(-1), 0, "**"}, {0, hoje, 0, "->"},         {0, hoje.addDays(2), 5, "ATRA"},
        {0, hoje.addDays(5), 5, ""},    {2, hoje.addDays(-1), 0, "CONF"}, {1, hoje, 0, "INAT"},
        {QVariant(), hoje.addDays(9), 0, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(folders_quick::FlagPrazo(c.status, c.prazo, c.aviso, hoje), QString::fromLatin1(c.flag))
            << c.prazo.toString().toStdString();
}

TEST_P(PastaConsultivoTest, DeadlineListsCarryTheirFlags)
{
    pasta("A-1");
    // The real date is needed here, because the screen works out today by itself; the function
    // test above passes a fixed day instead.
    const QDateTime hoje(QDate::currentDate(), QTime(9, 0));
    db().exec("INSERT INTO Rirod_Agenda_Table (Pasta, Mov, Data_Prazo, Status, Aviso_dias, AG_tipo) VALUES "
              "('A-1', 0, :ontem, 0, 0, 0), ('A-1', 0, :hoje, 0, 0, 0), ('A-1', 0, :depois, 0, 5, 0), ('A-1', 0, :ontem, 2, 0, 0)",
              {{"ontem", hoje.addDays(-1)}, {"hoje", hoje}, {"depois", hoje.addDays(2)}});
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    QStringList flags;
    for (int i = 0; i < w->TPrazoPasta->recordCount(); ++i) flags << w->TPrazoPasta->valueAt(i, "Flag").toString();
    // Sorting takes the row order out of the comparison, so only the set of flags is checked.
    flags.sort();
    EXPECT_EQ(flags, (QStringList{"**", "->", "ATRA", "CONF"}));
}

TEST_P(PastaConsultivoTest, SavingWithoutACodeIsRefusedFirst)
{
    pasta("A-1");
    core::session().access = QStringLiteral("V1"); // no right to change a movement
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    ASSERT_TRUE(clica(w, "bbtInsere"));
    clica(w, "bbtGravar");
    // The missing code has to be reported even though the user also lacks the right, which fixes
    // the order of the two checks.
    EXPECT_EQ(prompts.lastText(), "Favor selecionar a movimentação.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
}

TEST_P(PastaConsultivoTest, LinkedDecisionsAreOfferedAndRequired)
{
    pasta("A-1");
    db().exec("UPDATE Rirod_CodMov SET obriga_decisao = 1 WHERE Codigo = 'M1'");
    // D4 is not linked to M1, and "G." is a group, marked by its final dot. Without a movement
    // code the list holds the four leaf decisions; with M1 it holds the three linked ones.
    db().exec("INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('D1', 'Um'), ('D2', 'Dois'), ('D3', 'Três'), ('D4', 'Quatro'), "
              "('G.', 'Grupo')");
    db().exec("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('M1', 'D1'), ('M1', 'D2'), ('M1', 'D3')");
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->qryDecisao->recordCount(), 4); // no code: the leaf decisions
    novaMovimentacao(w, "M1");
    EXPECT_EQ(prompts.lastText(), "Favor preencher a Decisão!");
    EXPECT_TRUE(w->qryProcMov->isEditing());
    EXPECT_EQ(w->qryDecisao->recordCount(), 3);
    w->qryProcMov->setValue("Descisao", "D2");
    clica(w, "bbtGravar");
    EXPECT_FALSE(w->qryProcMov->isEditing());
    EXPECT_EQ(scalar("SELECT Descisao FROM Rirod_ProcMov").toString(), "D2");
}

TEST_P(PastaConsultivoTest, ClientFlagFollowsTheCodeAtEverySave)
{
    pasta("A-1");
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    novaMovimentacao(w, "M1");
    EXPECT_EQ(conta("SELECT MCliente FROM Rirod_ProcMov"), 1);
    w->qryProcMov->edit();
    w->qryProcMov->setValue("CodMov", "M2");
    clica(w, "bbtGravar");
    EXPECT_EQ(conta("SELECT MCliente FROM Rirod_ProcMov"), 0);
    // The code table changes behind the screen, and the edit below touches only the description.
    // The flag can become 1 again only if the save reads the table anew rather than when the code
    // changes.
    db().exec("UPDATE Rirod_CodMov SET MostraCli = 1 WHERE Codigo = 'M2'");
    w->qryProcMov->edit();
    w->qryProcMov->setValue("Descricao", "outra");
    clica(w, "bbtGravar");
    EXPECT_EQ(conta("SELECT MCliente FROM Rirod_ProcMov"), 1);
}

TEST_P(PastaConsultivoTest, TimeSheetCodeAsksForOneEntryOfTheNewMovement)
{
    pasta("A-1");
    // Both values come back in the entry, 2 as tipoEntrada and C1 as conta, which shows that they
    // are read from the folder.
    db().exec("UPDATE Rirod_Pastas SET GeraFt = 2, PRConta = 'C1'");
    dados->codigosFT << "M1";
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    // Not installed yet: the user is told, the movement stays saved.
    novaMovimentacao(w, "M1");
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
    // The movement is saved before the time sheet is asked for, so an absent service must not undo
    // it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);

    auto fichas = std::make_shared<FichasFalsas>(prompts);
    core::installService<core::FichaTempoMovimentacao>(fichas);
    novaMovimentacao(w, "M2"); // no time sheet for this code
    EXPECT_TRUE(fichas->entradas.isEmpty());
    novaMovimentacao(w, "M1");
    ASSERT_EQ(fichas->entradas.size(), 1);
    // Three movements exist by now, and the highest key belongs to the last one saved. The entry
    // must name that one, and it must also still be the current row.
    const int nova = scalar("SELECT MAX(Ident) FROM Rirod_ProcMov").toInt();
    EXPECT_EQ(fichas->entradas[0].movimentacao, nova);
    EXPECT_EQ(fichas->entradas[0].pasta, "A-1");
    EXPECT_EQ(fichas->entradas[0].tipoEntrada, 2);
    EXPECT_EQ(fichas->entradas[0].conta, "C1");
    EXPECT_EQ(fichas->entradas[0].setor, "01");
    EXPECT_EQ(fichas->avisoAntes.toStdString(), "*** ATENÇÃO ***\nFavor inserir a Ficha Tempo da movimentação.");
    EXPECT_EQ(w->qryProcMov->value("Ident").toInt(), nova);
}

TEST(PastaConsultivoCodigos, CodesOfferedWhileDroppedDown)
{
    using folders_quick::CodigoMovLista;
    // M2 shows that status is compared without regard to case, and M3 that a plain "A" counts as
    // active. M6 is inactive and of another sector, yet it is offered, because an empty folder
    // sector switches both filters off.
    const struct {
        CodigoMovLista codigo;
        bool vinculo;
        const char* setor;
        bool oferecido;
    } casos[] = {
        {{"M1", "Ativo", ""}, false, "01.02", true},
        {{"M2", "ativo", "01.02.03"}, false, "01.02", true},  // begins with the sector
        {{"M3", "A", "01."}, false, "01.02", true},           // a group above the sector
        {{"M4", "Ativo", "02"}, false, "01.02", false},       // another sector
        {{"M5", "Inativo", ""}, false, "01.02", false},
        {{"M6", "Inativo", "02"}, false, "", true},           // no folder sector: no filter
        {{"M7", "Inativo", ""}, true, "01.02", false},        // with the sector links: active codes only
        {{"M8", "ATIVO", "02"}, true, "01.02", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(folders_quick::CodigoMovOferecido(c.codigo, c.vinculo, QString::fromLatin1(c.setor)), c.oferecido)
            << c.codigo.codigo.toStdString();
    // Each group above the sector ends in its dot, and the sector itself is not among them:
    // "01.02.3" gives "01." and "01.02.".
    EXPECT_EQ(folders_quick::GruposAcimaSetor("01.02.3"), (QStringList{"01.", "01.02."}));
    // "%" stands for any run of characters and "_" for exactly one, and the pattern must cover the
    // whole code. So "XM1" fails at the start and "M.1" is one character too long for "M_".
    EXPECT_TRUE(folders_quick::CorrespondeLike("M10", "M%"));
    EXPECT_TRUE(folders_quick::CorrespondeLike("M1", "M_"));
    EXPECT_FALSE(folders_quick::CorrespondeLike("XM1", "M%"));
    EXPECT_FALSE(folders_quick::CorrespondeLike("M.1", "M_"));
}

TEST_P(PastaConsultivoTest, ProfileRuleNarrowsTheCodeListOnlyWhileOpen)
{
    pasta("A-1");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('X9', 'Outro')");
    auto perfil = std::make_shared<PerfilFalso>();
    perfil->regras.insert(core::TipoRegraPerfil(13), {"M%"});
    core::installService<core::RegrasPerfil>(perfil);
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    // The cast is unchecked and relies on dblCodMov being created as a ListaRestrita. A control
    // that is not found stays null through the cast and stops at the ASSERT.
    auto* lista = static_cast<ui_common::ListaRestrita*>(find<QComboBox>(w, "dblCodMov"));
    ASSERT_TRUE(lista);
    QStringList oferecidos = lista->chavesOferecidas();
    // The blank entry of the list is not a code, so it is left out of the comparison.
    oferecidos.removeAll(QString());
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{"M1", "M2"}));
    EXPECT_EQ(w->qryCodMov->recordCount(), 3); // the list itself keeps every code
}

TEST_P(PastaConsultivoTest, SecurityEditorNeedsItsRight)
{
    pasta("A-1");
    auto* w = abre("Procurar(A-1)");
    ASSERT_TRUE(w);
    // The right is read at the click, since it changes while the screen is open. With P8 the click
    // passes the check and arrives at the notice that the function is unavailable; with P7 it must
    // not get that far.
    core::session().access = QStringLiteral("P7");
    clica(w, "btnSeguranca");
    EXPECT_NE(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
    prompts.clear();
    core::session().access = QStringLiteral("P8");
    clica(w, "btnSeguranca");
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

// --- deadline compliance ---

class CumprimentoTest : public PastaConsultivoTest {
protected:
    int prazoComDocumentos()
    {
        pasta("A-1");
        // Its code begins with the one being opened, so it shows whether the compliance opens the
        // exact folder or merely the first match.
        pasta("A-10");
        const int prazo = scalar("INSERT INTO Rirod_Agenda_Table (Pasta, Mov, Data_Prazo, Status, AG_tipo) VALUES "
                                 "('A-1', 0, :d, 0, 0) RETURNING Ident",
                                 {{"d", QDateTime::currentDateTime()}})
                              .toInt();
        // Documents 11 and 12 belong to the deadline, and 13 to another record with key 999. The
        // key column holds text, so the number is bound as a string.
        db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) VALUES (11, 'Agenda', :p), (12, 'Agenda', :p), "
                  "(13, 'Agenda', '999')",
                  {{"p", QString::number(prazo)}});
        return prazo;
    }
    TfrmPastaSimplificada_Consultivo* cumpre(int prazo, int* fechou)
    {
        auto* w = abre("AbrePasta(A-1;DL)");
        if (!w) return nullptr;
        ui_common::CumprimentoPrazoPasta c{prazo, "M2", "Cumprido", ""};
        // The callback writes through the caller's pointer when the screen signals its closing, so
        // the integer must outlive the screen's use of it.
        EXPECT_TRUE(w->IniciaCumprimentoPrazo(c, [fechou](int p) { *fechou = p; }));
        return w;
    }
};

TEST_P(CumprimentoTest, ComplianceLinksTheDeadlineAndItsDocuments)
{
    parametro("HabilitaOpcoesCumprirPrazo", true);
    const int prazo = prazoComDocumentos();
    int fechou = 0;
    auto* w = cumpre(prazo, &fechou);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->qryProcMov->value("Codigo_Comp").toString(), "A-1"); // the exact folder, not A-10
    clica(w, "bbtGravar");
    const int mov = scalar("SELECT Ident FROM Rirod_ProcMov").toInt();
    EXPECT_EQ(scalar("SELECT prazo_origem FROM Rirod_ProcMov").toInt(), prazo);
    // The copied links carry the folder's code and the movement's key. A count of exactly two also
    // rules out a link copied twice.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas' AND Id_codigo_or = 'A-1' AND Id_id_or = :m "
                    "AND Id_id_doc IN (11, 12)",
                    {{"m", mov}}),
              2);
    // Zero means that no deadline is waiting any more, so a later movement would not be linked to
    // it again.
    EXPECT_EQ(w->prazoCumprimento(), 0);
    EXPECT_EQ(fechou, 0); // stays open without FechaPastaAoGravarMovimentacao
}

TEST_P(CumprimentoTest, FailedLinkWritesNothingAndKeepsTheDeadlinePending)
{
    parametro("HabilitaOpcoesCumprirPrazo", true);
    const int prazo = prazoComDocumentos();
    int fechou = 0;
    auto* w = cumpre(prazo, &fechou);
    ASSERT_TRUE(w);
    // The table is dropped only after the compliance has started, so the failure falls inside the
    // save.
    db().exec("DROP TABLE Rirod_GEDlig"); // the copy of the links fails after prazo_origem
    clica(w, "bbtGravar");
    EXPECT_EQ(prompts.lastText(), "Erro ao vincular o prazo na movimentação");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
    // prazo_origem is written before the links are copied, so a NULL here proves that the first
    // step was undone with the second. The movement itself stays saved, and the deadline remains
    // pending.
    EXPECT_TRUE(scalar("SELECT prazo_origem FROM Rirod_ProcMov").isNull());
    EXPECT_EQ(w->prazoCumprimento(), prazo);
    EXPECT_EQ(fechou, 0);
}

TEST_P(CumprimentoTest, ClosingAfterTheSaveIsSignalled)
{
    parametro("FechaPastaAoGravarMovimentacao", true);
    const int prazo = prazoComDocumentos();
    int fechou = 0;
    // The screen may be destroyed when it closes. A QPointer then turns null, where a plain
    // pointer would dangle, so the check further down accepts either a destroyed or a hidden
    // screen.
    QPointer<TfrmPastaSimplificada_Consultivo> w = cumpre(prazo, &fechou);
    ASSERT_TRUE(w);
    clica(w, "bbtGravar");
    EXPECT_EQ(fechou, prazo);
    EXPECT_TRUE(!w || !w->isVisible());
    // Neither the settings flag nor the parameter: no link is made.
    EXPECT_TRUE(scalar("SELECT prazo_origem FROM Rirod_ProcMov").isNull());
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(PastaConsultivoTest);
// The suite derives from PastaConsultivoTest but does not inherit its test cases or its
// instantiation. Without this line its own TEST_P cases would not run on either engine.
LAVRIX_INSTANTIATE_DB_TEST(CumprimentoTest);
