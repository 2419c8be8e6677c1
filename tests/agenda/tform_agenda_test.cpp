// The agenda screen headless: the login check, the openings from other
// screens and from the menu, clearing, the status list, the saved search and
// the workstation settings.
#include "agendatelafixture.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/tform_agenda.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "core/routines/log.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/seletores.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacalcagenda.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using lavrix::agenda::TForm_Agenda;

namespace {

// Answers the movement picker with a quoted, comma-separated list and hands every other request
// its current value back, as if the user had changed nothing.
class SeletoresFixos : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        return p.operacao == QLatin1String("IniciaTipoMov") ? QStringLiteral("'1.01','2.'") : p.atual;
    }
};

// The user's profile rules: the values allowed under each key.
class RegrasPorChave : public core::RegrasPerfil {
public:
    explicit RegrasPorChave(QHash<QString, QStringList> regras) : m_regras(std::move(regras)) {}
    // A key without an entry is unrestricted. A key with an empty list would refuse every value,
    // so absent and empty are not the same.
    bool PermitePerfilRegra(const QString& chave, const QString& valor) override
    {
        return !m_regras.contains(chave) || m_regras.value(chave).contains(valor);
    }
    // Keeps that distinction for the caller: nullopt means no rule, while a list, even an empty
    // one, is the complete set of allowed values.
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        return m_regras.contains(chave) ? std::optional<QStringList>(m_regras.value(chave)) : std::nullopt;
    }

private:
    QHash<QString, QStringList> m_regras;
};

// Pickers that answer by operation and remember what they were asked.
class SeletoresRespondem : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // Recorded before the answer is looked up, so requests without a prepared answer are seen
        // by the test as well.
        pedidos << p;
        return respostas.contains(p.operacao) ? respostas.value(p.operacao)(p) : p.atual;
    }
    // Answers by operation name. Each is a function of the request, so a validator can depend on
    // what was typed; an operation without an entry gets its current value back.
    QHash<QString, std::function<QString(const ui_common::PedidoSeletor&)>> respostas;
    QList<ui_common::PedidoSeletor> pedidos;
};

// Opens the real screen without a display, finds its controls by object name, and compares them
// with the record set and the tables. Lawyers A and B are present in every test; A is also the
// code expected wherever the screen fills in the user's own lawyer.
class TFormAgendaTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        // A skip or failure in the base returns from the base function only, so it must be asked
        // about before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo'), ('B', 'Bruno', 'Ativo')");
    }
    void TearDown() override
    {
        // Services and the access check are global. They are removed here, also after a failed
        // assertion, so that one test's rules do not reach the next, and this happens before the
        // base is taken down.
        core::installService<ui_common::Seletores>(nullptr);
        core::installService<core::RegrasPerfil>(nullptr);
        ui_common::setAccessCheck({});
        AgendaTelaTest::TearDown();
    }
    // Goes through the service and not through plain SQL, and returns the new Ident.
    int prazo(const QVariantMap& v) { return agenda::ServicoPrazos(db()).insere(v); }
    // Stores the switch as true together with an optional text, then has the parameters reread so
    // that a screen already open can be tested with the new value.
    void parametro(const char* sigla, const QString& texto = {})
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) VALUES (:s, 'V', :t)",
                  {{"s", QString::fromUtf8(sigla)}, {"t", texto}});
        core::datamGer().AtualizarParametros();
    }
    // Collects the codes behind the entries in the order shown, so a comparison covers the sorting
    // too.
    static QStringList chaves(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemData(i).toString();
        return out;
    }
    // The combo is found by name as a QComboBox and then cast without a check, so lista must name
    // a control that really is a ListaRestrita.
    static QStringList oferecidos(TForm_Agenda* w, const char* lista)
    {
        return static_cast<ui_common::ListaRestrita*>(w->findChild<QComboBox*>(QString::fromUtf8(lista)))->chavesOferecidas();
    }
    QListWidget* status(TForm_Agenda* w) { return find<QListWidget>(w, "ChqStatus"); }
    bool marcado(TForm_Agenda* w, int i) { return status(w)->item(i)->checkState() == Qt::Checked; }
    // Walks the screen's own record set and leaves it past the last row. The current record moves,
    // so a test that needs a certain record must locate it afterwards.
    QList<int> listados(TForm_Agenda* w)
    {
        QList<int> out;
        db::RecordSet* rs = w->listagem();
        // Before the first search the set is not open; that reads as an empty list and avoids
        // moving in a closed set.
        if (!rs->isActive()) return out;
        for (rs->first(); !rs->eof(); rs->next()) out << rs->value("Ident").toInt();
        return out;
    }
};

// The program's agenda module read its lists at the day's start; a lawyer
// registered since is offered by the next agenda screen.
TEST_P(TFormAgendaTest, ALawyerRegisteredLaterIsOfferedByTheNextScreen)
{
    // Opened before C exists, this module holds lists without the new lawyer. If the screen relied
    // on them, C would be missing below.
    agenda::TDM_Agenda modulo;
    modulo.ReabreConsultas();
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('C', 'Carla', 'Ativo')");
    auto* w = show(new TForm_Agenda);
    w->inicia();
    // Checks both lawyer lists of the panel, the one for who inserted the entry and the one for
    // who receives it.
    for (const char* lista : {"DBLookupComboBox1", "DBLookupComboBox7"})
        EXPECT_TRUE(chaves(find<QComboBox>(w, lista)).contains("C")) << lista;
}

TEST_P(TFormAgendaTest, LoginCheckAsksOnlyWhenSomethingIsDue)
{
    const QDateTime agora = QDateTime::currentDateTime();
    // Nothing open: the screen closes without a word.
    QPointer<TForm_Agenda> w = show(new TForm_Agenda);
    EXPECT_FALSE(w->IniciaExt({}, "A", {}, "checa", 0, 0, -1, 1));
    // No answer was prepared and no question recorded, so a login with nothing due is silent.
    EXPECT_TRUE(prompts.records().isEmpty());
    // The refused opening also takes the screen down, and the registered instance goes with it.
    EXPECT_EQ(TForm_Agenda::instancia(), nullptr);

    // Due through its warning days: asked, and listed on Yes.
    const int ident = prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(3)}, {"Aviso_dias", 5}, {"Status", 0}});
    auto* w2 = show(new TForm_Agenda);
    // The answer must be queued first, because the question comes up inside IniciaExt.
    prompts.answer(ui::Answer::Yes);
    // The deadline is three days away but warns five days ahead, so it already counts as due.
    EXPECT_TRUE(w2->IniciaExt({}, "A", {}, "checa", 0, 0, -1, 1));
    EXPECT_EQ(prompts.lastText(), "Existem prazos vencendo ou vencidos. Deseja vê-los agora?");
    EXPECT_EQ(listados(w2), QList<int>{ident});
    EXPECT_TRUE(find<QCheckBox>(w2, "CHCCsearch")->isChecked());
}

TEST_P(TFormAgendaTest, ReminderClickListsTheUsersUnreadDeadlines)
{
    const QDateTime agora = QDateTime::currentDateTime();
    // Of the three entries only this one is both unread and for the user's lawyer; the next two
    // each miss one condition. Its age of 40 days shows that no date limit stays in force.
    const int naoLido = prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(-40)}, {"Status", 0}, {"prazo_lido", 0}});
    prazo({{"Advogado", "A"}, {"Data_Prazo", agora}, {"Status", 0}, {"prazo_lido", 1}});
    prazo({{"Advogado", "B"}, {"Data_Prazo", agora}, {"Status", 0}, {"prazo_lido", 0}});
    auto* w = show(new TForm_Agenda);
    w->inicia();
    // Switched on so that the reminder has a date filter to remove; left on, it could hide the old
    // deadline.
    find<QCheckBox>(w, "Udata")->setChecked(true);
    w->MostraPrazosNaoLidos();
    EXPECT_EQ(listados(w), QList<int>{naoLido});
    // The reminder sets the status marks itself: 0 and 2 are on and 1 is off, whatever the user
    // had chosen.
    EXPECT_TRUE(marcado(w, 0));
    EXPECT_FALSE(marcado(w, 1));
    EXPECT_TRUE(marcado(w, 2));
    EXPECT_TRUE(find<QCheckBox>(w, "chbNaoLidos")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(w, "Udata")->isChecked());
}

TEST_P(TFormAgendaTest, DravikIsNotAskedAboutWhatItOnlyInserted)
{
    // A merely inserted this overdue entry; B is the one who must act on it. That is the case on
    // which the installations differ.
    prazo({{"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", QDateTime::currentDateTime().addDays(-1)}, {"Status", 0}});
    core::datamGer().setInstalacao("Dravik");
    auto* w = show(new TForm_Agenda);
    EXPECT_FALSE(w->IniciaExt({}, "A", {}, "checa", 0, 0, -1, 1));
    // No question at all, although an overdue entry exists.
    EXPECT_TRUE(prompts.records().isEmpty());
    // Elsewhere the inserted entry counts.
    core::datamGer().setInstalacao({});
    auto* w2 = show(new TForm_Agenda);
    prompts.answer(ui::Answer::No);
    // The No makes the opening return false, as if nothing were due; the single recorded question
    // tells the two cases apart.
    EXPECT_FALSE(w2->IniciaExt({}, "A", {}, "checa", 0, 0, -1, 1));
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_P(TFormAgendaTest, DeadlineOfAFolderIsListedWhateverItsStatus)
{
    // The wanted entry has status 1 and the other one is open, so a search that kept the default
    // status would return the wrong one.
    const int fechado = prazo({{"Advogado", "B"}, {"Pasta", "P1"}, {"Data_Prazo", QDateTime::currentDateTime()}, {"Status", 1}});
    prazo({{"Advogado", "B"}, {"Pasta", "P2"}, {"Data_Prazo", QDateTime::currentDateTime()}, {"Status", 0}});
    auto* w = show(new TForm_Agenda);
    EXPECT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", fechado, 0, -1, 0));
    EXPECT_TRUE(marcado(w, 3));
    // The opening works through the list of created numbers: it holds the wanted Ident, and the
    // search is limited to it.
    EXPECT_EQ(w->numerosCriados(), QString::number(fechado));
    EXPECT_EQ(listados(w), QList<int>{fechado});
    // "Procurar" drops the created numbers.
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(0);
    find<QLineEdit>(w, "Edit2")->clear();
    // Status 0 is chosen again because the opening had left mark 3 on.
    status(w)->item(0)->setCheckState(Qt::Checked);
    click(w, "btnProcurar");
    EXPECT_TRUE(w->numerosCriados().isEmpty());
    EXPECT_EQ(listados(w).size(), 1);
    // The limit to one number is gone: the result is now the open entry of the other folder.
    EXPECT_NE(listados(w).value(0), fechado);
    // A status index checks that status, and "Ativos" comes with it.
    EXPECT_TRUE(w->IniciaExt({}, {}, {}, {}, fechado, 0, 1, 0));
    // Index 1 was passed where the earlier call had -1, which asks for no particular status.
    EXPECT_TRUE(marcado(w, 1) && marcado(w, 0));
    EXPECT_FALSE(marcado(w, 2) || marcado(w, 3));
    EXPECT_EQ(listados(w), QList<int>{fechado});
}

TEST_P(TFormAgendaTest, NewEntryOfAFolderKeepsItsContext)
{
    auto* w = show(new TForm_Agenda);
    // The arguments are client, lawyer and folder, followed by the operation.
    EXPECT_TRUE(w->IniciaExt("C1", "B", "P1", "inserir", 0, 0, -1, 0));
    db::RecordSet* rs = w->listagem();
    // The screen is left in the middle of an insertion; nothing has been stored, and the values
    // below are read from the pending record.
    ASSERT_EQ(rs->state(), db::DataSetState::Insert);
    EXPECT_EQ(rs->value("Pasta").toString(), "P1");
    EXPECT_EQ(rs->value("Advogado").toString(), "B");
    // Lawyer B, passed by the caller, becomes the receiver, while the inserter is the user's own
    // lawyer A.
    EXPECT_EQ(rs->value("Advogado_or").toString(), "A");
    EXPECT_EQ(rs->value("P_Cliente").toString(), "C1");
    EXPECT_EQ(w->contexto().pasta, "P1");
    // The folder came from the caller, so the user may not change it on this screen.
    EXPECT_FALSE(TForm_Agenda::pastaEditavel());
}

TEST_P(TFormAgendaTest, ClearingMakesTheMovementFilterUsableAgain)
{
    // Installed before the button is pressed, since the list comes from this picker.
    core::installService<ui_common::Seletores>(std::make_shared<SeletoresFixos>());
    auto* w = show(new TForm_Agenda);
    w->inicia();
    auto* mov = find<QComboBox>(w, "DBLookupComboBox4");
    find<QTabWidget>(w, "PageControl2")->setCurrentIndex(1);
    click(w, "btnProcuraMovimentacao");
    // A chosen list and the single movement exclude each other, so the combo is locked while the
    // list is in force.
    EXPECT_FALSE(mov->isEnabled());
    // The picker returned the codes in quotes; the filter holds them without.
    EXPECT_EQ(w->filtroAtual(false).listaMovimentacao, "1.01,2.");
    click(w, "btnLimpar");
    // Clearing has to release the lock as well as empty the list, or the combo would stay unusable
    // with no filter behind it.
    EXPECT_TRUE(mov->isEnabled());
    EXPECT_TRUE(w->filtroAtual(false).listaMovimentacao.isEmpty());
    EXPECT_TRUE(marcado(w, 0));
}

// The installed record security and client rule reach the search as bound
// conditions.
TEST_P(TFormAgendaTest, TheSearchTakesTheInstalledSecurityAndClientRule)
{
    struct Seguranca : core::SegurancaRegistro {
        bool PodeMovimentarPasta(const QString&, bool) override { return true; }
        void LimpaRegistraSemEditar() override {}
        db::SqlCondition CondicaoVisibilidadePastas(const QString& alias) override
        {
            // The alias is supplied by the search, and the folder code travels as a bound value
            // next to the SQL instead of inside it.
            return db::SqlCondition(alias + QStringLiteral(".Codigo_Comp <> ?"), {"P1"});
        }
    };
    struct Regras : core::RegrasPerfil {
        bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
        // The rule carries a list of clients and a flag; with the flag set, the condition is
        // expected to begin with NOT, that is, to exclude them.
        std::optional<RegraCliente> RegraPerfilCliente() override { return RegraCliente{{"C9"}, true}; }
    };
    auto* w = show(new TForm_Agenda);
    w->inicia();
    // The baseline: without an installed service the condition is empty.
    EXPECT_TRUE(w->filtroAtual(false).seguranca.isEmpty());
    core::installService<core::SegurancaRegistro>(std::make_shared<Seguranca>());
    core::installService<core::RegrasPerfil>(std::make_shared<Regras>());
    // Taken into a local object, so the filter can still be examined after the services are gone.
    const agenda::FiltroAgenda f = w->filtroAtual(false);
    // Removed before the expectations. TearDown clears the profile rules but not the record
    // security, so this line is what keeps it out of later tests.
    core::installService<core::SegurancaRegistro>(nullptr);
    core::installService<core::RegrasPerfil>(nullptr);
    EXPECT_TRUE(f.seguranca.positionalSql().contains(QStringLiteral("SP.Codigo_Comp <> ?")));
    // The code is found among the values, which shows that it was bound and not written into the
    // text.
    EXPECT_EQ(f.seguranca.values(), QVariantList{"P1"});
    EXPECT_TRUE(f.regraCliente.positionalSql().startsWith(QStringLiteral("NOT")));
    EXPECT_EQ(f.regraCliente.values(), QVariantList{"C9"});
}

TEST_P(TFormAgendaTest, UncheckingTheLastStatusChecksAtivosAgain)
{
    auto* w = show(new TForm_Agenda);
    w->inicia();
    // Mark 0 is the only one set, and a search needs at least one status, so the screen puts it
    // back at once.
    status(w)->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(marcado(w, 0));
    // Marks 0 and 3 do not stay on together: choosing 3 drops 0, and choosing 1 afterwards drops
    // 3.
    status(w)->item(3)->setCheckState(Qt::Checked);
    EXPECT_FALSE(marcado(w, 0));
    status(w)->item(1)->setCheckState(Qt::Checked);
    EXPECT_FALSE(marcado(w, 3));
    EXPECT_TRUE(marcado(w, 1));
}

TEST_P(TFormAgendaTest, SavedSearchIsStoredAndRestored)
{
    auto* w = show(new TForm_Agenda);
    w->inicia();
    find<QLineEdit>(w, "Edit4")->setText("P9");
    find<QCheckBox>(w, "chbNaoLidos")->setChecked(true);
    // Prepared before the action is triggered, because the confirmation is asked within it.
    prompts.answer(ui::Answer::Yes);
    w->findChild<QAction*>("SalvarPesquisa1")->trigger();
    EXPECT_EQ(prompts.lastText(), "Deseja realmente salvar o filtro de pesquisa padrão ?");
    // The search is stored control by control, with the control's name as the key; renaming a
    // control would orphan its saved value.
    EXPECT_EQ(scalar("SELECT valor FROM Rirod_Pesquisa_Usuario WHERE campo = 'Edit4'").toString(), "P9");
    // Clears the screen but not the stored search, so what the second screen shows can only come
    // from the table.
    w->LimpaFiltros(true);
    EXPECT_TRUE(find<QLineEdit>(w, "Edit4")->text().isEmpty());
    w->close();

    auto* outra = show(new TForm_Agenda);
    outra->inicia();
    EXPECT_EQ(find<QLineEdit>(outra, "Edit4")->text(), "P9");
    EXPECT_TRUE(find<QCheckBox>(outra, "chbNaoLidos")->isChecked());
    // "Excluir Pesquisa" forgets it and clears.
    prompts.answer(ui::Answer::Yes);
    // Excluding does two things: it deletes the stored lines and empties the controls of the open
    // screen.
    outra->findChild<QAction*>("ExcluirPesquisa1")->trigger();
    EXPECT_TRUE(find<QLineEdit>(outra, "Edit4")->text().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pesquisa_Usuario").toInt(), 0);
}

TEST_P(TFormAgendaTest, WorkstationSettingsReadAsBooleans)
{
    struct Caso {
        const char* valor;
        bool marcado;
    };
    // Of these values just "-1" is read as true; a word or an empty setting counts as false.
    for (const Caso& c : {Caso{"-1", true}, Caso{"0", false}, Caso{"sim", false}, Caso{"", false}}) {
        // Written before the screen is built, and inicia() is not called, so the setting is read
        // during construction or showing.
        ASSERT_TRUE(core::GravaConfigLocal("AGENDAS", "ConsultaSimplificadaGrid", c.valor));
        auto* w = show(new TForm_Agenda);
        EXPECT_EQ(find<QCheckBox>(w, "Chq_Pesquisa_Rapida")->isChecked(), c.marcado) << c.valor;
        // Closing writes the box back over the setting, which is why each round stores its own
        // value first.
        w->close();
    }
    // Closing writes the boxes back.
    auto* w = show(new TForm_Agenda);
    find<QCheckBox>(w, "Chq_Pesquisa_Rapida")->setChecked(true);
    w->close();
    // A checked box is stored in the same form that is read as true, so the setting survives a
    // round trip.
    EXPECT_EQ(core::LeConfigLocal("AGENDAS", "ConsultaSimplificadaGrid"), "-1");
}

// Googletest expands the parameters when the program starts, so this line also covers the tests of
// the same fixture defined after it.
LAVRIX_INSTANTIATE_DB_TEST(TFormAgendaTest);


// The record panel: a new entry saved from the panel, a refused save that
// keeps the user's values, and a delete without the right.
TEST_P(TFormAgendaTest, TheRecordPanelSavesANewEntry)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.01', 'Contestação', 'Ativo')");
    // An inactive lawyer who can still be picked; the refusal therefore has to come from the check
    // on saving.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('I', 'Ivo', 'Inativo')");
    auto* w = show(new TForm_Agenda);
    w->inicia();
    // The button for lawyers in copy belongs to an insertion: hidden now and visible once the new
    // entry has begun.
    EXPECT_TRUE(find<QWidget>(w, "SB_Advogado_Copia")->isHidden());
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_EQ(w->estado(), TForm_Agenda::Estado::Inserindo);
    EXPECT_FALSE(find<QWidget>(w, "SB_Advogado_Copia")->isHidden());
    // Selects by the code stored behind the entry. A code that is not in the list makes findData
    // return -1, which leaves the combo without a choice.
    const auto escolhe = [&](const char* lista, const QString& codigo) {
        auto* c = find<QComboBox>(w, lista);
        c->setCurrentIndex(c->findData(codigo));
    };
    escolhe("DBLookupComboBox7", "I");
    escolhe("DBLookupComboBox5", "1.01");
    find<QLineEdit>(w, "DBEdit4")->setText("15/03/2030 10:00:00");
    find<QPlainTextEdit>(w, "DBMemo1")->setPlainText("Contestar a ação");
    // An inactive "Prazo Para": refused, nothing written, the values stay.
    EXPECT_FALSE(w->BTgravaClick());
    EXPECT_EQ(prompts.lastText(), "O advogado \"Prazo Para\" não está com o status Ativo. Não é possível Gravar este Agendamento.");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
    // After a refusal the screen stays in insertion with the typed text, so the user can correct
    // one field and save again.
    EXPECT_EQ(w->estado(), TForm_Agenda::Estado::Inserindo);
    EXPECT_EQ(find<QPlainTextEdit>(w, "DBMemo1")->toPlainText(), "Contestar a ação");
    // An invalid deadline is told before any check.
    find<QLineEdit>(w, "DBEdit4")->setText("15/03");
    EXPECT_FALSE(w->BTgravaClick());
    // The inactive lawyer is still selected, yet the message is about the date: the format is
    // checked before the rules.
    EXPECT_EQ(prompts.lastText(), "Data do prazo inválida !");

    escolhe("DBLookupComboBox7", "B");
    find<QLineEdit>(w, "DBEdit4")->setText("15/03/2030 10:00:00");
    find<QLineEdit>(w, "DBEditLinkAudiencia1")->setText("https://sala.exemplo/1");
    ASSERT_TRUE(w->BTgravaClick());
    EXPECT_EQ(w->estado(), TForm_Agenda::Estado::Navegando);
    const int ident = db().scalar("SELECT MAX(Ident) FROM Rirod_Agenda_table").toInt();
    // The saved entry joins the created numbers, and that keeps it in the list whatever the filter
    // says.
    EXPECT_EQ(w->numerosCriados(), QString::number(ident));
    // The inserter was not chosen on the panel; it is the user's own lawyer.
    EXPECT_EQ(db().scalar("SELECT Advogado_or FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toString(), "A");
    EXPECT_EQ(db().scalar("SELECT LinkAudiencia1 FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toString(),
              "https://sala.exemplo/1");
    EXPECT_EQ(db().scalar("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ident}}).toString(),
              "Prazo Criado");
    EXPECT_TRUE(listados(w).contains(ident));
    // After saving, the panel stands on the new record, which the deletion below relies on.
    EXPECT_EQ(w->registro().ident, ident);

    // Deleting asks for the right first: without it nothing is asked or deleted.
    ui_common::setAccessCheck([](const QString&, bool) { return false; });
    // No answer is queued here, since a user without the right must not get as far as the
    // confirmation.
    w->BtapagaClick();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 1);
    ui_common::setAccessCheck([](const QString&, bool) { return true; });
    // With the right granted, the confirmation is asked, and only the Yes deletes the row.
    prompts.answer(ui::Answer::Yes);
    w->BtapagaClick();
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
    ui_common::setAccessCheck({});
}


// With the back office on, a back-office entry locks "Prazo Para" and the
// status; an ordinary entry gets the states remembered for it back.
TEST_P(TFormAgendaTest, BackOfficeEntriesLockTheirLawyerAndStatus)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('BackOfficeDeProvidencia', 'V')");
    core::datamGer().AtualizarParametros();
    const QDateTime hoje = QDateTime::currentDateTime();
    // A back-office order at sub-status 30, that is, delegated but not yet accepted by its lawyer.
    const int ordem = prazo({{"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", hoje}, {"Status", 0}, {"Ag_EOS", 1},
                             {"BackOffice", 1}, {"SubStatus", 30}, {"Advogado_sol", "A"}});
    const int comum = prazo({{"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", hoje}, {"Status", 0}});
    auto* w = show(new TForm_Agenda);
    w->inicia();
    click(w, "btnProcurar");
    db::RecordSet* rs = w->listagem();
    // Moving to the record is what makes the panel adjust itself; no button is involved.
    ASSERT_TRUE(rs->locate("Ident", ordem));
    EXPECT_FALSE(find<QComboBox>(w, "DBLookupComboBox7")->isEnabled());
    EXPECT_FALSE(find<QWidget>(w, "DBRadioGroup1")->isEnabled());
    // The order's strip: the requesting lawyer, and the time to accept at sub-status 30.
    EXPECT_FALSE(find<QWidget>(w, "PanelBackOffice")->isHidden());
    EXPECT_EQ(find<QLabel>(w, "lblAdvSolicitante")->text(), "Advogado Solicitante(O.S.) : Ana");
    // The two time boxes depend on the sub-status: at 30 the time to accept is shown and the time
    // to comply is hidden.
    EXPECT_FALSE(find<QWidget>(w, "gbPrazoAceitar")->isHidden());
    EXPECT_TRUE(find<QWidget>(w, "gbPrazoCumprir")->isHidden());
    // Visiting the ordinary entry after the order matters, because it tests that the locks are
    // undone and not merely absent.
    ASSERT_TRUE(rs->locate("Ident", comum));
    EXPECT_TRUE(find<QWidget>(w, "PanelBackOffice")->isHidden());
    EXPECT_TRUE(find<QComboBox>(w, "DBLookupComboBox7")->isEnabled());
    EXPECT_TRUE(find<QWidget>(w, "DBRadioGroup1")->isEnabled());
    // The state before the lock is kept in the workstation settings under the control's name, and
    // the unlocking reads it from there.
    EXPECT_EQ(core::LeConfigLocal("BackOfficeDeProvidencia", "DBLookupComboBox7.Enabled"), "True");
}


// A new entry opened by another screen keeps the folder, lawyer and client
// it was given when it is saved.
TEST_P(TFormAgendaTest, ANewEntryFromAnotherScreenIsSavedWithItsContext)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.01', 'Contestação', 'Ativo')");
    auto* w = show(new TForm_Agenda);
    ASSERT_TRUE(w->IniciaExt("C1", "B", "P1", "inserir", 0, 0, -1, 0));
    ASSERT_EQ(w->estado(), TForm_Agenda::Estado::Inserindo);
    // Only the movement and the deadline are entered by hand; folder, receiver, inserter and
    // client must come from the opening call.
    auto* mov = find<QComboBox>(w, "DBLookupComboBox5");
    mov->setCurrentIndex(mov->findData("1.01"));
    find<QLineEdit>(w, "DBEdit4")->setText("15/03/2030 10:00:00");
    ASSERT_TRUE(w->BTgravaClick());
    db::Query q = db().select("SELECT Pasta, Advogado, Advogado_or, P_Cliente FROM Rirod_Agenda_table");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "P1");
    EXPECT_EQ(q.value(1).toString(), "B");
    EXPECT_EQ(q.value(2).toString(), "A");
    EXPECT_EQ(q.value(3).toString(), "C1");
    // Exactly one row, so the opening did not store an entry of its own before the save.
    EXPECT_FALSE(q.next());
    EXPECT_EQ(w->listagem()->state(), db::DataSetState::Browse);
}


// The calculator's series: the entry and the ones after it are saved one
// step apart, and the repeat is off afterwards.
TEST_P(TFormAgendaTest, TheCalculatorsSeriesMakesEveryEntry)
{
    // A widget for the screen registry that also implements the calculator's interface. It answers
    // at once with a fixed choice, so no window has to be operated.
    struct Calculadora : QWidget, ui_common::TelaCalcAgenda {
        std::optional<ui_common::EscolhaCalculoPrazo> AbreExt(const QString& advogado, const QString&, const QDateTime&,
                                                              const QDateTime&) override
        {
            // Keeps the lawyer it was called with, to show that the form passes on the receiver
            // chosen on the panel.
            advogadoPedido = advogado;
            ui_common::EscolhaCalculoPrazo e;
            e.baseCalculo = QDateTime(QDate(2030, 3, 10), QTime(10, 0));
            e.dataCalendario = e.baseCalculo;
            // Three entries, five days apart, as one series.
            e.quantidade = 3;
            e.passo = 5;
            e.duplicar = true;
            e.copiasACadaPrazo = false;
            return e;
        }
        QString advogadoPedido;
    };
    // A QPointer turns null if the widget is destroyed, so the checks below cannot touch a deleted
    // calculator.
    QPointer<Calculadora> calculadora;
    // The factory holds a reference to a local variable, so it must be unregistered before this
    // test ends.
    ui_common::registerScreen("Tform_Calc_Agenda", [&calculadora](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        calculadora = new Calculadora;
        return calculadora;
    });
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.01', 'Contestação', 'Ativo')");
    auto* w = show(new TForm_Agenda);
    w->inicia();
    w->BtInsereClick();
    auto* para = find<QComboBox>(w, "DBLookupComboBox7");
    para->setCurrentIndex(para->findData("B"));
    auto* mov = find<QComboBox>(w, "DBLookupComboBox5");
    mov->setCurrentIndex(mov->findData("1.01"));
    w->CalculadoraClick();
    ui_common::unregisterScreen("Tform_Calc_Agenda");
    // Fails if the calculator was never opened or has already been destroyed.
    ASSERT_TRUE(calculadora);
    EXPECT_EQ(calculadora->advogadoPedido, "B");
    // The field shows the base date of the calculation, which is not the first stored deadline.
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit4")->text(), "10/03/2030 10:00:00");
    EXPECT_TRUE(w->repeticaoLigada());
    ASSERT_TRUE(w->BTgravaClick());
    QList<QDate> prazos;
    db::Query q = db().select("SELECT Data_Prazo FROM Rirod_Agenda_table ORDER BY Ident");
    while (q.next()) prazos << q.value(0).toDateTime().date();
    // From the base of 10 March each entry is one step later: 10 + 5 = 15, then 20, then 25. The
    // base date itself is not stored.
    EXPECT_EQ(prazos, (QList<QDate>{{2030, 3, 15}, {2030, 3, 20}, {2030, 3, 25}}));
    // If the repeat stayed on, the next ordinary save would create a series as well.
    EXPECT_FALSE(w->repeticaoLigada());
    EXPECT_EQ(w->numerosCriados().split(',').size(), 3);
    delete calculadora;
}

// The movement codes follow the folder's cost sector and the user's rule on
// movement codes; the lawyer lists the user's rule on lawyers; leaving
// "Pasta" asks the folder validator and goes back to the unlinked list.
TEST_P(TFormAgendaTest, PanelListsFollowTheFolderSectorAndTheProfileRules)
{
    parametro("VinculoMovimentacaoSetor");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Setor) VALUES ('P1', '1', '1', 'S1')");
    // One code for each case: 1.01 without sector, 1.02 and 1.03 tied to different sectors, and
    // 1.04 outside the user's rule.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.01', 'Livre', 'Ativo'), "
              "('1.02', 'Do setor um', 'Ativo'), ('1.03', 'Do setor dois', 'Ativo'), ('1.04', 'Fora do perfil', 'Ativo')");
    db().exec("INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('1.02', 'S1'), ('1.03', 'S2')");
    // The rule for movements leaves out 1.04, and the one for lawyers leaves just A.
    core::installService<core::RegrasPerfil>(std::make_shared<RegrasPorChave>(
        QHash<QString, QStringList>{{"cod_mov", {"1.01", "1.02", "1.03"}}, {"advogado", {"A"}}}));
    auto* w = show(new TForm_Agenda);
    w->inicia();
    w->BtInsereClick();
    auto* mov = find<QComboBox>(w, "DBLookupComboBox5");
    // Without a folder only the profile rule applies. The codes come sorted by description: "Do
    // setor dois", "Do setor um", "Livre".
    EXPECT_EQ(chaves(mov), (QStringList{"1.03", "1.02", "1.01"}));
    find<QLineEdit>(w, "DBEdit1")->setText("P1");
    w->AtualizaCodMovPorSetor("P1");
    // Folder P1 belongs to S1, so 1.03 of the other sector disappears, while 1.01, tied to no
    // sector, stays.
    EXPECT_EQ(chaves(mov), (QStringList{"1.02", "1.01"}));
    EXPECT_EQ(oferecidos(w, "DBLookupComboBox7"), QStringList{"A"});
    EXPECT_EQ(oferecidos(w, "DBLookupComboBox1"), QStringList{"A"});

    // Without a folder validator installed the user is told so.
    w->DBEdit1Exit();
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    // Leaving the field returned the list to the three codes of the profile rule, without the
    // sector.
    EXPECT_EQ(chaves(mov).size(), 3);
    // The validator's answer replaces the typed folder; an empty one refuses it.
    auto seletores = std::make_shared<SeletoresRespondem>();
    // Accepts P1 in either case and returns its proper spelling; any other text gets an empty
    // answer.
    seletores->respostas["askPasta"] = [](const ui_common::PedidoSeletor& p) {
        return p.atual.compare("p1", Qt::CaseInsensitive) == 0 ? QString("P1") : QString();
    };
    core::installService<ui_common::Seletores>(seletores);
    find<QLineEdit>(w, "DBEdit1")->setText("p1");
    w->DBEdit1Exit();
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit1")->text(), "P1");
    find<QLineEdit>(w, "DBEdit1")->setText("X9");
    w->DBEdit1Exit();
    // Two requests, one for each exit since the installation; the first exit had no service to
    // ask.
    ASSERT_EQ(seletores->pedidos.size(), 2);
    EXPECT_EQ(seletores->pedidos.last().operacao, "askPasta");
    EXPECT_EQ(seletores->pedidos.last().atual, "X9");
}

// An empty green field is named by the form's own mandatory check, which
// reads the panel's record set.
TEST_P(TFormAgendaTest, TheMandatoryCheckNamesTheEmptyGreenField)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.01', 'Contestação', 'Ativo')");
    auto* w = show(new TForm_Agenda);
    w->inicia();
    w->BtInsereClick();
    auto* mov = find<QComboBox>(w, "DBLookupComboBox5");
    mov->setCurrentIndex(mov->findData("1.01"));
    find<QLineEdit>(w, "DBEdit4")->setText("15/03/2030 10:00:00");
    // Movement and deadline are filled and the receiver is not, so exactly one mandatory field is
    // left to be named.
    EXPECT_FALSE(w->BTgravaClick());
    EXPECT_TRUE(prompts.lastText().startsWith("Todos os campos destacados de verde são de preenchimento obrigatório"))
        << prompts.lastText().toStdString();
    // The message uses the caption the user sees, not the name of the control or the column.
    EXPECT_TRUE(prompts.lastText().contains("\"Prazo Para\"")) << prompts.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
    EXPECT_EQ(w->estado(), TForm_Agenda::Estado::Inserindo);
}

// The account picker of the filter page: without client (the client compared
// with LIKE) it fills account and client; otherwise the client's accounts.
TEST_P(TFormAgendaTest, TheAccountPickerFillsTheFilter)
{
    auto seletores = std::make_shared<SeletoresRespondem>();
    // This operation answers client and account in one text, separated by a semicolon; the form
    // has to split it.
    seletores->respostas["IniciaConSemCli"] = [](const ui_common::PedidoSeletor&) { return QString("C1;77"); };
    seletores->respostas["IniciaCon"] = [](const ui_common::PedidoSeletor&) { return QString("55"); };
    core::installService<ui_common::Seletores>(seletores);
    auto* w = show(new TForm_Agenda);
    w->inicia();
    find<QLineEdit>(w, "proc")->setText("Cli");
    ASSERT_TRUE(click(w, "btnPesqContaIdent"));
    // Without the parameter the client is already known from the filter, so the answer is the
    // account alone.
    EXPECT_EQ(find<QLineEdit>(w, "edPesqContaIdent")->text(), "55");
    EXPECT_EQ(seletores->pedidos.last().operacao, "IniciaCon");
    EXPECT_EQ(seletores->pedidos.last().argumento, "Cli");
    // Switched on with the screen open: the same button now uses the other picker, so the
    // parameter is read at the click.
    parametro("PesquisaContaIdentSemCliente");
    ASSERT_TRUE(click(w, "btnPesqContaIdent"));
    EXPECT_EQ(seletores->pedidos.last().comparacao, "LIKE");
    EXPECT_EQ(seletores->pedidos.last().argumento, "Cli");
    // "C1;77" is split: 77 goes to the account, and C1 replaces the typed part of the client.
    EXPECT_EQ(find<QLineEdit>(w, "edPesqContaIdent")->text(), "77");
    EXPECT_EQ(find<QLineEdit>(w, "proc")->text(), "C1");
}

// A service order shows "Tipo O.S :" and, with "P6" and correspondent
// history, the tab "Histórico de Providência"; a deadline of a strategic
// folder colours the panel's captions.
TEST_P(TFormAgendaTest, ServiceOrderPanelHistoryTabAndStrategicColour)
{
    parametro("CorProcessoEstrategico", "#800080");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, PrcEstrategico) VALUES ('P1', '1', '1', 1), ('P2', '2', '2', 0)");
    const QDateTime hoje = QDateTime::currentDateTime();
    // The service order lies in the ordinary folder P2, so its panel and the strategic colour are
    // tested apart.
    const int ordem = prazo({{"Pasta", "P2"}, {"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", hoje}, {"Status", 0}, {"Ag_EOS", 1}});
    const int estrategico = prazo({{"Pasta", "P1"}, {"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", hoje}, {"Status", 0}});
    const int comum = prazo({{"Pasta", "P2"}, {"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", hoje}, {"Status", 0}});
    db().exec("INSERT INTO Rirod_Correspondente_Hist (ident_agenda, data_operacao, usuario, status, descricao) "
              "VALUES (:i, :d, 'ana', 0, 'Enviada ao correspondente')",
              {{"i", ordem}, {"d", hoje}});
    // Grants the one right that the history tab needs and denies the rest.
    ui_common::setAccessCheck([](const QString& codigo, bool) { return codigo == "P6"; });
    auto* w = show(new TForm_Agenda);
    w->inicia();
    click(w, "btnProcurar");
    auto* abas = find<QTabWidget>(w, "PageControlHistorico");
    db::RecordSet* rs = w->listagem();
    // Reads the colour at the moment of the call, so it can be compared after each change of
    // record.
    const auto corRotulo = [&] { return find<QLabel>(w, "lblInseridoPorRegistro")->palette().color(QPalette::WindowText); };
    ASSERT_TRUE(rs->locate("Ident", comum));
    // The normal colour is taken from an ordinary entry instead of being written down, since it
    // depends on the platform's palette.
    const QColor normal = corRotulo();
    EXPECT_TRUE(find<QWidget>(w, "PanelTipoOS")->isHidden());
    EXPECT_FALSE(abas->isTabVisible(1));
    ASSERT_TRUE(rs->locate("Ident", ordem));
    EXPECT_FALSE(find<QWidget>(w, "PanelTipoOS")->isHidden());
    EXPECT_EQ(find<QLabel>(w, "lblTipoOS")->text(), "Prov./OS");
    EXPECT_TRUE(abas->isTabVisible(1));
    EXPECT_EQ(find<ui_common::Grid>(w, "cxGridHistoricoProvidencia")->gridModel()->rowCount(), 1);
    ASSERT_TRUE(rs->locate("Ident", estrategico));
    EXPECT_NE(corRotulo(), normal);
    EXPECT_TRUE(find<QCheckBox>(w, "DBCheckBoxProcessoEstrategico")->isChecked());
    ASSERT_TRUE(rs->locate("Ident", comum));
    // Returning to an ordinary entry must undo the colour; otherwise one strategic folder would
    // tint every record visited after it.
    EXPECT_EQ(corRotulo(), normal);
    // Without "P6" the tab stays hidden.
    ui_common::setAccessCheck([](const QString&, bool) { return false; });
    // The right is looked at again when the record changes, and the current record is another one,
    // so this really is a move.
    ASSERT_TRUE(rs->locate("Ident", ordem));
    EXPECT_FALSE(abas->isTabVisible(1));
}

// A copy is added in the grid's own cell and checked before it is written;
// deleting asks the same right as adding.
TEST_P(TFormAgendaTest, CopyGridInsertsInItsCellAndChecksTheRight)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('C', 'Carla', 'Ativo')");
    const int ident = prazo({{"Advogado", "B"}, {"Advogado_or", "A"}, {"Data_Prazo", QDateTime::currentDateTime()}, {"Status", 0}});
    auto* w = show(new TForm_Agenda);
    // Opening by number makes this deadline the current record, to which the copies will belong.
    ASSERT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", ident, 0, -1, 0));
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(2);
    auto* grade = find<ui_common::Grid>(w, "cxGridCopia");
    // Repeats what a user does in the grid: new row, choice in the cell's editor, save. The checks
    // on the outcome stay with the caller, since the same steps must succeed once and be refused
    // twice.
    const auto escolheNaCelula = [&](const QString& codigo) {
        w->bbtInsereClick();
        auto* celula = qobject_cast<QComboBox*>(grade->view()->indexWidget(grade->currentIndex()));
        // An assertion inside a lambda leaves the lambda only; the test itself goes on to the next
        // check.
        ASSERT_NE(celula, nullptr);
        celula->setCurrentIndex(celula->findData(codigo));
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        emit celula->activated(celula->currentIndex());
        w->bbtGravarClick();
    };
    escolheNaCelula("C");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i AND Advogado = 'C'", {{"i", ident}}).toInt(), 1);
    EXPECT_EQ(grade->gridModel()->rowCount(), 1);
    EXPECT_TRUE(find<QWidget>(w, "bbtInsere")->isEnabled());
    // The same lawyer a second time: refused as a duplicate.
    escolheNaCelula("C");
    EXPECT_EQ(prompts.lastText(), "Advogado em cópia já cadastrado para este prazo.");
    // B is the one the deadline is for, and a copy for the receiver is refused with its own
    // message.
    escolheNaCelula("B");
    EXPECT_EQ(prompts.lastText(), "Cópia não pode ser criada para advogado original ou advogado destinatário.");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo").toInt(), 1);
    // Another user without the administrator's right deletes nothing.
    core::session().lawyerCode = "B";
    // The session is now B's and the administrator's right is denied, so neither way to the
    // deletion is open.
    ui_common::setAccessCheck([](const QString&, bool) { return false; });
    w->bbtApagarClick();
    EXPECT_TRUE(prompts.lastText().startsWith("Voce Não tem acesso")) << prompts.lastText().toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo").toInt(), 1);
    // A inserted the deadline, and that is enough: the access check still denies everything, and
    // the deletion goes through after the Yes.
    core::session().lawyerCode = "A";
    prompts.answer(ui::Answer::Yes);
    w->bbtApagarClick();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo").toInt(), 0);
}

// After a save the history list shows the new entry's line.
TEST_P(TFormAgendaTest, TheHistoryListFollowsTheSavedEntry)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.01', 'Contestação', 'Ativo')");
    auto* w = show(new TForm_Agenda);
    // Opened without a folder, so the entry can be saved on the strength of client, lawyer,
    // movement and deadline.
    ASSERT_TRUE(w->IniciaExt("C1", "B", "", "inserir", 0, 0, -1, 0));
    auto* mov = find<QComboBox>(w, "DBLookupComboBox5");
    mov->setCurrentIndex(mov->findData("1.01"));
    find<QLineEdit>(w, "DBEdit4")->setText("15/03/2030 10:00:00");
    ASSERT_TRUE(w->BTgravaClick());
    auto* historico = find<ui_common::Grid>(w, "cxGridHistorico");
    // The grid is read right after the save, without a new search or a change of record by the
    // test.
    ASSERT_EQ(historico->gridModel()->rowCount(), 1);
    // The column is found by its field name, so moving columns in the grid does not disturb the
    // check.
    EXPECT_EQ(historico->gridModel()->index(0, historico->columnByField("texto")).data().toString(), "Prazo Criado");
}

// Brisco: a new entry's inserter is the user's lawyer, locked, and it warns
// 30 days ahead; a user whose lawyer is not listed chooses the inserter.
TEST_P(TFormAgendaTest, BriscoFixesTheInserterOfANewEntry)
{
    // Set before the screen is built, because the rules of a new entry depend on the installation.
    core::datamGer().setInstalacao("Brisco");
    auto* w = show(new TForm_Agenda);
    w->inicia();
    w->BtInsereClick();
    EXPECT_EQ(w->registro().valores.advogadoOr, "A");
    // The inserter is filled in and locked together, so the user cannot enter a deadline in
    // another lawyer's name.
    EXPECT_FALSE(find<QComboBox>(w, "DBLookupComboBox1")->isEnabled());
    EXPECT_EQ(find<QSpinBox>(w, "DBEditAviso")->value(), 30);
    w->BTcancelClick();
    // The lock belongs to the insertion and has to go when it is cancelled.
    EXPECT_TRUE(find<QComboBox>(w, "DBLookupComboBox1")->isEnabled());
    // No lawyer has this code. Locking the list would leave the user with an empty field he could
    // not fill, so it stays open.
    core::session().lawyerCode = "Z";
    w->BtInsereClick();
    EXPECT_TRUE(find<QComboBox>(w, "DBLookupComboBox1")->isEnabled());
    // Nothing is preselected: -1 is the combo's value for no choice.
    EXPECT_EQ(find<QComboBox>(w, "DBLookupComboBox1")->currentIndex(), -1);
}

} // namespace
