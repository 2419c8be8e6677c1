// The universal picker's common entry bodies and its entry points for
// clients, suppliers, case folders, client accounts, contracts and contract
// workflows: the set-up of the window, the list's mode, the title and what
// OK and Cancel hand back.
#include "core/access/access.h"
#include "core/session.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/dadosentrcad.h"
#include "ui_common/pickers/montaconsultaunidade.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrcad_apoio.h"
#include "ui_common/search/pesquisas.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::ui_common {

namespace {

const QString kTituloCliente = QStringLiteral("Selecione um Cliente");
const QString kTituloFornecedor = QStringLiteral("Selecione um Fornecedor");
const QString kTituloPasta = QStringLiteral("Selecione uma Pasta");
const QString kTituloContrato = QStringLiteral("Selecione um Contrato ");

// The client's corporate name, empty when the code is no client.
QString razaoClienteEntrcad(const QString& cliente)
{
    db::Database db = core::database();
    return RazaoClienteEntrada(db, cliente);
}

QString tituloContasEntrcad()
{
    return varianteSeletor(core::datamGer().instalacao()).contaEhCaso ? QStringLiteral("Selecione um Caso")
                                                                      : QStringLiteral("Selecione uma Conta do Cliente");
}

} // namespace

// --- common bodies ---

QString TForm_entrcad::escolheCom(const QString& inicial, const Roteiro& r)
{
    if (recusaChamada()) return r.limpaNoCancelar ? QString() : inicial;
    bool ok = false;
    QString resposta;
    {
        Chamada chamada(*this);
        if (r.prepara) r.prepara();
        monta(r.modo, r.valor1, r.valor2, r.texto1, r.texto2);
        AtualizaGrid(r.chave);
        for (int i = 0; i < r.larguras.size() && i < cxGridEntrada->columnCount(); ++i)
            cxGridEntrada->setColumnWidth(i, r.larguras[i]);
        if (r.ajusta) r.ajusta();
        if (r.posicionaInicial) posicionaAoMostrar(inicial, r.exata);
        habilitaMarcacao(r.multi, r.barra);
        ok = executa(r.titulo);
        if (ok && r.depoisOk) r.depoisOk();
        resposta = ok ? (r.pesquisa ? CodigoNomeSelecionado : CodigoSelecionado) : (r.limpaNoCancelar ? QString() : inicial);
    }
    if (ok && r.semAspas && r.multi) resposta = SeparaChaves(resposta).join(QLatin1Char(','));
    if (ok && r.restricao) restricaoClientes(resposta);
    return resposta;
}

QString TForm_entrcad::codigoTabela(const QString& inicial, bool multi, int modo, const QString& titulo,
                                    const std::function<void()>& ajuste)
{
    Roteiro r;
    r.modo = modo;
    r.multi = multi;
    r.titulo = titulo;
    r.chave = modo == 30 ? QStringLiteral("Descricao") : QStringLiteral("Codigo");
    r.prepara = [this, inicial, ajuste] {
        preparaTabelaCodigos(inicial);
        if (ajuste) ajuste();
    };
    return escolheCom(inicial, r);
}

namespace {

// A pick of clients or suppliers (mode 1, 42 or 2).
TForm_entrcad::Roteiro roteiroPessoas(int modo, const QString& titulo, bool multi, bool pesquisa)
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.titulo = titulo;
    r.multi = multi;
    r.pesquisa = pesquisa;
    r.restricao = true;
    r.posicionaInicial = true;
    return r;
}

} // namespace

// --- clients and suppliers ---

QString TForm_entrcad::Iniciacli(const QString& inicial, bool multi)
{
    Roteiro r = roteiroPessoas(1, kTituloCliente, multi, false);
    r.semAspas = true;
    r.prepara = [this, inicial] {
        entrcad::mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        filtroUnidadeClientes();
        CodigoInicial = inicial;
    };
    r.ajusta = [this] { filtroAtivoGrid(); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::PesquisaCliente(const QString& inicial)
{
    Roteiro r = roteiroPessoas(1, kTituloCliente, false, true);
    r.prepara = [this] {
        entrcad::mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        filtroUnidadeClientes();
    };
    r.ajusta = [this] { filtroAtivoGrid(); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaCliAtivos(const QString& inicial, bool multi)
{
    return escolheCom(inicial, roteiroPessoas(42, kTituloCliente, multi, false));
}

QString TForm_entrcad::IniciaCliAtivosPesquisa(const QString& inicial, bool multi)
{
    return escolheCom(inicial, roteiroPessoas(42, kTituloCliente, multi, true));
}

QString TForm_entrcad::IniciaCliAtivosPRConta(const QString& clientes)
{
    if (recusaChamada()) return {};
    Chamada chamada(*this);
    // The list of the given clients; the current mode stays as it was.
    const ComandoEntrada lista = ClientesAtivosEntrada(SeparaChaves(clientes));
    abreLista(ModoAtual, lista.sql, lista.params, QStringLiteral("Codigo"), true);
    AtualizaGrid(QStringLiteral("Codigo"));
    return resultado(executa(kTituloCliente), {}, true);
}

QString TForm_entrcad::Iniciafor(const QString& inicial, const QString&)
{
    Roteiro r = roteiroPessoas(2, kTituloFornecedor, false, false);
    r.prepara = [this] { entrcad::mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4}); };
    r.ajusta = [this] { filtroAtivoGrid(); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaforPesquisa(const QString& inicial, const QString&)
{
    Roteiro r = roteiroPessoas(2, kTituloFornecedor, false, true);
    r.prepara = [this] { entrcad::mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4}); };
    return escolheCom(inicial, r);
}

// --- case folders ---

void TForm_entrcad::preparaPastas(const QString& cliente)
{
    LimpaCamposPesquisa();
    Edit2->show();
    entrcad::esconde({Label1, indiceB});
    Label3->setText(QStringLiteral("Descrição ou Outra Parte que contenha:"));
    Label2->setText(QStringLiteral("Cliente"));
    Lbl_Consulta_Livre->setText(QStringLiteral("Pasta \\ Processo (somente número)"));
    entrcad::mostra({Lbl_Consulta_Livre, edt_consulta_livre});
    entrcad::esconde({lblUnidade, cmbUnidade, btnUnidade});
    const QString razao = razaoClienteEntrcad(cliente);
    if (!razao.isEmpty()) Edit1->setText(razao);
    if (varianteSeletor(core::datamGer().instalacao()).setorNasPastas) {
        carregaSetores();
        entrcad::mostra({lblSetor, cmbSetor, btnSetor});
    }
}

namespace {

// A folder pick: the folder code on OK, nothing on Cancel.
TForm_entrcad::Roteiro roteiroPastas(int modo, const QString& cliente, const QString& texto1 = {})
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.valor1 = cliente;
    r.texto1 = texto1;
    r.titulo = kTituloPasta;
    r.limpaNoCancelar = true;
    return r;
}

} // namespace

QString TForm_entrcad::IniciaPasta(const QString& cliente)
{
    Roteiro r = roteiroPastas(3, cliente);
    r.prepara = [this, cliente] {
        CarregaFiltrosPesquisa(this);
        preparaPastas(cliente);
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaPastaFiltro(const QString& cliente, const QString& filtro)
{
    const bool porStatus = filtro == QLatin1String("FiltrarStatusPasta");
    Roteiro r = roteiroPastas(3, cliente, porStatus ? QString() : filtro);
    r.prepara = [this, cliente, porStatus] {
        if (porStatus) {
            // The status box chooses the folders; its choice is the user's, kept.
            entrcad::mostra({pnlStatus, Lbl_Status, Cbx_Status});
            CarregaFiltrosPesquisa(this);
            Estado.ClienteFiltroPasta = cliente;
            m_filtroStatusPasta = true;
            montaCondicaoStatusPasta();
        }
        preparaPastas(cliente);
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaPastaIDForm(const QString& cliente, int tipoFormulario)
{
    Roteiro r = roteiroPastas(54, cliente);
    r.prepara = [this, cliente, tipoFormulario] {
        preparaPastas(cliente);
        m_tipoFormulario = std::max(tipoFormulario, 0);
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaPastaCliente(const QString& cliente, const QString& conta)
{
    Roteiro r = roteiroPastas(12, cliente, conta);
    r.prepara = [this, cliente] { preparaPastas(cliente); };
    return escolheCom({}, r);
}

// --- client accounts and contracts ---

void TForm_entrcad::preparaContas(const QString&)
{
    LimpaCamposPesquisa();
    entrcad::mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
}

namespace {

// An account pick: nothing on Cancel.
TForm_entrcad::Roteiro roteiroContas(int modo, const QString& cliente, bool multi = false)
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.valor1 = cliente;
    r.multi = multi;
    r.titulo = tituloContasEntrcad();
    r.limpaNoCancelar = true;
    return r;
}

} // namespace

QString TForm_entrcad::IniciaCon(const QString& cliente, bool multi)
{
    Roteiro r = roteiroContas(7, cliente, multi);
    r.prepara = [this, cliente] { preparaContas(cliente); };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaConAtiva(const QString& cliente)
{
    Roteiro r = roteiroContas(19, cliente);
    r.prepara = [this, cliente] { preparaContas(cliente); };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaConAtivaSetor(const QString& cliente, const QString& setor)
{
    Roteiro r = roteiroContas(19, cliente);
    r.prepara = [this, cliente, setor] {
        preparaContas(cliente);
        Estado.VinculaContaSetor = core::datamGer().LeParametroLogico(QStringLiteral("HabilitaVinculoContaIdentSetor"));
        Estado.SetorConta = setor;
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaConFTDebite(const QString& cliente, const QString& setor, bool somenteAtivas)
{
    Roteiro r = roteiroContas(64, cliente);
    r.prepara = [this, cliente, setor, somenteAtivas] {
        preparaContas(cliente);
        Estado.SetorConta = setor;
        Estado.SomenteContasAtivas = somenteAtivas;
    };
    return escolheCom({}, r);
}

bool TForm_entrcad::IniciaConSemCli(const QString& inicial, QString& cliente, const QString& comparacao, bool multi,
                                    QString& conta)
{
    Roteiro r;
    r.modo = 63;
    r.valor2 = cliente;
    r.texto2 = comparacao;
    r.multi = multi;
    r.titulo = QStringLiteral("Selecione uma Conta Identificadora");
    r.prepara = [this, inicial] {
        {
            QSignalBlocker b(indiceB);
            indiceB->clear();
            indiceB->addItems({QStringLiteral("Descrição"), QStringLiteral("Código")});
            indiceB->setCurrentIndex(1);
        }
        Label3->setText(QStringLiteral("Descrição que contenha"));
        Edit1->setText(inicial);
    };
    // No key can be the initial text: a key always holds ";".
    const QString marcador = QStringLiteral("\x01");
    const QString resposta = escolheCom(marcador, r);
    if (resposta == marcador) return false;
    QString c, a;
    if (!SeparaClienteConta(resposta, c, a)) a = resposta;
    cliente = c;
    conta = a;
    return true;
}

TForm_entrcad::Roteiro TForm_entrcad::contrato(int modo, const QString& cliente, const QString& inicial, bool multi)
{
    Roteiro r;
    r.modo = modo;
    r.multi = multi;
    r.titulo = kTituloContrato;
    r.larguras = {100, 380, 300, 100};
    r.prepara = [this, modo, cliente, inicial] {
        LimpaCamposPesquisa();
        entrcad::esconde({Label1, indiceB});
        Label2->setText(QStringLiteral("Cliente"));
        // The client's name, or for the active contracts its code.
        Edit1->setText(modo == 20 ? cliente : razaoClienteEntrcad(cliente));
        Label3->setText(QStringLiteral("Descrição ou Outra Parte que contenha:"));
        CodigoInicial = inicial;
    };
    r.ajusta = [this] {
        Grid* g = cxGridEntrada;
        for (int i = 0; i < g->columnCount(); ++i)
            if (g->column(i).field.compare(QLatin1String("tipo"), Qt::CaseInsensitive) == 0) g->moveColumn(i, 1);
    };
    return r;
}

QString TForm_entrcad::IniciaContrato(const QString& cliente, const QString& inicial, bool multi)
{
    return escolheCom(inicial, contrato(8, cliente, inicial, multi));
}

QString TForm_entrcad::IniciaContratoAtivo(const QString& cliente, const QString& inicial, bool multi)
{
    return escolheCom(inicial, contrato(20, cliente, inicial, multi));
}

namespace entrcad {

// A list without search controls (contract workflows, account types).
TForm_entrcad::Roteiro semBusca(TForm_entrcad* f, int modo, const QString& titulo, bool limpaNoCancelar)
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.titulo = titulo;
    r.limpaNoCancelar = limpaNoCancelar;
    r.posicionaInicial = true;
    r.exata = true;
    r.prepara = [f] {
        f->Edit1->clear();
        f->Edit2->clear();
        f->Bevel1->hide();
        f->SpeedButton9->hide();
    };
    return r;
}

} // namespace entrcad

QString TForm_entrcad::IniciaWorkFlowContrato(const QString& inicial)
{
    Roteiro r = entrcad::semBusca(this, 43, QStringLiteral("Workflow de Contrato"), true);
    r.ajusta = [this] { cxGridEntrada->setSort(0, Qt::AscendingOrder); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaWorkFlowContratoRegras(const QString& inicial)
{
    Roteiro r = entrcad::semBusca(this, 44, QStringLiteral("Workflow de Contrato - Regras"), true);
    r.ajusta = [this] { cxGridEntrada->setSort(0, Qt::AscendingOrder); };
    return escolheCom(inicial, r);
}

} // namespace lavrix::ui_common
