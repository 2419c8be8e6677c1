#include "registries/screens/painelpesquisacliente.h"

#include "core/routines/localsettings.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "registries/data/clientedados.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/pesquisacadastro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

const QString kTodosPesquisaCliente = QStringLiteral("Todos");

QLineEdit* filtroPesquisaCliente(QGridLayout* g, QWidget* pai, const QString& nome, const QString& rotulo, int linha, int col,
                                 int span = 1, int tamanho = 0)
{
    return campoRotulado(g, pai, nullptr, nome, rotulo, {}, linha, col, span, tamanho);
}

QComboBox* listaPesquisaCliente(QGridLayout* g, QWidget* pai, const QString& nome, const QString& rotulo, const QStringList& itens,
                                int linha, int col)
{
    auto* l = new QLabel(rotulo, pai);
    l->setObjectName(QStringLiteral("lbl") + nome);
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    l->setBuddy(c);
    g->addWidget(l, linha, col);
    g->addWidget(c, linha, col + 1);
    return c;
}

// A search drop-down over a lookup: an empty first item, then key and text.
void preenchePesquisaCliente(QComboBox* c, ListaPesquisaCliente lista)
{
    c->clear();
    c->addItem(QString(), QVariant());
    db::Database db = core::database();
    for (const ItemPesquisa& i : ItensPesquisaCliente(db, lista)) c->addItem(i.texto, i.chave);
}

QVariant escolhidoPesquisaCliente(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentData() : QVariant(); }

} // namespace

PainelPesquisaCliente::PainelPesquisaCliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsPesquisa"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    edtNomePesq = filtroPesquisaCliente(g, this, QStringLiteral("edtNomePesq"), QStringLiteral("Nome"), 0, 0, 3);
    edtRazaoPesq = filtroPesquisaCliente(g, this, QStringLiteral("edtRazaoPesq"), QStringLiteral("Razão social"), 1, 0, 3);
    proc = filtroPesquisaCliente(g, this, QStringLiteral("proc"), QStringLiteral("Código"), 2, 0);
    edtUFPesq = filtroPesquisaCliente(g, this, QStringLiteral("edtUFPesq"), QStringLiteral("UF"), 2, 2, 1, 2);
    edtCidadePesq = filtroPesquisaCliente(g, this, QStringLiteral("edtCidadePesq"), QStringLiteral("Cidade"), 3, 0);
    edtContem = filtroPesquisaCliente(g, this, QStringLiteral("edtContem"), QStringLiteral("Nome ou razão social que contenha"), 3, 2);
    cbTipoCliente = listaPesquisaCliente(g, this, QStringLiteral("cbTipoCliente"), QStringLiteral("Tipo cliente "),
                                         {kTodosPesquisaCliente, QStringLiteral("Matriz"), QStringLiteral("Filial")}, 4, 0);
    cbFaturaEm = listaPesquisaCliente(g, this, QStringLiteral("cbFaturaEm"), QStringLiteral("Fatura em "),
                                      {kTodosPesquisaCliente, QStringLiteral("Português"), QStringLiteral("Inglês")}, 4, 2);
    cbSituacao = listaPesquisaCliente(g, this, QStringLiteral("cbSituacao"), QStringLiteral("Situação"), {}, 5, 0);
    cbResponsavelPesq = listaPesquisaCliente(g, this, QStringLiteral("cbResponsavelPesq"), QStringLiteral("Responsável pelo atendimento"),
                                             {}, 5, 2);
    cbClassificacaoPesq = listaPesquisaCliente(g, this, QStringLiteral("cbClassificacaoPesq"), QStringLiteral("Classificação do cliente"),
                                               {}, 6, 0);
    cbGrupoEcoPesq = listaPesquisaCliente(g, this, QStringLiteral("cbGrupoEcoPesq"), QStringLiteral("Grupo econômico"), {}, 6, 2);
    cbEmpreendimentoPesq = listaPesquisaCliente(g, this, QStringLiteral("cbEmpreendimentoPesq"), QStringLiteral("Empreendimento"), {}, 7, 0);
    cbGrupoFinPesq = listaPesquisaCliente(g, this, QStringLiteral("cbGrupoFinPesq"), QStringLiteral("Grupo financeiro"), {}, 7, 2);
    // Several ventures at once (Velden): the combo and the multi-selection.
    btnEmpreendimentos = criaBotao(this, QStringLiteral("btnEmpreendimentos"), QStringLiteral("Vários..."));
    btnEmpreendimentos->setToolTip(QStringLiteral("Selecionar vários empreendimentos"));
    {
        g->removeWidget(cbEmpreendimentoPesq);
        auto* le = new QHBoxLayout;
        le->addWidget(cbEmpreendimentoPesq, 1);
        le->addWidget(btnEmpreendimentos);
        g->addLayout(le, 7, 1);
    }
    ui::conecta(btnEmpreendimentos, &QPushButton::clicked, this, [this] { escolheEmpreendimentos(); });

    auto* gu = new QHBoxLayout;
    auto* lu = new QLabel(QStringLiteral("Unidade"), this);
    DblUnidade = new QComboBox(this);
    DblUnidade->setObjectName(QStringLiteral("DblUnidade"));
    lu->setBuddy(DblUnidade);
    btnLimpaUnidadePesq = criaBotao(this, QStringLiteral("btnLimpaUnidadePesq"), QStringLiteral("X"));
    btnLimpaUnidadePesq->setMaximumWidth(28);
    chkUnidade = new QCheckBox(QStringLiteral("Considerar clientes sem unidade cadastrada"), this);
    chkUnidade->setObjectName(QStringLiteral("chkUnidade"));
    gu->addWidget(lu);
    gu->addWidget(DblUnidade, 1);
    gu->addWidget(btnLimpaUnidadePesq);
    gu->addWidget(chkUnidade);
    l->addLayout(gu);

    const DatasCadastro datas = criaDatasCadastro(this, QStringLiteral("a"));
    chkUsarDatas = datas.usarDatas;
    dtCadastroDe = datas.de;
    dtCadastroAte = datas.ate;
    QHBoxLayout* ld = datas.linha;
    ld->addSpacing(20);
    ld->addWidget(new QLabel(QStringLiteral("Período de Aniversário:"), datas.grupo));
    edtAniversarioDe = new QLineEdit(datas.grupo);
    edtAniversarioDe->setObjectName(QStringLiteral("edtAniversarioDe"));
    edtAniversarioAte = new QLineEdit(datas.grupo);
    edtAniversarioAte->setObjectName(QStringLiteral("edtAniversarioAte"));
    for (QLineEdit* e : {edtAniversarioDe, edtAniversarioAte}) {
        e->setPlaceholderText(QStringLiteral("DD/MM"));
        e->setMaximumWidth(70);
    }
    ld->addWidget(edtAniversarioDe);
    ld->addWidget(new QLabel(QStringLiteral("a"), datas.grupo));
    ld->addWidget(edtAniversarioAte);
    ld->addStretch(1);
    l->addWidget(datas.grupo);

    auto* gp = new QGroupBox(QStringLiteral("Proposta"), this);
    gp->setObjectName(QStringLiteral("gbProposta"));
    auto* lp = new QHBoxLayout(gp);
    lp->addWidget(new QLabel(QStringLiteral("Status"), gp));
    cbPropostaStatus = new QComboBox(gp);
    cbPropostaStatus->setObjectName(QStringLiteral("cbPropostaStatus"));
    cbPropostaStatus->addItems({QStringLiteral("Em andamento"), QStringLiteral("Aprovada"), QStringLiteral("Reprovada"),
                                QStringLiteral("Cancelada"), kTodosPesquisaCliente});
    cbPropostaStatus->setCurrentText(kTodosPesquisaCliente);
    lp->addWidget(cbPropostaStatus);
    lp->addWidget(new QLabel(QStringLiteral("Número da Proposta"), gp));
    edtPropostaNumero = new QLineEdit(gp);
    edtPropostaNumero->setObjectName(QStringLiteral("edtPropostaNumero"));
    lp->addWidget(edtPropostaNumero);
    auto* lsf = new QLabel(QStringLiteral("Senha para ligações"), gp);
    lsf->setObjectName(QStringLiteral("lblSenhaFonePesq"));
    edtSenhaFonePesq = new QLineEdit(gp);
    edtSenhaFonePesq->setObjectName(QStringLiteral("edtSenhaFonePesq"));
    lp->addWidget(lsf);
    lp->addWidget(edtSenhaFonePesq);
    lp->addStretch(1);
    l->addWidget(gp);

    auto* linha = new QHBoxLayout;
    const ListarPor ordem = criaListarPor(this);
    rbListarCodigo = ordem.codigo;
    rbListarNome = ordem.nome;
    rbListarRazao = ordem.razao;
    linha->addWidget(ordem.grupo);
    chkGridSimplificado = new QCheckBox(QStringLiteral("Grid simplificado"), this);
    chkGridSimplificado->setObjectName(QStringLiteral("chkGridSimplificado"));
    chkGridSimplificado->setToolTip(QStringLiteral("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid "
                                                   "perderá todas suas funcionalidades como : \n1 - Ordenação\n2 - Filtros\n3 - Personalização"));
    linha->addWidget(chkGridSimplificado);
    linha->addStretch(1);
    SpeedButton3 = criaBotao(this, QStringLiteral("SpeedButton3"), QStringLiteral("&Procurar"));
    SpeedButton2 = criaBotao(this, QStringLiteral("SpeedButton2"), QStringLiteral("&Limpar"));
    linha->addWidget(SpeedButton3);
    linha->addWidget(SpeedButton2);
    l->addLayout(linha);

    GridClientes = new ui_common::Grid(this);
    GridClientes->setObjectName(QStringLiteral("GridClientes"));
    l->addWidget(GridClientes, 1);

    ui::conecta(DblUnidade, &QComboBox::currentIndexChanged, this, [this] { chkUnidade->setEnabled(DblUnidade->currentIndex() > 0); });
    ui::conecta(btnLimpaUnidadePesq, &QPushButton::clicked, this, [this] {
        DblUnidade->setCurrentIndex(0);
        chkUnidade->setChecked(false);
        chkUnidade->setEnabled(false);
    });
    ui::conecta(chkGridSimplificado, &QCheckBox::toggled, this, [this](bool on) {
        core::GravaConfigLocal(QStringLiteral("Clientes"), QStringLiteral("ConsultaSimplificadaGrid"), on ? QStringLiteral("-1") : QStringLiteral("0"));
        GridClientes->setFooterVisible(!on);
    });
}

void PainelPesquisaCliente::preencheListas()
{
    preenchePesquisaCliente(DblUnidade, ListaPesquisaCliente::Unidades);
    preenchePesquisaCliente(cbResponsavelPesq, ListaPesquisaCliente::Responsaveis);
    preenchePesquisaCliente(cbClassificacaoPesq, ListaPesquisaCliente::Classificacoes);
    preenchePesquisaCliente(cbGrupoEcoPesq, ListaPesquisaCliente::GruposEconomicos);
    preenchePesquisaCliente(cbEmpreendimentoPesq, ListaPesquisaCliente::Empreendimentos);
    preenchePesquisaCliente(cbGrupoFinPesq, ListaPesquisaCliente::GruposFinanceiros);
}

void PainelPesquisaCliente::mostraSituacoes(bool prospects)
{
    cbSituacao->clear();
    if (prospects) cbSituacao->addItems({kTodosPesquisaCliente, QStringLiteral("Prospect"), QStringLiteral("Suspect")});
    else cbSituacao->addItems({kTodosPesquisaCliente, QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"),
                               QStringLiteral("Fechado"), QStringLiteral("Especial")});
    cbSituacao->setCurrentIndex(0);
}

FiltroClientes PainelPesquisaCliente::filtro(int modo, bool velden) const
{
    FiltroClientes f;
    f.modo = modo;
    f.nome = edtNomePesq->text();
    f.razao = edtRazaoPesq->text();
    f.uf = edtUFPesq->text();
    f.cidade = edtCidadePesq->text();
    f.codigo = proc->text();
    f.tipoCliente = cbTipoCliente->currentIndex();
    f.faturaEm = cbFaturaEm->currentIndex();
    f.situacao = cbSituacao->currentText();
    f.contem = edtContem->text();
    f.usarDatas = chkUsarDatas->isChecked();
    f.cadastroDe = dtCadastroDe->date();
    f.cadastroAte = dtCadastroAte->date();
    f.unidade = DblUnidade->currentIndex() > 0 ? DblUnidade->currentData().toString() : QString();
    f.semUnidade = chkUnidade->isChecked();
    f.advResp = escolhidoPesquisaCliente(cbResponsavelPesq);
    f.classificacao = escolhidoPesquisaCliente(cbClassificacaoPesq);
    f.grupoEconomico = escolhidoPesquisaCliente(cbGrupoEcoPesq);
    f.empreendimento = escolhidoPesquisaCliente(cbEmpreendimentoPesq);
    f.grupoFinanceiro = escolhidoPesquisaCliente(cbGrupoFinPesq);
    f.aniversarioDe = edtAniversarioDe->text();
    f.aniversarioAte = edtAniversarioAte->text();
    f.propostaStatus = cbPropostaStatus->currentText();
    f.propostaNumero = edtPropostaNumero->text();
    if (velden) {
        f.senhaFone = edtSenhaFonePesq->text();
        for (const QString& e : m_empreendimentos) f.empreendimentos << e.toInt();
    }
    f.ordem = ordemListarPor(rbListarCodigo, rbListarRazao);
    return f;
}

void PainelPesquisaCliente::limpa()
{
    ui_common::LimpaFiltrosPesquisa(this, QStringLiteral("tbsPesquisa"));
    m_empreendimentos.clear();
    mostraEmpreendimentos();
    cbPropostaStatus->setCurrentText(kTodosPesquisaCliente);
    rbListarNome->setChecked(true);
    chkUnidade->setChecked(false);
    chkUnidade->setEnabled(DblUnidade->currentIndex() > 0);
}

// The ventures the search keeps, chosen in the check-list dialog; the
// button tells how many are chosen.
void PainelPesquisaCliente::escolheEmpreendimentos()
{
    QStringList lista = m_empreendimentos;
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_empreendimento"), QStringLiteral("codigo_empreendimento"),
                                     QStringLiteral("nome_empreendimento"), {}, lista))
        return;
    lista.removeAll(QString());
    m_empreendimentos = lista;
    mostraEmpreendimentos();
}

void PainelPesquisaCliente::mostraEmpreendimentos()
{
    btnEmpreendimentos->setText(m_empreendimentos.isEmpty() ? QStringLiteral("Vários...")
                                                            : QStringLiteral("Vários (%1)").arg(m_empreendimentos.size()));
}

} // namespace lavrix::registries
