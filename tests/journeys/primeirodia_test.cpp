// A firm's first day, through the program as apps/lavrix assembles it: the
// maintenance login registers the firm's lawyer and a user with rights; the
// user logs in and registers a client, opens a folder for it with a lawsuit,
// a movement and a deadline, finds them again through the folder search and
// the agenda, complies with the deadline, corrects a folder object by a
// currency index and treats a publication against the folder. Each step
// checks what the user sees and what the database holds.
#include "jornada.h"

#include "agenda/screens/tform_agenda.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "registries/screens/tform_advogado.h"
#include "registries/screens/tform_cliente.h"
#include "registries/screens/tform_set.h"
#include "folders/screen/tform_pastas.h"
#include "folders/screen/tpastas.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/screen/ajusteclientes.h"
#include "platform/db/query.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/security/users/tform_seg.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

const QString kCpfAdvogada = QStringLiteral("12345678909");
const QString kCnpjCliente = QStringLiteral("12345678000195");

class FirstDay : public Journey {
protected:
    QVariant valor(const QString& sql) { return scalar(sql); }

    // The maintenance login registers the firm's lawyer: a CPF typed with its
    // punctuation, first with a wrong check digit.
    void registersTheLawyer()
    {
        runCommand(QStringLiteral("N1Advogados1"));
        auto* w = screen<registries::TForm_Advogado>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
        type(w, QStringLiteral("edtCodigo"), QStringLiteral("123.456.789-00"));
        EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text(), QStringLiteral("12345678900"));
        prompts.clear();
        type(w, QStringLiteral("edtNome"), QStringLiteral("Ana Lima"));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Digito Verificador Invalido")});
        type(w, QStringLiteral("edtCodigo"), QStringLiteral("123.456.789-09"));
        EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text(), kCpfAdvogada);
        type(w, QStringLiteral("edtNome"), QStringLiteral("Ana Lima"));
        type(w, QStringLiteral("edtRazao"), QStringLiteral("Ana Lima Advocacia"));
        prompts.clear();
        prompts.answer(ui::Answer::No); // "Criar um Fornecedor a partir deste advogado?"
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Criar um Fornecedor a partir deste advogado? ")});
        EXPECT_FALSE(w->qryAdvogado->isEditing());
        EXPECT_EQ(w->qryAdvogado->value(QStringLiteral("Codigo")).toString(), kCpfAdvogada);
        EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = '12345678909' AND Status = 'Ativo'"))
                      .toString(),
                  QStringLiteral("Ana Lima"));
        closeScreens();
    }

    // The firm's cost sector.
    void registersTheCostSector()
    {
        runCommand(QStringLiteral("SetoresdeCusto1"));
        auto* w = screen<registries::TForm_set>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
        type(w, QStringLiteral("edtCodigo"), QStringLiteral("01"));
        type(w, QStringLiteral("edtDescricao"), QStringLiteral("Contencioso Cível"));
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT Descricao FROM Rirod_Setor WHERE Codigo = '01'")).toString(),
                  QStringLiteral("Contencioso Cível"));
        closeScreens();
    }

    // The user ANA, bound to the lawyer, with the folder and administration
    // rights chosen in the level lists.
    void registersTheUser()
    {
        bool gravou = false;
        modals.on(QStringLiteral("TForm_seg"), [&](QWidget* tela) {
            auto* w = static_cast<shell::TForm_seg*>(tela);
            const auto escolhe = [&](char area, int nivel) {
                auto* lista = find<QComboBox>(w, QStringLiteral("cbNivel%1").arg(QLatin1Char(area)));
                lista->setCurrentIndex(nivel);
                emit lista->activated(nivel);
            };
            EXPECT_TRUE(click(w, QStringLiteral("BtnInserir")));
            type(w, QStringLiteral("edtCodigo"), QStringLiteral("ANA"));
            type(w, QStringLiteral("edtNome"), QStringLiteral("Ana Lima"));
            type(w, QStringLiteral("edtCPFCGC"), kCpfAdvogada);
            type(w, QStringLiteral("edtSenha"), QStringLiteral("Primeiro#1"));
            type(w, QStringLiteral("edtConfirmaSenha"), QStringLiteral("Primeiro#1"));
            escolhe('P', 7);
            escolhe('D', 5);
            gravou = click(w, QStringLiteral("BtnGravar"));
            w->reject();
        });
        prompts.clear();
        runCommand(QStringLiteral("N110"));
        EXPECT_TRUE(gravou);
        EXPECT_EQ(modals.seen(QStringLiteral("TForm_seg")), 1);
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT Ac_area FROM Rirod_Sistema WHERE Codigo = 'ANA'")).toString(), QStringLiteral("P7D5"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CPFCGC FROM Rirod_Sistema WHERE Codigo = 'ANA'")).toString(), kCpfAdvogada);
        closeScreens();
    }

    // ANA logs in: her lawyer code and rights are the session's.
    void logsInAsTheUser()
    {
        ASSERT_TRUE(switchUser(QStringLiteral("ANA"), QStringLiteral("Primeiro#1")));
        EXPECT_EQ(core::session().lawyerCode, kCpfAdvogada);
        EXPECT_EQ(core::session().access, QStringLiteral("P7D5"));
        EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Usuário: ANA"))) << window->windowTitle().toStdString();
        // Without D6 the users screen is refused.
        prompts.clear();
        runCommand(QStringLiteral("N110"));
        EXPECT_EQ(prompts.lastText(), shell::accessRefusedMessage());
    }

    // The client: a CNPJ pasted with its punctuation, first a wrong one.
    void registersTheClient()
    {
        runCommand(QStringLiteral("Cli1"));
        auto* w = screen<registries::TForm_cliente>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
        type(w, QStringLiteral("edtCodigo"), QStringLiteral("12.345.678/0001-90"));
        EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text(), QStringLiteral("12345678000190"));
        type(w, QStringLiteral("edtNome"), QStringLiteral("Construtora Alfa"));
        prompts.clear();
        click(w, QStringLiteral("BtGrava"));
        EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Digito Verificador Invalido")))
            << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_CliFor")).toInt(), 0);
        type(w, QStringLiteral("edtCodigo"), QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text(), kCnpjCliente);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("BtGrava")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(w->Tcliente->isEditing());
        EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = '12345678000195'")).toString(),
                  QStringLiteral("Construtora Alfa"));
        closeScreens();
    }

    // A folder for the client, in the cost sector.
    void opensTheFolder()
    {
        runCommand(QStringLiteral("N1ControledePastasProcessos1"));
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        type(w, QStringLiteral("edtClientePasta"), kCnpjCliente);
        type(w, QStringLiteral("edtSetorPasta"), QStringLiteral("01"));
        type(w, QStringLiteral("edtDescricaoPasta"), QStringLiteral("Ação de cobrança"));
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnNumerar")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text().isEmpty());
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(w->pastas().isEditing());
        pasta = w->pastaAtual();
        EXPECT_FALSE(pasta.isEmpty());
        EXPECT_EQ(valor(QStringLiteral("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = '%1'").arg(pasta)).toString(),
                  kCnpjCliente);
    }

    // Shows a main tab of the folder screen by its designed caption.
    void aba(folders::TForm_Pastas* w, const QString& legenda)
    {
        auto* abas = find<QTabWidget>(w, QStringLiteral("pgcPastas"));
        for (int i = 0; i < abas->count(); ++i)
            if (folders::LegendaAba(abas, i) == legenda) abas->setCurrentIndex(i);
        QCoreApplication::processEvents();
        ASSERT_EQ(folders::LegendaAba(abas, abas->currentIndex()), legenda);
    }

    // The lawsuit, by its unified (CNJ) number, on the folder's "Processo" tab.
    void entersTheLawsuit()
    {
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NE(w, nullptr);
        ASSERT_NO_FATAL_FAILURE(aba(w, QStringLiteral("Processo")));
        prompts.clear();
        type(w, QStringLiteral("edtNumPrc1"), QStringLiteral("0001234-03.2026.8.26.0100"));
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(w->pastas().isEditing());
        EXPECT_EQ(valor(QStringLiteral("SELECT NumPrc1 FROM Rirod_Pastas WHERE Codigo_Comp = '%1'").arg(pasta)).toString(),
                  QStringLiteral("0001234-03.2026.8.26.0100"));
    }

    // A movement entered on the folder's "Movimentação" tab.
    void entersAMovement()
    {
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NE(w, nullptr);
        ASSERT_NO_FATAL_FAILURE(aba(w, QStringLiteral("Movimentação")));
        auto* movimentos = w->findChild<folders::AbaMovimentacao*>();
        ASSERT_NE(movimentos, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("bbtInsereMov")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        ASSERT_EQ(movimentos->qryProcMov().state(), db::DataSetState::Insert);
        // The movement tab stays in front while the others wait.
        auto* abas = find<QTabWidget>(w, QStringLiteral("pgcPastas"));
        EXPECT_EQ(folders::LegendaAba(abas, abas->currentIndex()), QStringLiteral("Movimentação"));
        EXPECT_TRUE(abas->isTabEnabled(abas->currentIndex()));
        auto* codigo = find<QComboBox>(w, QStringLiteral("dblCodMov"));
        const int linha = codigo->findData(QStringLiteral("PET"));
        ASSERT_GE(linha, 0);
        codigo->setCurrentIndex(linha);
        emit codigo->activated(linha);
        type(w, QStringLiteral("memDescricaoMov"), QStringLiteral("Petição inicial distribuída"));
        ASSERT_TRUE(click(w, QStringLiteral("bbtGravarMov")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(movimentos->qryProcMov().state(), db::DataSetState::Browse);
        for (int i = 0; i < abas->count(); ++i) EXPECT_EQ(abas->isTabEnabled(i), true) << i;
        EXPECT_EQ(valor(QStringLiteral("SELECT CodMov FROM Rirod_ProcMov WHERE Codigo_Comp = '%1'").arg(pasta)).toString().trimmed(),
                  QStringLiteral("PET"));
    }

    // A deadline for the movement, entered on the agenda the movement tab opens.
    void entersADeadline()
    {
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnNovoPrazoMov")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        auto* agenda = screen<agenda::TForm_Agenda>();
        ASSERT_NE(agenda, nullptr);
        ASSERT_EQ(agenda->estado(), agenda::TForm_Agenda::Estado::Inserindo);
        EXPECT_EQ(agenda->listagem()->value(QStringLiteral("Pasta")).toString(), pasta);
        auto* codigo = find<QComboBox>(agenda, QStringLiteral("DBLookupComboBox5"));
        codigo->setCurrentIndex(codigo->findData(QStringLiteral("PRZ")));
        type(agenda, QStringLiteral("DBEdit4"), QStringLiteral("20/01/2027 10:00:00"));
        ASSERT_TRUE(click(agenda, QStringLiteral("BTgrava")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(agenda->listagem()->state(), db::DataSetState::Browse);
        db::Query q = db().select(QStringLiteral("SELECT Advogado, CodMov, Status, prazo_lido FROM Rirod_agenda_table WHERE Pasta = :p"),
                                  {{QStringLiteral("p"), pasta}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("Advogado")).trimmed(), kCpfAdvogada);
        EXPECT_EQ(q.text(QStringLiteral("CodMov")).trimmed(), QStringLiteral("PRZ"));
        EXPECT_EQ(q.value(QStringLiteral("Status")).toInt(), 0);
        EXPECT_FALSE(q.next());
        prazo = valor(QStringLiteral("SELECT Ident FROM Rirod_agenda_table WHERE Pasta = '%1'").arg(pasta)).toInt();
    }

    // The agenda lists the new deadline among the lawyer's.
    void findsTheDeadlineInTheAgenda()
    {
        runCommand(QStringLiteral("N7PrazoseAgenda1"));
        auto* agenda = screen<agenda::TForm_Agenda>();
        ASSERT_NE(agenda, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(agenda, QStringLiteral("btnProcurar")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        db::RecordSet* lista = agenda->listagem();
        ASSERT_TRUE(lista->isActive());
        EXPECT_TRUE(lista->locate(QStringLiteral("Ident"), prazo));
        EXPECT_EQ(lista->value(QStringLiteral("Pasta")).toString(), pasta);
    }

    // The folder found again through the folder search, by its client.
    void findsTheFolder()
    {
        runCommand(QStringLiteral("N1ControledePastasProcessos1"));
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NE(w, nullptr);
        ASSERT_NO_FATAL_FAILURE(aba(w, QStringLiteral("Pesquisa")));
        click(w, QStringLiteral("btnLimpar"));
        type(w, QStringLiteral("edtCodCliente"), kCnpjCliente);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnProcurar")));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblQuantidade"))->text(), QStringLiteral("1 registro(s)"));
        EXPECT_EQ(w->pastaAtual(), pasta);
        EXPECT_EQ(w->pastas().value(QStringLiteral("Descricao")).toString(), QStringLiteral("Ação de cobrança"));
    }

    QString pasta;
    int prazo = 0;
};

TEST_P(FirstDay, AFirmsFirstDay)
{
    // The firm's movement codes (the catalogue a firm gets with the program).
    db().exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('PET', 'Petição', 'Ativo'), "
                             "('PRZ', 'Prazo para réplica', 'Ativo')"));
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    ASSERT_NO_FATAL_FAILURE(registersTheLawyer());
    ASSERT_NO_FATAL_FAILURE(registersTheCostSector());
    ASSERT_NO_FATAL_FAILURE(registersTheUser());
    ASSERT_NO_FATAL_FAILURE(logsInAsTheUser());
    ASSERT_NO_FATAL_FAILURE(registersTheClient());
    ASSERT_NO_FATAL_FAILURE(opensTheFolder());
    ASSERT_NO_FATAL_FAILURE(entersTheLawsuit());
    ASSERT_NO_FATAL_FAILURE(entersAMovement());
    ASSERT_NO_FATAL_FAILURE(entersADeadline());
    closeScreens();
    ASSERT_NO_FATAL_FAILURE(findsTheFolder());
    closeScreens();
    ASSERT_NO_FATAL_FAILURE(findsTheDeadlineInTheAgenda());
}

LAVRIX_INSTANTIATE_DB_TEST(FirstDay);

} // namespace
} // namespace lavrix::test
