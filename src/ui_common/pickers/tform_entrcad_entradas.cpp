// The universal picker's entry points and validators: for each kind of
// record, the set-up of the window, the list's mode, the title and what OK
// and Cancel hand back.
#include "core/access/access.h"
#include "core/session.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/montaconsultaunidade.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/search/pesquisas.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::ui_common {

namespace {

const QString kCliente = QStringLiteral("Selecione um Cliente");
const QString kFornecedor = QStringLiteral("Selecione um Fornecedor");
const QString kPasta = QStringLiteral("Selecione uma Pasta");
const QString kContrato = QStringLiteral("Selecione um Contrato ");
const QString kTipoMov = QStringLiteral("Selecione um Tipo de Movimentação");
const QString kMunicipio = QStringLiteral("Selecione um município");
const QString kUnidade = QStringLiteral("Selecione a Unidade");

QString tituloContas()
{
    return varianteSeletor(core::datamGer().instalacao()).contaEhCaso ? QStringLiteral("Selecione um Caso")
                                                                      : QStringLiteral("Selecione uma Conta do Cliente");
}

// The client's corporate name, empty when the code is no client.
QString razaoCliente(const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) return {};
    return core::database()
        .scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
        .toString()
        .trimmed();
}

void esconde(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws) w->hide();
}

void mostra(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws) w->show();
}

} // namespace

// --- common bodies ---

QString TForm_entrcad::codigoTabela(const QString& inicial, bool multi, int modo, const QString& titulo,
                                    const std::function<void()>& ajuste)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    preparaTabelaCodigos(inicial);
    if (ajuste) ajuste();
    monta(modo);
    AtualizaGrid(modo == 30 ? QStringLiteral("Descricao") : QStringLiteral("Codigo"));
    habilitaMarcacao(multi);
    return resultado(executa(titulo), inicial, false);
}

namespace {

// "marks initial": the initial code is marked on show (a single one only
// focused); with marking the code box lists everything.
auto marcaInicial(TForm_entrcad* f, const QString& inicial, bool multi)
{
    return [f, inicial, multi] {
        f->CodigoInicial = inicial;
        if (multi) f->Edit1->clear();
    };
}

} // namespace

// --- clients and suppliers ---

QString TForm_entrcad::Iniciacli(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    QString r;
    bool ok = false;
    {
        Chamada chamada(*this);
        mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        filtroUnidadeClientes();
        CodigoInicial = inicial;
        monta(1);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        habilitaMarcacao(multi);
        filtroAtivoGrid();
        ok = executa(kCliente);
        r = resultado(ok, inicial, false);
    }
    if (ok) {
        // Callers get the bare codes of a multiple result.
        if (multi) r = SeparaChaves(r).join(QLatin1Char(','));
        restricaoClientes(r);
    }
    return r;
}

QString TForm_entrcad::PesquisaCliente(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        filtroUnidadeClientes();
        monta(1);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        filtroAtivoGrid();
        ok = executa(kCliente);
        r = ok ? CodigoNomeSelecionado : inicial;
    }
    if (ok) restricaoClientes(r);
    return r;
}

QString TForm_entrcad::IniciaCliAtivos(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        monta(42);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        habilitaMarcacao(multi);
        ok = executa(kCliente);
        r = resultado(ok, inicial, false);
    }
    if (ok) restricaoClientes(r);
    return r;
}

QString TForm_entrcad::IniciaCliAtivosPesquisa(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        monta(42);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        habilitaMarcacao(multi);
        ok = executa(kCliente);
        r = ok ? CodigoNomeSelecionado : inicial;
    }
    if (ok) restricaoClientes(r);
    return r;
}

QString TForm_entrcad::IniciaCliAtivosPRConta(const QString& clientes)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    QVariantList codigos;
    for (const QString& c : SeparaChaves(clientes)) codigos << c;
    const db::SqlCondition lista = db::SqlCondition::in(QStringLiteral("Codigo"), codigos);
    // The list of the given clients; the current mode stays as it was.
    abreLista(ModoAtual,
              QStringLiteral("SELECT Codigo, Nome, Razao, Status FROM VW_Rirod_Clientes WHERE Status = 'Ativo'") +
                  lista.andClause(),
              lista.params(), QStringLiteral("Codigo"), true);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(kCliente), {}, true);
}

QString TForm_entrcad::Iniciafor(const QString& inicial, const QString&)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        monta(2);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        filtroAtivoGrid();
        ok = executa(kFornecedor);
        r = resultado(ok, inicial, false);
    }
    if (ok) restricaoClientes(r);
    return r;
}

QString TForm_entrcad::IniciaforPesquisa(const QString& inicial, const QString&)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        monta(2);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        ok = executa(kFornecedor);
        r = ok ? CodigoNomeSelecionado : inicial;
    }
    if (ok) restricaoClientes(r);
    return r;
}

// --- case folders ---

void TForm_entrcad::preparaPastas(const QString& cliente)
{
    LimpaCamposPesquisa();
    Edit2->show();
    esconde({Label1, indiceB});
    Label3->setText(QStringLiteral("Descrição ou Outra Parte que contenha:"));
    Label2->setText(QStringLiteral("Cliente"));
    Lbl_Consulta_Livre->setText(QStringLiteral("Pasta \\ Processo (somente número)"));
    mostra({Lbl_Consulta_Livre, edt_consulta_livre});
    esconde({lblUnidade, cmbUnidade, btnUnidade});
    const QString razao = razaoCliente(cliente);
    if (!razao.isEmpty()) Edit1->setText(razao);
    if (varianteSeletor(core::datamGer().instalacao()).setorNasPastas) {
        carregaSetores();
        mostra({lblSetor, cmbSetor, btnSetor});
    }
}

QString TForm_entrcad::IniciaPasta(const QString& cliente)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    CarregaFiltrosPesquisa(this);
    preparaPastas(cliente);
    monta(3, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(kPasta), {}, true);
}

QString TForm_entrcad::IniciaPastaFiltro(const QString& cliente, const QString& filtro)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    QString fragmento;
    if (filtro == QLatin1String("FiltrarStatusPasta")) {
        // The status box chooses the folders; its choice is the user's, kept.
        mostra({pnlStatus, Lbl_Status, Cbx_Status});
        CarregaFiltrosPesquisa(this);
        Estado.ClienteFiltroPasta = cliente;
        m_filtroStatusPasta = true;
        montaCondicaoStatusPasta();
    } else {
        fragmento = filtro;
    }
    preparaPastas(cliente);
    monta(3, cliente, {}, fragmento);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(kPasta), {}, true);
}

QString TForm_entrcad::IniciaPastaIDForm(const QString& cliente, int tipoFormulario)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    preparaPastas(cliente);
    m_tipoFormulario = std::max(tipoFormulario, 0);
    monta(54, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(kPasta), {}, true);
}

QString TForm_entrcad::IniciaPastaCliente(const QString& cliente, const QString& conta)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    preparaPastas(cliente);
    monta(12, cliente, {}, conta);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(kPasta), {}, true);
}

// --- client accounts and contracts ---

void TForm_entrcad::preparaContas(const QString&)
{
    LimpaCamposPesquisa();
    mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
}

QString TForm_entrcad::IniciaCon(const QString& cliente, bool multi)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    preparaContas(cliente);
    monta(7, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    habilitaMarcacao(multi);
    return resultado(executa(tituloContas()), {}, true);
}

QString TForm_entrcad::IniciaConAtiva(const QString& cliente)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    preparaContas(cliente);
    monta(19, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(tituloContas()), {}, true);
}

QString TForm_entrcad::IniciaConAtivaSetor(const QString& cliente, const QString& setor)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    preparaContas(cliente);
    Estado.VinculaContaSetor = core::datamGer().LeParametroLogico(QStringLiteral("HabilitaVinculoContaIdentSetor"));
    Estado.SetorConta = setor;
    monta(19, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(tituloContas()), {}, true);
}

QString TForm_entrcad::IniciaConFTDebite(const QString& cliente, const QString& setor, bool somenteAtivas)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    preparaContas(cliente);
    Estado.SetorConta = setor;
    Estado.SomenteContasAtivas = somenteAtivas;
    monta(64, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(tituloContas()), {}, true);
}

bool TForm_entrcad::IniciaConSemCli(const QString& inicial, QString& cliente, const QString& comparacao, bool multi,
                                    QString& conta)
{
    if (recusaChamada()) return false;
    Chamada chamada(*this);
    {
        QSignalBlocker b(indiceB);
        indiceB->clear();
        indiceB->addItems({QStringLiteral("Descrição"), QStringLiteral("Código")});
        indiceB->setCurrentIndex(1);
    }
    Label3->setText(QStringLiteral("Descrição que contenha"));
    Edit1->setText(inicial);
    monta(63, {}, cliente, {}, comparacao);
    AtualizaGrid(QStringLiteral("Codigo"));
    habilitaMarcacao(multi);
    if (!executa(QStringLiteral("Selecione uma Conta Identificadora"))) return false;
    QString c, a;
    if (!SeparaClienteConta(CodigoSelecionado, c, a)) {
        c.clear();
        a = CodigoSelecionado;
    }
    cliente = c;
    conta = a;
    return true;
}

void TForm_entrcad::preparaContrato(const QString& cliente, const QString& inicial, bool multi, int modo,
                                    bool codigoNaCaixa)
{
    LimpaCamposPesquisa();
    esconde({Label1, indiceB});
    Label2->setText(QStringLiteral("Cliente"));
    Edit1->setText(codigoNaCaixa ? cliente : razaoCliente(cliente));
    Label3->setText(QStringLiteral("Descrição ou Outra Parte que contenha:"));
    CodigoInicial = inicial;
    monta(modo);
    AtualizaGrid(QStringLiteral("Codigo"));
    Grid* g = cxGridEntrada;
    const int larguras[] = {100, 380, 300, 100};
    for (int i = 0; i < g->columnCount() && i < 4; ++i) g->setColumnWidth(i, larguras[i]);
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->column(i).field.compare(QLatin1String("tipo"), Qt::CaseInsensitive) == 0) g->moveColumn(i, 1);
    habilitaMarcacao(multi);
}

QString TForm_entrcad::IniciaContrato(const QString& cliente, const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    preparaContrato(cliente, inicial, multi, 8, false);
    return resultado(executa(kContrato), inicial, false);
}

QString TForm_entrcad::IniciaContratoAtivo(const QString& cliente, const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    preparaContrato(cliente, inicial, multi, 20, true);
    return resultado(executa(kContrato), inicial, false);
}

QString TForm_entrcad::IniciaWorkFlowContrato(const QString& inicial)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    esconde({Bevel1, SpeedButton9});
    monta(43);
    AtualizaGrid(QStringLiteral("Codigo"));
    if (cxGridEntrada->columnCount() > 0) cxGridEntrada->setSort(0, Qt::AscendingOrder);
    posicionaAoMostrar(inicial, true);
    return resultado(executa(QStringLiteral("Workflow de Contrato")), {}, true);
}

QString TForm_entrcad::IniciaWorkFlowContratoRegras(const QString& inicial)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    esconde({Bevel1, SpeedButton9});
    monta(44);
    AtualizaGrid(QStringLiteral("Codigo"));
    if (cxGridEntrada->columnCount() > 0) cxGridEntrada->setSort(0, Qt::AscendingOrder);
    posicionaAoMostrar(inicial, true);
    return resultado(executa(QStringLiteral("Workflow de Contrato - Regras")), {}, true);
}

// --- people and parties ---

QString TForm_entrcad::IniciaAdv(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label4, Edit3, Label5, Edit4});
    Label2->setText(QStringLiteral("Código Advogado"));
    Label3->setText(QStringLiteral("Nome Advogado"));
    Edit1->setText(multi ? QString() : inicial);
    if (multi) mostra({pnlStatus, Lbl_Status, Cbx_Status});
    Estado.CondicaoExtra = condicao;
    CodigoInicial = inicial;
    monta(10);
    AtualizaGrid(QStringLiteral("Codigo"));
    habilitaMarcacao(multi);
    return resultado(executa(QStringLiteral("Selecione o Advogado")), inicial, false);
}

QString TForm_entrcad::IniciaAdvAtivo(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label4, Edit3, Label5, Edit4});
    Label2->setText(QStringLiteral("Código Advogado"));
    Label3->setText(QStringLiteral("Nome Advogado"));
    Edit1->setText(multi ? QString() : inicial);
    CodigoInicial = inicial;
    monta(10, {}, {}, QStringLiteral("Ativo"));
    AtualizaGrid(QStringLiteral("Codigo"));
    habilitaMarcacao(multi);
    return resultado(executa(QStringLiteral("Cadastro de Advogado")), inicial, false);
}

QString TForm_entrcad::IniciaAdvAgenda(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label4, Edit3, Label5, Edit4});
    Label2->setText(QStringLiteral("Código Advogado"));
    Label3->setText(QStringLiteral("Nome Advogado"));
    Edit1->setText(inicial);
    monta(45, {}, {}, QStringLiteral("Ativo"), QStringLiteral("1"));
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(QStringLiteral("Cadastro de Advogado")), inicial, false);
}

QString TForm_entrcad::IniciaSocio(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label4, Edit3, Label5, Edit4});
    Label2->setText(QStringLiteral("Código Sócio"));
    Label3->setText(QStringLiteral("Nome Sócio"));
    Edit1->setText(inicial);
    monta(17);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa({}), inicial, false);
}

QString TForm_entrcad::IniciaUsuarios(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        // Every user at first; "P" lists the active ones (mode 65).
        abreLista(65, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Codigo"), {},
                  QStringLiteral("Codigo"), false);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        habilitaMarcacao(multi);
        ok = executa(QStringLiteral("Selecione um Usuário"));
        r = resultado(ok, inicial, false);
    }
    if (ok) restricaoClientes(r);
    return r;
}

QString TForm_entrcad::IniciaContato(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB});
    Label2->setText(QStringLiteral("Contato"));
    Label3->setText(QStringLiteral("Descrição que contenha:"));
    Edit1->setText(inicial);
    monta(9);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(QStringLiteral("Selecione um Contato ")), inicial, false);
}

QString TForm_entrcad::IniciaSolicitante(const QString& cliente, const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    Label2->setText(QStringLiteral("Nome do Solicitante"));
    Edit4->setText(cliente);
    monta(38, {}, cliente);
    AtualizaGrid(QStringLiteral("Nome"));
    if (cxGridEntrada->columnCount() > 0) cxGridEntrada->setSort(0, Qt::AscendingOrder);
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Cadastro de Solicitantes")), inicial, false);
}

QString TForm_entrcad::IniciaOutraParte(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    preparaTabelaCodigos(inicial);
    monta(11);
    AtualizaGrid(QStringLiteral("Codigo"));
    const bool ok = executa({});
    if (ok && CodigoSelecionado.trimmed().isEmpty() && fonte()->isActive() && fonte()->recordCount() > 0)
        ui::warning(QStringLiteral("O código do registro selecionado está em branco ou vazio.\nPor favor, faça a correção "
                                   "dele no cadastro de Outras Partes em: \nArquivos >> Processos/Pastas >> Contatos e "
                                   "Outras Partes >> Outra Parte."));
    return resultado(ok, inicial, false);
}

QString TForm_entrcad::IniciaNaoClienteTabelado(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    preparaTabelaCodigos(inicial);
    const QString parametro = QStringLiteral("RestringeQtdPesqOutraPNaoCli");
    if (core::datamGer().LeParametroLogico(parametro))
        m_limite = std::max(0, core::datamGer().LeParametroInteiro(parametro));
    monta(46);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa({}), inicial, false);
}

// --- movement codes and catalogues ---

QString TForm_entrcad::IniciaTipoMov(const QString& inicial, bool multi, const db::SqlCondition& condicao,
                                     const QString& pasta)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    Edit2->show();
    esconde({Label3, Label4, Edit3, Label5, Edit4});
    mostra({pnlStatus, Lbl_Status, Cbx_Status});
    CodigoInicial = inicial;
    Estado.CondicaoExtra = condicao;
    monta(14, {}, {}, {}, pasta);
    AtualizaGrid(QStringLiteral("Codigo"));
    habilitaMarcacao(multi);
    return resultado(executa(kTipoMov), inicial, false);
}

QString TForm_entrcad::IniciaTipoMovFormWeb(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    mostra({pnlStatus, Lbl_Status, Cbx_Status});
    monta(41, {}, {}, QStringLiteral("-1"));
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    return resultado(executa(kTipoMov), inicial, false);
}

QString TForm_entrcad::IniciaTipoDebite(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    Edit2->show();
    monta(6);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Selecione um Tipo de Debite")), inicial, false);
}

QString TForm_entrcad::IniciaStatusWorkflow(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    Label3->hide();
    monta(39);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Selecione um Status do workflow")), inicial, false);
}

QString TForm_entrcad::IniciaSubStatusWorkflow(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    Label3->hide();
    monta(40);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Selecione um Sub Status do workflow")), inicial, false);
}

QString TForm_entrcad::IniciaTribunais(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 24, QStringLiteral("Selecione o Tribunal"), marcaInicial(this, inicial, multi));
}

QString TForm_entrcad::IniciaInstancia(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 26, QStringLiteral("Selecione a Instância"));
}

QString TForm_entrcad::IniciaPossibilidadePerda(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 27, QStringLiteral("Selecione a Possibilidade de Perda"), [this] {
        Edit2->hide();
        Label3->setText(QStringLiteral("  "));
    });
}

QString TForm_entrcad::IniciaObjetos(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 28, QStringLiteral("Selecione o Objeto"));
}

QString TForm_entrcad::IniciaRito(const QString& inicial, bool multi)
{
    const auto marca = marcaInicial(this, inicial, multi);
    return codigoTabela(inicial, multi, 29, QStringLiteral("Selecione o Rito"), [this, marca] {
        Edit2->hide();
        Label3->clear();
        marca();
    });
}

QString TForm_entrcad::IniciaEsfera(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 30, QStringLiteral("Selecione a Esfera"), [this] {
        Label2->setText(QStringLiteral("Descrição"));
        Edit2->hide();
    });
}

QString TForm_entrcad::IniciaFase(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    const auto marca = marcaInicial(this, inicial, multi);
    return codigoTabela(inicial, multi, 31, QStringLiteral("Selecione a Fase"), [this, marca, condicao] {
        Estado.CondicaoExtra = condicao;
        marca();
    });
}

QString TForm_entrcad::IniciaTipoP(const QString& inicial, bool multi, bool restrito)
{
    return codigoTabela(inicial, multi, restrito ? 59 : 32, QStringLiteral("Selecione o Tipo de Processo\\Projeto"),
                        marcaInicial(this, inicial, multi));
}

QString TForm_entrcad::IniciaSetor(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 34, QStringLiteral("Selecione o Setor"));
}

QString TForm_entrcad::IniciaTodosSetor(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 58, QStringLiteral("Selecione o Setor"));
}

QString TForm_entrcad::IniciaTipoServico(const QString& inicial)
{
    return codigoTabela(inicial, false, 35, QStringLiteral("Selecione o Tipo"));
}

QString TForm_entrcad::IniciaDecisao(const QString& inicial)
{
    return codigoTabela(inicial, false, 37, QStringLiteral("Selecione a Decisão"));
}

QString TForm_entrcad::IniciaTipoDemanda(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 49, QStringLiteral("Selecione o Status/Tipo Demanda"));
}

QString TForm_entrcad::IniciaPrioridade(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 50, QStringLiteral("Selecione a prioridade"));
}

QString TForm_entrcad::IniciaCausaPedir(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 51, QStringLiteral("Selecione a Causa Pedir"));
}

QString TForm_entrcad::IniciaCausaReal(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 52, QStringLiteral("Selecione a Causa Real"));
}

QString TForm_entrcad::IniciaMotivoObjeto(const QString& inicial, const QString& tipo, bool multi)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    preparaTabelaCodigos(inicial);
    // The code box shows the object type, which the list is limited to.
    Edit1->setText(tipo);
    Edit1->setEnabled(false);
    esconde({Label2, SpeedButton9, btn_LimparProcurarPor});
    monta(55, {}, tipo);
    AtualizaGrid(QStringLiteral("Codigo"));
    const int larguras[] = {50, 100, 400};
    for (int i = 0; i < cxGridEntrada->columnCount() && i < 3; ++i) cxGridEntrada->setColumnWidth(i, larguras[i]);
    habilitaMarcacao(multi, false);
    return resultado(executa(QStringLiteral("Selecione o motivo")), inicial, false);
}

QString TForm_entrcad::IniciaClacificacaoPasta(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 56, QStringLiteral("Selecione a Classificação de Processo"),
                        [this] { mostra({pnlStatus, Lbl_Status, Cbx_Status}); });
}

QString TForm_entrcad::IniciaHierarquia(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 57, QStringLiteral("Selecione a Hierarquia"));
}

QString TForm_entrcad::IniciaMoeda(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 60, QStringLiteral("Selecione uma Moeda"));
}

QString TForm_entrcad::IniciaTipoDocto(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 61, QStringLiteral("Selecione o Tipo de Documento"));
}

QString TForm_entrcad::IniciaBanco(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 62, QStringLiteral("Selecione um banco"));
}

QString TForm_entrcad::IniciaTipoContaBanco(const QString& inicial, const QString& banco)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    esconde({Bevel1, SpeedButton9});
    monta(36, {}, banco);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial, true);
    return resultado(executa(QStringLiteral("Selecione o Tipo de Conta")), inicial, false);
}

// --- units, places and products ---

QString TForm_entrcad::IniciaUnidade(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 25, kUnidade);
}

QString TForm_entrcad::IniciaUnidadeAtiva(const QString& inicial)
{
    return codigoTabela(inicial, false, 47, kUnidade);
}

QString TForm_entrcad::IniciaPlanta(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 48, kUnidade);
}

bool TForm_entrcad::IniciaUnidadeEndereco(const QString& inicial, EnderecoUnidade& saida)
{
    if (recusaChamada()) return false;
    Chamada chamada(*this);
    mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
    usaFonte(qryUnidade);
    ModoAtual = 18;
    m_consulta = MontaConsultaUnidade(caixas());
    AbreConsultaEntrada(*qryUnidade, core::database(), m_consulta);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    if (!executa(QStringLiteral("Selecione uma Unidade"))) {
        saida.razao = inicial;
        return false;
    }
    const int linha = linhaAtual();
    if (!qryUnidade->isActive() || linha < 0) return true;
    auto v = [&](const char* c) { return valorLinha(linha, QLatin1String(c)).toString(); };
    saida.endereco = v("Endereco");
    saida.bairro = v("Bairro");
    saida.cidade = v("Cidade");
    saida.cep = v("CEP");
    saida.uf = v("UF");
    saida.cnpj = v("CNPJ");
    saida.razao = v("Razao");
    return true;
}

QString TForm_entrcad::IniciaCapitais(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    Label2->setText(QStringLiteral("Cidade"));
    CodigoInicial = inicial;
    Estado.CondicaoExtra = condicao;
    monta(23);
    AtualizaGrid(QStringLiteral("Cidade"));
    const int larguras[] = {50, 200, 70};
    for (int i = 0; i < cxGridEntrada->columnCount() && i < 3; ++i) cxGridEntrada->setColumnWidth(i, larguras[i]);
    posicionaAoMostrar(inicial);
    habilitaMarcacao(multi);
    return resultado(executa(kMunicipio), inicial, false);
}

QString TForm_entrcad::IniciaCidades(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    Label2->setText(QStringLiteral("Cidade"));
    CodigoInicial = inicial;
    Estado.CondicaoExtra = condicao;
    monta(66);
    AtualizaGrid(QStringLiteral("Cidade"));
    const int larguras[] = {50, 200, 70};
    for (int i = 0; i < cxGridEntrada->columnCount() && i < 3; ++i) cxGridEntrada->setColumnWidth(i, larguras[i]);
    posicionaAoMostrar(inicial);
    habilitaMarcacao(multi);
    return resultado(executa(kMunicipio), inicial, false);
}

QString TForm_entrcad::IniciaUF(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaCamposPesquisa();
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    Label2->setText(QStringLiteral("UF"));
    CodigoInicial = inicial;
    monta(53);
    AtualizaGrid(QStringLiteral("UF"));
    if (cxGridEntrada->columnCount() > 0) cxGridEntrada->setColumnWidth(0, 70);
    if (cxGridEntrada->columnCount() > 1) cxGridEntrada->setColumnVisible(1, false);
    habilitaMarcacao(multi);
    return resultado(executa(QStringLiteral("Selecione uma UF")), inicial, false);
}

QString TForm_entrcad::IniciaMun(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    monta(16);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    return resultado(executa(kMunicipio), inicial, false);
}

QString TForm_entrcad::IniciaPlaca(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    monta(15);
    AtualizaGrid(QStringLiteral("placa"));
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Selecione uma Placa")), inicial, false);
}

QString TForm_entrcad::IniciaProduto(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    monta(21);
    AtualizaGrid(QStringLiteral("Codigo"));
    const int larguras[] = {50, 100, 400};
    for (int i = 0; i < cxGridEntrada->columnCount() && i < 3; ++i) cxGridEntrada->setColumnWidth(i, larguras[i]);
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Selecione um produto")), inicial, false);
}

QString TForm_entrcad::IniciaProdutoCliente(const QString& cliente, const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
    Estado.ClienteProduto = cliente;
    monta(22, cliente);
    AtualizaGrid(QStringLiteral("Codigo"));
    const int larguras[] = {50, 100, 400};
    for (int i = 0; i < cxGridEntrada->columnCount() && i < 3; ++i) cxGridEntrada->setColumnWidth(i, larguras[i]);
    posicionaAoMostrar(inicial);
    return resultado(executa(QStringLiteral("Selecione um produto")), inicial, false);
}

// --- validators ---

QString TForm_entrcad::askcad(const QString& codigo)
{
    return validaPrimeiraLinha(1, codigo, [&codigo](db::RecordSet& rs) -> QString {
        const bool achou = rs.isActive() && !rs.isEmpty();
        const bool estrangeiro = achou && rs.findField(QStringLiteral("Ing")) && rs.value(QStringLiteral("Ing")).toBool();
        if (!estrangeiro && !core::ConfereCPFCNPJ(codigo)) return {};
        if (achou) {
            const QString nome = rs.value(QStringLiteral("Nome")).toString().trimmed();
            return nome.isEmpty() ? rs.value(QStringLiteral("Razao")).toString().trimmed() : nome;
        }
        // Yes opens nothing: including the client is the registry's work.
        ui::confirm(QStringLiteral("Cliente Não cadastrado. Deseja Inclui-lo ?"));
        return {};
    });
}

QString TForm_entrcad::askFor(const QString& codigo)
{
    return validaPrimeiraLinha(2, codigo, [&codigo](db::RecordSet& rs) -> QString {
        const bool achou = rs.isActive() && !rs.isEmpty();
        const bool estrangeiro = achou && rs.findField(QStringLiteral("Ing")) && rs.value(QStringLiteral("Ing")).toBool();
        if (!estrangeiro && !core::ConfereCPFCNPJ(codigo)) return {};
        if (achou) {
            const QString razao = rs.value(QStringLiteral("Razao")).toString().trimmed();
            return razao.isEmpty() ? rs.value(QStringLiteral("Nome")).toString().trimmed() : razao;
        }
        ui::error(QStringLiteral("Fornecedor não Cadastrado."));
        return {};
    });
}

QString TForm_entrcad::askPasta(const QString& codigo)
{
    return validaPrimeiraLinha(18, codigo, [&codigo](db::RecordSet& rs) -> QString {
        if (rs.isActive() && !rs.isEmpty()) {
            const QString descricao = rs.value(QStringLiteral("Descricao")).toString();
            return descricao.isEmpty() ? QStringLiteral(" ") : descricao;
        }
        ui::error(QStringLiteral("Pasta \"") + codigo + QStringLiteral("\" não Cadastrada."));
        return {};
    });
}

} // namespace lavrix::ui_common
