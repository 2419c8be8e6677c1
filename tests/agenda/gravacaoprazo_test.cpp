// Saving an entry on both engines: the ordered checks, the concurrent
// change, the one-transaction save with its audit and copies, the copy work
// table and the repeated series.
#include "agendafixture.h"
#include "agenda/data/prazostore.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/gravacaoprazo.h"
#include "agenda/rules/salvamentoprazo.h"
#include "agenda/rules/serieprazos.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// Saves deadlines through the rules and reads the tables back, covering refusals, conflicts with
// another user, copies and repeated series. novo gives a record that passes the checks and salvo
// stores one and reads it back; a test then spoils or edits a single aspect of it. The helper
// salva follows the panel's order, with VerificaGravacaoPrazo first and GravaPrazo only when
// nothing was refused. The user, the options and the granted access levels are fixture members, so
// what one save leaves in the options, such as the copy key, is seen by the next.
class GravacaoPrazoTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        criaCadastros();
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv) VALUES ('I', 'Inativo', 'Inativo', 'G1'), "
                  "('G', 'Gerson', 'Ativo', 'G1')");
        db().exec("UPDATE Rirod_Advogado SET GrupoAdv = 'G1' WHERE Codigo = 'B'");
        // The code '1.02' restricts date changes to users with level 'X9', while '1.01' lets
        // anyone change them.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, RestricaoDataPrazo, NivelAcessoDataPrazo) VALUES "
                  "('1.01', 'Livre', 'Ativo', 0, NULL), ('1.02', 'Restrito', 'Ativo', 1, 'X9')");
        usuario.login = "ana";
        usuario.advogado = "B";
        // The list is consulted at the moment of the check, so a test can grant a level later just
        // by adding it to acessos.
        usuario.acesso = [this](const QString& c) { return acessos.contains(c); };
    }
    // A new entry that passes every check.
    RegistroPrazo novo() const
    {
        RegistroPrazo r;
        r.inserindo = true;
        r.define(&Prazo::pasta, "P1");
        r.define(&Prazo::advogado, "B");
        r.define(&Prazo::advogadoOr, "B");
        r.define(&Prazo::data, quando(11));
        // Day 15 is a Friday, the day before the Saturday used in the non-working day case, so the
        // default record raises no question about the date.
        r.define(&Prazo::dataPrazo, quando(15));
        r.define(&Prazo::codMov, "1.01");
        r.define(&Prazo::status, 0);
        r.define(&Prazo::obs, "Contestar");
        return r;
    }
    // An entry saved before, as the panel reads it back.
    RegistroPrazo salvo(const QString& codMov = "1.01")
    {
        RegistroPrazo r = novo();
        r.define(&Prazo::codMov, codMov);
        // The row is inserted directly, without the checks, so even a restricted code can be
        // stored as a starting point.
        const int ident = prazo(r.colunas());
        r.inserindo = false;
        r.ident = ident;
        // Read after the insert, because this copy is what the concurrency check later compares
        // with the table.
        r.comoLido = PrazoStore(db()).le(ident);
        return r;
    }
    int linhas() { return db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(); }
    // The panel's save: the checks, then the save when they pass.
    std::optional<FalhaGravacao> salva(RegistroPrazo r)
    {
        if (auto f = VerificaGravacaoPrazo(db(), r, usuario, opcoes)) return f;
        const ResultadoGravacao g = GravaPrazo(db(), r, usuario, opcoes);
        // The key returned by the save replaces the one in the options; after a successful save
        // with copies it comes back empty.
        opcoes.chaveCopia = g.chaveCopia;
        ultimo = g.ident;
        return std::nullopt;
    }
    UsuarioPrazo usuario;
    OpcoesGravacao opcoes;
    QStringList acessos;
    int ultimo = 0;
};

TEST_P(GravacaoPrazoTest, EachCheckRefusesWithItsMessageAndWritesNothing)
{
    struct Caso {
        const char* nome;
        std::function<void(RegistroPrazo&)> prepara;
        // The checks run in a fixed order and stop at the first refusal, so this number tells
        // which one answered. Two cases may share a number, as the inactive inserter and the
        // inactive responsible lawyer do with 9.
        int passo;
        const char* mensagem; // beginning; empty when the check asked or told itself
    };
    // Each lambda breaks just what its check looks at. Cases about editing replace the record with
    // a stored one, since the date restriction and the sector rule concern changes to an existing
    // entry. In the copy case a key is set but no lawyer was saved under it, so step 5 finds none.
    const Caso casos[] = {
        {"inactive movement code",
         [this](RegistroPrazo&) {
             opcoes.statusCodMovs = {{"1.01", "Inativo"}, {"1.02", "Ativo"}};
         },
         3, "Não é possível gravar um prazo com Tipo de serviço"},
        {"restricted date change without the level",
         [this](RegistroPrazo& r) {
             r = salvo("1.02");
             r.define(&Prazo::dataPrazo, quando(20));
         },
         4, "Você não possui permissão para alterar a data"},
        {"no copy lawyer while copies are required",
         [this](RegistroPrazo&) {
             opcoes.obrigarCopia = true;
             opcoes.chaveCopia = "ana01012024000000";
         },
         5, "Favor adicionar os advogados em cópia no prazo"},
        {"Mervot: another cost sector",
         [this](RegistroPrazo& r) {
             db().exec("UPDATE Rirod_Pastas SET Setor = 'S2'");
             opcoes.instalacao = "Mervot";
             usuario.setor = "S1";
             r = salvo();
             r.define(&Prazo::obs, "outra");
         },
         7, "Você não tem acesso para alterar prazos de outro setor"},
        {"the form's own mandatory field", [this](RegistroPrazo&) { opcoes.faltasFormulario = "Todos os campos em verde"; },
         8, "Todos os campos em verde"},
        {"empty mandatory field", [](RegistroPrazo& r) { r.define(&Prazo::advogado, ""); }, 8, "Os campos obrigatórios"},
        {"inactive inserter", [](RegistroPrazo& r) { r.define(&Prazo::advogadoOr, "I"); }, 9,
         "O advogado \"Inserido Por\" não está com o status Ativo"},
        {"inactive responsible lawyer", [](RegistroPrazo& r) { r.define(&Prazo::advogado, "I"); }, 9,
         "O advogado \"Prazo Para\" não está com o status Ativo"},
        {"non-working day answered No",
         [this](RegistroPrazo& r) {
             // The answer has to be queued before the save, because the question is asked while
             // the checks are running.
             r.define(&Prazo::dataPrazo, quando(16)); // a Saturday
             prompts.answer(ui::Answer::No);
         },
         12, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The table, the options and the user's sector are reset for each case; otherwise a
        // setting such as the inactive code would make a later case stop at the wrong step.
        db().exec("DELETE FROM Rirod_Agenda_table");
        opcoes = OpcoesGravacao();
        usuario.setor.clear();
        RegistroPrazo r = novo();
        c.prepara(r);
        // Counted after the case is prepared, because some cases store an entry of their own and
        // that row is not the save's doing.
        const int antes = linhas();
        const QString obsAntes = r.inserindo ? QString() : db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i",
                                                                       {{"i", r.ident}}).toString();
        const std::optional<FalhaGravacao> f = salva(r);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->passo, c.passo);
        if (*c.mensagem) {
            EXPECT_TRUE(f->mensagem.startsWith(QString::fromUtf8(c.mensagem))) << f->mensagem.toStdString();
        } else {
            EXPECT_TRUE(f->mensagem.isEmpty());
        }
        EXPECT_EQ(linhas(), antes);
        if (!r.inserindo) {
            // For an edited entry the row count proves nothing, so the stored observation is
            // compared as well.
            EXPECT_EQ(db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", r.ident}}).toString(), obsAntes);
        }
    }
}

TEST_P(GravacaoPrazoTest, OnlyTheObservationOfARestrictedCodeNeedsNoLevel)
{
    RegistroPrazo r = salvo("1.02");
    r.define(&Prazo::obs, "apenas a observação");
    // The date is the same as when it was read, so the restriction on '1.02' does not apply,
    // although the user has no level yet.
    EXPECT_FALSE(salva(r).has_value());
    EXPECT_EQ(db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", r.ident}}).toString(),
              "apenas a observação");
    // With the level the date moves too.
    acessos << "X9";
    r = salvo("1.02");
    r.define(&Prazo::dataPrazo, quando(22));
    EXPECT_FALSE(salva(r).has_value());
}

TEST_P(GravacaoPrazoTest, AChangeMadeMeanwhileIsNamedAndRefused)
{
    RegistroPrazo r = salvo();
    // A separate connection plays the other user, so the change reaches the check through the
    // database and not through this session.
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_Agenda_table SET Aviso_dias = 3 WHERE Ident = :i", {{"i", r.ident}});
    // The copy as read has no value here while the table now holds 3, and that difference is what
    // the message must name.
    r.comoLido->avisoDias.reset();
    r.define(&Prazo::obs, "minha mudança");
    const std::optional<FalhaGravacao> f = salva(r);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->passo, 2);
    EXPECT_TRUE(f->mensagem.startsWith("Este Prazo já foi alterado por outro usuário"));
    EXPECT_TRUE(f->mensagem.contains("Avisar Antes")) << f->mensagem.toStdString();
    // The user's own edit is not reported: the table is compared with the row as it was read, not
    // with the new values.
    EXPECT_FALSE(f->mensagem.contains("Obs"));
    // The user's own stamp columns are not compared.
    RegistroPrazo s = salvo();
    outra.exec("UPDATE Rirod_Agenda_table SET user_update_ag = 'outro' WHERE Ident = :i", {{"i", s.ident}});
    // The stamps differ, "ana" as read against "outro" in the table, and the save must still go
    // through.
    s.comoLido->usuarioAlteracao = "ana";
    EXPECT_FALSE(salva(s).has_value());
}

TEST_P(GravacaoPrazoTest, EachKindOfFieldChangedMeanwhileIsNamed)
{
    struct Caso {
        const char* nome;
        const char* antes;  // set before the entry is read, or nullptr
        const char* outro;  // what the other user sets
        const char* campo;  // the field named, or nullptr: no conflict
    };
    // For text, NULL and empty count as the same value, but for numbers and money NULL and zero
    // are different. Money is compared down to the fourth decimal, so 12.5 against 12.5001 is a
    // conflict. The last row sets a column to itself, which shows that an update by itself is not
    // a conflict, only a changed value.
    const Caso casos[] = {
        {"text", nullptr, "Obs = 'outra'", "Obs"},
        {"text from NULL to empty", nullptr, "P_Cliente = ''", nullptr},
        {"text from empty to NULL", "Obs = ''", "Obs = NULL", nullptr},
        {"moment", nullptr, "Data_Prazo = :v", "Prazo"},
        {"number from NULL to zero", nullptr, "Aviso_dias = 0", "Avisar Antes (dias):"},
        {"number", "Ag_Prioridade = 2", "Ag_Prioridade = 3", "Prioridade"},
        {"flag", nullptr, "AudienciaVirtual = 1", "Audiência virtual"},
        {"whole number", nullptr, "prazo_lido = 1", "prazo_lido"},
        {"money from NULL to zero", nullptr, "valor_agenda = 0", "Valor"},
        {"money by its smallest fraction", "valor_agenda = 12.5", "valor_agenda = 12.5001", "Valor"},
        {"real number", nullptr, "lat_cumpri_prazo = 1.5", "lat_cumpri_prazo"},
        {"the user's stamp", nullptr, "user_update_ag = 'outro', date_update_ag = :v", nullptr},
        {"nothing", nullptr, "Obs = Obs", nullptr},
    };
    db::Database outra = secondConnection();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RegistroPrazo r = novo();
        r.ident = prazo(r.colunas());
        r.inserindo = false;
        // Order matters in this loop: the starting value is set first, then the entry is read, and
        // only then does the other user change it. Reading later would hide the change.
        if (c.antes) db().exec(QString("UPDATE Rirod_Agenda_table SET %1 WHERE Ident = :i").arg(c.antes), {{"i", r.ident}});
        r.comoLido = PrazoStore(db()).le(r.ident);
        ASSERT_TRUE(r.comoLido.has_value());
        db::Params p{{"i", r.ident}};
        // The moment is bound only for statements that mention it, so the others get no parameter
        // they do not use.
        if (QString(c.outro).contains(":v")) p.insert("v", quando(16));
        outra.exec(QString("UPDATE Rirod_Agenda_table SET %1 WHERE Ident = :i").arg(c.outro), p);
        const QString texto = AlteracaoConcorrentePrazo(db(), r);
        if (!c.campo) {
            EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
            continue;
        }
        EXPECT_TRUE(texto.startsWith("Este Prazo já foi alterado por outro usuário")) << texto.toStdString();
        // Exactly one field may be named, so a column reported by mistake fails the case even if
        // the right one is there too.
        EXPECT_EQ(texto.count("Campo alterado: "), 1) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(QString("Campo alterado: ") + c.campo)) << texto.toStdString();
    }
    // A deadline deleted meanwhile is no conflict.
    RegistroPrazo r = salvo();
    // With the row gone there is nothing to compare, and the check returns an empty text instead
    // of a refusal.
    outra.exec("DELETE FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", r.ident}});
    EXPECT_TRUE(AlteracaoConcorrentePrazo(db(), r).isEmpty());
}

TEST_P(GravacaoPrazoTest, ANewEntryWritesHistoryAuditAndCopiesWithItsNumber)
{
    opcoes.obrigarCopia = true;
    opcoes.chaveCopia = NovaChaveCopia("ana", quando(11));
    // The same lawyer is given twice on purpose; one copy row must result.
    SalvaCopias(db(), opcoes.chaveCopia, {"G", "G"});
    ASSERT_FALSE(salva(novo()).has_value());
    const QString numero = QString::number(ultimo);
    // The entry's number is known only once it has been inserted, yet the audit rows of its fields
    // must carry it: entry 12 gives "TAgenda-12". The next query makes sure that none was written
    // with the number missing.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = 'Alteração'",
                          {{"a", "TAgenda-" + numero}}).toInt(), 9);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAgenda-'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'TAgenda' AND Operacao = 'Inserir'").toString(), numero);
    EXPECT_EQ(db().scalar("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ultimo}}).toString(),
              "Prazo Criado");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i AND Advogado = 'G'",
                          {{"i", ultimo}}).toInt(), 1);
    // The key is used up by the save, so these copies are not attached to the next entry.
    EXPECT_TRUE(opcoes.chaveCopia.isEmpty());
}

TEST_P(GravacaoPrazoTest, AFailingCopyRollsTheNewEntryBack)
{
    opcoes.chaveCopia = "ana-k";
    // The copy table out of reach makes the copy insert fail.
    SalvaCopias(db(), opcoes.chaveCopia, {"G"});
    db().exec("ALTER TABLE Rirod_Copia_prazo RENAME TO Rirod_Copia_prazo_fora");
    RegistroPrazo r = novo();
    // The checks must pass here, otherwise the exception below would not show a failure in the
    // middle of writing.
    ASSERT_FALSE(VerificaGravacaoPrazo(db(), r, usuario, opcoes).has_value());
    EXPECT_THROW(GravaPrazo(db(), r, usuario, opcoes), db::DbError);
    // The entry, its history and its audit belong to one transaction with the copies, so none of
    // them may remain.
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_agenda_table_hist").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo LIKE 'TAgenda%'").toInt(), 0);
}

TEST_P(GravacaoPrazoTest, ASaveAloneGivesItsNumberTheRefusalOrTheFailedWrite)
{
    // SalvaPrazo runs the checks and the save in one call and reports every outcome in its result,
    // unlike GravaPrazo, which throws when the database fails.
    const ResultadoSalvamento feito = SalvaPrazo(db(), novo(), usuario, opcoes, std::nullopt);
    ASSERT_TRUE(feito.completa);
    ASSERT_EQ(feito.idents.size(), 1);
    EXPECT_EQ(db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", feito.idents.first()}}).toString(),
              "Contestar");

    opcoes.statusCodMovs = {{"1.01", "Inativo"}};
    const ResultadoSalvamento recusado = SalvaPrazo(db(), novo(), usuario, opcoes, std::nullopt);
    ASSERT_TRUE(recusado.falha.has_value());
    EXPECT_EQ(recusado.falha->passo, 3);
    EXPECT_TRUE(recusado.idents.isEmpty());

    // The inactive code has to be lifted first, or step 3 would refuse again and the database
    // failure would not be reached.
    opcoes.statusCodMovs.clear();
    opcoes.chaveCopia = "ana-k";
    SalvaCopias(db(), opcoes.chaveCopia, {"G"});
    db().exec("ALTER TABLE Rirod_Copia_prazo RENAME TO Rirod_Copia_prazo_fora");
    const ResultadoSalvamento falhou = SalvaPrazo(db(), novo(), usuario, opcoes, std::nullopt);
    EXPECT_FALSE(falhou.completa);
    EXPECT_FALSE(falhou.erroBanco.isEmpty());
    // The key survives a failed write, so the chosen copies are still there for another attempt;
    // after a success it would be empty.
    EXPECT_EQ(falhou.chaveCopia, "ana-k");
    // The one row is from the first save; neither the refusal nor the failure added another.
    EXPECT_EQ(linhas(), 1);
}

TEST_P(GravacaoPrazoTest, TheHourBudgetNoteIsAppendedAtEverySave)
{
    opcoes.budgetHoras = true;
    RegistroPrazo r = salvo();
    ASSERT_FALSE(salva(r).has_value());
    // The first save changed the stored observation, so the entry is read again. With the old copy
    // the second save would be refused as a concurrent change, and with the old text it would
    // overwrite the first note, leaving one instead of two.
    r.comoLido = PrazoStore(db()).le(r.ident);
    r.define(&Prazo::obs, db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", r.ident}}).toString());
    ASSERT_FALSE(salva(r).has_value());
    const QString obs = db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", r.ident}}).toString();
    EXPECT_EQ(obs.count("Budget de horas não utilizado"), 2) << obs.toStdString();
}

TEST_P(GravacaoPrazoTest, CopyWorkTableAndCopyGrid)
{
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) VALUES ('G1', 'Grupo')");
    // A group takes only active lawyers other than the entry's own.
    EXPECT_EQ(AdicionaGrupoCopia(db(), "k1", "G1", "B"), 1);
    EXPECT_EQ(AdvogadosMarcadosCopia(db()), QStringList{"G"});
    EXPECT_TRUE(ExisteCopiaPrazo(db(), "k1", true));
    EXPECT_FALSE(ExisteCopiaPrazo(db(), "k2", true));
    EXPECT_TRUE(ExisteCopiaPrazo(db(), "", false));
    // A lawyer added twice gives one copy row.
    AdicionaGrupoCopia(db(), "k1", "G1", "B");
    const int ident = prazo(novo().colunas());
    EXPECT_TRUE(InsereCopiasPrazo(db(), "k1", ident, true));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i", {{"i", ident}}).toInt(), 1);
    // Moving the copies to the deadline also removes them from the work table, so the key no
    // longer finds any.
    EXPECT_FALSE(ExisteCopiaPrazo(db(), "k1", true));
    // "Salvar" replaces the whole work table.
    SalvaCopias(db(), "k3", {"O'NEIL"});
    // Emptying works by key: "nada" matches no rows, so the lawyer saved under "k3" stays marked.
    EsvaziaCopias(db(), "nada");
    EXPECT_EQ(AdvogadosMarcadosCopia(db()), QStringList{"O'NEIL"});

    // The grid's refusals.
    const PrazoDaCopia p{ident, "B", "O'NEIL", {}, {}};
    struct Caso {
        const char* advogado;
        const char* mensagem;
        // Tells the duplicate, which is only a notice, from the real refusals. It is compared only
        // when something was refused, since it has no meaning otherwise.
        bool aviso;
    } casos[] = {{"G", "Advogado em cópia já cadastrado para este prazo.", true},
                 {"B", "Cópia não pode ser criada para advogado original ou advogado destinatário.", false},
                 {"O'NEIL", "Cópia não pode ser criada para advogado original ou advogado destinatário.", false},
                 {"I", "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.advogado);
        const RecusaCopia r = VerificaCopia(db(), p, c.advogado);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        if (!r.empty()) {
            EXPECT_EQ(r.aviso, c.aviso);
        }
    }
    // Inserting, changing and deleting a copy row need the inserter or the administrator.
    UsuarioCopia outro;
    outro.advogado = "B";
    // Being the responsible lawyer is not enough to edit copies: "B" is refused until the
    // administrator flag is set, while the inserter O'NEIL needs no flag.
    EXPECT_TRUE(RecusaEdicaoCopia(p, outro, {}).startsWith("Voce Não tem acesso"));
    outro.administrador = true;
    EXPECT_TRUE(RecusaEdicaoCopia(p, outro, {}).isEmpty());
    UsuarioCopia dono;
    dono.advogado = "O'NEIL";
    EXPECT_TRUE(RecusaEdicaoCopia(p, dono, {}).isEmpty());
}

TEST_P(GravacaoPrazoTest, SeriesDates)
{
    core::Feriados feriados;
    // The holiday is 22 April, a Monday in 2024, placed right after a weekend so that one series
    // meets both in a row.
    feriados.adiciona(22, 4);
    struct Caso {
        const char* nome;
        int tipo, passo;
        QDate inicio;
        // Months and years do not return to the first day: 31/01 becomes 29/02, and the next step
        // starts from there and gives 29/03, not 31/03. Mixed days match neither of the other day
        // modes. A step of 5 from Friday 08/03 moves seven calendar days, to 15/03; a step of 3
        // from Thursday 18/04 gives 23/04, where three working days (19, 23 and 24) would end on
        // 24/04. A step of 0 repeats the same date.
        QList<QDate> esperadas;
    } casos[] = {
        {"calendar days", DiasCorridos, 5, {2024, 3, 10}, {{2024, 3, 15}, {2024, 3, 20}, {2024, 3, 25}}},
        {"working days from a Friday", DiasUteis, 1, {2024, 3, 8}, {{2024, 3, 11}, {2024, 3, 12}, {2024, 3, 13}}},
        {"months from 31/01", Meses, 1, {2024, 1, 31}, {{2024, 2, 29}, {2024, 3, 29}, {2024, 4, 29}}},
        {"years from 29/02", Anos, 1, {2024, 2, 29}, {{2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}}},
        {"mixed days from a Friday", DiasMistos, 5, {2024, 3, 8}, {{2024, 3, 15}, {2024, 3, 22}, {2024, 3, 29}}},
        {"mixed days ending on a weekend and a holiday", DiasMistos, 3, {2024, 4, 10}, {{2024, 4, 15}, {2024, 4, 18}, {2024, 4, 23}}},
        {"step 0", DiasCorridos, 0, {2024, 3, 10}, {{2024, 3, 10}, {2024, 3, 10}, {2024, 3, 10}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDateTime u(c.inicio, QTime(9, 30));
        for (const QDate& esperada : c.esperadas) {
            // Each date is calculated from the one before it, not from the start, so a shift made
            // in one step carries into the next. The time of 09:30 has to survive every step.
            u = ProximaDataSerie(c.tipo, u, c.passo, feriados);
            EXPECT_EQ(u, QDateTime(esperada, QTime(9, 30)));
        }
    }
}

TEST_P(GravacaoPrazoTest, ARunSavesEveryEntryAndStopsOnceOnAFailure)
{
    // Ordering by number gives the dates in the order in which the entries were saved.
    const auto prazos = [this] {
        QList<QDate> out;
        db::Query q = db().select("SELECT Data_Prazo FROM Rirod_Agenda_table ORDER BY Ident");
        while (q.next()) out << q.value(0).toDateTime().date();
        return out;
    };
    // Three entries, five apart, counted in calendar days.
    PedidoSerie pedido{3, 5, DiasCorridos};
    RegistroPrazo r = novo();
    r.define(&Prazo::dataPrazo, QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    ResultadoSerie res = DuplicaAgendamento(db(), r, usuario, opcoes, pedido, {});
    EXPECT_TRUE(res.completa);
    // The date in the record is only the starting point and is not saved itself: from 10/03 the
    // run stores 15/03, 20/03 and 25/03.
    EXPECT_EQ(prazos(), (QList<QDate>{{2024, 3, 15}, {2024, 3, 20}, {2024, 3, 25}}));
    EXPECT_FALSE(opcoes.serie.repetir);

    // An edited entry with quantity 1 only moves.
    db().exec("DELETE FROM Rirod_Agenda_table");
    RegistroPrazo e = salvo();
    e.define(&Prazo::dataPrazo, QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    // The starting date is put both in the copy as read and in the table, so the two agree and the
    // concurrency check finds no change by someone else. The update needs no filter because the
    // table was just emptied and holds only this entry.
    e.comoLido->dataPrazo = e.valores.dataPrazo;
    db().exec("UPDATE Rirod_Agenda_table SET Data_Prazo = :d", {{"d", e.valores.dataPrazo}});
    res = DuplicaAgendamento(db(), e, usuario, opcoes, PedidoSerie{1, 5, DiasCorridos}, {});
    EXPECT_TRUE(res.completa);
    // Still one row: the edited entry went from 10/03 to 15/03 and no second one was created.
    EXPECT_EQ(prazos(), QList<QDate>{QDate(2024, 3, 15)});

    // The second entry's inserter became inactive: the run stops after the
    // first, and the repeat is off, so the next save makes no second run.
    db().exec("DELETE FROM Rirod_Agenda_table");
    int chamadas = 0;
    AvisosGravacao avisos;
    // The signal is used as a hook between two entries. On the second request for copies lawyer
    // "B" becomes inactive, so the first entry is already saved and the second is refused at step
    // 9.
    QObject::connect(&avisos, &AvisosGravacao::copiasPedidas, [&](const QString&, const QString&) {
        if (++chamadas == 2) db().exec("UPDATE Rirod_Advogado SET Status = 'Inativo' WHERE Codigo = 'B'");
    });
    opcoes.avisos = &avisos;
    opcoes.obrigarCopia = true;
    // Makes the run ask for copies again at each entry; with a single request the counter would
    // not reach 2 and nothing would fail.
    opcoes.serie.copiasACadaPrazo = true;
    res = DuplicaAgendamento(db(), r, usuario, opcoes, pedido, {});
    EXPECT_FALSE(res.completa);
    EXPECT_EQ(res.idents.size(), 1);
    ASSERT_TRUE(res.falha.has_value());
    EXPECT_EQ(res.falha->passo, 9);
    EXPECT_FALSE(opcoes.serie.repetir);
    // The first entry stays although the run failed: each entry is saved on its own, and a later
    // refusal does not undo the earlier ones.
    EXPECT_EQ(prazos(), QList<QDate>{QDate(2024, 3, 15)});
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(GravacaoPrazoTest);
