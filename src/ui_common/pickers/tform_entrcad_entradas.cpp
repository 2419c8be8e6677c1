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

// "marks initial": the initial code is marked on show (a single one only
// focused); with marking the code box lists everything.
auto marcaInicial(TForm_entrcad* f, const QString& inicial, bool multi)
{
    return [f, inicial, multi] {
        f->CodigoInicial = inicial;
        if (multi) f->Edit1->clear();
    };
}

// A pick of clients or suppliers (mode 1, 42 or 2).
TForm_entrcad::Roteiro pessoas(int modo, const QString& titulo, bool multi, bool pesquisa)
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
    Roteiro r = pessoas(1, kCliente, multi, false);
    r.semAspas = true;
    r.prepara = [this, inicial] {
        mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        filtroUnidadeClientes();
        CodigoInicial = inicial;
    };
    r.ajusta = [this] { filtroAtivoGrid(); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::PesquisaCliente(const QString& inicial)
{
    Roteiro r = pessoas(1, kCliente, false, true);
    r.prepara = [this] {
        mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
        filtroUnidadeClientes();
    };
    r.ajusta = [this] { filtroAtivoGrid(); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaCliAtivos(const QString& inicial, bool multi)
{
    return escolheCom(inicial, pessoas(42, kCliente, multi, false));
}

QString TForm_entrcad::IniciaCliAtivosPesquisa(const QString& inicial, bool multi)
{
    return escolheCom(inicial, pessoas(42, kCliente, multi, true));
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
    Roteiro r = pessoas(2, kFornecedor, false, false);
    r.prepara = [this] { mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4}); };
    r.ajusta = [this] { filtroAtivoGrid(); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaforPesquisa(const QString& inicial, const QString&)
{
    Roteiro r = pessoas(2, kFornecedor, false, true);
    r.prepara = [this] { mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4}); };
    return escolheCom(inicial, r);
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

namespace {

// A folder pick: the folder code on OK, nothing on Cancel.
TForm_entrcad::Roteiro pastas(int modo, const QString& cliente, const QString& texto1 = {})
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.valor1 = cliente;
    r.texto1 = texto1;
    r.titulo = kPasta;
    r.limpaNoCancelar = true;
    return r;
}

} // namespace

QString TForm_entrcad::IniciaPasta(const QString& cliente)
{
    Roteiro r = pastas(3, cliente);
    r.prepara = [this, cliente] {
        CarregaFiltrosPesquisa(this);
        preparaPastas(cliente);
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaPastaFiltro(const QString& cliente, const QString& filtro)
{
    const bool porStatus = filtro == QLatin1String("FiltrarStatusPasta");
    Roteiro r = pastas(3, cliente, porStatus ? QString() : filtro);
    r.prepara = [this, cliente, porStatus] {
        if (porStatus) {
            // The status box chooses the folders; its choice is the user's, kept.
            mostra({pnlStatus, Lbl_Status, Cbx_Status});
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
    Roteiro r = pastas(54, cliente);
    r.prepara = [this, cliente, tipoFormulario] {
        preparaPastas(cliente);
        m_tipoFormulario = std::max(tipoFormulario, 0);
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaPastaCliente(const QString& cliente, const QString& conta)
{
    Roteiro r = pastas(12, cliente, conta);
    r.prepara = [this, cliente] { preparaPastas(cliente); };
    return escolheCom({}, r);
}

// --- client accounts and contracts ---

void TForm_entrcad::preparaContas(const QString&)
{
    LimpaCamposPesquisa();
    mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
}

namespace {

// An account pick: nothing on Cancel.
TForm_entrcad::Roteiro contas(int modo, const QString& cliente, bool multi = false)
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.valor1 = cliente;
    r.multi = multi;
    r.titulo = tituloContas();
    r.limpaNoCancelar = true;
    return r;
}

} // namespace

QString TForm_entrcad::IniciaCon(const QString& cliente, bool multi)
{
    Roteiro r = contas(7, cliente, multi);
    r.prepara = [this, cliente] { preparaContas(cliente); };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaConAtiva(const QString& cliente)
{
    Roteiro r = contas(19, cliente);
    r.prepara = [this, cliente] { preparaContas(cliente); };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaConAtivaSetor(const QString& cliente, const QString& setor)
{
    Roteiro r = contas(19, cliente);
    r.prepara = [this, cliente, setor] {
        preparaContas(cliente);
        Estado.VinculaContaSetor = core::datamGer().LeParametroLogico(QStringLiteral("HabilitaVinculoContaIdentSetor"));
        Estado.SetorConta = setor;
    };
    return escolheCom({}, r);
}

QString TForm_entrcad::IniciaConFTDebite(const QString& cliente, const QString& setor, bool somenteAtivas)
{
    Roteiro r = contas(64, cliente);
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
    r.titulo = kContrato;
    r.larguras = {100, 380, 300, 100};
    r.prepara = [this, modo, cliente, inicial] {
        LimpaCamposPesquisa();
        esconde({Label1, indiceB});
        Label2->setText(QStringLiteral("Cliente"));
        // The client's name, or for the active contracts its code.
        Edit1->setText(modo == 20 ? cliente : razaoCliente(cliente));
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

namespace {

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

} // namespace

QString TForm_entrcad::IniciaWorkFlowContrato(const QString& inicial)
{
    Roteiro r = semBusca(this, 43, QStringLiteral("Workflow de Contrato"), true);
    r.ajusta = [this] { cxGridEntrada->setSort(0, Qt::AscendingOrder); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaWorkFlowContratoRegras(const QString& inicial)
{
    Roteiro r = semBusca(this, 44, QStringLiteral("Workflow de Contrato - Regras"), true);
    r.ajusta = [this] { cxGridEntrada->setSort(0, Qt::AscendingOrder); };
    return escolheCom(inicial, r);
}

// --- people and parties ---

namespace {

// A lawyer pick: labels of lawyers (or partners), the initial code in the
// code box unless several may be marked.
TForm_entrcad::Roteiro advogados(TForm_entrcad* f, int modo, const QString& inicial, bool multi, const QString& titulo,
                                 const QString& quem = QStringLiteral("Advogado"))
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.multi = multi;
    r.titulo = titulo;
    r.prepara = [f, inicial, multi, quem] {
        esconde({f->Label1, f->indiceB, f->Label4, f->Edit3, f->Label5, f->Edit4});
        f->Label2->setText(QStringLiteral("Código ") + quem);
        f->Label3->setText(QStringLiteral("Nome ") + quem);
        f->Edit1->setText(multi ? QString() : inicial);
        f->CodigoInicial = inicial;
    };
    return r;
}

} // namespace

QString TForm_entrcad::IniciaAdv(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    Roteiro r = advogados(this, 10, inicial, multi, QStringLiteral("Selecione o Advogado"));
    const auto base = r.prepara;
    r.prepara = [this, base, multi, condicao] {
        base();
        if (multi) mostra({pnlStatus, Lbl_Status, Cbx_Status});
        Estado.CondicaoExtra = condicao;
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaAdvAtivo(const QString& inicial, bool multi)
{
    Roteiro r = advogados(this, 10, inicial, multi, QStringLiteral("Cadastro de Advogado"));
    r.texto1 = QStringLiteral("Ativo");
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaAdvAgenda(const QString& inicial)
{
    Roteiro r = advogados(this, 45, inicial, false, QStringLiteral("Cadastro de Advogado"));
    r.texto1 = QStringLiteral("Ativo");
    r.texto2 = QStringLiteral("1");
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaSocio(const QString& inicial)
{
    return escolheCom(inicial, advogados(this, 17, inicial, false, {}, QStringLiteral("Sócio")));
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
    Roteiro r;
    r.modo = 9;
    r.titulo = QStringLiteral("Selecione um Contato ");
    r.prepara = [this, inicial] {
        esconde({Label1, indiceB});
        Label2->setText(QStringLiteral("Contato"));
        Label3->setText(QStringLiteral("Descrição que contenha:"));
        Edit1->setText(inicial);
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaSolicitante(const QString& cliente, const QString& inicial)
{
    Roteiro r;
    r.modo = 38;
    r.valor2 = cliente;
    r.chave = QStringLiteral("Nome");
    r.titulo = QStringLiteral("Cadastro de Solicitantes");
    r.posicionaInicial = true;
    r.prepara = [this, cliente] {
        esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
        Label2->setText(QStringLiteral("Nome do Solicitante"));
        // The client stays in the hidden box for "P".
        Edit4->setText(cliente);
    };
    r.ajusta = [this] { cxGridEntrada->setSort(0, Qt::AscendingOrder); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaOutraParte(const QString& inicial)
{
    Roteiro r;
    r.modo = 11;
    r.prepara = [this, inicial] { preparaTabelaCodigos(inicial); };
    r.depoisOk = [this] {
        if (CodigoSelecionado.trimmed().isEmpty() && fonte()->isActive() && !fonte()->isEmpty())
            ui::warning(QStringLiteral("O código do registro selecionado está em branco ou vazio.\nPor favor, faça a "
                                       "correção dele no cadastro de Outras Partes em: \nArquivos >> Processos/Pastas >> "
                                       "Contatos e Outras Partes >> Outra Parte."));
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaNaoClienteTabelado(const QString& inicial)
{
    Roteiro r;
    r.modo = 46;
    r.prepara = [this, inicial] {
        preparaTabelaCodigos(inicial);
        const QString parametro = QStringLiteral("RestringeQtdPesqOutraPNaoCli");
        if (core::datamGer().LeParametroLogico(parametro))
            m_limite = std::max(0, core::datamGer().LeParametroInteiro(parametro));
    };
    return escolheCom(inicial, r);
}

// --- movement codes and catalogues ---

QString TForm_entrcad::IniciaTipoMov(const QString& inicial, bool multi, const db::SqlCondition& condicao,
                                     const QString& pasta)
{
    Roteiro r;
    r.modo = 14;
    r.texto2 = pasta;
    r.multi = multi;
    r.titulo = kTipoMov;
    r.prepara = [this, inicial, condicao] {
        LimpaCamposPesquisa();
        Edit2->show();
        esconde({Label3, Label4, Edit3, Label5, Edit4});
        mostra({pnlStatus, Lbl_Status, Cbx_Status});
        CodigoInicial = inicial;
        Estado.CondicaoExtra = condicao;
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaTipoMovFormWeb(const QString& inicial)
{
    Roteiro r;
    r.modo = 41;
    r.texto1 = QStringLiteral("-1");
    r.titulo = kTipoMov;
    r.posicionaInicial = true;
    r.prepara = [this] { mostra({pnlStatus, Lbl_Status, Cbx_Status}); };
    return escolheCom(inicial, r);
}

namespace {

// A list after the four search boxes are emptied.
TForm_entrcad::Roteiro limpo(TForm_entrcad* f, int modo, const QString& titulo, const std::function<void()>& ajuste)
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.titulo = titulo;
    r.posicionaInicial = true;
    r.prepara = [f, ajuste] {
        for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4}) e->clear();
        ajuste();
    };
    return r;
}

} // namespace

QString TForm_entrcad::IniciaTipoDebite(const QString& inicial)
{
    return escolheCom(inicial, limpo(this, 6, QStringLiteral("Selecione um Tipo de Debite"), [this] { Edit2->show(); }));
}

QString TForm_entrcad::IniciaStatusWorkflow(const QString& inicial)
{
    return escolheCom(inicial, limpo(this, 39, QStringLiteral("Selecione um Status do workflow"), [this] { Label3->hide(); }));
}

QString TForm_entrcad::IniciaSubStatusWorkflow(const QString& inicial)
{
    return escolheCom(inicial,
                      limpo(this, 40, QStringLiteral("Selecione um Sub Status do workflow"), [this] { Label3->hide(); }));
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
    Roteiro r;
    r.modo = 55;
    r.valor2 = tipo;
    r.multi = multi;
    r.barra = false; // the check column without the marking bar
    r.titulo = QStringLiteral("Selecione o motivo");
    r.larguras = {50, 100, 400};
    r.prepara = [this, inicial, tipo] {
        preparaTabelaCodigos(inicial);
        // The code box shows the object type, which the list is limited to.
        Edit1->setText(tipo);
        Edit1->setEnabled(false);
        esconde({Label2, SpeedButton9, btn_LimparProcurarPor});
    };
    return escolheCom(inicial, r);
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
    Roteiro r = semBusca(this, 36, QStringLiteral("Selecione o Tipo de Conta"), false);
    r.valor2 = banco;
    return escolheCom(inicial, r);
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

namespace {

// Lists of places and products: list-by and name boxes hidden.
TForm_entrcad::Roteiro lugares(TForm_entrcad* f, int modo, const QString& titulo, const QString& chave,
                               QList<int> larguras = {})
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.titulo = titulo;
    r.chave = chave;
    r.larguras = std::move(larguras);
    r.posicionaInicial = true;
    r.prepara = [f] {
        esconde({f->Label1, f->indiceB, f->Label3, f->Edit2, f->Label4, f->Edit3, f->Label5, f->Edit4,
                 f->btn_LimparCamposNomeRazao});
    };
    return r;
}

// The city lists (23 and 66 differ only in the key OK hands back).
TForm_entrcad::Roteiro cidades(TForm_entrcad* f, int modo, const QString& inicial, bool multi,
                               const db::SqlCondition& condicao)
{
    TForm_entrcad::Roteiro r = lugares(f, modo, kMunicipio, QStringLiteral("Cidade"), {50, 200, 70});
    r.multi = multi;
    const auto base = r.prepara;
    r.prepara = [f, base, inicial, condicao] {
        base();
        for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4}) e->clear();
        f->Label2->setText(QStringLiteral("Cidade"));
        f->CodigoInicial = inicial;
        f->Estado.CondicaoExtra = condicao;
    };
    return r;
}

} // namespace

QString TForm_entrcad::IniciaCapitais(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    return escolheCom(inicial, cidades(this, 23, inicial, multi, condicao));
}

QString TForm_entrcad::IniciaCidades(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    return escolheCom(inicial, cidades(this, 66, inicial, multi, condicao));
}

QString TForm_entrcad::IniciaUF(const QString& inicial, bool multi)
{
    Roteiro r = lugares(this, 53, QStringLiteral("Selecione uma UF"), QStringLiteral("UF"));
    r.multi = multi;
    r.posicionaInicial = false;
    const auto base = r.prepara;
    r.prepara = [this, base, inicial] {
        base();
        LimpaCamposPesquisa();
        Label2->setText(QStringLiteral("UF"));
        CodigoInicial = inicial;
    };
    r.ajusta = [this] {
        if (cxGridEntrada->columnCount() > 0) cxGridEntrada->setColumnWidth(0, 70);
        if (cxGridEntrada->columnCount() > 1) cxGridEntrada->setColumnVisible(1, false);
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaMun(const QString& inicial)
{
    return escolheCom(inicial, lugares(this, 16, kMunicipio, QStringLiteral("Codigo")));
}

QString TForm_entrcad::IniciaPlaca(const QString& inicial)
{
    return escolheCom(inicial, lugares(this, 15, QStringLiteral("Selecione uma Placa"), QStringLiteral("placa")));
}

QString TForm_entrcad::IniciaProduto(const QString& inicial)
{
    return escolheCom(inicial,
                      lugares(this, 21, QStringLiteral("Selecione um produto"), QStringLiteral("Codigo"), {50, 100, 400}));
}

QString TForm_entrcad::IniciaProdutoCliente(const QString& cliente, const QString& inicial)
{
    Roteiro r = lugares(this, 22, QStringLiteral("Selecione um produto"), QStringLiteral("Codigo"), {50, 100, 400});
    r.valor1 = cliente;
    const auto base = r.prepara;
    r.prepara = [this, base, cliente] {
        base();
        Estado.ClienteProduto = cliente;
    };
    return escolheCom(inicial, r);
}

// --- validators ---

namespace {

// A client's or supplier's name (the first column, else the second) for a
// typed code; whoever is not marked foreign, found or not, first passes the
// CPF/CNPJ check. Not found: naoAchado tells the user.
QString nomeCadastrado(db::RecordSet& rs, const QString& codigo, const QString& primeira, const QString& segunda,
                       const std::function<void()>& naoAchado)
{
    const bool achou = rs.isActive() && !rs.isEmpty();
    const bool estrangeiro = achou && rs.findField(QStringLiteral("Ing")) && rs.value(QStringLiteral("Ing")).toBool();
    if (!estrangeiro && !core::ConfereCPFCNPJ(codigo)) return {};
    if (!achou) {
        naoAchado();
        return {};
    }
    const QString nome = rs.value(primeira).toString().trimmed();
    return nome.isEmpty() ? rs.value(segunda).toString().trimmed() : nome;
}

} // namespace

QString TForm_entrcad::askcad(const QString& codigo)
{
    return validaPrimeiraLinha(1, codigo, [&codigo](db::RecordSet& rs) {
        return nomeCadastrado(rs, codigo, QStringLiteral("Nome"), QStringLiteral("Razao"), [] {
            // Yes opens nothing: including the client is the registry's work.
            ui::confirm(QStringLiteral("Cliente Não cadastrado. Deseja Inclui-lo ?"));
        });
    });
}

QString TForm_entrcad::askFor(const QString& codigo)
{
    return validaPrimeiraLinha(2, codigo, [&codigo](db::RecordSet& rs) {
        return nomeCadastrado(rs, codigo, QStringLiteral("Razao"), QStringLiteral("Nome"),
                              [] { ui::error(QStringLiteral("Fornecedor não Cadastrado.")); });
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
