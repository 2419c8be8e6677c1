// The record panel's lists, the back-office permissions and the owner of an
// entry, on both engines where they read the database.
#include "agendafixture.h"
#include "agenda/rules/donoprazo.h"
#include "agenda/rules/listaspainel.h"
#include "agenda/screens/tform_agenda.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "platform/db/query.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacliente.h"
#include "ui_common/telacontrato.h"
#include "ui_common/telapropostas.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

TEST(ListasPainel, LawyersOfferedInPrazoPara)
{
    // The initialisers are positional: code, status, sector, unit, and a flag that is false for a
    // lawyer hidden from the agenda. Each record departs from a plain active lawyer in what its
    // cases need, so a wrong answer points to one rule.
    const AdvogadoLista ativo{"A", "Ativo", "01.02", "U1", true};
    const AdvogadoLista oculto{"O", "Ativo", "01.02", "U1", false};
    const AdvogadoLista inativo{"I", "Inativo", "", "", true};
    const AdvogadoLista bloqueado{"X", "Bloqueado", "", "", true};
    const AdvogadoLista outroSetor{"S", "Ativo", "02", "U1", true};
    const AdvogadoLista grupoSetor{"G", "Ativo", "01.", "", true};
    const AdvogadoLista semUnidade{"N", "Ativo", "", "", true};
    FiltroPrazoPara gorsk;
    // This installation name loosens the status rule, so an inactive lawyer is offered here and
    // refused by the basic filter. Blocked and hidden lawyers stay out.
    gorsk.instalacao = "Gorsk";
    FiltroPrazoPara basico;
    FiltroPrazoPara ordem;
    ordem.ordemServico = true;
    FiltroPrazoPara setor;
    // The sector rule is tested with the display flag, the list flag and the found folder set
    // together. Against folder sector 01.02, lawyer sector "01." passes because it ends in a dot
    // and begins the folder's code, while "02" does not match. A lawyer with no sector passes too.
    setor.exibirSetorUnidade = setor.listarSetor = setor.pastaEncontrada = true;
    setor.setorPasta = "01.02";
    FiltroPrazoPara unidadeSemUnidade;
    // The folder's unit keeps its default here, which stands for a folder without a unit. A lawyer
    // of unit U1 is then refused and one without a unit is offered.
    unidadeSemUnidade.exibirSetorUnidade = unidadeSemUnidade.listarUnidade = unidadeSemUnidade.pastaEncontrada = true;
    // A copy of the sector filter with just the found flag turned off, so the lawyer of sector 02,
    // refused above, is now offered.
    FiltroPrazoPara semPasta = setor;
    semPasta.pastaEncontrada = false;
    FiltroPrazoPara perfil;
    // The callback gets the lawyer's code and returns whether the profile admits it. Lawyer A is
    // active and visible, so the refusal comes from this rule.
    perfil.regraPerfil = [](const QString& c) { return c != "A"; };
    // The cases hold references to the filters and lawyers, not copies, so those locals must be
    // declared before the table and outlive the loop.
    struct Caso {
        const char* nome;
        const FiltroPrazoPara& filtro;
        const AdvogadoLista& advogado;
        bool oferecido;
    } casos[] = {
        {"Gorsk: inactive", gorsk, inativo, true},
        {"Gorsk: blocked", gorsk, bloqueado, false},
        {"Gorsk: hidden from the agenda", gorsk, oculto, false},
        {"basic: inactive", basico, inativo, false},
        {"basic: hidden from the agenda", basico, oculto, false},
        {"service order: hidden from the agenda", ordem, oculto, true},
        {"sector: another sector", setor, outroSetor, false},
        {"sector: a group code of the sector", setor, grupoSetor, true},
        {"sector: no sector", setor, semUnidade, true},
        {"folder not found: basic rule", semPasta, outroSetor, true},
        {"unit only, folder without unit: lawyer with a unit", unidadeSemUnidade, ativo, false},
        {"unit only, folder without unit: lawyer without unit", unidadeSemUnidade, semUnidade, true},
        {"profile rule", perfil, ativo, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(AdvogadoOferecidoPrazoPara(c.advogado, c.filtro), c.oferecido) << c.nome;
}

TEST(ListasPainel, MovementCodesOffered)
{
    // A code's fields are code, status, sector, folders-only and protocol. With folder sector
    // 01.02, both 01.02.05 (below it) and "01." (a group above it) are offered, and 02 is not. A
    // linked list skips the sector test, as the last case shows, but still refuses a protocol
    // code.
    struct Caso {
        const char* nome;
        CodMovLista codigo;
        bool vinculo;
        const char* setorPasta;
        bool oferecido;
    } casos[] = {
        {"active", {"1", "Ativo", "", false, false}, false, "", true},
        {"A", {"1", "A", "", false, false}, false, "", true},
        {"inactive", {"1", "Inativo", "", false, false}, false, "", false},
        {"folders only", {"1", "Ativo", "", true, false}, false, "", false},
        {"protocol", {"1", "Ativo", "", false, true}, true, "", false},
        {"another sector", {"1", "Ativo", "02", false, false}, false, "01.02", false},
        {"below the sector", {"1", "Ativo", "01.02.05", false, false}, false, "01.02", true},
        {"a group code of the sector", {"1", "Ativo", "01.", false, false}, false, "01.02", true},
        {"linked lists are not filtered by sector", {"1", "Ativo", "02", false, false}, true, "01.02", true},
    };
    for (const Caso& c : casos) EXPECT_EQ(CodMovOferecido(c.codigo, c.vinculo, QString::fromUtf8(c.setorPasta)), c.oferecido) << c.nome;
}

// The fixture adds nothing to its base. Its own name gives these database tests a separate suite,
// which the macro at the end of the file instantiates.
class DonoPrazoTest : public test::AgendaDbTest {};

// The panel's movement-code list: leaf codes; for a sector, those linked to
// it or to no sector; the profile condition restricts both.
TEST_P(DonoPrazoTest, MovementCodeListOfTheFolderSector)
{
    // The base records must exist before the UPDATE below, which would otherwise match no row and
    // leave P1 without a sector.
    criaCadastros();
    db().exec("UPDATE Rirod_Pastas SET Setor = 'S1' WHERE Codigo_Comp = 'P1'");
    // "1." is a group code and is missing from the expected lists below, which hold leaf codes.
    // 1.01 gets no sector link, so it is the code that belongs to no sector.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('1.', 'Grupo', 'Ativo'), ('1.01', 'Livre', 'Ativo'), "
              "('1.02', 'Do setor um', 'Ativo'), ('1.03', 'Do setor dois', 'Ativo')");
    // 1.02 is linked to two sectors but must still appear once in the unfiltered list, so a plain
    // join that repeats a code per link would fail the test.
    db().exec("INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('1.02', 'S1'), ('1.03', 'S2'), ('1.02', 'S3')");
    // The rows are kept in query order, so the comparisons check the sorting as well as the
    // content. The expected order agrees with the descriptions: Do setor dois, Do setor um, Livre.
    const auto codigos = [this](const QString& setor, const db::SqlCondition& perfil) {
        const ConsultaCodMov c = ConsultaListaCodMov(setor, perfil);
        QStringList out;
        db::Query q = db().select(c.sql, c.params);
        while (q.next()) out << q.value(0).toString();
        return out;
    };
    EXPECT_EQ(codigos({}, {}), (QStringList{"1.03", "1.02", "1.01"}));
    // S1 keeps 1.02 through its link and 1.01 for having none; 1.03 drops out because its one link
    // is to S2.
    EXPECT_EQ(codigos(SetorDaPasta(db(), "P1"), {}), (QStringList{"1.02", "1.01"}));
    EXPECT_EQ(codigos("S9", {}), QStringList{"1.01"});
    // The condition names the column through the alias mov, so it depends on the query giving the
    // movement-code table that alias.
    const db::SqlCondition perfil = db::SqlCondition::in("mov.Codigo", {"1.01", "1.03"});
    EXPECT_EQ(codigos({}, perfil), (QStringList{"1.03", "1.01"}));
    // Sector and profile intersect: S1 leaves 1.02 and 1.01, the profile admits 1.01 and 1.03, and
    // 1.01 is common to both.
    EXPECT_EQ(codigos("S1", perfil), QStringList{"1.01"});
    // A folder without a sector and an empty folder code both give an empty sector, which the list
    // query takes as no sector filter.
    EXPECT_TRUE(SetorDaPasta(db(), "P2").isEmpty());
    EXPECT_TRUE(SetorDaPasta(db(), "").isEmpty());
}

TEST_P(DonoPrazoTest, TheOwnerOfAnEntryOpensItsScreen)
{
    criaCadastros();
    // These rows make the bare values 77 and K-9 resolve to contracts. P1 has no such row, so it
    // resolves to a folder.
    db().exec("INSERT INTO Rirod_Contratos (Numero) VALUES ('77'), ('K-9')");
    db().exec("UPDATE Rirod_CliFor SET Status = 'Prospect' WHERE Codigo = 'C2'");
    prazo({{"Pasta", "CRM:C2"}, {"P_Cliente", "C2"}, {"Advogado", "B"}, {"Status", 0}});
    // The key keeps the CONT: prefix, because the whole text is the folder code, but loses CRM:
    // and PROP:, leaving C2 and PC2405-3. The crm: prefix is also accepted in lower case. An empty
    // folder gives no screen and an empty key.
    struct Caso {
        const char* pasta;
        const char* cliente;
        OrigemDono origem;
        TelaDono tela;
        const char* chave;
        bool prospect;
    } casos[] = {
        {"CONT:999", "", OrigemDono::DuploClique, TelaDono::Pasta, "CONT:999", false},
        {"77", "", OrigemDono::DuploClique, TelaDono::ContratoHonorarios, "77", false},
        {"77", "", OrigemDono::BotaoColunaPasta, TelaDono::ContratoHonorarios, "77", false},
        {"K-9", "", OrigemDono::DuploClique, TelaDono::ContratoHonorarios, "K-9", false}, // a text number
        {"crm:C2", "C2", OrigemDono::BotaoAbrePasta, TelaDono::Cliente, "C2", false},
        {"CRM:C2", "C2", OrigemDono::DuploClique, TelaDono::Cliente, "C2", true},
        {"PROP:PC2405-3", "C2", OrigemDono::DuploClique, TelaDono::Proposta, "PC2405-3", false},
        {"PROP:PC2405-3", "C2", OrigemDono::BotaoColunaPasta, TelaDono::Proposta, "PC2405-3", false},
        {"P1", "", OrigemDono::BotaoAbrePasta, TelaDono::Pasta, "P1", false},
        {"", "", OrigemDono::DuploClique, TelaDono::Nenhuma, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pasta);
        const DestinoDono d = DestinoDonoPrazo(db(), c.pasta, c.cliente, static_cast<OrigemDono>(c.origem));
        EXPECT_EQ(d.tela, c.tela);
        EXPECT_EQ(d.chave, QString::fromUtf8(c.chave));
        EXPECT_EQ(d.prospect, c.prospect);
    }
    // The owner screens open by name; a folder through the folder screen
    // already open, which comes to the front with it.
    QStringList pedidos;
    struct TelaPastasAberta : core::FormPastas {
        QStringList& pedidos;
        explicit TelaPastasAberta(QStringList& p) : pedidos(p) {}
        QWidget* telaAberta() const override { return nullptr; }
        QWidget* inicia() override { return nullptr; }
        QWidget* abreext(const QString& codigo) override
        {
            pedidos << "pasta aberta " + codigo;
            return nullptr;
        }
        // The remaining overrides do nothing and leave no entry in the log.
        void PesquisaPastas() override {}
        QString pastaAtual() const override { return {}; }
        int movimentacaoAtual() const override { return 0; }
        void AjustaAoPainel() override {}
        void AbreContasCliente() override {}
        bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
    };
    // The service must be in place before the first abreTelaDono call. It refers to the local log,
    // so it is removed again before the test ends.
    core::installService<core::FormPastas>(std::make_shared<TelaPastasAberta>(pedidos));
    // The client and contract screens are asked through their interfaces.
    struct TelaCliente : QWidget, ui_common::TelaCliente {
        QStringList& pedidos;
        explicit TelaCliente(QStringList& p) : pedidos(p) {}
        // The prospect flag is logged as 99 or 0, so the expected text shows whether the flag
        // computed for C2 reached the screen.
        void AbreCliente(const QString& codigo, bool prospects, const QString& pagina) override
        {
            pedidos << QString("TForm_cliente AbreCliente(%1;%2;%3)").arg(codigo, prospects ? "99" : "0", pagina);
        }
    };
    struct TelaContrato : QWidget, ui_common::TelaContrato {
        QStringList& pedidos;
        explicit TelaContrato(QStringList& p) : pedidos(p) {}
        void abreext(const QString& numero) override { pedidos << "TForm_Contratos abreext(" + numero + ")"; }
    };
    // Both ways of opening the proposals screen are logged with different text, so opening it by
    // client instead of by proposal number would show in the final comparison.
    struct TelaPropostas : QWidget, ui_common::TelaPropostas {
        QStringList& pedidos;
        explicit TelaPropostas(QStringList& p) : pedidos(p) {}
        void Inicia(const QString& cliente) override { pedidos << "TForm_Propostas Inicia(" + cliente + ")"; }
        void AbreProposta(const QString& numero, const QString& cliente) override
        {
            pedidos << "TForm_Propostas AbreProposta(" + numero + ";" + cliente + ")";
        }
    };
    // The screens are created without a parent, so this list keeps the pointers for deletion at
    // the end. emplaceBack returns the stored pointer, which the creator hands back.
    QList<QWidget*> criadas;
    ui_common::registerScreen("TForm_Propostas", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return criadas.emplaceBack(new TelaPropostas(pedidos));
    });
    ui_common::registerScreen("TForm_cliente", [&](QWidget*, const ui_common::ScreenRequest& r) -> QWidget* {
        // The request must carry no entry name, because the record is opened afterwards through
        // the screen's interface, not by the registry.
        EXPECT_TRUE(r.entry.isEmpty());
        return criadas.emplaceBack(new TelaCliente(pedidos));
    });
    ui_common::registerScreen("TForm_Contratos", [&](QWidget*, const ui_common::ScreenRequest& r) -> QWidget* {
        EXPECT_TRUE(r.entry.isEmpty());
        return criadas.emplaceBack(new TelaContrato(pedidos));
    });
    // Registered to catch a wrong route: a folder opened by name instead of through the installed
    // folder service would add a TForm_Pastas line and fail the comparison.
    ui_common::registerScreen("TForm_Pastas", [&pedidos](QWidget*, const ui_common::ScreenRequest& r) -> QWidget* {
        pedidos << r.screen + " " + r.entry;
        return nullptr;
    });
    abreTelaDono(DestinoDonoPrazo(db(), "CRM:C2", "C2", OrigemDono::DuploClique), nullptr);
    abreTelaDono(DestinoDonoPrazo(db(), "77", "", OrigemDono::DuploClique), nullptr);
    abreTelaDono(DestinoDonoPrazo(db(), "CONT:5", "", OrigemDono::DuploClique), nullptr);
    abreTelaDono(DestinoDonoPrazo(db(), "P1", "", OrigemDono::BotaoAbrePasta), nullptr);
    abreTelaDono(DestinoDonoPrazo(db(), "PROP:PC2405-3", "C2", OrigemDono::DuploClique), nullptr);
    // The creators capture locals by reference, so they are unregistered before those locals go
    // out of scope; a later test would otherwise call them with dangling references.
    for (const char* tela : {"TForm_Contratos", "TForm_cliente", "TForm_Pastas", "TForm_Propostas"}) ui_common::unregisterScreen(tela);
    core::installService<core::FormPastas>(nullptr);
    qDeleteAll(criadas);
    // CONT:5 and P1 both arrive at the folder service, and C2 arrives with 99 because it was made
    // a prospect above.
    EXPECT_EQ(pedidos, (QStringList{"TForm_cliente AbreCliente(C2;99;Contatos com o cliente)", "TForm_Contratos abreext(77)",
                                    "pasta aberta CONT:5", "pasta aberta P1", "TForm_Propostas AbreProposta(PC2405-3;C2)"}));
}

TEST_P(DonoPrazoTest, BackOfficePermissions)
{
    criaCadastros();
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao, BackOffice) VALUES ('BO', 'Back office', 1)");
    // Membership comes from the lawyer's group: B now belongs to a group with BackOffice set,
    // while O'NEIL does not.
    db().exec("UPDATE Rirod_Advogado SET GrupoAdv = 'BO' WHERE Codigo = 'B'");
    // The arguments after the database are the current user and whether that user is an
    // administrator. The apostrophe in O'NEIL also exercises quoting in the lookups.
    TAgendas_BackOffice eu(db(), "B", false);
    TAgendas_BackOffice outro(db(), "O'NEIL", false);
    TAgendas_BackOffice admin(db(), "O'NEIL", true);
    EXPECT_TRUE(eu.EhBackOffice("B"));
    EXPECT_FALSE(eu.EhBackOffice("O'NEIL"));
    EXPECT_TRUE(eu.PodeDelegar(11, "B"));
    EXPECT_FALSE(eu.PodeDelegar(30, "B"));
    EXPECT_FALSE(outro.PodeDelegar(11, "O'NEIL"));
    // The administrator may delegate B's entry without belonging to a back-office group; the same
    // user without that right is refused above.
    EXPECT_TRUE(admin.PodeDelegar(11, "B"));
    EXPECT_TRUE(eu.PodeAceitar(10, "X"));
    // At 10 the user may accept another lawyer's entry but not their own. Refusing follows the
    // holder too: at 10 another's entry may be refused, at 30 the user's own.
    EXPECT_FALSE(eu.PodeAceitar(10, "B"));
    EXPECT_TRUE(eu.PodeRecusar(10, "X"));
    EXPECT_FALSE(eu.PodeRecusar(30, "X"));
    EXPECT_TRUE(eu.PodeRecusar(30, "B"));
    EXPECT_TRUE(eu.PodeClonar(0, 50, "B"));
    // Just the first argument differs from the line above, so it alone turns cloning off.
    EXPECT_FALSE(eu.PodeClonar(1, 50, "B"));
    EXPECT_TRUE(eu.PodeValidar(2, 70, "B"));
    EXPECT_FALSE(eu.PodeGlosar(2, 60, "B"));
    EXPECT_TRUE(admin.PodePersistir(2, 70, "B"));
}

} // namespace

// Without this instantiation the TEST_P bodies of the suite would not run.
LAVRIX_INSTANTIATE_DB_TEST(DonoPrazoTest);
