// Compliance and confirmation of deadlines on both engines: the state
// table, service orders, the refusals in both modes, the required
// justification, the movement the compliance writes with its document
// links, and the read marks.
#include "agendafixture.h"
#include "agenda/rules/cumprimentoprazo.h"
#include "core/serviceregistry.h"
#include "core/services/regrasmovimentacao.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// The acting user is always login ana with lawyer A. Tests vary the deadline's lawyer and inserter
// around that user to move between own and foreign deadlines.
class CumprimentoPrazoTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        login("ana", "");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo'), ('B', 'Bruno', 'Ativo')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, UF, Comarca) "
                  "VALUES ('P1', '1', '1', 'C1', 'Ação um', 'SP', 'Santos')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, MostraCli) VALUES ('M1', 'Petição', 'Ativo', 1)");
    }
    void TearDown() override
    {
        // Removes the movement rules one of the tests installs; the registry outlives the fixture,
        // so they would otherwise act in later tests too.
        core::installService<core::RegrasMovimentacao>(nullptr);
        AgendaDbTest::TearDown();
    }
    // Inserts the parameter and then reloads the parameter store, because a row written straight
    // to the table would not be noticed by code that reads the loaded values.
    void parametro(const char* sigla, const char* valor = "V")
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, :v)", {{"s", sigla}, {"v", valor}});
        core::datamGer().AtualizarParametros();
    }
    // Starts from an open deadline by and for lawyer A in folder P1 with no confirmation step
    // (Prazo_Interm 0). Keys in extra replace the defaults, so passing a null Advogado yields a
    // deadline without a lawyer.
    int novo(const QVariantMap& extra)
    {
        QVariantMap v{{"Pasta", "P1"}, {"P_Cliente", "C1"}, {"Advogado", "A"}, {"Advogado_or", "A"}, {"CodMov", "M1"},
                      {"Data_Prazo", quando(15)}, {"Status", 0},    {"SubStatus_Prazo", 1},
                      {"Prazo_Interm", 0}};
        for (auto it = extra.begin(); it != extra.end(); ++it) v.insert(it.key(), it.value());
        return prazo(v);
    }
    static UsuarioPrazo usuario(bool administrador = false)
    {
        UsuarioPrazo u;
        u.login = "ana";
        u.advogado = "A";
        // Gives the same reply to every permission asked for, so a refusal in a test with the
        // default user means that some permission was needed.
        u.acesso = [administrador](const QString&) { return administrador; };
        return u;
    }
    // Runs one compliance with scripted user input. The choices are handed out one per dialog;
    // once they run out, a default EscolhaCumprimento is returned, which counts as cancelling.
    ResultadoCumprimento cumpre(int ident, bool silencioso = false, QList<EscolhaCumprimento> escolhas = {},
                                const UsuarioPrazo& u = usuario(), const QString& codMov = "M1")
    {
        OpcoesCumprimento o;
        o.instalacao = instalacao;
        o.usuario = u;
        // The lambda owns its copy of the choices and shortens it on each call, hence mutable.
        // Every dialog is recorded, even one that is then cancelled.
        o.interacao.dialogo = [this, escolhas](const DialogoCumprimento& d) mutable {
            dialogos << d;
            return escolhas.isEmpty() ? EscolhaCumprimento{} : escolhas.takeFirst();
        };
        // Title and question are joined with a bar so that one string comparison covers both. An
        // empty optional as the reply means no text was given.
        o.interacao.textoMovimentacao = [this](const QString& titulo, const QString& pergunta) {
            perguntas << titulo + "|" + pergunta;
            return respostaMovimentacao;
        };
        return CumprePrazo(db(), EntradaCumprimento{ident, codMov, silencioso, {}}, o);
    }
    QVariant coluna(int ident, const char* c)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; only the
        // number is bound.
        return db().scalar(QString("SELECT %1 FROM Rirod_agenda_table WHERE Ident = :i").arg(c), {{"i", ident}});
    }
    QStringList historico(int ident)
    {
        QStringList out;
        db::Query q = db().select("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i ORDER BY id", {{"i", ident}});
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    QStringList auditoria()
    {
        QStringList out;
        // Sorted by file and operation, not by time. Expected lists must therefore be in
        // alphabetical order and say nothing about which entry was written first.
        db::Query q = db().select("SELECT Arquivo, Operacao, valor FROM Rirod_AUDIT ORDER BY 1, 2");
        while (q.next()) out << q.value(0).toString() + "/" + q.value(1).toString() + "/" + QString::number(q.value(2).toDouble());
        return out;
    }

    // GoogleTest builds a new fixture for each test, so these start empty every time. Within a
    // test that loops over cases they keep their contents until cleared.
    QString instalacao;
    QList<DialogoCumprimento> dialogos;
    QStringList perguntas;
    std::optional<QString> respostaMovimentacao;
};

TEST_P(CumprimentoPrazoTest, StateTable)
{
    struct Caso {
        const char* nome;
        // State before the compliance. Status 0 is open, 1 closed and 2 waiting for confirmation;
        // interm 1 means a confirmation is required.
        int status, sub, interm;
        bool opcoes;
        int acao; // the dialog's button; -1 no dialog
        const char* inseridor;
        const char* pasta;
        int novoStatus, novoSub, novoInterm;
        // The two flags are independent of the status and of each other. The dispense row closes
        // the deadline without counting as complied, and the review row counts as complied but
        // leaves Data_Fech empty.
        bool fecha, cumprido;
        const char* prefixo;
    };
    // With a confirmation required, the inserter decides the result: inserter A is the user's own
    // lawyer and the status goes from 0 straight to 1, while inserter B leaves it at 2. The button
    // numbers depend on the starting status: 0, 1, 2 are comply, dispense, review for an open
    // deadline and confirm, return, confirm without movement for a waiting one.
    const Caso casos[] = {
        {"plain", 0, 1, 0, false, -1, "A", "P1", 1, 3, 0, true, true, "Prazo Cumprido por ana em "},
        {"closer with confirmation", 0, 1, 1, false, -1, "A", "P1", 1, 3, 1, true, true, "Prazo Confirmado por ana em "},
        {"not closer with confirmation", 0, 1, 1, false, -1, "B", "P1", 2, 3, 1, true, true, "Prazo Cumprido por ana em "},
        {"awaiting, plain", 2, 3, 1, false, -1, "A", "P1", 1, 3, 1, true, true, "Prazo Confirmado por ana em "},
        {"comply without owner", 0, 1, 0, true, 0, "A", "", 1, 3, 0, true, true, "Ação : Cumprir"},
        {"comply and insert", 0, 1, 0, true, 0, "A", "P1", 1, 3, 0, true, true, "Ação : Cumprir e inserir movimentação"},
        {"comply and insert, confirmed", 0, 1, 1, true, 0, "A", "P1", 1, 3, 1, true, true,
         "Ação : Confirmado e inserir movimentação"},
        {"comply, dispensed stays", 0, 2, 0, true, 0, "A", "P1", 1, 2, 0, true, true, "Ação : Cumprir"},
        {"dispense", 0, 1, 0, true, 1, "A", "P1", 1, 2, 0, true, false, "Ação : Dispensado"},
        {"review", 0, 1, 0, true, 2, "A", "P1", 2, 4, 1, false, true, "Ação : Enviado para revisão"},
        {"confirm", 2, 3, 1, true, 0, "A", "P1", 1, 3, 1, true, true, "Ação : Confirmado e inserir movimentação"},
        {"confirm reviewed, no owner", 2, 4, 1, true, 0, "A", "", 1, 3, 1, true, true, "Ação : Confirmado e Cumprido"},
        {"confirm and inactivate", 2, 3, 1, true, 2, "A", "P1", 1, 3, 1, true, false, "Ação : Confirmado"},
        {"return reviewed", 2, 4, 1, true, 1, "A", "P1", 0, 5, 1, false, false, "Ação : Devolvido ao responsável"},
        {"return", 2, 1, 1, true, 1, "A", "P1", 0, 1, 1, false, false, "Ação : Devolvido ao responsável"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what the previous row switched on. The reload below is needed for rows without
        // options, where parametro and its own reload are not called.
        db().exec("DELETE FROM Rirod_Parametros");
        if (c.opcoes) parametro("HabilitaOpcoesCumprirPrazo");
        core::datamGer().AtualizarParametros();
        const int ident = novo({{"Status", c.status}, {"SubStatus_Prazo", c.sub}, {"Prazo_Interm", c.interm},
                                {"Advogado_or", c.inseridor}, {"Pasta", c.pasta}});
        dialogos.clear();
        // Rows with button -1 also pass a choice, but no dialog may open to use it; the next check
        // proves that.
        const ResultadoCumprimento r = cumpre(ident, false, {EscolhaCumprimento{c.acao, {}}});
        EXPECT_EQ(dialogos.size(), c.acao >= 0 ? 1 : 0);
        EXPECT_EQ(r.cumprido, c.cumprido);
        EXPECT_EQ(r.novoStatus, c.novoStatus);
        EXPECT_EQ(coluna(ident, "Status").toInt(), c.novoStatus);
        EXPECT_EQ(coluna(ident, "SubStatus_Prazo").toInt(), c.novoSub);
        EXPECT_EQ(coluna(ident, "Prazo_Interm").toInt(), c.novoInterm);
        EXPECT_EQ(!coluna(ident, "Data_Fech").isNull(), c.fecha);
        // Filled in every row, including those that return the deadline to the responsible lawyer,
        // so this column alone does not show that a deadline was confirmed.
        EXPECT_FALSE(coluna(ident, "Data_confirmacao").isNull());
        EXPECT_EQ(coluna(ident, "SubStatus").toInt(), 100);
        EXPECT_EQ(coluna(ident, "prazo_lido").toInt(), 1);
        const QStringList h = historico(ident);
        ASSERT_EQ(h.size(), 1);
        // Only the start is compared, because the rest of the line varies, for instance with the
        // time of the run.
        EXPECT_TRUE(h.first().startsWith(QString::fromUtf8(c.prefixo))) << h.first().toStdString();
    }
    // Not even the rows whose history speaks of inserting a movement ask for its text; this test
    // never turns on Grava_Mov_Cumpri_prazo.
    EXPECT_TRUE(perguntas.isEmpty());
}

// The dialogs' buttons follow the owner and the sub-status.
TEST_P(CumprimentoPrazoTest, DialogButtons)
{
    parametro("HabilitaOpcoesCumprirPrazo");
    // Needed for the CRM: owners below. A client with status Prospect gets the plain button,
    // whereas active client C1 gets the one that also inserts a movement.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C9', 'Prospecto', 'Prospect')");
    struct Caso {
        int status, sub;
        const char* pasta;
        const char* cliente;
        const char* titulo;
        const char* confirmar;
        bool confirmarHabilitado, revisaoHabilitado;
    };
    // For a waiting deadline, sub-status 3 without a folder disables confirming but keeps review
    // enabled. Sub-status 4 does the opposite, and sub-status 1 drops the movement from the
    // button's text.
    const Caso casos[] = {
        {0, 1, "", "C1", "Cumprir Prazo", "Cumprir prazo", true, true},
        {0, 1, "P1", "C1", "Cumprir Prazo", "Cumprir e inserir mov.", true, true},
        {0, 1, "CRM:C1", "C1", "Cumprir Prazo", "Cumprir e inserir mov.", true, true},
        {0, 1, "CRM:C9", "C9", "Cumprir Prazo", "Cumprir prazo", true, true},
        {2, 3, "", "C1", "Confirmar Cumprimento do Prazo", "Confirmar e Ins.Mov", false, true},
        {2, 4, "P1", "C1", "Confirmar Cumprimento do Prazo", "Confirmar e Ins.Mov", true, false},
        {2, 1, "P1", "C1", "Confirmar Cumprimento do Prazo", "Confirmar", true, false},
    };
    for (const Caso& c : casos) {
        const int ident = novo({{"Status", c.status}, {"SubStatus_Prazo", c.sub}, {"Prazo_Interm", 1}, {"Pasta", c.pasta},
                                {"P_Cliente", c.cliente}});
        dialogos.clear();
        // No choice is passed, so the dialog is cancelled at once and only its contents matter.
        EXPECT_FALSE(cumpre(ident).gravado);
        ASSERT_EQ(dialogos.size(), 1);
        EXPECT_EQ(dialogos[0].titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(dialogos[0].confirmar, QString::fromUtf8(c.confirmar)) << c.pasta;
        EXPECT_EQ(dialogos[0].confirmarHabilitado, c.confirmarHabilitado);
        EXPECT_EQ(dialogos[0].revisaoHabilitado, c.revisaoHabilitado);
        EXPECT_EQ(coluna(ident, "Status").toInt(), c.status); // cancelled: nothing written
    }
}

TEST_P(CumprimentoPrazoTest, ServiceOrderAndEarlierClosingDate)
{
    parametro("HabilitaOpcoesCumprirPrazo");
    // The price is found by lawyer, movement code, state and district. A1 matches on A, M1, SP and
    // Santos, the last two taken from folder P1, and 150.5 ends up in valor_agenda.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_UF, CS_Comarca, CS_Valor) "
              "VALUES ('A', 'M1', 'SP', 'Santos', 150.5)");
    // Ag_EOS 1 marks a service order. It is complied with directly, without a dialog even though
    // the options are on, and keeps its sub-status 2 instead of getting 3.
    const int os = novo({{"Ag_EOS", 1}, {"SubStatus_Prazo", 2}, {"SubStatus", 30}});
    const ResultadoCumprimento r = cumpre(os);
    EXPECT_TRUE(dialogos.isEmpty());
    EXPECT_TRUE(r.cumprido);
    EXPECT_EQ(coluna(os, "Status").toInt(), 1);
    EXPECT_EQ(coluna(os, "SubStatus_Prazo").toInt(), 2);
    EXPECT_EQ(coluna(os, "SubStatus").toInt(), 100);
    EXPECT_DOUBLE_EQ(coluna(os, "valor_agenda").toDouble(), 150.5);
    EXPECT_TRUE(historico(os).value(0).startsWith("Prazo Cumprido por ana em "));

    const QDateTime antes(QDate(2024, 1, 2), QTime(9, 30));
    // Inserter B and a required confirmation lead to status 2, a path that normally fills
    // Data_Fech. A date already there must survive.
    const int fechado = novo({{"Data_Fech", antes}, {"Prazo_Interm", 1}, {"Advogado_or", "B"}});
    // With the options still on, a dialog would open and, having no scripted choice, cancel the
    // compliance.
    db().exec("DELETE FROM Rirod_Parametros");
    core::datamGer().AtualizarParametros();
    EXPECT_TRUE(cumpre(fechado).cumprido);
    EXPECT_EQ(coluna(fechado, "Status").toInt(), 2);
    EXPECT_EQ(coluna(fechado, "Data_Fech").toDateTime(), antes);
    EXPECT_FALSE(coluna(fechado, "Data_confirmacao").isNull());
}

TEST_P(CumprimentoPrazoTest, RefusalsInBothModes)
{
    struct Caso {
        const char* nome;
        // A function rather than a ready number, because the deadline has to be created after the
        // reset and anew for each of the two modes.
        std::function<int()> prepara;
        QString codMov;
        const char* texto;
    };
    // Undoes the parameters and the setting that single rows turn on; otherwise the refusal of one
    // row would also hit the rows after it.
    const auto semParametros = [this] {
        db().exec("DELETE FROM Rirod_Parametros");
        setSetting("Grava_Mov_Cumpri_prazo", 0);
        core::datamGer().AtualizarParametros();
    };
    // The first row needs a history line saying that ana complied, since the rule compares the
    // confirming user with the one who complied before. Each row is built to meet one refusal, as
    // only one text is expected.
    const Caso casos[] = {
        {"same user confirms",
         [&] {
             parametro("BloquearConfirmacaoPrazo");
             const int i = novo({{"Status", 2}, {"Prazo_Interm", 1}});
             SP_Atualizar_Observacao_prazo(db(), 0, i, "Prazo Cumprido por ana em 01/03/2024", 1, "ana");
             return i;
         },
         "M1", "Prazo não pode ser confirmado pelo mesmo advogado que o cumpriu."},
        {"already closed", [&] { return novo({{"Status", 1}}); }, "M1", "Prazo já foi cumprido !"},
        {"movement code missing",
         [&] {
             setSetting("Grava_Mov_Cumpri_prazo", 1);
             return novo({});
         },
         "", "O campo movimentação deve ser informado!"},
        {"another user's confirmation", [&] { return novo({{"Status", 2}, {"Prazo_Interm", 1}, {"Advogado_or", "B"}}); }, "M1",
         "Você não tem permissão para confirmar o prazo."},
        {"another lawyer's deadline", [&] { return novo({{"Advogado", "B"}, {"Advogado_or", "B"}}); }, "M1",
         "Você não tem acesso para cumprir prazos por outro usuario."},
    };
    for (const bool silencioso : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (silencioso ? " (silent)" : ""));
            semParametros();
            const int ident = c.prepara();
            // Counted after the preparation, because the first row already starts with one history
            // line.
            const int linhas = historico(ident).size();
            prompts.clear();
            const ResultadoCumprimento r = cumpre(ident, silencioso, {}, usuario(), c.codMov);
            EXPECT_FALSE(r.cumprido);
            EXPECT_FALSE(r.gravado);
            EXPECT_FALSE(r.abandonaLote);
            // The same text takes two routes: silent mode returns it in mensagem and shows
            // nothing, the other mode shows exactly one prompt.
            EXPECT_EQ(silencioso ? r.mensagem : prompts.lastText(), QString::fromUtf8(c.texto));
            EXPECT_EQ(prompts.records().size(), silencioso ? 0 : 1);
            EXPECT_EQ(historico(ident).size(), linhas);
            // A successful compliance writes 100 here, so 0 shows that the update never ran.
            EXPECT_EQ(coluna(ident, "SubStatus").toInt(), 0);
        }
    }
}

TEST_P(CumprimentoPrazoTest, InstallationDifferences)
{
    struct Caso {
        const char* nome;
        const char* instalacao;
        const char* advogado;  // the deadline's lawyer (and inserter)
        const char* setor;     // the user's cost sector
        bool silencioso;
        ui::Answer resposta;   // to a question, if one is asked
        const char* mensagem;  // the refusal or question; empty: none
        bool gravado;
    };
    // Rows come in contrasting groups: the same deadline and user are refused under one
    // installation name and accepted under another. In the last group the question is asked only
    // outside silent mode, so the queued No of the bulk row has no effect.
    const Caso casos[] = {
        {"another lawyer's deadline", "", "B", "", true, ui::Answer::Yes,
         "Você não tem acesso para cumprir prazos por outro usuario.", false},
        {"another lawyer's deadline where anyone complies", "Dravik", "B", "", true, ui::Answer::Yes, "", true},
        {"outside the user's cost sector", "Mervot", "A", "S1", true, ui::Answer::Yes,
         "Você não tem acesso para cumprir prazos de outro setor de custo ou unidade que não seja o seu.", false},
        {"outside the sector where it does not matter", "", "A", "S1", true, ui::Answer::Yes, "", true},
        {"asked first, answered No", "Ulmo-SP", "A", "", false, ui::Answer::No, "Deseja realmente cumprir o prazo?", false},
        {"asked first, answered Yes", "Ulmo-SP", "A", "", false, ui::Answer::Yes, "Deseja realmente cumprir o prazo?", true},
        {"not asked in a bulk run", "Ulmo-SP", "A", "", true, ui::Answer::No, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM Rirod_Parametros");
        setSetting("Grava_Mov_Cumpri_prazo", 0);
        core::datamGer().AtualizarParametros();
        instalacao = c.instalacao;
        const int ident = novo({{"Advogado", c.advogado}, {"Advogado_or", c.advogado}});
        UsuarioPrazo u = usuario();
        // Only the user gets a sector; the deadline is created without one, so S1 counts as a
        // different sector where that rule applies.
        u.setor = c.setor;
        prompts.clear();
        // An answer is queued only where a question is expected, so the other rows do not depend
        // on one.
        if (*c.mensagem && !c.silencioso) prompts.answer(c.resposta);
        const ResultadoCumprimento r = cumpre(ident, c.silencioso, {}, u);
        EXPECT_EQ(r.gravado, c.gravado);
        EXPECT_EQ(coluna(ident, "Status").toInt() != 0, c.gravado);
        // Takes the message from wherever the mode puts it. The first prompt is used because the
        // question comes before anything else the compliance may show.
        const QString dito = c.silencioso ? r.mensagem : prompts.records().isEmpty() ? QString() : prompts.records().first().text;
        EXPECT_EQ(dito, QString::fromUtf8(c.mensagem));
    }
}

TEST_P(CumprimentoPrazoTest, RestrictedCodeAndMissingLawyer)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, RestricaoCumprimento) VALUES ('R1', 'Restrita', 'Ativo', 1)");
    const int ident = novo({{"CodMov", "R1"}});
    ResultadoCumprimento r = cumpre(ident, false, {}, usuario(), "R1");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Você não tem permissão para cumprir prazos com essa movimentação."));
    EXPECT_FALSE(r.abandonaLote);
    // In silent mode this refusal differs from the others: it shows a prompt naming the deadline
    // and sets abandonaLote, which tells a bulk run to stop.
    r = cumpre(ident, true, {}, usuario(), "R1");
    EXPECT_TRUE(r.abandonaLote);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Você não tem permissão para cumprir o prazo %1, pois sua movimentação "
                                                    "possui restrição.")
                                      .arg(ident));
    EXPECT_EQ(coluna(ident, "Status").toInt(), 0);

    // Without "Prazo Para" nothing is written and nothing said.
    const int semAdvogado = novo({{"Advogado", QVariant()}});
    prompts.clear();
    // Silent mode would return a refusal's text, so the empty message shows that this case ends
    // without one.
    r = cumpre(semAdvogado, true);
    EXPECT_FALSE(r.cumprido);
    EXPECT_TRUE(r.mensagem.isEmpty());
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(coluna(semAdvogado, "Status").toInt(), 0);
    EXPECT_TRUE(historico(semAdvogado).isEmpty());
}

TEST_P(CumprimentoPrazoTest, DispenseNeedsItsJustification)
{
    parametro("HabilitaOpcoesCumprirPrazo");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, Justificativa_Dispensa_Prazo) VALUES ('J1', 'Com motivo', 'Ativo', 1)");
    const int ident = novo({{"CodMov", "J1"}});
    const ResultadoCumprimento r =
        cumpre(ident, false, {EscolhaCumprimento{1, "  "}, EscolhaCumprimento{1, "cliente desistiu"}}, usuario(), "J1");
    EXPECT_EQ(dialogos.size(), 2);
    EXPECT_TRUE(prompts.texts().contains(QString::fromUtf8("A justificativa é obrigatória!")));
    EXPECT_TRUE(r.gravado);
    EXPECT_EQ(coluna(ident, "SubStatus_Prazo").toInt(), 2);
    ASSERT_EQ(historico(ident).size(), 1);
    EXPECT_TRUE(historico(ident).first().endsWith(QString::fromUtf8("Justificativa de Dispensa de Prazo: cliente desistiu")));
}

// Another movement of the same folder, inserted while the compliance writes.
class OutraMovimentacao : public core::RegrasMovimentacao {
public:
    // Runs while the compliance inserts its own movement and adds a second row with a higher
    // Ident. The flag limits this to one extra row however often the rules are applied.
    bool AplicaRegras(db::Database& db, const core::MovimentacaoInserida& mov) override
    {
        if (!feita) {
            feita = true;
            db.exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('P1', 'M1')");
        }
        Q_UNUSED(mov);
        return true;
    }
    bool feita = false;
};

TEST_P(CumprimentoPrazoTest, MovementWrittenByTheComplianceWithItsLinks)
{
    setSetting("Grava_Mov_Cumpri_prazo", 1);
    core::installService<core::RegrasMovimentacao>(std::make_shared<OutraMovimentacao>());
    // Mov 35 is the number that the question about the movement quotes.
    const int ident = novo({{"Mov", 35}});
    const QString numero = QString::number(ident);
    // Links of a deadline carry its number as text in Id_codigo_or, so the number is bound as a
    // string.
    db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES "
              "('Agenda', :n, 0, 7), ('Agenda', :n, 0, 8)",
              {{"n", numero}});
    respostaMovimentacao = QString::fromUtf8("Petição protocolada");
    const ResultadoCumprimento r = cumpre(ident);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QString::fromUtf8("Lançamento de Movimentação na Pasta de Origem P1|Confirma lançamento de mov 35 ?"));
    ASSERT_GT(r.movimentacao, 0);
    db::Query m = db().select("SELECT Codigo_Comp, prazo_origem, MCliente, Descricao, CodMov FROM Rirod_ProcMov WHERE Ident = :i",
                              {{"i", r.movimentacao}});
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value("prazo_origem").toInt(), ident);
    // Matches MostraCli = 1 on code M1, set in SetUp.
    EXPECT_EQ(m.value("MCliente").toInt(), 1);
    EXPECT_EQ(m.value("Descricao").toString(), QString::fromUtf8("Petição protocolada"));
    // The extra row took the highest Ident. The returned number therefore has to be the key of the
    // row actually inserted, not the table's maximum read afterwards.
    EXPECT_LT(r.movimentacao, db().scalar("SELECT MAX(Ident) FROM Rirod_ProcMov").toInt());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas' AND Id_codigo_or = 'P1' "
                          "AND Id_id_or = :m",
                          {{"m", r.movimentacao}})
                  .toInt(),
              2);
    // The total equals the count for this movement, so no further copy went to the folder itself
    // with Id_id_or 0.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas'").toInt(), 2);
    EXPECT_EQ(auditoria(), (QStringList{"TAgenda/Cumprido/1", "TAgenda/Lido/0", "TProcMov/Inserir/0"}));
}

TEST_P(CumprimentoPrazoTest, LinksWithoutMovementGoToTheFolderOnce)
{
    const int ident = novo({});
    // Document 8 is already linked to the folder. Copying both links blindly would give 7, 8, 8;
    // the expected result is 7, 8.
    db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES "
              "('Agenda', :n, 0, 7), ('Agenda', :n, 0, 8), ('Pastas', 'P1', 0, 8)",
              {{"n", QString::number(ident)}});
    EXPECT_TRUE(cumpre(ident).cumprido);
    db::Query q = db().select("SELECT Id_id_doc FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas' AND Id_codigo_or = 'P1' "
                              "AND Id_id_or = 0 ORDER BY Id_id_doc");
    QList<int> docs;
    while (q.next()) docs << q.value(0).toInt();
    EXPECT_EQ(docs, (QList<int>{7, 8}));
}

TEST_P(CumprimentoPrazoTest, AFailureInTheLinksLeavesTheDeadlineOpen)
{
    setSetting("Grava_Mov_Cumpri_prazo", 1);
    const int ident = novo({});
    // Makes the compliance fail at the document links, after other writes may have been done. The
    // checks below then hold only if everything runs in one transaction that is rolled back.
    db().exec("DROP TABLE Rirod_GEDlig");
    // Without a text no movement would be written, and its absence after the failure would prove
    // nothing.
    respostaMovimentacao = QString("texto");
    const ResultadoCumprimento r = cumpre(ident);
    EXPECT_FALSE(r.gravado);
    // Compared by its start only, as the database's own error text follows and differs between
    // engines.
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Erro ao cumprir o prazo !\r")));
    EXPECT_EQ(coluna(ident, "Status").toInt(), 0);
    EXPECT_TRUE(historico(ident).isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ProcMov").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(), 0);
}

TEST_P(CumprimentoPrazoTest, ReadMarks)
{
    const int meu = novo({});
    const int alheio = novo({{"Advogado", "B"}, {"Advogado_or", "B"}});
    // An empty optional means the mark was written; a refusal comes back as the text to show.
    EXPECT_EQ(MarcaLeituraPrazo(db(), meu, true, usuario(), {}), std::nullopt);
    EXPECT_EQ(coluna(meu, "prazo_lido").toInt(), 1);
    EXPECT_EQ(coluna(meu, "Ag_StatusExecucao").toString(), "Em Execucao");
    EXPECT_EQ(MarcaLeituraPrazo(db(), meu, false, usuario(), {}), std::nullopt);
    EXPECT_EQ(coluna(meu, "prazo_lido").toInt(), 0);
    // Unmarking sets the execution status back to null, not to an empty string.
    EXPECT_TRUE(coluna(meu, "Ag_StatusExecucao").isNull());
    EXPECT_EQ(auditoria(), (QStringList{QString::fromUtf8("TAgenda/Lido/0"), QString::fromUtf8("TAgenda/Não Lido/0")}));

    EXPECT_EQ(MarcaLeituraPrazo(db(), alheio, true, usuario(), {}),
              QString::fromUtf8("Você não tem acesso para informar leitura/inicio de prazos de outro usuario. "));
    EXPECT_EQ(MarcaLeituraPrazo(db(), alheio, false, usuario(), {}),
              QString::fromUtf8("Você não tem acesso para voltar o prazo como Nâo Lido. "));
    // The same call that was refused above succeeds once the user's permission check says yes,
    // although the deadline still belongs to lawyer B.
    EXPECT_EQ(MarcaLeituraPrazo(db(), alheio, true, usuario(true), {}), std::nullopt);
    EXPECT_EQ(coluna(alheio, "prazo_lido").toInt(), 1);
}

TEST(CampoDataBackOffice, ColumnOfEachChoice)
{
    // Position i + 1 holds the column for choice i, since the loop starts at -1. No choice (-1)
    // and choice 0 both give data_criacao; choice 2, for example, reads position 3,
    // data_delegacao.
    const QStringList esperadas{"data_criacao",        "data_criacao",     "data_backoffice", "data_delegacao",
                                "data_correspondente", "data_cumprimento", "data_confirmacao"};
    for (int i = -1; i < 6; ++i) EXPECT_EQ(CampoDataBackOffice(i), esperadas[i + 1]);
}

} // namespace

// Covers only the TEST_P cases; the column test above is a plain TEST that needs no database and
// runs once.
LAVRIX_INSTANTIATE_DB_TEST(CumprimentoPrazoTest);
