// The web portal's users: the rights format and the password digest as
// tables, and on both engines the save, search and delete of the data layer
// and the users screen driven through its controls.
#include "support/screentest.h"

#include "core/serviceregistry.h"
#include "platform/db/query.h"
#include "core/session.h"
#include "integrations/data/usuariosportaldados.h"
#include "integrations/rules/direitosportal.h"
#include "integrations/rules/usuarioportal.h"
#include "integrations/screens/paginasusuarioportal.h"
#include "integrations/screens/painelmodulosportal.h"
#include "integrations/screens/tfrm_usuariolavweb.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::integrations;

// Puts separators between items only, none at the end: 30 items of one character give 30 + 29 = 59
// characters, the length checked below.
QString juntaPortal(const QStringList& itens) { return itens.join(QLatin1Char(';')); }

QStringList repetePortal(const QString& v, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i) l << v;
    return l;
}

// Each module owns one fixed position in three parallel lists: flag, access type and level.
// Juridico sits at 0 and Agenda at 4, so the other positions must hold the defaults N, 0 and 0.
// Moving a module would change the meaning of rights already stored.
TEST(DireitosPortal, EncodesTheModulesInThirtyPositions)
{
    DireitosPortal d;
    d[modulo_portal::Juridico] = {TipoAcessoPortal::Total, 15};
    d[modulo_portal::Agenda] = {TipoAcessoPortal::Pessoal, kNivelLeitura};
    const ListasDireitosPortal l = CodificaDireitosPortal(d);
    EXPECT_EQ(l.modulos, juntaPortal(QStringList{"S", "N", "N", "N", "S"} + repetePortal("N", 25)));
    // The types are stored as digits: Total is 4 and Pessoal 2 here, Setor 3 and Cliente 1 further
    // down.
    EXPECT_EQ(l.tipos, juntaPortal(QStringList{"4", "0", "0", "0", "2"} + repetePortal("0", 25)));
    EXPECT_EQ(l.niveis, juntaPortal(QStringList{"15", "0", "0", "0", "1"} + repetePortal("0", 25)));
    EXPECT_EQ(l.modulos.size(), 59);
    EXPECT_EQ(l.tipos.size(), 59);

    // A module at "SEM ACESSO" keeps its level; the report positions store
    // their type and level 0.
    DireitosPortal e;
    e[modulo_portal::Debites] = {TipoAcessoPortal::SemAcesso, kNivelLeitura};
    e[modulo_portal::RelFT] = {TipoAcessoPortal::Setor, 15};
    e[modulo_portal::PreCadastros] = {TipoAcessoPortal::Cliente, 15};
    const ListasDireitosPortal m = CodificaDireitosPortal(e);
    const QStringList niveis = m.niveis.split(';');
    ASSERT_EQ(niveis.size(), 30);
    // Debites is at position 3. Its level 1 is written although its flag is N, while RelFT at
    // position 10 loses its 15 and PreCadastros at 13 keeps it.
    EXPECT_EQ(niveis[3], "1");
    EXPECT_EQ(niveis[10], "0");
    EXPECT_EQ(niveis[13], "15");
    EXPECT_EQ(m.modulos.split(';')[3], "N");
    EXPECT_EQ(m.tipos.split(';')[10], "3");
    EXPECT_EQ(m.tipos.split(';')[13], "1");
    // Back again: the level of the module without access is not shown.
    const DireitosPortal v = DecodificaDireitosPortal(m);
    // So encoding and decoding do not always give back the same rights: the level 1 of Debites
    // comes back as 0. The round trip at the end holds because d has a level only on modules with
    // access.
    EXPECT_EQ(v[modulo_portal::Debites], (DireitoModuloPortal{TipoAcessoPortal::SemAcesso, 0}));
    EXPECT_EQ(v[modulo_portal::RelFT], (DireitoModuloPortal{TipoAcessoPortal::Setor, 0}));
    EXPECT_EQ(v[modulo_portal::PreCadastros], (DireitoModuloPortal{TipoAcessoPortal::Cliente, 15}));
    EXPECT_EQ(DecodificaDireitosPortal(CodificaDireitosPortal(d)), d);
}

// Stored text is read leniently: a bad or missing item falls back to a defined value and never
// shifts the positions of the others.
TEST(DireitosPortal, DecodesLevelsAndTypesByPosition)
{
    struct Caso {
        const char* nivel; // the first module's item
        int caixas;
    };
    // A level is a sum of the boxes 1, 2, 4 and 8, so it is held between 0 and 15: 20 and 16
    // become 15, -1 becomes 0, and text that is not a number counts as 0.
    const Caso casos[] = {{"0", 0}, {"5", 5}, {"15", 15}, {"20", 15}, {"16", 15}, {"-1", 0}, {"x", 0}, {"", 0}};
    for (const Caso& c : casos) {
        // The level list has just two items. The second one, 7, must stay with the second module
        // even when the first item is empty, and the third module, which has no item, gets 0.
        const ListasDireitosPortal l{juntaPortal(repetePortal("S", 30)), juntaPortal(repetePortal("3", 30)),
                                     QString::fromUtf8(c.nivel) + ";7"};
        const DireitosPortal d = DecodificaDireitosPortal(l);
        EXPECT_EQ(d[0].nivel, c.caixas) << c.nivel;
        EXPECT_EQ(d[0].tipo, TipoAcessoPortal::Setor);
        EXPECT_EQ(d[1].nivel, 7) << c.nivel;
        EXPECT_EQ(d[2].nivel, 0); // a missing item
    }
    // Items: an empty one counts, a trailing separator does not.
    EXPECT_EQ(ItensNivelPortal("1;;3;"), (QStringList{"1", "", "3"}));
    EXPECT_EQ(ItensNivelPortal(""), QStringList{});
    // A lone separator closes one empty item, so the result is a list of one, unlike the empty
    // list for an empty text.
    EXPECT_EQ(ItensNivelPortal(";"), QStringList{""});

    // A type other than "1"-"4" keeps the shown one; a flag other than "S"
    // clears the module.
    DireitosPortal mostrados;
    // These are the rights on display before decoding. Total at position 0 should survive, Total
    // with 15 at position 1 should not.
    mostrados[0] = {TipoAcessoPortal::Total, 0};
    mostrados[1] = {TipoAcessoPortal::Total, 15};
    // Position 0 has the flag S with the unknown type 9, so it keeps Total and takes level 2.
    // Position 1 has a lower-case s, which does not count as S, so its valid type 4 and level 15
    // are both dropped.
    const DireitosPortal d = DecodificaDireitosPortal({"S;s", "9;4", "2;15"}, mostrados);
    EXPECT_EQ(d[0], (DireitoModuloPortal{TipoAcessoPortal::Total, 2}));
    EXPECT_EQ(d[1], (DireitoModuloPortal{TipoAcessoPortal::SemAcesso, 0}));
}

// The encoding is part of the stored format. Characters such as ç and ã take one byte in
// Windows-1252 and two in UTF-8, so digesting the UTF-8 bytes would give another value and
// existing passwords would no longer match.
TEST(DireitosPortal, ThePasswordDigestIsMd5OfTheWindows1252Bytes)
{
    EXPECT_EQ(DigestoSenhaPortal(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DigestoSenhaPortal("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // hashlib.md5("Ação123".encode("cp1252")).hexdigest()
    EXPECT_EQ(DigestoSenhaPortal(QString::fromUtf8("Ação123")), "f2e5f05ecb8d3c4b5a08dab46870cb8b");
    // Spaces count: the password is digested as typed, without trimming.
    EXPECT_NE(DigestoSenhaPortal(" abc"), DigestoSenhaPortal("abc"));
}

// Each refusal carries both the message and the name of the control that gets the focus, so
// renaming a control on the screen has to be matched in the rule.
TEST(DireitosPortal, TheSaveRefusesInTheUsersOrder)
{
    struct Caso {
        TipoUsuarioPortal tipo;
        const char* adv;
        const char* cli;
        const char* login;
        const char* senha;
        bool emUso;
        const char* mensagem;
        const char* foco;
    };
    const auto A = TipoUsuarioPortal::Advogado, C = TipoUsuarioPortal::Cliente, N = TipoUsuarioPortal::Nenhum;
    // Without a user type there is no refusal, even with everything empty; the screen then writes
    // nothing. A client code does not make up for a missing lawyer, nor the reverse. A login of
    // one space counts as missing. A lawyer who also has a client is accepted, which is how a
    // lawyer is restricted to that client.
    const Caso casos[] = {
        {N, "", "", "", "", false, "", ""},
        {A, "", "C1", "x", "y", false, "Informe o nome do advogado!", "DBLookupComboBoxADV"},
        {C, "L1", "", "x", "y", false, "Informe o nome do cliente!", "DBLookupComboBoxCLI"},
        {A, "L1", "", " ", "y", false, "Informe o login!", "edtLogin"},
        {C, "", "C1", "x", "y", true, "Já existe um usuário do portal com este login.", "edtLogin"},
        {A, "L1", "", "x", "", false, "Informe a senha!", "edtSenha"},
        {A, "L1", "C1", "x", "y", false, "", ""},
    };
    for (const Caso& c : casos) {
        const auto r = VerificaUsuarioPortal({c.tipo, c.adv, c.cli, QString::fromUtf8(c.login), c.senha, c.emUso});
        // An empty result means the save may go on, so it is compared as an empty message and an
        // empty focus.
        EXPECT_EQ(r ? r->mensagem : QString(), QString::fromUtf8(c.mensagem)) << c.mensagem;
        EXPECT_EQ(r ? r->foco : QString(), QString::fromLatin1(c.foco));
    }
    // Rows alternate: row 0 is tinted and row 1 white. Row 2 would be tinted as well, but the
    // first flag replaces that with its own background, and with both flags set the text is bold.
    EXPECT_EQ(CoresLinhaUsuarioPortal(0, false, false).fundo, QColor(237, 233, 237));
    EXPECT_EQ(CoresLinhaUsuarioPortal(1, false, false).fundo, QColor(Qt::white));
    EXPECT_EQ(CoresLinhaUsuarioPortal(1, false, false).texto, QColor(87, 87, 87));
    EXPECT_EQ(CoresLinhaUsuarioPortal(2, true, false).fundo, QColor(117, 117, 255));
    EXPECT_TRUE(CoresLinhaUsuarioPortal(2, true, true).negrito);
}

// Answers the request for active sectors with S2 and hands back the current value for other
// requests. The list of operations lets the test check that the button asked once and for the
// right thing.
class SetorEscolhidoPortal : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        return p.operacao == QLatin1String("IniciaSetAtivos") ? QStringLiteral("S2") : p.atual;
    }
    QStringList pedidos;
};

class UsuarioPortalTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base set-up does not stop this override by itself, so it
        // returns here before using a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The session is shared by the whole process, so the user set here is cleared again in
        // TearDown.
        core::session().userCode = QStringLiteral("ANA");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Contencioso'), ('S2', 'Tributário')");
        // One active and one inactive lawyer, both in sector S1: only L1 should be offered on the
        // screen, and S1 should be copied to a user made for L1.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Setor) VALUES "
                  "('L1', 'Luiz', 'Luiz Prado', 'Ativo', 'S1'), ('L2', 'Marta', 'Marta Reis', 'Inativo', 'S1')");
        // C1 has both kinds of group, while C2 has neither and shows what is stored when there is
        // nothing to copy. C2 with type A counts as a client on the screen; F1 with type F must
        // not appear.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status, GrupoCli, codigo_grupofinanceiro) VALUES "
                  "('C1', 'Acme', 'C', 'Ativo', 'GE1', 7), ('C2', 'Beta', 'A', 'Ativo', NULL, NULL), "
                  "('F1', 'Fornecedor', 'F', 'Ativo', NULL, NULL)");
        db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('PC1', 'C1', 'Conta Acme')");
    }
    void TearDown() override
    {
        core::installService<ui_common::Seletores>(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Builds a new lawyer user ready to save, with no rights and the password already digested.
    // Status and the prazos flag stay at their defaults, which the first save shows as A and V.
    // Tests turn it into an edit by setting id.
    GravacaoUsuarioPortal advogado(const char* login, const char* cliente = "")
    {
        GravacaoUsuarioPortal g;
        g.advogado = true;
        g.nome = QStringLiteral("Luiz");
        g.login = QString::fromLatin1(login);
        g.senha = DigestoSenhaPortal("abc");
        g.codigoAdv = QStringLiteral("L1");
        g.codigoCli = QString::fromLatin1(cliente);
        g.direitos = CodificaDireitosPortal({});
        return g;
    }
    // Returns lawyer, lawyer's sector, client, economic group, financial group, account and status
    // as one text. NULL is shown as <n> so that it differs from an empty text, a difference the
    // tests rely on. The financial group is cast because COALESCE needs matching types. An unknown
    // id gives an empty text.
    QString linhaUsuario(int id)
    {
        db::Query q = db().select(
            "SELECT COALESCE(codigo_adv, '<n>'), COALESCE(codigo_setor_adv, '<n>'), COALESCE(Codigo_Cli, '<n>'), "
            "COALESCE(codigo_ge, '<n>'), COALESCE(CAST(codigo_gf AS VARCHAR(20)), '<n>'), COALESCE(codigo_pc, '<n>'), status "
            "FROM Lavweb_usuario WHERE usuarioId = :id",
            {{"id", id}});
        if (!q.next()) return {};
        QStringList l;
        for (int i = 0; i < 7; ++i) l << q.value(i).toString();
        return l.join('|');
    }
    // The list is not sorted here, so the order returned by the search is part of each comparison.
    QString nomes(const FiltroUsuariosPortal& f)
    {
        QStringList l;
        for (const LinhaUsuarioPortal& u : ListaUsuariosPortal(db(), f)) l << u.login + ':' + u.tipo + ':' + u.status;
        return l.join(',');
    }
};

// Takes one user from lawyer to client and back. Each save must also clear the columns that belong
// only to the type being left, or the user would keep rights drawn from an old link.
TEST_P(UsuarioPortalTest, TheSaveWritesUserAndRightsTogetherAndClearsTheOtherType)
{
    const int id = GravaUsuarioPortal(db(), advogado("luiz"));
    // The record never names a sector: S1 comes from the lawyer's own row.
    EXPECT_EQ(linhaUsuario(id), "L1|S1|<n>|<n>|<n>|<n>|A");
    EXPECT_EQ(scalar("SELECT carrega_prazos_web FROM Lavweb_acesso_usuario WHERE codigo_usuario = :i", {{"i", id}}).toString(), "V");

    // Switched to a client user: the lawyer columns go; the client's groups
    // come by the boxes; the rights row keeps its prazos flag.
    GravacaoUsuarioPortal c = advogado("luiz");
    // With an id the save updates that user instead of adding one.
    c.id = id;
    c.advogado = false;
    c.codigoCli = "C1";
    c.grupoFinanceiro = true;
    c.contaCliente = "PC1";
    // No password in the record means the stored digest stays, which is checked after the save.
    c.senha.reset();
    GravaUsuarioPortal(db(), c);
    // The two groups are cleared differently: an economic group that is not chosen becomes an
    // empty text, a financial one becomes NULL, as the next save shows. The 7 is read from the
    // client's row.
    EXPECT_EQ(linhaUsuario(id).toStdString(), "<n>|<n>|C1||7|PC1|A");
    EXPECT_EQ(scalar("SELECT usuarioSenha FROM Lavweb_usuario WHERE usuarioId = :i", {{"i", id}}).toString(),
              DigestoSenhaPortal("abc"));
    c.grupoFinanceiro = false;
    c.grupoEconomico = true;
    GravaUsuarioPortal(db(), c);
    EXPECT_EQ(linhaUsuario(id), "<n>|<n>|C1|GE1|<n>|PC1|A");

    // Back to a lawyer: the client options go.
    GravacaoUsuarioPortal a = advogado("luiz", "C1");
    a.id = id;
    a.carregaPrazos = false;
    GravaUsuarioPortal(db(), a);
    // The client code stays because a lawyer may be restricted to a client, but both groups and
    // the account go back to NULL.
    EXPECT_EQ(linhaUsuario(id), "L1|S1|C1|<n>|<n>|<n>|A");
    EXPECT_EQ(scalar("SELECT carrega_prazos_web FROM Lavweb_acesso_usuario WHERE codigo_usuario = :i", {{"i", id}}).toString(), "F");

    // A user without a rights row gets one on its next save.
    db().exec("DELETE FROM Lavweb_acesso_usuario");
    // The update must not count on a rights row being there, since a plain UPDATE would change no
    // rows and the user would be left without rights.
    GravaUsuarioPortal(db(), a);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_acesso_usuario WHERE codigo_usuario = :i", {{"i", id}}).toInt(), 1);

    // The unique login: the database refuses a second one, and nothing of it stays.
    EXPECT_TRUE(LoginPortalEmUso(db(), "luiz", 0));
    // The user's own id is excluded; otherwise saving an edit with an unchanged login would be
    // refused.
    EXPECT_FALSE(LoginPortalEmUso(db(), "luiz", id));
    // This calls the save directly, without the screen's check, so the database constraint has to
    // stop it. Both counts staying at 1 shows that neither a user nor a rights row is left behind.
    EXPECT_ANY_THROW(GravaUsuarioPortal(db(), advogado("luiz")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_usuario").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_acesso_usuario").toInt(), 1);
}

// The two users overlap on purpose: both point to C1 but differ in type and status, so each filter
// has one user to keep or to drop.
TEST_P(UsuarioPortalTest, TheSearchBindsItsFiltersAndTheDeleteKeepsAUserWithSectors)
{
    const int luiz = GravaUsuarioPortal(db(), advogado("luiz", "C1"));
    GravacaoUsuarioPortal c = advogado("acme%");
    c.advogado = false;
    c.nome = "Acme";
    c.codigoCli = "C1";
    c.status = "I";
    const int acme = GravaUsuarioPortal(db(), c);
    // acme% comes first although it was saved second, so the list does not follow the order of
    // insertion.
    EXPECT_EQ(nomes({}), "acme%:Cliente:Inativo,luiz:Advogado:Ativo");
    FiltroUsuariosPortal f;
    f.tipo = "Cliente"; // also the lawyer restricted to a client
    EXPECT_EQ(nomes(f), "acme%:Cliente:Inativo,luiz:Advogado:Ativo");
    f.tipo = "Advogado";
    EXPECT_EQ(nomes(f), "luiz:Advogado:Ativo");
    f = {};
    f.status = "Ativo";
    EXPECT_EQ(nomes(f), "luiz:Advogado:Ativo");
    f = {};
    // A lone quote would break a statement put together from text. Here it is just a value that no
    // login contains, so the result is empty and no error is raised.
    f.login = "'";
    EXPECT_EQ(nomes(f), "");
    f.login = "me%";
    // The text is looked for inside the login and need not be its beginning.
    EXPECT_EQ(nomes(f), "acme%:Cliente:Inativo");
    f = {};
    f.advogado = "L1";
    // Two filters must both hold: lawyer L1 and a name containing "ui", found within Luiz.
    f.nome = "ui";
    EXPECT_EQ(nomes(f), "luiz:Advogado:Ativo");

    // This sector row refers to the user, and that is what makes the delete below fail.
    InsereSetorUsuarioPortal(db(), acme, "S2");
    const QString falha = ApagaUsuarioPortal(db(), acme);
    EXPECT_TRUE(falha.startsWith("Erro ao apagar usuario!\nErro: ")) << falha.toStdString();
    // The text has to go on after the fixed prefix, so the database's own reason reaches the user.
    EXPECT_GT(falha.size(), QString("Erro ao apagar usuario!\nErro: ").size());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_usuario WHERE usuarioId = :i", {{"i", acme}}).toInt(), 1);

    // A row in the access table, unlike a sector, must not hold the user back: the delete removes
    // it together with the rights row. An empty result means success.
    db().exec("INSERT INTO Lavweb_controle_acesso (controleUsuarioId) VALUES (:i)", {{"i", luiz}});
    EXPECT_EQ(ApagaUsuarioPortal(db(), luiz), QString());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_acesso_usuario WHERE codigo_usuario = :i", {{"i", luiz}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_controle_acesso").toInt(), 0);
}

// One long session on a single screen, in which each step starts from the list and selection left
// by the one before. Changing a step in the middle therefore affects the checks after it.
TEST_P(UsuarioPortalTest, TheScreenSavesALawyerAndAClientAndRefusesWhatThePortalCouldNotUse)
{
    auto* w = show(new TFrm_UsuarioLavweb);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Controle de Usuários - Lavweb"));
    EXPECT_EQ(w->cbx_status_pesquisa->currentText(), "Todos");
    // OK is available only while a user is being added or edited.
    EXPECT_FALSE(isEnabled(w, "btnOK"));
    EXPECT_EQ(w->DBLookupComboBoxADV->count(), 1); // the active lawyers
    EXPECT_EQ(w->DBLookupComboBoxCLI->count(), 2); // the active clients

    ASSERT_TRUE(click(w, "btnNovo"));
    EXPECT_EQ(w->modo(), "incluir");
    EXPECT_TRUE(w->ck_carrega_prazos->isChecked());
    // With neither type chosen, OK gives no message and writes nothing, in line with the rule that
    // does not refuse a missing type.
    click(w, "btnOK");
    EXPECT_TRUE(prompts.records().isEmpty()); // neither type: nothing written
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_usuario").toInt(), 0);

    click(w, "btnNovo");
    click(w, "opc1");
    // From here the refusals are met one at a time: lawyer, then login, then password. Each value
    // filled in must bring up the next message.
    click(w, "btnOK");
    EXPECT_EQ(prompts.lastText(), "Informe o nome do advogado!");
    w->DBLookupComboBoxADV->setCurrentIndex(0);
    click(w, "btnOK");
    EXPECT_EQ(prompts.lastText(), "Informe o login!");
    type(w, "edtLogin", "luiz");
    click(w, "btnOK");
    EXPECT_EQ(prompts.lastText(), "Informe a senha!");
    type(w, "edtSenha", QString::fromUtf8("Ação123"));
    w->modulos->tipo(modulo_portal::Juridico)->setCurrentText("Total");
    // The four boxes add up to 1 + 2 + 4 + 8 = 15, the level expected at the first position below;
    // the single reading box of Agenda gives 1 at the fifth.
    for (int bit : {1, 2, 4, 8}) w->modulos->caixa(modulo_portal::Juridico, bit)->setChecked(true);
    w->modulos->tipo(modulo_portal::Agenda)->setCurrentText("Pessoal");
    w->modulos->caixa(modulo_portal::Agenda, kNivelLeitura)->setChecked(true);
    // Removes the refusals collected so far, so the empty list after the click proves that this
    // save raised none.
    prompts.clear();
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_TRUE(prompts.records().isEmpty());
    // An empty mode means the screen is back to browsing.
    EXPECT_EQ(w->modo(), "");
    db::Query q = db().select("SELECT u.usuarioId, u.usuarioSenha, a.modulo_acesso, a.nivel_acesso, a.carrega_prazos_web "
                              "FROM Lavweb_usuario u JOIN Lavweb_acesso_usuario a ON a.codigo_usuario = u.usuarioId");
    ASSERT_TRUE(q.next());
    const int id = q.value(0).toInt();
    EXPECT_EQ(linhaUsuario(id), "L1|S1|<n>|<n>|<n>|<n>|A");
    // The screen digests what was typed before saving; this is the value the digest test expects
    // for the same password.
    EXPECT_EQ(q.value(1).toString(), "f2e5f05ecb8d3c4b5a08dab46870cb8b");
    EXPECT_TRUE(q.value(2).toString().startsWith("S;N;N;N;S;N"));
    EXPECT_TRUE(q.value(3).toString().startsWith("15;0;0;0;1;0"));
    EXPECT_EQ(q.value(4).toString(), "V");
    ASSERT_EQ(w->linhas().size(), 1);
    EXPECT_EQ(w->linhas().first().tipo, "Advogado");
    // After the save the rights panel is locked again but still shows the saved user, read back
    // into the same boxes.
    EXPECT_FALSE(w->modulos->tipo(modulo_portal::Juridico)->isEnabled());
    EXPECT_EQ(w->modulos->tipo(modulo_portal::Juridico)->currentText(), "Total");
    EXPECT_TRUE(w->modulos->caixa(modulo_portal::Agenda, kNivelLeitura)->isChecked());
    EXPECT_TRUE(w->opc1->isChecked());

    // An edit that leaves the password box keeps the digest.
    ASSERT_TRUE(click(w, "btnEditar"));
    type(w, "edtLogin", "luiz.prado");
    click(w, "btnOK");
    // Login and digest are compared together: the login must have changed and the password must
    // not.
    EXPECT_EQ(scalar("SELECT usuarioLogin || ':' || usuarioSenha FROM Lavweb_usuario").toString().toStdString(),
              "luiz.prado:f2e5f05ecb8d3c4b5a08dab46870cb8b") << prompts.lastText().toStdString();

    // A client user with the same login is refused on the login.
    click(w, "btnNovo");
    click(w, "opc2");
    EXPECT_TRUE(w->chkContaCli->isVisible());
    // The client is found by its code, so the test does not depend on the order of the box.
    w->DBLookupComboBoxCLI->setCurrentIndex(w->DBLookupComboBoxCLI->findData("C1"));
    type(w, "edtLogin", "luiz.prado");
    type(w, "edtSenha", "x");
    click(w, "btnOK");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Já existe um usuário do portal com este login."));
    // A refusal keeps the screen in adding mode with its entries, which is why only the login is
    // typed again below and the password is not.
    EXPECT_EQ(w->modo(), "incluir");
    type(w, "edtLogin", "acme");
    click(w, "chkContaCli");
    // Only the account that belongs to the chosen client is offered.
    ASSERT_EQ(w->DBLookupComboBoxContaCli->count(), 1);
    w->DBLookupComboBoxContaCli->setCurrentIndex(0);
    click(w, "chkGrupoEco");
    prompts.clear();
    click(w, "btnOK");
    EXPECT_TRUE(prompts.records().isEmpty());
    const int acme = scalar("SELECT usuarioId FROM Lavweb_usuario WHERE usuarioLogin = 'acme'").toInt();
    // The economic group comes from the client's row because its box was ticked. The financial one
    // was not ticked and stays NULL, although C1 has one.
    EXPECT_EQ(linhaUsuario(acme), "<n>|<n>|C1|GE1|<n>|PC1|A");
    EXPECT_EQ(scalar("SELECT carrega_prazos_web FROM Lavweb_acesso_usuario WHERE codigo_usuario = :i", {{"i", acme}}).toString(), "V");
    ASSERT_EQ(w->linhas().size(), 2);
    // The new user takes the first row, so the lawyer moves to row 1, the row picked further down.
    EXPECT_EQ(w->linhas().first().login, "acme");
    EXPECT_TRUE(w->opc2->isChecked());
    EXPECT_TRUE(w->chkGrupoEco->isChecked());
    EXPECT_EQ(w->DBLookupComboBoxContaCli->currentData().toString(), "PC1");
    EXPECT_TRUE(w->pg_usuario->isTabVisible(2)); // "Setor Cliente"

    // Switching the lawyer to a client user clears its lawyer columns.
    w->escolheLinha(1);
    click(w, "btnEditar");
    click(w, "opc2");
    w->DBLookupComboBoxCLI->setCurrentIndex(w->DBLookupComboBoxCLI->findData("C2"));
    click(w, "btnOK");
    // C2 has no groups and no account was chosen: the economic group and the account are stored as
    // empty texts, the financial group as NULL, and both lawyer columns are cleared.
    EXPECT_EQ(linhaUsuario(id), "<n>|<n>|C2||<n>||A");
}

// Both pages work on the user selected in the list, here the only one. The sector saved first is
// then used to make the delete fail, and removing it lets the delete succeed.
TEST_P(UsuarioPortalTest, TheSectorAndFolderStatusPagesAndTheDelete)
{
    GravacaoUsuarioPortal c = advogado("acme");
    c.advogado = false;
    c.nome = "Acme";
    c.codigoCli = "C1";
    const int acme = GravaUsuarioPortal(db(), c);
    auto seletores = std::make_shared<SetorEscolhidoPortal>();
    // Must be installed before the add button is clicked, because the button asks this service for
    // the sector.
    core::installService<ui_common::Seletores>(seletores);
    auto* w = show(new TFrm_UsuarioLavweb);
    w->pg_usuario->setCurrentIndex(2);
    ASSERT_TRUE(click(w, "btn_incluir_setor"));
    EXPECT_EQ(seletores->pedidos, QStringList{"IniciaSetAtivos"});
    // The selector returns only the code S2; the description shown is the one stored for that
    // sector.
    EXPECT_EQ(w->setorCliente->lbl_desc_setor->text(), QString::fromUtf8("Tributário"));
    // While an addition is pending there is no saved row to delete.
    EXPECT_FALSE(isEnabled(w, "btn_excluir_setor"));
    ASSERT_TRUE(click(w, "btn_salvar_setor"));
    EXPECT_EQ(scalar("SELECT codigo_setor FROM Lavweb_usuario_setor WHERE id_usuario = :i", {{"i", acme}}).toString(), "S2");
    ASSERT_EQ(w->setorCliente->grdSetores->rowCount(), 1);
    EXPECT_EQ(w->setorCliente->grdSetores->item(0, 1)->text(), QString::fromUtf8("Tributário"));

    w->pg_usuario->setCurrentIndex(3);
    ASSERT_TRUE(click(w, "btn_incluir_status"));
    EXPECT_EQ(w->statusPasta->modo(), "I");
    click(w, "btn_salvar_status");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o Status da Pasta!");
    // A missing choice is a warning and the addition stays open, so the status can be picked and
    // saved without starting again.
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
    w->statusPasta->Cbx_StatusPasta->setCurrentText("Emprestada");
    click(w, "btn_salvar_status");
    EXPECT_EQ(scalar("SELECT StatusPasta FROM Lavweb_usuario_StatusPasta").toString(), "Emprestada");
    EXPECT_TRUE(isEnabled(w, "btn_incluir_status"));
    click(w, "btn_editar_status");
    EXPECT_EQ(w->statusPasta->modo(), "A");
    w->statusPasta->Cbx_StatusPasta->setCurrentText("Devolvida Cli.");
    click(w, "btn_salvar_status");
    EXPECT_EQ(scalar("SELECT StatusPasta FROM Lavweb_usuario_StatusPasta").toString(), "Devolvida Cli.");

    // The database keeps a user with sectors.
    prompts.answer(ui::Answer::Yes);
    // The confirmation gets its Yes, but the sector still refers to the user, so an error follows
    // and the user stays in the list.
    click(w, "btnApaga");
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao apagar usuario!\nErro: "));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
    EXPECT_EQ(w->linhas().size(), 1);

    w->pg_usuario->setCurrentIndex(2);
    prompts.answer(ui::Answer::Yes);
    // The sector has to go before the user can be deleted; the folder status is removed in the
    // same way below.
    click(w, "btn_excluir_setor");
    EXPECT_EQ(prompts.records().at(prompts.records().size() - 1).caption, QString::fromUtf8("** ATENÇÃO **"));
    w->pg_usuario->setCurrentIndex(3);
    prompts.answer(ui::Answer::Yes);
    click(w, "btn_excluir_status");
    EXPECT_EQ(prompts.lastText(), "Deseja realmente excluir o registro ?");
    prompts.answer(ui::Answer::No);
    // Answering No must leave the user in place even though the sector no longer stands in the
    // way, so it is the answer alone that stops this delete.
    click(w, "btnApaga");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Confirma a exclusão ?"));
    EXPECT_EQ(w->linhas().size(), 1);
    prompts.answer(ui::Answer::Yes);
    click(w, "btnApaga");
    EXPECT_EQ(w->linhas().size(), 0);
    // The rights row goes together with its user.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lavweb_acesso_usuario").toInt(), 0);
}

// Without this instantiation the TEST_P bodies above would not run; the plain tests of the rights
// rules run without it.
LAVRIX_INSTANTIATE_DB_TEST(UsuarioPortalTest);

} // namespace
} // namespace lavrix::test
