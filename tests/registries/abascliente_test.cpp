// The detail tabs of the client registry: proposal numbering, the billing
// position's texts and colours, what "Nova FT" and "Novo prazo" hand to the
// screens they open, the guards before a detail row is written, identifier
// accounts, apportionment, lawyer-sector links, products and profile rules.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/estadomenu.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "registries/registerregistries.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/screens/abacontatoscliente.h"
#include "registries/screens/abacrmcliente.h"
#include "registries/screens/abascontascliente.h"
#include "registries/screens/abaposicaocliente.h"
#include "registries/screens/tform_cliente.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"
#include "ui_common/telaslancamentocliente.h"

#include "registriestest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace lavrix;
using namespace lavrix::registries;

namespace {

// What the agenda was asked.
class AgendaFalsa : public core::AgendaPrazos {
public:
    // Writes the call down as client|lawyer|deadline|mode|folder. The three unnamed arguments are
    // dropped, so no test here says anything about them.
    void IniciaExt(const QString& cliente, const QString& advogado, int, int, const QString&, int prazo, const QString& modo,
                   const QString& pasta) override
    {
        chamadas << QStringList{cliente, advogado, QString::number(prazo), modo, pasta}.join(QLatin1Char('|'));
    }
    // Records the same text as the plain call plus "|nova", so one list shows both the order of
    // the calls and which of them asked for a new window.
    void IniciaExtNovaJanela(const QString& cliente, const QString& advogado, int c, int i, const QString& m, int prazo,
                             const QString& modo, const QString& pasta) override
    {
        IniciaExt(cliente, advogado, c, i, m, prazo, modo, pasta);
        chamadas.last() += QStringLiteral("|nova");
    }
    void LimpaFiltros(bool) override {}
    QStringList chamadas;
};

// The time-sheet screen as the registry opens it.
QStringList g_fichas;
// The registry makes this screen through the factory and the tests hold no pointer to it, hence
// the global list. It is both a widget and the contact interface, as the opener needs the first to
// show it and the second to start it.
class FichaFalsa : public QWidget, public ui_common::TelaFichaContato {
public:
    void iniciaPasta_ContCli(const ui_common::LancamentoDeContato& l) override
    {
        // Tests split this text and read it by position: 0 folder, 1 text, 2 kind, 3 date, 4
        // contact id, 5 lawyer, 6 client. Adding a field in the middle, or a text holding "|",
        // would shift them.
        g_fichas << QStringList{l.pasta, l.texto, QString::number(l.tipo), l.data.toString(Qt::ISODate), QString::number(l.idContato),
                                l.advogado, l.cliente}
                        .join(QLatin1Char('|'));
    }
};

// The expense screen as the registry opens it.
class DebiteFalso : public QWidget, public ui_common::TelaDebiteContato {
public:
    void iniciaCont_Cli(const ui_common::LancamentoDeContato& l) override { idContato = l.idContato; }
    int idContato = 0;
};

// The main menu's state: items switched off, the screens it keeps open
// and the screens handed to it to show.
class MenuFalso : public core::EstadoMenu {
public:
    // Items are enabled unless a test lists them in desligados.
    bool itemHabilitado(const QString& item) const override { return !desligados.contains(item); }
    // A screen that was never shown gives a null pointer, the default value of the hash.
    QWidget* mostraTelaAberta(const QString& tela) const override { return abertas.value(tela); }
    // Keeps a bare pointer to the shown widget; the test that installs this menu must delete the
    // widgets itself.
    void mostraTela(const QString& item, const QString& tela, QWidget* w) override
    {
        mostradas << item + QLatin1Char('|') + tela;
        abertas.insert(tela, w);
    }
    QStringList desligados;
    QHash<QString, QWidget*> abertas;
    QStringList mostradas;
};

// Stands in for the selection dialogs: it notes the operation asked for and returns a fixed answer
// at once, so nothing waits for a user. Set resposta before the click that opens the selector.
class Seletor : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        return resposta;
    }
    QString resposta;
    QStringList pedidos;
};

// Opens the real client registry over a small set of clients, with fakes for the agenda, the
// selectors and the time-sheet screen. Much of what SetUp changes is shared by the whole process
// (session, services, registered screens, parameter cache), so a test that alters more of it has
// to leave it usable for the next one.
class AbasClienteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        core::log::setTempFolderForTesting(m_dir.path());
        registries::registerRegistries();
        // Full rights by default, so the guards do not get in the way; tests of the guards lower
        // this before they open the screen.
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ana");
        core::session().allUnits = true;
        core::datamGer().setInstalacao({});
        m_agenda = std::make_shared<AgendaFalsa>();
        core::installService<core::AgendaPrazos>(m_agenda);
        m_seletor = std::make_shared<Seletor>();
        core::installService<ui_common::Seletores>(m_seletor);
        g_fichas.clear();
        ui_common::registerScreen(QStringLiteral("TForm_ficha"),
                                  [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new FichaFalsa; });
        // PADRAO is the default client that takes the place of a blocked one in the time-sheet
        // test.
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 2, Cli_Padrao = 'PADRAO'"));
        // One client per status that matters: two active, one prospect, one blocked and one with
        // an empty status. Sector "1." is the group above the leaf sectors 1.1 and 1.2; the tests
        // on groups and leaves rely on that trailing dot.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code) VALUES "
            "('C1', 'Alfa', 'Alfa Ltda', 'Ativo', 'C', '00001'),"
            "('C2', 'Beta', 'Beta SA', 'Ativo', 'C', '00002'),"
            "('P1', 'Prospecto', 'Prospecto Ltda', 'Prospect', 'C', '00003'),"
            "('B1', 'Bloqueado', 'Bloqueado SA', 'Bloqueado', 'C', '00004'),"
            "('V1', 'Vazio', 'Vazio ME', '', 'C', '00005');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('1.', 'Grupo', 1), ('1.1', 'Cível', 1), ('1.2', 'Fiscal', 1);"
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV', 'Advogada', 'Ativo'), ('ESC', 'Escritório', 'Ativo');"));
    }
    void TearDown() override
    {
        // The audit dataset lives in the shared data module and outlives the test, so it is closed
        // while its database still exists. The base TearDown comes last for the same reason.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::datamGer().setInstalacao({});
        core::datamGer().parametros() = core::ParameterCache();
        ui_common::unregisterScreen(QStringLiteral("TForm_ficha"));
        // Done here too, because a test that stops at an ASSERT never reaches its own line that
        // removes the menu.
        core::installService<core::EstadoMenu>(nullptr);
        limpaAbasCliente();
        core::session().clear();
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    // Stores a parameter, with the boolean as "V" or "F", and then replaces the parameter cache so
    // that the next read goes to the database. It inserts and never updates, so call it once per
    // name in a test.
    void parametro(const char* nome, bool valor, int inteiro = 0)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroInt) VALUES (:n, :v, :i)",
                  {{"n", QString::fromLatin1(nome)}, {"v", valor ? "V" : "F"}, {"i", inteiro}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    // The registry on one client, with the tab of that class shown.
    template <class Aba>
    Aba* aba(TForm_cliente*& t, const QString& codigo, int modo = ModoClientes)
    {
        // The screen goes back through t, because callers also need its client dataset and other
        // tabs, while the return value is the tab.
        t = show(new TForm_cliente);
        t->abreCliente(codigo, modo);
        auto* a = t->findChild<Aba*>();
        if (!a) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // added by hand and null returned; callers must check it before use.
            ADD_FAILURE() << "no tab";
            return nullptr;
        }
        for (QTabWidget* pc : t->findChildren<QTabWidget*>())
            if (pc->indexOf(a) >= 0) {
                // The tab may sit in an inner page control. The outer page holding that control
                // must be brought to the front first, or the tab would be current yet still
                // hidden. This relies on the inner control being a direct child of its outer page.
                if (pc != t->PageControl1) t->PageControl1->setCurrentWidget(pc->parentWidget());
                pc->setCurrentWidget(a);
            }
        // Showing the tab may already have opened it; a second abre is avoided.
        if (!a->aberta()) a->abre();
        return a;
    }
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
    QTemporaryDir m_dir;
    std::shared_ptr<AgendaFalsa> m_agenda;
    std::shared_ptr<Seletor> m_seletor;
};

TEST_P(AbasClienteTest, ProposalNumbering)
{
    // The highest number after the dash is 16, compared as a number, since as text "9" would beat
    // it. "1A9" and "X" are not plain numbers and must be passed over.
    db().execBatch(QStringLiteral("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao) VALUES "
                                  "('C1', 'PC2404-16', 'a'), ('C1', 'PC2403-9', 'b'), ('C2', 'PC2404-1A9', 'c'), ('C2', 'X', 'd')"));
    struct Caso {
        QDate hoje;
        const char* numero;
    };
    // Both months give 17: the sequence goes on across months, and only the year and month prefix
    // follows the given date. Asking for a number stores nothing in this mode, or the second case
    // would give 18.
    const Caso casos[] = {{QDate(2024, 5, 10), "PC2405-17"}, {QDate(2024, 12, 1), "PC2412-17"}};
    for (const Caso& c : casos) EXPECT_EQ(NumeraProposta(db(), c.hoje), QLatin1String(c.numero));

    // The counter: taken atomically, each connection its own number.
    parametro("NumerarProposta", true, 41);
    EXPECT_EQ(NumeraProposta(db(), QDate(2024, 5, 10)), "42");
    db::Database outra = secondConnection();
    // The second connection sees the first one's increment, 41 to 42 to 43. The counter is
    // therefore written when the number is asked for, even if no proposal is ever saved with it.
    EXPECT_EQ(NumeraProposta(outra, QDate(2024, 5, 10)), "43");
    EXPECT_EQ(scalar("SELECT ParametroInt FROM Rirod_Parametros WHERE SiglaParametro = 'NumerarProposta'").toInt(), 43);

    // A number taken meanwhile by another connection is refused by the
    // database; blank numbers may repeat.
    outra.exec(QStringLiteral("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao) VALUES ('C2', 'PC2405-17', 'e')"));
    try {
        db().exec(QStringLiteral("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao) VALUES ('C1', 'PC2405-17', 'f')"));
        ADD_FAILURE() << "repeated number accepted";
    } catch (const db::DbError& e) {
        // The error kind is the same on both engines, so code can recognise a repeated number
        // without reading the engine's message.
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
    db().exec(QStringLiteral("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao) VALUES ('C1', '', 'g'), ('C1', '', 'h')"));
}

TEST_P(AbasClienteTest, BillingPositionTextsColoursAndReleasedList)
{
    // Today is passed in rather than read from the clock, so the due dates around it give the same
    // result on any day.
    const QDate hoje(2026, 5, 10);
    struct Caso {
        int status;
        QDate vencimento;
        const char* texto;
        QColor cor;
    };
    const QColor prata(0xc0, 0xc0, 0xc0);
    // For statuses 0, 1 and 2 the due date decides: before today is "Atraso" in red, today or
    // later "Aberto" in black. Statuses 3 and 4 ignore the date, so a part-paid invoice past its
    // due date stays black and a paid one silver.
    const Caso casos[] = {
        {0, hoje.addDays(-1), "Atraso", Qt::red},  {0, hoje, "Aberto", Qt::black},        {1, hoje.addDays(-1), "Atraso", Qt::red},
        {1, hoje.addDays(3), "Aberto", Qt::black}, {2, hoje.addDays(-9), "Atraso", Qt::red}, {2, hoje.addDays(1), "Aberto", Qt::black},
        {3, hoje.addDays(-1), "Pag.Parcial", Qt::black}, {3, hoje.addDays(1), "Pag.Parcial", Qt::black},
        {4, hoje.addDays(-1), "Pago", prata},      {4, hoje.addDays(1), "Pago", prata},
    };
    for (const Caso& c : casos) {
        const SituacaoFatura s = SituacaoPosicaoFatura(c.status, c.vencimento, hoje);
        EXPECT_EQ(s.texto, QLatin1String(c.texto)) << c.status;
        EXPECT_EQ(s.cor, c.cor) << c.status << " " << c.vencimento.toString().toStdString();
    }

    // Invoice 1 has two instalments that must be added up, 100 + 50 = 150. Document 4 with status
    // 5 and document 5 of type P must not appear in the lists.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, Dt_Vencim) VALUES "
        "('FAT', '1', 'C1', 'R', 100, 0, 1, '2026-01-10 00:00:00'), ('FAT', '1', 'C1', 'R', 50, 0, 1, '2026-01-10 00:00:00'),"
        "('FAT', '2', 'C1', 'R', 70, 0, 2, '2026-02-10 00:00:00'), ('FAT', '3', 'C1', 'R', 30, 30, 4, '2026-03-10 00:00:00'),"
        "('FAT', '4', 'C1', 'R', 10, 0, 5, '2026-04-10 00:00:00'), ('FAT', '5', 'C1', 'P', 10, 0, 0, '2026-04-10 00:00:00')"));
    // Runs the command for client C1 and renders each row as number=value. The two flags are
    // independent arguments of the command: the first changes the number's format and the order,
    // the second narrows the list.
    const auto lista = [this](bool ulmo, bool liberada) {
        db::Query q = db().query(ComandoPosicaoFatura(ulmo, liberada));
        q.bind({{QStringLiteral("cliente"), QStringLiteral("C1")}});
        q.exec();
        QStringList out;
        while (q.next()) out << q.value(QStringLiteral("Numero")).toString() + "=" + q.money(QStringLiteral("Valor")).toString(2);
        return out;
    };
    // Without the first flag the number has spaces around the dash and the latest invoice comes
    // first; with it there are no spaces and the order is reversed.
    EXPECT_EQ(lista(false, false), (QStringList{"FAT - 3=30.00", "FAT - 2=70.00", "FAT - 1=150.00"}));
    EXPECT_EQ(lista(true, false), (QStringList{"FAT-1=150.00", "FAT-2=70.00", "FAT-3=30.00"}));
    // Released narrows the list to invoice 2, the one with status 2 in this data.
    EXPECT_EQ(lista(true, true), (QStringList{"FAT-2=70.00"}));
    // The displayed number is taken apart again into document type and number, so the spaced
    // format and this function have to change together.
    EXPECT_EQ(DocumentoPosicaoFatura(QStringLiteral("FAT - 12")), std::make_pair(QStringLiteral("FAT"), QStringLiteral("12")));
}

TEST_P(AbasClienteTest, NewTimeSheetFromAContactByClientStatus)
{
    // The time sheet's lawyer comes from the user's record: for "ana" the CPFCGC column holds the
    // lawyer code ADV, which is expected in position 5 below.
    db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) VALUES ('ana', 'Ana', 'ADV')"));
    struct Caso {
        const char* cliente;
        const char* esperado; // client passed, kind
    };
    // An active client is passed as it is, with kind -1. A prospect is also passed but with kind
    // 2, a blocked client is replaced by the default one, and an empty status passes no client at
    // all.
    const Caso casos[] = {{"C1", "C1|-1"}, {"P1", "P1|2"}, {"B1", "PADRAO|2"}, {"V1", "|2"}};
    for (const Caso& c : casos) {
        db().exec(QStringLiteral("INSERT INTO Rirod_Contato (Cliente, Usuario, Data, Texto, Ativo) VALUES (:c, 'ana', "
                                 "'2026-03-04 10:30:00', 'ligou', 1)"),
                  {{"c", QString::fromLatin1(c.cliente)}});
        TForm_cliente* t = nullptr;
        // The prospect is opened in the prospects mode and the others in the clients mode.
        const bool prospect = QLatin1String(c.cliente) == QLatin1String("P1");
        auto* h = aba<AbaHistoricoCliente>(t, QString::fromLatin1(c.cliente), prospect ? ModoProspects : ModoClientes);
        ASSERT_TRUE(h);
        // The list is global and still holds the earlier cases' calls; the size check below needs
        // it empty.
        g_fichas.clear();
        ASSERT_TRUE(click(h, "btnNovaFT"));
        ASSERT_EQ(g_fichas.size(), 1) << c.cliente;
        const QStringList a = g_fichas.first().split(QLatin1Char('|'));
        // Position 6 is the client and 2 the kind, put together in the order used by the table of
        // cases.
        EXPECT_EQ(a.value(6) + "|" + a.value(2), QLatin1String(c.esperado));
        EXPECT_EQ(a.value(5), "ADV");
        EXPECT_EQ(a.value(4), h->qryContato->value("Id_Cont").toString());
        // For the active client the contact's text is handed over untouched. In the other cases
        // client details are appended after a carriage return, so the time sheet still tells whom
        // it was about when the client passed is another or none.
        if (QLatin1String(c.cliente) == QLatin1String("C1")) {
            EXPECT_EQ(a.value(1), "ligou");
            EXPECT_EQ(a.value(3), "2026-03-04");
        } else {
            EXPECT_TRUE(a.value(1).startsWith("ligou\rCNPJ do Cliente          : " + QString::fromLatin1(c.cliente))) << a.value(1).toStdString();
        }
        t->close();
    }
}

// "Nova FT" and "Novo Debite" make a new screen while its menu item is
// enabled (the menu shows it and keeps the item off), else start the open one.
TEST_P(AbasClienteTest, EntriesFromAContactFollowTheMenuItem)
{
    // Registered for this test alone, unlike the time-sheet screen, and so removed at its end.
    ui_common::registerScreen(QStringLiteral("TForm_Debite"),
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new DebiteFalso; });
    db().exec(QStringLiteral("INSERT INTO Rirod_Contato (Cliente, Usuario, Data, Texto, Ativo) VALUES ('C1', 'ana', "
                             "'2026-03-04 10:30:00', 'ligou', 1)"));
    TForm_cliente* t = nullptr;
    auto* h = aba<AbaHistoricoCliente>(t, "C1");
    ASSERT_NE(h, nullptr);
    const int id = h->qryContato->value("Id_Cont").toInt();

    // No menu installed: every click makes a new screen.
    ASSERT_TRUE(click(h, "btnNovaFT"));
    ASSERT_TRUE(click(h, "btnNovaFT"));
    EXPECT_EQ(g_fichas.size(), 2);

    auto menu = std::make_shared<MenuFalso>();
    core::installService<core::EstadoMenu>(menu);
    // Drops the two sheets made without a menu, so the counts below start from zero.
    g_fichas.clear();
    ASSERT_TRUE(click(h, "btnNovoDebite"));
    ASSERT_TRUE(click(h, "btnNovaFT"));
    // Each new screen is handed to the menu under its item's name and its screen's name; the order
    // is that of the two clicks.
    EXPECT_EQ(menu->mostradas, (QStringList{"N1Debites|TForm_Debite", "FichasTempo1|TForm_ficha"}));
    // The cast proves that the widget given to the menu is the very one the factory made, and
    // gives access to the contact id it was started with.
    auto* debite = dynamic_cast<DebiteFalso*>(menu->abertas.value("TForm_Debite"));
    ASSERT_NE(debite, nullptr);
    EXPECT_EQ(debite->idContato, id);

    // Items off: the open screens are started again, none is made.
    menu->desligados = QStringList{"N1Debites", "FichasTempo1"};
    // Reset so that the check below can only pass if the open screen was really started again, and
    // not on the id left by the first click.
    debite->idContato = 0;
    ASSERT_TRUE(click(h, "btnNovoDebite"));
    ASSERT_TRUE(click(h, "btnNovaFT"));
    EXPECT_EQ(menu->mostradas.size(), 2);
    EXPECT_EQ(debite->idContato, id);
    // One sheet from the click that made the screen and one from the restart of the same screen: 1
    // + 1 = 2.
    EXPECT_EQ(g_fichas.size(), 2);
    // The menu goes first, because it would otherwise still offer the widgets deleted on the next
    // line.
    core::installService<core::EstadoMenu>(nullptr);
    qDeleteAll(menu->abertas);
    ui_common::unregisterScreen(QStringLiteral("TForm_Debite"));
}

TEST_P(AbasClienteTest, NewDeadlineOwnerKeys)
{
    // VEND, the proposal's seller, is expected to become the lawyer of the deadline.
    db().exec(QStringLiteral("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao, P_Status, P_vendedor, p_Versao) VALUES "
                             "('C1', 'PC2405-3', 'Consultoria', 'Ativa', 'VEND', 1)"));
    TForm_cliente* t = nullptr;
    auto* h = aba<AbaHistoricoCliente>(t, "C1");
    ASSERT_TRUE(click(h, "btnNovoPrazoHistorico"));
    auto* p = t->findChild<AbaPropostasCliente*>();
    // The registry is already on screen from the history tab, so the proposals tab is opened and
    // brought to the front by hand instead of through aba(), which would make a second registry.
    p->abre();
    t->pgcCRM->setCurrentWidget(p);
    ASSERT_TRUE(click(p, "btnNovoPrazoProposta"));
    // The last field ties the deadline to its owner: "CRM:" with the client's code from the
    // history, "PROP:" with the proposal's number from the proposals. Deadline 0 goes with the
    // mode "inserir", and the history passes no lawyer.
    EXPECT_EQ(m_agenda->chamadas, (QStringList{"C1||0|inserir|CRM:C1", "C1|VEND|0|inserir|PROP:PC2405-3"}));
}

// Dropped down, a proposal's unit box offers only active units; a proposal
// of an inactive unit keeps showing it.
TEST_P(AbasClienteTest, ProposalUnitOffersActiveUnits)
{
    // The proposal is written by SQL with the inactive unit U2, a choice the box itself would not
    // offer.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Centro', 0), ('U2', 'Antiga', 1);"
        "INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao, P_Unidade) VALUES ('C1', 'PC2405-3', 'Consultoria', 'U2');"));
    TForm_cliente* t = nullptr;
    auto* p = aba<AbaPropostasCliente>(t, "C1");
    ASSERT_NE(p, nullptr);
    // findChild looks for a plain combo by name and the static cast is unchecked, so it holds only
    // while the form builds this box as a ListaRestrita.
    auto* unidade = static_cast<ui_common::ListaRestrita*>(p->findChild<QComboBox*>(QStringLiteral("cbxUnidadeProposta")));
    ASSERT_NE(unidade, nullptr);
    // The offered keys and the shown text come from different sets: U2 is missing from the list
    // but its name must still be found.
    EXPECT_EQ(unidade->chavesOferecidas(), QStringList{QStringLiteral("U1")});
    EXPECT_EQ(unidade->currentText(), QStringLiteral("Antiga"));
}

// The "..." button of a deadline's "Num. " cell opens that deadline.
TEST_P(AbasClienteTest, DeadlineNumberButtonOpensIt)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta, P_Cliente, AG_tipo, Status, Data_Prazo) VALUES "
                             "('P1', 'C1', 0, 0, '2024-05-10'), ('P2', 'C1', 0, 0, '2024-05-20')"));
    // Sorted by date, so the first ident is that of 10 May, which the grid shows in its second
    // row.
    const QStringList idents = linhas(QStringLiteral("SELECT Ident FROM Rirod_Agenda_table ORDER BY Data_Prazo"));
    TForm_cliente* t = nullptr;
    auto* a = aba<AbaPrazosCliente>(t, "C1");
    ASSERT_NE(a, nullptr);
    auto* grade = a->findChild<ui_common::Grid*>(QStringLiteral("grdPrazos"));
    QAbstractItemView* v = grade->view();
    int coluna = -1;
    // Looked up by field name, so moving the grid's columns does not break the test.
    for (int i = 0; i < grade->columnCount(); ++i)
        if (grade->column(i).field == QLatin1String("Ident")) coluna = i;
    ASSERT_GE(coluna, 0);
    // Newest first: the second row is the older deadline.
    const QRect celula = v->visualRect(v->model()->index(1, coluna));
    // Three pixels from the left edge is inside the cell but off the button, so the agenda must
    // not be called.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(celula.left() + 3, celula.center().y()));
    EXPECT_TRUE(m_agenda->chamadas.isEmpty());
    // Five pixels from the right edge falls on the button.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(celula.right() - 5, celula.center().y()));
    // Client, lawyer and folder are passed empty: the deadline's own number and the mode
    // "prazoPasta" are enough to open it.
    EXPECT_EQ(m_agenda->chamadas, QStringList{QStringLiteral("||") + idents.value(0) + QStringLiteral("|prazoPasta|")});
    // With several deadline windows allowed, the deadline opens in a new one.
    parametro("PermiteVariosPrazos", true);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(celula.right() - 5, celula.center().y()));
    // The two bars before "nova" are the empty folder and the mark added by the fake for a new
    // window.
    EXPECT_EQ(m_agenda->chamadas.value(1), QStringLiteral("||") + idents.value(0) + QStringLiteral("|prazoPasta||nova"));
}

// Dropped down, the link combos offer only active sectors and lawyers; a
// link to an inactive lawyer keeps showing the name.
TEST_P(AbasClienteTest, LinkCombosOfferActiveEntries)
{
    // The link is written straight to the database because the combo would not offer the inactive
    // lawyer. Client and sector ids are generated, so they are picked up through their codes.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('1.3', 'Extinto', 0);"
        "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('OLD', 'Aposentado', 'Inativo');"
        "INSERT INTO Rirod_CliSetorAdv (Id_Cliente, Id_Setor, Cod_Advogado) SELECT C.id_cliente, S.Id, 'OLD' FROM Rirod_CliFor C, Rirod_Setor S "
        "WHERE C.Codigo = 'C1' AND S.Codigo = '1.1';"));
    TForm_cliente* t = nullptr;
    auto* a = aba<AbaSetorAdvCliente>(t, "C1");
    ASSERT_NE(a, nullptr);
    auto combo = [a](const char* nome) {
        return static_cast<ui_common::ListaRestrita*>(a->findChild<QComboBox*>(QString::fromLatin1(nome)));
    };
    EXPECT_FALSE(combo("cbxSetorVinculo")->textosOferecidos().contains(QStringLiteral("Extinto")));
    EXPECT_TRUE(combo("cbxSetorVinculo")->textosOferecidos().contains(QStringLiteral("Cível")));
    QStringList advogados = combo("cbxAdvogadoVinculo")->textosOferecidos();
    // The list may also offer an empty entry, which is no lawyer; it is taken out before the
    // comparison.
    advogados.removeAll(QString());
    EXPECT_EQ(advogados, (QStringList{QStringLiteral("Advogada"), QStringLiteral("Escritório")}));
    // Shown for the existing link although the name is not among those offered above.
    EXPECT_EQ(combo("cbxAdvogadoVinculo")->currentText(), QStringLiteral("Aposentado"));
}

// Dropped down, an identifier account's sector combo offers leaf sectors only.
TEST_P(AbasClienteTest, AccountSectorOffersLeafSectors)
{
    TForm_cliente* t = nullptr;
    auto* contas = aba<AbaContasCliente>(t, "C1");
    ASSERT_NE(contas, nullptr);
    QStringList setores =
        static_cast<ui_common::ListaRestrita*>(contas->findChild<QComboBox*>(QStringLiteral("cbxSetorConta")))->textosOferecidos();
    setores.removeAll(QString());
    // "Grupo", the sector "1." from SetUp, must be missing here; the save guard refuses it as
    // well, as the identifier accounts test shows.
    EXPECT_EQ(setores, (QStringList{QStringLiteral("Cível"), QStringLiteral("Fiscal")}));
}

TEST_P(AbasClienteTest, GuardsBeforeDetailRowsAreWritten)
{
    // A contact of a client being inserted without a code.
    {
        TForm_cliente* t = nullptr;
        auto* c = aba<AbaContatosCliente>(t, "C1");
        // Blanking the code of a client in edit gives the state of one being inserted that has no
        // code yet, to which a contact could not be tied.
        t->Tcliente->edit();
        t->Tcliente->setValue("Codigo", QString());
        c->qryContatos->append();
        c->qryContatos->setValue("Nome", "Zé");
        // Clears earlier messages, so that the first text below is the one caused by saving.
        prompts.clear();
        ASSERT_TRUE(click(c, "btnGravarContato"));
        EXPECT_EQ(prompts.texts().value(0),
                  "Conclua a alteração/inclusão no cliente atual antes de executar uma manutenção em 'Lista de contatos'.");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Contato_Cli").toInt(), 0);
        t->Tcliente->cancel();
        t->close();
    }
    // A user without the base right: no insert, save or delete; cancel works.
    db().exec(QStringLiteral("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Status) VALUES ('C1', 'Maria', 0)"));
    {
        core::session().access = QStringLiteral("D1P1"); // holds no "P6D2R4C1"
        TForm_cliente* t = nullptr;
        auto* c = aba<AbaContatosCliente>(t, "C1");
        prompts.clear();
        click(c, "btnInserirContato");
        EXPECT_EQ(prompts.texts().value(0), "O usuário não tem permissão para realizar esta ação.");
        EXPECT_EQ(c->qryContatos->state(), db::DataSetState::Browse);
        c->qryContatos->insert(); // the list itself lets a pending row be cancelled
        ASSERT_TRUE(click(c, "btnCancelarContato"));
        EXPECT_EQ(c->qryContatos->state(), db::DataSetState::Browse);
        prompts.clear();
        // The confirmation is answered with yes in advance, so that if the row survives it is the
        // missing right that kept it and not a declined question.
        prompts.answer(ui::Answer::Yes);
        click(c, "btnApagarContato");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Contato_Cli").toInt(), 1);
        t->close();
        // Given back for the next block, which tests a guard that has nothing to do with rights.
        core::session().access = QString::fromLatin1(core::access::Administrador);
    }
    // A share inserted while the client is being inserted.
    {
        TForm_cliente* t = nullptr;
        auto* r = aba<AbaRateioCliente>(t, "C1");
        t->Tcliente->append();
        prompts.clear();
        // The append on the dataset itself is refused, not just the button, so other ways of
        // adding a share meet the same guard. ui::Abort follows the message and stops the action
        // without a second one.
        EXPECT_THROW(r->qryRateio->append(), ui::Abort);
        EXPECT_EQ(prompts.texts().value(0),
                  "Conclua a inclusão/alteração no cliente atual antes de cadastrar um Rateio entre Clientes.");
        t->Tcliente->cancel();
        t->close();
    }
}

TEST_P(AbasClienteTest, IdentifierAccounts)
{
    // The time sheet refers to the account by its code, so renaming A1 has to change this row too.
    db().execBatch(QStringLiteral("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Setor_Custo, Ativo) VALUES "
                                  "('C1', 'A1', 'Conta A', '1.1', 'S');"
                                  "INSERT INTO Rirod_FichaT (Cliente, PRConta) VALUES ('C1', 'A1')"));
    TForm_cliente* t = nullptr;
    auto* c = aba<AbaContasCliente>(t, "C1");
    // A group sector is refused.
    ASSERT_TRUE(click(c, "btnEditarConta"));
    // "1." is the group sector; an account may be charged to a leaf such as 1.1 or 1.2.
    c->qryContas->setValue("Setor_Custo", "1.");
    prompts.clear();
    click(c, "btnGravarConta");
    EXPECT_EQ(prompts.texts().value(0), "Registro é Grupo de Custo. Favor selecionar SETOR de custo.");
    EXPECT_EQ(scalar("SELECT Setor_Custo FROM Rirod_ProjetoConta").toString(), "1.1");
    // A refused save leaves the account in edit with the bad value, so it is cancelled before the
    // next step.
    c->qryContas->cancel();

    // A rename whose second statement fails leaves every table as it was.
    db().exec(QStringLiteral("INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho, CampoDono) VALUES "
                             "('Rirod_ProjetoConta', 'Codigo', 'Rirod_FichaT', 'ColunaQueNaoExiste', 'Cliente')"));
    ASSERT_TRUE(click(c, "btnEditarConta"));
    c->qryContas->setValue("Codigo", "B2");
    prompts.clear();
    // Agrees to the rename in advance, so the save gets as far as the failing statement.
    prompts.answer(ui::Answer::Yes);
    click(c, "btnGravarConta");
    // Both the account and the time sheet keep A1: the rename runs in one transaction, and a
    // failure in any linked table undoes the statements before it.
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_ProjetoConta"), QStringList{"A1"});
    EXPECT_EQ(linhas("SELECT PRConta FROM Rirod_FichaT"), QStringList{"A1"});
    c->qryContas->cancel();

    // Without the broken link the rename carries the code along.
    db().exec(QStringLiteral("DELETE FROM Rirod_LinksRel WHERE CampoFilho = 'ColunaQueNaoExiste'"));
    ASSERT_TRUE(click(c, "btnEditarConta"));
    c->qryContas->setValue("Codigo", "B2");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(c, "btnGravarConta");
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_ProjetoConta"), QStringList{"B2"});
    EXPECT_EQ(linhas("SELECT PRConta FROM Rirod_FichaT"), QStringList{"B2"});
    // The audit entry of the edit carries the new code, not the old one.
    EXPECT_EQ(linhas("SELECT Operacao || '|' || par1 FROM Rirod_AUDIT WHERE Arquivo = 'TContas'").last(), "Editar|B2");
}

// With the account's company data kept, each lookup stores its key and its
// clear button puts the account into edit and empties the field.
TEST_P(AbasClienteTest, AccountCompanyLookupsAndClearButtons)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Sul');"
        "INSERT INTO rirod_grupofinanceiro (nome_grupofinanceiro) VALUES ('Financeiro Sul');"
        "INSERT INTO rirod_empreendimento (nome_empreendimento) VALUES ('Torre Norte');"
        "INSERT INTO Rirod_Nivel_Importancia (Codigo_Nivel, Descricao_Nivel) VALUES ('A', 'Alta');"
        "INSERT INTO rirod_class_cliente (Descricao) VALUES ('Premium');"
        "INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Setor_Custo, Ativo) VALUES ('C1', 'A1', 'Conta A', '1.1', 'S');"));
    {
        // First the registry without the parameter, where the extra combos do not exist at all. It
        // is closed before the parameter is stored, and a second registry is built to pick the
        // setting up.
        TForm_cliente* t = nullptr;
        auto* c = aba<AbaContasCliente>(t, "C1");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->findChild<QComboBox*>(QStringLiteral("cbxGrupoFinanceiroConta")), nullptr);
        t->close();
    }
    parametro("NovosCamposContaIdent", true);
    struct Caso {
        const char* combo;
        const char* limpa;
        const char* coluna;
        const char* texto;
        const char* chave; // SQL of the stored key
    };
    // The expected keys are given as SQL because several are generated by the database. The
    // importance level is stored by its Ident_Nivel and not by the code 'A', while the group and
    // the sector are stored by their codes, G1 and 1.2.
    const Caso casos[] = {
        {"cbxGrupoEconomicoConta", "btnLimpaGrupoEconomicoConta", "Cod_GrupoEconomico", "Grupo Sul", "SELECT 'G1'"},
        {"cbxGrupoFinanceiroConta", "btnLimpaGrupoFinanceiroConta", "Cod_GrupoFinanceiro", "Financeiro Sul",
         "SELECT codigo_grupofinanceiro FROM rirod_grupofinanceiro"},
        {"cbxEmpreendimentoConta", "btnLimpaEmpreendimentoConta", "Cod_Empreendimento", "Torre Norte",
         "SELECT codigo_empreendimento FROM rirod_empreendimento"},
        {"cbxNivelImportanciaConta", "btnLimpaNivelImportanciaConta", "Cod_NivelImportancia", "Alta",
         "SELECT Ident_Nivel FROM Rirod_Nivel_Importancia"},
        {"cbxClassClienteConta", "btnLimpaClassClienteConta", "Cod_ClassCliente", "Premium", "SELECT Codigo FROM rirod_class_cliente"},
        {"cbxSetorConta", "btnLimpaSetorConta", "Setor_Custo", "Fiscal", "SELECT '1.2'"},
    };
    TForm_cliente* t = nullptr;
    auto* c = aba<AbaContasCliente>(t, "C1");
    ASSERT_NE(c, nullptr);
    for (const Caso& k : casos) {
        const QString coluna = QString::fromLatin1(k.coluna);
        // No WHERE is needed, as there is a single account in the table.
        const QString lido = QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM Rirod_ProjetoConta");
        auto* combo = c->findChild<QComboBox*>(QLatin1String(k.combo));
        ASSERT_NE(combo, nullptr) << k.combo;
        ASSERT_TRUE(click(c, "btnEditarConta"));
        const int i = combo->findText(QString::fromUtf8(k.texto));
        ASSERT_GE(i, 0) << k.texto;
        combo->setCurrentIndex(i);
        // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is emitted by hand to make the field take the value.
        emit combo->activated(i);
        prompts.clear();
        ASSERT_TRUE(click(c, "btnGravarConta"));
        // Compared as trimmed text, so that integer keys, codes and padded columns can share one
        // check.
        EXPECT_EQ(scalar(lido).toString().trimmed(), scalar(k.chave).toString().trimmed()) << k.coluna;
        EXPECT_FALSE(c->qryContas->isEditing()) << prompts.texts().join(";").toStdString();
        // The account was just saved and is no longer in edit; the clear button has to start the
        // edit itself.
        ASSERT_TRUE(click(c, k.limpa));
        EXPECT_TRUE(c->qryContas->isEditing()) << k.limpa;
        ASSERT_TRUE(click(c, "btnGravarConta"));
        // Cleared means NULL; an empty string or a zero would look like a key that matches
        // nothing.
        EXPECT_TRUE(scalar(lido).isNull()) << k.coluna;
    }
}

TEST_P(AbasClienteTest, ApportionmentTotalsAndUnknownClient)
{
    TForm_cliente* t = nullptr;
    auto* r = aba<AbaRateioCliente>(t, "C1");
    // Adds one share through the buttons. The ASSERT leaves only this lambda, so a failed insert
    // shows up as a failure here while the test goes on.
    const auto share = [&](const char* cliente, const char* pct) {
        ASSERT_TRUE(click(r, "btnInserirRateio"));
        r->qryRateio->setValue("rateio", QString::fromLatin1(cliente));
        r->qryRateio->setValue("percentual", QString::fromLatin1(pct));
        click(r, "btnGravarRateio");
    };
    prompts.clear();
    share("C2", "60");
    share("P1", "50");
    // 60 + 50 = 110: going over 100 brings a warning but does not stop the second share from being
    // stored.
    EXPECT_EQ(r->lblAtual->text(), "110.00");
    EXPECT_TRUE(prompts.texts().contains("Rateio com valores acima de 100%, Favor Verificar"));
    EXPECT_EQ(r->lblRestante->text(), "40.00"); // the text before the total passed 100
    prompts.clear();
    share("NAOEXISTE", "10");
    EXPECT_TRUE(prompts.texts().contains("Cliente não encontrado no banco de dados! ")) << prompts.texts().join(";").toStdString();
    // The two earlier shares remain and the one for the unknown client was not written; it is
    // still pending, hence the cancel that follows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rateio_Cliente").toInt(), 2);
    r->qryRateio->cancel();
}

TEST_P(AbasClienteTest, LawyerSectorLinks)
{
    // Links hold the sector's generated id, not its code, so the ids are read first.
    const QVariant idCivel = scalar("SELECT Id FROM Rirod_Setor WHERE Codigo = '1.1'");
    const QVariant idFiscal = scalar("SELECT Id FROM Rirod_Setor WHERE Codigo = '1.2'");
    TForm_cliente* t = nullptr;
    auto* v = aba<AbaSetorAdvCliente>(t, "C1");
    // Adds one link through the buttons and leaves the outcome to the caller: after a refused save
    // the row is still pending and has to be cancelled before the next insert.
    const auto insere = [&](const QVariant& setor, const char* adv, const char* esc) {
        ASSERT_TRUE(click(v, "btnInserirVinculo"));
        v->qryVinculos->setValue("Id_Setor", setor);
        v->qryVinculos->setValue("Cod_Advogado", QString::fromLatin1(adv));
        v->qryVinculos->setValue("Cod_Escritorio", QString::fromLatin1(esc));
        click(v, "btnGravarVinculo");
    };
    prompts.clear();
    insere(idCivel, "", "ESC"); // an office alone is enough
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(";").toStdString();
    // One insert writes four audit entries, one per field, including those left empty. The sector
    // is logged by its description, Cível, so the entry can be read without the id.
    EXPECT_EQ(linhas("SELECT par1 || '|' || Operacao || '|' || COALESCE(Cliente, '') FROM Rirod_AUDIT "
                     "WHERE Arquivo = 'Rirod_CliSetorAdv' ORDER BY par1"),
              (QStringList{"Advogado|Inserir|", "Escritorio|Inserir|ESC", "IdSetor|Inserir|Cível", "Socio|Inserir|"}));
    // The first link to this sector names an office and this one a lawyer, yet it is refused: a
    // client may have a sector once, whoever is named.
    insere(idCivel, "ADV", "");
    EXPECT_EQ(prompts.texts().value(0), "Não é possível cadastrar setor de custo duplicado! Verifique...");
    v->qryVinculos->cancel();
    insere(idFiscal, "ADV", "");
    // Editing a link into a sector the client already has is refused too.
    v->qryVinculos->locate("Id_Setor", idFiscal);
    ASSERT_TRUE(click(v, "btnEditarVinculo"));
    v->qryVinculos->setValue("Id_Setor", idCivel);
    prompts.clear();
    click(v, "btnGravarVinculo");
    EXPECT_EQ(prompts.texts().value(0), "Não é possível cadastrar setor de custo duplicado! Verifique...");
    v->qryVinculos->cancel();
    // What is stored is still Cível with ESC and Fiscal with ADV, so the refused edit changed no
    // count and added no link.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CliSetorAdv").toInt(), 2);
    // Nobody named: refused.
    prompts.clear();
    ASSERT_TRUE(click(v, "btnInserirVinculo"));
    // Fiscal is already taken as well, yet the first message is about the missing names, so that
    // check comes before the one for duplicates.
    v->qryVinculos->setValue("Id_Setor", idFiscal);
    click(v, "btnGravarVinculo");
    EXPECT_EQ(prompts.texts().value(0), "Pelo menos um \"Advogado e/ou Escritório\" é obrigatório.");
    v->qryVinculos->cancel();
}

TEST_P(AbasClienteTest, ProductsOnceAndProfileRulesNeedTheRight)
{
    db().exec(QStringLiteral("INSERT INTO rirod_produto (codigo_produto, descricao) VALUES ('PR1', 'Produto 1')"));
    // The selector answers with the product's generated id as text, not with its code PR1.
    m_seletor->resposta = scalar("SELECT id_produto FROM rirod_produto").toString();
    TForm_cliente* t = nullptr;
    auto* p = aba<AbaProdutosCliente>(t, "C1");
    ASSERT_TRUE(click(p, "btnAdicionarProduto"));
    // The same product chosen again must not make a second row, neither in the table nor in the
    // list on screen.
    ASSERT_TRUE(click(p, "btnAdicionarProduto"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Produto_Cliente WHERE codigo_cliente = 'C1'").toInt(), 1);
    EXPECT_EQ(p->qryProdutos->recordCount(), 1);
    t->close();

    db().exec(QStringLiteral("INSERT INTO Rirod_Perfil_Regra (codigo, descricao, inativo) VALUES ('R1', 'Regra 1', 0)"));
    // This is the base right that the contacts need, and it is not enough to assign profile rules.
    core::session().access = QStringLiteral("P6D2R4C1");
    auto* r = aba<AbaPerfilRegrasCliente>(t, "C1");
    prompts.clear();
    ASSERT_TRUE(click(r, "btnAdicionarRegra"));
    EXPECT_EQ(prompts.texts().value(0), "Nível de segurança insuficiente para acesso a esta função.");
    // The refusal comes before anything is written, even though a rule that could be chosen
    // exists.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Perfil_Regra_Cliente").toInt(), 0);
}

// Runs the tests above once per database engine.
LAVRIX_INSTANTIATE_DB_TEST(AbasClienteTest);

} // namespace
