// A firm's first day, through the program as apps/lavrix assembles it: the
// maintenance login registers the firm's lawyer and a user with rights; the
// user logs in and registers a client, opens a folder for it with a lawsuit,
// a movement and a deadline, finds them again through the folder search and
// the agenda, complies with the deadline, corrects a folder object by a
// currency index and treats a publication against the folder. Each step
// checks what the user sees and what the database holds.
#include "jornada.h"

#include "agenda/screens/tform_agenda.h"
#include "folders/objects/abaobjetos.h"
#include "publications/screens/tform_zudidavev.h"
#include "registries/screens/tform_moeda.h"
#include "registries/screens/tform_moedavalor.h"
#include "ui_common/grids/grid.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "core/session.h"
#include "registries/screens/tform_advogado.h"
#include "registries/screens/tform_cliente.h"
#include "registries/screens/tform_set.h"
#include "folders/screen/tform_pastas.h"
#include "folders/record/tpastas.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/screen/ajusteclientes.h"
#include "platform/db/query.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/parameters/tform_sistema.h"
#include "shell/security/users/tform_seg.h"
#include "timesheets/screens/modelorevisao.h"
#include "timesheets/screens/tform_ficha.h"
#include "timesheets/screens/tform_revisaft.h"
#include "ui_common/reports/relatorios.h"
#include "contracts/screens/tform_contratos.h"
#include "contracts/screens/tfrmratearcprporhoras.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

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
        expectNoMessages();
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
        expectNoMessages();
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
        expectNoMessages();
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
        expectNoMessages();
        type(w, QStringLiteral("edtClientePasta"), kCnpjCliente);
        type(w, QStringLiteral("edtSetorPasta"), QStringLiteral("01"));
        type(w, QStringLiteral("edtDescricaoPasta"), QStringLiteral("Ação de cobrança"));
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnNumerar")));
        expectNoMessages();
        EXPECT_FALSE(find<QLineEdit>(w, QStringLiteral("edtCodigo"))->text().isEmpty());
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        expectNoMessages();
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
        // The search page has a criterion of the same name: the tab's own field.
        QWidget* pagina = find<QTabWidget>(w, QStringLiteral("pgcPastas"))->currentWidget();
        auto* numero = find<QLineEdit>(pagina, QStringLiteral("edtNumPrc1"));
        ASSERT_NE(numero, nullptr);
        ASSERT_TRUE(numero->isVisibleTo(w));
        type(pagina, QStringLiteral("edtNumPrc1"), QStringLiteral("0001234-03.2026.8.26.0100"));
        EXPECT_EQ(w->pastas().state(), db::DataSetState::Edit);
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        expectNoMessages();
        EXPECT_FALSE(w->pastas().isEditing());
        EXPECT_EQ(valor(QStringLiteral("SELECT NumPrc1 FROM Rirod_Pastas WHERE Codigo_Comp = '%1'").arg(pasta)).toString(),
                  QStringLiteral("0001234-03.2026.8.26.0100"));
        EXPECT_EQ(valor(QStringLiteral("SELECT NumPrc1_Sonumeros FROM Rirod_Pastas WHERE Codigo_Comp = '%1'").arg(pasta)).toString(),
                  QStringLiteral("00012340320268260100"));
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
        expectNoMessages();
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
        expectNoMessages();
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
        expectNoMessages();
        auto* agenda = screen<agenda::TForm_Agenda>();
        ASSERT_NE(agenda, nullptr);
        ASSERT_EQ(agenda->estado(), agenda::TForm_Agenda::Estado::Inserindo);
        EXPECT_EQ(agenda->listagem()->value(QStringLiteral("Pasta")).toString(), pasta);
        auto* codigo = find<QComboBox>(agenda, QStringLiteral("DBLookupComboBox5"));
        codigo->setCurrentIndex(codigo->findData(QStringLiteral("PRZ")));
        type(agenda, QStringLiteral("DBEdit4"), QStringLiteral("20/01/2027 10:00:00"));
        // The lawyer registered today is offered: the session's lawyer
        // inserts the deadline, and it is for her.
        auto* dono = find<QComboBox>(agenda, QStringLiteral("DBLookupComboBox1"));
        EXPECT_EQ(dono->currentData().toString(), kCpfAdvogada);
        EXPECT_EQ(dono->currentText(), QStringLiteral("Ana Lima"));
        auto* para = find<QComboBox>(agenda, QStringLiteral("DBLookupComboBox7"));
        const int linha = para->findData(kCpfAdvogada);
        ASSERT_GE(linha, 0);
        para->setCurrentIndex(linha);
        emit para->activated(linha);
        ASSERT_TRUE(click(agenda, QStringLiteral("BTgrava")));
        expectNoMessages();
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
        // Today's and the coming weeks' deadlines, up to the end of January.
        find<QDateEdit>(agenda, QStringLiteral("mkeDtPrazoF"))->setDate(QDate(2027, 1, 31));
        prompts.clear();
        ASSERT_TRUE(click(agenda, QStringLiteral("btnProcurar")));
        expectNoMessages();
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
        expectNoMessages();
        EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblQuantidade"))->text(), QStringLiteral("1 registro(s)"));
        EXPECT_EQ(w->pastaAtual(), pasta);
        EXPECT_EQ(w->pastas().value(QStringLiteral("Descricao")).toString(), QStringLiteral("Ação de cobrança"));
    }


    // The deadline complied with from the agenda ("Cumprir Prazo"): it
    // leaves the open deadlines and the database holds it complied with.
    void compliesWithTheDeadline()
    {
        auto* agenda = screen<agenda::TForm_Agenda>();
        ASSERT_NE(agenda, nullptr);
        db::RecordSet* lista = agenda->listagem();
        ASSERT_TRUE(lista->locate(QStringLiteral("Ident"), prazo));
        prompts.clear();
        ASSERT_TRUE(click(agenda, QStringLiteral("BitBtn1")));
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT Status FROM Rirod_agenda_table WHERE Ident = %1").arg(prazo)).toInt(), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT user_update_ag FROM Rirod_agenda_table WHERE Ident = %1").arg(prazo)).toString(),
                  QStringLiteral("ANA"));
        EXPECT_FALSE(lista->locate(QStringLiteral("Ident"), prazo) && lista->value(QStringLiteral("Status")).toInt() == 0);
    }

    // The firm's correction index (Tipos de Moeda) and its first two monthly
    // variations (Valor das Moedas): 1 % and 10 %.
    void entersACurrencyIndex()
    {
        bool gravou = false;
        modals.on(QStringLiteral("TForm_Moeda"), [&](QWidget* tela) {
            auto* w = static_cast<registries::TForm_Moeda*>(tela);
            EXPECT_TRUE(click(w, QStringLiteral("BTinsere")));
            type(w, QStringLiteral("edtCodigo"), QStringLiteral("10"));
            type(w, QStringLiteral("edtSimbolo"), QStringLiteral("IPCX"));
            type(w, QStringLiteral("edtDescricao"), QStringLiteral("Índice de preços"));
            w->cbTipo->setCurrentIndex(1);
            emit w->cbTipo->activated(1);
            gravou = click(w, QStringLiteral("BTgrava"));
            w->reject();
        });
        prompts.clear();
        runCommand(QStringLiteral("TiposdeMoeda1"));
        EXPECT_TRUE(gravou);
        EXPECT_EQ(modals.seen(QStringLiteral("TForm_Moeda")), 1);
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT Moeda_Indice FROM Rirod_Moeda WHERE Simbolo = 'IPCX'")).toInt(), 1);

        int linhas = -1;
        QString titulo;
        modals.on(QStringLiteral("TForm_MoedaValor"), [&](QWidget* tela) {
            auto* w = static_cast<registries::TForm_MoedaValor*>(tela);
            w->DBLookupComboBox1->setCurrentIndex(w->DBLookupComboBox1->findText(QStringLiteral("IPCX")));
            EXPECT_TRUE(click(w, QStringLiteral("BtLocaliza")));
            titulo = w->windowTitle();
            for (const auto& [data, variacao] : {std::pair{"31012026", "1"}, std::pair{"28022026", "10"}}) {
                EXPECT_TRUE(click(w, QStringLiteral("BTinsere")));
                type(w, QStringLiteral("edtData"), QString::fromLatin1(data));
                type(w, QStringLiteral("edtValor"), QString::fromLatin1(variacao));
                EXPECT_TRUE(click(w, QStringLiteral("BTgrava")));
            }
            linhas = w->Tvalor->recordCount();
            w->reject();
        });
        runCommand(QStringLiteral("ValordasMoedas1"));
        EXPECT_EQ(modals.seen(QStringLiteral("TForm_MoedaValor")), 1);
        expectNoMessages();
        EXPECT_EQ(titulo, QStringLiteral("Valores de  IPCX"));
        EXPECT_EQ(linhas, 2);
        // The base row the day before the first value, then the accumulation.
        QStringList acumulado;
        db::Query q = db().select(QStringLiteral("SELECT Data, Valor FROM Rirod_ValorMoeda WHERE CodigoM = 'IPCX' ORDER BY Data"));
        while (q.next())
            acumulado << q.value(QStringLiteral("Data")).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|')
                             + Currency::fromVariant(q.value(QStringLiteral("Valor"))).toBr(2);
        EXPECT_EQ(acumulado, (QStringList{QStringLiteral("30/01/2026|1.000,00"), QStringLiteral("31/01/2026|1.010,00"),
                                          QStringLiteral("28/02/2026|1.111,00")}));
    }

    // An object of the folder valued on 31/01/2026 and corrected by the
    // index: the objects tab shows 1.100,00 (1000 × 1111 / 1010).
    void seesTheObjectsCorrectedValue()
    {
        runCommand(QStringLiteral("N1ControledePastasProcessos1"));
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NE(w, nullptr);
        ASSERT_NO_FATAL_FAILURE(aba(w, QStringLiteral("Pesquisa")));
        click(w, QStringLiteral("btnLimpar"));
        type(w, QStringLiteral("edtCodCliente"), kCnpjCliente);
        ASSERT_TRUE(click(w, QStringLiteral("btnProcurar")));
        ASSERT_EQ(w->pastaAtual(), pasta);
        ASSERT_NO_FATAL_FAILURE(aba(w, QStringLiteral("Objetos")));
        QWidget* pagina = find<QTabWidget>(w, QStringLiteral("pgcPastas"))->currentWidget();
        auto* objetos = w->findChild<folders::AbaObjetos*>();
        ASSERT_NE(objetos, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(pagina, QStringLiteral("BtnInserirObj")));
        ASSERT_EQ(objetos->qryObjMov().state(), db::DataSetState::Insert);
        const auto escolhe = [&](const QString& nome, const QString& texto) {
            auto* lista = find<QComboBox>(pagina, nome);
            const int linha = lista->findText(texto);
            ASSERT_GE(linha, 0) << nome.toStdString();
            lista->setCurrentIndex(linha);
            emit lista->activated(linha);
        };
        ASSERT_NO_FATAL_FAILURE(escolhe(QStringLiteral("DBLookupComboBox20"), QStringLiteral("Horas extras")));
        ASSERT_NO_FATAL_FAILURE(escolhe(QStringLiteral("cbxMoedaObj"), QStringLiteral("Índice de preços")));
        find<QDateTimeEdit>(pagina, QStringLiteral("edtDtRefValor"))->setDateTime(QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
        type(pagina, QStringLiteral("edtValorObj"), QStringLiteral("1000"));
        ASSERT_TRUE(click(pagina, QStringLiteral("BtnGravaObj")));
        expectNoMessages();
        EXPECT_FALSE(objetos->qryObjMov().isEditing());
        EXPECT_EQ(valor(QStringLiteral("SELECT moeda_correcao FROM Rirod_ObjetosMov WHERE Codigo_Comp = '%1'").arg(pasta))
                      .toString()
                      .trimmed(),
                  QStringLiteral("IPCX"));
        auto* grade = find<ui_common::Grid>(pagina, QStringLiteral("Cx_Grid_ObjetosDBTableView"));
        const int coluna = grade->columnByField(QStringLiteral("ValorObjCorrigido"));
        ASSERT_GE(coluna, 0);
        ASSERT_EQ(grade->view()->model()->rowCount(), 1);
        EXPECT_EQ(grade->view()->model()->index(0, coluna).data().toString(), QStringLiteral("1.100,00"));
        ASSERT_TRUE(click(pagina, QStringLiteral("SpeedButton68")));
        EXPECT_EQ(find<QLineEdit>(pagina, QStringLiteral("edtValorCorrigidoObj"))->text(), QStringLiteral("1.100,00"));
    }

    // A publication file of the day, imported and treated against the folder
    // its lawsuit number names: the movement goes into the folder.
    void treatsAPublication()
    {
        QList<QByteArray> campos(10);
        campos[0] = "03";
        campos[2] = "0001234-03.2026.8.26.0100";
        campos[4] = "20261217";
        campos[9] = "Intime-se a ré para contestar.";
        const QString arquivo = dir.filePath(QStringLiteral("publicacoes.txt"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(campos.join(";;;") + "\r\n");
        }
        // The progress windows of the import close themselves.
        modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
        runCommand(QStringLiteral("Importar2"));
        auto* w = screen<publications::TForm_Zudidavev>();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        prompts.answerFile(arquivo);
        ASSERT_TRUE(click(w, QStringLiteral("SB_Arquivo")));
        ASSERT_TRUE(click(w, QStringLiteral("BtnBusca")));
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_Publicacoes")).toInt(), 1);
        ASSERT_EQ(w->trabalho()->recordCount(), 1);
        EXPECT_EQ(w->trabalho()->valueAt(0, QStringLiteral("Codigo_Comp")).toString(), pasta);
        EXPECT_EQ(w->trabalho()->valueAt(0, QStringLiteral("Legenda")).toString(), QStringLiteral("Pasta cadastrada"));
        QTreeView* v = w->gridTrabalho()->view();
        v->setCurrentIndex(v->model()->index(0, 0));
        v->selectionModel()->select(v->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, QStringLiteral("BtnInserieMovm")));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Deseja importar todas movimentações processuais selecionadas?")});
        EXPECT_EQ(w->trabalho()->valueAt(0, QStringLiteral("Legenda")).toString(), QStringLiteral("Importado"));
        db::Query q = db().select(QStringLiteral("SELECT Descricao FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND CodMov = '999'"),
                                  {{QStringLiteral("p"), pasta}});
        ASSERT_TRUE(q.next());
        EXPECT_TRUE(q.text(QStringLiteral("Descricao")).contains(QStringLiteral("Intime-se a ré para contestar.")));
    }

    QString pasta;
    // ANA records an hour and a half for the client on her time sheet, from
    // the menu, and closes the screen: its frame goes and the item works again.
    void entersATimeSheet()
    {
        runCommand(QStringLiteral("FichasTempo1"));
        auto* w = screen<timesheets::TForm_ficha>();
        ASSERT_NE(w, nullptr);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        const QSize area = window->mdiArea->viewport()->size();
        EXPECT_GE(frame->width(), qMin(800, area.width()));
        EXPECT_GE(frame->height(), qMin(500, area.height()));
        prompts.clear();
        // The user works in the main window: leaving a field runs its rules.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
        type(w, QStringLiteral("edtData"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
        type(w, QStringLiteral("DBEdit1"), kCnpjCliente);
        type(w->findChild<QWidget*>(QStringLiteral("PainelDados")), QStringLiteral("edtPasta"), pasta);
        type(w, QStringLiteral("edtHoras"), QStringLiteral("0130"));
        // The lawyer's hour for this client values the entry at save.
        db().exec(QStringLiteral("INSERT INTO Rirod_Horas (Advogado, Cliente, HoraTrab) VALUES (:a, :c, 300)"),
                  {{QStringLiteral("a"), kCpfAdvogada}, {QStringLiteral("c"), kCnpjCliente}});
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        expectNoMessages();
        db::Query q = db().select(QStringLiteral("SELECT Cliente, Advogado, TempoSimplificado, Pasta, Valor, ValorT FROM Rirod_FichaT"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("Cliente")).trimmed(), kCnpjCliente);
        EXPECT_EQ(q.text(QStringLiteral("Advogado")).trimmed(), kCpfAdvogada);
        EXPECT_EQ(q.text(QStringLiteral("TempoSimplificado")), QStringLiteral("01:30"));
        EXPECT_EQ(q.text(QStringLiteral("Pasta")).trimmed(), pasta);
        EXPECT_EQ(q.money(QStringLiteral("Valor")), Currency::fromRaw(300 * Currency::Scale));
        EXPECT_EQ(q.money(QStringLiteral("ValorT")), Currency::fromRaw(450 * Currency::Scale));
        EXPECT_FALSE(q.next());
        // The firm values entries under their contracts: the client's fee
        // contract prices this lawyer's hour at 400, and the folder is under it.
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_Cli, Status, Fichat) VALUES ('HORA-1', :c, 'Cliente', 1, 3)"),
                  {{QStringLiteral("c"), kCnpjCliente}});
        db().exec(QStringLiteral("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri) "
                                 "VALUES ('HORA-1', 'Advogado', :a, 400, 400)"),
                  {{QStringLiteral("a"), kCpfAdvogada}});
        db().exec(QStringLiteral("UPDATE Rirod_Pastas SET Contrato = 'HORA-1' WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}});
        ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
        type(w, QStringLiteral("edtData"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
        type(w, QStringLiteral("DBEdit1"), kCnpjCliente);
        type(w->findChild<QWidget*>(QStringLiteral("PainelDados")), QStringLiteral("edtPasta"), pasta);
        type(w, QStringLiteral("edtHoras"), QStringLiteral("0130"));
        ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
        expectNoMessages();
        db::Query k = db().select(QStringLiteral("SELECT Valor, ValorT, contrato FROM Rirod_FichaT WHERE contrato = 'HORA-1'"));
        ASSERT_TRUE(k.next());
        EXPECT_EQ(k.money(QStringLiteral("Valor")), Currency::fromRaw(400 * Currency::Scale));
        EXPECT_EQ(k.money(QStringLiteral("ValorT")), Currency::fromRaw(600 * Currency::Scale));
        EXPECT_FALSE(k.next());
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen<timesheets::TForm_ficha>(), nullptr);
        EXPECT_TRUE(window->mdiArea->subWindowList().isEmpty());
        QAction* item = program.menu->action(QStringLiteral("FichasTempo1"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }

    // ANA opens the review of the time sheets from the menu: the time-sheet
    // screen hosts it, its search shows the review with the day's sheets,
    // and she marks the first one reviewed.
    void reviewsATimeSheet()
    {
        runCommand(QStringLiteral("N3RevisoFichasTempo1"));
        auto* host = screen<timesheets::TForm_ficha>();
        ASSERT_NE(host, nullptr);
        ASSERT_NE(host->revisaFT(), nullptr);
        EXPECT_TRUE(host->estadoRevisao().modoRevisao);
        EXPECT_TRUE(host->estadoRevisao().suprimePerguntas);
        prompts.clear();
        ASSERT_TRUE(click(host->findChild<QWidget*>(QStringLiteral("PainelPesquisa")), QStringLiteral("btnProcura")));
        timesheets::TForm_revisaFT* revisao = host->revisaFT();
        EXPECT_TRUE(revisao->isVisible());
        ASSERT_EQ(revisao->modelo()->linhas().size(), 2u);
        const int numero = revisao->modelo()->linhas().front().ficha.numero;
        revisao->seleciona({numero});
        ASSERT_TRUE(click(revisao, QStringLiteral("btnMarcarRevisada")));
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT Revisado_FT FROM Rirod_FichaT WHERE Numero = %1").arg(numero)).toInt(), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_FichaT WHERE Revisado_FT = 1")).toInt(), 1);
        EXPECT_TRUE(revisao->modelo()->linhas().front().ficha.revisado);
        // She prints the listed sheets without values: the report reaches the runner.
        QString impresso;
        ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines().join(QLatin1Char('\n')); });
        prompts.clear();
        prompts.answer(ui::Answer::No);
        ASSERT_TRUE(click(revisao, QStringLiteral("btnRelatorio")));
        ui_common::setExibeRelatorio({});
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(" Deseja imprimir com valore(s)?")});
        EXPECT_TRUE(impresso.contains(QStringLiteral("Listagem de Fichas Tempo/Tarefas"))) << impresso.toStdString();
        EXPECT_FALSE(impresso.contains(QStringLiteral("Valor Hor/Unt")));
        prompts.clear();
        auto* frame = qobject_cast<QMdiSubWindow*>(host->parentWidget());
        ASSERT_NE(frame, nullptr);
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen<timesheets::TForm_ficha>(), nullptr);
    }

    // ANA registers the client's fee contract from the menu, saves it and
    // closes the screen: its frame goes and the item works again.
    void entersAContract()
    {
        runCommand(QStringLiteral("N0Contratos1"));
        auto* w = screen<contracts::TForm_Contratos>();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
        type(w, QStringLiteral("edtNumero"), QStringLiteral("HON-1"));
        type(w, QStringLiteral("edtCliente"), kCnpjCliente);
        auto* status = find<QComboBox>(w, QStringLiteral("cbStatus"));
        ASSERT_NE(status, nullptr);
        status->setCurrentIndex(status->findText(QStringLiteral("Em Vigencia")));
        ASSERT_GE(status->currentIndex(), 0);
        ASSERT_TRUE(click(w, QStringLiteral("BtGrava")));
        expectNoMessages();
        EXPECT_EQ(w->estado(), contracts::TForm_Contratos::Estado::Navegando);
        EXPECT_EQ(w->numeroAtual(), QStringLiteral("HON-1"));
        EXPECT_EQ(valor(QStringLiteral("SELECT Cliente FROM Rirod_Contratos WHERE Numero = 'HON-1'")).toString().trimmed(),
                  kCnpjCliente);
        // The contract rules the time sheets, expenses and invoices ask are
        // installed with the program: an entry of this client's folder
        // linked to the contract is governed by it.
        auto* regras = core::service<core::RegrasContrato>();
        ASSERT_NE(regras, nullptr);
        const db::Params doCliente{{QStringLiteral("c"), kCnpjCliente}};
        db().exec(QStringLiteral("UPDATE Rirod_Pastas SET Contrato = 'HON-1' WHERE Cliente = :c"), doCliente);
        const QString pasta =
            db().scalar(QStringLiteral("SELECT Codigo_Comp FROM Rirod_Pastas WHERE Cliente = :c"), doCliente).toString().trimmed();
        ASSERT_FALSE(pasta.isEmpty());
        core::ChavesContrato chaves;
        chaves.pasta = pasta;
        chaves.cliente = kCnpjCliente;
        EXPECT_EQ(regras->Get_Contrato_Num(db(), chaves).trimmed(), QStringLiteral("HON-1"));
        // The contract bills a monthly retainer in three instalments:
        // "Gerar Fat. Fixo" on the receivables tab writes them.
        db().exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('3.01.001', 'Honorários', 'R')"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Fixo_Contrato (Contrato, Parcelas, Valor, Inicio, Inicio_Compet, Tipolan, "
                                 "Setor, Data_Tipo, Data_Quant, Regra_Atual) VALUES ('HON-1', 3, 2500, :d, :d, '3.01.001', "
                                 "'01', 1, 1, 1)"),
                  {{QStringLiteral("d"), QDate::currentDate().addMonths(1)}});
        QWidget* contas = find<QWidget>(w, QStringLiteral("TabContasPR"));
        ASSERT_NE(contas, nullptr);
        qobject_cast<QTabWidget*>(contas->parentWidget()->parentWidget())->setCurrentWidget(contas);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, QStringLiteral("btGerarFatFixo")));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Tem certeza que deseja Gerar o faturamento Fixo?")});
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Contrato = 'HON-1' AND Tipodoc = 'FAT'")).toInt(),
                  3);
        EXPECT_EQ(find<QTableWidget>(w, QStringLiteral("cxGridContasPR"))->rowCount(), 3);
        prompts.clear();
        // On the contract's "Workflow" tab a petition fires the deadline for
        // the reply, five working days later.
        auto* paginas = find<QTabWidget>(w, QStringLiteral("PageControl1"));
        auto* workflow = find<QWidget>(w, QStringLiteral("TabWorkflow"));
        ASSERT_NE(paginas, nullptr);
        ASSERT_NE(workflow, nullptr);
        paginas->setCurrentWidget(workflow);
        EXPECT_EQ(paginas->tabText(paginas->currentIndex()), QStringLiteral("Workflow"));
        ASSERT_TRUE(click(w, QStringLiteral("btInserirWf")));
        for (const auto& [nome, codigo] : {std::pair{"cbDisparoWf", "PET"}, std::pair{"cbResultanteWf", "PRZ"}}) {
            auto* c = find<QComboBox>(w, QString::fromLatin1(nome));
            ASSERT_NE(c, nullptr);
            c->setCurrentIndex(c->findData(QString::fromLatin1(codigo)));
            ASSERT_GE(c->currentIndex(), 0) << codigo;
        }
        type(w, QStringLiteral("edtPrazoWf"), QStringLiteral("5"));
        // The deadline goes to whoever records the petition.
        auto* criador = find<QCheckBox>(w, QStringLiteral("chkPrazoCriadorMov"));
        ASSERT_NE(criador, nullptr);
        EXPECT_TRUE(criador->isEnabled());
        criador->setChecked(true);
        ASSERT_TRUE(click(w, QStringLiteral("btGravarWf")));
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = 'HON-1' AND movimentacao_disparo = 'PET' "
                                       "AND movimentacao_resultante = 'PRZ' AND prazo = 5 AND prazo_tipo = 1 "
                                       "AND prazo_criador_mov = 1"))
                      .toInt(),
                  1);
        // The firm is guaranteed twelve billed months: a minimum-billing
        // rule on "Faturamento", "Projeto/Processo", "Faturamento Mínimo".
        for (QWidget* p = find<QWidget>(w, QStringLiteral("TabFatMinimo")); p && p != w; p = p->parentWidget())
            if (auto* paginas = p->parentWidget() ? qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr)
                paginas->setCurrentWidget(p);
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnInserirFatMinimo")));
        type(w, QStringLiteral("edtDescricaoFatMinimo"), QStringLiteral("Garantia anual"));
        find<QRadioButton>(w, QStringLiteral("rbPeriodoMinimo"))->click();
        type(w, QStringLiteral("edtPeriodoMinimoFat"), QStringLiteral("12"));
        ASSERT_TRUE(click(w, QStringLiteral("btnGravarFatMinimo")));
        expectNoMessages();
        EXPECT_EQ(valor(QStringLiteral("SELECT PeriodoMinimoFat FROM Rirod_FatMinimo WHERE Numero_Contrato = 'HON-1' "
                                       "AND TipoMinimo = 1")).toInt(),
                  12);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen<contracts::TForm_Contratos>(), nullptr);
        QAction* item = program.menu->action(QStringLiteral("N0Contratos1"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }

    // The retainer's receivables carry no time of their own: "Ratear CPR por
    // horas" spreads them over the cost sectors of the client's zero-value
    // time sheets and links the sheet it used.
    void apportionsTheRetainer()
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Setor, Tempo, TempoSimplificado, ValorT, "
                                 "Status, contrato) VALUES (:a, :c, :d, '01', '02:00', '02:00', 0, 0, 'HON-1')"),
                  {{QStringLiteral("a"), kCpfAdvogada}, {QStringLiteral("c"), kCnpjCliente},
                   {QStringLiteral("d"), QDateTime(QDate::currentDate(), QTime(10, 0))}});
        int listadas = -1;
        modals.on(QStringLiteral("TfrmRatearCPRPorHoras"), [&](QWidget* tela) {
            auto* w = static_cast<contracts::TfrmRatearCPRPorHoras*>(tela);
            find<QCheckBox>(w, QStringLiteral("chkUsarDatas"))->setChecked(false);
            type(w, QStringLiteral("edtContrato"), QStringLiteral("HON-1"));
            EXPECT_TRUE(click(w, QStringLiteral("btnProcurar")));
            listadas = find<QTableWidget>(w, QStringLiteral("grdContas"))->rowCount();
            EXPECT_TRUE(click(w, QStringLiteral("btnMarcarTodos")));
            prompts.answer(ui::Answer::Yes);
            EXPECT_TRUE(click(w, QStringLiteral("btnRatear")));
            w->reject();
        });
        prompts.clear();
        runCommand(QStringLiteral("mnuRatearCPRPorHoras"));
        EXPECT_EQ(modals.seen(QStringLiteral("TfrmRatearCPRPorHoras")), 1);
        EXPECT_EQ(listadas, 3);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo Finalizado ! "));
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Contrato = 'HON-1' AND Ident_Rate = 1")).toInt(),
                  3);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_FichaT WHERE contrato = 'HON-1' AND Cpr_Ident_Fixa IS NOT NULL"))
                      .toInt(),
                  1);
    }

    // Back on the folder, a second petition fires the contract's workflow:
    // the reply's deadline, for the lawyer who records it, with the note
    // the rule writes.
    void aPetitionFiresTheContractDeadline()
    {
        ASSERT_NO_FATAL_FAILURE(findsTheFolder());
        auto* w = screen<folders::TForm_Pastas>();
        ASSERT_NO_FATAL_FAILURE(aba(w, QStringLiteral("Movimentação")));
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("bbtInsereMov")));
        expectNoMessages();
        auto* codigo = find<QComboBox>(w, QStringLiteral("dblCodMov"));
        const int linha = codigo->findData(QStringLiteral("PET"));
        ASSERT_GE(linha, 0);
        codigo->setCurrentIndex(linha);
        emit codigo->activated(linha);
        type(w, QStringLiteral("memDescricaoMov"), QStringLiteral("Réplica pedida"));
        ASSERT_TRUE(click(w, QStringLiteral("bbtGravarMov")));
        expectNoMessages();
        const QVariant regra = valor(QStringLiteral("SELECT ident FROM rirod_workflow WHERE contrato = 'HON-1'"));
        const db::Params p{{QStringLiteral("p"), pasta}, {QStringLiteral("r"), regra}};
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = :p AND WF_Id = :r "
                                             "AND CodMov = 'PRZ' AND Status = 0"),
                              p)
                      .toInt(),
                  1);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Advogado FROM Rirod_Agenda_table WHERE WF_Id = :r"), p).toString().trimmed(),
                  kCpfAdvogada);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Obs FROM Rirod_Agenda_table WHERE WF_Id = :r"), p).toString(),
                  QStringLiteral("Prazo gerado automaticamente ao cadastrar a movimentação Petição na pasta %1. Réplica pedida")
                      .arg(pasta));
    }

    // A receivable was apportioned by mistake: on the contract's
    // receivables tab "Apagar Rateio" undoes it and frees the time sheet
    // for a new apportionment; the boxes list the contract's receivables of
    // every status.
    void undoesAnApportionmentOnTheContract()
    {
        runCommand(QStringLiteral("N0Contratos1"));
        auto* w = screen<contracts::TForm_Contratos>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Abrecpr(QStringLiteral("HON-1")));
        QWidget* contas = find<QWidget>(w, QStringLiteral("TabContasPR"));
        ASSERT_NE(contas, nullptr);
        qobject_cast<QTabWidget*>(contas->parentWidget()->parentWidget())->setCurrentWidget(contas);
        auto* grade = find<QTableWidget>(w, QStringLiteral("cxGridContasPR"));
        ASSERT_EQ(grade->rowCount(), 3);
        const QString numdoc = valor(QStringLiteral("SELECT C.Numdoc FROM Rirod_ContaPR C JOIN Rirod_FichaT F "
                                                    "ON F.Cpr_Ident_Fixa = C.Cpr_ident WHERE F.contrato = 'HON-1'"))
                                   .toString();
        const QList<QTableWidgetItem*> achados = grade->findItems(numdoc, Qt::MatchExactly);
        ASSERT_FALSE(achados.isEmpty()) << numdoc.toStdString();
        const int linha = achados.first()->row();
        grade->selectRow(linha);
        // "Rateio por Ficha Tempo" opens that receivable's own apportionment.
        bool umaFatura = false;
        modals.on(QStringLiteral("TfrmRatearCPRPorHoras"), [&](QWidget* tela) {
            umaFatura = static_cast<contracts::TfrmRatearCPRPorHoras*>(tela)->umaFatura();
            static_cast<QDialog*>(tela)->reject();
        });
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("btnRateio")));
        EXPECT_TRUE(umaFatura);
        grade->selectRow(linha);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, QStringLiteral("btnApagarRateio")));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Rateio excluído e fichas tempo desvinculadas com sucesso!"));
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Contrato = 'HON-1' AND Ident_Rate = 1")).toInt(),
                  2);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Rirod_FichaT WHERE contrato = 'HON-1' AND Cpr_Ident_Fixa IS NULL "
                                       "AND Status = 0"))
                      .toInt(),
                  1);
        find<QCheckBox>(w, QStringLiteral("Chq_Apresenta_CPRs"))->click();
        find<QCheckBox>(w, QStringLiteral("cbx_CPRs_Rateadas"))->click();
        EXPECT_EQ(grade->rowCount(), 3);
        EXPECT_FALSE(grade->isColumnHidden(8));
        prompts.clear();
    }

    // A retainer instalment is paid and filed under a project; the
    // parameters screen's "Recalcular Rateios" regenerates the project's
    // general apportionment and keeps the project.
    void recalculatesAProject()
    {
        const int projeto =
            db().scalar(QStringLiteral("INSERT INTO Rirod_ProjetosCPR (Descricao) VALUES ('Consultivo') RETURNING Id_Projeto"))
                .toInt();
        const int cpr = valor(QStringLiteral("SELECT MIN(Cpr_ident) FROM Rirod_ContaPR WHERE Contrato = 'HON-1'")).toInt();
        const db::Params daConta{{QStringLiteral("c"), cpr}, {QStringLiteral("p"), projeto}};
        db().exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 4, Id_Projeto = :p WHERE Cpr_ident = :c"), daConta);
        db().exec(QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
                                 "Dt_baixa, Portador, Valor, Ident_Cpr, Ident_Rate) VALUES ('FAT', 'X', 'R', '', '', "
                                 "'3.01.001', '', :d, 'B', 2500, :c, 0)"),
                  {{QStringLiteral("c"), cpr}, {QStringLiteral("d"), QDateTime(QDate::currentDate(), QTime())}});
        modals.on(QStringLiteral("TForm_sistema"), [&](QWidget* tela) {
            auto* w = static_cast<shell::TForm_sistema*>(tela);
            w->projetosSelecionados() = {QString::number(projeto)};
            QWidget* botao = find<QWidget>(w, QStringLiteral("btnRecalcularRateios"));
            ASSERT_NE(botao, nullptr);
            for (auto* abas : w->findChildren<QTabWidget*>())
                for (int i = 0; i < abas->count(); ++i)
                    if (abas->widget(i)->isAncestorOf(botao)) abas->setCurrentIndex(i);
            EXPECT_TRUE(click(w, QStringLiteral("btnRecalcularRateios")));
            w->reject();
        });
        prompts.clear();
        runCommand(QStringLiteral("Configuraes2"));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Rateio Finalizado!")});
        EXPECT_EQ(scalar(QStringLiteral("SELECT Id_Projeto FROM Rirod_ContaPR WHERE Cpr_ident = :c"), daConta).toInt(), projeto);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE Ident_Cpr = :c"), daConta).toInt(), 1);
        EXPECT_TRUE(scalar(QStringLiteral("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c"), daConta)
                        .toString()
                        .contains(QStringLiteral("- Rateio geral da baixa realizado em ")));
        prompts.clear();
    }

    int prazo = 0;

    void walksTheDay();
};

TEST_P(FirstDay, AFirmsFirstDay) { walksTheDay(); }

void FirstDay::walksTheDay()
{
    // The firm's movement codes (the catalogue a firm gets with the program).
    db().exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('PET', 'Petição', 'Ativo'), "
                             "('PRZ', 'Prazo para réplica', 'Ativo')"));
    // The firm's catalogue of claim objects.
    db().exec(QStringLiteral("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('HE', 'Horas extras', 1)"));
    // The firm's service types, one chosen by default for new time sheets.
    db().exec(QStringLiteral("INSERT INTO Rirod_Codigo (Codigo, Descricao, padrao) VALUES ('CONS', 'Consulta', 1)"));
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
    ASSERT_NO_FATAL_FAILURE(compliesWithTheDeadline());
    closeScreens();
    ASSERT_NO_FATAL_FAILURE(entersATimeSheet());
    ASSERT_NO_FATAL_FAILURE(reviewsATimeSheet());
    ASSERT_NO_FATAL_FAILURE(entersAContract());
    ASSERT_NO_FATAL_FAILURE(apportionsTheRetainer());
    ASSERT_NO_FATAL_FAILURE(undoesAnApportionmentOnTheContract());
    closeScreens();
    ASSERT_NO_FATAL_FAILURE(aPetitionFiresTheContractDeadline());
    closeScreens();
    ASSERT_NO_FATAL_FAILURE(recalculatesAProject());
    ASSERT_NO_FATAL_FAILURE(entersACurrencyIndex());
    ASSERT_NO_FATAL_FAILURE(seesTheObjectsCorrectedValue());
    closeScreens();
    ASSERT_NO_FATAL_FAILURE(treatsAPublication());
    closeScreens();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FirstDay);

} // namespace
} // namespace lavrix::test
