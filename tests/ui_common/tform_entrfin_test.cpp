// The financial picker: the lists its modes build from the switches of a
// call and the user's context, the per-call switches, the validators and
// the results handed back.
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/pickers/tform_entrfin.h"

#include <QLineEdit>
#include <QPushButton>

using namespace lavrix;
using namespace lavrix::ui_common;
using lavrix::test::OnModal;

namespace {

// A user whose rules allow only some values of one key.
class RegraFixa : public core::RegrasPerfil {
public:
    // Both arguments are taken by value and moved into the members, so the rule keeps its own
    // copies after the test's temporaries are gone.
    RegraFixa(QString chave, QStringList valores) : m_chave(std::move(chave)), m_valores(std::move(valores)) {}
    // Any key other than the configured one passes with any value, so a test using this rule
    // restricts a single list and leaves the rest open.
    bool PermitePerfilRegra(const QString& chave, const QString& valor) override
    {
        return chave != m_chave || m_valores.contains(valor);
    }
    // Other keys get nullopt, which keeps "no rule for this key" distinct from a rule whose list
    // of values is empty.
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        return chave == m_chave ? std::optional<QStringList>(m_valores) : std::nullopt;
    }

private:
    QString m_chave;
    QStringList m_valores;
};

// Seeds rows that differ in the columns the switches filter on, so a filter that is ignored
// changes the list of codes. The helpers reduce a list to its codes joined by commas, in the order
// they arrive, which makes every comparison a check of the sorting too.
class EntrFinTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Neither a skip nor a fatal failure in the base SetUp leaves this override by itself;
        // without this return the inserts would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        // Each table holds rows on both sides of a filter: 1.02 and 02.1 are inactive, sectors 1
        // and 01.9 have descriptions starting with "Fixo", B2 differs from B1 in status, unit,
        // currency and payment-file flag, and B3 has the opposite owner flag.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Ativo) VALUES ('1.', 'Despesas', 'P', 1), "
            "('1.01', 'Aluguel', 'P', 1), ('1.02', 'Luz antiga', 'P', 0), ('2.01', 'Honorários', 'R', 1);"
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('1', 'Fixo', 1), ('01.', 'Contencioso', 1), "
            "('01.1', 'Cível', 1), ('01.9', 'Fixo dois', 1), ('02.1', 'Trabalhista', 0);"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial');"
            "INSERT INTO rirod_banco (Codigo, Descricao, Daempresa, Status, Unidade, moeda, ger_CNABPagFor) VALUES "
            "('B1', 'Banco SP', 0, 1, 'SP', 'R$', 1), ('B2', 'Banco RJ', 0, 0, 'RJ', 'US$', 0), "
            "('B3', 'Conta terceiro', 1, 1, 'SP', 'R$', 0);"));
        // Only 01.1 is linked, and only to U1. U2 is left without any link on purpose, because a
        // unit with no linked sectors is a case of its own in the tests below.
        db().exec(QStringLiteral("INSERT INTO Rirod_Unidade_Setor_Assoc (Id_Setor, Id_Unidade) VALUES (:s, :u)"),
                  {{"s", scalar("SELECT Id FROM Rirod_Setor WHERE Codigo = '01.1'")}, {"u", unidade("U1")}});
        // The session is what the dialog-driven tests run under; tests that call lista() pass
        // their own context instead.
        core::session().allUnits = true;
        core::session().unit.clear();
    }
    void TearDown() override
    {
        // The installed rule and the session are global, so both are reset here or a rule set by
        // one test would narrow the lists of the next.
        core::installService<core::RegrasPerfil>(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // PU_ID is not given in the insert, so tests look it up by code rather than assume a number.
    int unidade(const QString& codigo)
    {
        return scalar(QStringLiteral("SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = :c"), {{"c", codigo}}).toInt();
    }
    // Runs the SQL and parameters that MontaListaFinanceira builds against the real database, with
    // no dialog involved. A mistake in the SQL or in the sort order therefore shows up directly in
    // the returned string.
    QString lista(const PedidoListaFin& p, const ContextoListaFin& c = {})
    {
        const ListaFin l = MontaListaFinanceira(p, c);
        QStringList out;
        db::Query q = db().query(l.sql, l.params);
        q.exec();
        while (q.next()) out << q.text(QStringLiteral("Codigo"));
        return out.join(QLatin1Char(','));
    }
    static QString codigos(TForm_entrFin* f)
    {
        QStringList out;
        for (int r = 0; r < f->Tabela->recordCount(); ++r) out << f->Tabela->valueAt(r, QStringLiteral("Codigo")).toString();
        return out.join(QLatin1Char(','));
    }
    // Shows an entry point, notes the list it offers and cancels.
    QString listaMostrada(TForm_entrFin& f, const std::function<QString()>& chamada)
    {
        QString vista;
        // The handler has to exist before chamada() runs, because that call blocks in the dialog's
        // modal loop. It reads the rows while the dialog is still open and then cancels; vista can
        // be captured by reference since the call returns before this function does.
        OnModal<TForm_entrFin> m([&vista](TForm_entrFin* d) {
            vista = codigos(d);
            d->BitBtn2->click();
        });
        const QString r = chamada();
        // The lambda given as chamada must pass "atual" as its current code, otherwise this check
        // fails even when the list is right.
        EXPECT_EQ(r, QStringLiteral("atual")) << "Cancel returns the current code";
        return vista;
    }
};

TEST_P(EntrFinTest, ListsFollowModeSwitchesAndContext)
{
    using M = ModoEntrFin;
    using B = BancosEntrFin;
    // restrito limits accounts to unit SP, and todas is the same context plus the all-units right,
    // so any difference between their lists comes from that right alone.
    ContextoListaFin restrito;
    restrito.restringeUnidadeBanco = true;
    restrito.unidadeUsuario = QStringLiteral("SP");
    ContextoListaFin todas = restrito;
    todas.todasUnidades = true;
    ContextoListaFin marvik;
    marvik.instalacao = QStringLiteral("Marvik");
    marvik.centralFaturamentoAberta = true;
    // Copied from marvik with a single flag changed, so the last two cases isolate the effect of
    // the billing central being open.
    ContextoListaFin marvikSemCentral = marvik;
    marvikSemCentral.centralFaturamentoAberta = false;

    // ajuste changes a default request, so a case states only what differs from the plain list of
    // entry types. The expected codes are in display order.
    struct Caso {
        const char* nome;
        std::function<void(PedidoListaFin&)> ajuste;
        ContextoListaFin contexto;
        const char* esperado;
    };
    // TRANSF is not among the rows inserted by SetUp. It is expected in the full and active lists
    // but not once a kind, a code prefix or a description narrows them.
    const std::vector<Caso> casos = {
        {"entry types", [](PedidoListaFin&) {}, {}, "1.,1.01,1.02,2.01,TRANSF"},
        {"active entry types", [](PedidoListaFin& p) { p.chaves.ApenasAtivos = true; }, {}, "1.,1.01,2.01,TRANSF"},
        {"entry types of a kind", [](PedidoListaFin& p) { p.chaves.TipoLancamento = "R"; }, {}, "2.01"},
        {"code prefix", [](PedidoListaFin& p) { p.codigo = "1.0"; }, {}, "1.01,1.02"},
        {"description anywhere, any case", [](PedidoListaFin& p) { p.descricao = "LUGU"; }, {}, "1.01"},
        {"ordered by description",
         [](PedidoListaFin& p) {
             // The prefix keeps 1., 1.01 and 1.02; sorted by Aluguel, Despesas and Luz antiga they
             // come out as 1.01, 1., 1.02.
             p.codigo = "1.";
             p.ordemDescricao = true;
         },
         {}, "1.01,1.,1.02"},
        {"sectors", [](PedidoListaFin& p) { p.modo = M::Setor; }, {}, "01.,01.1,01.9,02.1,1"},
        {"sectors without the fixed ones",
         [](PedidoListaFin& p) {
             // Drops 1 (Fixo) and 01.9 (Fixo dois). The inactive 02.1 stays, since this switch
             // does not look at the active flag.
             p.modo = M::Setor;
             p.chaves.ExcluiSetoresFixos = true;
         },
         {}, "01.,01.1,02.1"},
        {"active sectors",
         [](PedidoListaFin& p) {
             p.modo = M::Setor;
             p.chaves.ApenasAtivos = true;
         },
         {}, "01.,01.1,01.9,1"},
        {"sectors of a linked unit",
         [this](PedidoListaFin& p) {
             p.modo = M::Setor;
             p.chaves.UnidadeSetor = unidade("U1");
         },
         {}, "01.1"},
        {"an exact sector",
         [](PedidoListaFin& p) {
             // The exact code wins over the description: no sector contains "nada", yet 01.1 is
             // still returned.
             p.modo = M::Setor;
             p.temCodigoExato = true;
             p.codigoExato = "01.1";
             p.descricao = "nada";
         },
         {}, "01.1"},
        {"company accounts", [](PedidoListaFin& p) { p.modo = M::Banco; }, {}, "B1,B2"},
        {"other owners' accounts",
         [](PedidoListaFin& p) {
             p.modo = M::Banco;
             p.bancos = B::OutraEmpresa;
         },
         {}, "B3"},
        {"active accounts ticked",
         [](PedidoListaFin& p) {
             // bancos keeps its default, which already leaves B3 out; the tick then removes B2,
             // whose Status is 0.
             p.modo = M::Banco;
             p.apenasContasAtivas = true;
         },
         {}, "B1"},
        {"accounts of the user's unit",
         [](PedidoListaFin& p) {
             // With all owners allowed, only the unit filter is at work: B1 and B3 belong to SP,
             // B2 to RJ.
             p.modo = M::Banco;
             p.bancos = B::Todos;
         },
         restrito, "B1,B3"},
        {"accounts of every unit for the all-units right",
         [](PedidoListaFin& p) {
             p.modo = M::Banco;
             p.bancos = B::Todos;
         },
         todas, "B1,B2,B3"},
        {"accounts of a currency",
         [](PedidoListaFin& p) {
             p.modo = M::BancoMoeda;
             p.moeda = "R$";
             p.bancos = B::Todos;
         },
         {}, "B1,B3"},
        {"no currency, no accounts",
         [](PedidoListaFin& p) {
             // moeda stays empty, and that gives an empty list rather than the accounts of every
             // currency.
             p.modo = M::BancoMoeda;
             p.bancos = B::Todos;
         },
         {}, ""},
        {"payment-file accounts",
         [](PedidoListaFin& p) {
             p.modo = M::BancoPagFor;
             p.bancos = B::Todos;
         },
         {}, "B1"},
        {"billing central's accounts",
         [](PedidoListaFin& p) {
             // The prefix B1 contradicts the permitted list on purpose. With the central open the
             // permitted accounts replace the prefix, giving B2 and B3.
             p.modo = M::Banco;
             p.bancos = B::Todos;
             p.codigo = "B1";
             p.chaves.BancosPermitidos = "'B2', 'B3'";
         },
         marvik, "B2,B3"},
        {"billing central closed: the prefix",
         [](PedidoListaFin& p) {
             // The same request as the case above; with the central closed the permitted list is
             // ignored and the prefix B1 decides.
             p.modo = M::Banco;
             p.bancos = B::Todos;
             p.codigo = "B1";
             p.chaves.BancosPermitidos = "'B2', 'B3'";
         },
         marvikSemCentral, "B1"},
    };
    for (const Caso& c : casos) {
        // A new request for each case, so no switch carries over from the one before.
        PedidoListaFin p;
        c.ajuste(p);
        EXPECT_EQ(lista(p, c.contexto), QString::fromUtf8(c.esperado)) << c.nome;
    }
}

// The list and the validator must apply the same rule, or a user could type a code that the list
// hides.
TEST_P(EntrFinTest, SectorProfileRuleNarrowsListsAndValidator)
{
    core::installService<core::RegrasPerfil>(std::make_shared<RegraFixa>("setor_custo", QStringList{"01.1", "1"}));
    PedidoListaFin p;
    p.modo = ModoEntrFin::Setor;
    EXPECT_EQ(lista(p), "01.1,1");
    TForm_entrFin f;
    EXPECT_EQ(f.askSet("01.1", true), "01.1");
    // 01.9 exists and is active, so only the profile rule can refuse it. The message is the one
    // for an unregistered sector.
    EXPECT_EQ(f.askSet("01.9", true), "");
    EXPECT_EQ(prompts.lastText(), "Setor não Cadastrado.");
}

TEST_P(EntrFinTest, SwitchesLastOneCall)
{
    // One form serves every call below, since a switch left over from one call would show in the
    // list of the next.
    TForm_entrFin f;
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaLanAtivos("atual"); }), "1.,1.01,2.01,TRANSF");
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaLan("atual"); }), "1.,1.01,1.02,2.01,TRANSF");
    // A switch set through chaves() applies to the next call and is then cleared: the first
    // IniciaLan lists only 2.01, the second is back to the full list.
    f.chaves().TipoLancamento = QStringLiteral("R");
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaLan("atual"); }), "2.01");
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaLan("atual"); }), "1.,1.01,1.02,2.01,TRANSF");
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaSetUnidade("atual", unidade("U1")); }), "01.1");
    // U2 has no linked sectors, so the unit filter is dropped and all sectors appear, the inactive
    // 02.1 included.
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaSetUnidade("atual", unidade("U2")); }), "01.,01.1,01.9,02.1,1");
    EXPECT_EQ(listaMostrada(f, [&] { return f.IniciaBanMoeda("atual", QString()); }), "");
}

TEST_P(EntrFinTest, ResultsOfOk)
{
    TForm_entrFin f;
    // The search has to run before OK, because OK takes its result from the rows then in the
    // table.
    OnModal<TForm_entrFin> escolhe([](TForm_entrFin* d) {
        d->Edit1->setText(QStringLiteral("01.1"));
        d->SpeedButton1->click();
        d->BitBtn1->click();
    });
    // The search variant returns code and description joined by the character 0xA8, while
    // CodigoEscolhido holds the code alone.
    EXPECT_EQ(f.IniciaSetPesquisa("atual"), QStringLiteral("01.1") + QChar(0xA8) + QStringLiteral("Cível"));
    EXPECT_EQ(f.CodigoEscolhido, "01.1");

    // No sector matches ZZZ. OK then returns an empty code, unlike Cancel, which hands back the
    // current one.
    OnModal<TForm_entrFin> vazia([](TForm_entrFin* d) {
        d->Edit1->setText(QStringLiteral("ZZZ"));
        d->SpeedButton1->click();
        d->BitBtn1->click();
    });
    EXPECT_EQ(f.IniciaSet("atual"), "") << "OK on an empty list";
}

TEST_P(EntrFinTest, ValidatorsRefuseGroupsBeforeAnyQuery)
{
    TForm_entrFin f;
    {
        // Without a connection, any query would fail.
        core::setDatabase(db::Database());
        EXPECT_EQ(f.AskLan("1.", true), "");
        EXPECT_EQ(prompts.lastText(), "Não é permitido selecionar grupos.");
        // The connection has to be back before the checks below, which look codes up in the
        // tables.
        core::setDatabase(db());
    }
    // With false the group is accepted and looked up like any other code; 9.99 then fails because
    // no such row exists.
    EXPECT_EQ(f.AskLan("1.", false), "1.");
    EXPECT_EQ(f.AskLan("9.99", false), "");
    EXPECT_EQ(prompts.lastText(), "Lançamento Não cadastrado.");
    EXPECT_EQ(f.askBan("B3", true), "B3") << "any owner";
    // U1 has links and 01.9 is not among them, so it is refused. U2 has none, so the same code
    // passes, matching what the list shows for each unit.
    EXPECT_EQ(f.askSetUnidade("01.9", true, unidade("U1")), "");
    EXPECT_EQ(f.askSetUnidade("01.9", true, unidade("U2")), "01.9");
}

} // namespace

// TEST_P bodies do not run without an instantiation of the fixture.
LAVRIX_INSTANTIATE_DB_TEST(EntrFinTest);
